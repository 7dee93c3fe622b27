#pragma once
// "Analyser le typon": the analysis report, the comparison of the layout
// with the schematic's transfer file through a snapshot, and the clearance
// check. The opener gives the layout and its window's two highlight lists;
// after a check that found violations ResultatDRC is set and the lists hold
// the pads and track segments concerned, for the window to highlight.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TListObjet;
class TSaisieNombre;
class TTypon;

class TDlg121 : public QDialog {
    Q_OBJECT
public:
    TDlg121(TTypon& Typon, TListObjet& PastillesDRC, TListObjet& SegmentsDRC, QWidget* parent = nullptr);
    ~TDlg121() override;

    TTypon& Typon;
    TListObjet& PastillesDRC;
    TListObjet& SegmentsDRC;
    bool ResultatDRC = false;
    std::string CheminRapport;  // the layout's path with ".rap"
    std::string CheminSnapshot; // the netlist folder + the layout's name with ".trc"
    std::string CheminCompare;  // the layout's path with ".cop"

    // As in the import dialog: where files are chosen and opened.
    std::function<std::string(const std::string& dossier, const std::string& filtre)> ChoisirFichier;
    std::function<void(const std::string& chemin)> Editer;

    void FormShow();
    void SB1Click();
    void SB2Click();
    void Button3Click();
    void Button4Click();
    void SB15Click();
    void SpeedButton3Click();

    QTabWidget* Onglets;
    QLabel* L_RAP;
    QLabel* L_TRC;
    QPushButton* SB1;
    QPushButton* SB2;
    QPushButton* SB03;
    QLineEdit* Edit_TRA;
    QLineEdit* Edit_TRC;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* SB10;
    QPushButton* SB11;
    QPushButton* SB15;
    TSaisieNombre* SN1;
    QPushButton* SpeedButton3;
    QPushButton* BOK;
    QPushButton* BAnnuler;
    QPushButton* BitBtn3;

protected:
    void showEvent(QShowEvent* e) override;
};
