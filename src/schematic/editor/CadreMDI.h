#pragma once
// The schematic program's main frame: every command is an item of its bar
// manager, routed by its Tag to the active schematic window or to a tool mode
// of that window; it keeps the status line, the recent files, the autosave
// timer, the options, and receives the documents handed over by a second
// start of the program.
#include <functional>
#include <string>
#include <vector>

#include "editing/CadreBase.h"
#include "editing/CadreChildCommun.h"
#include "schematic/editor/CadreChild.h"

#include "platform/qt/DeclarationsQt.h"

class TChild;

using TCadreDR = TCadreEditeur<TCadreMDI, ICadreChild, TChild>;

class TMDI : public TCadreDR {
    Q_OBJECT
public:
    explicit TMDI(QWidget* parent = nullptr);
    ~TMDI() override;

    static TMDI* Instance();

    // ---- Command handlers (the Tag of the clicked item)
    void SBClick(int tag);
    void ChildMenu(int tag);
    void MenuOutilsClick(int tag);
    void MenuFenetreClick(int tag);
    void MenuAffichageClick(int tag);
    void MenuOldfichierClick(int numero);
    void OnZoomChange();
    void OnAccroChange();
    void OnFolioChange();
    void BtnUniteClick();
    void MenuFichierOuvrir();
    // True on OK.
    bool MenuOption(int page);
    bool OuvrirOptions(int page) override { return MenuOption(page); }
    void Timer2Timer();
    // "Nouveau Fichier vierge": "Schéma " + counter, from normal.dm5 when the
    // template folder holds it.
    void FichierNouveau();
    // 1: the choice dialog, then a blank schematic, one from a template or a blank template.
    void MenuFichierNouveau();

    // Opens a document in a new window (mode of TChild); ajuster: whole view.
    // A file already open in a window is not opened again: that window comes
    // to the front.
    TChild* OuvrirDocument(const std::string& modele, const std::string& chemin, int mode, bool ajouterRecent,
                           bool ajuster);

    // ---- Operations the document windows call
    void ShowItems(bool enabled) override;
    void SetBtnAccroCaption(int index) override;
    void InitBtnListeFolio(const TSchema* document) override;
    void AfficherPositionSouris(const std::string& x, const std::string& y, int niveauX, int niveauY) override;
    void MenuAction(const QPoint& global, bool depuisCurseur) override;
    void SetCollerActif() override;
    void SetBtnPaletteSymbole();
    void ModifierSB312();

    uint8_t CtrFichier = 0;
    uint8_t CtrModele = 0;

    QLabel* Pan2;
    QLabel* Pan3;

protected:
    void OuvrirRecentExistant(const std::string& chemin) override;
    void FormMouseDown(Qt::MouseButton bouton) override;
    void DernierDocumentFerme() override;

private:
    TChild* OuvrirNouvelleFenetre(const std::string& modele, const std::string& chemin, int mode,
                                  bool ajouterRecent, bool ajuster);
    void CreerLigneStatut();
    void RelierCommandes();
};

// The named cursors of the schematic tools, drawn here, under their numbers.
void ChargerCurseursDR();
