#pragma once
// The base of the two library editors' main frames (the symbol editor, the
// footprint editor): the status line with its unit button and position
// panels, the commands bound by name, the zoom list, the open dialog, the
// modal dialogs the tests drive, and the new library folder. What each
// program does with a command, a unit or a snap step stays in its own frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/CadreBase.h"

class QDialog;
class QLabel;
class QToolButton;

class TCadreBibliotheque : public TCadreMDI {
    Q_OBJECT
public:
    // filtreOuvrir: the file types the open dialog offers.
    TCadreBibliotheque(std::string titre, std::string filtreOuvrir, QWidget* parent = nullptr);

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

    // A press on the unit button, a press on the position panels.
    virtual void BtnUniteClick() = 0;
    virtual void Pan0MouseDown(Qt::MouseButton bouton, const QPoint& global) = 0;

    void VenirDevant(uint32_t heure = 0);

    // The counter of new documents.
    int Ctr = 0;
    std::string DernierDossier;
    // The open dialog: the chosen files, none when cancelled. Tests replace it.
    std::function<std::vector<std::string>(const std::string& dossier)> ChoisirFichiers;
    // Runs a modal dialog; tests replace it to fill the dialog and close it.
    std::function<int(QDialog&)> ExecuterDialogue;

    QToolButton* SB250 = nullptr;
    QLabel* Pan0 = nullptr;
    QLabel* Pan1 = nullptr;
    QLabel* Pan2 = nullptr;

protected:
    // The status line; hintUnite is the unit button's hint.
    void CreerLigneStatut(const std::string& hintUnite, int panneauMessage);
    // Every item whose name is a command (`estCommande`) runs `appliquer`
    // with its name; the window list (`listeFenetres`) lists and shows the
    // windows.
    void RelierCommandesNommees(const std::function<bool(const std::string&)>& estCommande,
                                const std::function<void(const std::string&)>& appliquer,
                                const std::string& listeFenetres);
    // The zoom list (`listeZoom`) shows that zoom.
    void AfficherZoom(const std::string& listeZoom, double zoom);
    // The zoom of the chosen line of the zoom list, now its caption; none
    // without a valid line.
    std::optional<double> ZoomChoisi(const std::string& listeZoom);
    void ActiverItem(const std::string& nom, bool actif);
    void AfficherPosition(const std::string& x, const std::string& y);
    // Makes a folder of a plain name inside the library folder `dossier`
    // and tells how it went.
    static void CreerDossierBibliotheque(const std::string& dossier, const std::string& nom);

    void FormClose() override;
};
