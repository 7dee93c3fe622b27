#include "symbol_editor/dial06.h"

#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "primitives/widgets/SaisieNombre.h"

TDlg06::TDlg06(QWidget* parent) : TDialogueMemorise(parent)
{
    setObjectName("Dlg06");
    setWindowTitle("Renuméroter une broche");
    auto* l = new QVBoxLayout(this);
    SN1 = EntreeNombre("SN1", "Renuméroter à partir de", "", 0, 2000000, 1, false);
    SN1->SetValeurI(1);
    l->addWidget(SN1);
    BoutonsDialogue(this, l, "Dlg_renum", [this] { OKClick(); });
}

void TDlg06::OKClick()
{
    // The tool reads the number: an entry that is none is refused here.
    if (SN1->ValeurValide(true))
        accept();
}
