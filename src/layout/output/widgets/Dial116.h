#pragma once
// "Imprimer le typon": the print dialog of a layout. It previews the sheet,
// chooses the face or a superposition of faces, the colours, the title, the
// scale and the details, and prints through ImprimerTypon. The title dialog,
// the colour options and the window's "modified" mark belong to the layout
// program: the window hands them in as hooks.
#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

#include "foundation/Types.h"
#include "primitives/impression0.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;
class TTypon;

class TDlg116 : public QDialog {
    Q_OBJECT
public:
    TDlg116(TTypon& Typon, QWidget* parent = nullptr);
    // Stores the control values and moves a centred drawing back.
    ~TDlg116() override;

    TTypon& Typon; // not owned

    // The title dialog on the document header; true on OK. Without it the
    // title cannot be changed here.
    std::function<bool()> ChangerTitre;
    // The colour page of the options; true on OK (the hook refreshes the
    // drawing colours).
    std::function<bool()> ChoisirCouleurs;
    // The document changed (page setup, title).
    std::function<void()> MarquerModifie;
    // Runs the page setup dialog; tests replace it.
    std::function<int(QDialog&)> Executer;
    std::string FichierIni;

    void FormShow();
    void LireParametres(bool AvecMessage = false);
    std::string TexteTitre() const;
    void DessinerApercu();
    void RB1_4Click();
    void CB21Click();
    void SN1Change();
    void Button1Click(); // centre the drawing
    void Button2Click(); // page setup
    void Button3Click(); // colours
    void Button4Click(); // printer set-up
    void Btn_Titre();
    void BtnPrintClick();

    // The preview picture and what it found.
    QImage Im;
    bool FeuilleTropPetite = false;
    bool MargesTropPetites = false;
    // Sum of the centring displacements, undone when the dialog closes.
    TPoint Decalage;
    TPage PageImp;

    QTabWidget* PageControl1;
    QLabel* Apercu;
    QLabel* L7;
    QLabel* Panel2;
    QRadioButton *RB1, *RB2, *RB3, *RBCMSCu, *RBCMSCo, *RB4;
    QCheckBox *CBsup1, *CBsup2, *CBSup3, *CBSup4;
    QRadioButton* RB100;
    QPushButton *Button2, *Button4, *Button3;
    QLabel* Label5;
    QRadioButton *RB6, *RB7;
    QRadioButton *RB8, *RB9, *RB10;
    QCheckBox *CB11, *CB12, *CB13;
    QPushButton* Button5;
    QCheckBox *CB20, *CB21;
    TSaisieNombre* SN1;
    QRadioButton *RB400, *RB401, *RB402;
    QCheckBox *CB22, *CB23, *CB25, *CB24;
    QPushButton* Button1;
    QPushButton *BtnPrint, *BtnFermer, *BitBtn3;

private:
    bool m_imprimante = false;
    // The printer's unprintable margins cut to whole millimetres: top, bottom, right, left.
    int32_t m_margesImp[4] = {0, 0, 0, 0};
    void AfficherImprimante();
};
