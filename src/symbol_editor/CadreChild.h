#pragma once
// What a symbol window asks of the main frame: the bars and lists that show
// the active window's state, the recent files, the position read-out, the
// action popup and the items its keys click. The frame implements it; a
// window made without a frame (tests) simply has none.
#include <QPoint>
#include <string>

#include "editing/CadreChildCommun.h"

class ICadreChild : public ICadreChildCommun {
public:
    // The read-out of Pan0 (x) and Pan1 (y).
    virtual void AfficherPositionSouris(const std::string& x, const std::string& y) = 0;
    // The action popup at a global screen position.
    virtual void MenuAction(const QPoint& global) = 0;
    // Clicks the frame's item of that command (700, 701, 304).
    virtual void CliquerCommande(int tag) = 0;
    // "Coller la partie" follows the internal clipboard.
    virtual void SetCollerActif(bool actif) { (void)actif; }
};
