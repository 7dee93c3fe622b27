#pragma once
// What the two library editors' window tests share: reading a written file
// whole, the file without its "#Version" section, and a fixture with a
// temporary home, the recorders of the message sink and the message box, and
// a window of the program (`TFenetre`) on a frame that records what the
// window shows on it (`TCadre`). Each program's fixture sets its own options.
#include <QApplication>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/MessageSink.h"
#include "platform/qt/CanvasQt.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace essai {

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

template <class TFenetre, class TCadre>
class TestFenetreBibliotheque : public ::testing::Test {
protected:
    // donnees: the fixtures' folder of the program.
    explicit TestFenetreBibliotheque(std::string donnees) : m_donnees(std::move(donnees))
    {
        platform::InstallerFabriqueBitmapQt();
        DefinirMessageSink(&sink);
        TFenetre::AxeRouletteHorizontal = false;
    }
    ~TestFenetreBibliotheque() override
    {
        fenetre.reset();
        DefinirMessageSink(nullptr);
    }

    // A fixture copied into a folder of the temporary home named as its own.
    std::string Copie(const std::string& nom)
    {
        const std::filesystem::path dest = env.home / nom;
        std::filesystem::create_directories(dest.parent_path());
        std::filesystem::copy_file(m_donnees + "/" + nom, dest, std::filesystem::copy_options::overwrite_existing);
        return dest.string();
    }

    // The window, sized and shown so that its drawing area has that client size.
    TFenetre& Ouvrir(const std::string& nom, int mode, int largeur = 800, int hauteur = 600)
    {
        fenetre = std::make_unique<TFenetre>(&cadre, nom, mode);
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
    TCadre cadre;
    TMessageSinkEnregistreur sink;
    BoiteEnregistree boite;
    std::unique_ptr<TFenetre> fenetre;

private:
    std::string m_donnees;
};

} // namespace essai
