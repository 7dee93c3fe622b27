#pragma once
// What a footprint window asks of the main frame: the bars and lists that show
// the active window's state, the recent files, the position read-out and the
// action popup. The frame implements it; a window made without a frame (tests)
// simply has none.
#include <QDialog>
#include <QPoint>
#include <string>

class ICadreChild {
public:
    virtual ~ICadreChild() = default;

    // Enables (or disables) the commands that need a document.
    virtual void ShowItems(bool enabled) = 0;
    virtual void SetBtnZoomCaption(double zoom) = 0;
    virtual void SetBtnGrilleCaption(int index) = 0;
    virtual void SetBtnAccroCaption(int index) = 0;
    // Every tool button of group 1 down exactly when its Tag is `tag`.
    virtual void SetBoutonsOutil(int tag) = 0;
    // "&Sauver" and "Annuler la suppression".
    virtual void SetSauverActif(bool actif) = 0;
    virtual void SetAnnulerActif(bool actif) = 0;
    // The check buttons 203 (grid as lines), 502 (pad numbers), 507 (pad holes).
    virtual void SetBoutonsAffichage(bool grilleL, bool numP, bool trouP) = 0;
    virtual void ReleverTousLesBouton() = 0;
    // "Coller la partie": enabled while the internal clipboard holds a part.
    virtual void SetCollerActif(bool actif) { (void)actif; }
    virtual void AjouterFichier(const std::string& chemin) = 0;
    // The read-out of Pan0 (x) and Pan1 (y).
    virtual void AfficherPositionSouris(const std::string& x, const std::string& y) = 0;
    // The action popup with its top-left corner at a global screen position,
    // or, with depuisCurseur, at the cursor staying open on the release.
    virtual void MenuAction(const QPoint& global, bool depuisCurseur) = 0;
    // Runs a modal dialog of the window; a frame under test answers it.
    virtual int ExecuterModal(QDialog& dialogue) { return dialogue.exec(); }
};
