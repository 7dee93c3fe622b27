// A Gerber generation that memory fails in the middle, on the generating
// thread or on one of its formatting threads, as the Gerber dialog runs it:
// one warning in French, and the set on disk either the older one, byte for
// byte, or the new one whole; never a mix, never a temporary file left, and
// nothing that ends the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/EchecCommande.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"
#include "layout/output/GerberAvance.h"
#include "SerieFichiers.h"
#include "TexteGerberEssai.h"
#include "support/EchecAllocation.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

const std::string SuiteGerber = "Les fichiers Gerber n'ont pas été écrits : les fichiers précédents sont inchangés.";

struct EchecGerber : ::testing::Test {
    essai::EnvironnementTemporaire env;
    TJournalEnregistreur journal;
    TJournalTemporaire installe{journal};
    essai::TMesureurTexteFixe mesureur;
    TTypon typon;
    TParamGerber param;
    fs::path dossier;
    std::string base;
    std::vector<std::string> nouveaux;

    EchecGerber()
    {
        typon.NomFichier = (env.racine / "carte.pv5").string();
        // Enough components with a field for the formatting threads to
        // take several blocks each.
        for (int i = 0; i < 80; ++i)
            typon.LCom.Add(NouveauComposant(i + 1, "R" + std::to_string(i + 1),
                                            {{1000 + i % 10 * 800, 1000 + i / 10 * 800},
                                             {1400 + i % 10 * 800, 1000 + i / 10 * 800}}));
        for (int i = 0; i < 50; ++i)
            typon.LSeg.Add(NouveauSegment({i * 100, 0}, {i * 100 + 50, 5000}));
        essai::AjouterTexteCuivre(typon);
        param.Option.vector = essai::PoliceGerberEssai;
        ImposerFilsComposants(2);
        dossier = env.racine / "fao";
        fs::create_directories(dossier);
        base = (dossier / "carte").string();
        const auto r = TGenerateurGerber(typon, {0, 0}, param).GenererRS274X();
        for (const auto& f : r.Fichiers) nouveaux.push_back(std::string(f.Octets()));
    }
    ~EchecGerber() override { ImposerFilsComposants(-1); }

    // What the Gerber dialog runs.
    bool Generer()
    {
        return ExecuterCommande([&] { TGenerateurGerber(typon, {0, 0}, param).GenererEtEnregistrerRS274X(base); },
                                SuiteGerber);
    }

    ::testing::AssertionResult Nouveaux() const
    {
        for (size_t f = 0; f < essai::NomsRS274X.size(); ++f) {
            std::ifstream in(dossier / essai::NomsRS274X[f], std::ios::binary);
            if (std::string(std::istreambuf_iterator<char>(in), {}) != nouveaux[f])
                return ::testing::AssertionFailure() << essai::NomsRS274X[f] << " n'est pas le nouveau fichier";
        }
        if (std::distance(fs::directory_iterator(dossier), fs::directory_iterator()) != 6)
            return ::testing::AssertionFailure() << "un fichier de trop dans le dossier";
        return ::testing::AssertionSuccess();
    }

    // Runs the generation with the allocation Armer chose failing: the set
    // is the older one with the warning, or the new one whole without it.
    // True when the failure stopped the generation.
    template <class FArmer>
    bool Essayer(FArmer&& Armer, long k)
    {
        SCOPED_TRACE(k);
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        const essai::TAnciensFichiers anciens(dossier, essai::NomsRS274X);
        TMessageSinkEnregistreur sink;
        DefinirMessageSink(&sink);
        Armer(k);
        const bool ok = Generer();
        echec_allocation::Desarmer();
        DefinirMessageSink(nullptr);
        if (ok) {
            EXPECT_TRUE(sink.appels.empty());
            EXPECT_TRUE(Nouveaux());
            return false;
        }
        EXPECT_EQ(sink.appels.size(), 1u);
        // The font's reader tells memory running out with its file and line.
        if (!sink.appels.empty()) {
            const std::string& texte = sink.appels[0].texte;
            EXPECT_TRUE(texte == "Mémoire insuffisante : l'opération a été abandonnée.\n" + SuiteGerber
                        || (texte.starts_with("Fichier " + param.Option.vector + ", ligne ")
                            && texte.ends_with(" : Mémoire insuffisante pour lire ce document\n" + SuiteGerber)))
                << texte;
        }
        EXPECT_TRUE(anciens.Intacts());
        return true;
    }
};

TEST_F(EchecGerber, MemoireEpuiseeLaSerieResteAncienneOuEntierementNouvelle)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    const long n = echec_allocation::Compter([&] { ASSERT_TRUE(Generer()); });
    ASSERT_TRUE(Nouveaux());
    // Spread over the generation, and every one of the last (the files
    // opened, the set put in place, the journal).
    std::vector<long> essais;
    for (long k = 0; k < n; k += std::max(1L, n / 150)) essais.push_back(k);
    for (long k = std::max(0L, n - 60); k < n + 5; ++k) essais.push_back(k);
    int arrets = 0;
    for (long k : essais) arrets += Essayer([](long i) { echec_allocation::Armer(i); }, k);
    EXPECT_GT(arrets, 0);
}

// The failure made by a formatting thread is raised again by the
// generation when it reaches that thread's components.
TEST_F(EchecGerber, MemoireEpuiseeDansUnFilDeMiseEnFormeEstDiteParLaGeneration)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    int arrets = 0;
    for (long k = 0; k < 40; ++k) arrets += Essayer([](long i) { echec_allocation::ArmerAilleurs(i); }, k);
    EXPECT_GT(arrets, 0);
}

} // namespace
