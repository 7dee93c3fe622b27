// Ctrl+S on the frame while a tool holds objects of the document (a track
// being drawn, a route, an angle dragged): refused with its message, the file
// on disk untouched and the operation still open; once it ends, Ctrl+S saves.
#include <QKeyEvent>
#include <QLabel>

#include "EssaiPV.h"
#include "PetiteCarte.h"
#include "layout/editor/Child.h"
#include "layout/model/Segment.h"

using namespace essai_pv;

namespace {

// One row of the table: tag and mode go to BtnSB, commencer must leave an operation open on the
// window and finir must end it.
struct Operation {
    const char* nom;
    int tag, mode;
    std::function<void(TChild&)> commencer, finir;
};

// Sends real Qt events to the viewport and the focused widget, so the shortcut takes the route a
// key press takes. The window w and the path chemin are set anew for each operation, and Fichier
// reads whatever chemin names at that moment.
class OperationEnCours : public ::testing::Test {
protected:
    // Takes a grid point and converts it with the window's current zoom and scroll. The system
    // cursor is moved as well as the event sent, so both agree on the position.
    void Souris(QEvent::Type type, TPoint p, Qt::MouseButton b, Qt::MouseButtons tenus)
    {
        QWidget* zone = w->SB->viewport();
        const TPoint e = w->GrilleToScreen(p);
        const QPoint local(e.X, e.Y);
        QCursor::setPos(zone->mapToGlobal(local));
        QMouseEvent ev(type, local, zone->mapToGlobal(local), b, tenus, Qt::NoModifier);
        QApplication::sendEvent(zone, &ev);
    }
    void Cliquer(TPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        Souris(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Souris(QEvent::MouseButtonPress, p, b, b);
        // Qt reports the buttons still held after the event, hence none on release although b is
        // the button that caused it.
        Souris(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
    }
    void CtrlS()
    {
        // Without a focused widget the key goes to the main window.
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : cadre.mdi.get();
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier);
        QApplication::sendEvent(cible, &appui);
        QApplication::sendEvent(cible, &relache);
        Traiter();
    }
    std::string Fichier() const { return essai::Lire(chemin); }

    // Declared before the frame, so it is built first and destroyed last.
    Monde monde;
    Cadre cadre;
    TChild* w = nullptr;
    std::string chemin;
};

TEST_F(OperationEnCours, CtrlSAttendLaFinDeLOperation)
{
    using namespace petite;
    Option.piste45 = false;
    const TPoint coin{2540, 5588};
    const Operation operations[] = {
        {"piste", 400, 1,
         [&](TChild&) {
             Cliquer({7620, 5080});
             Cliquer({8128, 5080});
         },
         [&](TChild&) { Cliquer({8128, 5080}, Qt::RightButton); }},
        {"route", 406, 10, [&](TChild&) { Cliquer({3810, 2540}); }, [&](TChild&) { Cliquer(J1_1); }},
        {"angle", 402, 2,
         [&](TChild&) {
             Souris(QEvent::MouseMove, coin, Qt::NoButton, Qt::NoButton);
             // The button stays down when commencer returns, which keeps the drag open; finir is
             // just the release.
             Souris(QEvent::MouseButtonPress, coin, Qt::LeftButton, Qt::LeftButton);
             Souris(QEvent::MouseMove, {2794, 6096}, Qt::NoButton, Qt::LeftButton);
         },
         [&](TChild&) { Souris(QEvent::MouseButtonRelease, {2794, 6096}, Qt::LeftButton, Qt::NoButton); }},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.nom);
        auto t = Construire();
        t->LSeg.Add(new TSegment(R2_1, {2540, 6604}, 0, 1, 0, 100));
        chemin = (monde.env.racine / (std::string(op.nom) + ".pv5")).string();
        t->NomFichier = chemin;
        t->EcrireFichier();
        w = cadre.mdi->OuvrirDocument(chemin, gcOuvrir, false, false);
        ASSERT_NE(w, nullptr);
        // Fixed zoom and scroll give each document the same view before grid points are turned
        // into screen positions.
        w->ChangerZoom(true, false, 1);
        w->SB->SetPositionH(0);
        w->SB->SetPositionV(0);
        Traiter();
        const std::string avant = Fichier();
        w->BtnSB(op.tag, op.mode);
        op.commencer(*w);
        // Stops here if nothing is open, since the refusal checked below would then prove nothing.
        ASSERT_TRUE(w->OperationOuverte());
        CtrlS();
        EXPECT_EQ(cadre.mdi->Pan3->text().toStdString(), "Terminer l'opération en cours");
        EXPECT_EQ(Fichier(), avant);
        EXPECT_TRUE(w->OperationOuverte());
        op.finir(*w);
        EXPECT_FALSE(w->OperationOuverte());
        CtrlS();
        // The finished operation changed the layout, so a save that really took place must alter
        // the file.
        EXPECT_NE(Fichier(), avant);
        EXPECT_FALSE(w->Modifie());
        cadre.mdi->ChildMenu(6);
        Traiter();
    }
}

} // namespace
