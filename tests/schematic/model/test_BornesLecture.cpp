// What the four document readers accept: coordinates and sizes the geometry
// computes with, text fields short enough to measure and draw. A value
// beyond is refused with the file, the line and what is wrong, as every
// damaged field is; what they accept computes (a text's box saturates).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>

#include "OutilsSchema.h"
#include "foundation/SectionTexte.h"
#include "layout/model/Composant.h"
#include "layout/model/LectureNetlist.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/TexteSchema.h"

namespace {

using LecteurBorne = std::function<void(const std::string&)>;

// Each reader reads the file at c and writes what it read over it.
void BornesTypon(const std::string& c) { TTypon::Ouvrir(c)->EcrireFichier(); }
void BornesComposant(const std::string& c)
{
    TComposant k;
    k.LireFichier(c);
    k.EcrireFichier(c);
}
void BornesSchema(const std::string& c)
{
    TSchema s;
    s.FileName = c;
    s.LireFichier();
    s.EcrireFichier();
}
void BornesSymbole(const std::string& c)
{
    TSymbole s;
    s.LireFichier(c);
    s.EcrireFichier(c, VersionProgramme);
}

struct TExempleBorne {
    const char* extension;
    std::string chemin;
    LecteurBorne lire;
};

const TExempleBorne& ExempleBorne(const std::string& extension)
{
    const std::string donnees = SUITE_TEST_DATA;
    static const TExempleBorne exemples[] = {
        {".pv5", donnees + "/layout/carte_essai.pv5", BornesTypon},
        {"+.pv5", donnees + "/layout/complet.pv5", BornesTypon},
        {".cps", donnees + "/layout/complet.cps", BornesComposant},
        {".dr5", Fixture("toutes_sortes.dr5"), BornesSchema},
        {".dm5", Fixture("normal.dm5"), BornesSchema},
        {".kmg", Fixture("passif/condensateur.kmg"), BornesSymbole},
    };
    for (const TExempleBorne& e : exemples)
        if (extension == e.extension) return e;
    throw std::logic_error("pas d'exemple " + extension);
}

// A case: in the example of its kind, the first `ancien` (UTF-8, written in
// Windows-1252) becomes `nouveau`; the read is refused at the line where
// they first differ, with `attendu`.
struct TCasBorne {
    const char* nom;
    const char* sorte;
    std::string ancien, nouveau, attendu;
};

std::string TexteCoordonnee(const std::string& v)
{
    return "Coordonn\u00E9e hors limites (" + v + ", au plus 10000000 en valeur absolue)";
}
std::string TexteDimension(const std::string& v)
{
    return "Dimension hors limites (" + v + ", au plus 1000000 en valeur absolue)";
}
std::string TexteTropLong(size_t n)
{
    return "Champ trop long (" + std::to_string(n) + " caract\u00E8res, au plus 10000)";
}
std::string TexteEnteteTropLong(size_t n)
{
    return "En-t\u00EAte trop long (" + std::to_string(n) + " caract\u00E8res, au plus 10000)";
}

// The example with the change, written into dossier; gives its path and
// the line of the change.
std::pair<std::string, int> ModifierExemple(const TCasBorne& c, const DossierTemporaire& dossier)
{
    const TExempleBorne& e = ExempleBorne(c.sorte);
    std::string texte = platform::LireFichierEntier(e.chemin);
    const std::string ancien = platform::Utf8VersCp1252(c.ancien), nouveau = platform::Utf8VersCp1252(c.nouveau);
    const size_t p = texte.find(ancien);
    if (p == std::string::npos) {
        ADD_FAILURE() << "introuvable : " << c.ancien;
        return {};
    }
    const size_t commun = size_t(std::mismatch(ancien.begin(), ancien.end(), nouveau.begin(), nouveau.end()).first
                                 - ancien.begin());
    const int ligne = int(std::count(texte.begin(), texte.begin() + long(p + commun), '\n')) + 1;
    texte.replace(p, ancien.size(), nouveau);
    const std::string chemin = dossier / ("borne" + std::filesystem::path(e.chemin).extension().string());
    platform::EcrireFichierAtomique(chemin, texte);
    return {chemin, ligne};
}

// Each case's example, changed as the case says, is refused with its message
// at the line of the change.
void VerifierRefus(std::span<const TCasBorne> cas, const DossierTemporaire& dossier)
{
    for (const TCasBorne& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto [chemin, ligne] = ModifierExemple(c, dossier);
        if (chemin.empty()) continue;
        try {
            ExempleBorne(c.sorte).lire(chemin);
            ADD_FAILURE() << "lu";
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Fichier " + chemin + ", ligne " + std::to_string(ligne) + " : " + c.attendu);
        }
    }
}

const std::string LongW(10001, 'W');
const std::string LongE = [] {
    std::string s;
    for (int i = 0; i < 10001; ++i) s += "\u00E9";
    return s;
}();

} // namespace

