#pragma once
// Netlist files compared with reference files kept in tests/data/schematic/.
//
// The written file is read back (Windows-1252, CRLF), its varying parts (the
// temporary path, the date) replaced by fixed marks, and compared line by line
// with the reference, kept in UTF-8. After a deliberate change of a format,
// run the tests once with SUITE_APPROUVER_REFERENCES=1 to rewrite the references, then
// review their diff before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "OutilsSchema.h"
#include "platform/StringList.h"

inline void VerifierReference(const std::string& fichier, const std::string& reference, const std::string& dossier)
{
    platform::TStringList l;
    l.LoadFromFile(fichier);
    std::string texte;
    for (std::string ligne : l.Lignes()) {
        for (size_t p; (p = ligne.find(dossier)) != std::string::npos;) ligne.replace(p, dossier.size(), "<dossier>");
        if (const size_t p = ligne.find("Date de création: "); p != std::string::npos) ligne = ligne.substr(0, p) + "<date>";
        texte += ligne + "\n";
    }
    const std::string chemin = Fixture(reference);
    if (std::getenv("SUITE_APPROUVER_REFERENCES")) {
        std::ofstream(chemin, std::ios::binary) << texte;
        return;
    }
    std::ifstream in(chemin, std::ios::binary);
    ASSERT_TRUE(in) << "référence absente: " << chemin << " (SUITE_APPROUVER_REFERENCES=1 la crée)";
    std::stringstream attendu;
    attendu << in.rdbuf();
    EXPECT_EQ(texte, attendu.str()) << reference;
}
