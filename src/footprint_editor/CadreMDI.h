#pragma once
// The footprint editor's main frame: every command is an item of its bar
// manager, routed by its Tag (and, for the tags two menus share, by its
// menu) to the frame or to the active footprint window; it keeps the status
// line, the recent files, the grid, snap and zoom lists and the options.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/CadreBibliotheque.h"
#include "footprint_editor/CadreChild.h"

class QDialog;
class QLabel;
class QToolButton;
class TBlock;
class TChild;

class TMDI : public TCadreBibliotheque, public ICadreChild {
    Q_OBJECT
public:
    explicit TMDI(QWidget* parent = nullptr);
    // Writes the bar layout (unless the palettes were reset) and the options.
    ~TMDI() override;

    static TMDI* Instance();

    TChild* ChildActif() const;
    std::vector<TChild*> Childs() const;

    // ---- Command handlers (the Tag of the clicked item)
    void MenuFichierClick(int tag);
    void MenuEditionClick(int tag);
    void MenuClick(int tag);
    void MenuOutilsClick(int tag);
    void MenuFenetreClick(int tag);
    void MenuAffichageClick(int tag);
    void MenuOldFichierClick(int numero);
    void MenuFichierOuvrir();
    void MenuOption();
    void MenuNouveauDossier();
    void OnZoomChange();
    void OnGrilleChange();
    void OnAccroChange();
    void BtnUniteClick() override;
    void Pan0MouseDown(Qt::MouseButton bouton, const QPoint& global) override;

    // A new footprint window "Riroreraz " + counter.
    TChild* Nouveau();
    // Opens a ".cps" as a new window (mode 2), fitted.
    TChild* OuvrirDocument(const std::string& chemin);

    // ---- Operations the windows call
    void ShowItems(bool enabled) override;
    void SetBtnZoomCaption(double zoom) override;
    void SetBtnGrilleCaption(int index) override;
    void SetBtnAccroCaption(int index) override;
    void SetListeAccro();
    void SetListeGrille();
    void SetBoutonsOutil(int tag) override;
    void SetSauverActif(bool actif) override;
    void SetAnnulerActif(bool actif) override;
    void SetCollerActif(bool actif) override;
    void SetBoutonsAffichage(bool grilleL, bool numP, bool trouP) override;
    void ReleverTousLesBouton() override { TCadreMDI::ReleverTousLesBouton(); }
    void AjouterFichier(const std::string& chemin) override { TCadreMDI::AjouterFichier(chemin); }
    void AfficherPositionSouris(const std::string& x, const std::string& y) override;
    void MenuAction(const QPoint& global, bool depuisCurseur) override;
    int ExecuterModal(QDialog& d) override { return ExecuterDialogue ? ExecuterDialogue(d) : d.exec(); }

    // The working block of the block tools and the internal clipboard.
    std::unique_ptr<TBlock> BlockTravail, BlockPressePapier;

protected:
    void FormMouseDown(Qt::MouseButton bouton) override;
    void DernierDocumentFerme() override;

private:
    void RelierCommandes();
    void AppliquerCommande(const std::string& nom);
    TChild* CreerFenetre(const std::string& nom, int mode, bool ajuster);
    void OuvrirRecent(const std::string& chemin);
};
