// Layout files that are damaged or hostile: a background picture naming a
// device or a pipe, memory running out in the middle of a read, numbered
// blocks that lost their "#FIN".
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/EchecAllocation.h"
#include "foundation/MessageSink.h"
#include "layout/model/Composant.h"
#include "layout/model/LectureNetlist.h"
#include "layout/model/Typon.h"
#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace fs = std::filesystem;

namespace {

std::string Donnee(const std::string& nom) { return std::string(SUITE_TEST_DATA) + "/layout/" + nom; }

std::string Octets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Ecrire(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

class LectureHostile : public ::testing::Test {
protected:
    fs::path dossier;
    void SetUp() override
    {
        dossier = fs::temp_directory_path()
                  / ("hostile_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_"
                     + std::to_string(::getpid()));
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }

    // The fixture with one text replaced (UTF-8 in, Windows-1252 on disk).
    std::string Variante(const std::string& nom, const std::string& de, const std::string& par) const
    {
        std::string texte = platform::Cp1252VersUtf8(Octets(Donnee("complet.pv5")));
        const size_t i = texte.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        if (i != std::string::npos) texte.replace(i, de.size(), par);
        Ecrire(Chemin(nom), platform::Utf8VersCp1252(texte));
        return Chemin(nom);
    }

    // Writes what the document holds, for comparing two reads.
    std::string Contenu(const TTypon& t) const
    {
        platform::TStringList l;
        t.Ecrire(l);
        return l.Text();
    }
};

// Opens the file with every allocation of a read failing in turn (a sample
// of them for a long read): the read either ends well or raises the suite's
// error naming the file, never lets std::bad_alloc out.
template <class Lire>
void ChaqueAllocationEchoue(const std::string& chemin, Lire lire)
{
    const long n = echec_allocation::Compter([&] { lire(); });
    ASSERT_GT(n, 10);
    const long pas = n / 1500 + 1;
    int erreurs = 0;
    for (long k = 0; k < n; k += pas) {
        echec_allocation::Armer(k);
        try {
            lire();
            echec_allocation::Desarmer();
        } catch (const platform::Exception& e) {
            echec_allocation::Desarmer();
            ++erreurs;
            const std::string message = e.what();
            EXPECT_TRUE(message.rfind("Fichier " + chemin + ", ligne ", 0) == 0
                        || message.rfind("Fichier " + chemin + " : ", 0) == 0)
                << "allocation " << k << " : " << message;
        } catch (const std::bad_alloc&) {
            echec_allocation::Desarmer();
            ADD_FAILURE() << "allocation " << k << " : std::bad_alloc s'échappe du lecteur";
        }
    }
    EXPECT_GT(erreurs, 0);
}

} // namespace

TEST_F(LectureHostile, FondNommantUnPeripheriqueOuUnTubeOuvreAussitot)
{
    const std::string tube = Chemin("tube.bmp");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    for (const std::string& fond : {std::string("/dev/zero"), tube}) {
        SCOPED_TRACE(fond);
        const std::string chemin = Variante("fond.pv5", "C:\\Fonds\\carte.bmp", fond);
        const auto t = TTypon::Ouvrir(chemin);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Div->BmpFond->NomFichier, fond); // kept for a later save
        EXPECT_FALSE(t->Div->BmpFond->NameOK(chemin));
        EXPECT_TRUE(t->Div->BmpFond->Bitmap.Vide());
        EXPECT_EQ(t->LCom.Count(), 3);
    }
    // Neither can be read as a file, at once.
    EXPECT_THROW(platform::LireFichierEntier("/dev/zero"), platform::EFileError);
    EXPECT_THROW(platform::LireFichierEntier(tube), platform::EFileError);
    // Named as the document itself, they are refused as well.
    EXPECT_THROW(TTypon::Ouvrir(tube), platform::EFileError);
}

