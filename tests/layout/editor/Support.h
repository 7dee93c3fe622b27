#pragma once
// What the layout window tests share: a frame that records what the window
// shows on it, the recorders of the message sink, the message box and the
// progress, the options reset to their defaults, a temporary home, and a
// window on a copy of a fixture board.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "editing/TamponDessin.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "platform/qt/CanvasQt.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace essai {

class CadreFaux : public ICadreChild {
public:
    void ShowItems(bool e) override { items = e; }
    void SetBtnZoomCaption(double z) override { zoom = z; }
    void SetBtnGrilleCaption(int i) override { grille = i; }
    void SetBtnAccroCaption(int i) override { accro = i; }
    void SetBtnLargeur(int i) override { largeur = i; }
    void SetBtnSelectionL(int s) override { selection = s; }
    void SetBtnFace(int f) override { face = f; }
    void SetPanDetection(bool tout) override { detection = tout; }
    void SetBtnCouches(const std::array<bool, 5>& v) override { couches = v; }
    void SetHintCouches(const std::array<bool, 5>&, int) override {}
    void SetBtnGrilleL(bool l) override { grilleL = l; }
    void SetBoutonsOutil(int t) override { outil = t; }
    void SetSauverActif(bool a) override { sauver = a; }
    void SetAnnulerActif(bool a) override { annuler = a; }
    void ReleverTousLesBouton() override { ++releves; }
    void AjouterFichier(const std::string& c) override { recents.push_back(c); }
    void AfficherPositionSouris(const std::string& x, const std::string& y, bool hors) override
    {
        posX = x;
        posY = y;
        horsMarge = hors;
    }
    void MenuAction(const QPoint&) override { ++menus; }
    void RafraichirPalette(TTypon* d) override
    {
        palette = d;
        ++palettes;
    }
    // The window's modal dialogs without a hook of their own: refused
    // unless the test answers them.
    int ExecuterModal(QDialog& d) override { return modal ? modal(d) : int(QDialog::Rejected); }
    std::function<int(QDialog&)> modal;
    TTypon* palette = nullptr;
    int palettes = 0;

    bool detection = true;
    bool items = false, grilleL = false, sauver = false, annuler = false, horsMarge = false;
    double zoom = 0;
    int grille = -1, accro = -1, largeur = -1, selection = -1, face = -1, outil = -2, releves = 0, menus = 0;
    std::array<bool, 5> couches{};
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

// The file without the lines of its "#Version" section (the program that wrote it).
inline std::string SansVersion(const std::string& texte)
{
    std::string r;
    std::istringstream in(texte);
    std::string ligne;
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
    return std::string(SUITE_TEST_DATA) + "/layout/" + nom;
}

class TestFenetre : public ::testing::Test {
protected:
    TestFenetre()
    {
        platform::InstallerFabriqueBitmapQt();
        InitOptionDefaut();
        Option = OptionDefaut;
        OptionDossier = OptionDossierDefaut;
        OptionDossier.PV_RepBak = (env.home / "bak").string();
        OptionDossier.PV_RepTyp = env.home.string();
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

    // A copy of the fixture in the temporary home.
    std::string Copie(const std::string& nom, const std::string& sous = {})
    {
        const std::filesystem::path dest = env.home / (sous.empty() ? nom : sous);
        std::filesystem::copy_file(Donnees(nom), dest, std::filesystem::copy_options::overwrite_existing);
        return dest.string();
    }

    // The window on a file, sized and shown so that its drawing area has that client size.
    TChild& Ouvrir(const std::string& chemin, int largeur = 800, int hauteur = 600, int genre = gcOuvrir)
    {
        fenetre = std::make_unique<TChild>(&cadre, true, chemin, genre);
        fenetre->resize(largeur + 23 + fenetre->SB->verticalScrollBar()->sizeHint().width(),
                        hauteur + 23 + fenetre->SB->horizontalScrollBar()->sizeHint().height());
        fenetre->show();
        QApplication::processEvents();
        return *fenetre;
    }

    // The drawing area as painted now.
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

    EnvironnementTemporaire env;
    CadreFaux cadre;
    TMessageSinkEnregistreur sink;
    TProgressionEnregistreur progression;
    BoiteEnregistree boite;
    std::vector<std::string> avertissements;
    std::unique_ptr<TChild> fenetre;
};

} // namespace essai
