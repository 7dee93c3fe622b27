#pragma once
// "Placer une broche" / "Modifier une broche": the orientation, name and
// number of a pin with their fonts, its drawing, length and types. One form
// lives as long as the program; each use fills it from the pin it is given.
// OK checks both sizes before anything reaches the pin.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TBroche;
class TColorPanel;
class TSaisieNombre;
class TSymbole;

enum TDlgActionMode : uint8_t { aPlacer = 0, aModifier = 1, aModifierCartouche = 2 };

class TDlg01 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg01(QWidget* parent = nullptr);

    TBroche* B = nullptr;
    TSymbole* S = nullptr;
    TDlgActionMode ActionMode = aPlacer;

    QTabWidget* Pages;
    QRadioButton *RB1, *RB2, *RB3, *RB4;
    // The name group (1) and the number group (2).
    struct TGroupe {
        QLineEdit* Edit;
        QComboBox* CBox;
        TSaisieNombre* SN;
        QCheckBox *Gras, *Italique, *Vertical;
        TColorPanel* ColorPanel;
        QCheckBox* CB; // "Appliquer à toutes les broches"
        int IndexMontre = -1;
    };
    TGroupe Nom, Num;
    QCheckBox*& CB_Nom = Nom.CB;
    QCheckBox*& CB_Num = Num.CB;
    QRadioButton* RBGenre[5];
    QRadioButton* RBLong[7];
    QRadioButton* RBTypeF[3];
    QRadioButton* RBTypeE[5];

    // Fills the controls from B.
    void FormShow();
    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QButtonGroup* m_longueurs;
};

// The program's one pin dialog (made by main, null elsewhere).
extern TDlg01* Dlg01;
