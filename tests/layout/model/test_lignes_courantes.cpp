// Tracks, outlines, pads and text fields are read by the thousand, so a line
// written as the program writes it is read in one sweep. Whatever the line,
// the record must hold what its fields read one by one give, or raise the
// same error.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "layout/model/Composant.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"
#include "primitives/Champs.h"
#include "primitives/Contour.h"
#include "support/ResultatLecture.h"

namespace {

// The separator takes two bytes in UTF-8, C2 B7, so splitting steps on by kSep.size(). A lone C2
// inside a field, as in some values of Variantes, is half a separator and must not split the
// field.
const std::string kSep = "\u00B7";

std::string Valeurs(std::initializer_list<std::string> v)
{
    std::string s;
    for (const std::string& x : v) s += x + "|";
    return s;
}

std::string N(int64_t v) { return std::to_string(v); }

// A separator closes a field rather than opening one: "a·b·" and "a·b" both give a and b, while
// "a··" gives a and an empty field. An empty line gives no field at all.
std::vector<std::string> Decouper(const std::string& ligne)
{
    std::vector<std::string> champs;
    size_t debut = 0;
    for (size_t p; (p = ligne.find(kSep, debut)) != std::string::npos; debut = p + kSep.size())
        champs.push_back(ligne.substr(debut, p - debut));
    if (debut < ligne.size()) champs.push_back(ligne.substr(debut));
    return champs;
}

std::string Joindre(const std::vector<std::string>& champs, size_t n, bool sepFinal)
{
    std::string s;
    for (size_t i = 0; i < n && i < champs.size(); ++i) s += (i ? kSep : "") + champs[i];
    return n && sepFinal ? s + kSep : s;
}

// The line as written, then each field in turn replaced by each of these,
// then the line cut after each field (with and without its last "·"), with
// a field more, and with an empty line.
std::vector<std::string> Variantes(const std::string& ligne)
{
    // Values at the edges of the types read: 255 and 256 for a byte, 2147483647 and 2147483648 for
    // a signed 32-bit integer, one too large for 64 bits, then odd signs, blanks, leading zeros
    // and text where a number is due.
    static const std::vector<std::string> valeurs = {
        "0", "7", "-3", "", "-", "-0", "007", "123456789", "1234567890", "2147483647", "2147483648",
        "-2147483648", "255", "256", "-1", "x", "1x", " 1", "1 ", "+1", "$10", "\xC2", "1\xC2", "\u00A4",
        "9999999999999999999999", "Entr\u00E9e", "1000000", "1000001", "-10000000", "10000001"};
    const std::vector<std::string> champs = Decouper(ligne);
    std::vector<std::string> v = {ligne, "", kSep, ligne + "9" + kSep, ligne + kSep, ligne + "x"};
    for (size_t i = 0; i < champs.size(); ++i)
        for (const std::string& x : valeurs) {
            std::vector<std::string> c = champs;
            c[i] = x;
            v.push_back(Joindre(c, c.size(), true));
        }
    for (size_t n = 0; n <= champs.size(); ++n) {
        v.push_back(Joindre(champs, n, true));
        v.push_back(Joindre(champs, n, false));
    }
    // For the 11 fields of the track line this makes 6 whole-line variants, 11 times 30 replaced
    // fields and 2 times 12 cuts: 360 lines, repeats included.
    return v;
}

void Comparer(const std::string& ligne, const std::function<std::string(std::string_view)>& lu,
              const std::function<std::string(TChampsEnPlace&)>& unParUn)
{
    for (const std::string& l : Variantes(ligne)) {
        TChampsEnPlace c(l);
        EXPECT_EQ(ResultatLecture([&] { return lu(l); }), ResultatLecture([&] { return unParUn(c); }))
            << "\"" << l << "\"";
    }
}

} // namespace

