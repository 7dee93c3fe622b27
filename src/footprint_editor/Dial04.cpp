/*
 * Asks for the number that renumbering starts from, between 0 and 100000 and preset to 1, and
 * closes as accepted only when that entry passes its check.
 */
#include "footprint_editor/Dial04.h"

#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "primitives/widgets/SaisieNombre.h"

TDlg04::TDlg04(QWidget* parent) : TDialogueMemorise(parent)
{
    setObjectName("Dlg04");
    setWindowTitle("Renuméroter les pastilles");
    auto* l = new QVBoxLayout(this);
    SN1 = EntreeNombre("SN1", "Numéroter à partir de", "", 0, 100000, 1, false);
    SN1->SetValeurI(1);
    l->addWidget(SN1);
    BoutonsDialogue(this, l, "Dlg_renum", [this] { OKClick(); });
}

void TDlg04::OKClick()
{
    if (SN1->ValeurValide(true))
        accept();
}
