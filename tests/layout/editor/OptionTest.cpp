// The layout options record and its file.
#include <gtest/gtest.h>

#include "EssaiPV.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"

using essai_pv::Monde;

namespace {

// Counts the names that ReadSection lists for one section, so a key added to or dropped from the
// written file changes the total even when its value is not checked by name.
int NombreCles(const platform::TMemIniFile& ini, const std::string& section)
{
    platform::TStringList cles;
    ini.ReadSection(section, cles);
    return static_cast<int>(cles.Count());
}

} // namespace

TEST(Option, UnPremierLancementEcritToutesLesClesAvecLeursDefauts)
{
    Monde monde;
    // No file may exist yet. LireOptionPerso is the sole call before the next check, so the file
    // found there was created by the read itself, without EcrireOptionPerso.
    ASSERT_FALSE(std::filesystem::exists(monde.FichierOptions()));
    LireOptionPerso();
    ASSERT_TRUE(std::filesystem::exists(monde.FichierOptions()));
    platform::TMemIniFile ini(monde.FichierOptions());
    platform::TStringList sections;
    ini.ReadSections(sections);
    // This one must be an ASSERT: the loop below indexes six sections, and a shorter list has to
    // stop the test first.
    ASSERT_EQ(sections.Count(), 6);
    // Sections are compared position by position, so writing them in another order fails even if
    // their contents are right.
    const char* ordre[] = {"Couleur", "Old_Fichier", "Preference", "Demarrage", "Dlg_wait", "Usinage"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sections[i], ordre[i]);
    EXPECT_EQ(NombreCles(ini, "Couleur"), 16);
    EXPECT_EQ(NombreCles(ini, "Old_Fichier"), 3);
    EXPECT_EQ(NombreCles(ini, "Preference"), 47);
    EXPECT_EQ(NombreCles(ini, "Demarrage"), 13);
    EXPECT_EQ(NombreCles(ini, "Dlg_wait"), 2);
    // vector, 5 drilling fields, 60 tool keys, 5 Gerber values, 14 switches, 8 milling values.
    EXPECT_EQ(NombreCles(ini, "Usinage"), 93);

    // Colours are stored as decimal text: 12632256 is 0xC0C0C0 and 255 is 0x0000FF.
    EXPECT_EQ(ini.ReadString("Couleur", "ncolor0", ""), "12632256");
    EXPECT_EQ(ini.ReadString("Couleur", "ncolor2", ""), "255");
    EXPECT_EQ(ini.ReadString("Preference", "piste45", ""), "1");
    EXPECT_EQ(ini.ReadString("Preference", "conf_delete", ""), "0");
    EXPECT_EQ(ini.ReadString("Preference", "Sou_Kz", ""), "1.1");
    EXPECT_EQ(ini.ReadString("Preference", "accro2", ""), "63.5");
    EXPECT_EQ(ini.ReadString("Demarrage", "dem1", ""), "3");
    EXPECT_EQ(ini.ReadString("Demarrage", "dem9", ""), "8");
    EXPECT_EQ(ini.ReadString("Usinage", "p_O_diam1", ""), "50");
    EXPECT_EQ(ini.ReadString("Usinage", "p_O_vite12", ""), "80");
    EXPECT_EQ(ini.ReadString("Usinage", "p_O_diam20", ""), "600");
    EXPECT_EQ(ini.ReadString("Usinage", "p_O_vite20", ""), "40");
    // The fallback "x" differs from the expected text, so a key that was never written fails here
    // and cannot pass for a stored 0.
    EXPECT_EQ(ini.ReadString("Usinage", "p_O_diam21", "x"), "0");
    EXPECT_EQ(ini.ReadString("Usinage", "p_O_vite30", "x"), "0");
    EXPECT_EQ(ini.ReadString("Usinage", "p_charly", "?"), "");
    // The expected path is built from the current folder settings, since it depends on where the
    // test runs.
    EXPECT_EQ(ini.ReadString("Usinage", "vector", ""), OptionDossier.PV_RepFAO + "vectorisation.txt");
    EXPECT_EQ(ini.ReadString("Usinage", "g_unite", ""), "1");
    // Fixed digits and the "0X0" macro prefix: what gerbv reads.
    EXPECT_EQ(ini.ReadString("Usinage", "g_format", ""), "1");
    EXPECT_EQ(ini.ReadString("Usinage", "gX_inclurex", ""), "0");
    EXPECT_EQ(ini.ReadString("Usinage", "fao_d_Doutil", ""), "0.8");
}

