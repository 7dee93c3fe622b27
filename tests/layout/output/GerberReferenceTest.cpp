// The Gerber files of the fixture board (every pad shape, tracks, planes with
// thermal reliefs, texts, arcs, zones, borders) with the default options,
// compared byte for byte with approved files in tests/data/layout/gerber/.
// After a deliberate change of the output, run once with
// SUITE_APPROUVER_REFERENCES=1 to rewrite them, then review their diff.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include "foundation/Journal.h"
#include "layout/model/Composant.h"
#include "layout/model/Faces.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"
#include "layout/output/GerberAvance.h"
#include "TexteGerberEssai.h"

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
    const essai::TMesureurTexteFixe mesureur;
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
}

// The other units and number forms write every coordinate another way: the
// fixture board in inches and millimetres, decimal and fixed digits (with
// decimals from 0 to 5, where rounding meets exact halves), drilled pads,
// inverted holes and the X prefix of the macros. Each file is kept as its
// size and a 64-bit FNV-1a digest in tests/data/layout/gerber/variantes.txt;
// SUITE_APPROUVER_REFERENCES=1 rewrites that list.
uint64_t EmpreinteFnv(const std::string& octets)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : octets) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct Variante {
    const char* nom;
    uint8_t unite, forme;
    int32_t entiers, decimales;
    bool trous; // drilled pads and the inverted hole layer
};
const Variante variantes[] = {
    {"pouces_fixe_2_3", 0, 1, 2, 3, false}, {"mm_decimal", 1, 0, 2, 3, false},
    {"pouces_decimal", 0, 0, 2, 3, true},   {"mm_fixe_3_4_trous", 1, 1, 3, 4, true},
    {"pouces_fixe_2_4", 0, 1, 2, 4, false}, {"pouces_fixe_2_5", 0, 1, 2, 5, false},
    {"pouces_fixe_2_1", 0, 1, 2, 1, false}, {"mm_fixe_4_0", 1, 1, 4, 0, false},
    {"mm_fixe_0_2", 1, 1, 0, 2, true},
};

