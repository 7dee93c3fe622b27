#pragma once
// The symbol editor's main frame: every command is an item of its bar
// manager, routed by its Tag to the frame or to the active symbol window; it
// keeps the status line, the recent files, the snap and zoom lists and the
// options.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/CadreBibliotheque.h"
#include "symbol_editor/CadreChild.h"

class TBlock;

class QDialog;
class QLabel;
class QToolButton;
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
    void SBClick(int tag);
    void MenuFichierClick(int tag);
    void MenuEditionClick(int tag);
    void MenuOptimisationClick(int tag);
    void MenuAffichageClick(int tag);
    void MenuFenetreClick(int tag);
    void MenuOutilsClick(int tag);
    void MenuOldFichierClick(int numero);
    void MenuFichierOuvrir();
    void MenuOption();
    void MenuNouveauDossier();
    void OnClickZoom();
    void OnAccroChange();
    void BtnUniteClick() override;
    void Pan0MouseDown(Qt::MouseButton bouton, const QPoint& global) override;

    // A new symbol window "Symbole " + counter.
    TChild* Nouveau();
    // Opens a ".kmg" as a new window (mode 2), fitted.
    TChild* OuvrirDocument(const std::string& chemin, bool ajuster = true);

    // ---- Operations the windows call
    void ShowItems(bool enabled) override;
    void SetBtnZoomCaption(double zoom) override;
    void SetBtnAccroCaption(int index) override;
    void SetBoutonsOutil(int tag) override;
    void SetSauverActif(bool actif) override;
    void SetAnnulerActif(bool actif) override;
    void ReleverTousLesBouton() override { TCadreMDI::ReleverTousLesBouton(); }
    void AjouterFichier(const std::string& chemin) override { TCadreMDI::AjouterFichier(chemin); }
    void AfficherPositionSouris(const std::string& x, const std::string& y) override;
    void MenuAction(const QPoint& global) override;
    void CliquerCommande(int tag) override;
    void SetCollerActif(bool actif) override;
    int ExecuterModal(QDialog& d) override { return ExecuterDialogue ? ExecuterDialogue(d) : d.exec(); }

    // The program's two blocks: the block tools' working block and the internal clipboard.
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
