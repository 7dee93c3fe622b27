#pragma once
// "Exporter au format Gerber": the RS274-X and RS274-D generations of a
// layout, and the Gerber options. The opener gives the layout, its origin,
// the program's Gerber options (changed in place by a generation or by OK)
// and how to save them.
#include <array>
#include <functional>
#include <string>

#include "foundation/Types.h"
#include "layout/output/GerberOption.h"
#include "primitives/widgets/DialoguePremierAffichage.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;
class TTypon;

class TDlg119 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    TDlg119(TTypon& Typon, TPoint Origine, TOptionGerber& Option, QWidget* parent = nullptr);
    ~TDlg119() override;

    TTypon& Typon;
    TPoint Origine;
    TOptionGerber& Option;
    // The options "largeur1" and "largeur2" of the program.
    int32_t largeur1 = 10;
    int32_t largeur2 = 50;
    // The program's text editor, the file of the remembered control values,
    // and how OK saves the options.
    std::string Editeur = "xdg-open";
    std::string FichierIni;
    std::function<void()> EnregistrerOptions;
    // Where the font file is chosen and files are opened (tests replace them).
    std::function<std::string(const std::string& dossier, const std::string& filtre)> ChoisirFichier;
    std::function<void(const std::string& editeur, const std::string& chemin)> Editer;

    // The seven file names: ".ge1" to ".ge6", then ".app".
    std::array<std::string, 7> NomFichier;

    void FormShow() override;
    void CB12Click();
    void SB25Click();
    void SB06Click();
    void SB30Click();
    void Button2Click();
    void BitBtn1Click();
    bool LireDialogue();
    // The options and the RS274-D boxes as a generation wants them.
    TParamGerber Parametres() const;

    QTabWidget* Onglets;
    // RS274-X tab.
    std::array<QCheckBox*, 6> CBX{};
    std::array<QLabel*, 6> LX{};
    std::array<QPushButton*, 6> SBX{};
    std::array<QCheckBox*, 4> CBIm{};
    QCheckBox* CB11; // borders
    QCheckBox* CB12; // no pad holes
    QCheckBox* CB13; // inverted hole layer
    QCheckBox* CB14; // "X" in the rounded-rectangle macro
    QPushButton* SB25;
    // RS274-D tab.
    std::array<QCheckBox*, 5> CBD{};
    std::array<QLabel*, 5> LD{};
    std::array<QPushButton*, 5> SBD{};
    QCheckBox* CBD6; // borders
    QRadioButton* RBOvale;
    QRadioButton* RBRectangle;
    QPushButton* SB06;
    // Options tab.
    TSaisieNombre* SN1; // stroke width
    QRadioButton* RBmm;
    QRadioButton* RBPouce;
    QRadioButton* RBDecimal;
    QRadioButton* RBFormatGD;
    TSaisieNombre* SNg;
    TSaisieNombre* SNd;
    QLineEdit* EditVector;
    QPushButton* SB30;
    QPushButton* Button2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

private:
    void Generer(bool X);
};
