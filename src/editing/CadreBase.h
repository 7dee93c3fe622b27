#pragma once
// The base of the four programs' main frames: a window holding the bar
// manager's dock sites, the MDI area with its banner and the status line; the
// frame's bars and menus are built through the toolbar framework's builder. It
// keeps what the four frames do alike: the caption and the offer to reopen the
// last file, the recent files, the window menu and the window list, the
// palettes commands, enabling the items, the autosave timer and closing.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editing/FichiersRecents.h"
#include "toolbar/zbBarManager.h"

#include "platform/qt/DeclarationsQt.h"

class TFenetreDocument;
class TLigneStatut;
class TMessageSinkCadre;
class TZoneMDI;
struct TCommande;

namespace toolbar {
class TzbBarButton;
class TzbBarListItem;
class TzbBarWindows;
}

// The tool mode a palette button enters, from the program's table of
// (tag, mode); -1 for a button that enters none.
int ModeOutilDuBouton(int tag, std::initializer_list<std::pair<int, int>> table);

// The frame's handler of each route of its command table (TRoute), given
// the Tag of the clicked item.
struct TRoutesCadre {
    std::function<void(int)> palette, document, outils, fenetre, affichage, recent;
};
// Runs the handler of the row's route.
void SuivreRoute(const TRoutesCadre& routes, const TCommande& commande);

class TCadreMDI : public QWidget {
    Q_OBJECT
public:
    // titre: the program's name in capitals, the frame's ordinary caption.
    explicit TCadreMDI(std::string titre, QWidget* parent = nullptr);
    ~TCadreMDI() override;

    const std::string& Titre() const { return m_titre; }
    toolbar::TCustomForm& Forme() const { return *m_forme; }
    toolbar::TzbBarManager* Manager() const { return m_manager; }
    TZoneMDI* ZoneMDI() const { return m_zone; }
    TLigneStatut* LigneStatut() const { return m_statut; }
    TMessageSinkCadre& SinkMessages() const { return *m_sink; }

    // Builds the bars and menus from the frame's designed layout, then loads
    // the stored layout (a missing file leaves the designed one).
    void ConstruireBarres(const toolbar::TzbBarConception& conception, const std::string& fichierBarres);
    toolbar::TzbBarItem* Item(const std::string& nom) const;
    toolbar::TzbBarButton* Bouton(const std::string& nom) const;
    toolbar::TzbBarListItem* Liste(const std::string& nom) const;

    // ---- Document windows
    // In creation order.
    std::vector<TFenetreDocument*> Documents() const;
    TFenetreDocument* DocumentActif() const;
    // The active document window and every one, as the program's window type.
    template <class T>
    T* DocumentActifDe() const
    {
        return qobject_cast<T*>(DocumentActif());
    }
    template <class T>
    std::vector<T*> DocumentsDe() const
    {
        std::vector<T*> r;
        for (TFenetreDocument* d : Documents())
            if (auto* c = qobject_cast<T*>(d))
                r.push_back(c);
        return r;
    }
    QMdiSubWindow* SousFenetre(const TFenetreDocument* doc) const;
    // Puts a new document window into the MDI area, maximised, and activates it.
    QMdiSubWindow* AjouterDocument(TFenetreDocument* doc);
    // Activated, and shown again first when minimised.
    void Activer(TFenetreDocument* doc);
    // The document window that holds the file at `chemin` (the same file on
    // disk, whatever links or ".." lead to it), if one does; untitled
    // windows hold none.
    TFenetreDocument* FenetreDuFichier(const std::string& chemin) const;
    // A file is open in one window only, so that two windows never save over
    // each other: the window that holds `chemin` is brought to the front and
    // returned, the file joining the recent files when `ajouterRecent` (as an
    // opening would have added it). Null when no window holds it.
    TFenetreDocument* MontrerDocumentOuvert(const std::string& chemin, bool ajouterRecent);
    // "Sauver tous": every document window saved, from the first to the last.
    void SauverTous();
    // "&Fermer": the active document window asked to close.
    void FermerActif();
    // "F&ermer tous": every document window asked to close, from the first
    // to the last; one that stays open (its question cancelled) keeps the
    // ones after it open too.
    void FermerTous();

