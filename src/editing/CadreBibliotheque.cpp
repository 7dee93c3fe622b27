/*
 * Carries out what the two library editors' frames do alike on top of TCadreMDI. Clicks arrive by
 * Tag through the handlers bound in RelierRoutes, and the steps that differ between programs go to
 * virtual methods. The paste item depends on two things, an open document window and a valid
 * m_pressePapier, which both ShowItemsBibliotheque and ActiverColler act on. CreerLigneStatut has
 * to run before AfficherPosition, which writes to its panels without a null test.
 */
#include "editing/CadreBibliotheque.h"

#include <QLabel>
#include <QLineEdit>
#include <filesystem>

#include "editing/BlocListes.h"
#include "editing/Dialogues.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "platform/BoiteMessage.h"
#include "toolbar/zbBarButton.h"

TCadreBibliotheque::TCadreBibliotheque(std::string titre, std::string filtreOuvrir, QWidget* parent)
    : TCadreMDI(std::move(titre), parent)
{
    DefinirFiltreOuvrir(std::move(filtreOuvrir));
}

void TCadreBibliotheque::PreparerCadreBibliotheque(const TBlocListes* pressePapier)
{
    s_actuel = this;
    DefinirPressePapier(pressePapier);
    setObjectName(QStringLiteral("MDI"));
    DefinirMessageSink(&SinkMessages());
    Ctr = 0;
}

void TCadreBibliotheque::MenuOldFichierClick(int numero)
{
    // The range test comes before the cast: 0 would otherwise wrap to a huge index. Number 3 reads
    // entry 2.
    if (numero >= 1 && numero <= 3)
        OuvrirRecent(FichiersRecents()[static_cast<size_t>(numero - 1)]);
}

void TCadreBibliotheque::MenuOutilsClick(int tag)
{
    // 5000 is looked at only after the common commands have declined the tag.
    if (!CommandeOutils(tag) && tag == 5000)
        MenuOption();
}

void TCadreBibliotheque::RelierRoutes(const TCommande* (*chercher)(const std::string&), std::function<void(int)> palette)
{
    // The handlers are matched to TRoutesCadre by position and share one type, so two swapped
    // entries would still compile and send clicks to the wrong menu.
    RelierTable(chercher,
                {std::move(palette), [this](int t) { MenuFichierClick(t); }, [this](int t) { MenuOutilsClick(t); },
                 [this](int t) { MenuFenetreClick(t); }, [this](int t) { MenuAffichageClick(t); },
                 [this](int t) { MenuOldFichierClick(t); }},
                NomListeFenetre);
}

void TCadreBibliotheque::OuvrirRecent(const std::string& chemin)
{
    if (FichierExiste(chemin))
        OuvrirDocumentRecent(chemin);
    RetablirTitre();
}

void TCadreBibliotheque::FormMouseDown(Qt::MouseButton bouton)
{
    if (bouton == Qt::LeftButton && PremierClic())
        OuvrirRecent(FichiersRecents()[0]);
    else if (bouton == Qt::RightButton)
        NouveauDocument();
}

void TCadreBibliotheque::ShowItemsBibliotheque(bool enabled)
{
    const bool pressePapierValide = m_pressePapier && m_pressePapier->Valide;
    ShowItemsBase(enabled, {"ComFichierNouveau", "ComFichierOuvrir", "ComFichierQuitter", "MO5100", "MO5200", "MO5000"},
                  NomListeFenetre, [pressePapierValide](toolbar::TzbBarItem* item) {
                      // 0 forces paste off; -1 keeps the default, so a valid clipboard alone never
                      // enables paste when `enabled` is false.
                      return item->Name() == "ComEdition62" && !pressePapierValide ? 0 : -1;
                  });
}

void TCadreBibliotheque::ActiverColler(bool actif)
{
    if (toolbar::TzbBarItem* b = Bouton("ComEdition62"))
        b->SetEnabled(actif && !Documents().empty());
}

void TCadreBibliotheque::CreerLigneStatut(const std::string& hintUnite, int panneauMessage)
{
    const TStatutEditeur s = CreerStatutEditeur(hintUnite, panneauMessage, [this] { BtnUniteClick(); },
                                                [this](Qt::MouseButton b, const QPoint& g) { Pan0MouseDown(b, g); });
    SB250 = s.SB250;
    Pan0 = s.Pan0;
    Pan1 = s.Pan1;
    Pan2 = s.Pan2;
}

void TCadreBibliotheque::AfficherPosition(const std::string& x, const std::string& y)
{
    Pan0->setText(QString::fromStdString(x));
    Pan1->setText(QString::fromStdString(y));
}

void TCadreBibliotheque::CreerDossierBibliotheque(const std::string& dossier, const std::string& nom)
{
    // Plain concatenation: `dossier` must already end with a separator.
    const std::string chemin = dossier + nom;
    // Only a plain name makes a folder, and only inside the library folder.
    const bool nomSimple = !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("/\\") == std::string::npos;
    std::error_code ec;
    // create_directory returns false without an error when the folder already exists, so a
    // duplicate name gets the failure message too. It makes one level only; the parent must exist.
    if (nomSimple && std::filesystem::create_directory(chemin, ec) && !ec)
        platform::MessageInformation("Dossier:\n" + chemin + "\n" + "créé avec succès.");
    else
        platform::MessageAvertissement("Echec à la création de:\n" + chemin);
}

void TCadreBibliotheque::NouveauDossierBibliotheque(TDlgSaisir& dlg, const std::string& invite,
                                                    const std::string& dossier)
{
    dlg.Label1->setText(QString::fromStdString(invite));
    // Cancelling ends silently, whereas accepting an empty name reaches the failure message.
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    CreerDossierBibliotheque(dossier, dlg.Edit1->text().toStdString());
}
