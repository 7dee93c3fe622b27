// The background picture of a layout window: one modeless dialog per window,
// which goes with it.
#include "editing/TamponDessin.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial120.h"

void TChild::Btn_BmpFond()
{
    // A second command brings the open dialog forward: one backup per window.
    if (auto* d = qobject_cast<TDlg120*>(m_dlg120.data())) {
        d->show();
        d->raise();
        d->activateWindow();
        return;
    }
    auto* d = new TDlg120(*m_zoduv, this);
    d->Rafraichir = [this] { Rafraichir(); };
    m_dlg120 = d;
    d->show();
    const bool modifie = Modifie();
    FichierSale();
    // A cancelled dialog leaves the board as it found it: unmodified when it
    // was and nothing else marked it since; modified when putting the
    // picture back changed what a save between wrote.
    d->Annule = [this, modifie, marque = Marques()](bool change) {
        if (!modifie && Marques() == marque)
            FichierPropre();
        else if (change)
            FichierSale();
    };
}

TDlg120* TChild::DialogueFond() const { return qobject_cast<TDlg120*>(m_dlg120.data()); }
