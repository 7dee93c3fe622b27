// The isolation-milling ISO and HPGL files.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <regex>

#include "CartesUsinage.h"
#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "layout/output/Detourage.h"
#include "support/CoutLineaire.h"
#include "layout/model/Bordure.h"
#include "primitives/Contour.h"
#include "layout/output/DetourageFichiers.h"
#include "SerieFichiers.h"
#include "support/EnvironnementTemporaire.h"

namespace {

using Possede = ::Possede<TListSegDroite>;
using V = std::vector<std::string>;

TEST(DetourageFichiers, TextesDesPoints)
{
    EXPECT_EQ(TexteISODetourage({1000, 250}), "X10 Y2.5");
    EXPECT_EQ(TexteHPGL({1000, 250}, 40, true), "400 100");
    EXPECT_EQ(TexteHPGL({1001, 251}, 40, true), "400 100");
    EXPECT_EQ(TexteHPGL({1001, 251}, 40, false), "400.4 100.4");
    EXPECT_EQ(TexteHPGL({-1001, 0}, 40, true), "-400 0");
}

TEST(DetourageFichiers, MotifDesChemins)
{
    Possede un;
    un.Add(new TSegDroite({0, 0}, {1000, 0}));
    platform::TStringList l;
    EcrireCheminsISO(l, un, "G00 Z2", "G01 Z-0.1", true);
    EXPECT_EQ(l.Lignes(), (V{"X0 Y0", "G01 Z-0.1", "X10 Y0", "G00 Z2"}));
    l.Clear();
    EcrireCheminsHPGL(l, un, 40, true);
    EXPECT_EQ(l.Lignes(), (V{"PU 0 0 ;", "PD 0 0;", "PD 400 0;"}));

    // A chain of two, then a separate one.
    Possede deux;
    deux.Add(new TSegDroite({0, 0}, {1000, 0}));
    deux.Add(new TSegDroite({1000, 0}, {1000, 500}));
    deux.Add(new TSegDroite({2000, 0}, {3000, 0}));
    l.Clear();
    EcrireCheminsISO(l, deux, "G00 Z2", "G01 Z-0.1", true);
    EXPECT_EQ(l.Lignes(), (V{"X0 Y0", "G01 Z-0.1", "X10 Y0", "X10 Y5", "G00 Z2", "X20 Y0", "G01 Z-0.1", "X30 Y0",
                             "G00 Z2"}));
    l.Clear();
    EcrireCheminsHPGL(l, deux, 40, true);
    EXPECT_EQ(l.Lignes(),
              (V{"PU 0 0 ;", "PD 0 0;", "PD 400 0;", "PD 400 200;", "PU 800 0;", "PD 800 0;", "PD 1200 0;"}));
}

TDemandeDetourage Demande(bool hpgl)
{
    TDemandeDetourage d;
    d.HPGL = hpgl;
    d.VitesseOutil1 = 100;
    // The board's origin at its bottom left corner, as the drill dialog puts it.
    d.Origine = {0, 2000};
    return d;
}

TEST(DetourageFichiers, FacesVidesEtBordures)
{
    TJournalEnregistreur j;
    TJournalTemporaire installe(j);
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    CreerRectangleBordure({0, 0}, {2000, 2000}, t.LBor);
    TDemandeDetourage d = Demande(false);
    d.Bordures = true;
    std::array<platform::TStringList, 3> f;
    ASSERT_EQ(GenererDetourage(t, d, f), "");
    // The silkscreen has nothing: start, border and end lines only.
    const V bord = {"X0 Y20", "G01 Z-2", "X20 Y20", "X20 Y0", "X0 Y0", "X0 Y20", "G00 Z2"};
    V attendu = {"G00 G90 T1", "F100", "Z1 X0 Y0"};
    attendu.insert(attendu.end(), bord.begin(), bord.end());
    attendu.insert(attendu.end(), {"Z1 X0 Y0", "M5M2"});
    EXPECT_EQ(f[2].Lignes(), attendu);
    // The copper face: the pad's square a tool radius (0.4 mm) off its
    // copper, then the same border.
    EXPECT_EQ(f[0][3], "X8.8 Y8.8") << "the first corner of the pad";
    EXPECT_EQ(f[0][4], "G01 Z-0.1");
    EXPECT_EQ(f[0].Count(), 3 + 7 + 7 + 2);

    d = Demande(true);
    d.Bordures = true;
    ASSERT_EQ(GenererDetourage(t, d, f), "");
    EXPECT_EQ(f[2].Lignes(), (V{"IN;SP1", "PU 0 800 ;", "PD 0 800;", "PD 800 800;", "PD 800 0;", "PD 0 0;",
                                "PD 0 800;", "SP;"}));
}

// The copper paths in the drill files' frame and a tool radius off the
// copper, whatever the tool: a 1.6 mm round pad at (10, 10) mm of the page,
// the origin at (10, 30) mm.
TEST(DetourageFichiers, RepereDesPercagesEtRayonDeLOutil)
{
    TJournalEnregistreur j;
    TJournalTemporaire installe(j);
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    t.LSeg.Add(NouveauSegment({1000, 1000}, {1000, 2000}, 0, fCu, 60));
    struct Cas {
        double outil;
        double xmin, xmax, ymin, ymax;
    };
    // The pad's half side 0.8 mm and the track's half width 0.3 mm, both
    // grown by the tool's radius; the track runs 10 mm downward on the page,
    // so toward y = 10 mm in the files.
    for (const Cas& c : {Cas{0.8, -1.2, 1.2, 10 - 0.7, 21.2}, Cas{1.6, -1.6, 1.6, 10 - 1.1, 21.6},
                         Cas{0, -0.8, 0.8, 10 - 0.3, 20.8}}) {
        for (bool hpgl : {false, true}) {
            TDemandeDetourage d = Demande(hpgl);
            d.Origine = {1000, 3000};
            d.Option.fao_d_Doutil = c.outil;
            d.Option.fao_d_Pas = 100;
            d.Creer = {true, false, false};
            std::array<platform::TStringList, 3> f;
            ASSERT_EQ(GenererDetourage(t, d, f), "");
            double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
            int points = 0;
            static const std::regex iso(R"(^X(-?[0-9.]+) Y(-?[0-9.]+)$)"), hgl(R"(^P[UD] (-?[0-9.]+) (-?[0-9.]+) ?;$)");
            for (const std::string& l : f[0].Lignes()) {
                std::smatch m;
                if (!std::regex_match(l, m, hpgl ? hgl : iso)) continue;
                const double k = hpgl ? 100 : 1;
                const double x = std::stod(m[1]) / k, y = std::stod(m[2]) / k;
                if (x == 0 && y == 0) continue; // the start and end lines
                ++points;
                xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
            }
            ASSERT_GT(points, 4) << c.outil;
            EXPECT_DOUBLE_EQ(xmin, c.xmin) << c.outil << (hpgl ? " hpgl" : " iso");
            EXPECT_DOUBLE_EQ(xmax, c.xmax) << c.outil << (hpgl ? " hpgl" : " iso");
            EXPECT_DOUBLE_EQ(ymin, c.ymin) << c.outil << (hpgl ? " hpgl" : " iso");
            EXPECT_DOUBLE_EQ(ymax, c.ymax) << c.outil << (hpgl ? " hpgl" : " iso");
        }
    }
}

TEST(DetourageFichiers, VitesseNulleDeLOutil1)
{
    TTypon t;
    TDemandeDetourage d = Demande(false);
    d.VitesseOutil1 = 0;
    std::array<platform::TStringList, 3> f;
    EXPECT_EQ(GenererDetourage(t, d, f), "La vitesse de l'outil T1 est nulle.\nLe fichier n'est pas créé.");
    d.HPGL = true;
    EXPECT_EQ(GenererDetourage(t, d, f), "");
}

TEST(DetourageFichiers, BorduresDuDocumentIntactesEtDeuxContours)
{
    TJournalEnregistreur j;
    TJournalTemporaire installe(j);
    TTypon t;
    // Two outlines, the second drawn with its segments turned every way.
    CreerRectangleBordure({0, 0}, {1000, 1000}, t.LBor);
    t.LBor.Add(new TBordure({3000, 0}, {2000, 0}));
    t.LBor.Add(new TBordure({2000, 1000}, {3000, 1000}));
    t.LBor.Add(new TBordure({2000, 0}, {2000, 1000}));
    t.LBor.Add(new TBordure({3000, 1000}, {3000, 0}));
    platform::TStringList avant, apres;
    t.Ecrire(avant);
    TDemandeDetourage d = Demande(true);
    d.Bordures = true;
    std::array<platform::TStringList, 3> f;
    ASSERT_EQ(GenererDetourage(t, d, f), "");
    t.Ecrire(apres);
    EXPECT_EQ(avant.Octets(), apres.Octets());
    const V attendu = {"IN;SP1",      "PU 0 800 ;",  "PD 0 800;",   "PD 400 800;", "PD 400 400;",
                       "PD 0 400;",   "PD 0 800;",   "PU 1200 800;", "PD 1200 800;", "PD 800 800;",
                       "PD 800 400;", "PD 1200 400;", "PD 1200 800;", "SP;"};
    EXPECT_EQ(f[0].Lignes(), attendu);
}

TEST(DetourageFichiers, JournalDesAvertissements)
{
    TJournalEnregistreur j;
    TJournalTemporaire installe(j);
    TTypon t;
    t.LSeg.Add(NouveauSegment({0, 0}, {1000, 1000}, 0, fCu, 40));
    TDemandeDetourage d = Demande(false);
    std::array<platform::TStringList, 3> f;
    ASSERT_EQ(GenererDetourage(t, d, f), "");
    bool vu = false;
    for (const auto& l : j.Lignes)
        if (l.Texte == "Avertissement Face 1: Il y a des segments ni horizontaux, ni verticaux.") {
            vu = true;
            EXPECT_EQ(l.Couleur, CouleurJournalRouge);
        }
    EXPECT_TRUE(vu);
    EXPECT_EQ(j.Lignes[1].Texte, "Création de fichiers ISO");
}

// The three files go together: a name that cannot take its file, at each
// position, leaves every older file as it was and no temporary file; the
// warning names the file. Written, all three are announced.
TEST(DetourageFichiers, SerieEcriteEntiereOuPasDuTout)
{
    namespace fs = std::filesystem;
    TJournalEnregistreur j;
    TJournalTemporaire installe(j);
    essai::EnvironnementTemporaire env;
    TTypon t;
    t.LSeg.Add(NouveauSegment({0, 0}, {1000, 0}, 0, fCu, 40));
    CreerRectangleBordure({-500, -500}, {1500, 500}, t.LBor);
    for (const bool hpgl : {false, true}) {
        const std::vector<std::string> noms =
            hpgl ? V{"carte1.hgl", "carte2.hgl", "carte3.hgl"} : V{"carte1.iso", "carte2.iso", "carte3.iso"};
        TDemandeDetourage d = Demande(hpgl);
        d.Bordures = true;
        for (size_t bloque = 0; bloque <= noms.size(); ++bloque) {
            SCOPED_TRACE(std::to_string(hpgl) + " " + std::to_string(bloque));
            const fs::path dossier = env.racine / ("fao" + std::to_string(hpgl) + std::to_string(bloque));
            fs::create_directories(dossier);
            for (size_t f = 0; f < 3; ++f) d.Noms[f] = (dossier / noms[f]).string();
            const bool echec = bloque < noms.size();
            const essai::TAnciensFichiers anciens(dossier, noms, echec ? noms[bloque] : std::string());
            if (echec) fs::create_directories(dossier / noms[bloque] / "dedans");
            j.Lignes.clear();
            const std::string erreur = CreerFichiersDetourage(t, d);
            int annonces = 0;
            for (const auto& l : j.Lignes) annonces += l.Texte.starts_with("Création du fichier: ");
            if (echec) {
                EXPECT_EQ(erreur, "Impossible de créer le fichier \"" + d.Noms[bloque] + "\" : " + "c'est un dossier"
                                      + "\n" + "Aucun fichier de la série n'a été écrit : les fichiers précédents "
                                                "sont inchangés.");
                EXPECT_TRUE(anciens.Intacts({noms[bloque]}));
                EXPECT_EQ(annonces, 0);
            } else {
                EXPECT_EQ(erreur, "");
                for (const auto& n : noms) EXPECT_GT(fs::file_size(dossier / n), 0u) << n;
                EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 3);
                EXPECT_EQ(annonces, 3);
            }
        }
    }
}

} // namespace

