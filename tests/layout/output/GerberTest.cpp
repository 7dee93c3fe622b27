// The building blocks of the Gerber output: numbers, apertures, statements,
// the stroke font, and the two generations on small boards made here.
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <fstream>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/Bordure.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"
#include "platform/Erreurs.h"
#include "SerieFichiers.h"
#include "TexteGerberEssai.h"
#include "primitives/Arc.h"
#include "support/TailleFichierLimitee.h"

namespace {

namespace fs = std::filesystem;


std::vector<std::string> Lignes(const platform::TStringList& l) { return l.Lignes(); }

bool Contient(const platform::TStringList& l, const std::string& ligne)
{
    return std::find(l.Lignes().begin(), l.Lignes().end(), ligne) != l.Lignes().end();
}

int Compter(const platform::TStringList& l, const std::string& fin)
{
    return static_cast<int>(std::count_if(l.Lignes().begin(), l.Lignes().end(),
                                           [&](const std::string& s) { return s.ends_with(fin); }));
}

std::vector<std::string> Lignes(const TTamponGerber& f) { return f.Lignes(); }
bool Contient(const TTamponGerber& f, const std::string& ligne) { return Contient(f.Liste(), ligne); }
int Compter(const TTamponGerber& f, const std::string& fin) { return Compter(f.Liste(), fin); }

// A temporary folder removed with the object.
struct Dossier {
    fs::path chemin;
    Dossier()
    {
        chemin = fs::temp_directory_path() / ("gerber-essai-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(chemin);
    }
    ~Dossier()
    {
        std::error_code ec;
        fs::permissions(chemin, fs::perms::owner_all, ec);
        fs::remove_all(chemin, ec);
    }
    std::string Fichier(const std::string& nom, const std::string& texte) const
    {
        const std::string p = (chemin / nom).string();
        std::ofstream(p, std::ios::binary) << texte;
        return p;
    }
};

struct GerberEssai : ::testing::Test {
    TJournalEnregistreur journal;
    TJournalTemporaire installe{journal};
    TTypon typon;
    TParamGerber param;

    GerberEssai() { typon.NomFichier = "/tmp/carte.pv5"; }

    TGenerateurGerber Generateur(TPoint origine = {0, 0}) { return TGenerateurGerber(typon, origine, param); }

    bool JournalContient(const std::string& texte, int32_t couleur = -1) const
    {
        for (const auto& l : journal.Lignes)
            if (l.Texte == texte && (couleur < 0 || l.Couleur == couleur)) return true;
        return false;
    }

    std::vector<std::string> LignesRouges() const
    {
        std::vector<std::string> r;
        for (const auto& l : journal.Lignes)
            if (l.Couleur == CouleurJournalRouge) r.push_back(l.Texte);
        return r;
    }
};

TEST(GerberNombres, TexteNombreGerberSelonLeFormat)
{
    struct Cas {
        uint8_t unite, forme;
        int32_t valeur;
        const char* attendu;
    } cas[] = {
        {1, 0, 2540, "25.4"}, {0, 1, 2540, "1000"}, {1, 1, 0, "0"},
        {1, 1, -150, "-01500"}, {1, 1, 150, "1500"}, {1, 0, 150, "1.5"},
    };
    for (const auto& c : cas) {
        TFormatGerber f;
        f.Unite = c.unite;
        f.FormatNombre = c.forme;
        EXPECT_EQ(TexteNombreGerber(f, c.valeur), c.attendu) << c.valeur;
    }
}

// The coordinates of the files say exactly what TexteNombreGerber says of
// each number, in every unit and number form: values across a board and
// beyond, the exact halves of the inch and millimetre digits (127, 1270,
// 50 ...), and the ends of the 32-bit range.
TEST_F(GerberEssai, CoordonneesCommeTexteNombreGerberDansTousLesFormats)
{
    struct Cas {
        uint8_t unite, forme;
        int32_t entiers, decimales;
    };
    std::vector<Cas> formats = {{0, 0, 2, 3}, {1, 0, 2, 3}, {2, 0, 2, 3}, {2, 1, 2, 3}};
    for (uint8_t unite : {0, 1})
        for (auto [e, d] : {std::pair{2, 3}, {3, 4}, {2, 5}, {2, 1}, {4, 0}, {0, 2}, {-1, -2}, {40, 3}})
            formats.push_back({unite, 1, e, d});
    std::vector<int32_t> valeurs = {0, INT32_MAX, INT32_MIN + 1, INT32_MAX - 1, 99999999, -99999999};
    for (int32_t v = -30000; v <= 30000; v += 7) valeurs.push_back(v);
    for (int32_t k = -300; k <= 300; ++k)
        for (int32_t pas : {50, 127, 635, 1270, 12700, 1000003}) {
            valeurs.push_back(k * pas);
            valeurs.push_back(k * pas + 1);
        }
    auto g = Generateur();
    for (const Cas& c : formats) {
        g.Format.Unite = c.unite;
        g.Format.FormatNombre = c.forme;
        g.Format.NbEntier = c.entiers;
        g.Format.NbDecimale = c.decimales;
        int ecarts = 0;
        for (int32_t v : valeurs) {
            const std::string attendu = "X" + TexteNombreGerber(g.Format, v) + "Y" + TexteNombreGerber(g.Format, -v);
            const std::string ecrit = g.TexteCoord({v, v});
            if (ecrit != attendu && ++ecarts <= 5)
                ADD_FAILURE() << int(c.unite) << "/" << int(c.forme) << "/" << c.entiers << "." << c.decimales
                              << " " << v << ": " << ecrit << " au lieu de " << attendu;
        }
        EXPECT_EQ(ecarts, 0) << int(c.unite) << "/" << int(c.forme) << "/" << c.entiers << "." << c.decimales;
    }
}

TEST_F(GerberEssai, ApertureDPartageeOuDistincteEtCodesSansD20aD69)
{
    auto g = Generateur();
    const int32_t a = g.ApertureDForme({160, 80, fRect});
    EXPECT_EQ(g.ApertureDForme({160, 80, fRect}), a);
    EXPECT_NE(g.ApertureDForme({80, 160, fRect}), a);

    // Eleven tracks of eleven widths: D10 to D19, then D70, listed in that order.
    for (int i = 0; i < 11; ++i)
        typon.LSeg.Add(NouveauSegment({0, 100 * i}, {1000, 100 * i}, i, fCu, 20 + 10 * i));
    auto r = Generateur().GenererRS274D();
    std::vector<std::string> codes, selections;
    for (const auto& l : r.ListeAperture.Lignes()) codes.push_back(l.substr(0, l.find(' ')));
    for (const auto& l : r.Fichiers[0].Lignes())
        if (l.starts_with("D") && l.ends_with("*")) selections.push_back(l.substr(0, l.size() - 1));
    const std::vector<std::string> attendu = {"D10", "D11", "D12", "D13", "D14", "D15",
                                              "D16", "D17", "D18", "D19", "D70"};
    EXPECT_EQ(selections, attendu);
    // The list, in creation order, ends with the border's aperture.
    ASSERT_EQ(codes.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 11), attendu);
    EXPECT_EQ(r.ListeAperture[10], "D70             Round           1200            1200            ");
    EXPECT_EQ(r.ListeAperture[11], "D71             Round           50              50              ");
}

TEST_F(GerberEssai, ApertureXExcentreesGaucheEtDroiteDistinctesParLeurDecalage)
{
    auto g = Generateur();
    const int32_t a = g.ApertureXForme({200, 140, fExcReG}, 0);
    const int32_t b = g.ApertureXForme({200, 140, fExcReD}, 0);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 11);
    EXPECT_EQ(g.Apertures[0]->Decalage, TPoint(80, 0));
    EXPECT_EQ(g.Apertures[1]->Decalage, TPoint(-80, 0));
    // Shapes 9 and 13 (copper above the hole on screen) lie above it in y-up files.
    EXPECT_EQ(DecalageAperture({200, 140, fExcReB}), TPoint(0, 56));
    EXPECT_EQ(DecalageAperture({200, 140, fExcRaB}), TPoint(0, 56));
}

