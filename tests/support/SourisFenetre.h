#pragma once
// Mouse sequences on an editor's document window, shared by the footprint
// and symbol editor tests: events sent to the window's drawing area at the
// pixel of a document point, with the buttons and keys held, and the document
// as the window then saves it. Base is the editor's window fixture (its
// `fenetre`, `boite` and `sink`); Document the model the window saves.
#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "editing/BlocListes.h"
#include "foundation/Types.h"
#include "platform/BoiteMessage.h"

namespace essai {

template <class Base, class Document>
class TestSourisFenetre : public Base {
protected:
    QPoint Px(TPoint p) const
    {
        const TPoint e = this->fenetre->GrilleToScreen(p);
        return {e.X, e.Y};
    }

    void Evenement(QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons tenus, Qt::KeyboardModifiers m, QPoint px)
    {
        QWidget* v = this->fenetre->SB->viewport();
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

    // The document the window writes (every save question answered Yes), read back.
    std::unique_ptr<Document> Sauve()
    {
        this->boite.reponseParDefaut = platform::ReponseMessage::Oui;
        EXPECT_TRUE(this->fenetre->SauverFichier());
        this->boite.reponseParDefaut = platform::ReponseMessage::Ok;
        auto d = std::make_unique<Document>();
        d->LireFichier(this->fenetre->Chemin());
        return d;
    }

    int Bips() const
    {
        int n = 0;
        for (const auto& a : this->sink.appels)
            n += a.genre == TMessageSinkEnregistreur::Genre::Bip;
        return n;
    }

    std::vector<std::string> Messages() const { return this->boite.Textes(); }

    std::string chemin;
};

// A mouse fixture whose tests carry objects in the program's two blocks
// (Block the program's kind of block): both are empty as a test starts and
// again once its window is gone, so that no test inherits another's block.
template <class Souris, class Block>
class TestSourisBlocsProgramme : public Souris {
protected:
    TestSourisBlocsProgramme() { ViderBlocs(); }
    ~TestSourisBlocsProgramme() override { Recommencer(); }

public:
    using Souris::Bouger;
    using Souris::Glisser;

    // The next case of a table starts as a test does: no window, both
    // blocks empty.
    void Recommencer()
    {
        this->fenetre.reset();
        ViderBlocs();
    }

private:
    static void ViderBlocs()
    {
        TBlocsProgramme<Block>::Travail().Vider();
        TBlocsProgramme<Block>::PressePapier().Vider();
    }
};

// The objects of a document's outline, arc and closed-contour lists.
template <class Document>
auto* Segment(const Document& d, int i)
{
    return d.LCo.template Objet<TContour>(i);
}
template <class Document>
auto* Arc(const Document& d, int i)
{
    return d.LAr.template Objet<TArc>(i);
}
template <class Document>
auto* Zone(const Document& d, int i)
{
    return d.LZo.template Objet<TZoneDessin>(i);
}

} // namespace essai
