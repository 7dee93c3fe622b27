#pragma once
// What the symbol editor tests share: a frame that records what a window
// shows on it, the recorders of the message sink and the message box, the
// options at their defaults, a temporary home, and a window on a copy of a
// fixture.
#include <QApplication>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editing/TamponDessin.h"
#include "foundation/MessageSink.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/qt/CanvasQt.h"
#include "schematic/model/Symbole.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Option.h"

namespace essai {

class CadreFauxKG : public ICadreChild {
public:
    void ShowItems(bool e) override { items = e; }
    void SetBtnZoomCaption(double z) override { zoom = z; }
    void SetBtnAccroCaption(int i) override { accro = i; }
    void SetBoutonsOutil(int t) override { outil = t; }
    void SetSauverActif(bool a) override { sauver = a; }
    void SetAnnulerActif(bool a) override { annuler = a; }
    void ReleverTousLesBouton() override { ++releves; }
    void AjouterFichier(const std::string& c) override { recents.push_back(c); }
    void AfficherPositionSouris(const std::string& x, const std::string& y) override
    {
        posX = x;
        posY = y;
    }
    void MenuAction(const QPoint&) override { ++menus; }
    void CliquerCommande(int tag) override { clics.push_back(tag); }
    int ExecuterModal(QDialog& d) override { return modal ? modal(d) : int(QDialog::Rejected); }
    void SetCollerActif(bool a) override { coller = a; }
    std::function<int(QDialog&)> modal;

    bool items = false, sauver = false, annuler = false, coller = false;
    double zoom = 0;
    int accro = -1, outil = -2, releves = 0, menus = 0;
    std::vector<int> clics;
    std::vector<std::string> recents;
    std::string posX, posY;
};

// A dialog as it shows on screen.
inline QImage ImageDialogue(QWidget& d)
{
    d.show();
    QApplication::processEvents();
    return d.grab().toImage();
}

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
    return std::string(SUITE_TEST_DATA) + "/symbol/" + nom;
}

class TestFenetreKG : public ::testing::Test {
protected:
    TestFenetreKG()
    {
        platform::InstallerFabriqueBitmapQt();
        InitVersion(TSoft::QB);
        RAZOptionPerso(Option);
        OptionDossier = OptionDossierDefaut;
        OptionDossier.RepSym1 = env.home.string() + "/";
        DefinirMessageSink(&sink);
        TChild::AxeRouletteHorizontal = false;
    }
    ~TestFenetreKG() override
    {
        fenetre.reset();
        DefinirMessageSink(nullptr);
    }

    // A fixture copied into a folder of the temporary home named as its own.
    std::string Copie(const std::string& nom)
    {
        const std::filesystem::path dest = env.home / nom;
        std::filesystem::create_directories(dest.parent_path());
        std::filesystem::copy_file(Donnees(nom), dest, std::filesystem::copy_options::overwrite_existing);
        return dest.string();
    }

    // The window, sized and shown so that its drawing area has that client size.
    TChild& Ouvrir(const std::string& nom, int mode = mcOuvrir, int largeur = 800, int hauteur = 600)
    {
        fenetre = std::make_unique<TChild>(&cadre, nom, mode);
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

    std::vector<std::string> Statuts() const
    {
        std::vector<std::string> r;
        for (const auto& a : sink.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::TexteStatut && !a.texte.empty())
                r.push_back(a.texte);
        return r;
    }
    std::string DernierStatut() const
    {
        const auto s = Statuts();
        return s.empty() ? std::string() : s.back();
    }

    EnvironnementTemporaire env;
    CadreFauxKG cadre;
    TMessageSinkEnregistreur sink;
    BoiteEnregistree boite;
    std::unique_ptr<TChild> fenetre;
};

} // namespace essai