TEST(GerberApertures, DefinitionsEnDecimalQuelQueSoitLeFormatDesCoordonnees)
{
    TFormatGerber fixe;
    fixe.Unite = 1;
    fixe.FormatNombre = 1;
    auto texte = [&](uint8_t forme, double l, double h, double trou, bool inclureX, bool sansTrou,
                     TPoint dec = {}) {
        TAperture a;
        a.Format = 1;
        a.Forme = forme;
        a.Code = 12;
        a.Largeur = l;
        a.Hauteur = h;
        a.Trou = trou;
        a.Decalage = dec;
        return a.Texte(fixe, inclureX, sansTrou);
    };
    EXPECT_EQ(texte(fRonde, 160, 160, 80, false, true), "%ADD12C,1.6*%");
    EXPECT_EQ(texte(fRonde, 160, 160, 80, false, false), "%ADD12C,1.6X0.8*%");
    EXPECT_EQ(texte(fRect, 160, 80, 0, false, false), "%ADD12R,1.6X0.8*%");
    EXPECT_EQ(texte(fCarre, 160, 160, 0, false, true), "%ADD12R,1.6X1.6*%");
    EXPECT_EQ(texte(fEli, 160, 80, 0, false, true), "%ADD12O,1.6X0.8*%");
    // An octagon 2 mm across its flats, as drawn on screen, is 2.165 mm across its corners.
    EXPECT_EQ(texte(fOcto, 200, 200, 80, false, false), "%ADD12P,2.165X8X22.5X0.8*%");
    // The hexagon's third parameter is its rotation: a hole must come fourth.
    EXPECT_EQ(texte(fHexa, 200, 200, 80, false, false), "%ADD12P,2X6X0X0.8*%");
    // Without a hole the macros that would clear one are their hole-less
    // variants: a hole of no size is no primitive to leave in a file.
    EXPECT_EQ(texte(fRA, 160, 80, 0, false, true),
              "%ADD12PASTRAS,0X0X1.6X0.267X1.067X0.8X0.533X-0.533X-0.133X0.533X0.133X0X0*%");
    EXPECT_EQ(texte(fRA, 160, 80, 0, true, true),
              "%ADD12PASTRAS,X0Y0X1.6X0.267X1.067X0.8X0.533X-0.533X-0.133X0.533X0.133X0X0*%");
    EXPECT_EQ(texte(fRA, 160, 80, 80, false, true),
              "%ADD12PASTRAS,0X0X1.6X0.267X1.067X0.8X0.533X-0.533X-0.133X0.533X0.133X0X0*%");
    EXPECT_EQ(texte(fRA, 160, 80, 80, false, false),
              "%ADD12PASTRA,0X0X1.6X0.267X1.067X0.8X0.533X-0.533X-0.133X0.533X0.133X0X0X0.8*%");
    EXPECT_EQ(texte(fExcReG, 200, 140, 80, false, false, {80, 0}), "%ADD12PASTRE,0X0X2X1.4X0.8X0X0.4*%");
    EXPECT_EQ(texte(fExcReG, 200, 140, 0, false, false, {80, 0}), "%ADD12PASTRES,0X0X2X1.4X0.8X0*%");
    EXPECT_EQ(texte(fApertureFreinT1, 360, 360, 60, false, true), "%ADD12PASTFTUNS,0X0X3.6X3.6X0.6*%");
    EXPECT_EQ(texte(fApertureFreinT1, 360, 360, 60, false, false), "%ADD12PASTFTUN,0X0X3.6X3.6X0.6X0.6*%");

    TAperture d;
    d.Format = 0;
    d.Forme = fRect;
    d.Code = 70;
    d.Largeur = 160;
    d.Hauteur = 80;
    EXPECT_EQ(d.Texte(fixe, false, true), "D70             Rectangle       1600            800             ");
    d.Forme = fHexa;
    EXPECT_EQ(d.NomForme(), "");
}

TEST_F(GerberEssai, InstructionsDesDeuxDialectes)
{
    auto g = Generateur({1000, 1000});
    g.Format.FormatNombre = 1;
    g.Format.Unite = 1;
    TTamponGerber l;
    g.EcrireSegment(1, {1000, 1000}, {1254, 746}, l, 10);
    g.EcrireSegment(0, {1100, 1000}, {1100, 1000}, l, 11);
    g.EcrireTrou({1100, 900}, 12, l);
    TZoneCuivre z;
    z.LPt.AddPoint({1000, 1000});
    z.LPt.AddPoint({1100, 1000});
    z.LPt.AddPoint({1100, 900});
    g.EcrireRegion(z, l);
    TZoneCuivre vide;
    g.EcrireRegion(vide, l);
    EXPECT_EQ(Lignes(l), (std::vector<std::string>{"G54D10*", "X0Y0D02*", "X2540Y2540D01*", "D11*", "X1000Y0D03*",
                                                   "D12*", "X1000Y1000D02*", "D03*", "G36*", "X0Y0D02*",
                                                   "X1000Y0D01*", "X1000Y1000D01*", "X0Y0D01*", "G37*"}));
}

