/*
 * Exercises the layout's free helper functions on plain values: unit conversions, captions, Gerber
 * number text, 45-degree corners, status-bar messages and the choice of a file from the program's
 * parameters. Functions that report to the user are given a recording sink, whose calls and panel
 * texts are then compared. Several functions write into an argument, so some tests reuse one
 * variable to see when it is left alone. Two tests change program-wide state, the current sink and
 * the parameter list, and clear it before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "layout/model/UnitesPV.h"
#include "platform/Erreurs.h"

using Genre = TMessageSinkEnregistreur::Genre;

TEST(UnitesPV, Conversions)
{
    // One pas is 254 hundredths of a millimetre, so 0.5 gives 127 and -2 gives -508. 1e8 would
    // give 2.54e10, beyond 32 bits, and has to throw.
    EXPECT_EQ(Conversion_Pas_100mm(0.5), 127);
    EXPECT_EQ(Conversion_Pas_100mm(-2), -508);
    EXPECT_THROW(Conversion_Pas_100mm(1e8), platform::ERangeError);
    EXPECT_DOUBLE_EQ(Conversion_100mm_Pouce(5080), 2.0);
    EXPECT_EQ(FaceOpposee(0), fCo);
    EXPECT_EQ(FaceOpposee(1), fCu);
    EXPECT_EQ(FaceOpposee(3), fNone);
    // The first argument counts the failures: (4 - 1) / 4 is 75 %. A total of zero yields 0
    // instead of a division by zero.
    EXPECT_DOUBLE_EQ(TauxReussite(1, 4), 75.0);
    EXPECT_DOUBLE_EQ(TauxReussite(3, 0), 0.0);
    EXPECT_EQ(InverserTexte("Résumé"), "émuséR");
}

TEST(UnitesPV, Captions)
{
    std::string c = "x";
    GetCaptionAccroFixe(13, c);
    EXPECT_EQ(c, "0.01 mm");
    GetCaptionGrilleFixe(13, c);
    EXPECT_EQ(c, "0.01 mm"); // unchanged: row 13 of the grid is a user step
    GetCaptionGrilleFixe(0, c);
    EXPECT_EQ(c, "1 pas");
    GetCaptionAccroFixe(6, c);
    EXPECT_EQ(c, "1/64 pas");
    // Row 15 shows the last value, 63.5 hundredths of a millimetre, rounded from 0.635 to two
    // decimals; rows 14 and 13 both show the 127.
    GetCaptionAccroPerso(15, 127, 63.5, c);
    EXPECT_EQ(c, "[0.64 mm]");
    GetCaptionAccroPerso(14, 127, 63.5, c);
    EXPECT_EQ(c, "[1.27 mm]");
    GetCaptionAccroPerso(13, 127, 63.5, c);
    EXPECT_EQ(c, "[1.27 mm]");
    GetCaptionGrillePerso(13, 500, 63.5, c);
    EXPECT_EQ(c, "[5 mm]");
    GetCaptionAccroFixe(-1, c);
    GetCaptionAccroFixe(14, c);
    EXPECT_EQ(c, "[5 mm]");
}

TEST(UnitesPV, TexteNombreGerber)
{
    // x is in hundredths of a millimetre. With forme 1 the point is left out and the decimals are
    // padded: 150 in unit 1 is 1.5 mm, or 1.500, hence "1500". With forme 0 the point stays and
    // trailing zeros go, hence "1.5".
    struct Cas {
        uint8_t unite, forme;
        int32_t dec, ent, x;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, 1, 4, 2, 2540, "10000"},  // one inch
        {0, 1, 4, 2, 0, "0"},
        {1, 1, 3, 2, 150, "1500"},
        {1, 1, 3, 2, -150, "-01500"}, // the minus sign stops the removal of zeros
        {1, 1, 3, 2, 12345, "123450"}, // more integer digits than the picture
        {1, 1, 3, 2, 5, "50"},
        {0, 1, 3, 2, 1, "0"},         // rounds to no digit at all: still a number
        {1, 0, 3, 2, 150, "1.5"},
        {0, 0, 3, 2, 2540, "1"},
        {0, 0, 3, 2, 1, "0"},
        {2, 0, 3, 2, 1234, "1234"},   // unknown unit: value as it is
    };
    for (const auto& c : cas) {
        TFormatGerber f;
        f.Unite = c.unite;
        f.FormatNombre = c.forme;
        f.NbDecimale = c.dec;
        f.NbEntier = c.ent;
        EXPECT_EQ(TexteNombreGerber(f, c.x), c.attendu) << int(c.unite) << " " << int(c.forme) << " " << c.x;
    }
}

TEST(UnitesPV, AncienFormat)
{
    TMessageSinkEnregistreur sink;
    EXPECT_FALSE(AncienFormat(sink, "/a/plan.pv5"));
    EXPECT_FALSE(AncienFormat(sink, "/a.pv3/plan"));
    EXPECT_TRUE(sink.appels.empty());
    EXPECT_TRUE(AncienFormat(sink, "C:\\doc\\VIEUX.PV3"));
    EXPECT_TRUE(AncienFormat(sink, "vieux.pvy"));
    ASSERT_EQ(sink.appels.size(), 2u);
    EXPECT_EQ(sink.appels[0].genre, Genre::Avertissement);
    EXPECT_EQ(sink.appels[0].texte,
              "Cette version de Plavirex ne peut ouvrir ce fichier\rVoir l'aide aux rubriques:\r"
              "1 -  Les différentes versions\r2 -  Aux utilisateurs de Plavirex 1.X à 4.X");
}

TEST(UnitesPV, Ligne45Sequence)
{
    // One state object serves the whole sequence, because the corner depends on flags left by the
    // calls before.
    TEtatLigne45 e;
    TPoint c;
    Ligne45({0, 0}, {300, 100}, c, e);
    EXPECT_EQ(c, TPoint(100, 100));
    Ligne45({0, 0}, {300, 0}, c, e);
    EXPECT_EQ(c, TPoint(0, 0));
    EXPECT_TRUE(e.H);
    // Same points as the first call, but H is now set and puts the straight part first: 300 - 100
    // = 200 along X, then the diagonal.
    Ligne45({0, 0}, {300, 100}, c, e);
    EXPECT_EQ(c, TPoint(200, 0));
    // Mostly vertical: H clears, V (set by the first call) keeps the diagonal first.
    Ligne45({0, 0}, {100, 300}, c, e);
    EXPECT_EQ(c, TPoint(100, 100));
    EXPECT_FALSE(e.H);
    Ligne45({0, 0}, {0, 300}, c, e);
    EXPECT_EQ(c, TPoint(0, 0));
    EXPECT_FALSE(e.V);
    Ligne45({0, 0}, {100, 300}, c, e);
    EXPECT_EQ(c, TPoint(0, 200));
}

TEST(UnitesPV, Ligne45Signes)
{
    struct Cas {
        TPoint p, attendu;
    };
    // Fresh flags for each quadrant; the anchor is (1000, 1000).
    const Cas cas[] = {
        {{1300, 900}, {1100, 900}},   // dx > 0, dy < 0
        {{700, 1100}, {900, 1100}},   // dx < 0, dy > 0
        {{700, 900}, {900, 900}},     // both negative
        {{1000, 700}, {1000, 700}},   // dx = 0, dy < 0
    };
    for (const auto& c : cas) {
        TEtatLigne45 e;
        TPoint r;
        // In the last case V is clear and dx is 0, so the straight part comes first and covers all
        // 300: the corner is the target itself, not the anchor.
        Ligne45({1000, 1000}, c.p, r, e);
        EXPECT_EQ(r, c.attendu) << c.p.X << "," << c.p.Y;
    }
}

TEST(UnitesPV, Statut)
{
    TMessageSinkEnregistreur sink;
    // An empty first hint loses its label but keeps the separator after it; an empty last hint
    // takes its separator along.
    InfoMode(sink, "", "Annuler", "");
    EXPECT_EQ(sink.panneaux[3], " \\ BD: Annuler");
    InfoMode(sink, "Placer", "Annuler", "Fin");
    EXPECT_EQ(sink.panneaux[3], "BG: Placer \\ BD: Annuler \\ ESC: Fin");

    sink.appels.clear();
    Buzzer(sink, "Bouton non actif actuellement");
    ASSERT_EQ(sink.appels.size(), 3u);
    EXPECT_EQ(sink.appels[0].genre, Genre::Bip);
    EXPECT_EQ(sink.appels[1].genre, Genre::TexteStatut);
    EXPECT_EQ(sink.appels[1].valeur, 3);
    EXPECT_EQ(sink.appels[1].texte, "Bouton non actif actuellement");
    EXPECT_EQ(sink.appels[2].genre, Genre::EffacerMessageApres);
    EXPECT_EQ(sink.appels[2].valeur, 3000);

    for (auto& p : sink.panneaux) p = "x";
    bool palette = false;
    ViderStatus(sink, "V5.2 Win. 95,98,Me,XP,NT4,2000", [&] { palette = true; });
    EXPECT_EQ(sink.panneaux, (std::vector<std::string>{"", "", "", "V5.2 Win. 95,98,Me,XP,NT4,2000", ""}));
    EXPECT_TRUE(palette);
    EXPECT_EQ(sink.appels.back().genre, Genre::CouleurStatutDefaut);
    EXPECT_EQ(sink.appels.back().valeur, 2);
}

TEST(UnitesPV, SinkDuProgramme)
{
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    Info("bonjour");
    EXPECT_TRUE(AncienFormat("a.pvy"));
    // Detaches the local sink before it goes out of scope. With no sink the next message is
    // dropped, so the count stays at 2.
    DefinirMessageSink(nullptr);
    Info("perdu");
    ASSERT_EQ(sink.appels.size(), 2u);
    EXPECT_EQ(sink.panneaux[3], "bonjour");
}

TEST(UnitesPV, TypeParametre)
{
    namespace fs = std::filesystem;
    const fs::path d = fs::temp_directory_path() / ("layout_param_" + std::to_string(::getpid()));
    fs::create_directories(d);
    const std::string net = (d / "liste.net").string(), tra = (d / "sch ema.tra").string(),
                      pv5 = (d / "carte.pv5").string();
    // The three files hold the same text, so only their names can tell them apart. They have to
    // exist, since a missing layout is passed over.
    for (const auto& f : {net, tra, pv5}) std::ofstream(f) << "x";

    std::string nom = "inchangé";
    DefinirParametres(std::vector<std::string>{});
    EXPECT_EQ(TypeParametre(nom), 0);
    EXPECT_EQ(nom, "inchangé");
    DefinirParametres({net});
    EXPECT_EQ(TypeParametre(nom), 1);
    EXPECT_EQ(nom, net);
    DefinirParametres({net, tra});
    EXPECT_EQ(TypeParametre(nom), 2);
    EXPECT_EQ(nom, tra);
    // The layout wins although it comes first, while the transfer file above won from last place:
    // the kind of file decides, not its position.
    DefinirParametres({pv5, net});
    EXPECT_EQ(TypeParametre(nom), 3);
    EXPECT_EQ(nom, pv5);
    // A named layout that does not exist: the netlist is opened instead.
    DefinirParametres({(d / "absente.pv5").string(), net});
    EXPECT_EQ(TypeParametre(nom), 1);
    EXPECT_EQ(nom, net);
    DefinirParametres(std::vector<std::string>{});
    fs::remove_all(d);
}
