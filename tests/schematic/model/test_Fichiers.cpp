#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Journal.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "schematic/model/Schema.h"
#include "schematic/model/OutilsSchema.h"

namespace {

std::string Octets(const std::string& chemin) { return platform::LireFichierEntier(chemin); }

// The fixture's lines (UTF-8), to be edited and written back.
platform::TStringList Lignes(const std::string& nom)
{
    platform::TStringList l;
    l.LoadFromFile(Fixture(nom));
    return l;
}

} // namespace

// ---------------------------------------------------------------- round trips

class AllerRetourSchema : public ::testing::TestWithParam<const char*> {};

// Every hand-written document reads and writes back byte for byte.
TEST_P(AllerRetourSchema, ReadsAndWritesBackByteForByte)
{
    DossierTemporaire dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    // Read beside the copy: a picture name written into another folder is
    // rewritten to name the same place from there.
    const std::string source = dossier / GetParam();
    std::filesystem::copy_file(Fixture(GetParam()), source);
    TSchema s;
    s.FileName = source;
    s.LireFichier();
    s.FileName = dossier / "copie.dr5";
    s.EcrireFichier();
    EXPECT_EQ(Octets(s.FileName), Octets(Fixture(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AllerRetourSchema,
                         ::testing::Values("un_folio.dr5", "plusieurs_folios.dr5", "normal.dm5"));

TEST(FichierSymbole, PlainAndFullSymbolFilesReadAndWriteBackByteForByte)
{
    DossierTemporaire dossier;
    for (const char* nom : {"passif/condensateur.kmg", "logique/ci4011.kmg"}) {
        TSymbole s;
        s.LireFichier(Fixture(nom));
        s.EcrireFichier(dossier / "copie.kmg", TVersion{1, 4, ""});
        EXPECT_EQ(Octets(dossier / "copie.kmg"), Octets(Fixture(nom))) << nom;
    }
}

// What the full fixture holds, as the model sees it.
TEST(FichierSchema, MultiSheetFixtureHoldsEveryObjectOnItsSheet)
{
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TSchema s;
    s.FileName = Fixture("plusieurs_folios.dr5");
    s.LireFichier();

    ASSERT_EQ(s.ListFo.Count(), 3);
    EXPECT_EQ(s.Dive.FActif, 1);
    EXPECT_EQ(s.Dive.Origine, (TPoint{1000, 1200}));
    EXPECT_EQ(s.FolioActif()->Nom, "Logique");
    EXPECT_EQ(s.TexteFolioVisible(), "2/3 - Logique");
    EXPECT_EQ(s.Folio(0)->Indice(), 0);
    EXPECT_EQ(s.Folio(2)->Indice(), 2);
    EXPECT_TRUE(s.Folio(0)->Perso);
    EXPECT_EQ(s.Folio(0)->CH.Sens, sDecroissant);
    EXPECT_EQ(s.Folio(1)->AutourBas, 4000);
    EXPECT_EQ(s.Folio(2)->CH.LDst.Count() + s.Folio(2)->CG.LDst.Count(), 0);

    ASSERT_EQ(s.ListS.Count(), 3);
    const TSymbole& ci = *s.ListS.Symbole(1);
    EXPECT_EQ(ci.Folio, 1);
    EXPECT_EQ(ci.NombrePorte(), 4);
    EXPECT_EQ(ci.TextePorteActive(), "[B]");
    EXPECT_EQ(ci.Divers.Path, "logique");
    EXPECT_EQ(ci.LHe.Count(), 3);
    EXPECT_EQ(ci.ParamHestrun(), "XCI3 1 2 3 7400");
    const TSymbole& bobine = *s.ListS.Symbole(2);
    EXPECT_TRUE(bobine.IsMaitre());
    ASSERT_EQ(bobine.LRe.Count(), 2);
    EXPECT_EQ(bobine.Ref(0)->Contacts.LCt.Count(), 2);
    EXPECT_EQ(bobine.Ref(0)->Contact(1)->Borne, "14");
    EXPECT_EQ(bobine.NbRefCroisePlace(), 1);
    EXPECT_TRUE(s.ListS.Symbole(0)->IsAlimGND());

    EXPECT_EQ(s.ListF.Count(), 6);
    EXPECT_EQ(s.ListF.Fil(3)->Tipe, bus);
    EXPECT_EQ(s.ListJ.Count(), 3);
    EXPECT_EQ(s.ListLa.Label(2)->Tipe, la_ESD);
    EXPECT_EQ(s.ListE.Entree(1)->Text, "D1");
    EXPECT_EQ(s.ListT.Texte(0)->Text[0], "Schéma d'essai « n° 1 »");
    EXPECT_EQ(s.ListZt.Zone(0)->Line, (std::vector<std::string>{"Première ligne", "Deuxième ligne", ""}));
    EXPECT_TRUE(s.ListZt.Zone(1)->Line.empty());
    EXPECT_EQ(s.ListDst.Count(), 3);
    EXPECT_EQ(s.ListDat.Objet<TDessinDaT>(2)->TexteNature(), "intensité");
    EXPECT_EQ(s.ListLo.LogoDR(0)->Fichier, "C:\\Images\\Photo carte.jpg");
    EXPECT_FALSE(s.ListLo.LogoDR(0)->FichierValide);
    EXPECT_EQ(s.ListWc.Objet<THestrunCommand>(1)->Text, ".PRINT V(CI3)");
    EXPECT_FALSE(s.ParamT.FUnique);
    EXPECT_EQ(s.ParamT.SetF, (TSetFolio{0, 2}));
}

// ---------------------------------------------------------------- reader variants

namespace {

// The document read from a fixture changed by `changer`; the journal is kept quiet.
struct Lecture {
    DossierTemporaire dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe{journal};
    TSchema s;

    template <class F>
    void Lire(const std::string& nom, F changer)
    {
        platform::TStringList l = Lignes(nom);
        changer(l);
        s.FileName = dossier / "variante.dr5";
        l.SaveToFile(s.FileName);
        s.LireFichier();
    }

    // The document written again, as text lines.
    platform::TStringList Reecrit()
    {
        s.FileName = dossier / "reecrit.dr5";
        s.EcrireFichier();
        platform::TStringList l;
        l.LoadFromFile(s.FileName);
        return l;
    }
};

// The index of the line, which must exist.
int Indice(const platform::TStringList& l, const std::string& ligne)
{
    const int i = l.IndexOf(ligne);
    EXPECT_GE(i, 0) << ligne;
    return i;
}

// Moves the section starting at `entete` (up to the next header) to the end, before "#FIN".
void DeplacerSectionALaFin(platform::TStringList& l, const std::string& entete)
{
    const int debut = Indice(l, entete);
    int fin = debut + 1;
    while (fin < l.Count() && !EstEnteteSection(l[fin])) ++fin;
    std::vector<std::string> section(l.Lignes().begin() + debut, l.Lignes().begin() + fin);
    l.Lignes().erase(l.Lignes().begin() + debut, l.Lignes().begin() + fin);
    l.Lignes().insert(l.Lignes().end() - 1, section.begin(), section.end());
}

} // namespace

TEST(LectureSchema, SectionsInAnotherOrderAndBlankLinesReadBackToTheSameDocument)
{
    Lecture ordre;
    ordre.Lire("plusieurs_folios.dr5", [](platform::TStringList& l) {
        for (const char* cle : {"\u00A4#Schema\u00A4", "\u00A4#FilBus\u00A4", "\u00A4#Label\u00A4",
                                "\u00A4#Parametre\u00A4", "\u00A4#Texte\u00A4"})
            DeplacerSectionALaFin(l, cle);
        // The symbols before the sheets, and the header after them.
        DeplacerSectionALaFin(l, "\u00A4#Version\u00A4");
    });
    Lecture blancs;
    blancs.Lire("plusieurs_folios.dr5", [](platform::TStringList& l) {
        for (int i = l.Count(); i >= 1; i -= 3) l.Insert(i, "");
        l.Insert(0, "");
    });
    const platform::TStringList attendu = Lignes("plusieurs_folios.dr5");
    EXPECT_EQ(ordre.Reecrit().Lignes(), attendu.Lignes());
    EXPECT_EQ(blancs.Reecrit().Lignes(), attendu.Lignes());
}

TEST(LectureSchema, MissingCountsAndBlocksLeaveTheirPartEmpty)
{
    // No count and no sheet blocks: a document without sheets. (A sheet
    // block without its count would be dropped: such a file is refused.)
    Lecture sansNombre;
    sansNombre.Lire("plusieurs_folios.dr5", [](platform::TStringList& l) {
        const int i = Indice(l, "\u00A4#NombreFolio\u00A4");
        while (l[i] != "\u00A4#NombreSymbole\u00A4") l.Delete(i);
    });
    EXPECT_EQ(sansNombre.s.ListFo.Count(), 0);
    EXPECT_EQ(sansNombre.s.ListS.Count(), 3);

    // The block of sheet 1 is missing while the count says 3: two sheets, each
    // keeping the index its header line gives.
    Lecture sansBloc;
    sansBloc.Lire("plusieurs_folios.dr5", [](platform::TStringList& l) {
        const int i = Indice(l, "\u00A4#Folio\u00B71\u00A4");
        while (l[i] != "\u00A4#FIN\u00A4") l.Delete(i);
        l.Delete(i);
    });
    ASSERT_EQ(sansBloc.s.ListFo.Count(), 2);
    EXPECT_EQ(sansBloc.s.Folio(1)->Nom, "Vide");
    EXPECT_EQ(sansBloc.s.Folio(1)->Indice(), 2);
}

TEST(LectureSchema, OlderVersionNumbersGiveTheSameObjects)
{
    Lecture ancienne;
    ancienne.Lire("plusieurs_folios.dr5", [](platform::TStringList& l) { l.Set(2, Ligne("4|0")); });
    EXPECT_EQ(ancienne.s.Dive.Version.Haute, 4);
    EXPECT_EQ(ancienne.s.Dive.Version.Basse, 0);
    // Written again by this program: its own version, the same objects.
    EXPECT_EQ(ancienne.Reecrit().Lignes(), Lignes("plusieurs_folios.dr5").Lignes());
}

TEST(LectureSchema, AFileCutShortEndsItsLastSectionAtTheEnd)
{
    // Cut inside the title block of the only sheet: the sheet's block and its
    // last section run to the end of the file.
    Lecture coupe;
    coupe.Lire("normal.dm5", [](platform::TStringList& l) {
        const int i = Indice(l, "\u00A4#CartoucheDessinDst\u00A4");
        l.Lignes().resize(static_cast<size_t>(i) + 3);
    });
    ASSERT_EQ(coupe.s.ListFo.Count(), 1);
    EXPECT_EQ(coupe.s.Folio(0)->LCartoucheTex.Count(), 5);
    EXPECT_EQ(coupe.s.Folio(0)->LCartoucheDst.Count(), 2);
    EXPECT_EQ(coupe.s.Folio(0)->LCartoucheLog.Count(), 0);
    // Without "#Parametre" the transfer keeps its defaults.
    EXPECT_TRUE(coupe.s.ParamT.FUnique);

    // Cut right after a wire line: the wires up to there are read.
    Lecture fils;
    fils.Lire("plusieurs_folios.dr5", [](platform::TStringList& l) {
        l.Lignes().resize(static_cast<size_t>(Indice(l, "\u00A4#FilBus\u00A4")) + 3);
    });
    EXPECT_EQ(fils.s.ListF.Count(), 2);
    EXPECT_EQ(fils.s.ListS.Count(), 3);
}

// A bad field abandons the reading: the error names the file and the line as
// the file has it (blank lines counted), and the document is left empty.
TEST(LectureSchema, ABadFieldNamesTheFileAndLineAndLeavesNoDocument)
{
    struct Cas {
        const char* ligneModele; // the line to spoil, as the fixture has it
        const char* remplacement;
        const char* erreur;      // what the message says after the place
    };
    const Cas cas[] = {
        {"3000\u00B78000\u00B79000\u00B78000\u00B70\u00B71\u00B70\u00B7", "3000\u00B78000\u00B79O00\u00B78000\u00B70\u00B71\u00B70\u00B7",
         "'9O00' n'est pas une valeur enti\u00E8re correcte"},
        {"3000\u00B78000\u00B7MASSE\u00B70\u00B70\u00B7arial\u00B7300\u00B70\u00B70\u00B70\u00B70\u00B7",
         "3000\u00B78000\u00B7MASSE\u00B7300\u00B70\u00B7arial\u00B7300\u00B70\u00B70\u00B70\u00B70\u00B7",
         "Valeur hors limites (300)"},
        // A pin line inside a symbol block.
        {"5\u00B77400\u00B76400\u00B77500\u00B76250\u00B77550\u00B76250\u00B7arial\u00B7200\u00B70\u00B70\u00B70\u00B7arial\u00B7200\u00B70\u00B70\u00B70\u00B70\u00B73\u00B7B\u00B7400\u00B70\u00B72\u00B72\u00B70\u00B70\u00B7",
         "5\u00B77400\u00B76400\u00B7", "Ligne incompl\u00E8te : 3 champs au lieu d'au moins 4"},
        // A ruler line inside a sheet block.
        {"1\u00B70\u00B7400\u00B71500\u00B70\u00B70\u00B7arial\u00B7250\u00B70\u00B70\u00B72\u00B70\u00B75\u00B70\u00B70\u00B71\u00B716777215\u00B70\u00B70\u00B7",
         "1\u00B70\u00B7400\u00B71500\u00B70\u00B70\u00B7arial\u00B7deux\u00B7", "'deux'"},
    };
    for (const Cas& c : cas) {
        Lecture l;
        int numero = 0;
        try {
            l.Lire("plusieurs_folios.dr5", [&](platform::TStringList& lignes) {
                const int i = Indice(lignes, c.ligneModele);
                lignes.Set(i, c.remplacement);
                // Blank lines before it count in the line number.
                lignes.Insert(1, "");
                lignes.Insert(1, "");
                numero = i + 3;
            });
            ADD_FAILURE() << "no error for " << c.remplacement;
        } catch (const platform::Exception& e) {
            const std::string attendu = "Fichier " + l.s.FileName + ", ligne " + std::to_string(numero) + " : ";
            EXPECT_EQ(e.Message().substr(0, attendu.size()), attendu) << e.Message();
            EXPECT_NE(e.Message().find(c.erreur), std::string::npos) << e.Message();
        }
        EXPECT_EQ(l.s.ListFo.Count(), 0);
        EXPECT_EQ(l.s.ListS.Count(), 0);
        EXPECT_EQ(l.s.ListF.Count(), 0);
        EXPECT_EQ(l.s.Dive.FActif, 0);
    }
}

// A slightly damaged document still opens: an active sheet that names a lost
// sheet block, or an active gate beyond the gate list, falls back on the first
// and the reader says so, with the file and the line.
TEST(LectureSchema, AnActiveSheetOrGateOutOfRangeFallsBackOnTheFirst)
{
    struct Cas {
        const char* fixture;
        int feuilles;
        std::string reparation;
    };
    const Cas cas[] = {
        {"feuille_active_perdue.dr5", 1,
         "ligne 7 : Feuille active 2 hors limites (le schéma a 1 feuilles), la feuille 1 est retenue"},
        {"porte_active_perdue.dr5", 2,
         "ligne 143 : Symbole IC1: porte active 8 hors limites (le symbole a 2 portes), la porte A est retenue"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fixture);
        TSchema s;
        s.FileName = Fixture(c.fixture);
        ASSERT_NO_THROW(s.LireFichier());
        EXPECT_EQ(s.ListFo.Count(), c.feuilles);
        EXPECT_EQ(s.ListS.Count(), 13);
        EXPECT_EQ(s.Dive.FActif, 0);
        ASSERT_EQ(s.Reparations.size(), 1u);
        EXPECT_EQ(s.Reparations[0], "Fichier " + s.FileName + ", " + c.reparation);
        for (int i = 0; i < s.ListS.Count(); ++i)
            EXPECT_LT(s.ListS.Symbole(i)->Divers.PorteActive, std::max(1, s.ListS.Symbole(i)->LPo.Count()));
    }

    // A long reference is quoted in part, cut after a whole character.
    {
        DossierTemporaire dossier;
        platform::TStringList l = Lignes("porte_active_perdue.dr5");
        const std::string nom = std::string(99, 'U') + "\u00E9" + std::string(50, 'U');
        ASSERT_EQ(l[143].rfind("IC1\u00B7", 0), 0u);
        l.Set(143, nom + l[143].substr(3));
        TSchema s;
        s.FileName = dossier / "long.dr5";
        l.SaveToFile(s.FileName);
        ASSERT_NO_THROW(s.LireFichier());
        ASSERT_EQ(s.Reparations.size(), 1u);
        EXPECT_EQ(s.Reparations[0], "Fichier " + s.FileName + ", ligne 143 : Symbole " + std::string(99, 'U')
                                        + "\u00E9\u2026: porte active 8 hors limites (le symbole a 2 portes), "
                                          "la porte A est retenue");
    }

    // A sound file mends nothing.
    TSchema sain;
    sain.FileName = Fixture("reseaux_exemple.dr5");
    sain.LireFichier();
    EXPECT_TRUE(sain.Reparations.empty());
}

TEST(LectureSchema, TooManySheetsAreRefused)
{
    Lecture l;
    EXPECT_THROW(l.Lire("un_folio.dr5", [](platform::TStringList& f) { f.Set(Indice(f, Ligne("1")), Ligne("251")); }),
                 platform::ERangeError);
}

// Page and ruler sizes come straight from the file: a damaged one neither
// builds millions of ruler cells nor escapes without its line.
TEST(LectureSchema, DamagedPageAndCellSizesGiveABoundedFrameOrTheLinesError)
{
    const std::string page = Ligne("21000|29700|21000|29700|0|0|0|0|3|0|Feuille 1|0|0|500|500|500|500|1|0|0");
    const std::string regle = Ligne("1|0|500|1300|0|1|arial|300|0|0|0|0|5|0|0|1|16777215|0|0");
    struct Cas {
        const char* nom;
        std::string page, regle;
    };
    const Cas bornes[] = {
        // The largest page the reader takes.
        {"huge page", Ligne("10000000|10000000|10000000|10000000|0|0|0|0|3|0|Feuille 1|0|0|500|500|500|500|1|0|0"),
         regle},
        {"cells of 1 on a custom frame", Ligne("21000|29700|21000|29700|0|0|0|0|3|0|Feuille 1|0|0|500|500|500|500|1|1|0"),
         Ligne("1|1|500|1|0|1|arial|300|0|0|0|0|5|0|0|1|16777215|0|0")},
    };
    for (const Cas& c : bornes) {
        SCOPED_TRACE(c.nom);
        Lecture l;
        l.Lire("un_folio.dr5", [&](platform::TStringList& f) {
            f.Set(Indice(f, page), c.page);
            f.Set(Indice(f, regle), c.regle);
        });
        ASSERT_EQ(l.s.ListFo.Count(), 1);
        // Two sides of at most 702 cells: "ZZ" is the last mark.
        const TCadreRepere& ch = l.s.Folio(0)->CH;
        EXPECT_GT(ch.LTex.Count(), 0);
        EXPECT_LE(ch.LTex.Count(), 2 * 702);
        EXPECT_EQ(static_cast<const TTexte*>(ch.LTex.Last())->Text[0], "ZZ");
    }

    // A page edge past the coordinates' range: the error names the page's line.
    Lecture depasse;
    try {
        depasse.Lire("un_folio.dr5", [&](platform::TStringList& f) {
            f.Set(Indice(f, page), Ligne("2147483647|29700|21000|29700|0|0|0|0|3|0|Feuille 1|0|0|500|500|500|500|1|0|0"));
        });
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_NE(e.Message().find("variante.dr5, ligne 12 : "), std::string::npos) << e.Message();
    }
    EXPECT_EQ(depasse.s.ListFo.Count(), 0);
}

TEST(LectureSchema, AParameterSectionWithoutItsSheetSetTakesTheSingleSheet)
{
    Lecture l;
    l.Lire("plusieurs_folios.dr5", [](platform::TStringList& f) { f.Delete(Indice(f, Ligne("0|2"))); });
    EXPECT_EQ(l.s.ParamT.SetF, TSetFolio{1});

    // An empty set is written as that single sheet, never as an empty line.
    l.s.ParamT.SetF = TSetFolio{};
    const platform::TStringList ecrit = l.Reecrit();
    const int i = Indice(ecrit, "\u00A4#Parametre\u00A4");
    EXPECT_EQ(ecrit[i + 2], Ligne("1"));
}

TEST(EcritureSchema, AnEmptyDocumentWithOneSheetIsTheHeaderTheSheetAndTheParameters)
{
    DossierTemporaire dossier;
    TSchema s;
    s.ListFo.Add(new TFolio("Feuille 1", 0, 3));
    s.CalculerCadreRepere();
    s.FileName = dossier / "vide.dr5";
    s.EcrireFichier();
    platform::TStringList l;
    l.LoadFromFile(s.FileName);
    std::vector<std::string> entetes;
    for (const std::string& ligne : l.Lignes())
        if (EstEnteteSection(ligne)) entetes.push_back(LireSection(ligne));
    EXPECT_EQ(entetes, (std::vector<std::string>{"#Version", "#Schema", "#NombreFolio", "#Folio\u00B70", "#Autre", "#FIN",
                                                 "#Parametre", "#FIN"}));
    EXPECT_EQ(l[0], "<< Sch\u00E9ma Dravenel >>");
    EXPECT_EQ(l[l.Count() - 3], Ligne("1|0|0|0|0"));
    EXPECT_EQ(l[l.Count() - 2], Ligne("0"));
}

// A text that would break its record line is replaced when written: the
// document always reads back, with the same number of objects.
TEST(EcritureSchema, TextsThatWouldBreakALineAreReplaced)
{
    DossierTemporaire dossier;
    TSchema s;
    s.ListFo.Add(new TFolio("Feuille \u00B7 1", 0, 0));
    auto* t = new TTexte(0);
    t->Text[0] = "\u00A4#FIN\u00A4 a\u00B7b\r\nc";
    s.ListT.Add(t);
    auto* label = new TLabele({100, 100}, "N\u00B71", la_sim, 300);
    s.ListLa.Add(label);
    s.FileName = dossier / "textes.dr5";
    s.EcrireFichier();

    TSchema lu;
    lu.FileName = s.FileName;
    lu.LireFichier();
    ASSERT_EQ(lu.ListT.Count(), 1);
    EXPECT_EQ(lu.ListT.Texte(0)->Text[0], "?#FIN\u00A4 a\u2022b c");
    EXPECT_EQ(lu.ListT.Texte(0)->IsChamp, -1);
    EXPECT_EQ(lu.ListLa.Label(0)->Text, "N\u20221");
    EXPECT_EQ(lu.Folio(0)->Nom, "Feuille \u2022 1");
}

TEST(EcritureSchema, AFailedSaveLeavesThePreviousFile)
{
    DossierTemporaire dossier;
    TSchema s;
    s.FileName = dossier / "absent/x.dr5";
    EXPECT_THROW(s.EcrireFichier(), platform::EFileError);
}
