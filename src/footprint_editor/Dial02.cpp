/*
 * Edits a component's four text fields, designator and type on top of the shared field dialog
 * TDialogueChamps. The constructor fills the controls itself through FormShow, and the component
 * is held by reference, so it must outlive the dialog.
 */
#include "footprint_editor/Dial02.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "footprint_editor/Dialogues.h"
#include "layout/model/Composant.h"
#include "primitives/widgets/NommeControle.h"

TDlg02::TDlg02(TComposant& c, QWidget* parent)
    : TDialogueChamps(parent, "Pour insérer le symbole Ohm --->  \u03A9"), C(c)
{
    Edit21 = Nomme(new QLineEdit(this), "Edit21");
    Divers->addWidget(new QLabel("Type"), 1, 0);
    Divers->addWidget(Edit21, 1, 1);
    BoutonsDialogue(this, Disposition, "Dlg_champ", [this] { OKClick(); });
    // Comes last because FormShow writes to Edit21, which must already exist.
    FormShow();
}

TDlg02::~TDlg02() = default;

void TDlg02::FormShow()
{
    // Rows count from 0 but fields from 1.
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)]->Montrer(C.Champ(i + 1));
    Edit20->setText(QString::fromStdString(C.Divers.Designator));
    Edit21->setText(QString::fromStdString(C.Divers.NomType));
    Lignes[0]->Edit->setFocus();
}

TChamp& TDlg02::Champ(int numero)
{
    return C.Champ(numero);
}

void TDlg02::LireDivers()
{
    C.Divers.Designator = Edit20->text().toStdString();
    C.Divers.NomType = Edit21->text().toStdString();
}

QLineEdit* TDlg02::EditActif() const
{
    return EditChampActif(Lignes, {Edit20, Edit21});
}
