// The footprint step of the whole-chain test, in Riroreraz's own window (the
// footprint editor cannot share a test program with the schematic editor:
// both name their document window TChild). A new footprint, as "Nouveau"
// makes it, gets an outline drawn with the outline tool, two pads defined in
// the pad dialog and placed with the pad tool and its origin put on pad 1,
// by mouse events on the drawing area; its abbreviation comes from the
// fields dialog, and its name and value texts are dragged next to the outline
// with the move tool. "Sauver" asks for its path, then the window is captured.
//
// chaine_riroreraz FOOTPRINT.cps PICTURE.png: prints each message box shown
// (none is expected: the save has nothing left to ask), then "fin" once both
// are written.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdio>
#include <memory>
#include <tuple>

#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial01.h"
#include "footprint_editor/Dial02.h"
#include "footprint_editor/Option.h"
#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "GlisserChamp.h"
#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "platform/qt/CanvasQt.h"
#include "support/BoiteEnregistree.h"

namespace {

// The frame's side of the window: nothing to show; the pad dialog is
// accepted as it opens (the usual round pad), the fields dialog gets the
// abbreviation, any other is refused.
class Cadre : public ICadreChild {
public:
    void ShowItems(bool) override {}
    void SetBtnZoomCaption(double) override {}
    void SetBtnGrilleCaption(int) override {}
    void SetBtnAccroCaption(int) override {}
    void SetBoutonsOutil(int) override {}
    void SetSauverActif(bool) override {}
    void SetAnnulerActif(bool) override {}
    void SetBoutonsAffichage(bool, bool, bool) override {}
    void ReleverTousLesBouton() override {}
    void AjouterFichier(const std::string&) override {}
    void AfficherPositionSouris(const std::string&, const std::string&) override {}
    void MenuAction(const QPoint&, bool) override {}
    int ExecuterModal(QDialog& d) override
    {
        if (auto* champs = dynamic_cast<TDlg02*>(&d)) {
            champs->Edit20->setText("J");
            champs->OKClick();
            return champs->result();
        }
        auto* pastille = dynamic_cast<TDlg01*>(&d);
        if (!pastille) return 0;
        pastille->OKClick();
        return pastille->result();
    }
};

void Souris(TChild& w, QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons tenus, TPoint p)
{
    const TPoint e = w.GrilleToScreen(p);
    QWidget* v = w.SB->viewport();
    const QPoint px(e.X, e.Y);
    QMouseEvent ev(t, QPointF(px), QPointF(v->mapToGlobal(px)), b, tenus, Qt::NoModifier);
    QApplication::sendEvent(v, &ev);
}

void Clic(TChild& w, TPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    Souris(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    Souris(w, QEvent::MouseButtonPress, b, b, p);
    Souris(w, QEvent::MouseButtonRelease, b, Qt::NoButton, p);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: chaine_riroreraz EMPREINTE.cps IMAGE.png\n");
        return 2;
    }
    platform::InstallerFabriqueBitmapQt();
    RAZOptionPerso(Option);
    RAZOptionDossier(OptionDossierDefaut, true);
    OptionDossier = OptionDossierDefaut;
    essai::BoiteEnregistree boite;
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    Cadre cadre;
    auto w = std::make_unique<TChild>(&cadre, "Riroreraz 0", mcNouveau);
    w->resize(700, 500);
    w->show();
    QApplication::processEvents();

    // The outline: a rectangle around the two pads, closed by a click on its
    // first corner again; the right button then ends the chain.
    const TPoint a{2032, 2286}, b{3556, 2286}, c{3556, 2794}, d{2032, 2794};
    w->BtnSB(401, 1);
    for (TPoint p : {a, b, c, d, a}) Clic(*w, p);
    Clic(*w, a, Qt::RightButton);
    // Two pads 5.08 mm apart, defined in the pad dialog, numbered 1 and 2
    // by the pad tool.
    w->Btn_Pastille();
    Clic(*w, {2540, 2540});
    Clic(*w, {3048, 2540});
    // Esc ends the pad tool, its ghost gone with it.
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w->SB, &echap);
    // The origin on pad 1, the abbreviation in the fields dialog.
    w->BtnSB(504, 10);
    Clic(*w, {2540, 2540});
    QApplication::sendEvent(w->SB, &echap);
    w->Btn_Champ();
    QApplication::processEvents();
    // "Nom" and "Valeur" dragged with the move tool from where "Nouveau"
    // put them to just above and below the outline, where the board's
    // silk-screen prints them.
    w->BtnSB(600, 8);
    for (auto [i, vers] : {std::pair{1, TPoint{2032, 1778}}, std::pair{2, TPoint{2032, 3048}}})
        if (!GlisserChamp(*w, i, w->Com0().Champ(i).Pos, vers)) {
            std::fprintf(stderr, "champ %d introuvable\n", i);
            return 1;
        }
    QApplication::sendEvent(w->SB, &echap);
    const std::string chemin = argv[1];
    w->ChoisirFichierSauvegarde = [&chemin](const std::string&, const std::string&) { return chemin; };
    if (!w->MenuFichierSauver()) {
        std::fprintf(stderr, "enregistrement refusé\n");
        return 1;
    }
    for (const std::string& m : boite.Textes()) std::printf("message %s\n", m.c_str());
    w->Btn_VueEntier();
    QApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(argv[2]));
    std::printf("fin\n");
    return 0;
}
