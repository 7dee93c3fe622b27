#pragma once
// What a schematic document window asks of the main frame: the bars, lists
// and status panels that show the active window's state, the recent files and
// the action popup. The frame implements it; a window made without a frame
// (tests, previews) has none.
#include <QPoint>
#include <string>

#include "editing/CadreChildCommun.h"

class TSchema;

class ICadreChild : public ICadreChildCommun {
public:
    // The sheet list and Pan2 from the document (nullptr: empty).
    virtual void InitBtnListeFolio(const TSchema* document) = 0;
    // The read-out of Pan0 (x) and Pan1 (y) with their alert levels (1 normal,
    // 2 warning, 3 red; 0 leaves the look as it is).
    virtual void AfficherPositionSouris(const std::string& x, const std::string& y, int niveauX, int niveauY) = 0;
    virtual void MenuAction(const QPoint& global, bool depuisCurseur) = 0;
    // The paste item: the clipboard block holds objects.
    virtual void SetCollerActif() = 0;
    // The program's options at that page; true on OK.
    virtual bool OuvrirOptions(int /*page*/) { return false; }
};
