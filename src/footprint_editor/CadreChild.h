#pragma once
// What a footprint window asks of the main frame: the bars and lists that show
// the active window's state, the recent files, the position read-out and the
// action popup. The frame implements it; a window made without a frame (tests)
// simply has none.
#include <QPoint>
#include <string>

#include "editing/CadreChildCommun.h"

class ICadreChild : public ICadreChildCommun {
public:
    virtual void SetBtnGrilleCaption(int index) = 0;
    // The check buttons 203 (grid as lines), 502 (pad numbers), 507 (pad holes).
    virtual void SetBoutonsAffichage(bool grilleL, bool numP, bool trouP) = 0;
    // "Coller la partie": enabled while the internal clipboard holds a part.
    virtual void SetCollerActif(bool actif) { (void)actif; }
    // The read-out of Pan0 (x) and Pan1 (y).
    virtual void AfficherPositionSouris(const std::string& x, const std::string& y) = 0;
    // The action popup with its top-left corner at a global screen position,
    // or, with depuisCurseur, at the cursor staying open on the release.
    virtual void MenuAction(const QPoint& global, bool depuisCurseur) = 0;
};