TEST(BornesLecture, UneValeurHorsBornesEstRefuseeALaLigneQuiLaTient)
{
    DossierTemporaire dossier;
    const TCasBorne cas[] = {
        // The board of the fault reports: its text "PLAVIREX" far too large, far away.
        {"taille d'un texte du typon", ".pv5", "4500·4900·PLAVIREX·arial·300·", "4500·4900·PLAVIREX·arial·1000000000·",
         TexteDimension("1000000000")},
        {"place d'un texte du typon", ".pv5", "4500·4900·PLAVIREX·", "2147483647·2147483647·PLAVIREX·",
         TexteCoordonnee("2147483647")},
        {"largeur d'une piste", ".pv5", "1778·3048·1778·3556·0·0·0·60·", "1778·3048·1778·3556·0·0·0·-1000001·",
         TexteDimension("-1000001")},
        {"bout d'une piste", ".pv5", "3048·2794·7000·2794·", "3048·2794·10000001·2794·", TexteCoordonnee("10000001")},
        {"cuivre d'une pastille", ".pv5", "1500·1900·1·0·0··0·3·1·200·200·", "1500·1900·1·0·0··0·3·1·2000000·200·",
         TexteDimension("2000000")},
        {"trou d'une pastille", ".pv5", "1500·1900·1·0·0··0·3·1·200·200·0·200·200·0·80·",
         "1500·1900·1·0·0··0·3·1·200·200·0·200·200·0·8000000·", TexteDimension("8000000")},
        {"place d'une pastille", ".pv5", "6096·3302·1·", "-10000001·3302·1·", TexteCoordonnee("-10000001")},
        {"place d'un champ de composant", ".pv5", "J1·1400·1250·", "J1·1400·99999999·", TexteCoordonnee("99999999")},
        {"police d'un champ de composant", ".pv5", "Formes·1400·1550·1·0·arial·300·",
         "Formes·1400·1550·1·0·arial·5000000·", TexteDimension("5000000")},
        {"origine d'un composant", ".pv5", "762·762·\r\n1·3·", "762·12345678·\r\n1·3·", TexteCoordonnee("12345678")},
        {"trait d'un composant", ".pv5", "1200·1650·8100·1650·20·", "1200·1650·8100·1650·1000001·",
         TexteDimension("1000001")},
        {"rayon d'un arc", ".pv5", "2286·3048·400·", "2286·3048·-2147483648·", TexteDimension("-2147483648")},
        {"sommet d'un dessin de composant", ".pv5", "3950·3100·4050·3100·3950·3200·", "3950·3100·4050·31000000·3950·3200·",
         TexteCoordonnee("31000000")},
        {"zone du plan principal", ".pv5", "4·0·1200·3900·8800·3900·", "4·0·1200·3900·88000000·3900·",
         TexteCoordonnee("88000000")},
        {"trait d'un plan", ".pv5", "1500·4200·4000·4200·0·180·", "1500·4200·4000·4200·0·1800000·",
         TexteDimension("1800000")},
        {"pastille d'un plan", ".pv5", "5000·4500·60·60·0·360·360·0·", "5000·4500·60·60·0·3600000·360·0·",
         TexteDimension("3600000")},
        {"connexion", ".pv5", "4318·3302·6350·3302·", "4318·3302·6350·-33020000·", TexteCoordonnee("-33020000")},
        {"bordure", ".pv5", "9000·1000·9000·6000·0·", "9000·1000·90000000·6000·0·", TexteCoordonnee("90000000")},
        {"zone d'un plan num\u00E9rot\u00E9", ".pv5", "4·0·1400·5000·", "4·0·1400·50000000·", TexteCoordonnee("50000000")},
        {"origine du typon", ".pv5", "\u00A4#Zoduv\u00A4\r\n2032·2032·", "\u00A4#Zoduv\u00A4\r\n2032·-2147483648·",
         TexteCoordonnee("-2147483648")},
        {"page du typon", ".pv5", "21000·29700·0·0·0·0·0·0·PLAVIREX·", "21000·2970000·0·0·0·0·0·0·PLAVIREX·",
         TexteDimension("2970000")},
        {"image de fond", "+.pv5", "carte.bmp·100·200·5000·4000·", "carte.bmp·100·200·5000·40000000·",
         TexteDimension("40000000")},
        {"place de l'image de fond", "+.pv5", "carte.bmp·100·200·", "carte.bmp·100·200000000·", TexteCoordonnee("200000000")},
        {"logo", "+.pv5", "6000·4000·800·400·C:", "6000·4000·800·4000000·C:", TexteDimension("4000000")},
        {"place d'un logo", "+.pv5", "6000·4000·800·400·C:", "60000000·4000·800·400·C:", TexteCoordonnee("60000000")},

        {"pastille d'une empreinte", ".cps", "5000·5000·300·", "5000·50000000·300·", TexteCoordonnee("50000000")},
        {"police d'un champ d'empreinte", ".cps", "NE555·1000·1500·1·6·arial·250·", "NE555·1000·1500·1·6·arial·-1000001·",
         TexteDimension("-1000001")},
        {"trait d'une empreinte", ".cps", "1000·0·1000·-500·15·", "1000·0·1000·-500·1500000·", TexteDimension("1500000")},
        {"arc d'une empreinte", ".cps", "500·250·100·", "500·250000000·100·", TexteCoordonnee("250000000")},

        {"fil", ".dr5", "2000·11000·8000·11000·0·1·0·", "2000·11000·80000000·11000·0·1·0·", TexteCoordonnee("80000000")},
        {"jonction", ".dr5", "5000·11000·0·0·", "5000·110000000·0·0·", TexteCoordonnee("110000000")},
        {"label", ".dr5", "11500·10400·NET0·0·0·arial·300·", "11500·10400·NET0·0·0·arial·3000000·",
         TexteDimension("3000000")},
        {"entr\u00E9e de bus", ".dr5", "9000·11000·9100·10400·D0·0·0·2·", "9000·11000·9100·10400·D0·0·0·2000000·",
         TexteDimension("2000000")},
        {"zone de texte", ".dr5", "2000·17000·0·0·arial·300·", "-20000000·17000·0·0·arial·300·", TexteCoordonnee("-20000000")},
        {"dessin sans texte", ".dr5", "6500·15000·10500·15000·2·0·0·30·", "6500·15000·10500·15000·2·0·0·3000000·",
         TexteDimension("3000000")},
        {"dessin avec texte", ".dr5", "2000·19500·5000·21500·0·2300·20200·", "2000·19500·5000·21500·0·2300·202000000·",
         TexteCoordonnee("202000000")},
        {"logo du sch\u00E9ma", ".dr5", "14000·19300·3000·2200·", "14000·19300·3000000·2200·", TexteDimension("3000000")},
        {"broche d'un symbole du sch\u00E9ma", ".dr5", "1·2400·4400·3100·4275·", "1·24000000·4400·3100·4275·",
         TexteCoordonnee("24000000")},
        {"longueur d'une broche", ".dr5", "0·0·3·IN·600·", "0·0·3·IN·6000000·", TexteDimension("6000000")},
        {"mini dessin", ".dr5", "0·3600·5300·300·300·R£·", "0·3600·5300·30000000·300·R£·", TexteCoordonnee("30000000")},
        {"marge d'une feuille", ".dr5", "21000·29700·21000·29700·0·0·0·0·3·0·Toutes sortes·",
         "21000·29700·21000·29700·0·0·0·5000000·3·0·Toutes sortes·", TexteDimension("5000000")},
        {"cadre d'une feuille", ".dr5", "1·0·500·1300·0·1·arial·300·", "1·0·5000000·1300·0·1·arial·300·",
         TexteDimension("5000000")},
        {"origine du sch\u00E9ma", ".dr5", "400·400·0·", "400·40000000·0·", TexteCoordonnee("40000000")},
        {"cartouche", ".dr5", "13300·25800·Sch\u00E9ma de toutes sortes·", "13300·258000000·Sch\u00E9ma de toutes sortes·",
         TexteCoordonnee("258000000")},

        {"origine d'un symbole", ".kmg", "800·400·\r\n35·", "800·-40000000·\r\n35·", TexteCoordonnee("-40000000")},
        {"nom d'une broche", ".kmg", "1·400·400·300·250·", "1·400·400·300·25000000·", TexteCoordonnee("25000000")},
        {"tableau de contacts", ".kmg", "-1·0·-1·0·0·1200·400·NC·", "-1·0·-1·0·0·1200·40000000·NC·",
         TexteCoordonnee("40000000")},
        {"trait d'un symbole", ".kmg", "700·300·700·500·30·", "700·300·700·500·30000000·", TexteDimension("30000000")},
        {"police d'un champ de symbole", ".kmg", "C?·1000·200·1·0·arial·300·", "C?·1000·200·1·0·arial·3000000·",
         TexteDimension("3000000")},
    };
    VerifierRefus(cas, dossier);
}

