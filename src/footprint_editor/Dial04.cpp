#include "footprint_editor/Dial04.h"

#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "foundation/OptionDossier.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg04::TDlg04(QWidget* parent) : QDialog(parent)
{
    setObjectName("Dlg04");
    setWindowTitle("Renuméroter les pastilles");
    auto* l = new QVBoxLayout(this);
    SN1 = EntreeNombre("SN1", "Numéroter à partir de", "", 0, 100000, 1, false);
    SN1->SetValeurI(1);
    l->addWidget(SN1);
    BoutonsDialogue(this, l, "Dlg_renum", [this] { OKClick(); });
}

TDlg04::~TDlg04()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg04::showEvent(QShowEvent* e)
{
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    QDialog::showEvent(e);
}

void TDlg04::OKClick()
{
    if (SN1->ValeurValide(true))
        accept();
}