TEST_F(GerberEssai, QuartDArcPointsTousLesDeuxDegresEtDemi)
{
    auto g = Generateur();
    g.Format.Unite = 1;
    g.Format.FormatNombre = 0;
    TArc a;
    a.Pos = {0, 0};
    a.Rayon = 10000;
    a.Debut = 0;
    a.Fin = 90;
    TTamponGerber l;
    g.EcrireArc(a, 10, l);
    ASSERT_GE(l.Count(), 3);
    EXPECT_EQ(l[0], "D10*");
    EXPECT_EQ(l[1], "X100Y0D02*");
    // y upward in the file: the quarter from 0 to 90 degrees goes up (screen y down).
    double precedent = 0;
    for (int i = 2; i < l.Count(); ++i) {
        double x = 0, y = 0;
        ASSERT_EQ(std::sscanf(l[i].c_str(), "X%lfY%lfD01*", &x, &y), 2) << l[i];
        const double angle = std::atan2(y, x) * 180 / M_PI;
        EXPECT_NEAR(angle - precedent, 2.5, 0.01) << l[i];
        precedent = angle;
    }
    EXPECT_GT(precedent, 90 - 1e-6);
    EXPECT_LT(precedent, 92.5 + 1e-6);
    EXPECT_GE(l.Count(), 2 + 36);
}

TEST_F(GerberEssai, PoliceVectorielleLargeursUnitesEtLettreAbsente)
{
    param.Option.vector = essai::PoliceGerberEssai;
    auto g = Generateur();
    ASSERT_TRUE(g.Police.Charger(essai::PoliceGerberEssai));
    g.Format.Unite = 1;
    g.CodeCourant = 10;
    TPolice pol;
    TTamponGerber l;
    // "AB", 2400 wide: 24 units, ux = 100; B begins at x + 1200.
    g.VectoriserTexte("AB", {1000, 2000}, 0, l, false, pol, {2400, 500});
    // Height 500: y0 = y + 100, uy = round(300 / 7) = 43; font y 7 at y + 401.
    ASSERT_EQ(l[0], "D10*");
    EXPECT_EQ(l[1], g.TexteCoord({1000, 2401}) + "D02*");
    EXPECT_EQ(l[2], g.TexteCoord({1500, 2100}) + "D01*");
    // B's first stroke (0,0)-(0,7) starts at x + 1200.
    EXPECT_EQ(l[10], g.TexteCoord({2200, 2100}) + "D02*");
    EXPECT_TRUE(journal.Lignes.empty());

    // A letter without a section writes nothing and keeps the cursor, counts
    // 10 and is named once with its text, its missing width unsaid.
    TTamponGerber m;
    g.VectoriserTexte("AZA", {0, 0}, 0, m, false, pol, {3000, 700});
    EXPECT_EQ(LignesRouges(), std::vector<std::string>{"Texte \"AZA\": lettre non présente: \"Z\""});
    // 36 units in 3000: ux = 83; both A at 0 and 12 * 83.
    EXPECT_EQ(Compter(m, "D02*"), 6);
    EXPECT_EQ(m[1], g.TexteCoord({0, 140 + 7 * 60}) + "D02*");
    EXPECT_EQ(m[10], g.TexteCoord({12 * 83, 140 + 7 * 60}) + "D02*");
    EXPECT_GE(journal.Affichages, 1);

    // The box of a scaled letter holds the ends of its strokes, and no more;
    // a letter without strokes has an empty one.
    const auto& b = g.Police.ALEchelle(*g.Police.Lettre("B"), 100, -43);
    EXPECT_EQ(std::vector<int32_t>({b.XMin, b.XMax, b.YMin, b.YMax}), std::vector<int32_t>({0, 800, -301, 0}));
    EXPECT_EQ(&b, &g.Police.ALEchelle(*g.Police.Lettre("B"), 100, -43));
    TPoliceVectorielle::TLettre vide;
    vide.Cle = TPoliceVectorielle::CleLettre("V");
    const auto& v = g.Police.ALEchelle(vide, 100, 43);
    EXPECT_TRUE(v.Traits.empty());
    EXPECT_GT(v.XMin, v.XMax);
}