// A text field of 20 to 50 million letters kept each program busy for
// minutes as it drew it: refused, whether the field is read by the common
// field reader or by a reader's quick path, and counted in characters.
TEST(BornesLecture, UnChampTropLongEstRefuseALaLigneQuiLeTient)
{
    DossierTemporaire dossier;
    const TCasBorne cas[] = {
        {"r\u00E9f\u00E9rence d'un composant du typon", ".pv5", "J1·1400·1250·", LongW + "·1400·1250·", TexteTropLong(10001)},
        {"texte du typon", ".pv5", "4500·4900·PLAVIREX·", "4500·4900·" + LongE + "·", TexteTropLong(10001)},
        {"nom d'une pastille", ".cps", "·GND·", "·" + LongW + "·", TexteTropLong(10001)},
        {"commentaire d'une empreinte", ".cps", "Circuit intégré 8 broches·", LongW + "·", TexteTropLong(10001)},
        {"r\u00E9f\u00E9rence d'une empreinte", ".cps", "U1·1000·1200·", LongW + "·1000·1200·", TexteTropLong(10001)},
        {"r\u00E9f\u00E9rence d'un symbole du sch\u00E9ma", ".dr5", "U1·7300·2300·", LongW + "·7300·2300·", TexteTropLong(10001)},
        {"texte du sch\u00E9ma", ".dr5", "2000·15000·Texte horizontal·", "2000·15000·" + LongW + "·", TexteTropLong(10001)},
        {"ligne d'une zone de texte", ".dr5", "Zone de texte·", LongE + "·", TexteTropLong(10001)},
        {"label", ".dr5", "11500·10400·NET0·", "11500·10400·" + LongW + "·", TexteTropLong(10001)},
        {"champ d'un symbole", ".kmg", "C?·1000·200·", LongW + "·1000·200·", TexteTropLong(10001)},
        {"nom d'une broche", ".kmg", "250·arial·200·0·0·0·arial·200·0·0·0·0·3··",
         "250·arial·200·0·0·0·arial·200·0·0·0·0·3·" + LongW + "·", TexteTropLong(10001)},
    };
    VerifierRefus(cas, dossier);
}

