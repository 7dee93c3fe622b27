#pragma once
// Mouse sequences on a footprint window: events sent to its drawing area at
// the pixel of a document point, with the buttons and keys held, and the
// footprint as the window then saves it.
#include <QMouseEvent>
#include <QTest>

#include "Support.h"
#include "footprint_editor/Dial03.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace essai {

class TestSouris : public TestFenetreRZ {
protected:
    TChild& Nouvelle()
    {
        chemin = (env.home / "souris.cps").string();
        return Ouvrir(chemin, mcNouveau);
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

    // The footprint the window writes (every save question answered Yes), read back.
    std::unique_ptr<TComposant> Sauve()
    {
        boite.reponseParDefaut = platform::ReponseMessage::Oui;
        EXPECT_TRUE(fenetre->SauverFichier());
        boite.reponseParDefaut = platform::ReponseMessage::Ok;
        auto c = std::make_unique<TComposant>();
        c->LireFichier(fenetre->Chemin());
        return c;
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

inline TContour* Segment(TComposant& c, int i)
{
    return c.LCo.Objet<TContour>(i);
}
inline TArc* Arc(TComposant& c, int i)
{
    return c.LAr.Objet<TArc>(i);
}
inline TZoneDessin* Zone(TComposant& c, int i)
{
    return c.LZo.Objet<TZoneDessin>(i);
}

} // namespace essai