TEST(Option, UneCleAbsentePrendSonDefautEtUneValeurHorsBornesEstRamenee)
{
    Monde monde;
    // The file mixes absent keys, text that is not a number, values beyond either end of a range
    // and valid values, so one read covers each way a key can be treated.
    essai::EcrireTout(monde.FichierOptions(),
                      "[Preference]\n"
                      "bak_min=0\n"       // would save at every tick
                      "bak_nom=99\n"
                      "accro1=-5\n"       // would stop the snapping
                      "grille2=abc\n"     // not a number
                      "Sou_Kz=100\n"
                      "methv=7\n"
                      "largeur1=600\n"
                      "editeur=/usr/bin/gedit\n"
                      "[Demarrage]\n"
                      "dem1=2\n"
                      "dem7=12\n"
                      "dem9=-1\n"
                      "[Couleur]\n"
                      "ncolor3=-1\n"
                      "ncolor4=255\n"
                      "[Usinage]\n"
                      "g_formatD=5\n"
                      "g_formatG=9\n");
    LireOptionPerso();
    EXPECT_EQ(Option.grille1, 127) << "missing key";
    EXPECT_EQ(Option.grille2, 63.5) << "not a number";
    // Both ends of a range are exercised: 0 is raised to 1 here, and 99 is lowered to 10 on the
    // next line.
    EXPECT_EQ(Option.bak_min, 1);
    EXPECT_EQ(Option.bak_nom, 10);
    EXPECT_EQ(Option.accro1, 10);
    EXPECT_EQ(Option.Sou_Kz, 10);
    EXPECT_EQ(Option.methv, 3);
    EXPECT_EQ(Option.largeur1, 500);
    EXPECT_EQ(Option.editeur, "/usr/bin/gedit");
    EXPECT_EQ(Option.dem1, 2);
    EXPECT_EQ(Option.dem7, 7);
    // The default of this key is 8, as the first-launch test shows. Getting 0 from -1 therefore
    // proves that the value is brought to the nearest bound and not replaced by its default.
    EXPECT_EQ(Option.dem9, 0);
    // Colours behave differently: -1 gives the grey 0x808080, not the lower bound 0.
    EXPECT_EQ(Option.ncolor[3], 0x808080);
    EXPECT_EQ(Option.ncolor[4], 255);
    EXPECT_EQ(Option.Gerber.g_formatD, 5);
    EXPECT_EQ(Option.Gerber.g_formatG, 6);
    // The Usinage section exists here but holds just two Gerber keys, so defaults have to be
    // applied key by key, not only when a whole section is missing.
    EXPECT_EQ(Option.magasin.p_O_diam[9], 140) << "missing tools take the defaults";
}

TEST(Option, UnRedemarrageRetrouveToutCeQuiAEteEcrit)
{
    Monde monde;
    LireOptionPerso();
    // Every slot gets its own pair of values, for example 17.5 and 297 for i = 3, so shifted slots
    // or exchanged diameters and speeds show up. The halves also check that decimals survive the
    // file, and they are exact in binary, which allows plain equality.
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        Option.magasin.p_O_diam[i] = 10 + i * 2.5;
        Option.magasin.p_O_vite[i] = 300 - i;
    }
    Option.Gerber.g_formatD = 4;
    Option.Gerber.g_formatG = 3;
    Option.ancien = {"/Cartes/Alim 12V.pv5", "/b/Ampli.PV5", ""};
    // Alternating values make an exchange of two neighbouring switches visible.
    Option.Gerber.gX_Creer = {true, false, true, false, true, false};
    Option.Sou_Kz = 1.25;
    Option.dem1 = 2;
    EcrireOptionPerso();
    // The copy has to be taken before the global record is cleared, because it is the reference
    // for the comparisons below.
    const TOption ecrit = Option;
    // Clearing the global record ensures that the values compared afterwards come from the file.
    // Without this, a read that did nothing would still pass.
    Option = TOption{};
    LireOptionPerso();
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        EXPECT_EQ(Option.magasin.p_O_diam[i], ecrit.magasin.p_O_diam[i]) << i;
        EXPECT_EQ(Option.magasin.p_O_vite[i], ecrit.magasin.p_O_vite[i]) << i;
    }
    EXPECT_EQ(Option.Gerber.g_formatD, 4);
    EXPECT_EQ(Option.Gerber.g_formatG, 3);
    EXPECT_EQ(Option.ancien, ecrit.ancien) << "paths keep their case";
    EXPECT_EQ(Option.Gerber.gX_Creer, ecrit.Gerber.gX_Creer);
    EXPECT_EQ(Option.Sou_Kz, 1.25);
    EXPECT_EQ(Option.dem1, 2);
}

TEST(Option, LesValeursDesDialoguesDuFichierSontGardees)
{
    Monde monde;
    // The file starts with a section that is not among the six option sections, so saving has to
    // merge into the existing content instead of replacing it.
    essai::EcrireTout(monde.FichierOptions(), "[TDlg115]\nSN1=7\n");
    LireOptionPerso();
    EcrireOptionPerso();
    platform::TMemIniFile ini(monde.FichierOptions());
    EXPECT_EQ(ini.ReadString("TDlg115", "SN1", ""), "7");
    // Finding an option section proves that the file really was rewritten, so the dialog value did
    // not survive merely because nothing was saved.
    EXPECT_TRUE(ini.SectionExists("Usinage"));
}