TEST(GerberReference, VariantesDesUnitesEtDesNombres)
{
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    const essai::TMesureurTexteFixe mesureur;
    auto typon = TTypon::Ouvrir(std::string(SUITE_TEST_DATA) + "/layout/gerber.pv5");
    ASSERT_TRUE(typon);
    const fs::path dossier = fs::temp_directory_path() / ("gerber-var-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string base = (dossier / "v").string();
    // "variant/file" -> "size digest"
    std::map<std::string, std::string> obtenu;
    for (const Variante& v : variantes) {
        TParamGerber param;
        param.Option.vector = std::string(SUITE_BIN_DIR) + "/vectorisation.txt";
        param.Option.g_unite = v.unite;
        param.Option.g_format = v.forme;
        param.Option.g_formatG = v.entiers;
        param.Option.g_formatD = v.decimales;
        param.Option.gX_sans_trou = !v.trous;
        param.Option.gX_trou_inver = v.trous;
        param.Option.gX_inclurex = v.trous;
        param.D.ConversionArrondi = v.trous ? 1 : 0;
        TGenerateurGerber x(*typon, typon->Div->Origine, param);
        ASSERT_TRUE(EnregistrerRS274X(x.GenererRS274X(), base + "_x", param));
        TGenerateurGerber d(*typon, typon->Div->Origine, param);
        ASSERT_TRUE(EnregistrerRS274D(d.GenererRS274D(), base + "_d", param));
        std::vector<std::string> fichiers;
        for (int f = 1; f <= 6; ++f) fichiers.push_back("_x.ge" + std::to_string(f));
        for (int f = 1; f <= 4; ++f) fichiers.push_back("_d.ge" + std::to_string(f));
        fichiers.push_back("_d.app");
        for (const auto& f : fichiers) {
            const std::string texte = Lire(base + f);
            std::ostringstream e;
            e << texte.size() << ' ' << std::hex << EmpreinteFnv(texte);
            obtenu[std::string(v.nom) + f] = e.str();
        }
    }
    fs::remove_all(dossier);

    const fs::path liste = fs::path(SUITE_TEST_DATA) / "layout" / "gerber" / "variantes.txt";
    if (std::getenv("SUITE_APPROUVER_REFERENCES")) {
        std::ofstream out(liste, std::ios::binary);
        for (const auto& [cle, valeur] : obtenu) out << cle << ' ' << valeur << '\n';
        return;
    }
    std::map<std::string, std::string> attendu;
    std::ifstream in(liste);
    ASSERT_TRUE(in) << "référence absente: " << liste << " (SUITE_APPROUVER_REFERENCES=1 la crée)";
    std::string cle, taille, empreinte;
    while (in >> cle >> taille >> empreinte) attendu[cle] = taille + ' ' + empreinte;
    EXPECT_EQ(attendu.size(), obtenu.size());
    for (const auto& [c, valeur] : obtenu) EXPECT_EQ(valeur, attendu[c]) << c << " diffère de la référence";
}

// The lines of the journal but its clock, which are then taken from it.
std::vector<std::string> JournalSansHorloge(TJournalEnregistreur& Journal)
{
    std::vector<std::string> l;
    for (const auto& j : Journal.Lignes)
        if (!j.Texte.starts_with("Date de création") && !j.Texte.starts_with("Durée du calcul"))
            l.push_back(j.Texte);
    Journal.Lignes.clear();
    return l;
}

// The files the dialog writes as it generates them are those of the
// generation in memory, byte for byte, with the same journal, in every
// variant; with "1 mm" integer digits the board's coordinates need more
// than declared (the header then changes), and a file left unchecked is
// not written.
TEST(GerberReference, FichiersEcritsPendantLaGenerationCommeEnMemoire)
{
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    const essai::TMesureurTexteFixe mesureur;
    auto typon = TTypon::Ouvrir(std::string(SUITE_TEST_DATA) + "/layout/gerber.pv5");
    ASSERT_TRUE(typon);
    const fs::path dossier = fs::temp_directory_path() / ("gerber-flux-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string base = (dossier / "f").string();
    std::vector<Variante> cas(std::begin(variantes), std::end(variantes));
    cas.push_back({"mm_fixe_1_3_trous", 1, 1, 1, 3, true});
    for (const Variante& v : cas) {
        TParamGerber param;
        param.Option.vector = std::string(SUITE_BIN_DIR) + "/vectorisation.txt";
        param.Option.g_unite = v.unite;
        param.Option.g_format = v.forme;
        param.Option.g_formatG = v.entiers;
        param.Option.g_formatD = v.decimales;
        param.Option.gX_sans_trou = !v.trous;
        param.Option.gX_trou_inver = v.trous;
        param.Option.gX_inclurex = v.trous;
        param.Option.gX_Creer[4] = !v.trous;
        auto journalLu = [&] { return JournalSansHorloge(journal); };
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        std::map<int, std::string> enMemoire;
        TGenerateurGerber x(*typon, typon->Div->Origine, param);
        ASSERT_TRUE(EnregistrerRS274X(x.GenererRS274X(), base, param));
        const auto journalMemoire = journalLu();
        for (int f = 1; f <= 6; ++f) {
            const std::string chemin = base + ".ge" + std::to_string(f);
            if (fs::exists(chemin)) enMemoire[f] = Lire(chemin);
        }
        fs::remove_all(dossier);
        fs::create_directories(dossier);

        TGenerateurGerber flux(*typon, typon->Div->Origine, param);
        ASSERT_TRUE(flux.GenererEtEnregistrerRS274X(base));
        EXPECT_EQ(journalLu(), journalMemoire) << v.nom;
        EXPECT_EQ(flux.Format.NbEntier, x.Format.NbEntier) << v.nom;
        for (int f = 1; f <= 6; ++f) {
            const std::string chemin = base + ".ge" + std::to_string(f);
            ASSERT_EQ(fs::exists(chemin), enMemoire.count(f) == 1) << v.nom << " .ge" << f;
            if (enMemoire.count(f)) {
                EXPECT_TRUE(Lire(chemin) == enMemoire[f]) << v.nom << " .ge" << f;
            }
        }
        // Nothing but the files: no temporary file stays behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()),
                  static_cast<long>(enMemoire.size())) << v.nom;
    }
    fs::remove_all(dossier);
}

} // namespace

