/*
 * Edits a bus entry in place through the reference E, which must outlive the dialogue. FormShow
 * copies the entry into the controls at construction; the name and the size go back only on OK, in
 * BitBtn1Click, while the font has its own button and works on E.Police directly.
 */
#include "schematic/editor/Dial117.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/FilBus.h"

TDlg117::TDlg117(TEntreBus& entree, QWidget* parent) : QDialog(parent), E(entree)
{
    auto* l = ColonneDialogue(this, "Dlg117", QStringLiteral("Placer une entrée de bus"));
    Edit1 = SaisieLibellee(this, l, QStringLiteral("Nom"), "Edit1", QStringLiteral("D0"));
    l->addWidget(CadreRadios(this, QStringLiteral("Taille ( coude )"),
                             {{&RB1, {}, QStringLiteral("Petite ( 2 mm )")}, {&RB2, {}, QStringLiteral("Grande ( 4 mm )")}},
                             1));
    AjouterLignePolice(this, l, BtnPolice, PPolice);
    connect(BtnPolice, &QPushButton::clicked, this, [this] {
        // The text handed over is the stored name, not what is being typed in Edit1; the panel is
        // refreshed only when the call returns true.
        if (EditerPoliceObjet(this, E.Police, false, true, E.Text))
            SetPanelPolice(PPolice, E.Police);
    });
    AjouterBoutonsDialogue(this, l, "Dlg_EntreBus", [this] { BitBtn1Click(); });
    FormShow();
}

void TDlg117::FormShow()
{
    Edit1->setText(QString::fromStdString(E.Text));
    // Only 2 and 4 select a radio here; another size leaves the pair as it was built.
    if (E.Taille == 2)
        RB1->setChecked(true);
    else if (E.Taille == 4)
        RB2->setChecked(true);
    SetPanelPolice(PPolice, E.Police);
    Edit1->setFocus();
}

void TDlg117::BitBtn1Click()
{
    E.Text = Edit1->text().toStdString();
    // Anything but RB1 counts as 4, so the size is 2 or 4 after OK.
    E.Taille = RB1->isChecked() ? 2 : 4;
    accept();
}
