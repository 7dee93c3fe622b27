// The characters of a footprint's fields are bounded as a board's texts are
// (a lowered bound, the same code): a save that would pass the bound writes
// nothing, the file on disk and the window's work kept; a file past it is
// refused at the field that passes it, the window left empty and untitled.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Support.h"
#include "layout/model/BornesTypon.h"

namespace {

using platform::ReponseMessage;

std::string Octets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class CaracteresTextes : public essai::TestFenetreRZ {};

TEST_F(CaracteresTextes, SauvegardeEtOuvertureAuDelaDeLaBorne)
{
    const std::string chemin = Copie("essai.cps");
    TChild& w = Ouvrir(chemin);
    const TBorneCaracteresEssai borne(w.Com0().CaracteresTextes() + 1);
    const std::string message = TexteBorneCaracteresTextes();
    boite.reponseParDefaut = ReponseMessage::Oui;

    // At the bound: saved.
    w.Com0().Champ(2).Text += "x";
    w.FichierSale();
    ASSERT_TRUE(w.MenuFichierSauver());
    const std::string surDisque = Octets(chemin);

    // One over: refused with the bound, nothing written beside the file.
    w.Com0().Champ(3).Text = "y";
    w.FichierSale();
    boite.messages.clear();
    const auto dossier = std::filesystem::path(chemin).parent_path();
    auto noms = [&dossier] {
        std::set<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(dossier)) n.insert(e.path().filename().string());
        return n;
    };
    const std::set<std::string> avant = noms();
    EXPECT_FALSE(w.MenuFichierSauver());
    ASSERT_FALSE(boite.Textes().empty());
    EXPECT_NE(boite.Textes().back().find(message), std::string::npos) << boite.Textes().back();
    EXPECT_EQ(Octets(chemin), surDisque);
    EXPECT_TRUE(w.Modifie());
    EXPECT_EQ(w.Com0().Champ(3).Text, "y");
    EXPECT_EQ(noms(), avant);

    // The same footprint written past the bound: its opening is refused.
    const std::string trop = (env.home / "trop.cps").string();
    {
        const TBorneCaracteresEssai sansBorne(INT64_MAX);
        w.Com0().EcrireFichier(trop);
    }
    boite.messages.clear();
    TChild& refuse = Ouvrir(trop);
    ASSERT_EQ(boite.Textes().size(), 1u);
    // At the third field's line, the one that passes.
    const std::string octets = Octets(trop);
    const size_t ici = octets.find("\r\ny\xB7");
    ASSERT_NE(ici, std::string::npos);
    const int ligne = int(std::count(octets.begin(), octets.begin() + std::ptrdiff_t(ici), '\n')) + 2;
    EXPECT_NE(boite.Textes()[0].find("Fichier " + trop + ", ligne " + std::to_string(ligne) + " : " + message),
              std::string::npos)
        << boite.Textes()[0];
    EXPECT_EQ(refuse.Com0().CaracteresTextes(), TComposant().CaracteresTextes());
    EXPECT_TRUE(refuse.SansTitre());
}

} // namespace