namespace {

// The fixture board's components copied many times over (on every
// placement face, one of them far from the others, with a letter the font
// lacks in their names), so that they are formatted ahead by other threads
// in blocks.
std::unique_ptr<TTypon> CarteMultipliee()
{
    auto typon = TTypon::Ouvrir(std::string(SUITE_TEST_DATA) + "/layout/gerber.pv5");
    if (!typon) return typon;
    const int originaux = typon->LCom.Count();
    static constexpr uint8_t faces[] = {fCu, fCo, fCuCo, fMixte, fNone};
    // More blocks than are formatted ahead at once: their room is used again.
    for (int k = 1; k <= 40; ++k)
        for (int i = 0; i < originaux; ++i) {
            TComposant* c = typon->LCom.GetComposant(i)->Dupliquer();
            c->Deplacer({(k % 8) * 9000, (k / 8) * 7000});
            c->Divers.Face = faces[(k + i) % 5];
            c->Champ(1).Text += "~" + std::to_string(k);
            typon->LCom.Add(c);
        }
    // The last component's silkscreen holds the board's largest coordinate:
    // only the thread that formats it sees that extreme.
    TComposant* loin = typon->LCom.GetComposant(typon->LCom.Count() - 1);
    loin->Divers.Face = fCo;
    loin->Champ(1).Pos = {-9'000'000, 8'000'000};
    loin->Champ(1).Visible = true;
    return typon;
}

} // namespace

// The components (pads and silkscreens) formatted ahead by one to three
// threads give the files of the generation in memory, byte for byte, with
// the same journal, whatever the placement faces the silkscreen file of
// each takes, with and without holes in the pads; the digits the header
// declares follow a coordinate only one of those threads wrote. The texts
// are measured on the generating thread alone (the measure may use the
// display's fonts).
TEST(GerberReference, ComposantsFormatesEnAvanceCommeEnMemoire)
{
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    const std::thread::id principal = std::this_thread::get_id();
    std::atomic<int> ailleurs{0};
    DefinirMesureurTexte([&](const std::string& t, const std::string&, uint8_t, int32_t h) {
        if (std::this_thread::get_id() != principal) ++ailleurs;
        return TMesureTexte{static_cast<int32_t>(t.size()) * h * 3 / 5, h};
    });
    auto typon = CarteMultipliee();
    ASSERT_TRUE(typon);
    ASSERT_GT(typon->LCom.Count(), TComposantsAvance::TailleBloc * (TComposantsAvance::BlocsEnAvance + 8));
    const fs::path dossier = fs::temp_directory_path() / ("gerber-avance-" + std::to_string(::getpid()));
    const std::string base = (dossier / "f").string();
    auto journalLu = [&] { return JournalSansHorloge(journal); };
    struct TCas {
        const char* nom;
        uint8_t forme;
        int32_t entiers;
        std::array<bool, 4> im;
        bool trous;
    };
    for (const TCas& cas : {TCas{"decimal", 0, 2, {true, true, true, true}, false},
                            TCas{"fixe_2_3_trous", 1, 2, {false, true, false, true}, true},
                            TCas{"fixe_6_3", 1, 6, {true, false, true, false}, false}}) {
        TParamGerber param;
        param.Option.vector = std::string(SUITE_BIN_DIR) + "/vectorisation.txt";
        param.Option.g_unite = 1;
        param.Option.g_format = cas.forme;
        param.Option.g_formatG = cas.entiers;
        param.Option.g_formatD = 3;
        param.Option.gX_Im = cas.im;
        param.Option.gX_sans_trou = !cas.trous;
        param.Option.gX_trou_inver = cas.trous;
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        TGenerateurGerber x(*typon, typon->Div->Origine, param);
        ASSERT_TRUE(EnregistrerRS274X(x.GenererRS274X(), base, param));
        const auto journalMemoire = journalLu();
        std::map<int, std::string> enMemoire;
        for (int f = 1; f <= 6; ++f) enMemoire[f] = Lire(base + ".ge" + std::to_string(f));
        for (int fils : {1, 2, 3}) {
            SCOPED_TRACE(std::string(cas.nom) + ", " + std::to_string(fils) + " fil(s)");
            ImposerFilsComposants(fils);
            fs::remove_all(dossier);
            fs::create_directories(dossier);
            TGenerateurGerber flux(*typon, typon->Div->Origine, param);
            const bool ok = flux.GenererEtEnregistrerRS274X(base);
            ImposerFilsComposants(-1);
            ASSERT_TRUE(ok);
            EXPECT_EQ(journalLu(), journalMemoire);
            EXPECT_EQ(flux.Format.NbEntier, x.Format.NbEntier);
            for (int f = 1; f <= 6; ++f) EXPECT_TRUE(Lire(base + ".ge" + std::to_string(f)) == enMemoire[f]) << f;
        }
    }
    EXPECT_EQ(ailleurs.load(), 0);
    fs::remove_all(dossier);
    DefinirMesureurTexte({});
}