    // ---- Caption
    // The ordinary caption; clears the offer to reopen the last file.
    void RetablirTitre();
    // The caption as desktop MDI programs show it: the program's title, and
    // while the active document window is maximised, its file name in
    // brackets ("PLAVIREX - [carte.pv5]"). Follows activation, maximising,
    // renaming and closing by itself.
    void MettreAJourTitre();
    // While set, the caption offers the last file and a left click on the empty
    // frame opens it.
    bool PremierClic() const { return m_premierClic; }
    // The start-up offer, when the most recent file exists.
    void ProposerDernierFichier();
    // The offer's caption cut to that many characters (0: never cut).
    void CouperOffreA(size_t caracteres) { m_longueurOffre = caracteres; }

    // ---- Recent files (the program's option entries)
    void DefinirFichiersRecents(TListeRecents* liste, const std::array<std::string, 3>& nomsItems);
    TListeRecents& FichiersRecents() const { return *m_recents; }
    void AjouterFichier(const std::string& chemin);
    void ListerFichier();
    // Recent file `numero` (1 to 3) opened through OuvrirRecentExistant when
    // it exists; another number, an empty entry or a missing file does nothing.
    void OuvrirFichierRecent(int numero);

    // ---- Window menu
    void Cascade();
    // Windows side by side, each the full height.
    void MosaiqueVerticale();
    // Windows one above the other, each the full width.
    void MosaiqueHorizontale();
    // The minimised windows in a row along the bottom.
    void ReorganiserIcones();
    // Every document window minimised, from the last to the first.
    void ToutReduire();
    // The window list: captions with their windows; the active one selected.
    void RemplirListeFenetres(toolbar::TzbBarListItem* liste);
    // Shows the window of the chosen line.
    void ChoisirFenetre(toolbar::TzbBarListItem* liste);

    // ---- Palettes
    // Shows or hides the first n bars.
    void SetPaletteVisible(bool visible, int nbBarres);
    // Takes the bars' sections out of the layout file (a file left empty is
    // deleted), not to be written again at exit, and offers to quit.
    void ResetPalette();
    void Personnaliser();
    void ChangerHint(bool afficher);
    bool BarreASauver() const { return m_barreASauver; }
    // Writes the bar layout when it is to be saved.
    void SauverBarres();
    const std::string& FichierBarres() const { return m_fichierBarres; }

    // ---- Items
    // Every button item enabled or disabled, but the names always enabled;
    // the list items follow too, but the window list. `regle` may decide an
    // item otherwise (the paste item); it returns -1 to leave the default.
    void ShowItemsBase(bool enabled, const std::set<std::string>& toujours, const std::string& listeFenetres,
                       const std::function<int(toolbar::TzbBarItem*)>& regle = {});
    // The item starts the sibling program of that title (Tools menu): while
    // its executable is not in the program folder, ShowItemsBase keeps the
    // item disabled and its hint says the program is not installed.
    void DeclarerProgrammeFrere(const std::string& item, const std::string& titre);
    // The Tools menu's commands every frame has alike (help, about box, web
    // and mail links) and the start of a declared sibling program by its
    // item's Tag. False for any other tag.
    bool CommandeOutils(int tag);
    // The File menu's commands under the program's tags, in the order quit,
    // save all, close, close all, printer setup (-1: a command the program
    // has not); the four after quit only with a document window. False for
    // any other tag.
    bool CommandeFichier(int tag, const std::array<int, 5>& tags);
    // Releases every toggle button of group 1 (the tool buttons).
    void ReleverTousLesBouton();
    // Every tool button of group 1 down exactly when its Tag is `tag`.
    void EnfoncerBoutonOutil(int tag);
    // Opens the popup menu of that name at a global position, or where the
    // mouse stands when the call comes from a release that already moved it.
    void AfficherPopup(const std::string& nom, const QPoint& global, bool depuisCurseur = false);

