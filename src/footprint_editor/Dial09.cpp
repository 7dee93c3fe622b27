/*
 * Asks whether a change goes to one pad, to all pads or to a range of pad numbers. The dialog
 * works on its own copy of the settings, and OKClick puts the answer in the public SetPastille for
 * the caller to read. The two range entries are enabled only while the range button is checked.
 */
#include "footprint_editor/Dial09.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

TDlg09::TDlg09(const TSetPastille& set, const std::string& titre, QWidget* parent)
    : QDialog(parent), SetPastille(set), m_titre(titre)
{
    setObjectName("Dlg09");
    setWindowTitle("Appliquer les modifications");
    auto* l = new QVBoxLayout(this);
    Label1 = Nomme(new QLabel, "Label1");
    l->addWidget(Label1);
    RB10 = Nomme(new QRadioButton, "RB10");
    RB11 = Nomme(new QRadioButton("A toutes les pastiles"), "RB11");
    RB12 = Nomme(new QRadioButton("De la pastille"), "RB12");
    // No button is checked yet, so no toggle can reach ActiverPlage before SN10 and SN11 exist.
    for (QRadioButton* rb : {RB10, RB11, RB12}) {
        l->addWidget(rb);
        connect(rb, &QRadioButton::toggled, this, [this] { ActiverPlage(); });
    }
    // The limits 0 and 0 only hold until FormShow sets those of the footprint.
    SN10 = EntreeNombre("SN10", "Pastille min", "", 0, 0, 1, false);
    SN11 = EntreeNombre("SN11", "Pastille max", "", 0, 0, 1, false);
    l->addWidget(SN10);
    l->addWidget(SN11);
    BoutonsDialogue(this, l, "Dlg_App_Modif", [this] { OKClick(); });
    FormShow();
}

void TDlg09::FormShow()
{
    Label1->setText(QString::fromStdString("Appliquer (" + m_titre + ")"));
    // Without a pad the caption shows number 0.
    RB10->setText(QString("A la pastille %1 uniquement").arg(SetPastille.Pa ? SetPastille.Pa->Numero : 0));
    int32_t mini = 0, maxi = 0;
    // With no footprint or no pads, both limits stay 0. With pads numbered 3 to 12, both entries
    // accept 3 to 12 and the range opens at its widest.
    if (SetPastille.Co && SetPastille.Co->LPa.Count() > 0) {
        mini = SetPastille.Co->LPa.NumeroMin();
        maxi = SetPastille.Co->LPa.NumeroMax();
    }
    for (TSaisieNombre* sn : {SN10, SN11}) {
        sn->SetMin(mini);
        sn->SetMax(maxi);
    }
    SN10->SetValeurI(mini);
    SN11->SetValeurI(maxi);
    (SetPastille.AQui == 1 ? RB11 : SetPastille.AQui == 2 ? RB12 : RB10)->setChecked(true);
    ActiverPlage();
}

void TDlg09::ActiverPlage()
{
    SN10->setEnabled(RB12->isChecked());
    SN11->setEnabled(RB12->isChecked());
}

void TDlg09::OKClick()
{
    // The range entries count only when the range is chosen, so a bad number there can't block the
    // other two choices.
    if (RB12->isChecked() && (!SN10->ValeurValide(true) || !SN11->ValeurValide(true)))
        return;
    SetPastille.AQui = RB11->isChecked() ? 1 : RB12->isChecked() ? 2 : 0;
    // For the other choices, Min and Max keep the values they came with.
    if (SetPastille.AQui == 2) {
        SetPastille.Min = SN10->GetValeurI();
        SetPastille.Max = SN11->GetValeurI();
    }
    accept();
}
