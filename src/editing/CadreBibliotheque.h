#pragma once
// The base of the two library editors' main frames (the symbol editor, the
// footprint editor): the status line with its unit button and position
// panels, the commands bound by name, the zoom list, the open dialog, the
// modal dialogs the tests drive, and the new library folder. What each
// program does with a command, a unit or a snap step stays in its own frame.
#include <string>

#include "editing/CadreBase.h"
#include "editing/CadreChildCommun.h"
#include "editing/TableCommandes.h"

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

    // Recent file 1 to 3 of the File menu.
    void MenuOldFichierClick(int numero);

    // The counter of new documents.
    int Ctr = 0;
    QLabel* Pan2 = nullptr;

protected:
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
};