TEST_F(LectureHostile, MemoireEpuiseeDevientLErreurDuLecteur)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    const std::string pv5 = Donnee("complet.pv5");
    ChaqueAllocationEchoue(pv5, [&] { TTypon::Ouvrir(pv5); });
    const std::string cps = Donnee("complet.cps");
    ChaqueAllocationEchoue(cps, [&] {
        TComposant c;
        c.LireFichier(cps);
    });
    const std::string tra = Donnee("import/essai.tra");
    ChaqueAllocationEchoue(tra, [&] { LireFichierTransfert(tra); });
}

TEST_F(LectureHostile, MemoireEpuiseeLaisseLeDocumentCommeIlEtait)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    const std::string pv5 = Donnee("complet.pv5");
    const long n = echec_allocation::Compter([&] {
        TTypon u;
        u.NomFichier = pv5;
        u.LireFichier();
    });
    int echecs = 0;
    for (long k = 0; k < n; k += n / 400 + 1) {
        TTypon t;
        t.NomFichier = pv5;
        t.LSeg.Add(new TSegment({0, 0}, {1, 1}));
        t.Div->Origine = {5, 5};
        const std::string avant = Contenu(t);
        echec_allocation::Armer(k);
        try {
            t.LireFichier();
            echec_allocation::Desarmer();
        } catch (const platform::Exception&) {
            echec_allocation::Desarmer();
            ++echecs;
            ASSERT_EQ(Contenu(t), avant) << "allocation " << k;
        }
    }
    EXPECT_GT(echecs, 100);
}

TEST_F(LectureHostile, BlocsNumerotesSansLeurFinLusCommeAvec)
{
    // Each component block that lost its "#FIN" ends where the next one
    // starts: the board reads as the complete one.
    std::string texte = platform::Cp1252VersUtf8(Octets(Donnee("complet.pv5")));
    for (const char* bloc : {"\u00A4#Composant\u00B71\u00A4", "\u00A4#Composant\u00B72\u00A4"}) {
        const size_t i = texte.find(bloc);
        ASSERT_NE(i, std::string::npos);
        const size_t fin = texte.rfind("\u00A4#FIN\u00A4\r\n", i);
        texte.erase(fin, std::string("\u00A4#FIN\u00A4\r\n").size());
    }
    Ecrire(Chemin("sans_fin.pv5"), platform::Utf8VersCp1252(texte));
    const auto abime = TTypon::Ouvrir(Chemin("sans_fin.pv5"));
    const auto complet = TTypon::Ouvrir(Donnee("complet.pv5"));
    EXPECT_EQ(Contenu(*abime), Contenu(*complet));
}

TEST_F(LectureHostile, FichiersQuiNeSontPasDesDocumentsRefuses)
{
    // An empty file, a picture and a text hold none of the format's sections.
    const std::pair<const char*, std::string> fichiers[] = {
        {"vide", ""},
        {"image_bmp", std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18) + std::string(40, '\0')},
        {"image_png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 29)},
        {"texte", "Bonjour,\r\nceci est une lettre.\r\n\xA4 pas une section\r\n"},
    };
    for (const auto& [nom, octets] : fichiers) {
        SCOPED_TRACE(nom);
        const std::string pv5 = Chemin(std::string(nom) + ".pv5");
        Ecrire(pv5, octets);
        try {
            TTypon::Ouvrir(pv5);
            ADD_FAILURE() << "lu";
        } catch (const platform::EFileError& e) {
            EXPECT_EQ(e.Message(), "Le fichier " + pv5 + " n'est pas un document Plavirex");
        }
        const std::string cps = Chemin(std::string(nom) + ".cps");
        Ecrire(cps, octets);
        TComposant c;
        try {
            c.LireFichier(cps);
            ADD_FAILURE() << "lu";
        } catch (const platform::EFileError& e) {
            EXPECT_EQ(e.Message(), "Le fichier " + cps + " n'est pas une empreinte Riroreraz");
        }
    }
    // One section of the format is enough: files other programs wrote may
    // lack the rest, and their end.
    const std::string seul = Chemin("seul.pv5");
    Ecrire(seul, "\xA4#Guide\xA4\r\n");
    EXPECT_NE(TTypon::Ouvrir(seul), nullptr);
}