namespace {

// A mesh of crossing tracks: every track's outline crosses many others.
void Maillage(TTypon& t, int n)
{
    for (int k = 0; k < n; ++k) {
        t.LSeg.Add(NouveauSegment({0, k * 100}, {n * 100, k * 100}, 2 * k, fCu, 40));
        t.LSeg.Add(NouveauSegment({k * 100 + 50, -50}, {k * 100 + 50, n * 100}, 2 * k + 1, fCu, 40));
    }
}

} // namespace

// A long computation pumps the wait window; Esc there stops it with a
// message, and no file of the series is written.
TEST(DetourageFichiers, EchapArreteSansRienEcrire)
{
    namespace fs = std::filesystem;
    TJournalEnregistreur j;
    TJournalTemporaire installe(j);
    TProgressionEnregistreur pro;
    TProgressionTemporaire proT(pro);
    essai::EnvironnementTemporaire env;
    TTypon t;
    Maillage(t, 80);
    TDemandeDetourage d = Demande(false);
    const V noms{"carte1.iso", "carte2.iso", "carte3.iso"};
    const fs::path dossier = env.racine / "fao";
    fs::create_directories(dossier);
    for (size_t f = 0; f < 3; ++f) d.Noms[f] = (dossier / noms[f]).string();
    std::array<platform::TStringList, 3> complet;
    ASSERT_EQ(GenererDetourage(t, d, complet), "");
    EXPECT_GT(pro.Pompages, 0);
    EXPECT_FALSE(pro.Visible);
    EXPECT_GT(complet[0].Count(), 10);

    const essai::TAnciensFichiers anciens(dossier, noms);
    pro.ArreterApres = pro.Pompages + 1;
    EXPECT_EQ(CreerFichiersDetourage(t, d), "Calcul arrêté par la touche Echap : aucun fichier de détourage n'est écrit.");
    EXPECT_TRUE(anciens.Intacts({}));
    EXPECT_FALSE(pro.Visible);
    EXPECT_EQ(j.Lignes.back().Texte, "Arrêt par Touche ESC ");
    ArretCalcul = false;
}