TEST(Option, UnMagasinDePercageRelitSesTrenteOutils)
{
    Monde monde;
    TMagasin m;
    // Diameters start at 100 and speeds run from 50 to 79 over the thirty tools, so the two ranges
    // never overlap and a mix-up cannot go unnoticed.
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        m.p_O_diam[i] = 100 + i;
        m.p_O_vite[i] = 50 + i;
    }
    const std::string fichier = (monde.env.racine / "outils.mag").string();
    {
        // The inner scope ends the writing object before the file is opened again, so the second
        // object has to get its values from disk.
        platform::TMemIniFile ini(fichier);
        EcrireMagasin(ini, m);
        ini.UpdateFile();
    }
    platform::TMemIniFile ini(fichier);
    TMagasin lu;
    LireMagasin(ini, lu);
    EXPECT_EQ(lu.p_O_diam, m.p_O_diam);
    EXPECT_EQ(lu.p_O_vite, m.p_O_vite);
}

TEST(Option, RemiseAZeroEtCouleurDesFaces)
{
    Monde monde;
    TOption o;
    // Index 25 is tool 26, beyond the twenty tools that the reset covers. The odd value 777 shows
    // whether it was touched.
    o.magasin.p_O_diam[25] = 777;
    o.bak_auto = true;
    o.ancien[0] = "/x.pv5";
    RAZOptionPerso(o);
    EXPECT_EQ(o.magasin.p_O_diam[25], 777) << "tools 21 to 30 are not part of the reset";
    EXPECT_FALSE(o.bak_auto);
    EXPECT_EQ(o.ancien[0], "");
    EXPECT_EQ(o.magasin.p_O_diam[16], 400);
    // CouleurFace receives only a face number, so the reset record must first become the global
    // Option for its colours to be used.
    Option = o;
    EXPECT_EQ(CouleurFace(0), 0x008000);
    EXPECT_EQ(CouleurFace(1), 0x0000FF);
    EXPECT_EQ(CouleurFace(2), 0);
}

TEST(Option, ChaqueCleDeDemarrageDonneSaCoucheVisible)
{
    // Each start-up key turned off alone turns off its own layer and no other,
    // both ways: a crossed pair would show the wrong layer in new windows.
    struct Cas {
        const char* cle;
        // The two functions of a row describe the same change from both sides: this one alters the
        // option, the next alters the expected layers. The lambdas capture nothing, which lets
        // them convert to plain function pointers.
        void (*eteindre)(TOption&);
        void (*effacer)(TCV&);
    };
    // dem1 holds both faces in one number: 3 shows both, 2 leaves sfCo and 1 leaves sfCu. Turning
    // copper off therefore means storing 2, while the other rows each clear a single boolean.
    const Cas cas[] = {
        {"dem1 cuivre", [](TOption& o) { o.dem1 = 2; }, [](TCV& c) { c.Face = sfCo; }},
        {"dem1 composants", [](TOption& o) { o.dem1 = 1; }, [](TCV& c) { c.Face = sfCu; }},
        {"dem4_1", [](TOption& o) { o.dem4_1 = false; }, [](TCV& c) { c.ContourCu = false; }},
        {"dem4_2", [](TOption& o) { o.dem4_2 = false; }, [](TCV& c) { c.ContourCo = false; }},
        {"dem4_3", [](TOption& o) { o.dem4_3 = false; }, [](TCV& c) { c.Champ = false; }},
        {"dem3", [](TOption& o) { o.dem3 = false; }, [](TCV& c) { c.Past = false; }},
        {"dem5", [](TOption& o) { o.dem5 = false; }, [](TCV& c) { c.Past_Trou = false; }},
        {"dem6", [](TOption& o) { o.dem6 = false; }, [](TCV& c) { c.Past_Num = false; }},
        {"dem12", [](TOption& o) { o.dem12 = false; }, [](TCV& c) { c.PmVideCo = false; }},
    };
    TOption tout;
    tout.dem1 = 3;
    tout.dem3 = tout.dem4_1 = tout.dem4_2 = tout.dem4_3 = tout.dem5 = tout.dem6 = tout.dem12 = true;
    const TCV toutes{sfCuCo, true, true, true, true, true, true, true};
    // The all-on state is checked first, so a failure in a later row points to the switch named in
    // that row.
    EXPECT_EQ(CouchesDemarrage(tout), toutes);
    for (const Cas& c : cas) {
        // Each row starts from a fresh copy, otherwise the switches turned off by earlier rows
        // would add up.
        TOption o = tout;
        c.eteindre(o);
        TCV attendu = toutes;
        c.effacer(attendu);
        EXPECT_EQ(CouchesDemarrage(o), attendu) << c.cle;
        // The reverse direction also starts with everything on, so DefinirCouchesDemarrage has to
        // clear the right key itself.
        TOption relu = tout;
        DefinirCouchesDemarrage(relu, attendu);
        EXPECT_EQ(CouchesDemarrage(relu), attendu) << c.cle;
        // The stored number is compared as well as the layers it yields: 2 and 1 for the first two
        // rows, and an unchanged 3 for the others.
        EXPECT_EQ(relu.dem1, o.dem1) << c.cle;
    }
}
