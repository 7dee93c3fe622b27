/*
 * Checks that a TComposant survives the trip through its file format: it is read with LireFichier,
 * inspected field by field, written with EcrireFichier and compared either as bytes or after a
 * second read. The fixture class gives each test a scratch folder, so outputs land there while
 * reference files are only read from the test data. Other tests build input by hand, to cover
 * other line endings, an absent section, text that would split a record, and damaged lines. A
 * failed read must name the file and line and leave the component as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "AidesTest.h"
#include "foundation/SectionTexte.h"
#include "layout/model/Composant.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace fs = std::filesystem;

namespace {

// Handed to each call that writes a component file, so the outputs compared here share one format
// version.
const TVersion Version52{5, 2, ""};

// SUITE_TEST_DATA must be a string macro supplied by the build; the files under it are inputs and
// no test writes there.
std::string Donnee(const std::string& nom) { return std::string(SUITE_TEST_DATA) + "/layout/" + nom; }

// Binary mode keeps CR and LF untranslated, which the byte comparisons depend on. A file that
// cannot be opened gives an empty string, not an error.
std::string Octets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Binary mode again, so that the line ends a test chooses reach the disk unchanged. The stream
// closes on return, so the file is complete before it is read.
void Ecrire(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

// The folder name joins the running test's name and the process id, so tests run in parallel
// processes do not share files. SetUp creates the folder before the test body, and TearDown
// removes it with its content even when an expectation failed.
class DossierTemporaire : public ::testing::Test {
protected:
    fs::path dossier;
    void SetUp() override
    {
        dossier = fs::temp_directory_path()
                  / ("layout_model_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                     + "_" + std::to_string(::getpid()));
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
};

using FichierComposant = DossierTemporaire;

} // namespace

// The strictest check: any field lost, reordered or formatted differently changes the bytes. It
// cannot show that a field landed in the right member, which the next test covers.
TEST_F(FichierComposant, FixtureRelueEtReecriteOctetPourOctet)
{
    TComposant c;
    c.LireFichier(Donnee("complet.cps"));
    c.EcrireFichier(Chemin("copie.cps"), Version52);
    EXPECT_EQ(Octets(Chemin("copie.cps")), Octets(Donnee("complet.cps")));
}

TEST_F(FichierComposant, FixtureLueChampParChamp)
{
    TComposant c;
    c.LireFichier(Donnee("complet.cps"));
    EXPECT_EQ(c.Origine, TPoint(762, 762));
    EXPECT_EQ(c.Divers.ID, 17);
    EXPECT_EQ(c.Divers.Face, fCuCo);
    EXPECT_EQ(c.Divers.Prix, 250);
    EXPECT_EQ(c.Divers.NomFichier, "C:\\Composants\\DIL8.cps");
    EXPECT_EQ(c.Divers.NomType, "DIL8");
    EXPECT_EQ(c.Divers.Designator, "IC");
    EXPECT_EQ(c.Divers.Fabriquant, "Société Générale");
    EXPECT_EQ(c.Divers.Commentaire, "Circuit intégré 8 broches");
    EXPECT_EQ(c.Champ(1).Text, "U1");
    EXPECT_EQ(c.Champ(2).Align, 6);
    EXPECT_EQ(c.Champ(2).Police.Angle, 90);
    EXPECT_EQ(c.Champ(2).Police.Style, 1);
    EXPECT_FALSE(c.Champ(3).Visible);
    EXPECT_EQ(c.Champ(4).Text, "Réf. 3");
    EXPECT_EQ(c.Champ(4).Police.Nom, "varnosti cao");

    // The counts are asserted, not just expected, because the lines after them index into the
    // lists and must not run on a shorter one.
    ASSERT_EQ(c.LCo.Count(), 2);
    EXPECT_EQ(c.LCo.Objet<TContour>(1)->Width, 15);
    ASSERT_EQ(c.LAr.Count(), 2);
    EXPECT_EQ(c.LAr.Objet<TArc>(1)->Style, asPle);
    ASSERT_EQ(c.LZo.Count(), 2);
    EXPECT_EQ(c.LZo.Objet<TZoneDessin>(1)->Count(), 4);
    ASSERT_EQ(c.LPa.Count(), 16);
    // Every shape, and pads on every face set.
    TSetFace faces = 0;
    // The first fifteen pads use shapes 0 to 14 in order, so the index doubles as the expected
    // shape. Pad 15 stands outside this pattern and is checked separately below.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(c.GetPastille(i)->DimCu.Forme, i);
        // Sets one bit per face value modulo 8: a pad whose face is 3 adds 0x08.
        faces |= 1 << (c.GetPastille(i)->Face % 8);
    }
    // 0xFE has bits 1 to 7 set and bit 0 clear, so each nonzero face value occurred and no pad
    // among these had an empty face.
    EXPECT_EQ(faces, 0xFE);
    EXPECT_EQ(c.GetPastille(1)->Nom, "Entrée 1");
    EXPECT_EQ(c.GetPastille(15)->Numero, 300);
    EXPECT_EQ(c.GetPastille(15)->DGerber, 250);
}

TEST_F(FichierComposant, FichierEcritSousWindows)
{
    // Written by an earlier release: blank lines, pads before the other data,
    // pad lines without the isolation pair, no line end after the last line.
    TComposant c;
    c.LireFichier(Donnee("WINDOWS.CPS"));
    EXPECT_EQ(c.Divers.NomFichier, "C:\\Program Files\\Plavirex\\Composants\\RÉSIST.CPS");
    EXPECT_EQ(c.Divers.NomType, "Résistance");
    EXPECT_EQ(c.Divers.Commentaire, "1/4 W ± 5 %");
    EXPECT_EQ(c.Champ(1).Text, "R?");
    EXPECT_EQ(c.Champ(2).Text, "10k");
    ASSERT_EQ(c.LPa.Count(), 2);
    EXPECT_EQ(c.GetPastille(0)->Nom, "Entrée");
    EXPECT_EQ(c.GetPastille(0)->DGerber, 230);
    EXPECT_EQ(c.GetPastille(1)->Nom, "Sortie µ");
    EXPECT_EQ(c.GetPastille(1)->DimCu.Forme, fExcReG);
    EXPECT_EQ(c.LCo.Count(), 1);

    // Written back in today's form and read again: the same footprint.
    c.EcrireFichier(Chemin("r.cps"), Version52);
    TComposant d;
    d.LireFichier(Chemin("r.cps"));
    // Compared with what was read from the old file, not with its bytes, since the rewritten
    // layout differs from the old one.
    EXPECT_EQ(d.Divers, c.Divers);
    EXPECT_EQ(d.GetPastille(0)->EcrireFichier(), c.GetPastille(0)->EcrireFichier());
}

TEST_F(FichierComposant, FinsDeLigneIndifferentes)
{
    // Derives two variants from the CRLF fixture by dropping one half of each line end: "A\r\nB"
    // becomes "A\nB" in lf and "A\rB" in cr.
    const std::string crlf = Octets(Donnee("complet.cps"));
    std::string lf;
    std::string cr;
    for (size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r') {
            cr += '\r';
            continue;
        }
        if (crlf[i] == '\n') {
            lf += '\n';
            continue;
        }
        lf += crlf[i];
        cr += crlf[i];
    }
    for (const auto& [nom, octets] : {std::pair{"lf.cps", lf}, std::pair{"cr.cps", cr}}) {
        Ecrire(Chemin(nom), octets);
        TComposant c;
        c.LireFichier(Chemin(nom));
        c.EcrireFichier(Chemin("sortie.cps"), Version52);
        // Whatever line ends came in, the writer puts out CRLF, so both variants must return to
        // the original bytes.
        EXPECT_EQ(Octets(Chemin("sortie.cps")), crlf) << nom;
    }
}

// An untouched component is written, then read into one that was modified first. The stale "autre"
// and price 1 must be replaced by the values from the file.
TEST_F(FichierComposant, NouveauComposant)
{
    TComposant c;
    c.EcrireFichier(Chemin("nouveau.cps"), Version52);
    platform::TStringList lignes;
    lignes.LoadFromFile(Chemin("nouveau.cps"));
    // Empty lists produce no section at all, not an empty one; IndexOf gives -1 when the marker
    // line is absent.
    for (const char* s : {"#Contour", "#Arc", "#ZoneDessin", "#Pastille"})
        EXPECT_EQ(lignes.IndexOf(EcrireSection(s)), -1) << s;
    EXPECT_EQ(lignes[0], "<< Composant Plavirex >>");
    EXPECT_EQ(lignes[lignes.Count() - 1], "¤#FIN¤");

    TComposant d;
    d.Champ(1).Text = "autre";
    d.Divers.Prix = 1;
    d.LireFichier(Chemin("nouveau.cps"));
    EXPECT_EQ(d.Champ(1).Text, "Nom");
    EXPECT_EQ(d.Champ(2).Text, "Valeur");
    EXPECT_TRUE(d.Champ(2).Visible);
    EXPECT_FALSE(d.Champ(3).Visible);
    EXPECT_EQ(d.Champ(3).Pos, TPoint(762, 1412));
    EXPECT_EQ(d.Divers.Designator, "Abr.");
    EXPECT_EQ(d.Divers.Prix, 100);
    EXPECT_EQ(d.Origine, TPoint(762, 762));
    EXPECT_EQ(d.LCo.Count() + d.LAr.Count() + d.LZo.Count() + d.LPa.Count(), 0);
}

TEST_F(FichierComposant, SansSectionAutre)
{
    // The literals are split after each \xB7 because a hex escape swallows the hex digits that
    // follow it: "\xB70" would be read as one escape. The file holds one-byte separators, and the
    // sixth of this pad's 22 fields is empty.
    Ecrire(Chemin("vide.cps"), "<< Composant Plavirex >>\r\n\xA4#Pastille\xA4\r\n"
                               "0\xB7" "0\xB7" "1\xB7" "0\xB7" "0\xB7\xB7" "0\xB7" "3\xB7" "1\xB7"
                               "100\xB7" "100\xB7" "0\xB7" "100\xB7" "100\xB7" "0\xB7" "50\xB7" "50\xB7" "0\xB7"
                               "0\xB7" "0\xB7" "0\xB7" "0\xB7\r\n\xA4#FIN\xA4\r\n");
    TComposant c;
    c.LireFichier(Chemin("vide.cps"));
    EXPECT_EQ(c.LPa.Count(), 1);
    // With no section to supply them, the texts and origin keep the values of a new component.
    EXPECT_EQ(c.Champ(1).Text, "Nom");
    EXPECT_EQ(c.Origine, TPoint(762, 762));
}

TEST_F(FichierComposant, TexteIllisibleRemplace)
{
    // A text that would break its line is made safe when written.
    TComposant c;
    // C2 B7 is the field separator as UTF-8, the form text has in memory; on disk it is the single
    // byte B7. Unchanged, it would split this field in two.
    c.Champ(1).Text = "a\xC2\xB7" "b";
    c.Divers.Commentaire = "ligne 1\r\nligne 2";
    c.EcrireFichier(Chemin("n.cps"), Version52);
    TComposant d;
    d.LireFichier(Chemin("n.cps"));
    EXPECT_EQ(d.Champ(1).Text, NettoyerChamp(c.Champ(1).Text));
    EXPECT_EQ(d.Divers.Commentaire, NettoyerChamp(c.Divers.Commentaire));
    // The neighbouring text is intact, so the cleaned field did not shift those after it.
    EXPECT_EQ(d.Champ(2).Text, "Valeur");
}

TEST_F(FichierComposant, ErreurDeLectureNommeFichierEtLigne)
{
    const std::string original = Octets(Donnee("complet.cps"));
    // Lines of the fixture, counted from 1 as an editor shows them.
    struct Cas {
        int ligne;
        std::string remplacement;
        const char* genre;
    };
    // Each case replaces one line. The kinds "index" and "range" both expect ERangeError;
    // "conversion" expects EConvertError and "overflow" EIntOverflow. The radius 2147483400 fits a
    // 32-bit integer, only 247 below its maximum, yet must be refused. The last case uses the one
    // 32-bit value whose negation does not fit.
    const Cas cas[] = {
        {24, "254\xB7-127\xB7", "index"},                       // short pad line
        {25, "508\xB7-254\xB7" "3\xB7" "4x\xB7", "conversion"},  // bad number
        {14, "0\xB7" "0\xB7" "1000\xB7" "0\xB7", "index"},       // short outline line
        {8, "17\xB7" "300\xB7", "range"},                        // placement byte out of range... and short
        {7, "762\xB7", "index"},                                 // origin without Y
        {20, "0\xB7" "1\xB7" "0\xB7" "9\xB7" "0\xB7" "0\xB7" "1\xB7" "2\xB7", "index"}, // zone: 9 vertices announced
        // Values that would overflow once the component is sized or searched:
        // an arc's radius beyond the readers' bounds, an ID without negation.
        {17, "500\xB7" "250\xB7" "-2147483648\xB7" "0\xB7" "180\xB7" "20\xB7" "0\xB7" "0\xB7", "range"},
        {17, "500\xB7" "250\xB7" "2147483400\xB7" "0\xB7" "180\xB7" "20\xB7" "0\xB7" "0\xB7", "range"},
        {8, "-2147483648\xB7" "3\xB7" "0\xB7" "250\xB7" "a\xB7" "b\xB7" "IC\xB7" "1\xB7" "\xB7" "\xB7" "\xB7", "overflow"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        // Replace line c.ligne.
        std::string octets;
        int n = 1;
        size_t debut = 0;
        // Copies the fixture line by line, swapping in the replacement when n reaches the wanted
        // line. The last line must end in CRLF too, since the next start is computed from the
        // terminator found.
        while (debut < original.size()) {
            size_t fin = original.find("\r\n", debut);
            std::string l = original.substr(debut, fin - debut);
            octets += (n == c.ligne ? c.remplacement : l) + "\r\n";
            ++n;
            debut = fin + 2;
        }
        // A blank line before the record must not shift the line reported.
        octets.insert(octets.find("\xA4#Autre"), "\r\n");
        Ecrire(Chemin("faux.cps"), octets);

        TComposant comp;
        // Gives the component recognisable content, so that a read which clears or overwrites it
        // before failing is noticed.
        comp.Champ(1).Text = "Avant";
        auto* p = new TPastille;
        p->Numero = 99;
        comp.LPa.Add(p);
        try {
            comp.LireFichier(Chemin("faux.cps"));
            ADD_FAILURE() << "pas d'erreur";
        } catch (const platform::Exception& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(Chemin("faux.cps")), std::string::npos) << m;
            EXPECT_NE(m.find("ligne " + std::to_string(c.ligne + 1)), std::string::npos) << m;
            if (std::string(c.genre) == "conversion") EXPECT_NE(dynamic_cast<const platform::EConvertError*>(&e), nullptr);
            else if (std::string(c.genre) == "overflow") EXPECT_NE(dynamic_cast<const platform::EIntOverflow*>(&e), nullptr) << m;
            else EXPECT_NE(dynamic_cast<const platform::ERangeError*>(&e), nullptr) << m;
        }
        // Nothing half-read reached the component.
        EXPECT_EQ(comp.Champ(1).Text, "Avant");
        // The one pad is the one added above. In the pad cases the outlines come earlier in the
        // file and were already parsed, so an empty LCo shows that results are handed over only
        // after the whole read succeeds.
        EXPECT_EQ(comp.LPa.Count(), 1);
        EXPECT_EQ(comp.LCo.Count(), 0);
        EXPECT_EQ(comp.Divers.ID, 0);
    }
}

// A missing file has its own exception type, distinct from those for bad content.
TEST_F(FichierComposant, FichierAbsent)
{
    TComposant c;
    EXPECT_THROW(c.LireFichier(Chemin("absent.cps")), platform::EFileError);
}
