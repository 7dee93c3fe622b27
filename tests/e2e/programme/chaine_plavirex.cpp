// The routed board of the whole-chain test in Plavirex's own window (the
// layout editor's document window cannot share a test program with the
// schematic editor's: both are TChild), shown whole and captured.
//
// chaine_plavirex BOARD.pv5 PICTURE.png: prints "fin" once the picture is written.
#include <QApplication>

#include <cstdio>
#include <memory>

#include "foundation/OptionDossier.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "platform/qt/CanvasQt.h"
#include "support/BoiteEnregistree.h"

namespace {

// The frame's side of the window: nothing to show, every dialog refused.
class Cadre : public ICadreChild {
public:
    void ShowItems(bool) override {}
    void SetBtnZoomCaption(double) override {}
    void SetBtnGrilleCaption(int) override {}
    void SetBtnAccroCaption(int) override {}
    void SetBtnLargeur(int) override {}
    void SetBtnSelectionL(int) override {}
    void SetBtnFace(int) override {}
    void SetPanDetection(bool) override {}
    void SetBtnCouches(const std::array<bool, 5>&) override {}
    void SetHintCouches(const std::array<bool, 5>&, int) override {}
    void SetBtnGrilleL(bool) override {}
    void SetBoutonsOutil(int) override {}
    void SetSauverActif(bool) override {}
    void SetAnnulerActif(bool) override {}
    void ReleverTousLesBouton() override {}
    void AjouterFichier(const std::string&) override {}
    void AfficherPositionSouris(const std::string&, const std::string&, bool) override {}
    void MenuAction(const QPoint&) override {}
    void RafraichirPalette(TTypon*) override {}
    int ExecuterModal(QDialog&) override { return 0; }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: chaine_plavirex CARTE.pv5 IMAGE.png\n");
        return 2;
    }
    platform::InstallerFabriqueBitmapQt();
    RAZOptionPerso(Option);
    RAZOptionDossier(OptionDossierDefaut, true);
    OptionDossier = OptionDossierDefaut;
    essai::BoiteEnregistree boite;
    Cadre cadre;
    auto w = std::make_unique<TChild>(&cadre, false, argv[1], gcOuvrir);
    w->resize(900, 500);
    w->show();
    QApplication::processEvents();
    w->Btn_VueEntier();
    QApplication::processEvents();
    if (!w->grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
    std::printf("fin\n");
    return 0;
}
