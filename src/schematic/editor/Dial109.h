#pragma once
// "Modifier un symbole": what a placed symbol carries besides its drawing —
// its four texts with their visibility and fonts, the pin display and the
// gate in use, the simulator values, abbreviation, comment, price and colour.
// Nothing reaches the symbol before OK: Cancel leaves it as it was.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "foundation/Texte.h"

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TJppPageControl;
class TSaisieNombre;
class TSymbole;

class TDlg109 : public QDialog {
    Q_OBJECT
public:
    TDlg109(TSymbole& s, QWidget* parent = nullptr);

    TSymbole& S;
    int ChampActif = 1;
    bool SymboleAlim = false;
    bool SymboleCI = false;
    // The footprint chooser for a field (3 or 4): the name chosen, empty
    // when cancelled. The program's chooser by default; tests replace it.
    std::function<std::string(const std::string& actuel)> ChoisirEmpreinte;

    void FormShow();
    void ButtonPoliceClick(int champ);
    void SB_OhmClick();
    void CollerClick(int champ);
    void ChoisirClick(int champ);
    void SetBtnVisible();
    void SetPoliceEdit();
    void OK();

    std::array<QLineEdit*, 5> Edit{};       // Edit[1] .. Edit[4]
    std::array<QCheckBox*, 5> CBVisible{};  // CB1_3 .. CB4_3
    std::array<QPushButton*, 5> Button{};   // Button1 .. Button4
    std::array<QLabel*, 5> LabelChamp{};
    QToolButton *SB1, *SB2, *SB10, *SB11, *SB_Ohm;
    QCheckBox* CB_align;
    QLabel *LabelDossier, *LabelFichier, *LabelTechno, *LabelInfo;
    QCheckBox *CB1, *CB2, *CB3, *CB4;
    QLabel* Label7;
    QComboBox* CoB1;
    QLabel *Label11, *Label18;
    QTableWidget* ST;
    QLineEdit *Edit101, *Edit104;
    TSaisieNombre* SN1;
    QCheckBox* CBc;
    TColorPanel* ColorPanel2;
    TJppPageControl* Pages;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The fonts of fields 1 to 4 as the dialog has them (given at OK).
    std::array<TPolice, 5> m_police{};
};
