// The background picture of a layout window: one modeless dialog per window,
// which goes with it.
#include <memory>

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
    // The board is marked when the dialog changes its picture, not for being
    // looked at: closing a board nothing changed asks nothing. The dialog's
    // own marks are followed, so that a cancel knows whether anything else
    // marked the board since it opened.
    const bool modifie = Modifie();
    auto marque = std::make_shared<uint64_t>(Marques());
    d->Change = [this, marque] {
        const bool seul = Marques() == *marque;
        FichierSale();
        if (seul)
            *marque = Marques();
    };
    // A cancelled dialog leaves the board as it found it: unmodified when it
    // was and nothing else marked it since; modified when putting the
    // picture back changed what a save between wrote.
    d->Annule = [this, modifie, marque](bool change) {
        if (!modifie && Marques() == *marque)
            FichierPropre();
        else if (change)
            FichierSale();
    };
    d->show();
}

TDlg120* TChild::DialogueFond() const { return qobject_cast<TDlg120*>(m_dlg120.data()); }
