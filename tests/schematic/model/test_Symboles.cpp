/*
 * Checks a single symbol first, then a list of symbols. The symbol tests build pins, gates and
 * fields by hand, or read a library file, and follow them through renaming, geometry, copying and
 * the text format, including what is left after a failed read. The list tests cover names,
 * supplies, pins met at a point and the cutting of wires. Ownership matters throughout: a symbol
 * frees its parts, ListeProprietaire frees its elements, while a plain TListSym or TListObjet only
 * borrows them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/Journal.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/ListSym.h"
#include "schematic/model/OutilsSchema.h"
#include "schematic/model/FilBus.h"

namespace {

// The symbol takes ownership of the pin; the returned pointer is for further settings and is valid
// as long as the symbol keeps the pin.
TBroche* AjouterBroche(TSymbole& s, const std::string& num, TPoint tip, uint8_t sens, uint8_t genre = 0,
                       int32_t longueur = 300)
{
    auto* b = new TBroche;
    b->Num = num;
    b->Pos = tip;
    b->Sens = sens;
    b->Genre = genre;
    b->Long = longueur;
    s.LBr.Add(b);
    return b;
}

std::vector<std::string> Numeros(const TSymbole& s)
{
    std::vector<std::string> v;
    for (int i = 0; i < s.LBr.Count(); ++i) v.push_back(s.Broche(i)->Num);
    return v;
}

// Slot i of one gate corresponds to slot i of another, which is how a gate change finds the new
// number of a pin. The list must not be longer than Table, as nothing checks it here.
TPorte* Porte(std::initializer_list<int32_t> numeros)
{
    auto* p = new TPorte;
    size_t i = 0;
    for (int32_t n : numeros) p->Table[i++] = n;
    return p;
}

} // namespace

TEST(Symbole, NewSymbol)
{
    const TSymbole s;
    EXPECT_EQ(s.Champ[1].Text, "Nom");
    EXPECT_EQ(s.Champ[1].Pos, (TPoint{400, 700}));
    EXPECT_TRUE(s.Champ[1].Visible);
    EXPECT_EQ(s.Champ[2].Text, "Valeur");
    EXPECT_EQ(s.Champ[2].Pos, (TPoint{400, 1000}));
    for (int i = 3; i <= 8; ++i) EXPECT_FALSE(s.Champ[static_cast<size_t>(i)].Visible) << i;
    EXPECT_EQ(s.Divers.Designator, "Abr.");
    EXPECT_EQ(s.Divers.Prix, 100);
    EXPECT_EQ(s.Divers.Taille, 4);
    // A symbol without gate tables counts as one gate, so NombrePorte cannot tell whether tables
    // exist; HasPorte does.
    EXPECT_EQ(s.NombrePorte(), 1);
    EXPECT_FALSE(s.HasPorte());
    EXPECT_EQ(s.Origine, (TPoint{800, 400}));
    EXPECT_EQ(s.RefCroise.Tableau.Pos, (TPoint{1200, 400}));
    EXPECT_EQ(s.Technologie(), tNone);
}

TEST(Symbole, PowerSymbols)
{
    TSymbole s;
    AjouterBroche(s, "1", {0, 0}, haut, static_cast<uint8_t>(TGenreBroche::alim));
    // The kind of supply comes from the text of field 1, compared without regard to case.
    s.Champ[1].Text = "gnd";
    EXPECT_TRUE(s.IsAlim());
    EXPECT_TRUE(s.IsAlimGND());
    EXPECT_FALSE(s.IsAlimContinue());
    s.Champ[1].Text = "vcc";
    EXPECT_TRUE(s.IsAlimContinue());
    // Power pins are counted apart: the one pin here is missing from NombreBroche.
    EXPECT_EQ(s.NombreBroche(), 0);
    EXPECT_EQ(s.NombreBrocheAlim(), 1);
    s.Divers.AfficherAlim = false;
    EXPECT_FALSE(s.BrocheVisible(*s.Broche(0)));
    // A second, ordinary pin is enough for the symbol to stop being a power symbol. The CMOS
    // supply below depends on Divers.Special instead, so it holds in spite of the two pins.
    AjouterBroche(s, "2", {0, 100}, bas);
    EXPECT_FALSE(s.IsAlim());
    s.Divers.Special = sAlimCMOS;
    EXPECT_TRUE(s.IsAlimCMOS());
    EXPECT_EQ(s.TexteSpecial(), "Spécial: Alim. CI logique CMOS");
    EXPECT_EQ(TexteSpecialDR(0x80 | 1), "Borne (=court circuit)");
}

TEST(Symbole, ChangingGateRenamesThePins)
{
    TSymbole s;
    for (const char* n : {"1", "2", "3"}) AjouterBroche(s, n, {0, 0}, haut);
    s.LPo.Add(Porte({1, 2, 3}));
    s.LPo.Add(Porte({5, 6, 7}));
    // Gate 0 is active at first, so pin "1", found in its slot 0, takes 5 from slot 0 of gate 1.
    // Gate index 1 is shown as letter B and number 2.
    s.ChangerPorte(1);
    EXPECT_EQ(Numeros(s), (std::vector<std::string>{"5", "6", "7"}));
    EXPECT_EQ(s.Divers.PorteActive, 1);
    EXPECT_EQ(s.TextePorte(1), "Porte B ( n° 2 )  Broches: 5 6 7 ");
    EXPECT_EQ(s.TextePorteActive(), "[B]");
    // No change without gates or toward a gate that does not exist.
    s.ChangerPorte(5);
    EXPECT_EQ(s.Divers.PorteActive, 1);
}

// Gate tables whose numbers overlap: renaming slot by slot would find a pin
// already renamed by an earlier slot.
TEST(Symbole, ChangingGateWithOverlappingTablesMapsEveryPinOnce)
{
    TSymbole s;
    for (const char* n : {"1", "2", "3", "14"}) AjouterBroche(s, n, {0, 0}, haut);
    s.LPo.Add(Porte({1, 2, 3, 14}));
    s.LPo.Add(Porte({2, 3, 4, 14}));
    // Renaming in place would turn pin "1" into "2", then find that same pin again for slot 1 and
    // make it "3", then "4". The new numbers must therefore be worked out from the old ones before
    // any pin changes.
    s.ChangerPorte(1);
    EXPECT_EQ(Numeros(s), (std::vector<std::string>{"2", "3", "4", "14"}));
    s.ChangerPorte(0);
    EXPECT_EQ(Numeros(s), (std::vector<std::string>{"1", "2", "3", "14"}));
    // An unused slot of the target gate gives "-1".
    s.LPo.Add(Porte({9, -1, 8, 14}));
    // From gate 0, pin "2" sits in slot 1, where the target holds -1; the pin stays in the symbol
    // under the number "-1".
    s.ChangerPorte(2);
    EXPECT_EQ(Numeros(s), (std::vector<std::string>{"9", "-1", "8", "14"}));
}

TEST(Symbole, SimulatorModelText)
{
    TSymbole s;
    s.ChaineHestrun = "R<nom> %a <valeur>";
    // An entry pairs a placeholder with its replacement, so "%a" becomes "1"; "<nom>" and
    // "<valeur>" are taken from fields 1 and 2.
    auto* h = new THestrun;
    h->Chaine = "%a";
    h->Valeur = "1";
    s.LHe.Add(h);
    s.Champ[1].Text = "1";
    s.Champ[2].Text = "10k";
    EXPECT_EQ(s.ParamHestrun(), "R1 1 10k");
    // Placeholders are found whatever their case; names only when the model has "<nom>".
    s.ChaineHestrun = "X%A <NOM>";
    EXPECT_EQ(s.ParamHestrun(), "X1 <NOM>");
}

TEST(Symbole, FootprintCheck)
{
    TSymbole s;
    for (const char* n : {"1", "2", "3"}) AjouterBroche(s, n, {0, 0}, haut);
    std::vector<std::string> m;
    // The comparison runs both ways. A pin without a pad gives a warning and a pad without a pin
    // just an information, yet either one makes the result false. The message list is emptied at
    // each call, and the order of the pads does not matter.
    EXPECT_FALSE(s.RirorerazValide({1, 2}, m));
    EXPECT_EQ(m, (std::vector<std::string>{"Avertissement: La broche 3 n'a pas de pastille de même numéro"}));
    EXPECT_FALSE(s.RirorerazValide({1, 2, 3, 4}, m));
    EXPECT_EQ(m, (std::vector<std::string>{"Information: La pastille 4 n'a pas de broche de même numéro"}));
    EXPECT_TRUE(s.RirorerazValide({3, 2, 1}, m));
    EXPECT_TRUE(m.empty());
}

TEST(Symbole, FieldsStackBelowFieldOne)
{
    TSymbole s;
    s.Champ[1].Pos = {1000, 2000};
    s.Champ[1].Police.Haut = 300;
    s.Champ[2].Police.Haut = 250;
    s.Champ[5].Visible = true;
    // Each visible field starts where the one above ends: 2000 + 300 = 2300 for field 2, then 2300
    // + 250 = 2550 for field 5. Fields 3 and 4 are hidden and take no room.
    s.PlacerChampSousChamp1(false);
    EXPECT_EQ(s.Champ[2].Pos, (TPoint{1000, 2300}));
    EXPECT_EQ(s.Champ[5].Pos, (TPoint{1000, 2550}));
    EXPECT_EQ(s.Champ[3].Pos, (TPoint{400, 1300})); // hidden: keeps its place
    s.Champ[2].Text.clear();
    // A field whose text is empty gets hidden.
    s.VerifChamp();
    EXPECT_FALSE(s.Champ[2].Visible);
}

TEST(Symbole, SizeMoveTurnAndCentre)
{
    TSymbole s;
    auto* c = new TContour({0, 0}, {1000, 500});
    s.LCo.Add(c);
    AjouterBroche(s, "1", {-300, 250}, gauche);
    TTaille t;
    // With true the pins count, so the tip at x = -300 sets the left edge; with false the body
    // alone is measured.
    s.CalculerTaille(t, true);
    EXPECT_EQ(t, (TTaille{-300, 0, 1000, 500}));
    s.CalculerTaille(t, false);
    EXPECT_EQ(t, (TTaille{0, 0, 1000, 500}));
    // Lying wholly at negative coordinates, right and bottom stay 0.
    TSymbole negatif;
    negatif.LCo.Add(new TContour({-500, -500}, {-100, -100}));
    negatif.CalculerTaille(t, false);
    EXPECT_EQ(t, (TTaille{-500, -500, 0, 0}));

    // Centring uses the box with pins. Its middle (350, 250) must reach (1000, 500), so everything
    // shifts by (650, 250) and the left edge goes from -300 to 350.
    s.Centrer(0, 0, 2000, 1000);
    s.CalculerTaille(t, true);
    EXPECT_EQ(t, (TTaille{350, 250, 1650, 750}));
    s.Positionner({0, 0});
    EXPECT_EQ(s.Origine, (TPoint{0, 0}));

    // Taken after the move and before the turn: the cross-reference table keeps its place when the
    // symbol turns. The pin direction does turn, from left to up.
    const TPoint table = s.RefCroise.Tableau.Pos;
    s.Tourner({0, 0}, 90);
    EXPECT_EQ(s.RefCroise.Tableau.Pos, table);
    EXPECT_EQ(s.Broche(0)->Sens, haut);

    // Doubling 128 would give 256, which is refused with the size left unchanged; halving still
    // works from there.
    s.Divers.Taille = 128;
    EXPECT_THROW(s.Agrandir(true), platform::ERangeError);
    EXPECT_EQ(s.Divers.Taille, 128);
    s.Agrandir(false);
    EXPECT_EQ(s.Divers.Taille, 64);
}

TEST(Symbole, DuplicateCopiesEverythingWithTheContactsOfItsEntries)
{
    TSymbole s;
    s.LireFichier(Fixture("logique/ci4011.kmg"));
    s.Folio = 3;
    // Dupliquer returns a base-class pointer that the caller owns.
    std::unique_ptr<TSymbole> copie(static_cast<TSymbole*>(s.Dupliquer()));
    platform::TStringList a, b;
    s.Ecrire(a);
    copie->Ecrire(b);
    // Equal written lines show equal content; the pointer comparisons below show that pins and
    // contacts are separate objects, so freeing one symbol cannot harm the other.
    EXPECT_EQ(a.Lignes(), b.Lignes());
    EXPECT_EQ(copie->Folio, 3);
    ASSERT_EQ(copie->Ref(0)->Contacts.LCt.Count(), 2);
    EXPECT_NE(copie->Ref(0)->Contact(0), s.Ref(0)->Contact(0));
    EXPECT_NE(copie->Broche(0), s.Broche(0));
}

TEST(Symbole, ReadingASymbolFile)
{
    TSymbole s;
    s.LireFichier(Fixture("logique/ci4011.kmg"));
    // The name is the file name without its extension and the library is the folder holding it.
    EXPECT_EQ(s.Divers.Name, "ci4011");
    EXPECT_EQ(s.Divers.Path, "logique");
    EXPECT_EQ(s.PathName(), "logique\\ci4011");
    EXPECT_EQ(s.TextePorteActive(), "[C]");
    EXPECT_EQ(s.LMd.Count(), 2);
    EXPECT_EQ(s.Technologie(), cmos);
    EXPECT_EQ(s.RefCroise.Nature, nEsclave);
    EXPECT_TRUE(s.RefCroise.Contact.Plusieur);
    EXPECT_EQ(s.RefConstr.Futur, "");
    // The number selects what the brackets show: gates and simulator parameters for 3, linked
    // symbols and contacts for 2, the sheet counted from 1 for 1.
    EXPECT_EQ(s.TexteInfo(3), "U?, 4011   [ Porte:4 Param. Hestrun:4 ]");
    EXPECT_EQ(s.TexteInfo(2), "U?, 4011   [ Symbole lié:2 Contact:2 ]");
    EXPECT_EQ(s.TexteInfo(1), "U?, 4011 (F1)");
    EXPECT_EQ(s.TextDivers(), "logique\\ci4011, Prix=0, Quatre portes NAND CMOS, CI, Aff. n° Br.:Oui, "
                              "Aff. nom Br.:Oui, Aff. Alim.:Non, Taille:4");
    EXPECT_TRUE(s.IsCI());
}

TEST(Symbole, FileNameGivesNameAndLibrary)
{
    DossierTemporaire dossier;
    std::filesystem::create_directories(dossier / "Lin");
    TSymbole s;
    // Differs from the file name on purpose: after reading, the name must come from the file.
    s.Divers.Name = "autre";
    s.EcrireFichier(dossier / "Lin/Ampli.kmg", VersionProgramme);
    TSymbole lu;
    lu.LireFichier(dossier / "Lin/Ampli.kmg");
    // The library and the name keep the case they were given.
    EXPECT_EQ(lu.Divers.Name, "Ampli");
    EXPECT_EQ(lu.Divers.Path, "Lin");
    lu.AffecterPathName("C:\\Symboles\\Lin\\Ampli.kmg");
    EXPECT_EQ(lu.Divers.Path, "Lin");
    // A name without a folder clears the library instead of keeping the previous "Lin".
    lu.AffecterPathName("Ampli.kmg");
    EXPECT_EQ(lu.Divers.Path, "");
}

TEST(Symbole, AnEmptySymbolBlock)
{
    const TSymbole s;
    platform::TStringList l;
    s.Ecrire(l);
    std::vector<std::string> entetes;
    for (const std::string& ligne : l.Lignes())
        if (EstEnteteSection(ligne)) entetes.push_back(LireSection(ligne));
    // These sections are written even for an empty symbol. Others, such as "#Hestrun", appear when
    // there is something to put in them.
    EXPECT_EQ(entetes, (std::vector<std::string>{"#Autre", "#RefCroise", "#Contacts", "#RefConstructeur", "#FIN"}));
    EXPECT_EQ(l.Count(), 17);
    // A model text alone still gets its section.
    TSymbole m;
    m.ChaineHestrun = "R<nom>";
    platform::TStringList lm;
    m.Ecrire(lm);
    EXPECT_EQ(lm[11], EcrireSection("#Hestrun"));
    EXPECT_EQ(lm[12], Ligne("R<nom>"));
}

TEST(Symbole, OlderCrossReferenceLinesKeepBothContactFlagsFalse)
{
    TStringListFile bloc;
    bloc.Add(EcrireSection("#RefCroise"));
    bloc.Add(Ligne("12|2|5|1|3|1800|1200|NF|NO|13|5|arial|200|0|0|0|0|10|0|0|0|0|2|2|4|0"));
    bloc.Add(EcrireSection("#FIN"));
    TSymbole s;
    // Set to true beforehand so that a flag left alone can be told from one reset to false.
    s.RefCroise.Contact.Afficher = true;
    s.Lire(bloc);
    EXPECT_EQ(s.RefCroise.TypCta, 4);
    EXPECT_TRUE(s.RefCroise.Contact.Afficher); // untouched by a line that does not hold it
    EXPECT_FALSE(s.RefCroise.Contact.Plusieur);
}

// A model text holding the separator reads back whole: it was replaced when written.
TEST(Symbole, AModelTextWithTheSeparatorReadsBack)
{
    TSymbole s;
    // U+00B7 separates the values on a line, so left in the text it would split it in two. Writing
    // puts U+2022 in its place, and reading does not turn it back.
    s.ChaineHestrun = "R1 a\u00B7b";
    platform::TStringList l;
    s.Ecrire(l);
    TStringListFile f;
    f.Assign(l);
    TSymbole lu;
    lu.Lire(f);
    EXPECT_EQ(lu.ChaineHestrun, "R1 a\u2022b");
}

TEST(Symbole, ABadLineLeavesTheSymbolAsItWas)
{
    DossierTemporaire dossier;
    platform::TStringList l;
    l.LoadFromFile(Fixture("logique/ci4011.kmg"));
    const int i = l.IndexOf(Ligne("0|900|300|200|200|&|0|0|0"));
    ASSERT_GT(i, 0);
    // The value 300 is spelled here with two letters O. The index i counts from 0 while the
    // message counts lines from 1, hence i + 1 below.
    l.Set(i, Ligne("0|900|3OO|200|200|&|0|0|0"));
    l.SaveToFile(dossier / "casse.kmg");
    TSymbole s;
    try {
        s.LireFichier(dossier / "casse.kmg");
        ADD_FAILURE();
    } catch (const platform::EConvertError& e) {
        EXPECT_EQ(e.Message(), "Fichier " + (dossier / "casse.kmg") + ", ligne " + std::to_string(i + 1)
                                   + " : '3OO' n'est pas une valeur entière correcte");
    }
    // The lines before the bad one were well formed, yet nothing of them may show: a failed read
    // must not leave a half-filled symbol.
    EXPECT_EQ(s.LBr.Count(), 0);
    EXPECT_EQ(s.Champ[1].Text, "Nom");
}

TEST(Symbole, TransferTexts)
{
    TSymbole s;
    s.Champ[1].Text = "R1";
    s.Champ[2].Text = "10k";
    s.Champ[3].Text = "RC0805";
    s.Champ[4].Text = "R0603";
    TBroche* b = AjouterBroche(s, "2", {0, 0}, haut, 1);
    b->Nom = "B";
    EXPECT_EQ(s.TextBrocheTransfertPV(*b), Ligne("R1|2|1|B"));
    EXPECT_EQ(s.TextTransfertPV(), Ligne("R1|10k|RC0805|R0603|800|400|1|1|0|0"));
    // The flag chooses the footprint column: true takes field 4, false field 3.
    EXPECT_EQ(s.TextTransfertCalay(true), "10k\tR1\tR0603");
    EXPECT_EQ(s.TextTransfertCalay(false), "10k\tR1\tRC0805");
}

// ---------------------------------------------------------------- the symbol list

namespace {

TSymbole* Symbole(const std::string& nom, int32_t folio = 0)
{
    auto* s = new TSymbole;
    s->Champ[1].Text = nom;
    s->Folio = folio;
    return s;
}

} // namespace

TEST(ListSym, NamesAndDuplicates)
{
    ListeProprietaire<TListSym> l;
    TSymbole* r1 = Symbole("R1");
    TSymbole* c1 = Symbole("C1");
    TSymbole* r1b = Symbole("r1");
    for (TSymbole* s : {r1, c1, r1b}) l.Add(s);
    EXPECT_TRUE(l.NomExiste("R1"));
    // NomExiste compares the exact case, so "c1" is not found beside "C1".
    EXPECT_FALSE(l.NomExiste("c1"));
    TListObjet liste;
    l.CreerListeValeur("Valeur", liste);
    EXPECT_EQ(liste.Count(), 3);
    EXPECT_THROW(l.CreerListeChamp(9, "x", liste), platform::ERangeError);

    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    // A plain list over the same symbols: entries can be dropped from it without freeing them, and
    // l keeps its three.
    TListSym copie;
    copie.Ajouter(l);
    // Unlike NomExiste, this ignores case, so "R1" and "r1" are duplicates. The earlier one goes
    // and the last one stays; the journal names the one removed.
    copie.SupprimerNomDuplique();
    EXPECT_EQ(copie.Elements(), (std::vector<TObject*>{c1, r1b}));
    ASSERT_EQ(journal.Lignes.size(), 1u);
    EXPECT_EQ(journal.Lignes[0].Texte, "( Doublon: R1 )");
    EXPECT_EQ(l.Count(), 3);
}

TEST(ListSym, SizeStepsGatesAndSupplies)
{
    ListeProprietaire<TListSym> l;
    // An empty list or a single symbol has nothing to disagree with; sizes 4 and 16 together make
    // the change impossible.
    EXPECT_TRUE(l.ChangerTailleOK());
    l.Add(Symbole("A"));
    EXPECT_TRUE(l.ChangerTailleOK());
    l.Add(Symbole("B"));
    l.Symbole(1)->Divers.Taille = 16;
    EXPECT_FALSE(l.ChangerTailleOK());
    l.Symbole(1)->Divers.PorteActive = 2;
    EXPECT_FALSE(l.PorteLibre(2));
    EXPECT_TRUE(l.PorteLibre(1));

    double v = -1;
    // The result is the symbol whose voltage cannot be read, not the supply found. A null result
    // thus covers both no supply, with v left at -1, and a good value, with v set to 5. Use
    // HasAlimCMOS to tell them apart.
    EXPECT_EQ(l.TensionAlimCMOS(v), nullptr);
    EXPECT_EQ(v, -1);
    l.Symbole(0)->Divers.Special = sAlimCMOS;
    l.Symbole(0)->Champ[2].Text = "+5V";
    EXPECT_EQ(l.TensionAlimCMOS(v), nullptr);
    EXPECT_EQ(v, 5);
    l.Symbole(1)->Divers.Special = sAlimCMOS;
    l.Symbole(1)->Champ[2].Text = "VDD";
    EXPECT_EQ(l.TensionAlimCMOS(v), l.Symbole(1));
    EXPECT_TRUE(l.HasAlimCMOS());
}

TEST(ListSym, PinsAtAPoint)
{
    ListeProprietaire<TListSym> l;
    TSymbole* a = Symbole("A");
    AjouterBroche(*a, "1", {100, 100}, gauche);
    AjouterBroche(*a, "2", {500, 100}, droite, static_cast<uint8_t>(TGenreBroche::alim));
    a->Divers.AfficherAlim = false;
    TSymbole* b = Symbole("B", 1);
    AjouterBroche(*b, "1", {500, 100}, gauche);
    TSymbole* c = Symbole("C");
    AjouterBroche(*c, "1", {100, 100}, droite);
    for (TSymbole* s : {a, b, c}) l.Add(s);
    // PointSurBroche takes no sheet, so the pin of B on sheet 1 is enough here, while the count
    // below is limited to sheet 0.
    EXPECT_TRUE(l.PointSurBroche({500, 100}));
    EXPECT_EQ(l.NombreDeBrocheAuPoint({500, 100}, 0), 0); // the power pin is hidden
    EXPECT_EQ(l.NombreDeBrocheAuPoint({100, 100}, 0), 2);
    // A and C touch at (100, 100) on sheet 0. B shares (500, 100) with A's hidden pin, but lies on
    // another sheet.
    EXPECT_TRUE(l.JuxtaSymbole(*a));
    EXPECT_FALSE(l.JuxtaSymbole(*b));
    // This order puts B, the symbol on sheet 1, after the two on sheet 0.
    l.TrierSelonOrdre(2);
    EXPECT_EQ(l.Symbole(2), b);
}

TEST(ListSym, CuttingANewWireAtTheSymbolsItCrosses)
{
    ListeProprietaire<TListSym> l;
    TSymbole* r = Symbole("R1");
    AjouterBroche(*r, "1", {1000, 0}, gauche);
    AjouterBroche(*r, "2", {2000, 0}, droite);
    l.Add(r);
    const TFilBus f({3000, 0}, {0, 0}, fil, 0);
    TListObjet symboles;
    ListeProprietaire<TListObjet> fils;
    // The wire runs over both pins, so the part between x = 1000 and 2000 is dropped. Each
    // remaining piece goes from an outer end of the wire to the pin nearest it. The given wire is
    // const and stays whole; the pieces are new objects that belong to fils.
    l.CouperFilSiSymbole(f, symboles, fils);
    EXPECT_EQ(symboles.Count(), 1);
    ASSERT_EQ(fils.Count(), 2);
    EXPECT_EQ(fils.Objet<TFilBus>(0)->A1, (TPoint{0, 0}));
    EXPECT_EQ(fils.Objet<TFilBus>(0)->A2, (TPoint{1000, 0}));
    EXPECT_EQ(fils.Objet<TFilBus>(1)->A1, (TPoint{3000, 0}));
    EXPECT_EQ(fils.Objet<TFilBus>(1)->A2, (TPoint{2000, 0}));

    // Touching one pin only, or a pin of length 0: no cut.
    fils.FreeObjetPointe();
    const TFilBus court({1500, 0}, {3000, 0}, fil, 0);
    l.CouperFilSiSymbole(court, symboles, fils);
    EXPECT_EQ(fils.Count(), 0);
    // The wire f still reaches both pins, so the zero length alone prevents the cut.
    r->Broche(0)->Long = 0;
    l.CouperFilSiSymbole(f, symboles, fils);
    EXPECT_EQ(fils.Count(), 0);
}
