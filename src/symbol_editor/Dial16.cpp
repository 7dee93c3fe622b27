/*
 * Edits one contact in place through the reference Ct, so the contact must outlive the dialog.
 * FormShow loads its values into the controls, and only OKClick writes them back, so closing the
 * dialog any other way leaves the contact as it was.
 */
#include "symbol_editor/Dial16.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "schematic/model/ElementsSymbole.h"
#include "symbol_editor/ListesContact.h"

TDlg16::TDlg16(TContact& ct, QWidget* parent) : QDialog(parent), Ct(ct)
{
    setObjectName("Dlg16");
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    const TListesContact listes = CreerListesContact();
    CBox2 = listes.NoNc;
    CBox3 = listes.Type;
    f->addRow("NO / NC", CBox2);
    f->addRow("Type", CBox3);
    Edit1 = SaisieFormulaire(f, "Bornes", "Edit1");
    l->addLayout(f);
    BoutonsDialogue(this, l, "Dlg_Contact", [this] { OKClick(); });
    FormShow();
}

void TDlg16::FormShow()
{
    // A type outside 0 to 2 selects no row: 5 gives index -1, and OKClick then leaves the 5 alone.
    CBox2->setCurrentIndex(Ct.TypNoNc < 3 ? Ct.TypNoNc : -1);
    // Negative kinds and those from NombreTypeContact up also select no row.
    CBox3->setCurrentIndex(Ct.TypCta >= 0 && Ct.TypCta < NombreTypeContact ? Ct.TypCta : -1);
    Edit1->setText(QString::fromStdString(Ct.Borne));
}

void TDlg16::OKClick()
{
    // A value outside the lists is kept.
    if (CBox2->currentIndex() >= 0)
        Ct.TypNoNc = static_cast<uint8_t>(CBox2->currentIndex());
    if (CBox3->currentIndex() >= 0)
        Ct.TypCta = CBox3->currentIndex();
    Ct.Borne = Edit1->text().toStdString();
    accept();
}
