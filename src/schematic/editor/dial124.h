#pragma once
// "Cadre repère": the space around the frame of a sheet made from a custom
// template and its two reference rulers (edges, marks, direction, cell and
// band sizes, font and line). The font and line buttons change the sheet at
// once, so their change stays even when the dialog is cancelled; the other
// values are written on OK.
#include <QDialog>
#include <functional>

#include "platform/qt/DeclarationsQt.h"

class TCadreRepere;
class TFolio;
class TSaisieNombre;
class TSchema;

class TDlg124 : public QDialog {
    Q_OBJECT
public:
    TDlg124(QWidget* parent, TSchema& sch, TFolio& f);

    TSchema* Sch;
    TFolio* F;
    // A font or a line style of a ruler was changed on the sheet.
    bool Change = false;
    // Runs the line-style dialog; tests replace it.
    std::function<int(QDialog&)> ExecuterDialogue;

    TSaisieNombre *SNH, *SNB, *SNG, *SND;
    QCheckBox* CB1;
    // The horizontal ruler ("Colonne") then the vertical one ("Ligne").
    struct TRegle {
        QCheckBox *V1, *V2;
        QRadioButton *Chiffre, *Lettre, *Croissant, *Decroissant;
        TSaisieNombre *DimA, *Largeur;
        QPushButton *BtnPolice, *BtnStyle;
        QLabel* PPolice;
    } CH, CG;

    void FormShow();
    void BtnPoliceClick(bool horizontale);
    void BtnStyleClick(bool horizontale);
    void OKClick();

private:
    QWidget* PageRegle(TRegle& r, bool horizontale);
    TCadreRepere& Regle(bool horizontale) const;
};