// A header's name is quoted in messages and looked up as a field is: one of
// a megabyte kept a program busy for over a minute laying out the box that
// quoted it. Refused for its length like a field, whether it names a block,
// a section or nothing the reader knows, at the top of the document or in a
// block, and whichever reading of a board meets it.
TEST(BornesLecture, UnEnteteTropLongEstRefuseALaLigneQuiLeTient)
{
    DossierTemporaire dossier;
    // Before the header h: a header of LongW or LongE, unknown to every reader.
    auto avant = [](const std::string& h, const std::string& nom) { return "\u00A4#" + nom + "\u00A4\r\n" + h; };
    const TCasBorne cas[] = {
        {"bloc num\u00E9rot\u00E9 du typon", ".pv5", "\u00A4#Composant\u00B73\u00A4",
         "\u00A4#Composant\u00B7" + std::string(10001, '3') + "\u00A4", TexteEnteteTropLong(1 + 11 + 10001 + 1)},
        {"section inconnue du typon", ".pv5", "\u00A4#Zoduv\u00A4", avant("\u00A4#Zoduv\u00A4", LongW),
         TexteEnteteTropLong(10004)},
        // A board as the writer lays it out, read in one pass but for this.
        {"section inconnue d'un composant du typon", "+.pv5", "\u00A4#Contour\u00A4",
         avant("\u00A4#Contour\u00A4", LongE), TexteEnteteTropLong(10004)},
        {"section inconnue d'une empreinte", ".cps", "\u00A4#Arc\u00A4", avant("\u00A4#Arc\u00A4", LongE),
         TexteEnteteTropLong(10004)},
        {"bloc num\u00E9rot\u00E9 du sch\u00E9ma", ".dr5", "\u00A4#Folio\u00B71\u00A4",
         "\u00A4#Folio\u00B7" + std::string(10001, '1') + "\u00A4", TexteEnteteTropLong(1 + 7 + 10001 + 1)},
        {"section inconnue d'un symbole du sch\u00E9ma", ".dr5", "\u00A4#Porte\u00A4", avant("\u00A4#Porte\u00A4", LongW),
         TexteEnteteTropLong(10004)},
        {"section inconnue d'un mod\u00E8le", ".dm5", "\u00A4#CartoucheLogo\u00A4",
         avant("\u00A4#CartoucheLogo\u00A4", LongE), TexteEnteteTropLong(10004)},
        {"section inconnue d'un symbole", ".kmg", "\u00A4#Contacts\u00A4", avant("\u00A4#Contacts\u00A4", LongW),
         TexteEnteteTropLong(10004)},
    };
    VerifierRefus(cas, dossier);

    // At the limit, counted in characters with the header's marks, the
    // same headers are read.
    std::string limite;
    for (int i = 0; i < 9997; ++i) limite += "\u00E9";
    for (const TCasBorne& c : cas) {
        SCOPED_TRACE(c.nom);
        const TCasBorne aLaLimite{c.nom, c.sorte, c.ancien, avant(c.ancien, limite), ""};
        const auto [chemin, ligne] = ModifierExemple(aLaLimite, dossier);
        if (!chemin.empty()) {
            EXPECT_NO_THROW(ExempleBorne(c.sorte).lire(chemin));
        }
    }
}

