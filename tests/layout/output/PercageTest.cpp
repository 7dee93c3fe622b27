// The drill list and the EXL and ISO drill files.
#include <gtest/gtest.h>

#include "CartesUsinage.h"
#include "layout/output/Percage.h"
#include "platform/StringList.h"

namespace {

// Builds drill lists from a board and a magazine, and compares the EXL (format 0) and ISO (format
// 1) text they give with stored files or lines written out here. Construire collects the holes and
// picks their tools, the safety height and depth are set next, and EcrireFichier writes the lines
// and empties the list. Lengths in the model are hundredths of a millimetre. TListTrou sees later
// changes to the magazine it was given, so that record must outlive the list.
std::string LireDonnee(const std::string& nom)
{
    platform::TStringList l;
    l.LoadFromFile(std::string(SUITE_TEST_DATA) + "/layout/percage/" + nom);
    return l.Octets();
}

// The lines of a file, the creation date (line 4) replaced by "(DATE)".
std::string Fichier(const TTypon& t, uint8_t format, bool commenter, const std::string& nom,
                    const TMagasin& m = MagasinDefaut())
{
    TListTrou l(m);
    l.Construire(t, format, commenter, OrigineCarte);
    l.HauteurSecurite = 1;
    l.Profondeur = 3;
    platform::TStringList lignes;
    l.EcrireFichier(lignes, nom);
    EXPECT_EQ(l.Count(), 0) << "writing frees the holes";
    // The date changes from run to run, so only its prefix is checked before the line is masked
    // for the comparison.
    EXPECT_EQ(lignes[3].rfind("(Date de création: ", 0), 0u) << lignes[3];
    lignes[3] = "(DATE)";
    return lignes.Octets();
}

TEST(Percage, FichiersDeLaCarteOctetPourOctet)
{
    const auto t = CartePercage();
    struct Cas {
        uint8_t format;
        bool commenter;
        const char* nom;
        const char* attendu;
    };
    // The parentheses in the file name also exercise their replacement inside a machining comment.
    for (const Cas& c : {Cas{0, false, "carte (v2).exl", "carte_exl.txt"},
                         Cas{0, true, "carte (v2).exl", "carte_exl_commentee.txt"},
                         Cas{1, false, "carte (v2).iso", "carte_iso.txt"},
                         Cas{1, true, "carte (v2).iso", "carte_iso_commentee.txt"}})
        EXPECT_EQ(Fichier(*t, c.format, c.commenter, c.nom), LireDonnee(c.attendu)) << c.attendu;
}

TEST(Percage, ExempleIsoLigneParLigne)
{
    TTypon t;
    // Collected 12.7 then 10.16: written in the reverse order.
    t.LCom.Add(NouveauComposant(1, "R1", {{1270, -508}, {1016, -508}}));
    TListTrou l(MagasinDefaut());
    l.Construire(t, 1, false, {0, 0});
    l.HauteurSecurite = 1;
    l.Profondeur = 3;
    platform::TStringList lignes;
    l.EcrireFichier(lignes, "C:\\x\\carte.iso");
    lignes[3] = "(DATE)";
    // The model's Y is negated: -508 gives Y5.08. Both holes use T4, so the tool is changed once,
    // and between them the drill rises to Z1 before moving sideways.
    const std::vector<std::string> attendu = {
        "(PLAVIREX)", "(FAO \\ Fichier de perçage)", "(C:\\x\\carte.iso)", "(DATE)", "G00 G90", "T4 M6", "F100",
        "G0 X10.16 Y5.08", "G0 Z1", "G1 Z-3", "G0 Z1", "G0 X12.7 Y5.08", "G1 Z-3", "G0 Z1", "G0 X0 Y0", "G0 Z1",
        "M5 M2"};
    EXPECT_EQ(lignes.Lignes(), attendu);
}

TEST(Percage, ChoixDesOutils)
{
    TMagasin m = MagasinDefaut();
    TListTrou l(m);
    struct Cas {
        int32_t diametre;
        int32_t outil;
    };
    // A tool fits when it is at least as wide as the hole: 80 takes tool 4 exactly, 81 moves on to
    // tool 5. Above 600, the widest default tool, the answer is 0, meaning no tool.
    for (const Cas& c : {Cas{80, 4}, Cas{81, 5}, Cas{50, 1}, Cas{0, 1}, Cas{600, 20}, Cas{601, 0}, Cas{700, 0}})
        EXPECT_EQ(l.ChoisirOutil(c.diametre), c.outil) << c.diametre;
    // A diameter typed as 2.3 mm is 229.99999999999997 hundredths: it still
    // takes a 2.30 mm hole.
    m.p_O_diam[13] = 2.3 * 100;
    // Guards the premise: if the product came out as exactly 230, the next check would no longer
    // exercise the tolerance.
    ASSERT_LT(m.p_O_diam[13], 230);
    EXPECT_EQ(l.ChoisirOutil(230), 14);
    // The magazine is not sorted: the first tool large enough wins.
    m.p_O_diam[0] = 1000;
    EXPECT_EQ(l.ChoisirOutil(80), 1);
}

TEST(Percage, TrousSansOutilComptes)
{
    const auto t = CartePercage();
    TListTrou l(MagasinDefaut());
    l.Construire(*t, 0, false, OrigineCarte);
    EXPECT_EQ(l.NbTrouSansOutil, 1);
    ASSERT_EQ(l.Count(), 4) << "the pad without drill stays in the list, the 7 mm hole does not";
    // Diameter 0 is within the reach of the first tool, so this pad carries tool 1 although
    // nothing is drilled there.
    EXPECT_EQ(l.Trou(0)->Diametre, 0);
    EXPECT_EQ(l.Trou(0)->Outil, 1);
}

TEST(Percage, CarteSansComposant)
{
    TTypon t;
    for (uint8_t f : {uint8_t(0), uint8_t(1)}) {
        TListTrou l(MagasinDefaut());
        l.Construire(t, f, true, {});
        platform::TStringList lignes;
        l.EcrireFichier(lignes, "vide");
        // The date line is copied from the output itself, so it matches whatever the day.
        std::vector<std::string> attendu = {"(PLAVIREX)", "(FAO \\ Fichier de perçage)", "(vide)", lignes[3],
                                            "(introduction)", f == 0 ? "M90" : "G00 G90", "(conclusion)"};
        // EXL closes with M30 alone; ISO returns to the origin and lifts the tool first. Z1
        // appears without HauteurSecurite being set here, so 1 is its initial value.
        if (f == 0) attendu.push_back("M30");
        else attendu.insert(attendu.end(), {"G0 X0 Y0", "G0 Z1", "M5 M2"});
        EXPECT_EQ(lignes.Lignes(), attendu);
    }
}

TEST(Percage, VitesseNulleRefuseLeFichierIso)
{
    const auto t = CartePercage();
    TMagasin m = MagasinDefaut();
    m.p_O_vite[4] = 0; // tool 5
    TListTrou l(m);
    l.Construire(*t, 1, false, OrigineCarte);
    EXPECT_EQ(l.ErreurVitesse(), "La vitesse de l'outil T5 est nulle.\nLe fichier n'est pas créé.");
    // Rebuilding the same list in the other format is enough to change the verdict, as the speed
    // check follows the last Construire.
    l.Construire(*t, 0, false, OrigineCarte);
    EXPECT_EQ(l.ErreurVitesse(), "") << "EXL files carry no speed";
    // Tool 1 at speed 0 only serves the pad without drill, which is no hole.
    m.p_O_vite[4] = 100;
    m.p_O_vite[0] = 0;
    // Tool 5 has its speed back, so an error here could only come from tool 1.
    l.Construire(*t, 1, false, OrigineCarte);
    EXPECT_EQ(l.ErreurVitesse(), "");
}

TEST(Percage, CommentairesSansParentheseImbriquee)
{
    // The parentheses delimit the comment itself, so those inside the name become square brackets.
    EXPECT_EQ(CommentaireUsinage("carte (v2).iso"), "(carte [v2].iso)");
    TTrou t;
    t.Num = 3;
    t.NomComposant = "U(1)";
    t.Pos = {-100, 250};
    t.Diametre = 85;
    t.Outil = 5;
    EXPECT_EQ(t.TexteInfo(), "3 de U(1): Pos=[-100,250] Diam=8.5 Outil=5");
    EXPECT_EQ(t.TexteISO(), "X-1 Y2.5");
    // EXL coordinates are whole thousandths of an inch, 2.54 hundredths of a millimetre: -100 /
    // 2.54 = -39.4 gives -39, and 250 / 2.54 = 98.4 gives 98.
    EXPECT_EQ(t.TexteEXL(), "X-39Y98");
}

} // namespace