// The crossings of one edge with many others cost about their number.
TEST(DetourageFichiers, CroisementsDUnBordEnTempsLineaire)
{
    auto croiser = [](int n) {
        TSegmentGr bord({0, 0}, {n * 10, 0});
        std::vector<std::unique_ptr<TSegDroite>> autres;
        std::vector<const TSegDroite*> vus;
        for (int k = 0; k < n; ++k) {
            autres.push_back(std::make_unique<TSegDroite>(TPoint{k * 10 + 5, -100}, TPoint{k * 10 + 5, 100}));
            vus.push_back(autres.back().get());
        }
        vus.push_back(vus.front()); // met twice: one point
        bord.ChercherIntersections(vus);
        EXPECT_EQ(bord.LPt.Count(), n);
        EXPECT_EQ(bord.LPt.GetPoint(n - 1), (TPoint{(n - 1) * 10 + 5, 0}));
    };
    // Sizes 16 times apart: a scan per crossing would give 256. The larger
    // size leaves the processor's caches, which a busy machine shares, so
    // the bound is half of that. The smaller size is timed well above the
    // clock's floor of a tenth of a millisecond.
    const double rapport = essai::RapportDurees([&] { croiser(4000); }, [&] { croiser(64000); });
    EXPECT_LT(rapport, 128) << "16 fois plus de croisements";
}