// Each text whose letters the font lacks gets one journal line naming the
// text and each letter left out once; a letter drawn without a width still
// warns of it. A character the font keeps under another code (the ohm sign
// under "£", the Greek mu under the micro sign) is drawn with that glyph.
TEST_F(GerberEssai, LettresAbsentesNommeesUneFoisParTexte)
{
    Dossier d;
    // The test font's A, and "£" and "µ" drawn as one stroke each.
    const std::string police = d.Fichier("signes.txt", std::string("\xA4#Taille\xA4\r\nA\xB7" "4\xB7\r\n\xA3\xB7" "4\xB7\r\n")
                                                           + "\xB5\xB7" "4\xB7\r\n\xA4#A\xA4\r\n0\xB7" "7\xB7" "4\xB7" "0\xB7\r\n"
                                                           + "\xA4#\xA3\xA4\r\n0\xB7" "0\xB7" "4\xB7" "0\xB7\r\n"
                                                           + "\xA4#\xB5\xA4\r\n0\xB7" "7\xB7" "0\xB7" "9\xB7\r\n"
                                                           + "\xA4#C\xA4\r\n0\xB7" "0\xB7" "0\xB7" "7\xB7\r\n");
    auto g = Generateur();
    ASSERT_TRUE(g.Police.Charger(police));
    g.Format.Unite = 1;
    g.CodeCourant = 10;
    TPolice pol;
    struct Cas {
        const char* texte;
        const char* memeTrace; // a text drawn with the same strokes
        std::vector<std::string> rouges;
    } cas[] = {
        {"A\u00A3\u00B5", nullptr, {}},
        {"A\u03A9\u03BC", "A\u00A3\u00B5", {}},
        {"A\u2126", "A\u00A3", {}},
        {"Z\u00B0AZ\u00B0", nullptr, {"Texte \"Z\u00B0AZ\u00B0\": lettres non présentes: \"Z\", \"\u00B0\""}},
        {"CA", nullptr, {"C: Lettre C: Taille non présente"}},
        {"\u03A3C\u03A3", nullptr,
         {"Texte \"\u03A3C\u03A3\": lettre non présente: \"\u03A3\"", "C: Lettre C: Taille non présente"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        journal.Lignes.clear();
        TTamponGerber l;
        g.VectoriserTexte(c.texte, {0, 0}, 0, l, false, pol, {3000, 700});
        EXPECT_EQ(LignesRouges(), c.rouges);
        if (c.memeTrace) {
            TTamponGerber m;
            g.VectoriserTexte(c.memeTrace, {0, 0}, 0, m, false, pol, {3000, 700});
            EXPECT_EQ(l.Octets(), m.Octets());
        }
    }

    // A whole generation says it once, in memory as in the files written
    // during the generation (whose second pass is silent).
    essai::AjouterTexteCuivre(typon);
    const essai::TMesureurTexteFixe mesureur;
    param.Option.vector = police;
    const std::vector<std::string> attendu{"Texte \"AZ\": lettre non présente: \"Z\""};
    journal.Lignes.clear();
    Generateur().GenererRS274X();
    EXPECT_EQ(LignesRouges(), attendu);
    journal.Lignes.clear();
    ASSERT_TRUE(Generateur().GenererEtEnregistrerRS274X((d.chemin / "carte").string()));
    EXPECT_EQ(LignesRouges(), attendu);
}

// The font made at build time draws every letter and sign a French board
// text holds, each with strokes and an advance.
TEST(GerberPoliceLivree, LettresEtSignesDUnTexteFrancais)
{
    TPoliceVectorielle p;
    ASSERT_TRUE(p.Charger(std::string(SUITE_BIN_DIR) + "/vectorisation.txt"));
    const std::string lettres = "\u00B0\u00B1\u00B5\u00A3\u00E0\u00E2\u00E4\u00E7\u00E9\u00E8\u00EA\u00EB\u00EE"
                                "\u00EF\u00F4\u00F6\u00F9\u00FB\u00FC\u00FF\u00C0\u00C2\u00C4\u00C7\u00C9\u00C8"
                                "\u00CA\u00CB\u00CE\u00CF\u00D4\u00D6\u00D9\u00DB\u00DC\u0178\u00D8\u00F8"
                                "AZaz09%,'";
    for (size_t i = 0; i < lettres.size();) {
        const size_t n = static_cast<unsigned char>(lettres[i]) < 0x80 ? 1 : 2;
        const std::string l = lettres.substr(i, n);
        i += n;
        SCOPED_TRACE(l);
        const auto* traits = p.Traits(l);
        ASSERT_NE(traits, nullptr);
        EXPECT_FALSE(traits->empty());
        EXPECT_GT(p.Largeur(l), 0);
    }
}

TEST_F(GerberEssai, PoliceSansTailleDixPourToutesSansMessageEtNombreFauxNommeLaLigne)
{
    Dossier d;
    const std::string sans = d.Fichier("sans.txt", "\xA4#A\xA4\r\n0\xB7" "0\xB7" "0\xB7" "7\xB7\r\n");
    auto g = Generateur();
    ASSERT_TRUE(g.Police.Charger(sans));
    EXPECT_EQ(g.LargeurLettre("A", true), 10);
    EXPECT_EQ(g.LargeurLettre("Q", true), 10);
    EXPECT_TRUE(journal.Lignes.empty());

    const std::string faux = d.Fichier("faux.txt", "\xA4#Taille\xA4\r\nA\xB7" "1x\xB7\r\n");
    try {
        g.Police.Charger(faux);
        FAIL() << "pas d'erreur";
    } catch (const platform::EConvertError& e) {
        EXPECT_NE(e.Message().find("Fichier " + faux + ", ligne 2"), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(g.Police.Charger((d.chemin / "absent.txt").string()));
}

// The strokes scaled for one text size are kept with the font: a font
// loaded in its place must not draw with them.
TEST_F(GerberEssai, PoliceRechargeeNeGardePasLesTraitsDeLAncienne)
{
    Dossier d;
    const std::string autre = d.Fichier("autre.txt", "\xA4#A\xA4\r\n0\xB7" "0\xB7" "10\xB7" "0\xB7\r\n");
    auto g = Generateur();
    g.CodeCourant = 10;
    ASSERT_TRUE(g.Police.Charger(essai::PoliceGerberEssai));
    TTamponGerber avant, apres;
    g.VectoriserTexte("A", {0, 0}, 1, avant, false, TPolice{}, {1200, 500});
    ASSERT_TRUE(g.Police.Charger(autre));
    g.VectoriserTexte("A", {0, 0}, 1, apres, false, TPolice{}, {1200, 500});
    EXPECT_EQ(Compter(avant, "D02*"), 3);
    // One stroke along the top of the letter band (y + 100), 10 units of 100.
    EXPECT_EQ(Lignes(apres), (std::vector<std::string>{"G54D10*", g.TexteCoord({0, 100}) + "D02*",
                                                         g.TexteCoord({1000, 100}) + "D01*"}));
}

// A file's header goes in front of its lines whether or not it fits the
// room left for it, and a file keeps every byte as it grows past the size
// where its buffer changes kind.
TEST(GerberTampon, EnTeteDevantLesLignesEtGrandeCroissance)
{
    for (size_t place : {size_t{0}, size_t{5}, size_t{20}, size_t{1} << 16}) {
        TTamponGerber f, entete;
        f.PlaceEnTete(place);
        f.Ligne("X0Y0D02*");
        f.Ligne("M02*");
        entete.Ligne("%FSLAX23Y23*%");
        entete.Ligne("%MOMM*%");
        f.Prefixer(entete);
        EXPECT_EQ(f.Lignes(), (std::vector<std::string>{"%FSLAX23Y23*%", "%MOMM*%", "X0Y0D02*", "M02*"})) << place;
        EXPECT_EQ(f.Octets(), "%FSLAX23Y23*%\r\n%MOMM*%\r\nX0Y0D02*\r\nM02*\r\n") << place;
    }
    TTamponGerber grand;
    std::string attendu;
    for (int i = 0; i < 400000; ++i) {
        const std::string l = "X" + std::to_string(i) + "Y-" + std::to_string(i) + "D01*";
        grand.Ligne(l);
        attendu += l + "\r\n";
    }
    const TTamponGerber copie = grand;
    TTamponGerber deplace = std::move(grand);
    EXPECT_TRUE(copie.Octets() == attendu);
    EXPECT_TRUE(deplace.Octets() == attendu);
    deplace.Vider();
    EXPECT_TRUE(deplace.Vide());
}

TEST_F(GerberEssai, TexteSansLettreNEcritRien)
{
    auto g = Generateur();
    ASSERT_TRUE(g.Police.Charger(essai::PoliceGerberEssai));
    TTamponGerber l;
    g.VectoriserTexte("", {0, 0}, 1, l, false, TPolice{}, {1000, 300});
    EXPECT_EQ(l.Count(), 0);
}

// ---- Generations

TEST_F(GerberEssai, RS274DCarteVideBorduresSeulement)
{
    CreerRectangleBordure({0, 0}, {1000, 500}, typon.LBor);
    auto r = Generateur().GenererRS274D();
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(r.Fichiers[f][0], "G90*");
        EXPECT_EQ(r.Fichiers[f].Lignes().back(), "M02*");
        EXPECT_EQ(Compter(r.Fichiers[f], "D01*"), 4) << f;
    }
    EXPECT_EQ(Lignes(r.ListeAperture), (std::vector<std::string>{
        "D10             Round           50              50              "}));
}

TEST_F(GerberEssai, PastilleDeuxFacesUnFlashParFaceEtUnTrouEtCMSSansPercage)
{
    auto* c = NouveauComposant(1, "R1", {{1000, 1000}});
    auto* cms = NouvellePastille(2, {2000, 1000}, sfCu);
    cms->DimTP = {0, 0, fRonde};
    c->LPa.Add(cms);
    typon.LCom.Add(c);
    auto r = Generateur().GenererRS274D();
    EXPECT_EQ(Compter(r.Fichiers[0], "D03*"), 2);
    EXPECT_EQ(Compter(r.Fichiers[1], "D03*"), 1);
    // Both pads get their hole record; the surface pad's drill shape has width 0.
    EXPECT_EQ(Compter(r.Fichiers[2], "D02*"), 2);
    EXPECT_TRUE(Contient(r.ListeAperture, "D12             Round           0               0               "));
    // The pad shape, the drill, the surface pad's empty drill, the border.
    EXPECT_EQ(r.ListeAperture.Count(), 4);

    auto x = Generateur().GenererRS274X();
    // File 3 of RS274-X flashes drilled pads only.
    EXPECT_EQ(Compter(x.Fichiers[2], "D03*"), 1);
}

TEST_F(GerberEssai, RS274DArrondisEtExcentresConvertisEtFlashesAuCentreDuCuivre)
{
    auto* c = NouveauComposant(1, "R1", {{1000, 1000}, {2000, 1000}});
    c->LPa.GetPastille(0)->DimCu = c->LPa.GetPastille(0)->DimCo = {160, 80, fRA};
    c->LPa.GetPastille(1)->DimCu = c->LPa.GetPastille(1)->DimCo = {200, 140, fExcRaG};
    typon.LCom.Add(c);
    param.D.ConversionArrondi = 0;
    auto r = Generateur().GenererRS274D();
    EXPECT_TRUE(Contient(r.ListeAperture, "D10             Oval            1600            800             "));
    EXPECT_TRUE(Contient(r.ListeAperture, "D12             Oval            2000            1400            "));
    EXPECT_TRUE(Contient(r.Fichiers[0], "X20800Y-10000D03*"));
    param.D.ConversionArrondi = 1;
    auto s = Generateur().GenererRS274D();
    EXPECT_TRUE(Contient(s.ListeAperture, "D10             Rectangle       1600            800             "));
}

TEST_F(GerberEssai, RS274XEnTeteMacrosEtAvertissementsSelonLesPastilles)
{
    typon.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    auto r = Generateur().GenererRS274X();
    for (const auto& f : r.Fichiers) {
        EXPECT_EQ(f[0], "%FSLAX23Y23*%");
        EXPECT_EQ(f[1], "%MOMM*%");
        EXPECT_EQ(f.Lignes().back(), "M02*");
        for (const auto& l : f.Lignes()) EXPECT_FALSE(l.starts_with("%AM")) << l;
        EXPECT_FALSE(Contient(f, "%LNFONDTEXTE*%"));
        EXPECT_FALSE(Contient(f, "%LNPASTILLE*%"));
    }
    EXPECT_FALSE(r.Arrondi);
    EXPECT_FALSE(r.Excentre);

    param.Option.g_format = 0;
    param.Option.g_unite = 0;
    auto d = Generateur().GenererRS274X();
    EXPECT_EQ(d.Fichiers[0][0], "%FSDAX23Y23*%");
    EXPECT_EQ(d.Fichiers[0][1], "%MOIN*%");
}

// The declared integer digits grow to what the board's coordinates need,
// with a journal line; what fits the option keeps it.
TEST_F(GerberEssai, RS274XChiffresEntiersSelonLaCarte)
{
    struct Cas {
        const char* nom;
        TPoint coin; // the far corner of a border from the origin
        uint8_t unite;
        int32_t entiers;
        const char* format;
        bool dit;
    };
    for (const Cas& c : {Cas{"99 mm", {9900, -5000}, 1, 2, "%FSLAX23Y23*%", false},
                         Cas{"160 x 100 mm", {16000, -10000}, 1, 2, "%FSLAX33Y33*%", true},
                         Cas{"150 mm below and left", {-15000, 5000}, 1, 2, "%FSLAX33Y33*%", true},
                         Cas{"1.2 m", {120000, -1000}, 1, 3, "%FSLAX43Y43*%", true},
                         Cas{"160 mm in inches", {16000, -10000}, 0, 2, "%FSLAX23Y23*%", false}}) {
        typon.LBor.FreeObjetPointe();
        journal.Lignes.clear();
        CreerRectangleBordure({0, 0}, c.coin, typon.LBor);
        param.Option.g_unite = c.unite;
        param.Option.g_formatG = c.entiers;
        auto r = Generateur().GenererRS274X();
        for (const auto& f : r.Fichiers) EXPECT_EQ(f[0], c.format) << c.nom;
        bool dit = false;
        for (const auto& l : journal.Lignes) dit |= l.Texte.find("chiffres avant la virgule") != std::string::npos;
        EXPECT_EQ(dit, c.dit) << c.nom;
        if (c.entiers == 3) {
            EXPECT_TRUE(JournalContient("Le circuit demande 4 chiffres avant la virgule: les fichiers déclarent le "
                                        "format 4.3 au lieu de 3.3."));
        }
    }
}

TEST_F(GerberEssai, RS274XTrousIgnoresOuCouchesInversees)
{
    typon.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    param.Option.gX_trou_inver = true;
    auto r = Generateur().GenererRS274X();
    EXPECT_TRUE(Contient(r.Fichiers[0], "%ADD10C,1.6*%"));
    EXPECT_FALSE(Contient(r.Fichiers[0], "%LNPASTILLE*%"));

    param.Option.gX_sans_trou = false;
    auto t = Generateur().GenererRS274X();
    EXPECT_TRUE(Contient(t.Fichiers[0], "%ADD10C,1.6X0.8*%"));
    EXPECT_TRUE(Contient(t.Fichiers[0], "%LNPASTILLE*%"));
    EXPECT_TRUE(Contient(t.Fichiers[1], "%LNPASTILLE*%"));
}

TEST_F(GerberEssai, RS274XFaceIdemChoisitLaFormeDeLaFaceComposant)
{
    auto* c = NouveauComposant(1, "R1", {{1000, 1000}});
    TPastille* p = c->LPa.GetPastille(0);
    p->DimCo = {200, 200, fCarre};
    p->FaceIdem = false;
    typon.LCom.Add(c);
    auto r = Generateur().GenererRS274X();
    EXPECT_TRUE(Contient(r.Fichiers[1], "G54D11*"));
    EXPECT_FALSE(Contient(r.Fichiers[0], "G54D11*"));
    p->FaceIdem = true;
    auto s = Generateur().GenererRS274X();
    EXPECT_TRUE(Contient(s.Fichiers[1], "G54D10*"));
}

TEST_F(GerberEssai, RS274XRectangleArrondiAvecOuSansXDansLePrefixe)
{
    auto* c = NouveauComposant(1, "R1", {{1000, 1000}});
    c->LPa.GetPastille(0)->DimCu = c->LPa.GetPastille(0)->DimCo = {160, 80, fRA};
    typon.LCom.Add(c);
    auto r = Generateur().GenererRS274X();
    EXPECT_TRUE(r.Arrondi);
    EXPECT_TRUE(Contient(r.Fichiers[0], "%AMPASTRAS*"));
    EXPECT_FALSE(Contient(r.Fichiers[0], "%AMPASTRA*"));
    EXPECT_TRUE(Contient(r.Fichiers[0], "%ADD10PASTRAS,0X0X1.6X0.267X1.067X0.8X0.533X-0.533X-0.133X0.533X0.133X0X0*%"));
    param.Option.gX_inclurex = true;
    auto x = Generateur().GenererRS274X();
    EXPECT_TRUE(Contient(x.Fichiers[0], "%ADD10PASTRAS,X0Y0X1.6X0.267X1.067X0.8X0.533X-0.533X-0.133X0.533X0.133X0X0*%"));
}

// Every primitive of the macros a generation writes has its size: the
// drilled pads take the macros with the hole, the plane's cut-outs and the
// pads written without holes the ones without.
TEST_F(GerberEssai, RS274XMacrosSansPrimitiveDeTailleNulle)
{
    auto* c = NouveauComposant(1, "R1", {{1000, 1000}, {2000, 1000}});
    c->LPa.GetPastille(0)->DimCu = c->LPa.GetPastille(0)->DimCo = {160, 80, fRA};
    c->LPa.GetPastille(1)->DimCu = c->LPa.GetPastille(1)->DimCo = {200, 140, fExcReG};
    typon.LCom.Add(c);
    typon.PlanMasse->Type = 0;
    typon.PlanMasse->Face = sfCu;
    for (TPoint p : {TPoint(0, 0), TPoint(3000, 0), TPoint(3000, 2000), TPoint(0, 2000)})
        typon.PlanMasse->Zone->LPt.AddPoint(p);
    auto* pm = new TPM_Pastille;
    pm->Pos = {1000, 1000};
    pm->Pm = {200, 120, fRA};
    typon.PlanMasse->ListePastille->Add(pm);
    auto* frein = new TPM_Pastille;
    frein->Pos = {2000, 1000};
    frein->PT = {60, 60, fRonde};
    frein->Pm = {360, 360, fRonde};
    frein->Gerber = gFreinT1;
    typon.PlanMasse->ListePastille->Add(frein);
    struct Cas {
        bool sansTrou;
        std::vector<std::string> macros;
    };
    for (const Cas& k : {Cas{true, {"%AMPASTFTUNS*", "%AMPASTRES*", "%AMPASTRAS*"}},
                         Cas{false, {"%AMPASTFTUN*", "%AMPASTRE*", "%AMPASTRA*", "%AMPASTRAS*"}}}) {
        param.Option.gX_sans_trou = k.sansTrou;
        auto r = Generateur().GenererRS274X();
        std::vector<std::string> macros;
        std::map<std::string, int> parametres; // the parameters each macro reads
        std::string courante;
        for (const auto& l : r.Fichiers[0].Lignes()) {
            if (l.starts_with("%AM")) {
                macros.push_back(l);
                courante = l.substr(3, l.size() - 4);
            }
            for (size_t i = l.find('$'); i != std::string::npos && !courante.empty(); i = l.find('$', i + 1))
                parametres[courante] = std::max(parametres[courante], std::stoi(l.substr(i + 1)));
            if (l.ends_with("%")) courante.clear();
        }
        EXPECT_EQ(macros, k.macros) << k.sansTrou;
        // Each definition gives its macro every parameter the macro reads.
        for (const auto& l : r.Fichiers[0].Lignes()) {
            const size_t v = l.find(',');
            if (!l.starts_with("%ADD") || v == std::string::npos) continue;
            size_t debut = 4;
            while (debut < v && std::isdigit(static_cast<unsigned char>(l[debut]))) ++debut;
            const std::string nom = l.substr(debut, v - debut);
            if (!parametres.count(nom)) continue;
            const int donnes = 1 + int(std::count(l.begin() + long(v), l.end(), 'X'));
            EXPECT_GE(donnes, parametres[nom]) << l;
        }
    }
}

TEST_F(GerberEssai, RS274XFreinsThermiquesApresLePlanRedevenuSombre)
{
    typon.PlanMasse->Type = 0;
    typon.PlanMasse->Face = sfCu;
    for (TPoint p : {TPoint(0, 0), TPoint(2000, 0), TPoint(2000, 2000), TPoint(0, 2000)})
        typon.PlanMasse->Zone->LPt.AddPoint(p);
    auto* pm = new TPM_Pastille;
    pm->Pos = {1000, 1000};
    pm->PT = {60, 60, fRonde};
    pm->Pm = {360, 360, fRonde};
    pm->Face = fCu;
    pm->Gerber = gFreinT2;
    typon.PlanMasse->ListePastille->Add(pm);
    auto r = Generateur().GenererRS274X();
    const auto& l = r.Fichiers[0].Lignes();
    const auto lpc = std::find(l.begin(), l.end(), "%LPC*%");
    const auto lpd = std::find(l.begin(), l.end(), "%LPD*%");
    ASSERT_NE(lpc, l.end());
    ASSERT_NE(lpd, l.end());
    EXPECT_EQ(*(lpc + 1), "G54D10*");
    EXPECT_EQ(*(lpd + 1), "G54D11*");
    EXPECT_EQ(*(lpd + 2), "X10000Y-10000D03*");
    // Without the holes, the relief without its centre.
    EXPECT_TRUE(Contient(r.Fichiers[0], "%ADD11PASTFTDEUXS,0X0X3.6X3.6X0.6*%"));
    EXPECT_TRUE(Contient(r.Fichiers[0], "%AMPASTFTDEUXS*"));
    EXPECT_FALSE(Contient(r.Fichiers[0], "%AMPASTFTDEUX*"));
    EXPECT_FALSE(Contient(r.Fichiers[0], "%AMPASTFTUN*"));
    // Only the plane pad's own face gets the relief.
    EXPECT_FALSE(Contient(r.Fichiers[1], "X10000Y-10000D03*"));
}

TEST_F(GerberEssai, JournalSansPoliceApresLesFichiersCreesEtRienSansCase)
{
    Dossier d;
    typon.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    param.Option.vector = (d.chemin / "absente.txt").string();
    const std::string base = (d.chemin / "carte").string();
    auto r = Generateur().GenererRS274X();
    ASSERT_TRUE(EnregistrerRS274X(r, base, param));
    std::vector<std::string> textes;
    for (const auto& l : journal.Lignes) textes.push_back(l.Texte);
    const auto creation = std::find(textes.begin(), textes.end(), "Création du fichier:  " + base + ".ge6");
    const auto erreur = std::find(textes.begin(), textes.end(),
                                  "Erreur: Les textes sont ignorés, car le fichier de vectorisation " +
                                      param.Option.vector + " est introuvable");
    ASSERT_NE(creation, textes.end());
    ASSERT_NE(erreur, textes.end());
    EXPECT_LT(creation, erreur);
    EXPECT_TRUE(fs::exists(base + ".ge1"));

    Dossier vide;
    param.Option.gX_Creer.fill(false);
    journal.Affichages = 0;
    auto s = Generateur().GenererRS274X();
    EXPECT_TRUE(EnregistrerRS274X(s, (vide.chemin / "carte").string(), param));
    EXPECT_TRUE(fs::is_empty(vide.chemin));
    EXPECT_EQ(journal.Affichages, 0);
}

// A name of the set that cannot take its file (a folder holds it), at each
// position of the set, for the files made in memory, those written during
// the generation and the RS274-D layers with their aperture list: no older
// file is replaced (those put in place before it take their older copy
// back), no temporary file is left, and one warning names the file and says
// that the set was not written.
TEST_F(GerberEssai, UnFichierImpossibleNeRemplaceAucunFichierDeLaSerie)
{
    typon.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    essai::AjouterTexteCuivre(typon);
    const essai::TMesureurTexteFixe mesureur;
    param.Option.vector = essai::PoliceGerberEssai;
    const auto x = Generateur().GenererRS274X();
    const auto d = Generateur().GenererRS274D();
    const std::vector<std::string>& nomsX = essai::NomsRS274X;
    const std::vector<std::string> nomsD{"carte.ge1", "carte.ge2", "carte.ge3", "carte.ge4", "carte.app"};
    struct Voie {
        const char* nom;
        const std::vector<std::string>& noms;
        std::function<bool(const std::string&)> enregistrer;
    };
    const Voie voies[] = {
        {"en mémoire", nomsX, [&](const std::string& base) { return EnregistrerRS274X(x, base, param); }},
        {"pendant la génération", nomsX,
         [&](const std::string& base) { return Generateur().GenererEtEnregistrerRS274X(base); }},
        {"RS274-D", nomsD, [&](const std::string& base) { return EnregistrerRS274D(d, base, param); }},
    };
    for (const Voie& v : voies)
        for (const std::string& bloque : v.noms) {
            SCOPED_TRACE(std::string(v.nom) + ", " + bloque);
            Dossier dossier;
            const std::string base = (dossier.chemin / "carte").string();
            const essai::TAnciensFichiers anciens(dossier.chemin, v.noms, bloque);
            fs::create_directories(dossier.chemin / bloque / "dedans");
            TMessageSinkEnregistreur sink;
            DefinirMessageSink(&sink);
            journal.Lignes.clear();
            EXPECT_FALSE(v.enregistrer(base));
            DefinirMessageSink(nullptr);
            ASSERT_EQ(sink.appels.size(), 1u);
            EXPECT_EQ(sink.appels[0].texte, "Impossible de créer le fichier \"" + (dossier.chemin / bloque).string()
                                                + "\" : " + "c'est un dossier" + "\n"
                                                + "Aucun fichier de la série n'a été écrit : les fichiers précédents "
                                                  "sont inchangés.");
            EXPECT_TRUE(anciens.Intacts({bloque}));
            EXPECT_TRUE(fs::is_directory(dossier.chemin / bloque / "dedans"));
            for (const auto& l : journal.Lignes) EXPECT_EQ(l.Texte.find("Création du fichier"), std::string::npos);
        }

    // A manufacturing folder that is no folder at all: told at its first file.
    Dossier dossier;
    const std::string fichier = dossier.Fichier("pas_un_dossier", "x");
    for (const Voie& v : voies) {
        SCOPED_TRACE(v.nom);
        TMessageSinkEnregistreur sink;
        DefinirMessageSink(&sink);
        EXPECT_FALSE(v.enregistrer(fichier + "/carte"));
        DefinirMessageSink(nullptr);
        ASSERT_EQ(sink.appels.size(), 1u);
        EXPECT_TRUE(sink.appels[0].texte.starts_with("Impossible de créer le fichier \"" + fichier + "/carte.ge1\" : "))
            << sink.appels[0].texte;
    }
}

} // namespace

using essai::TTailleFichierLimitee;

// A write that fails in the middle of a file written during the generation
// (its pieces written by another thread while the next ones are formatted,
// and the disk asked by a third to keep them as they come; or by the
// generating thread itself when the process has one processor)
// is told as any other file that cannot be made: one warning naming the
// file and the system's reason, the saving stopped there, the older copy
// whole, and no temporary file left. Within the limit the same files are
// made as in memory, byte for byte.
TEST_F(GerberEssai, EcritureEchoueeEnCoursDeGenerationAvertitEtGardeLAncien)
{
    // Enough tracks for the disk to be asked to keep part of ".ge1" while it
    // is written.
    for (int i = 0; i < 60000; ++i)
        typon.LSeg.Add(new TSegment({i % 500 * 100, i / 500 * 100}, {i % 500 * 100 + 50, i / 500 * 100 + 50}, 0, 0,
                                    uint8_t(fCu), 30));
    const auto r = Generateur().GenererRS274X();
    cpu_set_t tous;
    ASSERT_EQ(::sched_getaffinity(0, sizeof tous, &tous), 0);
    struct TRetablir {
        const cpu_set_t& tous;
        ~TRetablir() { ::sched_setaffinity(0, sizeof tous, &tous); }
    } retablir{tous};
    for (const bool unProcesseur : {false, true}) {
        SCOPED_TRACE(unProcesseur ? "un processeur" : "tous les processeurs");
        if (unProcesseur) {
            cpu_set_t un;
            CPU_ZERO(&un);
            for (int c = 0; c < CPU_SETSIZE; ++c)
                if (CPU_ISSET(c, &tous)) {
                    CPU_SET(c, &un);
                    break;
                }
            ASSERT_EQ(::sched_setaffinity(0, sizeof un, &un), 0);
        }
        Dossier d;
        const std::string base = (d.chemin / "carte").string();
        const std::string ancien(1000, 'a');
        d.Fichier("carte.ge1", ancien);
        d.Fichier("carte.ge2", "ancien");
        TMessageSinkEnregistreur sink;
        DefinirMessageSink(&sink);
        {
            TTailleFichierLimitee limite(600 * 1024);
            EXPECT_FALSE(Generateur().GenererEtEnregistrerRS274X(base));
        }
        DefinirMessageSink(nullptr);
        ASSERT_EQ(sink.appels.size(), 1u);
        EXPECT_EQ(sink.appels[0].texte, "Impossible de créer le fichier \"" + base + ".ge1\" : " + "fichier trop grand"
                                            + "\n" + "Aucun fichier de la série n'a été écrit : les fichiers "
                                                      "précédents sont inchangés.");
        std::ifstream in(base + ".ge2");
        std::string contenu;
        std::getline(in, contenu);
        EXPECT_EQ(contenu, "ancien");
        std::ifstream in1(base + ".ge1", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in1), {}), ancien);
        std::vector<std::string> restes;
        for (const auto& e : fs::directory_iterator(d.chemin)) restes.push_back(e.path().filename().string());
        std::sort(restes.begin(), restes.end());
        EXPECT_EQ(restes, (std::vector<std::string>{"carte.ge1", "carte.ge2"}));

        ASSERT_TRUE(Generateur().GenererEtEnregistrerRS274X(base));
        EXPECT_GT(fs::file_size(base + ".ge1"), 600u * 1024);
        for (int f = 0; f < 6; ++f) {
            std::ifstream e(base + ".ge" + std::to_string(f + 1), std::ios::binary);
            EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(e), {}) == r.Fichiers[size_t(f)].Octets()) << f;
        }
    }
}

