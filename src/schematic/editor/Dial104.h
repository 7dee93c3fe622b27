#pragma once
// "Mise en page" of the schematic's sheets: format, orientation, margins and
// frame model, edited on a copy of the visible sheet and given on OK to the
// visible sheet, to every sheet or to a chosen set, each keeping its name.
// The page and margins are compared with the connected printer first.
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "primitives/widgets/PagesMiseEnPage.h"
#include "schematic/model/AvecFolio.h"

#include "platform/qt/DeclarationsQt.h"

class TFolio;
class TDlg124;
class TSchema;

class TDlg104 : public QDialog, public TPagesMiseEnPage {
    Q_OBJECT
public:
    TDlg104(QWidget* parent, TSchema& sch);
    ~TDlg104() override;

    TSchema* Sch;
    // The working copy of the visible sheet.
    std::unique_ptr<TFolio> FolioAct;
    TSetFolio SetFolio;
    bool ImprimanteAbsente = false;
    // The sheet selector of "Sélectionner..."; tests replace it.
    std::function<bool(TSetFolio& set)> ChoisirFeuilles;
    // The frame settings of the working copy ("Personnaliser...").
    std::unique_ptr<TDlg124> Dlg124;
    // Runs the frame settings modally; tests replace it.
    std::function<int(QDialog&)> ExecuterDialogue;

    QTabWidget* PageControl1;
    QRadioButton *RB6, *RB7, *RB8;
    QPushButton* Button6;
    QCheckBox *CBPerso, *CBCart;
    QPushButton* BtnPerso;
    QListWidget* LV1;
    QLabel *Label2, *Label4, *Label6;

    void SetDimFolio(uint8_t format);
    // Tag 1 width / 2, 2 width x 2, 3 height / 2, 4 height x 2.
    void Button1Click(int tag);
    void BtnSetFClick();
    void CBPersoClick();
    void BtnPersoClick();
    // The controls written into the copy; false when the page does not suit
    // the printer and the user does not go on.
    bool ValeursValide();
    void OKClick();

    // The picture of frame model `modele` in the model list: an A4 landscape
    // sheet with that model's frame, drawn as the sheet draws it.
    static QImage ImageModele(int modele);

private:
    void FormShow();
    void RB4_5Click();
    void RBFeuilleClick();
    void SetCaptionLabel2();
};