TEST_F(LectureHostile, CarteCoupeeApresChaqueLigneLueEntiereOuSignaleeIncomplete)
{
    const auto complet = TTypon::Ouvrir(Donnee("complet.pv5"));
    EXPECT_FALSE(complet->Incomplet);
    const std::string attendu = Contenu(*complet);
    platform::TStringList lignes;
    lignes.LoadFromFile(Donnee("complet.pv5"));
    const std::string chemin = Chemin("coupee.pv5");
    int entieres = 0, incompletes = 0, refusees = 0;
    for (int n = 1; n <= lignes.Count(); ++n) {
        SCOPED_TRACE(n);
        platform::TStringList debut;
        debut.Lignes().assign(lignes.Lignes().begin(), lignes.Lignes().begin() + n);
        debut.SaveToFile(chemin);
        TMessageSinkEnregistreur sink;
        std::unique_ptr<TTypon> t;
        try {
            t = TTypon::Ouvrir(sink, chemin);
        } catch (const platform::Exception& e) {
            // Cut inside a record the reader needs whole: its error, or no
            // section at all yet.
            const std::string m = e.Message();
            EXPECT_TRUE(m.rfind("Fichier " + chemin + ", ligne ", 0) == 0
                        || m == "Le fichier " + chemin + " n'est pas un document Plavirex")
                << m;
            ++refusees;
            continue;
        }
        ASSERT_NE(t, nullptr);
        if (t->Incomplet) {
            ++incompletes;
            ASSERT_EQ(sink.appels.size(), 1u);
            EXPECT_EQ(sink.appels[0].texte.rfind("Le fichier " + chemin + " semble incomplet", 0), 0u);
        } else {
            ++entieres;
            EXPECT_TRUE(sink.appels.empty());
            EXPECT_EQ(Contenu(*t), attendu);
        }
    }
    EXPECT_EQ(entieres, 1); // the whole file only
    EXPECT_GT(incompletes, 50);
    EXPECT_GT(refusees, 0);
}

namespace {

// What reading a file gives: the document as written back, whether it was
// cut short, or the error's class and message.
std::string Lecture(const std::string& chemin, bool enUnePasse)
{
    TTypon::LectureEnUnePasse = enUnePasse;
    TTypon t;
    t.NomFichier = chemin;
    std::string resultat;
    try {
        t.LireFichier();
        platform::TStringList l;
        t.Ecrire(l);
        resultat = (t.Incomplet ? "incomplet\n" : "complet\n") + l.Text();
    } catch (const platform::Exception& e) {
        resultat = std::string(typeid(e).name()) + " " + e.what();
    }
    TTypon::LectureEnUnePasse = true;
    return resultat;
}

} // namespace

