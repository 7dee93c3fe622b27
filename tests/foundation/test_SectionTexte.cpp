#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/LignesDocument.h"
#include "foundation/SectionTexte.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

namespace {

using Lignes = std::vector<std::string>;

std::vector<std::string> Champs() { return ListeData.Lignes(); }

TStringListFile Source(const Lignes& lignes)
{
    TStringListFile f;
    for (const auto& l : lignes) f.Add(l);
    return f;
}

std::string Hex(std::string_view octets)
{
    static const char* chiffres = "0123456789abcdef";
    std::string s;
    for (unsigned char c : octets) {
        if (!s.empty()) s += ' ';
        s += chiffres[c >> 4];
        s += chiffres[c & 15];
    }
    return s;
}

std::filesystem::path DossierTemporaire()
{
    auto d = std::filesystem::temp_directory_path()
             / ("sectiontexte_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

} // namespace

TEST(SectionTexte, SeparerDataSplitsAtEverySeparator)
{
    struct Cas { std::string ligne; Lignes champs; };
    const std::vector<Cas> cas = {
        {"12·-5·abc·", {"12", "-5", "abc"}},
        {"", {""}},
        {"·", {""}},
        {"a··b·", {"a", "", "b"}},
        {"a·b", {"a", "b"}},
        {"··", {"", ""}},
        {"Schéma·Ω·", {"Schéma", "Ω"}},
        // "÷" shares its last UTF-8 byte with "·" and is not a separator.
        {"1÷2·3", {"1÷2", "3"}},
    };
    for (const auto& k : cas) {
        SeparerData(k.ligne);
        EXPECT_EQ(Champs(), k.champs) << k.ligne;
    }

    SeparerData("a,b,,c,", U',');
    EXPECT_EQ(Champs(), (Lignes{"a", "b", "", "c"}));
    SeparerData("xéyéé", U'é');
    EXPECT_EQ(Champs(), (Lignes{"x", "y", ""}));
    // A nested split overwrites the shared list, even when it splits one of
    // the list's own fields.
    SeparerData("1·2·");
    SeparerData("3·");
    EXPECT_EQ(Champs(), Lignes{"3"});
    SeparerData("Nom·a longer field, with commas, that lives on the heap·");
    SeparerData(ListeData[1], U',');
    EXPECT_EQ(Champs(), (Lignes{"a longer field", " with commas", " that lives on the heap"}));
}

TEST(SectionTexte, HeaderLinesAndPoints)
{
    EXPECT_EQ(EcrireSection("#Version"), "\xC2\xA4#Version\xC2\xA4");
    struct Cas { std::string ligne, nom; };
    const std::vector<Cas> cas = {
        {"¤#Version¤", "#Version"}, {"¤", ""}, {"", ""}, {"ab", ""},
        {"abc", "b"}, {"¤#Folio·3¤", "#Folio·3"}, {"¤#Schéma¤", "#Schéma"}, {"¤é", ""},
        {"¤¤", ""}, {"¤¤¤", "¤"}, {"¤\xA4¤", "\xA4"}, {"¤#A\xE2\x82¤", "#A\xE2\x82"}, {"¤#A¤ ", "#A¤"},
    };
    for (const auto& k : cas) EXPECT_EQ(LireSection(k.ligne), k.nom) << k.ligne;
    EXPECT_TRUE(EstEnteteSection("¤x¤"));
    EXPECT_FALSE(EstEnteteSection(" ¤x¤"));
    EXPECT_FALSE(EstEnteteSection(""));

    EXPECT_EQ(EcrirePoint({-5, 12}), "-5·12·");
    EXPECT_EQ(EcrirePoint({INT32_MIN, INT32_MAX}), "-2147483648·2147483647·");
}

TEST(SectionTexte, GetSectionFindsTheFirstSectionOfThatExactName)
{
    const auto f = Source({"x", "¤#Contour¤", "1·2·", "¤#Arc¤", "3·", "¤#Contour¤", "9·", "¤#Fin¤", "¤#Vide¤",
                           "¤#Dernier¤", "4·", "", "5·"});
    struct Cas { std::string cle; bool trouve; Lignes lignes; };
    const std::vector<Cas> cas = {
        {"#Contour", true, {"1·2·"}},
        {"#Arc", true, {"3·"}},
        {"#contour", false, {}},
        {"#Absent", false, {}},
        {"#Vide", true, {}},
        // The last section runs to the end, an empty line inside it included.
        {"#Dernier", true, {"4·", "", "5·"}},
        {"x", false, {}},
    };
    platform::TStringList d;
    for (const auto& k : cas) {
        d.Add("reste d'avant");
        EXPECT_EQ(GetSection(k.cle, f, d), k.trouve) << k.cle;
        EXPECT_EQ(d.Lignes(), k.lignes) << k.cle;
    }
}

TEST(SectionTexte, GetSectionMultipleCopiesABlockUpToFin)
{
    const auto f = Source({"¤#Composant·0¤", "¤#Autre¤", "a·", "¤#Contour¤", "b·", "¤#fin¤", "¤#Composant·1¤",
                           "¤#Contour¤", "c·", "¤#FIN¤", "¤#Composant·2¤", "¤#Contour¤", "d·"});
    TStringListFile bloc;
    ASSERT_TRUE(GetSectionMultiple("#Composant·0", f, bloc));
    EXPECT_EQ(bloc.Lignes(), (Lignes{"¤#Autre¤", "a·", "¤#Contour¤", "b·", "¤#FIN¤"}));

    // The block's own sections are then read with GetSection.
    platform::TStringList d;
    ASSERT_TRUE(GetSection("#Contour", bloc, d));
    EXPECT_EQ(d.Lignes(), Lignes{"b·"});
    ASSERT_TRUE(GetSectionMultiple("#Composant·1", f, bloc));
    ASSERT_TRUE(GetSection("#Contour", bloc, d));
    EXPECT_EQ(d.Lignes(), Lignes{"c·"});
    EXPECT_FALSE(GetSection("#Autre", bloc, d));

    // A block without its "#FIN" runs to the end and is closed all the same.
    ASSERT_TRUE(GetSectionMultiple("#Composant·2", f, bloc));
    EXPECT_EQ(bloc.Lignes(), (Lignes{"¤#Contour¤", "d·", "¤#FIN¤"}));

    // A numbered block that lost its "#FIN" ends at the next block of its
    // series, not at a header of another series or at a plain section.
    const auto g = Source({"¤#Folio·0¤", "¤#Cadre¤", "a·", "¤#Symbole·0¤", "¤#Autre¤", "b·", "¤#Symbole·1¤",
                           "¤#Autre¤", "c·", "¤#Folio·1¤", "d·", "¤#FIN¤", "¤#FilBus¤", "e·", "¤#FIN¤"});
    ASSERT_TRUE(GetSectionMultiple("#Symbole·0", g, bloc));
    EXPECT_EQ(bloc.Lignes(), (Lignes{"¤#Autre¤", "b·", "¤#FIN¤"}));
    ASSERT_TRUE(GetSectionMultiple("#Symbole·1", g, bloc));
    EXPECT_EQ(bloc.Lignes(), (Lignes{"¤#Autre¤", "c·", "¤#Folio·1¤", "d·", "¤#FIN¤"}));
    ASSERT_TRUE(GetSectionMultiple("#Folio·0", g, bloc));
    EXPECT_EQ(bloc.Lignes(), (Lignes{"¤#Cadre¤", "a·", "¤#Symbole·0¤", "¤#Autre¤", "b·", "¤#Symbole·1¤", "¤#Autre¤",
                                     "c·", "¤#FIN¤"}));

    EXPECT_FALSE(GetSectionMultiple("#Composant·3", f, bloc));
    EXPECT_EQ(bloc.Count(), 0);
    EXPECT_FALSE(GetSectionMultiple("#composant·0", f, bloc));
}

TEST(SectionTexte, ABlockTakesRoomForItsLinesAndItsClosingLineAtOnce)
{
    // A block of millions of lines closed by a line added past a full vector
    // would be copied into one twice its size while the first is still held:
    // its closing line comes in the room taken for the others. A list that
    // held a shorter block, or a longer one, is filled the same way.
    for (const int n : {1, 63, 64, 1000, 4096}) {
        Lignes texte = {"¤#Folio·0¤", "¤#Autre¤"};
        for (int i = 0; i < n; ++i) texte.push_back(platform::IntToStr(i) + "·");
        texte.push_back("¤#FIN¤");
        texte.push_back("¤#Folio·1¤");
        texte.push_back("1·");
        const auto copies = Source(texte);
        const TVueLignes vues(copies);
        for (const bool apresUnPetit : {false, true}) {
            TVueLignes v;
            TStringListFile d;
            if (apresUnPetit) {
                ASSERT_TRUE(GetSectionMultiple("#Folio·1", vues, v));
                ASSERT_TRUE(GetSectionMultiple("#Folio·1", copies, d));
            }
            ASSERT_TRUE(GetSectionMultiple("#Folio·0", vues, v));
            ASSERT_EQ(v.Count(), n + 2);
            EXPECT_EQ(v.Lignes().capacity(), v.Lignes().size()) << n;
            EXPECT_EQ(v[n + 1], "¤#FIN¤");
            ASSERT_TRUE(GetSectionMultiple("#Folio·0", copies, d));
            ASSERT_EQ(d.Count(), n + 2);
            EXPECT_EQ(d.Lignes().capacity(), d.Lignes().size()) << n;
            // The block at its header's line, as the layout reads it.
            TVueLignes b;
            BlocALaLigne(0, vues, b);
            EXPECT_EQ(b.Lignes(), v.Lignes());
            EXPECT_EQ(b.Lignes().capacity(), b.Lignes().size()) << n;
            // Read again into the same list: its room is kept, not taken anew.
            const auto* avant = v.Lignes().data();
            ASSERT_TRUE(GetSectionMultiple("#Folio·1", vues, v));
            ASSERT_TRUE(GetSectionMultiple("#Folio·0", vues, v));
            EXPECT_EQ(v.Lignes().data(), avant);
        }
    }
}

TEST(SectionTexte, EmptyLinesNeverBreakTheScan)
{
    // Readers drop empty lines first; a source that still holds some reads the
    // same, the empty lines staying where they stand inside a section.
    const auto f = Source({"", "¤#A¤", "", "1·", "¤#B¤", "", "¤#x¤", "", "¤#fIn¤", ""});
    platform::TStringList d;
    ASSERT_TRUE(GetSection("#A", f, d));
    EXPECT_EQ(d.Lignes(), (Lignes{"", "1·"}));
    ASSERT_TRUE(GetSectionMultiple("#B", f, d));
    EXPECT_EQ(d.Lignes(), (Lignes{"", "¤#x¤", "", "¤#FIN¤"}));
}

TEST(SectionTexte, NettoyerChampMakesEveryTextStorable)
{
    struct Cas { std::string texte, ecrit; };
    const std::vector<Cas> cas = {
        {"R1", "R1"},
        {"", ""},
        {"a·b·", "a•b•"},
        {"¤x", "?x"},
        {"x¤", "x¤"},
        {"¤¤", "?¤"},
        {"a\r\nb", "a b"},
        {"a\rb\nc\n\r", "a b c  "},
        {"Résistance ·Ω", "Résistance •Ω"},
    };
    for (const auto& k : cas) EXPECT_EQ(NettoyerChamp(k.texte), k.ecrit) << k.texte;

    // Whatever the text, the record written with it reads back as one field and
    // the document keeps its sections.
    const std::string pire = "¤#FIN¤·\r\n¤#A¤\n·";
    TStringListFile f;
    f.Add(EcrireSection("#A"));
    f.Add(NettoyerChamp(pire) + "·" + "12·");
    f.Add(EcrireSection("#B"));
    f.Add("b·");
    TStringListFile relu;
    relu.DepuisOctets(f.Octets());
    platform::TStringList d;
    ASSERT_TRUE(GetSection("#A", relu, d));
    ASSERT_EQ(d.Count(), 1);
    SeparerData(d[0]);
    EXPECT_EQ(Champs(), (Lignes{NettoyerChamp(pire), "12"}));
    ASSERT_TRUE(GetSection("#B", relu, d));
    EXPECT_EQ(d.Lignes(), Lignes{"b·"});
}

TEST(SectionTexte, DocumentRoundTripKeepsEveryByte)
{
    InitVersion(TSoft::DR);
    TStringListFile doc;
    EcrireEnTeteDocument(doc, "<< Schéma Dravenel >>");
    doc.Add(EcrireSection("#Options"));
    doc.Add(NettoyerChamp("Étude d'un oscillateur à quartz · 2 MHz") + "·" + "0·");
    doc.Add(EcrirePoint({-1270, 2540}) + "0·");
    doc.Add("··0·"); // empty fields
    doc.Add(EcrireSection("#Vide"));
    for (int i = 0; i < 2; ++i) {
        doc.Add(EcrireSection("#Folio·" + platform::IntToStr(i)));
        doc.Add(platform::IntToStr(i) + "·Feuille " + platform::IntToStr(i + 1) + "·");
    }
    doc.Add(EcrireSection("#Composant·0"));
    doc.Add(EcrireSection("#Contour"));
    doc.Add(EcrirePoint({0, 0}) + EcrirePoint({100, 0}));
    doc.Add(EcrireSection("#Champ"));
    doc.Add("µF·é·0·");
    doc.Add(EcrireSection("#FIN"));
    doc.Add(EcrireSection("#Texte"));
    doc.Add("Œuvre — “citée” ·€·");
    EcrireFinDocument(doc);

    const auto dossier = DossierTemporaire();
    const std::string chemin = (dossier / "doc.dr5").string();
    doc.SaveToFile(chemin);
    const std::string octets = platform::LireFichierEntier(chemin);

    // The header as every document of the suite stands on disk, byte for
    // byte: Windows-1252 and CRLF, as other copies of the programs read it.
    const std::string attendu = "<< Sch\xE9ma Dravenel >>\r\n"
                                "\xA4#Version\xA4\r\n"
                                "5\xB7" "2\xB7\r\n"
                                "Varnosti Labs\xB7Varnosti\xB7\r\n"
                                "V5.2 Win. 95,98,Me,XP,NT4,2000\xB7\r\n";
    ASSERT_EQ(Hex(octets.substr(0, attendu.size())), Hex(attendu));
    EXPECT_NE(Hex(octets).find("a4 23 56 65 72 73 69 6f 6e a4 0d 0a"), std::string::npos);
    EXPECT_NE(octets.find("\xC9tude d'un oscillateur \xE0 quartz \x95 2 MHz\xB7" "0\xB7\r\n"), std::string::npos);
    EXPECT_NE(octets.find("\x8Cuvre \x97 \x93" "cit\xE9" "e\x94 \xB7\x80\xB7\r\n"), std::string::npos);
    EXPECT_NE(octets.find("\xB5" "F\xB7\xE9\xB7"), std::string::npos);
    EXPECT_TRUE(octets.ends_with("\xA4#FIN\xA4\r\n"));

    // Read back the way every document reader does.
    TStringListFile lu;
    lu.LoadFromFile(chemin);
    lu.SupprimerLigneVide();
    TVersion v;
    ASSERT_TRUE(LireVersionDocument(lu, v));
    EXPECT_EQ(v.Haute, 5);
    EXPECT_EQ(v.Basse, 2);
    EXPECT_EQ(lu[0], "<< Schéma Dravenel >>");

    platform::TStringList d;
    ASSERT_TRUE(GetSection("#Options", lu, d));
    ASSERT_EQ(d.Count(), 3);
    SeparerData(d[0]);
    EXPECT_EQ(Champs(), (Lignes{"Étude d'un oscillateur à quartz • 2 MHz", "0"}));
    SeparerData(d[1]);
    EXPECT_EQ(platform::StrToInt(ListeData[0]), -1270);
    EXPECT_EQ(platform::StrToInt(ListeData[1]), 2540);
    SeparerData(d[2]);
    EXPECT_EQ(Champs(), (Lignes{"", "", "0"}));
    ASSERT_TRUE(GetSection("#Vide", lu, d));
    EXPECT_EQ(d.Count(), 0);
    ASSERT_TRUE(GetSection("#Folio·1", lu, d));
    EXPECT_EQ(d.Lignes(), Lignes{"1·Feuille 2·"});

    TStringListFile bloc;
    ASSERT_TRUE(GetSectionMultiple("#Composant·0", lu, bloc));
    ASSERT_TRUE(GetSection("#Champ", bloc, d));
    EXPECT_EQ(d.Lignes(), Lignes{"µF·é·0·"});
    ASSERT_TRUE(GetSection("#Texte", lu, d));
    EXPECT_EQ(d.Lignes(), Lignes{"Œuvre — “citée” ·€·"});

    // Written again, the same bytes.
    const std::string chemin2 = (dossier / "doc2.dr5").string();
    lu.SaveToFile(chemin2);
    EXPECT_EQ(platform::LireFichierEntier(chemin2), octets);
    std::filesystem::remove_all(dossier);
}

TEST(SectionTexte, DocumentVersionReading)
{
    struct Cas { std::string texte; bool trouve; int haute, basse; };
    const std::vector<Cas> cas = {
        {"titre\r\n¤#Version¤\r\n1·4·\r\n", true, 1, 4},
        {"titre\n¤#Version¤\n255·0\n¤#FIN¤\n", true, 255, 0},
        {"titre\r\n¤#version¤\r\n1·4·\r\n", false, 9, 9},
        {"titre\r\n¤#Version¤\r\n¤#FIN¤\r\n", false, 9, 9},
        {"¤#Autre¤\r\n1·4·\r\n", false, 9, 9},
    };
    for (const auto& k : cas) {
        TStringListFile f;
        f.DepuisOctets(platform::Utf8VersCp1252(k.texte));
        TVersion v{9, 9, ""};
        EXPECT_EQ(LireVersionDocument(f, v), k.trouve) << k.texte;
        EXPECT_EQ(v.Haute, k.haute) << k.texte;
        EXPECT_EQ(v.Basse, k.basse) << k.texte;
    }

    struct Erreur { std::string ligne; bool conversion; };
    for (const Erreur& e : {Erreur{"x·2·", true}, Erreur{"5··", true}, Erreur{"256·2·", false},
                            Erreur{"5·-1·", false}}) {
        TStringListFile f;
        f.Add("¤#Version¤");
        f.Add(e.ligne);
        TVersion v{9, 9, ""};
        if (e.conversion) EXPECT_THROW(LireVersionDocument(f, v), platform::EConvertError) << e.ligne;
        else EXPECT_THROW(LireVersionDocument(f, v), platform::ERangeError) << e.ligne;
        EXPECT_EQ(v.Haute, 9);
    }
    // A version line of a single field lacks its minor number.
    TStringListFile f;
    f.Add("¤#Version¤");
    f.Add("5·");
    TVersion v;
    EXPECT_THROW(LireVersionDocument(f, v), platform::ERangeError);
}

// A version field of megabytes, letters or a number written with a million
// leading zeros: the message quotes its first hundred characters.
TEST(SectionTexte, UnNumeroDeVersionEnormeEstCiteEnPartie)
{
    // Long, within the field length limit: quoted in part. Beyond the
    // limit, the field is refused for its length before it is read.
    const std::string zeros(9'000, '0');
    struct Cas {
        std::string ligne, message;
    };
    const Cas cas[] = {
        {zeros + "300\u00B72\u00B7",
         "Num\u00E9ro de version hors limites (0 \u00E0 255) : '" + zeros.substr(0, 100) + "\u2026'"},
        {"1\u00B7" + std::string(9'000, 'B') + "\u00B7",
         "'" + std::string(100, 'B') + "\u2026' n'est pas une valeur enti\u00E8re correcte"},
        {"1\u00B7" + std::string(1'000'000, 'B') + "\u00B7", "Champ trop long (1000000 caract\u00E8res, au plus 10000)"},
        {"300\u00B72\u00B7", "Num\u00E9ro de version hors limites (0 \u00E0 255) : '300'"},
    };
    for (const Cas& c : cas) {
        TStringListFile f;
        f.Add("\u00A4#Version\u00A4");
        f.Add(c.ligne);
        TVersion v;
        try {
            LireVersionDocument(f, v);
            ADD_FAILURE() << c.message;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(SectionTexte, RelancerAvecLieuGardeLaClasseDeLErreur)
{
    using namespace platform;
    auto relancee = [](auto erreur) {
        try {
            try {
                throw erreur;
            } catch (...) {
                RelancerAvecLieu("Fichier x.pv5, ligne 7 : ");
            }
        } catch (const decltype(erreur)& e) {
            return e.Message();
        }
        return std::string("autre classe");
    };
    EXPECT_EQ(relancee(EConvertError("'a' n'est pas une valeur entière correcte")),
              "Fichier x.pv5, ligne 7 : 'a' n'est pas une valeur entière correcte");
    EXPECT_EQ(relancee(ERangeError("r")), "Fichier x.pv5, ligne 7 : r");
    EXPECT_EQ(relancee(EIntOverflow("o")), "Fichier x.pv5, ligne 7 : o");
    EXPECT_EQ(relancee(EInvalidCast("c")), "Fichier x.pv5, ligne 7 : c");
    EXPECT_EQ(relancee(EAbstractError("b")), "Fichier x.pv5, ligne 7 : b");
    EXPECT_EQ(relancee(EFileError("f")), "Fichier x.pv5, ligne 7 : f");
    EXPECT_EQ(relancee(Exception("e")), "Fichier x.pv5, ligne 7 : e");
    EXPECT_EQ(relancee(EOutOfMemory("m")), "Fichier x.pv5, ligne 7 : m");
    // Memory running out is reported like a bad line.
    auto memoire = [](auto erreur) {
        try {
            try {
                throw erreur;
            } catch (...) {
                RelancerAvecLieu("Fichier x.pv5, ligne 7 : ");
            }
        } catch (const EOutOfMemory& e) {
            return e.Message();
        }
        return std::string("autre classe");
    };
    EXPECT_EQ(memoire(std::bad_alloc()), "Fichier x.pv5, ligne 7 : Mémoire insuffisante pour lire ce document");
    EXPECT_EQ(memoire(std::length_error("vector")), "Fichier x.pv5, ligne 7 : Mémoire insuffisante pour lire ce document");
    // Another error that is not the suite's own goes on as it was.
    EXPECT_THROW(
        {
            try {
                throw std::out_of_range("x");
            } catch (...) {
                RelancerAvecLieu("ici : ");
            }
        },
        std::out_of_range);
    // Where no line is being read, memory running out names the file.
    try {
        LireSansDebordement("x.pv5", []() -> int { throw std::bad_alloc(); });
        ADD_FAILURE();
    } catch (const EOutOfMemory& e) {
        EXPECT_EQ(e.Message(), "Fichier x.pv5 : Mémoire insuffisante pour lire ce document");
    }
    EXPECT_EQ(LireSansDebordement("x.pv5", [] { return 3; }), 3);
}

TEST(SectionTexte, ViewsOfADocumentReadAsCopiesOfIt)
{
    // Readers take sections and blocks as views of the loaded lines; they
    // must find what copies find, in short blocks that are scanned and in
    // long documents whose headers are indexed. Names repeat (the first
    // wins), differ in case, and blocks lose their "#FIN".
    const std::vector<std::string> noms = {"#A", "#a", "#Contour", "#Composant·0", "#Composant·1", "#Composant·12",
                                           "#Folio·1", "#FIN", "#fin", "#Schéma"};
    uint32_t graine = 7;
    auto tirer = [&graine](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    for (const int lignes : {5, 40, 63, 64, 65, 300, 3000}) {
        Lignes texte;
        for (int i = 0; i < lignes; ++i)
            texte.push_back(tirer(3) == 0 ? EcrireSection(noms[tirer(uint32_t(noms.size()))])
                                          : platform::IntToStr(i) + "·x·");
        const auto copies = Source(texte);
        const TVueLignes vues(copies);
        ASSERT_EQ(vues.Count(), lignes);
        platform::TStringList d;
        TVueLignes v;
        for (const std::string& nom : noms) {
            ASSERT_EQ(vues.ChercherEntete(nom), copies.ChercherEntete(nom)) << lignes << " " << nom;
            const bool trouve = GetSection(nom, copies, d);
            ASSERT_EQ(GetSection(nom, vues, v), trouve) << nom;
            EXPECT_EQ(Lignes(v.Lignes().begin(), v.Lignes().end()), d.Lignes()) << lignes << " " << nom;
            const bool bloc = GetSectionMultiple(nom, copies, d);
            ASSERT_EQ(GetSectionMultiple(nom, vues, v), bloc) << nom;
            EXPECT_EQ(Lignes(v.Lignes().begin(), v.Lignes().end()), d.Lignes()) << lignes << " " << nom;
            // A block read from a block, as a document's blocks are.
            if (bloc) {
                TVueLignes interne;
                GetSection("#Contour", v, interne);
                platform::TStringList attendu;
                GetSection("#Contour", Source(d.Lignes()), attendu);
                EXPECT_EQ(Lignes(interne.Lignes().begin(), interne.Lignes().end()), attendu.Lignes());
            }
        }
    }
    const TVueLignes vide;
    EXPECT_EQ(vide.ChercherEntete("#A"), -1);
    try {
        (void)vide[0];
        ADD_FAILURE() << "no error";
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Indice de liste hors limites (0)");
    }
}

TEST(SectionTexte, FieldsOutliveTheLineTheyCameFrom)
{
    // A line built on the spot dies with the statement that splits it; its
    // fields must not.
    SeparerData(std::string("first field, far too long for a short string·") + "second·");
    std::string autre(100, 'x');
    EXPECT_EQ(ListeData[0], "first field, far too long for a short string");
    EXPECT_EQ(ListeData[1], "second");
    try {
        (void)ListeData[2];
        ADD_FAILURE() << "no error";
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Ligne incompl\u00E8te : 2 champs au lieu d'au moins 3");
    }
}

TEST(SectionTexte, LoadedDocumentsReportTheLineOfTheFile)
{
    // Every kind of line end, and empty lines that the reader drops: a line
    // is still reported by its number in the file.
    const auto dossier = DossierTemporaire();
    const std::string chemin = (dossier / "doc.pv5").string();
    platform::EcrireFichierAtomique(chemin, "x\r\n\r\n\xA4#A\xA4\rb\xB7\n\nc\xB7\r\n\r\r\nd\xE9\xB7");
    static const std::string_view sections[] = {"#A"};
    const TFormatDocument format{"un document de test", {}, sections, {}};
    TDocumentCharge doc;
    ChargerDocument(chemin, format, doc);
    ASSERT_EQ(doc.Lignes.Count(), 5);
    EXPECT_EQ(doc.Lignes[4], "dé·");
    const int attendues[] = {1, 3, 4, 6, 9};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc.Lieu(i), "Fichier " + chemin + ", ligne " + std::to_string(attendues[i]) + " : ");
    EXPECT_EQ(doc.Lieu(7), "Fichier " + chemin + ", ligne 8 : ");

    // A file of other things is no document, and an unreadable one says so.
    platform::EcrireFichierAtomique(chemin, "\xA4#B\xA4\r\n");
    try {
        ChargerDocument(chemin, format, doc);
        ADD_FAILURE() << "accepted";
    } catch (const platform::EFileError& e) {
        EXPECT_EQ(e.Message(), "Le fichier " + chemin + " n'est pas un document de test");
    }
    EXPECT_THROW(ChargerDocument((dossier / "absent.pv5").string(), format, doc), platform::EFileError);

    // A text of three-byte characters decodes to nearly three times the
    // file: the lines already found stay right while the text's block grows.
    std::string euros = "\xA4#A\xA4\r\n";
    for (int i = 0; i < 20000; ++i) euros += std::string(10, '\x80') + std::to_string(i) + "\n";
    platform::EcrireFichierAtomique(chemin, euros);
    ChargerDocument(chemin, format, doc);
    ASSERT_EQ(doc.Lignes.Count(), 20001);
    EXPECT_EQ(doc.Lignes[0], "¤#A¤");
    for (int i : {0, 1, 4999, 19999})
        EXPECT_EQ(doc.Lignes[i + 1], "€€€€€€€€€€" + std::to_string(i));
    EXPECT_EQ(doc.Lieu(20000), "Fichier " + chemin + ", ligne 20001 : ");
    std::filesystem::remove_all(dossier);
}

TEST(SectionTexte, AFileOfAnotherKindOfTheSuiteIsRefusedByItsTitle)
{
    // Every kind read as every kind: the same kind, a file without a title and
    // one with a title the suite does not write are read; another kind's title
    // is refused, however many sections the two kinds share.
    const auto dossier = DossierTemporaire();
    const std::string chemin = (dossier / "doc.txt").string();
    static const std::string_view sections[] = {"#Texte"};
    struct Sorte {
        std::string_view titre;
        const char *nom, *genre;
    };
    const Sorte sortes[] = {{TitreTypon, "un typon Plavirex", "un typon"},
                            {TitreComposant, "une empreinte Riroreraz", "une empreinte"},
                            {TitreSchema, "un sch\u00E9ma Dravenel", "un sch\u00E9ma"},
                            {TitreSymbole, "un symbole Kolmerig", "un symbole"}};
    for (const Sorte& lue : sortes)
        for (const Sorte& attendue : sortes) {
            SCOPED_TRACE(std::string(lue.titre) + " lu comme " + std::string(attendue.titre));
            platform::EcrireFichierAtomique(chemin, "\r\n  " + platform::Utf8VersCp1252(lue.titre)
                                                        + " \r\n\xA4#Texte\xA4\r\n\xA4#FIN\xA4\r\n");
            TDocumentCharge doc;
            const TFormatDocument format{"un document de test", attendue.titre, sections, {}};
            if (&lue == &attendue) {
                EXPECT_NO_THROW(ChargerDocument(chemin, format, doc));
                continue;
            }
            try {
                ChargerDocument(chemin, format, doc);
                ADD_FAILURE() << "accepted";
            } catch (const platform::EFileError& e) {
                EXPECT_EQ(e.Message(), "Le fichier " + chemin + " est " + lue.nom + ", pas " + attendue.genre);
            }
        }
    for (const char* premiere : {"", "<< Zoduv Plavirex 6 >>\r\n", "\xA4#Version\xA4\r\n"}) {
        SCOPED_TRACE(premiere);
        platform::EcrireFichierAtomique(chemin, std::string(premiere) + "\xA4#Texte\xA4\r\n\xA4#FIN\xA4\r\n");
        TDocumentCharge doc;
        EXPECT_NO_THROW(ChargerDocument(chemin, {"un document de test", TitreSchema, sections, {}}, doc));
    }
    std::filesystem::remove_all(dossier);
}

TEST(SectionTexte, LoadedTextIsTheCodecsTextCutAtEveryLineEnd)
{
    // Runs of plain text, accented letters, "·" and "¤", characters of three
    // bytes (80 to 9F) and every kind of line end, at every offset of the
    // decoder's steps: the text and its lines are what the codec and a plain
    // cut of its text give.
    const auto dossier = DossierTemporaire();
    const std::string chemin = (dossier / "melange.pv5").string();
    const std::string morceaux[] = {"ab",  "\xB7", "\xA4", "\xA4#B\xA4\n", "\xE9\xFF\xC0\xBF\xA0", "\r\n", "\n",  "\r",
                                    "\x80", "\x95", "\x81", "0123456789",           "\n\n", "\x9F"};
    // Each way of decoding the processor has, and the plain table.
    for (int niveau = 0; niveau <= 3; ++niveau) {
    LimiterDecodeur1252(niveau);
    uint32_t graine = 12345;
    for (int essai = 0; essai < 40; ++essai) {
        std::string octets = "\xA4#A\xA4\r\n";
        const int n = 50 + essai * 37;
        for (int i = 0; i < n; ++i) {
            graine = graine * 1664525u + 1013904223u;
            octets += morceaux[(graine >> 16) % std::size(morceaux)];
        }
        platform::EcrireFichierAtomique(chemin, octets);
        static const std::string_view sections[] = {"#A"};
        TDocumentCharge doc;
        ChargerDocument(chemin, {"un document de test", {}, sections, {}}, doc);
        const std::string texte = platform::Cp1252VersUtf8(octets);
        ASSERT_EQ(doc.Texte.Texte(), texte) << niveau << ' ' << essai;
        std::vector<std::string_view> attendues;
        size_t debut = 0;
        for (size_t i = 0; i <= texte.size(); ++i)
            if (i == texte.size() || texte[i] == '\r' || texte[i] == '\n') {
                if (i > debut) attendues.push_back(std::string_view(texte).substr(debut, i - debut));
                debut = i + 1;
            }
        ASSERT_EQ(doc.Lignes.Count(), int(attendues.size())) << essai;
        std::vector<int32_t> entetes;
        for (int i = 0; i < doc.Lignes.Count(); ++i) {
            EXPECT_EQ(doc.Lignes[i], attendues[size_t(i)]) << essai;
            if (EstEnteteSection(attendues[size_t(i)])) entetes.push_back(i);
        }
        // The header lines noted while the file was cut.
        EXPECT_EQ(doc.Lignes.Entetes(), entetes) << essai;
    }
    }
    LimiterDecodeur1252(3);
    std::filesystem::remove_all(dossier);
}

TEST(SectionTexte, HeadersOfSeveralNamesFoundAtOnceAsOneByOne)
{
    // Short lists (a block) are walked once for every name; long ones go
    // through the index. Both give each name's first header, as
    // ChercherEntete does, whatever the order, repeats and absent names.
    const std::string_view noms[] = {"#Autre", "#Contour", "#Arc", "#Pastille", "#Absent"};
    const Lignes bloc = {"\u00A4#Pastille\u00A4", "1\u00B7", "\u00A4#Autre\u00A4",   "2\u00B7",
                         "\u00A4#Autre\u00A4",    "3\u00B7", "\u00A4#Contour",        "\u00A4#Pastille\u00A4",
                         "4\u00B7",               "\u00A4#Arc\u00A4", "\u00A4#FIN\u00A4"};
    Lignes longue;
    for (int i = 0; i < 30; ++i) longue.push_back("\u00A4#Bloc\u00B7" + std::to_string(i) + "\u00A4");
    longue.insert(longue.end(), bloc.begin(), bloc.end());
    for (const Lignes* lignes : {&bloc, static_cast<const Lignes*>(&longue)}) {
        const TStringListFile source = Source(*lignes);
        const TVueLignes vue(source);
        int entetes[std::size(noms)];
        vue.ChercherEntetes(noms, entetes);
        for (size_t k = 0; k < std::size(noms); ++k) EXPECT_EQ(entetes[k], vue.ChercherEntete(noms[k])) << noms[k];
        // Where each section ends: at the next header, or the end.
        const int autre = vue.ChercherEntete("#Autre");
        EXPECT_EQ(vue.FinSection(autre), autre + 2);
        EXPECT_EQ(vue.FinSection(vue.Count() - 1), vue.Count());
    }
}

TEST(SectionTexte, TablesOfNamesGiveTheFirstOfEachNameHoweverTheNamesHash)
{
    // The index of a long list and the table of a block's sections, under
    // the keyed hash and under hashes that crowd names together: all alike;
    // a few values; half of the names alike below a bit that the table
    // reaches as it grows, so that names set aside go back into it. Each
    // name gives its first header, an absent one none, and a block's table
    // tells each repeat the line of the first.
    struct RetablirHachage {
        ~RetablirHachage() { RemplacerHachageNomSection(nullptr); }
    } retablir;
    const std::pair<const char*, THachageNomSection> hachages[] = {
        {"cl\u00E9", nullptr},
        {"pareils", [](std::string_view) { return size_t{7}; }},
        {"trois valeurs", [](std::string_view n) { return std::hash<std::string_view>{}(n) % 3; }},
        {"grappe", [](std::string_view n) {
             const size_t h = std::hash<std::string_view>{}(n);
             return h % 2 ? h : h & ~size_t{0x3FF};
         }}};
    Lignes texte;
    std::map<std::string, int> premieres;
    uint32_t graine = 11;
    for (int i = 0; i < 6000; ++i) {
        graine = graine * 1103515245u + 12345u;
        if (graine % 4 == 0) {
            texte.push_back(platform::IntToStr(i) + "\u00B7x\u00B7");
            continue;
        }
        // Names of several lengths, most met more than once.
        const std::string nom = "#N" + std::to_string((graine >> 8) % 2500);
        premieres.try_emplace(nom, int(texte.size()));
        texte.push_back(EcrireSection(nom));
    }
    const TStringListFile copies = Source(texte);
    for (const auto& [titre, hachage] : hachages) {
        SCOPED_TRACE(titre);
        RemplacerHachageNomSection(hachage);
        const TVueLignes vues(copies);
        for (const auto& [nom, premiere] : premieres) ASSERT_EQ(vues.ChercherEntete(nom), premiere) << nom;
        for (int k = 0; k < 50; ++k) EXPECT_EQ(vues.ChercherEntete("#Absent" + std::to_string(k)), -1);
        EXPECT_EQ(vues.ChercherEntete("#N"), -1);

        TSectionsDuBloc bloc(vues.Lignes());
        for (int fois = 0; fois < 2; ++fois) {
            bloc.Vider();
            for (const int32_t i : vues.Entetes()) {
                const std::string_view nom = LireSectionVue(vues[i]);
                const int premiere = premieres.at(std::string(nom));
                ASSERT_EQ(bloc.Noter(nom, i), premiere == i ? -1 : premiere) << nom << " " << i;
            }
        }
    }
}

TEST(SectionTexte, NamesThatAllHashAlikeAreIndexedAlmostAsFast)
{
    // A hundred thousand names in a long list and in a block's table, under
    // the keyed hash and under one that gives every name the same value:
    // past a few places taken, the names are looked up in order, never
    // compared with every one before them (which took minutes).
    struct RetablirHachage {
        ~RetablirHachage() { RemplacerHachageNomSection(nullptr); }
    } retablir;
    constexpr int n = 100'000;
    std::vector<std::string> lignes;
    lignes.reserve(n);
    for (int k = 0; k < n; ++k) lignes.push_back(EcrireSection("#S" + std::to_string(1'000'000 + k)));
    const std::vector<std::string_view> vues(lignes.begin(), lignes.end());
    // The quicker of two rounds, so that a pause of the machine does not
    // count; each name found at its line, and told apart from every other.
    int fautes = 0;
    auto duree = [&] {
        auto meilleure = std::chrono::steady_clock::duration::max();
        for (int fois = 0; fois < 2; ++fois) {
            const auto debut = std::chrono::steady_clock::now();
            TVueLignes liste;
            liste.Remplacer(std::vector<std::string_view>(vues));
            TSectionsDuBloc bloc(vues);
            for (int k = 0; k < n; ++k) {
                const std::string_view nom = LireSectionVue(vues[size_t(k)]);
                fautes += liste.ChercherEntete(nom) != k;
                fautes += bloc.Noter(nom, k) != -1;
            }
            fautes += bloc.Noter(LireSectionVue(vues[n / 2]), n) != n / 2;
            fautes += liste.ChercherEntete("#S") != -1;
            meilleure = std::min(meilleure, std::chrono::steady_clock::now() - debut);
        }
        return meilleure;
    };
    const auto ordinaire = duree();
    RemplacerHachageNomSection([](std::string_view) { return size_t{0x5EC7}; });
    const auto pareils = duree();
    EXPECT_EQ(fautes, 0);
    // A search in a tree costs a few times a look into a table; a name
    // compared with every one before it, thousands of times.
    EXPECT_LT(pareils, 10 * ordinaire + std::chrono::milliseconds(20))
        << std::chrono::duration<double>(pareils).count() << " s contre "
        << std::chrono::duration<double>(ordinaire).count() << " s";
}

TEST(SectionTexte, StreamedLinesAreTheLoadedLinesAndMarkedOnesStay)
{
    // Files larger than the stream's window: runs of short and long lines
    // (one longer than the window), every kind of line end, a CR LF pair
    // cut between two reads, no end on the last line. The stream gives the
    // lines the whole loader gives, and the lines given since a mark stay
    // readable however many windows they span.
    const auto dossier = DossierTemporaire();
    const std::string chemin = (dossier / "flux.pv5").string();
    uint32_t graine = 99;
    auto hasard = [&graine](uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 8) % n;
    };
    const std::string fins[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    for (int essai = 0; essai < 6; ++essai) {
        std::string octets;
        while (octets.size() < 300000) {
            const size_t longueur = hasard(20) == 0 ? 70000 : hasard(60);
            for (size_t i = 0; i < longueur; ++i) octets += "ab\xB7\xA4\xE9\x80 "[hasard(7)];
            octets += fins[hasard(4)];
        }
        if (essai % 2) octets += "derniere";
        // A CR LF pair astride the stream's first pieces.
        for (size_t i = 32768 - 1; i < octets.size(); i += 32768) octets.replace(i, 2, "\r\n");
        platform::EcrireFichierAtomique(chemin, octets);
        std::vector<std::string_view> lues;
        TTexteDecode texte;
        std::vector<int32_t> entetes;
        LireTexte1252EnLignes(chemin, texte, lues, entetes);

        TFluxLignes1252 flux(chemin);
        std::string_view l;
        std::vector<std::string_view> marquees;
        size_t n = 0, debutMarque = 0;
        bool marque = false;
        while (flux.Suivante(l)) {
            ASSERT_LT(n, lues.size());
            ASSERT_EQ(l, lues[n]) << essai << ' ' << n;
            ++n;
            if (hasard(50) == 0) {
                if (marque) {
                    flux.Marquees(marquees);
                    ASSERT_EQ(marquees.size(), n - debutMarque);
                    for (size_t k = 0; k < marquees.size(); ++k) ASSERT_EQ(marquees[k], lues[debutMarque + k]);
                    flux.Demarquer();
                }
                marque = !marque;
                if (marque) {
                    flux.Marquer();
                    debutMarque = n;
                }
            }
        }
        EXPECT_EQ(n, lues.size()) << essai;
        EXPECT_EQ(flux.Lus(), octets.size());
    }
    EXPECT_THROW(TFluxLignes1252((dossier / "absent.pv5").string()), platform::EFileError);
    std::filesystem::remove_all(dossier);
}
