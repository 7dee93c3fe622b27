#include "symbol_editor/dial06.h"

#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "foundation/OptionDossier.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg06::TDlg06(QWidget* parent) : QDialog(parent)
{
    setObjectName("Dlg06");
    setWindowTitle("Renuméroter une broche");
    auto* l = new QVBoxLayout(this);
    SN1 = EntreeNombre("SN1", "Renuméroter à partir de", "", 0, 2000000, 1, false);
    SN1->SetValeurI(1);
    l->addWidget(SN1);
    BoutonsDialogue(this, l, "Dlg_renum", [this] { OKClick(); });
}

TDlg06::~TDlg06()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg06::showEvent(QShowEvent* e)
{
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    QDialog::showEvent(e);
}

void TDlg06::OKClick()
{
    // The tool reads the number: an entry that is none is refused here.
    if (SN1->ValeurValide(true))
        accept();
}
