#pragma once
// The base of the two library editors' main frames (the symbol editor, the
// footprint editor): the status line with its unit button and position
// panels, the commands bound by name, the zoom list, the open dialog, the
// modal dialogs the tests drive, and the new library folder. What each
// program does with a command, a unit or a snap step stays in its own frame.
#include <QDialog>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editing/BlocListes.h"
#include "editing/CadreBase.h"
#include "editing/CadreChildCommun.h"
#include "editing/CommandeProtegee.h"
#include "editing/PasZoom.h"
#include "editing/TableCommandes.h"
#include "toolbar/zbBarListItem.h"

class QLabel;
class TBlocListes;
class TDlgSaisir;

class TCadreBibliotheque : public TCadreMDI {
    Q_OBJECT
public:
    // filtreOuvrir: the file types the open dialog offers.
    TCadreBibliotheque(std::string titre, std::string filtreOuvrir, QWidget* parent = nullptr);

    // A press on the unit button, a press on the position panels.
    virtual void BtnUniteClick() = 0;
    virtual void Pan0MouseDown(Qt::MouseButton bouton, const QPoint& global) = 0;

    // The program's frame, from the first steps of its construction to the
    // end of its destruction (null outside).
    static TCadreBibliotheque* Actuel() { return s_actuel; }

    // Recent file 1 to 3 of the File menu.
    void MenuOldFichierClick(int numero);
    // The handlers of the command table's routes (the Tag of the clicked
    // item): the File, Window and Palettes menus are the program's own; the
    // Tools menu's commands are the frames' common ones and 5000, the options.
    virtual void MenuFichierClick(int tag) { (void)tag; }
    virtual void MenuFenetreClick(int tag) { (void)tag; }
    virtual void MenuAffichageClick(int tag) { (void)tag; }
    void MenuOutilsClick(int tag);
    virtual void MenuOption() {}
    // The open dialog's files, each in a window of its own.
    virtual void MenuFichierOuvrir() {}

    // The counter of new documents.
    int Ctr = 0;
    QLabel* Pan2 = nullptr;

protected:
    // Every row of the program's command table (`chercher` finds it by name)
    // goes to its route's handler above; the palette route, which also
    // carries the Edit menu, to `palette`.
    void RelierRoutes(const TCommande* (*chercher)(const std::string&), std::function<void(int)> palette);
    // A file of the program's kind in a new window, as a recent file opens.
    virtual void OuvrirDocumentRecent(const std::string& chemin) = 0;
    // The new document a right press on the empty background makes.
    virtual void NouveauDocument() = 0;
    // A recent file opens when it still exists; the caption is restored
    // either way.
    void OuvrirRecent(const std::string& chemin);
    // The left button opens the offered last file, the right one makes a
    // new document.
    void FormMouseDown(Qt::MouseButton bouton) override;
    // The program's internal clipboard, which the paste item follows.
    void DefinirPressePapier(const TBlocListes* bloc) { m_pressePapier = bloc; }
    // The first steps of the frame's construction: the program's frame is
    // this one, its two blocks named (the paste item following the clipboard
    // one), the frame's object name and message sink, the counter of new
    // documents at 0.
    template <class Bloc>
    void PreparerCadre(Bloc* travail, Bloc* pressePapier)
    {
        TBlocsProgramme<Bloc>::Definir(travail, pressePapier);
        PreparerCadreBibliotheque(pressePapier);
    }
    // The frame's destruction: the document windows close while the blocks
    // they may hold are still named, then the blocks are forgotten,
    // TerminerCadre writes the bars and the options, and the program has no
    // frame any more.
    template <class Bloc>
    void TerminerCadreBibliotheque(const std::function<void()>& ecrireOptions)
    {
        FermerDocuments();
        TBlocsProgramme<Bloc>::Definir(nullptr, nullptr);
        DefinirPressePapier(nullptr);
        TerminerCadre(ecrireOptions);
        if (s_actuel == this)
            s_actuel = nullptr;
    }
    // Enables the commands that need a document; the names always enabled
    // are the library editors' own; paste ("ComEdition62") waits for the
    // internal clipboard to hold a part.
    void ShowItemsBibliotheque(bool enabled);
    // Paste follows the internal clipboard while a window is open.
    void ActiverColler(bool actif);
    // The status line; hintUnite is the unit button's hint.
    void CreerLigneStatut(const std::string& hintUnite, int panneauMessage);
    void AfficherPosition(const std::string& x, const std::string& y);
    // Makes a folder of a plain name inside the library folder `dossier`
    // and tells how it went.
    static void CreerDossierBibliotheque(const std::string& dossier, const std::string& nom);
    // Asks the name of a new folder (`invite` over the line) in the
    // program's entry dialog, then makes it inside `dossier`.
    void NouveauDossierBibliotheque(TDlgSaisir& dlg, const std::string& invite, const std::string& dossier);

private:
    void PreparerCadreBibliotheque(const TBlocListes* pressePapier);