// A file whose first bytes cannot begin a document (NUL bytes before any
// header, or neither a title of the suite nor a header in its first
// kilobytes) is refused before the rest is read: a file of zeros just under
// the size limit kept a program frozen for 18 s and took a gigabyte of
// memory. A document without its title line, or whose title is followed by
// a long line, still opens.
TEST(BornesLecture, UnFichierQuiNePeutCommencerUnDocumentEstRefuseSansEtreLu)
{
    DossierTemporaire dossier;
    const std::pair<const char*, const char*> sortes[] = {
        {".pv5", "un document Plavirex"}, {"+.pv5", "un document Plavirex"}, {".cps", "une empreinte Riroreraz"},
        {".dr5", "un document Dravenel"}, {".dm5", "un document Dravenel"},   {".kmg", "un symbole Kolmerig"},
    };
    for (const auto& [sorte, nature] : sortes) {
        SCOPED_TRACE(sorte);
        const TExempleBorne& e = ExempleBorne(sorte);
        const std::string document = platform::LireFichierEntier(e.chemin);
        const size_t finTitre = document.find("\r\n") + 2;
        const std::string titre = document.substr(0, finTitre), corps = document.substr(finTitre);
        ASSERT_EQ(corps[0], '\xA4');
        const std::string chemin = dossier / ("debut" + std::filesystem::path(e.chemin).extension().string());
        auto ecrire = [&chemin](const std::string& octets) { platform::EcrireFichierAtomique(chemin, octets); };

        const std::pair<const char*, std::function<void()>> refuses[] = {
            // Sparse: no gigabyte written to the disk.
            {"z\u00E9ros jusqu'\u00E0 la taille limite",
             [&] {
                 ecrire("");
                 std::filesystem::resize_file(chemin, platform::TailleDocumentMax);
             }},
            {"z\u00E9ros avant le document", [&] { ecrire(std::string(16, '\0') + "\r\n" + document); }},
            {"une longue ligne avant le document", [&] { ecrire(std::string(5000, 'x') + "\r\n" + document); }},
            {"le titre apr\u00E8s une ligne", [&] { ecrire("x\r\n" + titre + std::string(5000, 'x') + "\r\n" + corps); }},
        };
        for (const auto& [nom, faire] : refuses) {
            SCOPED_TRACE(nom);
            faire();
            const auto t0 = std::chrono::steady_clock::now();
            try {
                e.lire(chemin);
                ADD_FAILURE() << "lu";
            } catch (const platform::EFileError& err) {
                EXPECT_EQ(err.Message(), "Le fichier " + chemin + " n'est pas " + nature);
            }
            EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
        }

        const std::pair<const char*, std::string> lus[] = {
            {"sans son titre", corps},
            {"une ligne avant le document", "x\r\n" + document},
            {"une longue ligne apr\u00E8s le titre", titre + std::string(5000, 'x') + "\r\n" + corps},
            {"z\u00E9ros apr\u00E8s le titre", titre + std::string(3, '\0') + "\r\n" + corps},
        };
        for (const auto& [nom, octets] : lus) {
            SCOPED_TRACE(nom);
            ecrire(octets);
            EXPECT_NO_THROW(e.lire(chemin));
        }
    }
}

