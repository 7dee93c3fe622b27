#pragma once
// What a symbol window asks of the main frame: the bars and lists that show
// the active window's state, the recent files, the position read-out, the
// action popup and the items its keys click. The frame implements it; a
// window made without a frame (tests) simply has none.
#include <QDialog>
#include <QPoint>
#include <string>

class ICadreChild {
public:
    virtual ~ICadreChild() = default;

    // Enables (or disables) the commands that need a document.
    virtual void ShowItems(bool enabled) = 0;
    virtual void SetBtnZoomCaption(double zoom) = 0;
    virtual void SetBtnAccroCaption(int index) = 0;
    // Every tool button of group 1 down exactly when its Tag is `tag`.
    virtual void SetBoutonsOutil(int tag) = 0;
    // "&Sauver" and "Annuler la suppression".
    virtual void SetSauverActif(bool actif) = 0;
    virtual void SetAnnulerActif(bool actif) = 0;
    virtual void ReleverTousLesBouton() = 0;
    virtual void AjouterFichier(const std::string& chemin) = 0;
    // The read-out of Pan0 (x) and Pan1 (y).
    virtual void AfficherPositionSouris(const std::string& x, const std::string& y) = 0;
    // The action popup at a global screen position.
    virtual void MenuAction(const QPoint& global) = 0;
    // Clicks the frame's item of that command (700, 701, 304).
    virtual void CliquerCommande(int tag) = 0;
    // Runs a modal dialog of the window; a frame under test answers it.
    virtual int ExecuterModal(QDialog& dialogue) { return dialogue.exec(); }
    // "Coller la partie" follows the internal clipboard.
    virtual void SetCollerActif(bool actif) { (void)actif; }
};
