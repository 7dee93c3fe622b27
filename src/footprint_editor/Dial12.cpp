/*
 * Asks for a rotation angle and remembers the last one accepted. The value lives in m_accepte,
 * apart from the entry, so text typed and then cancelled never becomes the angle that Angle
 * returns. A single pointer gives the program access to its shared dialog.
 */
#include "footprint_editor/Dial12.h"

#include <QLabel>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "foundation/OptionDossier.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {
// Null until DefinirDlg12 is called; the pointer doesn't own the dialog.
TDlg12* g_dlg12 = nullptr;
}

void DefinirDlg12(TDlg12* dlg)
{
    g_dlg12 = dlg;
}

TDlg12* Dlg12Programme()
{
    return g_dlg12;
}

TDlg12::TDlg12(QWidget* parent) : QDialog(parent)
{
    setObjectName("Dlg12");
    setWindowTitle("Rotation");
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Tourner l'riroreraz p/r à l'origine du repère"));
    l->addWidget(new QLabel("( Rappel: Touche O pour changer cette origine ]"));
    SN1 = EntreeNombre("SN1", "Angle", "degré(s)", 0, 360, 1, false);
    SN1->SetValeurI(45);
    l->addWidget(SN1);
    BoutonsDialogue(this, l, "Dlg_Rotation", [this] { OKClick(); });
}

TDlg12::~TDlg12()
{
    // The entry goes back to the accepted angle first, because the controls are what gets written.
    SN1->SetValeurI(m_accepte);
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg12::showEvent(QShowEvent* e)
{
    if (!m_lu) {
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
        // An invalid stored entry leaves the default of 45. The file is read at the first showing
        // only, so later showings keep the angle accepted since.
        if (SN1->ValeurValide(false))
            m_accepte = SN1->GetValeurI();
        m_lu = true;
    }
    SN1->SetValeurI(m_accepte);
    QDialog::showEvent(e);
}

int32_t TDlg12::Angle() const
{
    return m_accepte;
}

void TDlg12::OKClick()
{
    if (!SN1->ValeurValide(true))
        return;
    m_accepte = SN1->GetValeurI();
    accept();
}

void TDlg12::reject()
{
    SN1->SetValeurI(m_accepte);
    QDialog::reject();
}
