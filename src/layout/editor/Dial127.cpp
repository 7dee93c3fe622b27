/*
 * Lets the user choose which pads or components a pad change applies to, and returns the choice in
 * SetP. The caller fills SetP and Libelle before the dialog is shown; FormShow turns them into
 * captions, bounds and a preselected button. OK writes back only the target code AQui and, for a
 * pad range, Min and Max, so the rest of SetP passes through unchanged. Applying the change is
 * left to the caller.
 */
#include "layout/editor/Dial127.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

TDlg127::TDlg127(QWidget* parent) : TDialoguePremierAffichage(parent)
{
    auto* principal = ColonneDialogue(this, "Dlg127", "Appliquer les modifications");
    Label6 = Nomme(new QLabel, "Label6");
    principal->addWidget(Label6);
    // The buttons sit in two group boxes, and Qt makes radio buttons exclusive only among those
    // with the same parent. The shared group leaves one choice across both boxes.
    auto* groupe = new QButtonGroup(this);
    auto* ceComposant = new QGroupBox("A ce composant");
    auto* lc = new QVBoxLayout(ceComposant);
    RB10 = Nomme(new QRadioButton, "RB10");
    RB11 = Nomme(new QRadioButton, "RB11");
    RB12 = Nomme(new QRadioButton("De la pastille"), "RB12");
    lc->addWidget(RB10);
    lc->addWidget(RB11);
    auto* plage = new QHBoxLayout;
    SN10 = Nomme(new TSaisieNombre, "SN10");
    SN11 = Nomme(new TSaisieNombre, "SN11");
    for (TSaisieNombre* sn : {SN10, SN11}) {
        sn->SetMode(mLongint);
        sn->SetAfficherT1(false);
        sn->SetAfficherT2(false);
        sn->SetInc(1);
    }
    plage->addWidget(RB12);
    plage->addWidget(SN10);
    plage->addWidget(new QLabel("à la pastille"));
    plage->addWidget(SN11);
    lc->addLayout(plage);
    principal->addWidget(ceComposant);
    auto* composants = new QGroupBox("Aux composants");
    auto* la = new QVBoxLayout(composants);
    RB13 = Nomme(new QRadioButton, "RB13");
    RB14 = Nomme(new QRadioButton, "RB14");
    RB15 = Nomme(new QRadioButton, "RB15");
    for (QRadioButton* r : {RB13, RB14, RB15}) la->addWidget(r);
    principal->addWidget(composants);
    for (QRadioButton* r : {RB10, RB11, RB12, RB13, RB14, RB15}) {
        groupe->addButton(r);
        // The clicked signal comes from the user only, not from setChecked, so FormShow has to
        // call RBClick itself.
        connect(r, &QRadioButton::clicked, this, [this] { RBClick(); });
    }
    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);
    RelierOKAnnulerAide(this, boutons, "Dlg_Appliq_Modif", [this] { OK(); });
}

void TDlg127::FormShow()
{
    m_montre = true;
    switch (SetP.AQui) {
    case 0: RB10->setChecked(true); break;
    case 1: RB11->setChecked(true); break;
    case 2: RB12->setChecked(true); break;
    // Codes 3 to 5 preselect no button. If the user picks none either, OK finds nothing checked
    // and AQui keeps the value it came with.
    default: break;
    }
    // Works on a copy with another target code, so producing the captions does not alter SetP.
    auto texte = [this](int32_t a) {
        TSetPastille s = SetP;
        s.AQui = a;
        return QString::fromStdString(TexteSetPastille(s));
    };
    RB10->setText(texte(0));
    RB11->setText(texte(1));
    RB13->setText(texte(3));
    RB14->setText(texte(4));
    RB15->setText(texte(5));
    // The range runs over the pad numbers the component has.
    int32_t min = 0, max = 0;
    // Without a component both bounds stay 0.
    if (SetP.Co) {
        min = SetP.Co->LPa.NumeroMin();
        max = SetP.Co->LPa.NumeroMax();
    }
    // The bounds are set before the values, so the range opens on all the pads: numbers 1 to 14
    // give "1 to 14".
    for (TSaisieNombre* sn : {SN10, SN11}) {
        sn->SetMin(min);
        sn->SetMax(max);
    }
    SN10->SetValeurI(min);
    SN11->SetValeurI(max);
    Label6->setText(QString::fromStdString("Appliquer (" + Libelle + ")"));
    RBClick();
}

void TDlg127::RBClick()
{
    SN10->SetEnabled(RB12->isChecked());
    SN11->SetEnabled(RB12->isChecked());
}

// The two numbers are checked only when the range is chosen, as they are disabled otherwise. For
// the other targets Min and Max keep their earlier values.
void TDlg127::OK()
{
    if (RB12->isChecked() && (!SN10->ValeurValide(true) || !SN11->ValeurValide(true)))
        return;
    if (RB10->isChecked()) {
        SetP.AQui = 0;
    } else if (RB11->isChecked()) {
        SetP.AQui = 1;
    } else if (RB12->isChecked()) {
        SetP.AQui = 2;
        SetP.Min = SN10->GetValeurI();
        SetP.Max = SN11->GetValeurI();
    } else if (RB13->isChecked()) {
        SetP.AQui = 3;
    } else if (RB14->isChecked()) {
        SetP.AQui = 4;
    } else if (RB15->isChecked()) {
        SetP.AQui = 5;
    }
    accept();
}
