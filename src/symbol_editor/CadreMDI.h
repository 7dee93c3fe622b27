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
#include "editing/CadreChildCommun.h"
#include "symbol_editor/CadreChild.h"

class TBlock;

#include "platform/qt/DeclarationsQt.h"

class TChild;

using TCadreKG = TCadreBibliothequeEditeur<ICadreChild, TChild>;

class TMDI : public TCadreKG {
    Q_OBJECT
public:
    explicit TMDI(QWidget* parent = nullptr);
    // Writes the bar layout (unless the palettes were reset) and the options.
    ~TMDI() override;

    static TMDI* Instance();

    // ---- Command handlers (the Tag of the clicked item)
    void SBClick(int tag);
    void MenuFichierClick(int tag) override;
    void MenuEditionClick(int tag);
    void MenuOptimisationClick(int tag);
    void MenuAffichageClick(int tag) override;
    void MenuFenetreClick(int tag) override;
    void MenuFichierOuvrir() override;
    void MenuOption() override;
    void MenuNouveauDossier();
    void OnClickZoom();
    void OnAccroChange();
    void BtnUniteClick() override;

    // A new symbol window "Symbole " + counter.
    TChild* Nouveau() override;
    // Opens a ".kmg" as a new window (mode 2), fitted; a file already open
    // in a window brings that window to the front instead.
    TChild* OuvrirDocument(const std::string& chemin, bool ajuster = true);

    // ---- Operations the windows call
    void SetBtnAccroCaption(int index) override;
    void MenuAction(const QPoint& global) override;
    void CliquerCommande(int tag) override;

    // The program's two blocks: the block tools' working block and the internal clipboard.
    std::unique_ptr<TBlock> BlockTravail, BlockPressePapier;

protected:
    void OuvrirDocumentRecent(const std::string& chemin) override;
    void NouveauDocument() override;

private:
    void RelierCommandes();
    void CommandePalette(int tag);
    TChild* CreerFenetre(const std::string& nom, int mode, bool ajuster);
};
