#pragma once
// What a layout document window asks of the main frame: the frame's bars,
// lists and status panels that show the active window's state, the recent
// files and the action popup. The frame implements it; a window made without
// a frame (tests, previews) simply has none.
#include <QPoint>
#include <array>
#include <string>

#include "editing/CadreChildCommun.h"

class TTypon;

class ICadreChild : public ICadreChildCommun {
public:
    virtual void SetBtnGrilleCaption(int index) = 0;
    virtual void SetBtnLargeur(int index) = 0;
    virtual void SetBtnSelectionL(int scope) = 0;
    // Face glyph and the panel Pan2.
    virtual void SetBtnFace(int face) = 0;
    // tout: the detection filter lets every kind of object through.
    virtual void SetPanDetection(bool tout) = 0;
    // Layer buttons: copper face, component face, copper-side outlines,
    // component-side outlines, fields (true: shown).
    virtual void SetBtnCouches(const std::array<bool, 5>& visibles) = 0;
    virtual void SetHintCouches(const std::array<bool, 5>& visibles, int face) = 0;
    // Button 503 "grid as lines".
    virtual void SetBtnGrilleL(bool lignes) = 0;
    // The mouse read-out of the panels Pan0 (x) and Pan1 (y); horsMarge: in
    // red bold (the point lies outside the page margins).
    virtual void AfficherPositionSouris(const std::string& x, const std::string& y, bool horsMarge) = 0;
    // The action popup at a global screen position.
    virtual void MenuAction(const QPoint& global) = 0;
    // The component palette shows this document (nullptr: none).
    virtual void RafraichirPalette(TTypon* document) = 0;
};
