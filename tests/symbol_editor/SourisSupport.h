#pragma once
// Mouse sequences on a symbol window: events sent to its drawing area at the
// pixel of a document point, with the buttons and keys held, and the symbol
// as the window then saves it.
#include <QMouseEvent>
#include <QTest>

#include "Support.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/MiniDessin.h"

namespace essai {

class TestSouris : public TestFenetreKG {
protected:
    TChild& Nouvelle()
    {
        chemin = (env.home / "souris.kmg").string();
        TChild& w = Ouvrir(chemin, mcNouveau);
        // The fields of a new symbol lie away from where the tests draw.
        for (int i = 1; i <= 8; ++i)
            w.Sym().Champ[static_cast<size_t>(i)].Visible = false;
        Rendu();
        return w;
    }

    QPoint Px(TPoint p) const
    {
        const TPoint e = fenetre->GrilleToScreen(p);
        return {e.X, e.Y};
    }

    void Evenement(QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons tenus, Qt::KeyboardModifiers m, QPoint px)
    {
        QWidget* v = fenetre->SB->viewport();
        QMouseEvent e(t, QPointF(px), QPointF(v->mapToGlobal(px)), b, tenus, m);
        QApplication::sendEvent(v, &e);
    }

    void Bouger(TPoint p, Qt::MouseButtons tenus = Qt::NoButton, Qt::KeyboardModifiers m = {})
    {
        Evenement(QEvent::MouseMove, Qt::NoButton, tenus, m, Px(p));
    }

    void Clic(TPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        Evenement(QEvent::MouseButtonPress, b, b, m, Px(p));
        Evenement(QEvent::MouseButtonRelease, b, Qt::NoButton, m, Px(p));
    }

    // Press at de, one move to a with the left button held, release at a.
    void Glisser(TPoint de, TPoint a, Qt::KeyboardModifiers m = {})
    {
        Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, m, Px(de));
        Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, m, Px(a));
        Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, m, Px(a));
    }

    // The symbol the window writes (every save question answered Yes), read back.
    std::unique_ptr<TSymbole> Sauve()
    {
        boite.reponseParDefaut = platform::ReponseMessage::Oui;
        EXPECT_TRUE(fenetre->SauverFichier());
        boite.reponseParDefaut = platform::ReponseMessage::Ok;
        auto s = std::make_unique<TSymbole>();
        s->LireFichier(fenetre->Chemin());
        return s;
    }

    int Bips() const
    {
        int n = 0;
        for (const auto& a : sink.appels)
            n += a.genre == TMessageSinkEnregistreur::Genre::Bip;
        return n;
    }

    std::vector<std::string> Messages() const { return boite.Textes(); }

    std::string chemin;
};

inline TContour* Segment(const TSymbole& s, int i)
{
    return s.LCo.Objet<TContour>(i);
}
inline TArc* Arc(const TSymbole& s, int i)
{
    return s.LAr.Objet<TArc>(i);
}
inline TZoneDessin* Zone(const TSymbole& s, int i)
{
    return s.LZo.Objet<TZoneDessin>(i);
}
inline TMiniDessin* Mini(const TSymbole& s, int i)
{
    return s.LMd.Objet<TMiniDessin>(i);
}

} // namespace essai
