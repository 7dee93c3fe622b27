#pragma once
// What the schematic window tests share: a frame that records what the window
// shows on it, the recorders of the message sink, the message box and the
// progress, the options reset to their defaults, a temporary home, and a
// window on a copy of a fixture schematic.
#include <QApplication>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editing/TamponDessin.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "platform/qt/CanvasQt.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Schema.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace essai_dr {

class CadreFaux : public ICadreChild {
public:
    void ShowItems(bool e) override { items = e; }
    void SetBtnZoomCaption(double z) override { zoom = z; }
    void SetBtnAccroCaption(int i) override { accro = i; }
    void InitBtnListeFolio(const TSchema* d) override { folio = d ? d->Dive.FActif : -1; }
    void SetBoutonsOutil(int t) override { outil = t; }
    void SetSauverActif(bool a) override { sauver = a; }
    void SetAnnulerActif(bool) override {}
    void ReleverTousLesBouton() override { ++releves; }
    void AjouterFichier(const std::string& c) override { recents.push_back(c); }
    void AfficherPositionSouris(const std::string& x, const std::string& y, int nx, int ny) override
    {
        posX = x;
        posY = y;
        niveauX = nx;
        niveauY = ny;
        ++positions;
    }
    void MenuAction(const QPoint&, bool) override { ++menus; }
    void SetCollerActif() override {}

    bool items = false, sauver = false;
    double zoom = 0;
    int accro = -1, folio = -1, outil = -2, releves = 0, menus = 0, niveauX = 0, niveauY = 0, positions = 0;
    std::vector<std::string> recents;
    std::string posX, posY;
};

inline std::string Lire(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The file without its version block (the lines after "¤#Version¤").
inline std::string SansVersion(const std::string& contenu)
{
    std::istringstream in(contenu);
    std::string ligne, r;
    int version = 0;
    while (std::getline(in, ligne)) {
        if (ligne.rfind("\xA4#Version", 0) == 0) {
            version = 4;
            continue;
        }
        if (version > 0) {
            --version;
            continue;
        }
        r += ligne + "\n";
    }
    return r;
}

inline std::string Donnees(const std::string& nom)
{
    return std::string(SUITE_TEST_DATA) + "/schematic/" + nom;
}

class TestFenetre : public ::testing::Test {
protected:
    TestFenetre()
    {
        platform::InstallerFabriqueBitmapQt();
        RAZOptionPerso(Option);
        RAZOptionDossier(OptionDossierDefaut, true);
        OptionDossier = OptionDossierDefaut;
        OptionDossier.PV_RepBak = (env.home / "bak").string();
        OptionDossier.DR_RepSch = env.home.string() + "/";
        OptionDossier.DR_RepMod = (env.home / "modeles").string() + "/";
        DefinirMessageSink(&sink);
        DefinirProgression(&progression);
        DefinirAvertisseurFichiers([this](const std::string& m) { avertissements.push_back(m); });
        TChild::AxeRouletteHorizontal = false;
    }
    ~TestFenetre() override
    {
        fenetre.reset();
        DefinirAvertisseurFichiers({});
        DefinirProgression(nullptr);
        DefinirMessageSink(nullptr);
    }

    std::string Copie(const std::string& nom, const std::string& sous = {})
    {
        const std::filesystem::path dest = env.home / (sous.empty() ? nom : sous);
        std::filesystem::copy_file(Donnees(nom), dest, std::filesystem::copy_options::overwrite_existing);
        return dest.string();
    }

    // The window on a file (or a new document), sized and shown so that its
    // drawing area has that client size.
    TChild& Ouvrir(const std::string& chemin, int mode = mcOuvrir, int largeur = 800, int hauteur = 600)
    {
        fenetre = std::make_unique<TChild>(&cadre, true, "", chemin, mode);
        fenetre->resize(largeur + 23 + fenetre->SB->verticalScrollBar()->sizeHint().width(),
                        hauteur + 23 + fenetre->SB->horizontalScrollBar()->sizeHint().height());
        fenetre->show();
        QApplication::processEvents();
        return *fenetre;
    }

    QImage Rendu()
    {
        fenetre->SB->Invalider();
        fenetre->SB->viewport()->repaint();
        return fenetre->SB->Tampon().copy();
    }

    std::vector<std::string> Statuts(int panneau = 3) const
    {
        std::vector<std::string> r;
        for (const auto& a : sink.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::TexteStatut && a.valeur == panneau)
                r.push_back(a.texte);
        return r;
    }
    bool StatutContient(const std::string& texte) const
    {
        for (const std::string& s : Statuts())
            if (s == texte)
                return true;
        return false;
    }

    // Runs a command of the window; the user acts on the dialog it shows
    // (`agir`), which is then cancelled if still open. The dialog's result.
    template <class D, class Commande>
    static int AvecDialogue(TChild& c, Commande commande, const std::function<void(D&)>& agir)
    {
        int resultat = -1;
        c.ExecuterDialogue = [&](QDialog& d) {
            auto& dlg = dynamic_cast<D&>(d);
            dlg.show();
            QApplication::processEvents();
            agir(dlg);
            if (dlg.isVisible())
                dlg.reject();
            resultat = dlg.result();
            return resultat;
        };
        (c.*commande)();
        return resultat;
    }

    essai::EnvironnementTemporaire env;
    CadreFaux cadre;
    TMessageSinkEnregistreur sink;
    TProgressionEnregistreur progression;
    essai::BoiteEnregistree boite;
    std::vector<std::string> avertissements;
    std::unique_ptr<TChild> fenetre;
};

// A window of 400 x 300 whose paint leaves out what is covered, compared
// with the paint that draws everything in order.
class TestRecouvrement : public TestFenetre {
protected:
    TChild& Vide() { return Ouvrir("", mcNouveau, 400, 300); }
    // The view at that zoom centred on the sheet's point c.
    void Vue(TChild& w, double zoom, TPoint c)
    {
        ASSERT_TRUE(w.ChangerZoom(false, false, zoom));
        const TPoint e = w.GrilleToScreen(c);
        w.SB->SetPositionH(w.SB->PositionH() + e.X - 200);
        w.SB->SetPositionV(w.SB->PositionV() + e.Y - 150);
        w.CalculerDimPageEcran();
    }
    // The window's picture by the road that skips what is covered, and by
    // the one that draws everything in order.
    std::pair<QImage, QImage> DeuxRoutes(TChild& w)
    {
        w.PeintureEconome = true;
        const QImage econome = Rendu();
        w.PeintureEconome = false;
        const QImage entier = Rendu();
        w.PeintureEconome = true;
        return {econome, entier};
    }
};

} // namespace essai_dr
