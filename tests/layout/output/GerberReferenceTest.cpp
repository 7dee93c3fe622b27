// The Gerber files of the fixture board (every pad shape, tracks, planes with
// thermal reliefs, texts, arcs, zones, borders) with the default options,
// compared byte for byte with approved files in tests/data/layout/gerber/.
// After a deliberate change of the output, run once with
// SUITE_APPROUVER_REFERENCES=1 to rewrite them, then review their diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "foundation/Journal.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"

namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Verifier(const fs::path& ecrit, const std::string& nom)
{
    const fs::path reference = fs::path(SUITE_TEST_DATA) / "layout" / "gerber" / nom;
    const std::string texte = Lire(ecrit);
    ASSERT_FALSE(texte.empty()) << ecrit;
    if (std::getenv("SUITE_APPROUVER_REFERENCES")) {
        fs::create_directories(reference.parent_path());
        std::ofstream(reference, std::ios::binary) << texte;
        return;
    }
    ASSERT_TRUE(fs::exists(reference)) << "référence absente: " << reference
                                       << " (SUITE_APPROUVER_REFERENCES=1 la crée)";
    EXPECT_TRUE(texte == Lire(reference)) << nom << " diffère de la référence " << reference;
}

TEST(GerberReference, FichiersDeLaCarteDEssaiAvecLesOptionsParDefaut)
{
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    // Texts measured by a fixed rule: the references do not hang on the
    // metrics of the installed fonts (the program measures with its canvas).
    DefinirMesureurTexte([](const std::string& t, const std::string&, uint8_t, int32_t h) {
        return TMesureTexte{static_cast<int32_t>(t.size()) * h * 3 / 5, h};
    });
    auto typon = TTypon::Ouvrir(std::string(SUITE_TEST_DATA) + "/layout/gerber.pv5");
    ASSERT_TRUE(typon);
    TParamGerber param;
    param.Option.vector = std::string(SUITE_BIN_DIR) + "/vectorisation.txt";
    ASSERT_TRUE(fs::exists(param.Option.vector));
    const fs::path dossier = fs::temp_directory_path() / ("gerber-ref-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string base = (dossier / "gerber").string();

    TGenerateurGerber x(*typon, typon->Div->Origine, param);
    ASSERT_TRUE(EnregistrerRS274X(x.GenererRS274X(), base, param));
    // The warnings of the rounded and eccentric pads, the files, no error.
    bool arrondi = false, excentre = false;
    for (const auto& l : journal.Lignes) {
        arrondi |= l.Texte == "Les pastilles \" rectangle arrondie \" peuvent poser";
        excentre |= l.Texte == "Les pastilles \" rectangle excentrée \" peuvent poser";
        EXPECT_EQ(l.Texte.find("Erreur"), std::string::npos) << l.Texte;
    }
    EXPECT_TRUE(arrondi);
    EXPECT_TRUE(excentre);
    for (int f = 1; f <= 6; ++f) Verifier(base + ".ge" + std::to_string(f), "gerber_x.ge" + std::to_string(f));

    TGenerateurGerber d(*typon, typon->Div->Origine, param);
    ASSERT_TRUE(EnregistrerRS274D(d.GenererRS274D(), base, param));
    for (int f = 1; f <= 4; ++f) Verifier(base + ".ge" + std::to_string(f), "gerber_d.ge" + std::to_string(f));
    Verifier(base + ".app", "gerber_d.app");
    fs::remove_all(dossier);
    DefinirMesureurTexte({});
}

} // namespace