// A write that fails in one file of the set, at each position: the files
// before it are complete in their temporary files and the ones after it
// too, yet none replaces its older copy.
TEST_F(GerberEssai, EcritureImpossibleDUnFichierNeRemplaceAucunFichierDeLaSerie)
{
    const auto r = Generateur().GenererRS274X();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        auto s = r;
        s.Fichiers[size_t(k)].AjouterOctets(std::string(64 * 1024, 'G'));
        Dossier d;
        const std::string base = (d.chemin / "carte").string();
        const essai::TAnciensFichiers anciens(d.chemin, essai::NomsRS274X);
        TMessageSinkEnregistreur sink;
        DefinirMessageSink(&sink);
        {
            TTailleFichierLimitee limite(16 * 1024);
            EXPECT_FALSE(EnregistrerRS274X(s, base, param));
        }
        DefinirMessageSink(nullptr);
        ASSERT_EQ(sink.appels.size(), 1u);
        EXPECT_EQ(sink.appels[0].texte, "Impossible de créer le fichier \"" + base + ".ge" + std::to_string(k + 1)
                                            + "\" : " + "fichier trop grand" + "\n"
                                            + "Aucun fichier de la série n'a été écrit : les fichiers précédents "
                                              "sont inchangés.");
        EXPECT_TRUE(anciens.Intacts());
    }
}