    static inline TCadreBibliotheque* s_actuel = nullptr;
    const TBlocListes* m_pressePapier = nullptr;
};

// A library editor's frame: the answers the two give their windows alike.
template <class Interface, class Fenetre>
class TCadreBibliothequeEditeur : public TCadreEditeur<TCadreBibliotheque, Interface, Fenetre> {
public:
    using TCadreEditeur<TCadreBibliotheque, Interface, Fenetre>::TCadreEditeur;

    void ShowItems(bool enabled) override { this->ShowItemsBibliotheque(enabled); }
    void SetCollerActif(bool actif) override { this->ActiverColler(actif); }
    void AfficherPositionSouris(const std::string& x, const std::string& y) override { this->AfficherPosition(x, y); }

    // A new document window ("&Nouveau").
    virtual Fenetre* Nouveau() { return nullptr; }

protected:
    // The File menu's commands both library frames have (the layout and
    // schematic frames have their own set, CommandeFichier), under the program's
    // tags in the order new, open, quit, then close, save, save as (these
    // three on the active window, none without one). False for any other tag.
    bool CommandeFichierBibliotheque(int tag, const std::array<int, 6>& tags)
    {
        const auto t = std::find(tags.begin(), tags.end(), tag);
        if (t == tags.end())
            return false;
        switch (t - tags.begin()) {
        case 0: Nouveau(); return true;
        case 1: this->MenuFichierOuvrir(); return true;
        case 2: this->close(); return true;
        default: break;
        }
        Fenetre* c = this->ChildActif();
        if (!c)
            return true;
        switch (t - tags.begin()) {
        case 3: this->FermerActif(); break;
        case 4: c->MenuFichierSauver(); break;
        default: c->MenuFichierSauverSous(); break;
        }
        return true;
    }
    // The end of the frame's construction: the zoom list wide enough for
    // its captions, the open dialog in the program's library folder, the
    // frame presented (PresenterCadre), the commands that need a document
    // disabled and the active window followed.
    void PresenterBibliotheque(const std::string& dossier, const std::array<std::string, 8>& banniere, int indexMenu,
                               const std::vector<std::pair<std::string, std::string>>& freres,
                               std::function<void()> viderStatut)
    {
        if (toolbar::TzbBarListItem* zoom = this->Liste(this->NomsItems.zoom))
            zoom->SetTextesLargeur(LegendesZoomLarges());
        this->DernierDossier = dossier;
        this->PresenterCadre(banniere, indexMenu, freres, std::move(viderStatut));
        this->ShowItems(false);
        this->SuivreActivation();
    }
    // A new document window named `prefixe` and the counter, which then
    // moves on; the caption drops the offer of the last file.
    template <class... Arguments>
    Fenetre* NouvelleFenetreNumerotee(const std::string& prefixe, Arguments&&... arguments)
    {
        Fenetre* c = this->NouvelleFenetre(prefixe + std::to_string(this->Ctr), std::forward<Arguments>(arguments)...);
        ++this->Ctr;
        this->RetablirTitre();
        return c;
    }
    // The options dialog of the program: once accepted, every window takes
    // the background colour and the options are written (`ecrireOptions`,
    // its error shown as a warning). False when cancelled.
    template <class Dialogue>
    bool OptionsAcceptees(void (*ecrireOptions)())
    {
        Dialogue dlg(this);
        if (this->ExecuterDialogue(dlg) != QDialog::Accepted)
            return false;
        for (Fenetre* c : this->Childs())
            c->AppliquerCouleurFond();
        Proteger(ecrireOptions);
        return true;
    }
};