// The paths' work is bounded over the faces together: at the bound the
// files are those of an unbounded generation; one under it, nothing is
// computed further, no file of the series is written nor an older one
// touched, and the warning names the bound.
TEST(DetourageFichiers, TravailBorneALaBorneEtAuDela)
{
    namespace fs = std::filesystem;
    TJournalEnregistreur j;
    TJournalTemporaire installe(j);
    essai::EnvironnementTemporaire env;
    TTypon t;
    Maillage(t, 30);
    // Some silkscreen too, so that the third face takes its share.
    auto* c = NouveauComposant(1, "R1", {{500, 500}, {1500, 500}});
    c->LCo.Add(new TContour({0, 0}, {2000, 0}));
    c->LCo.Add(new TContour({2000, 0}, {2000, 2000}));
    t.LCom.Add(c);
    TTravailDetourage mesure;
    mesure.Max = INT64_MAX;
    for (int f = 0; f < 3; ++f) {
        ::Possede<TListSegDroite> p;
        ASSERT_TRUE(CalculerDetourage(t, f, p, f == 2 ? 1.0 : 0.8, 0.8, &mesure));
        ASSERT_GT(p.Count(), 0) << f;
    }
    const int64_t travail = mesure.Fait;
    ASSERT_GT(travail, 1000);

    TDemandeDetourage d = Demande(false);
    std::array<platform::TStringList, 3> libre, borne;
    ASSERT_EQ(GenererDetourage(t, d, libre), "");
    d.TravailMax = travail;
    ASSERT_EQ(GenererDetourage(t, d, borne), "");
    for (size_t f = 0; f < 3; ++f) EXPECT_EQ(borne[f].Lignes(), libre[f].Lignes()) << f;

    const V noms{"carte1.iso", "carte2.iso", "carte3.iso"};
    const fs::path dossier = env.racine / "fao";
    fs::create_directories(dossier);
    for (size_t f = 0; f < 3; ++f) d.Noms[f] = (dossier / noms[f]).string();
    const essai::TAnciensFichiers anciens(dossier, noms);
    // One under: the last face passes it. Far under: the first does.
    for (const int64_t max : {travail - 1, int64_t(10)}) {
        SCOPED_TRACE(max);
        d.TravailMax = max;
        j.Lignes.clear();
        EXPECT_EQ(CreerFichiersDetourage(t, d), "Le nombre de calculs du détourage ne peut dépasser "
                                                    + std::to_string(max) + "."
                                                    + "\n" + "Aucun fichier de détourage n'est écrit.");
        EXPECT_TRUE(anciens.Intacts({}));
        for (const auto& l : j.Lignes) EXPECT_FALSE(l.Texte.starts_with("Création du fichier: "));
    }
    EXPECT_EQ(TexteTravailDetourageMax(), "Le nombre de calculs du détourage ne peut dépasser "
                                              + std::to_string(TravailDetourageMax) + "."
                                              + "\n" + "Aucun fichier de détourage n'est écrit.");
}

// Past the bound the computation stops where it is: a mesh whose crossings
// would take minutes to cut stops after about the bound's work.
TEST(DetourageFichiers, TravailBorneArreteAussitot)
{
    TTypon t;
    Maillage(t, 3000);
    TTravailDetourage w;
    w.Max = 100000;
    ::Possede<TListSegDroite> p;
    EXPECT_FALSE(CalculerDetourage(t, 0, p, 0.8, 0.8, &w));
    EXPECT_GT(w.Fait, w.Max);
    // One edge's search at most past it: the mesh's edges meet some
    // thousands of others each.
    EXPECT_LT(w.Fait, w.Max + 10000);
}