TEST(LignesCourantes, Segment)
{
    Comparer(
        "0·300·100·-400·12·3·1·40·0·0·0·",
        [](std::string_view l) {
            const TSegment s(l);
            return Valeurs({N(s.A1.X), N(s.A1.Y), N(s.A2.X), N(s.A2.Y), N(s.Reseau), N(s.Piste), N(s.Face),
                            N(s.Largeur)});
        },
        [](TChampsEnPlace& c) {
            std::vector<std::string> v;
            // Fields 0 to 3 are coordinates, 4 and 5 integers, 6 a byte and 7 a dimension. They
            // are read in ascending order, so that with several absent fields the first one
            // decides the error. Fields 8 to 10 are not read here, so a bad value there must not
            // make TSegment raise either.
            for (int i = 0; i < 8; ++i)
                v.push_back(N(i == 6 ? c.Octet(i) : i < 4 ? c.Coordonnee(i) : i == 7 ? c.Dimension(i) : c.Entier(i)));
            return Valeurs({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
        });
}

TEST(LignesCourantes, Contour)
{
    Comparer(
        "-100·-100·862·-100·20·2·16711680·0·0·",
        [](std::string_view l) {
            const TContour s(l);
            return Valeurs({N(s.A1.X), N(s.A1.Y), N(s.A2.X), N(s.A2.Y), N(s.Width), N(s.Style), N(s.Color)});
        },
        [](TChampsEnPlace& c) {
            std::vector<std::string> v;
            for (int i = 0; i < 7; ++i)
                v.push_back(N(i == 5 ? c.Octet(i) : i < 4 ? c.Coordonnee(i) : i == 4 ? c.Dimension(i) : c.Entier(i)));
            return Valeurs({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
        });
}

TEST(LignesCourantes, Pastille)
{
    const auto unParUn = [](TChampsEnPlace& c) {
        std::string s;
        // The byte fields 11, 14, 17 and 18 are tested before the i >= 9 case, which would
        // otherwise read them as dimensions. What is left over, fields 2 and 3, are plain
        // integers.
        for (int i = 0; i < 19; ++i) {
            if (i == 5) s += c.Texte(i);
            else if (i == 8) s += N(c.Booleen(i));
            else if (i == 4 || i == 6 || i == 7 || i == 11 || i == 14 || i == 17 || i == 18) s += N(c.Octet(i));
            else if (i < 2) s += N(c.Coordonnee(i));
            else if (i >= 9) s += N(c.Dimension(i));
            else s += N(c.Entier(i));
            s += "|";
        }
        // The value compared with DGerber is the line's last field, but at the earliest field 19:
        // with 22 fields it is field 21, 250 in the first line below; with 20 fields it is field
        // 19, 95 in the second. On a shorter line the lower bound keeps an earlier field from
        // being taken for it.
        return s + N(c.Dimension(std::max(c.Count() - 1, 19))) + "|";
    };
    const auto lu = [](std::string_view l) {
        const TPastille p(l);
        return Valeurs({N(p.Pos.X), N(p.Pos.Y), N(p.Numero), N(p.Reseau), N(p.StateR), p.Nom.str(),
                        N(int(p.Genre)), N(p.Face), N(p.FaceIdem), N(p.DimCu.L), N(p.DimCu.H),
                        N(p.DimCu.Forme), N(p.DimCo.L), N(p.DimCo.H), N(p.DimCo.Forme), N(p.DimTP.L),
                        N(p.DimTP.H), N(p.DimTP.Forme), N(p.Gerber), N(p.DGerber)});
    };
    Comparer("1000·-254·3·7·1·Entrée·1·3·0·160·120·1·180·140·12·80·80·0·1·1·33·250·", lu, unParUn);
    // Written before the isolation pair, and with an empty name.
    Comparer("0·0·1·0·0··0·3·1·160·160·0·160·160·0·80·80·0·0·95·", lu, unParUn);
}

TEST(LignesCourantes, ChampDeComposant)
{
    const auto lu = [](std::string_view l) {
        // A fresh component for each line, so what one line stored cannot hide the failure of the
        // next.
        TComposant c;
        c.LireChamp(2, l);
        const TChamp& f = c.Champ(2);
        return Valeurs({f.Text, N(f.Pos.X), N(f.Pos.Y), N(f.Visible), N(f.Align), f.Police.Nom.str(),
                        N(f.Police.Haut), N(f.Police.Angle), N(f.Police.Color), N(f.Police.Style)});
    };
    const auto unParUn = [](TChampsEnPlace& c) {
        const std::string texte = c.Texte(0);
        const int32_t x = c.Coordonnee(1), y = c.Coordonnee(2);
        const bool visible = c.Booleen(3);
        const int32_t align = c.Entier(4);
        const TPolice p = c.Police(5);
        return Valeurs({texte, N(x), N(y), N(visible), N(align), p.Nom.str(), N(p.Haut), N(p.Angle), N(p.Color),
                        N(p.Style)});
    };
    Comparer("4,7 kΩ·762·-1112·1·2·Courier New·300·90·255·3·0·", lu, unParUn);
    Comparer("·762·1412·0·0·arial·300·0·0·0·0·", lu, unParUn);
}

// A bad line leaves the field it was read into as it was.
TEST(LignesCourantes, ChampInchangeSurErreur)
{
    TComposant c;
    c.LireChamp(1, "R1·10·20·1·0·arial·300·0·0·0·0·");
    // The text R2 is good in all three lines and the fault comes later: a style of 256, a letter
    // for Y, a line that ends before the style. Storing fields as they are read would leave R2 in
    // place of R1.
    for (const std::string l : {"R2·10·20·1·0·arial·300·0·0·256·0·", "R2·10·x·1·0·arial·300·0·0·0·0·",
                                "R2·10·20·1·0·Symbol·300·0·0·"}) {
        EXPECT_ANY_THROW(c.LireChamp(1, l)) << l;
        EXPECT_EQ(c.Champ(1).Text, "R1");
        EXPECT_EQ(c.Champ(1).Police, TPolice{});
    }
}
