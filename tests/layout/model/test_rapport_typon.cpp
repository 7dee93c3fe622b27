/*
 * Checks the text reports drawn from a board: the hole list, the nets, the full analysis written
 * to disk, the routing pitch check and the picture check. The tests build small boards in memory,
 * call a report function and compare the lines obtained with literal ones, so wording, order and
 * empty lines all count. Results come back through a TStringList, through the report file read
 * again, or through the journal and message recorders put in place before the call. Lengths are in
 * hundredths of a millimetre: a hole of 80 is reported as 0.8 mm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "AidesTypon.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/Progression.h"
#include "layout/model/Bordure.h"
#include "layout/model/LogoPV.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"
#include "support/EnvironnementTemporaire.h"
#include "support/ImagesTest.h"

namespace {

std::vector<std::string> Lignes(const platform::TStringList& l) { return l.Lignes(); }

// Drops colour and style so that a whole journal compares with plain strings. One entry is kept
// per journal line, so an index found here is also an index into j.Lignes.
std::vector<std::string> Textes(const TJournalEnregistreur& j)
{
    std::vector<std::string> l;
    for (const auto& x : j.Lignes) l.push_back(x.Texte);
    return l;
}

// Two resistors joined by a track; a strap joins the second resistor to a
// capacitor.
void Remplir(TTypon& t)
{
    // Holes not set below keep a diameter of 80. That is where the six 0.8 mm holes of the full
    // report come from: two each for R1, R2 and the strap.
    TComposant* r1 = NouveauComposant(1, "R1", {{0, 0}, {1000, 0}});
    r1->Champ(2).Text = "10k";
    r1->Divers.NomType = "RES";
    TComposant* r2 = NouveauComposant(2, "R2", {{3000, 0}, {4000, 0}});
    r2->Champ(2).Text = "1k";
    r2->Divers.NomType = "RES";
    TComposant* c1 = NouveauComposant(3, "C1", {{3000, 3000}, {4000, 3000}});
    c1->Champ(2).Text = "100n";
    c1->Divers.NomType = "CAP";
    c1->GetPastille(0)->DimTP = {100, 100, fRonde};
    c1->GetPastille(1)->DimCu = {200, 100, fRA};
    c1->GetPastille(1)->DimTP = {120, 60, fRect};
    auto* jp = new TComposant;
    // The strap ends fall exactly on pad 2 of R2 and pad 2 of C1, which puts both pads in one net
    // although no segment joins them.
    jp->DefinirCommeStrap({4000, 0}, {4000, 3000}, 160, 80);
    jp->Divers.ID = 4;
    for (TComposant* c : {r1, r2, c1, jp}) t.LCom.Add(c);
    t.LSeg.Add(NouveauSegment({1000, 0}, {3000, 0}, 0));
    // The far end, (5000, 0), meets no pad: the second net counts this segment but gains no pad
    // from it.
    t.LSeg.Add(NouveauSegment({4000, 0}, {5000, 0}, 1));
}

} // namespace

// Holes are grouped by shape, then listed by rising size whatever the order of the pads: the 1 mm
// hole of U1 comes first on the board but after the two of 0.8 mm in the list. Equal holes share
// one line with a count. A round hole is given by one dimension, a rectangular one by both, 150 by
// 100 giving "1.5 x 1 mm".
TEST(RapportTypon, ListeDesTrous)
{
    TTypon t;
    TComposant* c = NouveauComposant(1, "U1", {{0, 0}, {100, 0}, {200, 0}});
    c->GetPastille(0)->DimTP = {100, 100, fRonde};
    c->GetPastille(1)->DimTP = {80, 80, fRonde};
    c->GetPastille(2)->DimTP = {80, 80, fRonde};
    TComposant* d = NouveauComposant(2, "U2", {{0, 500}, {100, 500}});
    d->GetPastille(0)->DimTP = {150, 100, fRect};
    d->GetPastille(1)->DimTP = {300, 100, fExcReG}; // counted, not listed
    t.LCom.Add(c);
    t.LCom.Add(d);
    platform::TStringList l;
    ListerTrou(t, l);
    EXPECT_EQ(Lignes(l), (std::vector<std::string>{"", "Forme: Ronde", "2 trou(s) de 0.8 mm", "1 trou(s) de 1 mm", "",
                                                   "Forme: Rectangulaire", "1 trou(s) de 1.5 x 1 mm"}));

    // Only eccentric holes: nothing.
    TTypon u;
    TComposant* e = NouveauComposant(1, "U1", {{0, 0}});
    e->GetPastille(0)->DimTP = {300, 100, fExcReD};
    u.LCom.Add(e);
    platform::TStringList m;
    ListerTrou(u, m);
    // Not even the empty line and the "Forme" heading are written when no hole can be listed.
    EXPECT_EQ(m.Count(), 0);
}

TEST(RapportTypon, Equipotentiels)
{
    TTypon t;
    platform::TStringList vide;
    // A board without nets gives no line at all, not even the "¤#Reseaux¤" heading that format 1
    // otherwise begins with.
    CalculerEquipotentiel(t, vide, 1);
    EXPECT_EQ(vide.Count(), 0);

    Remplir(t);
    platform::TStringList l0, l1;
    // Format 0 gives each net a heading with its counts and closes it with an empty line. Pads
    // joined to nothing, such as pad 1 of R1, appear in no net. The four pads of net 2 are pad 2
    // of R2, both ends of the strap and pad 2 of C1.
    CalculerEquipotentiel(t, l0, 0);
    EXPECT_EQ(Lignes(l0), (std::vector<std::string>{"- Equipotentiel 1 (Segment: 1, Pastille: 2): ", "  2 de R1",
                                                    "  1 de R2", "",
                                                    "- Equipotentiel 2 (Segment: 1, Pastille: 4, Strap: 1): ",
                                                    "  2 de R2", "  1 de strap", "  2 de strap", "  2 de C1", ""}));
    // Format 1 writes one line per pad: net number, component name, pad number. It runs on the
    // board the call above has already worked on, and must find the same nets under the same
    // numbers.
    CalculerEquipotentiel(t, l1, 1);
    EXPECT_EQ(Lignes(l1), (std::vector<std::string>{"¤#Reseaux¤", "1·R1·2·", "1·R2·1·", "2·R2·2·", "2·strap·1·",
                                                    "2·strap·2·", "2·C1·2·"}));
}

TEST(RapportTypon, EquipotentielSuitLOrdreDesSegmentsAvantRangement)
{
    // A two-segment track from R1's pad 2 to R2's pad 1, laid from R1. The
    // figures turn each track round; the net still starts from the segment
    // that comes first in the document, so R1's pad is listed first. A zero-
    // length segment, freed by the tidy, must not trouble the work list.
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "R1", {{0, 0}, {1000, 0}}));
    t.LCom.Add(NouveauComposant(2, "R2", {{3000, 0}, {4000, 0}}));
    t.LSeg.Add(NouveauSegment({1000, 0}, {2000, 0}, 0));
    t.LSeg.Add(NouveauSegment({2000, 0}, {2000, 0}, 0));
    t.LSeg.Add(NouveauSegment({2000, 0}, {3000, 0}, 0));
    platform::TStringList l;
    CalculerEquipotentiel(t, l, 1);
    EXPECT_EQ(Lignes(l), (std::vector<std::string>{"¤#Reseaux¤", "1·R1·2·", "1·R2·1·"}));
    // The zero-length segment has left the board itself, not just the calculation: three were
    // added, two remain.
    EXPECT_EQ(t.LSeg.Count(), 2);
}

// One board serves three calls of Analyser: without borders, then with borders and a moved
// component, then with a path that cannot be written. The changes add up, so moving a step alters
// what the later ones must expect.
TEST(RapportTypon, Rapport)
{
    essai::EnvironnementTemporaire env;
    TProgressionEnregistreur pro;
    TProgressionTemporaire proT(pro);
    TTypon t;
    t.Div->Feuille->Titre.Text = "Carte d'essai";
    Remplir(t);
    // Index 1 is the component Remplir named R2. In the expected report "R1, 1k" and "1 de R1"
    // therefore mean this one, while "R1, 10k" is the true R1.
    t.LCom.GetComposant(1)->Champ(1).Text = "R1"; // two components named R1
    auto* texte = new TTexteT;
    texte->Text = "Version 2";
    t.LTexte.Add(texte);
    // Joins pad 1 of R1 to pad 1 of C1 and is not marked as routed, so it counts both as the one
    // connection and as the one not routed.
    t.LGui.Add(NouveauGuide(1, 1, 3, 1));
    const std::string chemin = (env.racine / "essai.rap").string();
    ASSERT_TRUE(Analyser(t, chemin));
    // A report for a person's editor: UTF-8, read back as such.
    EXPECT_NE(essai::LireTout(chemin).find("G\xC3\xA9n\xC3\xA9ralit\xC3\xA9"), std::string::npos);
    platform::TStringList r;
    r.LoadFromFile(chemin, platform::EncodageFichier::Utf8);
    std::vector<std::string> l = r.Lignes();
    // Guards the indexing and the erase below, which need the first five lines to exist.
    ASSERT_GT(l.size(), 5u);
    EXPECT_EQ(l[3].rfind("Date de création: ", 0), 0u) << l[3];
    EXPECT_EQ(l[4].rfind("Durée du calcul: ", 0), 0u) << l[4];
    // The creation date and the duration change from run to run. Their beginnings have been
    // checked, so both lines are removed to let the rest be compared exactly; index 3 is now the
    // empty line that followed them.
    l.erase(l.begin() + 3, l.begin() + 5);
    const std::vector<std::string> attendu = {
        "PLAVIREX", "Analyse du typon", chemin, "", ">->- Généralité -<-<", "Titre: Carte d'essai",
        "Nombre de connexion: 1", "Nombre de connexion non routées: 1", "Nombre de piste: 2", "Nombre de zones: 0",
        "", ">->- Liste des composants -<-<", "R1, 10k, RES", "R1, 1k, RES", "C1, 100n, CAP", "strap, strap, ",
        "", ">->- Composants se chevauchant -<-<", "R1 chevauche strap", "C1 chevauche strap", "strap chevauche R1",
        "", ">->- Composants de même nom -<-<", "R1 10k", "R1 1k",
        "", ">->- Pastilles assimilées à une forme rectangulaire -<-<", "2 de C1",
        "", ">->- Diamètre des trous de perçage -<-<",
        "", "Forme: Ronde", "6 trou(s) de 0.8 mm", "1 trou(s) de 1 mm",
        "", "Forme: Rectangulaire", "1 trou(s) de 1.2 x 0.6 mm",
        "", ">->- Liste des équipotentiels -<-<",
        "- Equipotentiel 1 (Segment: 1, Pastille: 2): ", "  2 de R1", "  1 de R1", "",
        "- Equipotentiel 2 (Segment: 1, Pastille: 4, Strap: 1): ", "  2 de R1", "  1 de strap", "  2 de strap",
        "  2 de C1", "",
        "", ">->- Liste des textes -<-<", texte->TexteInfo(),
        "", ">->- Taille -<-<", "Nombre de bordure: 0", "Dimensions non calculables"};
    // The strap touches the 1k component and C1 but gets a single overlap line, naming the one
    // that comes first on the board. The line for the text is taken from TexteInfo, so it follows
    // any change of wording there. Without borders the report ends by saying that the size cannot
    // be worked out.
    EXPECT_EQ(l, attendu);

    // With borders, the size in centimetres; overlapping components listed.
    CreerRectangleBordure({0, 0}, {10000, 5050}, t.LBor);
    // Takes the pads of C1 from (3000, 3000) and (4000, 3000) to (0, 0) and (1000, 0), exactly
    // onto those of the first R1.
    t.LCom.GetComposant(2)->Deplacer({-3000, -3000});
    ASSERT_TRUE(Analyser(t, chemin));
    r.LoadFromFile(chemin, platform::EncodageFichier::Utf8);
    // 10000 by 5050 is 100 mm by 50.5 mm, printed in centimetres with two decimals.
    EXPECT_EQ(r.Lignes().back(), "Dim. maxi.: 10.00 cm x 5.05 cm");
    const auto& m = r.Lignes();
    const auto it = std::find(m.begin(), m.end(), ">->- Composants se chevauchant -<-<");
    ASSERT_NE(it, m.end());
    EXPECT_EQ(*(it + 1), "R1 chevauche C1");
    // The line skipped, at it + 2, belongs to the other component named R1, which still overlaps
    // the strap.
    EXPECT_EQ(*(it + 3), "C1 chevauche R1");

    // A report that cannot be written: a warning, the old file kept.
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    // The folder "absent" is never created, so the file cannot be opened for writing.
    EXPECT_FALSE(Analyser(t, (env.racine / "absent" / "x.rap").string()));
    // The sink is a local variable: it is unregistered so that no later message reaches it once it
    // is gone.
    DefinirMessageSink(nullptr);
    ASSERT_EQ(sink.appels.size(), 1u);
    EXPECT_EQ(sink.appels[0].texte.rfind("Le rapport d'analyse n'a pas pu être écrit.", 0), 0u);
}

// A pad is on the pitch when both its coordinates are multiples of it: with 254, the pad at (254,
// 508) stands at 1 and 2 steps.
TEST(RapportTypon, PasDeRoutage)
{
    TJournalEnregistreur j;
    TJournalTemporaire jt(j);
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "U1", {{254, 508}, {508, 508}}));
    VerifierPasRoutage(t, 254);
    std::vector<std::string> l = Textes(j);
    ASSERT_GT(l.size(), 4u);
    l.erase(l.begin() + 2, l.begin() + 4); // journal file and date
    EXPECT_EQ(l, (std::vector<std::string>{"PLAVIREX", "Routage automatique", "", "     |  ",
                                           "     |  Vérification du pas de routage: 2.540mm",
                                           "     |  (Les composants suivants posent problème)", "     |  ", "", "",
                                           "-->Tous les composants sont au pas"}));
    EXPECT_EQ(j.Lignes.back().Couleur, CouleurJournalVert);
    EXPECT_EQ(j.Affichages, 1);

    j.Lignes.clear();
    // 500 and 300 are not multiples of 254, while the other coordinate of each pad is. The line
    // for a pad names only the axis at fault.
    t.LCom.Add(NouveauComposant(2, "U2", {{254, 500}, {300, 508}}));
    t.LCom.GetComposant(1)->Champ(2).Text = "74HC00";
    // Components are counted, not pads: both pads of U2 are off the pitch and the result is still
    // 1.
    EXPECT_EQ(VerifierPasRoutage(t, 254), 1);
    l = Textes(j);
    const auto it = std::find(l.begin(), l.end(), "Composant U2 / 74HC00");
    ASSERT_NE(it, l.end());
    EXPECT_EQ(*(it + 1), "Pastille 1:  Y=500");
    EXPECT_EQ(*(it + 2), "Pastille 2:  X=300");
    EXPECT_EQ(j.Lignes[static_cast<size_t>(it - l.begin())].Couleur, CouleurJournalBleu);
    EXPECT_EQ(l.back(), "-->Composants posant problème:  1");
    EXPECT_EQ(j.Lignes.back().Couleur, CouleurJournalRouge);
}

TEST(RapportTypon, FichiersImages)
{
    TJournalEnregistreur j;
    TJournalTemporaire jt(j);
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    TTypon t;
    t.NomFichier = "/tmp/carte.pv5";
    EXPECT_EQ(VerifierFichierImage(t), 0);
    EXPECT_EQ(Textes(j).back(), "Tous les fichiers images sont présents");
    EXPECT_EQ(j.Lignes.back().Couleur, CouleurJournalVert);
    EXPECT_TRUE(sink.appels.empty());

    // A picture whose file is nowhere: counted, the journal shown, a warning.
    auto* logo = new TLogoPV;
    // ChargerFichier is not called here: the check finds out by itself that the file is missing.
    logo->Fichier = "/nulle/part/logo.bmp";
    t.LLogo.Add(logo);
    j.Lignes.clear();
    EXPECT_EQ(VerifierFichierImage(t), 1);
    const auto l = Textes(j);
    EXPECT_EQ(l[1], "     |  Vérification de la présence des fichiers images");
    EXPECT_EQ(l[2], "     |  /tmp/carte.pv5");
    EXPECT_NE(std::find(l.begin(), l.end(), "Fichier absent: "), l.end());
    // The counter is not reset between the two checks, so 1 also shows that the first, with
    // nothing missing, did not bring up the journal.
    EXPECT_EQ(j.Affichages, 1);
    ASSERT_EQ(sink.appels.size(), 1u);
    EXPECT_EQ(sink.appels[0].texte, "Nombre de fichiers image introuvables: 1\nConsulter le Journal pour plus de détails.");
    DefinirMessageSink(nullptr);
}

// A picture whose file is there but gave no picture (here cut short) is
// named by the check, which clears the journal its reading wrote to; "Tous
// les fichiers images sont présents" is said only of a board whose pictures
// all show. Under a series (the routing trials
// opening their boards), the check keeps the series' lines and adds its own
// only when a picture is missing or refused.
TEST(RapportTypon, ImagesRefuseesNommeesEtJournalDUneSerie)
{
    essai::EnvironnementTemporaire env;
    std::ofstream(env.home / "petite.bmp", std::ios::binary) << images_test::FaireBmp(40, 20, 24, false);
    const std::string jpeg = images_test::FaireJpeg(200, 100, images_test::CouleurJpegTest);
    // Half the bytes of a JPEG: the file exists, so it is not missing, yet it cannot be read as a
    // picture.
    std::ofstream(env.home / "trop.jpg", std::ios::binary) << jpeg.substr(0, jpeg.size() / 2);
    TJournalEnregistreur j;
    TJournalTemporaire jt(j);
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    TTypon t;
    t.NomFichier = (env.home / "carte.pv5").string();
    // Loads the picture at once and hands the logo to the board; the pointer returned serves to
    // query it or to take it out again.
    auto logo = [&](const std::string& nom) {
        auto* l = new TLogoPV;
        l->Fichier = nom;
        l->ChargerFichier();
        t.LLogo.Add(l);
        return l;
    };
    {
        TImagesDocument images(t.NomFichier, 2000);
        EXPECT_TRUE(logo("petite.bmp")->FichierValide);
        EXPECT_FALSE(logo("trop.jpg")->FichierValide);
    }
    const std::vector<TJournalEnregistreur::TLigne> serie = {{"Essais multiples de routage"},
                                                             {"Essai n° 01: 0/2-->100%"}};
    const TJournalEnregistreur::TLigne refusee{"trop.jpg: Fichier image non valide", CouleurJournalRouge, fsBold};
    const std::string presents = "Tous les fichiers images sont présents";
    // Collects the verdicts on pictures from line `depuis` on. The name of a missing file stands
    // on the line after "Fichier absent: " and is not collected.
    auto nommees = [&](size_t depuis) {
        std::vector<std::string> r;
        for (size_t k = depuis; k < j.Lignes.size(); ++k)
            if (j.Lignes[k].Texte.ends_with(": Fichier image non valide") || j.Lignes[k].Texte == presents
                || j.Lignes[k].Texte == "Fichier absent: ")
                r.push_back(j.Lignes[k].Texte);
        return r;
    };

    for (const bool enSerie : {false, true}) {
        j.Lignes = serie;
        j.Affichages = 0;
        std::optional<TJournalSerie> s;
        // Lives until the end of the pass, so both checks of that pass run under the series.
        if (enSerie) s.emplace();
        EXPECT_EQ(VerifierFichierImage(t), 0) << enSerie;
        // Number of earlier lines that must survive: none outside a series, where the check clears
        // the journal, two under one. With 0 the std::equal below compares an empty range and
        // holds by itself.
        const size_t debut = enSerie ? serie.size() : 0;
        ASSERT_GT(j.Lignes.size(), debut + 2);
        EXPECT_TRUE(std::equal(serie.begin(), serie.begin() + long(debut), j.Lignes.begin()));
        // Under a series, an empty line parts the check from the series' lines.
        EXPECT_EQ(j.Lignes[enSerie ? debut + 2 : 1].Texte, "     |  Vérification de la présence des fichiers images")
            << enSerie;
        EXPECT_EQ(nommees(debut), std::vector<std::string>{refusee.Texte}) << enSerie;
        EXPECT_NE(std::find(j.Lignes.begin(), j.Lignes.end(), refusee), j.Lignes.end());
        EXPECT_EQ(j.Affichages, 1) << enSerie;
        // A refused picture is not a missing one: it brings up the journal but adds nothing to the
        // result and opens no box.
        EXPECT_TRUE(sink.appels.empty()) << enSerie;

        // Missing and refused: both named, the missing one counted in the box.
        TLogoPV* absent = logo("absent.bmp");
        j.Lignes = serie;
        EXPECT_EQ(VerifierFichierImage(t), 1) << enSerie;
        EXPECT_TRUE(std::equal(serie.begin(), serie.begin() + long(debut), j.Lignes.begin()));
        EXPECT_EQ(nommees(debut), (std::vector<std::string>{refusee.Texte, "Fichier absent: "})) << enSerie;
        ASSERT_EQ(sink.appels.size(), 1u);
        EXPECT_EQ(sink.appels[0].texte,
                  "Nombre de fichiers image introuvables: 1\nConsulter le Journal pour plus de détails.");
        sink.appels.clear();
        // Remove only takes the logo out of the list, so it must be deleted here. The board is
        // back to two logos for the next pass.
        t.LLogo.Remove(absent);
        delete absent;
    }

    // Every picture shown: the series' journal stays as it was.
    TObject* trop = t.LLogo.Items(1);
    t.LLogo.Remove(trop);
    delete trop;
    {
        const TJournalSerie s;
        j.Lignes = serie;
        EXPECT_EQ(VerifierFichierImage(t), 0);
        EXPECT_EQ(j.Lignes, serie);
    }
    // The series ended with its block, so the next check clears the journal again and writes its
    // closing line.
    EXPECT_FALSE(TJournalSerie::EnCours());
    j.Lignes = serie;
    EXPECT_EQ(VerifierFichierImage(t), 0);
    EXPECT_EQ(j.Lignes.back().Texte, presents);
    EXPECT_EQ(j.Lignes.front().Texte, "     |  ");
    DefinirMessageSink(nullptr);
}

// The background picture is the board's own: read with the board, a
// relative name is taken from the board's folder whatever the folder the
// program runs in, and the check names it as it names a logo when its file
// is missing (counted in the box) or gave no picture.
TEST(RapportTypon, ImageDeFondAbsenteOuRefuseeNommeeParLaVerification)
{
    essai::EnvironnementTemporaire env;
    namespace fs = std::filesystem;
    fs::create_directories(env.home / "carte");
    fs::create_directories(env.home / "ici");
    std::ofstream(env.home / "carte/fond.bmp", std::ios::binary) << images_test::FaireBmp(30, 10, 24, false);
    std::ofstream(env.home / "carte/abime.bmp", std::ios::binary) << "BM pas une image";
    // Decoys in the folder the program runs in, 8 wide against 30 for the board's own fond.bmp:
    // looking there first would give the wrong width, or find ailleurs.bmp, which the board's
    // folder lacks.
    for (const char* nom : {"fond.bmp", "ailleurs.bmp"})
        std::ofstream(env.home / "ici" / nom, std::ios::binary) << images_test::FaireBmp(8, 8, 24, false);
    TJournalEnregistreur j;
    TJournalTemporaire jt(j);
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    const fs::path avant = fs::current_path();
    fs::current_path(env.home / "ici");
    const std::string presents = "Tous les fichiers images sont présents";
    const std::string boite = "Nombre de fichiers image introuvables: 1\nConsulter le Journal pour plus de détails.";
    // The case with a full path ends in the name of a file that does exist beside the board; it
    // must still count as missing, not be matched by its last part. The damaged file is named but
    // not counted, hence 0.
    const struct {
        std::string nom;
        int32_t largeur; // of the picture read, 0 for none
        std::vector<std::string> nommee; // the check's lines after its title
        int32_t absents;
    } cas[] = {
        {"fond.bmp", 30, {presents}, 0},
        {"", 0, {presents}, 0},
        {"ailleurs.bmp", 0, {"Fichier absent: ", "ailleurs.bmp"}, 1},
        {"C:\\Fonds\\fond.bmp", 0, {"Fichier absent: ", "C:\\Fonds\\fond.bmp"}, 1},
        {"abime.bmp", 0, {"abime.bmp: Fichier image non valide"}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = (env.home / "carte/carte.pv5").string();
        {
            TTypon t;
            t.NomFichier = chemin;
            // The name goes through a saved file because the picture is read when the board is
            // opened.
            t.Div->BmpFond->NomFichier = c.nom;
            t.Div->BmpFond->Visible = true;
            t.EcrireFichier();
        }
        const auto t = TTypon::Ouvrir(chemin);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Div->BmpFond->Bitmap.Largeur, c.largeur);
        j.Lignes.clear();
        j.Affichages = 0;
        sink.appels.clear();
        EXPECT_EQ(VerifierFichierImage(*t), c.absents);
        // The title ends with an empty line.
        const std::vector<std::string> textes = Textes(j);
        const auto titre = std::find(textes.begin(), textes.end(), std::string());
        ASSERT_NE(titre, textes.end());
        EXPECT_EQ(std::vector<std::string>(titre + 1, textes.end()), c.nommee);
        // The journal is brought up only when a picture is missing or refused.
        EXPECT_EQ(j.Affichages, c.nommee.front() == presents ? 0 : 1);
        if (c.absents) {
            ASSERT_EQ(sink.appels.size(), 1u);
            EXPECT_EQ(sink.appels[0].texte, boite);
        } else {
            EXPECT_TRUE(sink.appels.empty());
        }
        EXPECT_EQ(t->Div->BmpFond->NomFichier, c.nom); // kept for the next save
    }
    // The current folder belongs to the whole process, so tests run after this one would otherwise
    // start in "ici".
    fs::current_path(avant);
    DefinirMessageSink(nullptr);
}
