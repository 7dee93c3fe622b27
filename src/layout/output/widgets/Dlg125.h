#pragma once
// "Détourage des pistes du circuit": writes the isolation-milling paths of
// the copper, component and silkscreen faces as ISO G-code or HPGL files in
// the manufacturing folder, named after the layout. The milling settings are
// the program's options, handed in by the opener.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "layout/output/Magasin.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;
class TTypon;

class TDlg125 : public QDialog {
    Q_OBJECT
public:
    TDlg125(TTypon& Typon, TOptionDetourage& Option, const TMagasin& Magasin, QWidget* parent = nullptr);
    ~TDlg125() override;

    TTypon& Typon;
    TOptionDetourage& Option;
    const TMagasin& Magasin;
    std::string Editeur = "xdg-open";
    std::string FichierIni;
    std::function<void(const std::string& chemin)> Editer;

    void FormShow();
    // The controls into the options; false, with the entry's message, when
    // one of them is not a valid number.
    bool LireDialogue();
    void Generer(bool HPGL);
    void BtnISOClick() { Generer(false); }
    void BtnHPGLClick() { Generer(true); }
    void BitBtn1Click();

    // Paths of files 1 to 3: ISO then HPGL.
    std::array<std::string, 3> NomsISO;
    std::array<std::string, 3> NomsHPGL;

    QTabWidget* PageControl1;
    std::array<QCheckBox*, 3> CBIso;
    std::array<QLineEdit*, 3> EditIso;
    std::array<QPushButton*, 3> SBIso;
    TSaisieNombre* SNHs;
    TSaisieNombre* SNZusi;
    TSaisieNombre* SNZdet;
    QCheckBox* CBBordIso;
    QCheckBox* CBPercage;
    QPushButton* BtnISO;
    std::array<QCheckBox*, 3> CBHpgl;
    std::array<QLineEdit*, 3> EditHpgl;
    std::array<QPushButton*, 3> SBHpgl;
    TSaisieNombre* SNPas;
    QCheckBox* CBArr;
    QCheckBox* CBBordHpgl;
    QPushButton* BtnHPGL;
    TSaisieNombre* SNNoutil;
    TSaisieNombre* SNDoutil;
    TSaisieNombre* SNEpaisseur;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
};
