#pragma once
// "Générer une self": a square spiral inductor added to the layout as track
// segments, with its number of turns and an estimate of its inductance.
#include "primitives/widgets/DialoguePremierAffichage.h"

class QLabel;
class TSaisieNombre;
class TTypon;

class TDlg126 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    explicit TDlg126(QWidget* parent = nullptr);
    ~TDlg126() override;

    TTypon* Zoduv = nullptr;
    double Dext = 0, Dint = 0, Ecart = 0, Largeur = 0;

    // The four entries into the reals; false when one is not valid.
    bool LireEntrees(bool message);
    void CalculerLabels();
    void FormShow() override;
    // The spiral's segments appended to the layout, all of one new track.
    void Generer();
    void OKClick();

    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    TSaisieNombre* SN3;
    TSaisieNombre* SN4;
    QLabel* Label1;
    QLabel* Label2;
};
