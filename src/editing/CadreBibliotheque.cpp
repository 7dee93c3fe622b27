#include "editing/CadreBibliotheque.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <filesystem>

#include "editing/PasZoom.h"
#include "editing/ZoneMDI.h"
#include "platform/BoiteMessage.h"
#include "platform/qt/ActivationFenetre.h"
#include "toolbar/zbBarListItem.h"

using namespace toolbar;

TCadreBibliotheque::TCadreBibliotheque(std::string titre, std::string filtreOuvrir, QWidget* parent)
    : TCadreMDI(std::move(titre), parent)
{
    ChoisirFichiers = [this, filtre = std::move(filtreOuvrir)](const std::string& dossier) {
        std::vector<std::string> r;
        const QStringList choisis = QFileDialog::getOpenFileNames(
            this, QStringLiteral("Ouvrir"), QString::fromStdString(dossier), QString::fromStdString(filtre));
        for (const QString& c : choisis)
            r.push_back(c.toStdString());
        return r;
    };
    ExecuterDialogue = [](QDialog& d) { return d.exec(); };
}

void TCadreBibliotheque::VenirDevant(uint32_t heure)
{
    platform::ActiverFenetre(this, heure);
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

void TCadreBibliotheque::RelierCommandesNommees(const std::function<bool(const std::string&)>& estCommande,
                                                const std::function<void(const std::string&)>& appliquer,
                                                const std::string& listeFenetres)
{
    TzbBarManager* m = Manager();
    for (int i = 0; i < m->ItemCount(); ++i) {
        TzbBarItem* item = m->Items(i);
        const std::string nom = item->Name();
        if (estCommande(nom))
            item->OnClick = [appliquer, nom](TzbBarItem*) { appliquer(nom); };
    }
    if (TzbBarListItem* f = Liste(listeFenetres)) {
        f->OnGetData = [this, listeFenetres](TzbBarItem*) { RemplirListeFenetres(Liste(listeFenetres)); };
        f->OnClick = [this, listeFenetres](TzbBarItem*) { ChoisirFenetre(Liste(listeFenetres)); };
    }
}

void TCadreBibliotheque::AfficherZoom(const std::string& listeZoom, double zoom)
{
    if (TzbBarListItem* l = Liste(listeZoom)) {
        Manager()->SetLockUpdate(true);
        l->SetCaption(TexteZoom(zoom));
        l->SetItemIndex(IndexPasZoom(zoom));
        Manager()->SetLockUpdate(false);
    }
}

std::optional<double> TCadreBibliotheque::ZoomChoisi(const std::string& listeZoom)
{
    TzbBarListItem* l = Liste(listeZoom);
    const int i = l ? l->ItemIndex() : -1;
    if (i < 0 || i >= static_cast<int>(PasZoom.size()))
        return std::nullopt;
    const double zoom = PasZoom[static_cast<size_t>(i)];
    AfficherZoom(listeZoom, zoom);
    return zoom;
}

void TCadreBibliotheque::ActiverItem(const std::string& nom, bool actif)
{
    if (TzbBarItem* i = Item(nom))
        i->SetEnabled(actif);
}

void TCadreBibliotheque::AfficherPosition(const std::string& x, const std::string& y)
{
    Pan0->setText(QString::fromStdString(x));
    Pan1->setText(QString::fromStdString(y));
}

void TCadreBibliotheque::CreerDossierBibliotheque(const std::string& dossier, const std::string& nom)
{
    const std::string chemin = dossier + nom;
    // Only a plain name makes a folder, and only inside the library folder.
    const bool nomSimple = !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("/\\") == std::string::npos;
    std::error_code ec;
    if (nomSimple && std::filesystem::create_directory(chemin, ec) && !ec)
        platform::MessageInformation("Dossier:\n" + chemin + "\n" + "créé avec succès.");
    else
        platform::MessageAvertissement("Echec à la création de:\n" + chemin);
}

void TCadreBibliotheque::FormClose()
{
    Pan0->clear();
    Pan1->clear();
}
