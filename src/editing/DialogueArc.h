#pragma once
// The arc dialog of the two library editors ("Placer un arc de cercle" /
// "Modifier un arc"): the start and end angles picked on two angle pickers or
// typed, the radius, the style and a preview. Nothing reaches the arc before
// OK. Each editor gives its captions, its help topic and its radius: the unit
// it shows it in, its range, and whether "pas" and "mm" may be chosen.
#include <QDialog>
#include <QString>

#include "platform/qt/DeclarationsQt.h"

class TArc;
class TRond;
class TSaisieNombre;

struct TFormeDialogueArc {
    const char* debut;   // the group captions of the two pickers
    const char* fin;
    bool angleTitre;     // the angle entries repeat their group's caption
    const char* apercu;  // the preview's caption
    // The radius entry: its unit in hundredths of a millimetre (254 for a
    // pitch, 100 for a millimetre), range, decimals and the grid columns it
    // spans; with `choixUnite` the buttons "pas" and "mm" follow it.
    double unite;
    double rayonMin;
    double rayonMax;
    int rayonDecimales;
    int rayonColonnes;
    bool choixUnite;
};

class TDialogueArc : public QDialog {
    Q_OBJECT
public:
    TArc& Ar;

    TRond* Rond1;
    TRond* Rond2;
    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    TSaisieNombre* SN3;
    QRadioButton* RB1 = nullptr; // "pas", where the editor offers the choice
    QRadioButton* RB2 = nullptr; // "mm"
    QPushButton* Button[8]{};    // 1..6 the preset radii, 7 "+0.5"
    QComboBox* CB1;
    QLabel* Image1;

    void FormShow();
    void DessinerApercu();
    void OKClick();

protected:
    // Everything but the row of OK, Cancel and help buttons, which the
    // editor adds to `Disposition` with its help topic.
    TDialogueArc(TArc& arc, const TFormeDialogueArc& forme, QWidget* parent);
    QVBoxLayout* Disposition;

private:
    double m_unite;
    // The radius as shown: OK keeps the stored radius while it is unchanged,
    // so that one the entry rounds stays exact.
    QString m_rayonMontre;
};
