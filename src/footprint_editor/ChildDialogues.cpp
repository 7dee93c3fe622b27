// The footprint's own dialogs, run from the window: fields, characteristics
// and placement.
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial02.h"
#include "footprint_editor/Dial06.h"
#include "footprint_editor/Dial07.h"

namespace {

template <class D>
bool Dialogue(TChild& w, TComposant& c)
{
    D dlg(c, &w);
    return w.Executer(dlg) == QDialog::Accepted;
}

} // namespace

void TChild::Btn_Champ()
{
    // The ohm sign changes a field's font at once; a cancelled dialog repaints too.
    const bool ok = Dialogue<TDlg02>(*this, *m_com0);
    Rafraichir();
    if (ok)
        FichierSale();
}

void TChild::Btn_Carac()
{
    if (Dialogue<TDlg06>(*this, *m_com0))
        ApresChangement();
}

void TChild::Btn_Placement()
{
    if (Dialogue<TDlg07>(*this, *m_com0))
        ApresChangement();
}