TEST_F(LectureHostile, LectureEnUnePasseCommeLaLectureEntiere)
{
    // A file laid out as the writer lays it out is read in one pass; any
    // other is read whole. Either way the document, or the error and where
    // it stands, are the same: over every layout of the tests and the
    // fuzzing seeds, then over variants of the complete board that move,
    // double, cut or damage its sections and lines.
    std::vector<std::string> fichiers;
    for (const char* dossierDonnees : {SUITE_TEST_DATA "/layout", SUITE_TEST_DATA "/../fuzz"})
        for (const auto& e : fs::recursive_directory_iterator(dossierDonnees))
            if (e.path().extension() == ".pv5") fichiers.push_back(e.path().string());
    ASSERT_GE(fichiers.size(), 10u);
    for (const std::string& f : fichiers) EXPECT_EQ(Lecture(f, true), Lecture(f, false)) << f;

    const std::string complet = platform::Cp1252VersUtf8(Octets(Donnee("complet.pv5")));
    std::vector<std::string> lignes;
    for (size_t debut = 0; debut < complet.size();) {
        const size_t fin = complet.find("\r\n", debut);
        lignes.push_back(complet.substr(debut, fin - debut));
        debut = fin == std::string::npos ? complet.size() : fin + 2;
    }
    auto texte = [](const std::vector<std::string>& l) {
        std::string t;
        for (const auto& x : l) t += x + "\r\n";
        return t;
    };
    std::vector<std::string> variantes;
    // Each line removed, doubled, or moved to the end, in turn.
    for (size_t i = 0; i < lignes.size(); ++i) {
        auto l = lignes;
        l.erase(l.begin() + long(i));
        variantes.push_back(texte(l));
        l = lignes;
        l.insert(l.begin() + long(i), lignes[i]);
        variantes.push_back(texte(l));
        l = lignes;
        l.erase(l.begin() + long(i));
        l.insert(l.end() - 1, lignes[i]);
        variantes.push_back(texte(l));
    }
    // Headers renamed, in other cases or after other sections' names.
    const char* noms[] = {"#FIN", "#fin", "#Segment", "#Zoduv", "#Composant\u00B70", "#Composant\u00B79",
                          "#NombreComposant", "#PlanMassePrincipal", "#Inconnu", "#Version"};
    for (size_t i = 0; i < lignes.size(); ++i)
        if (EstEnteteSection(lignes[i]))
            for (const char* nom : noms) {
                auto l = lignes;
                l[i] = "\u00A4" + std::string(nom) + "\u00A4";
                variantes.push_back(texte(l));
            }
    // Bytes damaged here and there, other line ends, the file cut short.
    uint32_t graine = 2024;
    for (int k = 0; k < 200; ++k) {
        std::string t = complet;
        for (int n = 0; n < 1 + k % 3; ++n) {
            graine = graine * 1664525u + 1013904223u;
            const size_t i = (graine >> 8) % t.size();
            const char remplacements[] = {'x', '-', '9', '\r', '\n', '\xC2'};
            t[i] = remplacements[(graine >> 4) % std::size(remplacements)];
        }
        variantes.push_back(t);
    }
    for (size_t coupe = 0; coupe < complet.size(); coupe += 97) variantes.push_back(complet.substr(0, coupe));
    std::string lf = complet;
    for (size_t i; (i = lf.find("\r\n")) != std::string::npos;) lf.erase(i, 1);
    variantes.push_back(lf);
    variantes.push_back("\r\n\r\n" + complet + "\r\n\r\n");
    variantes.push_back("\u00A4#Version\u00A4\r\n0\u00B70\u00B7\r\n\u00A4#FIN\u00A4\r\n");
    // A long track section, whose list the one-pass reading fills a stretch
    // at a time: whole, and with a bad line deep inside it.
    const auto segment = std::find(lignes.begin(), lignes.end(), "\u00A4#Segment\u00A4");
    ASSERT_NE(segment, lignes.end());
    for (const int mauvaise : {-1, 511, 512, 17000}) {
        auto l = lignes;
        std::vector<std::string> pistes;
        for (int i = 0; i < 20000; ++i)
            pistes.push_back(i == mauvaise ? "1\u00B72\u00B7x\u00B7"
                                           : std::to_string(i) + "\u00B7" + std::to_string(i % 977)
                                                 + "\u00B7100\u00B7200\u00B71\u00B71\u00B70\u00B750\u00B70\u00B70\u00B70\u00B7");
        l.insert(l.begin() + (segment - lignes.begin()) + 1, pistes.begin(), pistes.end());
        variantes.push_back(texte(l));
    }

    const std::string chemin = Chemin("variante.pv5");
    int unePasse = 0;
    for (size_t v = 0; v < variantes.size(); ++v) {
        Ecrire(chemin, platform::Utf8VersCp1252(variantes[v]));
        const std::string whole = Lecture(chemin, false);
        ASSERT_EQ(Lecture(chemin, true), whole) << "variante " << v;
        unePasse += whole.starts_with("complet");
    }
    EXPECT_GT(unePasse, 100);
}
