#pragma once
// What a layout document window asks of the main frame: the frame's bars,
// lists and status panels that show the active window's state, the recent
// files and the action popup. The frame implements it; a window made without
// a frame (tests, previews) simply has none.
#include <QDialog>
#include <QPoint>
#include <array>
#include <string>

class TTypon;

class ICadreChild {
public:
    virtual ~ICadreChild() = default;

    // Enables (or disables) the commands that need a document.
    virtual void ShowItems(bool enabled) = 0;
    // Captions and selections of the frame's lists.
    virtual void SetBtnZoomCaption(double zoom) = 0;
    virtual void SetBtnGrilleCaption(int index) = 0;
    virtual void SetBtnAccroCaption(int index) = 0;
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
    // Every tool button of group 1 down exactly when its Tag is `tag`.
    virtual void SetBoutonsOutil(int tag) = 0;
    // The save item "&Sauver" and the undo item "Annuler la suppression".
    virtual void SetSauverActif(bool actif) = 0;
    virtual void SetAnnulerActif(bool actif) = 0;
    virtual void ReleverTousLesBouton() = 0;
    virtual void AjouterFichier(const std::string& chemin) = 0;
    // The mouse read-out of the panels Pan0 (x) and Pan1 (y); horsMarge: in
    // red bold (the point lies outside the page margins).
    virtual void AfficherPositionSouris(const std::string& x, const std::string& y, bool horsMarge) = 0;
    // The action popup at a global screen position.
    virtual void MenuAction(const QPoint& global) = 0;
    // The component palette shows this document (nullptr: none).
    virtual void RafraichirPalette(TTypon* document) = 0;
    // Runs a modal dialog a window opens before it has any hook of its own
    // (the import dialog of its creation); a frame under test answers it.
    virtual int ExecuterModal(QDialog& dialogue) { return dialogue.exec(); }
};
