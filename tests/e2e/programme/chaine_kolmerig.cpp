// The symbol step of the whole-chain test, in Kolmerig's own window (the
// symbol editor's document window cannot share a test program with the
// schematic editor's: both are TChild). A new two-pin connector symbol gets
// its body drawn with the closed-contour tool, its two pins placed with the
// pin tool (their dialog answered as a user would) and its reference point
// set, by mouse events on the drawing area; its abbreviation and footprint
// name come from the fields dialog, its terminal role from the
// characteristics dialog; its name and value texts are dragged beside the
// body with the move tool. The pins are placed on the 2 mm snap the schematic
// uses, so that a wire reaches each. "Sauver" asks for its path, then the
// window is captured.
//
// chaine_kolmerig SYMBOL.kmg PICTURE.png: prints each message box shown
// (none is expected), then "fin" once both are written.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>

#include "GlisserChamp.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "platform/qt/CanvasQt.h"
#include "schematic/model/Symbole.h"
#include "support/BoiteEnregistree.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial02.h"
#include "symbol_editor/Dial04.h"
#include "symbol_editor/Option.h"

namespace {

// The frame's side of the window: the modal dialogs answered by `modal`.
class Cadre : public ICadreChild {
public:
    void ShowItems(bool) override {}
    void SetBtnZoomCaption(double) override {}
    void SetBtnAccroCaption(int) override {}
    void SetBoutonsOutil(int) override {}
    void SetSauverActif(bool) override {}
    void SetAnnulerActif(bool) override {}
    void ReleverTousLesBouton() override {}
    void AjouterFichier(const std::string&) override {}
    void AfficherPositionSouris(const std::string&, const std::string&) override {}
    void MenuAction(const QPoint&) override {}
    void CliquerCommande(int) override {}
    int ExecuterModal(QDialog& d) override { return modal ? modal(d) : 0; }
    std::function<int(QDialog&)> modal;
};

void Souris(TChild& w, QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons tenus, TPoint p)
{
    const TPoint e = w.GrilleToScreen(p);
    QWidget* v = w.SB->viewport();
    const QPoint px(e.X, e.Y);
    QMouseEvent ev(t, QPointF(px), QPointF(v->mapToGlobal(px)), b, tenus, Qt::NoModifier);
    QApplication::sendEvent(v, &ev);
}

void Clic(TChild& w, TPoint p)
{
    Souris(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
    Souris(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    Souris(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: chaine_kolmerig SYMBOLE.kmg IMAGE.png\n");
        return 2;
    }
    platform::InstallerFabriqueBitmapQt();
    RAZOptionPerso(Option);
    RAZOptionDossier(OptionDossierDefaut, true);
    OptionDossier = OptionDossierDefaut;
    essai::BoiteEnregistree boite;
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    Cadre cadre;
    auto w = std::make_unique<TChild>(&cadre, "Symbole 0", mcNouveau);
    w->resize(600, 500);
    w->show();
    QApplication::processEvents();

    const TPoint haut{2000, 1000}, bas{2000, 2000};
    // The body: a closed contour between the two pins' inner ends, closed by
    // the last click on its first corner.
    w->BtnSB(402, 2);
    for (TPoint p : {TPoint{1800, 1300}, TPoint{2200, 1300}, TPoint{2200, 1700}, TPoint{1800, 1700}, TPoint{1800, 1300}})
        Clic(*w, p);
    // The pins on the schematic's 2 mm snap, 10 mm apart: pin 1 on top, its
    // body downward; pin 2 below, its body upward; analogue, 3 mm.
    w->ChangerAccro(1);
    for (auto [num, p, sens] : {std::tuple{"1", haut, 0}, std::tuple{"2", bas, 1}}) {
        const std::string n = num;
        const int s = sens;
        cadre.modal = [n, s](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg01&>(d);
            (s == 0 ? dlg.RB1 : dlg.RB2)->setChecked(true);
            dlg.Num.Edit->setText(QString::fromStdString(n));
            dlg.Nom.Edit->setText("");
            dlg.RBLong[3]->setChecked(true);
            dlg.RBTypeE[1]->setChecked(true);
            dlg.OKClick();
            return d.result();
        };
        w->Btn_Broche();
        Clic(*w, p);
    }
    cadre.modal = nullptr;
    // The reference point on pin 1.
    w->BtnSB(602, 7);
    Clic(*w, haut);
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w->SB, &echap);
    // The abbreviation and the footprint's name (field 3) in the fields
    // dialog, the terminal role in the characteristics dialog.
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg02&>(d);
        dlg.Edit20->setText("J");
        dlg.Lignes[2]->Edit->setText("bornier_chaine");
        dlg.OKClick();
        return d.result();
    };
    w->Btn_Champ(1, false);
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg04&>(d);
        dlg.CBox1->setCurrentIndex(sBorne);
        dlg.OKClick();
        return d.result();
    };
    w->Btn_Carac();
    cadre.modal = nullptr;
    // "Nom" and "Valeur" dragged with the move tool from where "Nouveau"
    // put them to beside the body.
    w->BtnSB(800, 15);
    for (auto [i, vers] : {std::pair{1, TPoint{2300, 1400}}, std::pair{2, TPoint{2300, 1700}}})
        if (!GlisserChamp(*w, i, w->Sym().Champ[static_cast<size_t>(i)].Pos, vers)) {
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
