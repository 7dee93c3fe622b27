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
#include "editing/CadreChildCommun.h"
#include "footprint_editor/CadreChild.h"

#include "platform/qt/DeclarationsQt.h"

class TBlock;
class TChild;

using TCadreRZ = TCadreBibliothequeEditeur<ICadreChild, TChild>;

class TMDI : public TCadreRZ {
    Q_OBJECT
public:
    explicit TMDI(QWidget* parent = nullptr);
    // Writes the bar layout (unless the palettes were reset) and the options.
    ~TMDI() override;

    static TMDI* Instance();

    // ---- Command handlers (the Tag of the clicked item)
    void MenuFichierClick(int tag) override;
    void MenuEditionClick(int tag);
    void MenuClick(int tag);
    void MenuFenetreClick(int tag) override;
    void MenuAffichageClick(int tag) override;
    void MenuFichierOuvrir() override;
    void MenuOption() override;
    void MenuNouveauDossier();
    void OnZoomChange();
    void OnGrilleChange();
    void OnAccroChange();
    void BtnUniteClick() override;

    // A new footprint window "Riroreraz " + counter.
    TChild* Nouveau() override;
    // Opens a ".cps" as a new window (mode 2), fitted; a file already open
    // in a window brings that window to the front instead.
    TChild* OuvrirDocument(const std::string& chemin);

    // ---- Operations the windows call
    void SetBtnGrilleCaption(int index) override;
    void SetBtnAccroCaption(int index) override;
    void SetListeAccro();
    void SetListeGrille();
    void SetBoutonsAffichage(bool grilleL, bool numP, bool trouP) override;
    void MenuAction(const QPoint& global, bool depuisCurseur) override;

    // The working block of the block tools and the internal clipboard.
    std::unique_ptr<TBlock> BlockTravail, BlockPressePapier;

protected:
    void OuvrirDocumentRecent(const std::string& chemin) override;
    void NouveauDocument() override;

private:
    void RelierCommandes();
    TChild* CreerFenetre(const std::string& nom, int mode, bool ajuster);
    // A display button's state (grid lines, pad numbers, pad holes) copied
    // into the window's flag, then the window repainted.
    void SuivreBoutonAffichage(TChild& c, const char* bouton, bool& etat);
};