// The numbers around each power of ten, where the count of digits written
// changes (the short numbers are formed eight digits at a time, the longer
// ones otherwise): in both units, fixed and decimal forms and the digit
// counts a user can choose, each coordinate as TexteNombreGerber writes it.
TEST_F(GerberEssai, CoordonneesAuxPuissancesDeDixCommeTexteNombreGerber)
{
    std::vector<int32_t> valeurs;
    for (int64_t p = 1; p <= INT32_MAX; p *= 10)
        for (int64_t v : {p - 1, p, p + 1, 2 * p - 1, 254 * p, 254 * p + 127, 9 * p + p - 1})
            if (v <= INT32_MAX) {
                valeurs.push_back(int32_t(v));
                valeurs.push_back(int32_t(-v));
            }
    auto g = Generateur();
    for (uint8_t unite : {0, 1})
        for (uint8_t forme : {0, 1})
            for (auto [e, d] : {std::pair{2, 3}, {3, 4}, {4, 4}, {2, 2}, {6, 0}, {1, 3}}) {
                g.Format.Unite = unite;
                g.Format.FormatNombre = forme;
                g.Format.NbEntier = e;
                g.Format.NbDecimale = d;
                for (int32_t v : valeurs) {
                    const std::string attendu = "X" + TexteNombreGerber(g.Format, v) + "Y" + TexteNombreGerber(g.Format, -v);
                    EXPECT_EQ(g.TexteCoord({v, v}), attendu)
                        << int(unite) << "/" << int(forme) << "/" << e << "." << d << " " << v;
                }
            }
}