    // ---- The library editors' status line: the unit button (hint given),
    // the x and y panels and the message panel (numbered `message`), cleared
    // after 1000 ms; a press on a position panel goes to `position`.
    struct TStatutEditeur {
        QToolButton* SB250;
        QLabel* Pan0;
        QLabel* Pan1;
        QLabel* Pan2;
    };
    // The unit button "U" of the status line (hint given), pressed: `unite`.
    QToolButton* AjouterBoutonUnite(const std::string& hintUnite, std::function<void()> unite);
    TStatutEditeur CreerStatutEditeur(const std::string& hintUnite, int message, std::function<void()> unite,
                                      std::function<void(Qt::MouseButton, const QPoint&)> position);

    // ---- Autosave
    // Enables the autosave timer with its period in minutes.
    void ReglerAutosauvegarde(bool actif, int minutes);
    QTimer* Timer2;
    // A tick of the autosave timer. Without confirmation the active window is
    // saved; with it, a modified document is saved after a question. Nothing
    // happens while a dialog is open, a tool operation is open or an earlier
    // autosave is still running, so autosave never stacks dialogs.
    void Timer2Timer(bool confirmer);
    bool FenetreTimer2Active() const { return m_fenetreTimer2Active; }

    // The frame's own question boxes (the autosave question); tests replace it.
    std::function<bool(const std::string&)> Question;

    // A second start asked this program to come to the front.
    void VenirDevant(uint32_t heure = 0);
    // The folder of the last file chosen in the open dialog.
    std::string DernierDossier;
    // The open dialog: the chosen files, none when cancelled. Tests replace it.
    std::function<std::vector<std::string>(const std::string& dossier)> ChoisirFichiers;
    // The files chosen in the open dialog, shown in the last folder; the
    // folder of the first one is the next time's.
    std::vector<std::string> FichiersChoisis();
    // Each file handed in turn to `ouvrir` with its extension in lower case;
    // one whose extension `ouvrir` does not take (it answers false) is warned
    // of (AvertirFormatInconnu). The caption is restored last.
    void OuvrirSelonExtension(const std::vector<std::string>& fichiers,
                              const std::function<bool(const std::string& fichier, const std::string& ext)>& ouvrir);
    // "Format de fichier inconnu" and the file's path: among several files
    // chosen, the user learns which one was left out.
    static void AvertirFormatInconnu(const std::string& fichier);
    // Runs a modal dialog; tests replace it to fill the dialog and close it.
    std::function<int(QDialog&)> ExecuterDialogue;

