#pragma once
// "Mise en page" of the schematic's sheets: format, orientation, margins and
// frame model, edited on a copy of the visible sheet and given on OK to the
// visible sheet, to every sheet or to a chosen set, each keeping its name.
// The page and margins are compared with the connected printer first.
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "schematic/model/AvecFolio.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFolio;
class TDlg124;
class TSaisieNombre;
class TSchema;

class TDlg104 : public QDialog {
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
    QRadioButton *RB1, *RB2, *RB3, *RB4, *RB5, *RB6, *RB7, *RB8;
    TSaisieNombre *SN1, *SN2, *SN3, *SN4, *SN5, *SN6;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button6;
    QFrame* Shape1;
    QCheckBox *CB1, *CBPerso, *CBCart;
    QPushButton* BtnPerso;
    QListWidget* LV1;
    QLabel *Label2, *Label4, *Label5, *Label6;

    void SetDimFolio(uint8_t format);
    // Tag 1 width / 2, 2 width x 2, 3 height / 2, 4 height x 2.
    void Button1Click(int tag);
    void CB1Click();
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
