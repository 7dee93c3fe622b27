#pragma once
// "Fichier de percage": writes the EXL or ISO drill file of a layout, opens it
// in the text editor, starts the drilling program or the machine driver on
// it, and keeps the tool magazine (the grid, ".mag" files, the printable list).
// The magazine and the drilling settings are the program's options: the
// opener hands them in with the way to save them.
#include <QDialog>
#include <functional>
#include <string>

#include "foundation/Types.h"
#include "layout/output/Magasin.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;
class TTypon;

class TDlg118 : public QDialog {
    Q_OBJECT
public:
    TDlg118(TTypon& Typon, TPoint Origine, TMagasin& Magasin, QWidget* parent = nullptr);
    ~TDlg118() override;

    TTypon& Typon;
    TPoint Origine;
    TMagasin& Magasin;
    // The text editor of the options, the option file that remembers the
    // controls, and how all the options are saved (OK).
    std::string Editeur = "xdg-open";
    std::string FichierIni;
    std::function<void()> SauverOptions;
    // Where ".mag" files are chosen (empty: cancelled); tests replace them.
    std::function<std::string(const std::string& dossier, const std::string& filtre)> ChoisirOuvrir;
    std::function<std::string(const std::string& proposition, const std::string& filtre)> ChoisirSauver;
    std::function<void(const std::string& chemin)> Editer;

    void FormShow();
    // Reads the grid into the magazine (cells that are no number leave their
    // value), then validates both heights with their messages.
    bool LireGrille();
    void RemplirGrille();
    void CreerFichier(uint8_t Format);
    void EcrireFichierPercage(uint8_t Format);
    void SB1Click() { CreerFichier(0); }
    void SB10Click() { CreerFichier(1); }
    void SB3Click();
    void B23Click();
    void Button4Click() { LireGrille(); }
    void Button5Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn1Click();
    // The path of the magazine list.
    static std::string FichierInfo();

    QTabWidget* PageControl1;
    QLineEdit* Edit1;  // EXL file
    QLineEdit* Edit2;  // drilling program
    QPushButton* SB1;
    QPushButton* SB2;
    QPushButton* SB3;
    QLineEdit* Edit10; // ISO file
    QLineEdit* Edit11; // machine driver
    QPushButton* SB10;
    QPushButton* SB12;
    QPushButton* B23;
    QCheckBox* CB1;
    TSaisieNombre* SN1; // safe height
    TSaisieNombre* SN2; // depth
    QTableWidget* Grille;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

private:
    void LireCellules();
};
