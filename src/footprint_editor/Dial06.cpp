/*
 * Edits the descriptive fields of a footprint held by reference, so the footprint must outlive the
 * dialog. The constructor builds the controls and then calls FormShow to fill them from the
 * footprint. Nothing is written back until OKClick, so cancelling needs no undo.
 */
#include "footprint_editor/Dial06.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "layout/model/Composant.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

TDlg06::TDlg06(TComposant& c, QWidget* parent) : QDialog(parent), C(c)
{
    setObjectName("Dlg06");
    setWindowTitle("Définir les caractéristiques");
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Edit1 = SaisieFormulaire(f, "Fabriquant:", "Edit1");
    Edit2 = SaisieFormulaire(f, "Image:", "Edit2");
    Edit3 = SaisieFormulaire(f, "Commentaire:", "Edit3");
    CBox1 = Nomme(new QComboBox, "CBox1");
    // The row order is the stored value: row 3 stands for Special == 3.
    for (int i = 0; i <= 4; ++i)
        CBox1->addItem(QString::fromStdString(TexteSpecialPV(i)));
    f->addRow("Spécial", CBox1);
    l->addLayout(f);
    SN1 = EntreeNombre("SN1", "Prix", "Frs", 0, 2000000, 1, true);
    l->addWidget(SN1);
    BoutonsDialogue(this, l, "Dlg_carac", [this] { OKClick(); });
    FormShow();
}

void TDlg06::FormShow()
{
    Edit1->setText(QString::fromStdString(C.Divers.Fabriquant));
    Edit2->setText(QString::fromStdString(C.Divers.Image));
    Edit3->setText(QString::fromStdString(C.Divers.Commentaire));
    // The price is stored in hundredths: 1250 shows as 12.5.
    SN1->SetValeurR(C.Divers.Prix / 100.0);
    // A kind beyond the list (the ground plane) shows no choice and is kept.
    CBox1->setCurrentIndex(C.Divers.Special <= 4 ? C.Divers.Special : -1);
}

void TDlg06::OKClick()
{
    // Checked before the first write, so a refused price leaves every field as it was.
    if (!SN1->ValeurValide(true))
        return;
    C.Divers.Fabriquant = Edit1->text().toStdString();
    C.Divers.Image = Edit2->text().toStdString();
    C.Divers.Commentaire = Edit3->text().toStdString();
    // Rounding matters: 19.99 * 100 falls just below 1999 in floating point, and cutting it off
    // would lose one hundredth.
    C.Divers.Prix = platform::Round(SN1->GetValeurR() * 100);
    // Without this test, the index -1 would be stored as 255.
    if (CBox1->currentIndex() >= 0)
        C.Divers.Special = static_cast<uint8_t>(CBox1->currentIndex());
    accept();
}
