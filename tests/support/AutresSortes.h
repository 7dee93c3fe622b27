#pragma once
// The files a program of the suite must refuse to open as its own: a
// document of each other kind of the suite under the program's extension (a
// board renamed ".dr5"), and a document of its own kind cut short in the
// middle of a record line. What the window must say of each, and that the
// file stays as it was.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "support/BoiteEnregistree.h"

namespace essai {

// A kind of document, an example of it among the fixtures, and what the
// refusal calls it.
struct TSorteDocumentEssai {
    const char* extension;
    const char* exemple; // under tests/data
    const char* nom;     // what the file is: "un typon Plavirex"
    const char* genre;   // what it is not: "un typon"
};

inline const TSorteDocumentEssai SortesDocument[] = {
    {".pv5", "layout/complet.pv5", "un typon Plavirex", "un typon"},
    {".cps", "layout/complet.cps", "une empreinte Riroreraz", "une empreinte"},
    {".dr5", "schematic/toutes_sortes.dr5", "un schéma Dravenel", "un schéma"},
    {".kmg", "schematic/passif/condensateur.kmg", "un symbole Kolmerig", "un symbole"},
};

inline std::string OctetsFichier(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Each document of another kind than extension's, copied under that
// extension into dossier and opened by ouvrir as the program opens a file
// (ouvrir checks that nothing of it reached a window): one box that says
// what the file is, and the file untouched.
inline void AutresSortesRefusees(const std::string& extension, const std::filesystem::path& dossier,
                                 BoiteEnregistree& boite, const std::function<void(const std::string&)>& ouvrir)
{
    const TSorteDocumentEssai* lecteur = nullptr;
    for (const TSorteDocumentEssai& s : SortesDocument)
        if (s.extension == extension) lecteur = &s;
    ASSERT_NE(lecteur, nullptr);
    for (const TSorteDocumentEssai& s : SortesDocument) {
        if (&s == lecteur) continue;
        SCOPED_TRACE(s.exemple);
        const std::filesystem::path exemple = std::filesystem::path(SUITE_TEST_DATA) / s.exemple;
        const std::string chemin = (dossier / ("autre" + extension)).string();
        std::filesystem::copy_file(exemple, chemin, std::filesystem::copy_options::overwrite_existing);
        boite.messages.clear();
        ouvrir(chemin);
        ASSERT_EQ(boite.messages.size(), 1u);
        EXPECT_EQ(boite.messages[0].texte,
                  "Le fichier " + chemin + " est " + s.nom + ", pas " + lecteur->genre);
        EXPECT_EQ(OctetsFichier(chemin), OctetsFichier(exemple));
    }
}

// Each document of another kind than extension's, under its own extension,
// chosen in the program's "Fichier" > "Ouvrir" (ouvrir runs the command on
// that one file and checks that no window came of it): one box that names
// the file, and the file untouched.
inline void AutresSortesOuvertesRefusees(const std::string& extension, const std::filesystem::path& dossier,
                                         BoiteEnregistree& boite,
                                         const std::function<void(const std::string&)>& ouvrir)
{
    for (const TSorteDocumentEssai& s : SortesDocument) {
        if (s.extension == extension) continue;
        SCOPED_TRACE(s.exemple);
        const std::filesystem::path exemple = std::filesystem::path(SUITE_TEST_DATA) / s.exemple;
        const std::string chemin = (dossier / (std::string("autre") + s.extension)).string();
        std::filesystem::copy_file(exemple, chemin, std::filesystem::copy_options::overwrite_existing);
        boite.messages.clear();
        ouvrir(chemin);
        ASSERT_EQ(boite.messages.size(), 1u);
        EXPECT_NE(boite.messages[0].texte.find(chemin), std::string::npos) << boite.messages[0].texte;
        EXPECT_EQ(OctetsFichier(chemin), OctetsFichier(exemple));
    }
}

// The document at exemple cut in the middle of the line that starts with
// debut, after its first three fields, as a full disk or a copy stopped
// half-way leaves a file, written to chemin and opened by ouvrir as the
// program opens a file (ouvrir checks that nothing of it reached a window):
// one box that names the line and what it lacks.
inline void LigneCoupeeSignalee(const std::filesystem::path& exemple, const std::string& debut,
                                const std::string& chemin, BoiteEnregistree& boite,
                                const std::function<void(const std::string&)>& ouvrir)
{
    std::string texte = OctetsFichier(exemple);
    const size_t p = texte.find("\r\n" + debut);
    ASSERT_NE(p, std::string::npos) << debut;
    size_t fin = p + 2;
    for (int i = 0; i < 3; ++i) fin = texte.find('\xB7', fin) + 1;
    texte.resize(fin);
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << texte;
    const auto ligne = std::count(texte.begin(), texte.end(), '\n') + 1;
    boite.messages.clear();
    ouvrir(chemin);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Fichier " + chemin + ", ligne " + std::to_string(ligne)
                                                       + " : Ligne incompl\u00E8te : 3 champs au lieu d'au moins 4"});
}

} // namespace essai