    // The status line's unit button and its x and y panels, once the program
    // has made them.
    QToolButton* SB250 = nullptr;
    QLabel* Pan0 = nullptr;
    QLabel* Pan1 = nullptr;

signals:
    // The number of document windows went from 0 to 1 or from 1 to 0.
    void documentsChanges();

protected:
    // The open dialog offers these file types ("Nom (*.ext);;...").
    void DefinirFiltreOuvrir(std::string filtre);
    // Every item that is a row of the program's command table (`chercher`
    // finds it by name) runs the handler of its route with its Tag; the
    // window list (`listeFenetres`) lists and shows the windows.
    void RelierTable(const TCommande* (*chercher)(const std::string&), TRoutesCadre routes,
                     const std::string& listeFenetres);
    // A click on the list item of that name runs `choix`.
    void RelierListe(const std::string& nom, std::function<void()> choix);
    // The selected line of a list item, when one is selected and a document
    // window is active to take it.
    std::optional<int> LigneChoisie(const std::string& nom) const;
    // A list item shows its caption, its hint and its selected line.
    void MontrerListe(const std::string& nom, const std::string& caption, const std::string& hint, int ligne);
    // The same, the caption being the text of that line after `prefixe`
    // (an empty one for a line the list does not have).
    void MontrerLigne(const std::string& nom, const std::string& prefixe, const std::string& hint, int ligne);
    // The lines of a list item, and room on its bar for the widest of its
    // captions (`prefixe` and a line).
    void RemplirListe(const std::string& nom, const std::vector<std::string>& lignes, const std::string& prefixe);
    // The zoom list (`listeZoom`) shows that zoom.
    void AfficherZoom(const std::string& listeZoom, double zoom);
    // The zoom of the chosen line of the zoom list, now its caption; none
    // without a valid line.
    std::optional<double> ZoomChoisi(const std::string& listeZoom);
    void ActiverItem(const std::string& nom, bool actif);
    // The Window menu's commands under the program's tags, in the order
    // cascade, side by side, one above the other, icons, minimise all. False
    // for any other tag.
    bool CommandeFenetre(int tag, const std::array<int, 5>& tags);
    // The palettes' commands under the program's tags, in the order show the
    // first `nbBarres` bars, reset, customise. False for any other tag.
    bool CommandePalettes(int tag, const std::array<int, 3>& tags, int nbBarres);
    // The end of the frame's construction: the offer of the last file, the
    // banner of the empty area with the program's eight lines, the main menu
    // bar (`indexMenu`) shown, the sibling programs of the Tools menu (item
    // name, sibling's title), then the status line emptied by the program's
    // `viderStatut`, which empties it again whenever the last document
    // window goes.
    void PresenterCadre(const std::array<std::string, 8>& banniere, int indexMenu,
                        const std::vector<std::pair<std::string, std::string>>& freres,
                        std::function<void()> viderStatut);
    // The program's status line emptied, as it stands without a document.
    void ViderStatut() const;
    // The document windows go first when the frame is destroyed: closing
    // them may still add to the recent files the options keep.
    void FermerDocuments();
    // Last steps of the frame's destruction: the bar layout, then the
    // program's options (`ecrireOptions`, its error shown as a warning), and
    // the message sink given back.
    void TerminerCadre(const std::function<void()>& ecrireOptions);

    // Opens a recent file found on disk, as the program opens its documents.
    virtual void OuvrirRecentExistant(const std::string& chemin) { (void)chemin; }
    // A press on the empty MDI background (the button alone).
    virtual void FormMouseDown(Qt::MouseButton bouton) { (void)bouton; }
    // The last document window went away.
    virtual void DernierDocumentFerme() {}
    // Closing: every document window is asked, from the last to the first; the
    // first refusal keeps the frame open.
    void closeEvent(QCloseEvent* e) override;
    // Empties the position panels.
    virtual void FormClose();

    bool m_premierClic = true;
    bool m_offreAffichee = false;
    size_t m_longueurOffre = 0;
    bool m_barreASauver = true;

private:
    void Tuiler(bool cote);

    std::string m_titre;
    std::unique_ptr<toolbar::TzbBarWindows> m_fenetres;
    std::unique_ptr<toolbar::TCustomForm> m_forme;
    toolbar::TzbBarManager* m_manager = nullptr;
    TZoneMDI* m_zone = nullptr;
    TLigneStatut* m_statut = nullptr;
    std::unique_ptr<TMessageSinkCadre> m_sink;
    std::string m_fichierBarres;
    TListeRecents* m_recents = nullptr;
    TListeRecents m_recentsPropres;
    std::array<std::string, 3> m_nomsRecents;
    bool m_fenetreTimer2Active = false;
    bool m_autosauvegardeEnCours = false;
    int m_nbDocuments = 0;
    struct TProgrammeFrere {
        std::string titre, hint;
    };
    std::map<std::string, TProgrammeFrere> m_programmesFreres;
    std::function<void()> m_viderStatut;
};