// A document's text is kept with a view of each line, an import's or a
// setting file's lines each in a string of its own: what a read costs is
// bounded by the size of the file its reader takes. A larger file is refused
// when it is opened, before any of it is read (a title followed by a
// gigabyte of 0x80 took 40 s and 3.2 GB before it was refused); a document
// at the limit is read.
TEST(BornesLecture, UnFichierTropGrandPourSonLecteurEstRefuseSansEtreLu)
{
    DossierTemporaire dossier;
    struct TCasTaille {
        const char* sorte;
        uint64_t limite;
        std::string exemple;
        LecteurBorne lire;
    };
    std::vector<TCasTaille> cas;
    for (const char* sorte : {".pv5", ".cps", ".dr5", ".dm5", ".kmg"}) {
        const TExempleBorne& e = ExempleBorne(sorte);
        cas.push_back({sorte, platform::TailleDocumentMax, e.chemin, e.lire});
    }
    const std::string donnees = SUITE_TEST_DATA;
    cas.push_back({".tra", platform::TailleListeMax, donnees + "/layout/import/essai.tra",
                   [](const std::string& c) { LireFichierTransfert(c); }});
    cas.push_back({".net", platform::TailleListeMax, donnees + "/layout/import/essai.net", [](const std::string& c) {
                       platform::TStringList l;
                       l.LoadFromFile(c);
                   }});
    cas.push_back({".ini", platform::TailleListeMax, donnees + "/schematic/options_defaut.ini",
                   [](const std::string& c) {
                       platform::TStringList l;
                       l.LoadFromFile(c, platform::EncodageFichier::Utf8);
                   }});
    for (const TCasTaille& c : cas) {
        SCOPED_TRACE(c.sorte);
        const std::string chemin = dossier / (std::string("grand") + c.sorte);
        std::filesystem::copy_file(c.exemple, chemin, std::filesystem::copy_options::overwrite_existing);
        // Sparse: nothing of it written to the disk.
        std::filesystem::resize_file(chemin, c.limite + 1);
        const auto t0 = std::chrono::steady_clock::now();
        try {
            c.lire(chemin);
            ADD_FAILURE() << "lu";
        } catch (const platform::EFileError& err) {
            EXPECT_EQ(err.Message(), "Impossible d'ouvrir le fichier " + chemin + " : fichier trop grand");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
    }

    // Documents of exactly the limit, written in pieces: the example, then
    // empty lines, which every reader passes over.
    for (const char* sorte : {".pv5", ".dr5"}) {
        SCOPED_TRACE(sorte);
        const TExempleBorne& e = ExempleBorne(sorte);
        const std::string chemin = dossier / (std::string("limite") + sorte);
        {
            std::ofstream f(chemin, std::ios::binary);
            const std::string document = platform::LireFichierEntier(e.chemin);
            f << document;
            const std::string vides(1 << 20, '\n');
            uint64_t reste = platform::TailleDocumentMax - document.size();
            for (; reste > 0; reste -= std::min<uint64_t>(reste, vides.size()))
                f.write(vides.data(), std::streamsize(std::min<uint64_t>(reste, vides.size())));
        }
        ASSERT_EQ(std::filesystem::file_size(chemin), platform::TailleDocumentMax);
        EXPECT_NO_THROW(e.lire(chemin));
    }
}

// What lies at the bounds is read, and written back as it was read (each
// reader of the table writes what it read over its file).
TEST(BornesLecture, LesBornesEllesMemesSontLues)
{
    DossierTemporaire dossier;
    const std::string limite(10000, 'W');
    std::string limiteAccentuee;
    for (int i = 0; i < 10000; ++i) limiteAccentuee += "\u00E9";
    const TCasBorne cas[] = {
        {"typon", ".pv5", "4500·4900·PLAVIREX·arial·300·", "-10000000·10000000·" + limiteAccentuee + "·arial·1000000·", ""},
        {"empreinte", ".cps", "U1·1000·1200·1·0·arial·300·", limite + "·-10000000·1200·1·0·arial·-1000000·", ""},
        {"sch\u00E9ma", ".dr5", "2000·15000·Texte horizontal·", "10000000·-10000000·" + limite + "·", ""},
        {"symbole", ".kmg", "C?·1000·200·", limiteAccentuee + "·1000·10000000·", ""},
    };
    for (const TCasBorne& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto [chemin, ligne] = ModifierExemple(c, dossier);
        if (chemin.empty()) continue;
        EXPECT_NO_THROW(ExempleBorne(c.sorte).lire(chemin));
        const std::string lu = platform::Cp1252VersUtf8(platform::LireFichierEntier(chemin));
        EXPECT_NE(lu.find(c.nouveau), std::string::npos);
    }
}

// A writer cuts a text longer than the readers take, between characters, so
// that every save reads back.
TEST(BornesLecture, UnTexteTropLongEstCoupeALEcriture)
{
    std::string texte;
    for (int i = 0; i < 6000; ++i) texte += "\u00E9\u00B7";
    const std::string ecrit = NettoyerChamp(texte);
    EXPECT_EQ(platform::LongueurCaracteres(ecrit), LongueurChampMax);
    EXPECT_TRUE(platform::EstUtf8Valide(ecrit));
    EXPECT_EQ(ecrit.substr(0, 5), "\u00E9\u2022");
    EXPECT_EQ(NettoyerChamp(std::string(LongueurChampMax, 'a')), std::string(LongueurChampMax, 'a'));
}

// The largest text the readers let through, at the largest size, far from
// the origin: its box saturates instead of overflowing, on a board and on a
// sheet, and the board's extent (what fitting the view computes as the
// board opens) computes.
TEST(BornesLecture, LaBoiteDuPlusGrandTexteSeCalcule)
{
    const std::string texte(LongueurChampMax, 'W');
    TTypon t;
    auto* tt = new TTexteT;
    tt->Text = texte;
    tt->Pos = {CoordonneeMax, CoordonneeMax};
    tt->Police.Haut = DimensionMax;
    t.LTexte.Add(tt);
    TTaille r;
    ASSERT_NO_THROW(t.CalculerTaille(r));
    EXPECT_EQ(r.Xmax, CoordonneeMax + EtendueTexteMax);
    EXPECT_EQ(r.Ymax, CoordonneeMax + DimensionMax);
    ASSERT_NO_THROW(tt->Tourner({0, 0}, 90));

    // Measured at a smaller height, so that no canvas counts its width
    // beyond 32 bits; an ordinary text at its own.
    EXPECT_EQ(HauteurMesureTexte(300, "PLAVIREX"), 300);
    EXPECT_EQ(HauteurMesureTexte(DimensionMax, texte), 1677);
    EXPECT_EQ(HauteurMesureTexte(-DimensionMax, texte), -1677);
    EXPECT_EQ(HauteurMesureTexte(DimensionMax, std::string(100000, 'W')), 167);

    TTexte ts(0, {-CoordonneeMax, CoordonneeMax}, texte, "", 0, TPolice{"arial", DimensionMax, 0, 0, 0});
    TTaille s;
    ASSERT_NO_THROW(ts.CalculerTaille(s));
    EXPECT_EQ(s.Xmax, -CoordonneeMax + EtendueTexteMax);
}
