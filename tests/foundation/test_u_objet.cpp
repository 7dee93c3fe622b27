/*
 * Checks the object lists and the line list with small local classes. TMarque and TSimple count
 * their destructions in g_detruits, which lets the ListeObjet tests tell a shared pointer from a
 * destroyed object: the lists hold bare pointers, and of the calls tried only FreeObjetPointe and
 * FreeDelete destroy items. The StringListFile tests take platform::TStringList as the reference,
 * feed both the same bytes and compare the lines. They also check that GetSection sees changes
 * made after an earlier lookup.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <vector>

#include "foundation/SectionTexte.h"
#include "foundation/u_objet.h"

namespace {

// Also counts stack objects leaving their scope, so a test must read it while its locals are still
// alive.
int g_detruits = 0;

// A small visible object recording what the lists do to it.
class TMarque : public TVisible {
public:
    explicit TMarque(int x = 0, int y = 0) : P(x, y) {}
    ~TMarque() override { ++g_detruits; }
    // SourceDeClasse throws before P is written, so a refused source leaves the position as it
    // was. Only P is copied, not angle or journal.
    void Assign(const TAncetre& Source) override { P = SourceDeClasse<TMarque>(Source).P; }
    // The caller owns the copy, which starts with angle 0 and an empty journal.
    TMarque* Dupliquer() const override { return new TMarque(P.X, P.Y); }
    void Deplacer(TPoint d) override
    {
        P.X += d.X;
        P.Y += d.Y;
        journal.push_back('D');
    }
    void Tourner(TPoint, int32_t a) override { angle += a; }
    // With surX the X coordinate is reflected about c.X: 11 about 0 gives -11. Otherwise Y is
    // reflected about c.Y.
    void Miroir(TPoint c, bool surX) override
    {
        if (surX) P.X = 2 * c.X - P.X;
        else P.Y = 2 * c.Y - P.Y;
    }
    TPoint P;
    int angle = 0;
    std::string journal;
};

// Overrides nothing; it serves as a source of the wrong class for TMarque::Assign.
class TAutre : public TVisible {};
// Derives from TObject but not TVisible, so lists may hold it while block operations and typed
// access refuse it.
class TSimple : public TObject {
public:
    ~TSimple() override { ++g_detruits; }
};

class ListeObjet : public ::testing::Test {
protected:
    // The counter is global and would otherwise carry over from the test before.
    void SetUp() override { g_detruits = 0; }
};

std::vector<TObject*> Items(const TListObjet& l) { return l.Elements(); }

} // namespace

TEST_F(ListeObjet, AbstractOperationsRaiseTheAbstractError)
{
    TVisible v;
    TListObjet l;
    // Each name must appear in the message of the error its call raises. The delete around
    // Dupliquer runs only if the call wrongly returns.
    const std::vector<std::pair<const char*, std::function<void()>>> appels = {
        {"Assign", [&] { v.Assign(v); }},
        {"Dupliquer", [&] { delete v.Dupliquer(); }},
        {"Agrandir", [&] { v.Agrandir(true); }},
        {"DansRectangle", [&] { (void)v.DansRectangle({0, 0}, {1, 1}); }},
        {"Deplacer", [&] { v.Deplacer({1, 1}); }},
        {"Miroir", [&] { v.Miroir({0, 0}, true); }},
        {"Tourner", [&] { v.Tourner({0, 0}, 90); }},
        {"TrierSelonOrdre", [&] { l.TrierSelonOrdre(1); }},
    };
    for (const auto& [nom, appel] : appels) {
        SCOPED_TRACE(nom);
        try {
            appel();
            ADD_FAILURE() << "no error";
        } catch (const platform::EAbstractError& e) {
            EXPECT_NE(std::string(e.what()).find(nom), std::string::npos) << e.what();
        }
    }
}

TEST_F(ListeObjet, AssignChecksTheSourceClass)
{
    TMarque a(1, 2), b;
    b.Assign(a);
    EXPECT_EQ(b.P, TPoint(1, 2));
    TAutre autre;
    EXPECT_THROW(b.Assign(autre), platform::EInvalidCast);
    EXPECT_EQ(b.P, TPoint(1, 2));
}

TEST_F(ListeObjet, IndicesWrapRoundTheList)
{
    TListObjet l;
    TMarque a, b, c;
    l.Add(&a);
    l.Add(&b);
    l.Add(&c);
    struct Cas { int32_t i, suivant; };
    // Index 3 is already past the end and still wraps: 3 + 1 = 4, which is 1 modulo 3.
    for (const Cas& k : {Cas{0, 1}, Cas{1, 2}, Cas{2, 0}, Cas{3, 1}})
        EXPECT_EQ(l.GetIndiceSuivant(k.i), k.suivant) << k.i;
    for (const Cas& k : {Cas{0, 2}, Cas{1, 0}, Cas{2, 1}})
        EXPECT_EQ(l.GetIndicePrecedent(k.i), k.suivant) << k.i;

    TListObjet vide;
    // With no items the last index, Count - 1, is -1.
    EXPECT_EQ(vide.GetIndicePrecedent(0), -1);
    // One step beyond either end of int32_t must raise an error rather than wrap silently.
    EXPECT_THROW(l.GetIndiceSuivant(INT32_MAX), platform::EIntOverflow);
    EXPECT_THROW(l.GetIndicePrecedent(INT32_MIN), platform::EIntOverflow);
}

TEST_F(ListeObjet, EnleverRemovesOneFirstEntryPerOccurrence)
{
    TMarque a, b, c, x;
    TListObjet l, enlever;
    for (TObject* o : {&a, &b, &a, &c, &a}) l.Add(o);
    for (TObject* o : {&a, &c, &a, &x}) enlever.Add(o);
    // From a b a c a, the first a goes, then c, then the next a, leaving b a. x is not in the list
    // and is ignored.
    l.Enlever(enlever);
    EXPECT_EQ(Items(l), (std::vector<TObject*>{&b, &a}));
    EXPECT_EQ(enlever.Count(), 4);
    EXPECT_EQ(g_detruits, 0);

    // A list emptied of itself.
    l.Enlever(l);
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(ListeObjet, AjouterSharesItemsNullsIncluded)
{
    TMarque a, b;
    TListObjet l, m;
    l.Add(&a);
    m.Add(&b);
    m.Add(nullptr);
    l.Ajouter(m);
    EXPECT_EQ(Items(l), (std::vector<TObject*>{&a, &b, nullptr}));
    EXPECT_EQ(m.Count(), 2);
    // Appending a list to itself must stop at the items it held at the start: 3 become 6, with the
    // null repeated at index 5.
    l.Ajouter(l);
    EXPECT_EQ(l.Count(), 6);
    EXPECT_EQ(l[5], nullptr);
}

TEST_F(ListeObjet, ListsNeverFreeTheirItemsButFreeObjetPointeDoes)
{
    {
        TSimple s;
        TMarque m;
        TListObjet l;
        l.Add(&s);
        l.Add(nullptr);
        l.Add(&m);
        l.Clear();
        l.Add(&s);
        // Read inside the block, because s and m add to the counter when they leave it.
        EXPECT_EQ(g_detruits, 0);
    }
    g_detruits = 0;
    auto* a = new TSimple;
    {
        TListObjet l;
        l.Add(a);
        l.Delete(0);
        l.Add(a);
    }
    // Neither Delete nor the end of a list still holding the object destroyed it, so it can be
    // used again below.
    EXPECT_EQ(g_detruits, 0);

    TListObjet l;
    l.Add(a);
    l.Add(nullptr);
    l.Add(new TMarque);
    l.Add(new TSimple);
    l.FreeObjetPointe();
    EXPECT_EQ(l.Count(), 0);
    // The object a, the TMarque and the TSimple make 3; the null entry is skipped.
    EXPECT_EQ(g_detruits, 3);

    l.Add(new TSimple);
    l.Add(new TSimple);
    l.FreeDelete(0);
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(g_detruits, 4);
    l.FreeObjetPointe();
    // FreeObjetPointe has also emptied the list, so index 0 no longer exists.
    EXPECT_THROW(l.FreeDelete(0), platform::ERangeError);
}

TEST_F(ListeObjet, IndexErrorsAreRangeErrors)
{
    TListObjet l;
    EXPECT_THROW(l.Items(0), platform::ERangeError);
    EXPECT_THROW(l.Delete(-1), platform::ERangeError);
    EXPECT_THROW(l.Insert(1, nullptr), platform::ERangeError);
    EXPECT_THROW(l.Last(), platform::ERangeError);
}

TEST_F(ListeObjet, TypedAccessChecksTheClass)
{
    TMarque m;
    TSimple s;
    TListObjet l;
    l.Add(&m);
    l.Add(&s);
    l.Add(nullptr);
    // A null entry passes the class check and comes back as null; only a real object of another
    // class throws.
    EXPECT_EQ(l.Objet<TMarque>(0), &m);
    EXPECT_EQ(l.Objet<TMarque>(2), nullptr);
    EXPECT_THROW(l.Objet<TMarque>(1), platform::EInvalidCast);
    g_detruits = 0;
}

TEST_F(ListeObjet, SortIsStable)
{
    TMarque a(1, 0), b(0, 0), c(1, 1), d(0, 1);
    TListObjet l;
    for (TObject* o : {&a, &b, &c, &d}) l.Add(o);
    // A negative result puts x first. The static_cast is unchecked, so every item must be a
    // TMarque.
    l.Sort([](TObject* x, TObject* y) {
        return static_cast<TMarque*>(x)->P.X - static_cast<TMarque*>(y)->P.X;
    });
    // The keys are 1 0 1 0. Equal keys keep the order of insertion: b before d, then a before c.
    EXPECT_EQ(Items(l), (std::vector<TObject*>{&b, &d, &a, &c}));
}

TEST_F(ListeObjet, DupliquerAppendsDeepCopiesAfterExistingItems)
{
    TMarque a(1, 2), b(3, 4), dejaLa;
    TListObjetV l;
    l.Add(&a);
    l.Add(nullptr);
    l.Add(&b);
    TListObjet dest;
    dest.Add(&dejaLa);
    // dejaLa stays at index 0, so the copies land at 1 and 3, with the null carried over at 2.
    l.Dupliquer(dest);
    ASSERT_EQ(dest.Count(), 4);
    EXPECT_EQ(dest[0], &dejaLa);
    EXPECT_EQ(dest[2], nullptr);
    auto* copieA = dest.Objet<TMarque>(1);
    auto* copieB = dest.Objet<TMarque>(3);
    EXPECT_NE(copieA, &a);
    EXPECT_EQ(copieA->P, a.P);
    EXPECT_EQ(copieB->P, b.P);

    // Into itself: only the items present at the start are duplicated.
    l.Dupliquer(l);
    EXPECT_EQ(l.Count(), 6);
    // Now l holds a, null, b, then a copy, null, a copy. Only 3 and 5 are on the heap, so
    // FreeObjetPointe must not be called on l.
    delete l[3];
    delete l[5];
    // dejaLa lives on the stack and has to leave the list before the rest is destroyed.
    dest.Delete(0);
    dest.FreeObjetPointe();
    // Two copies from l and two from dest; the originals are still alive.
    EXPECT_EQ(g_detruits, 4);
}

TEST_F(ListeObjet, AssignSharesTheSourceItemsWithoutFreeingItsOwn)
{
    TMarque a, b, c;
    TListObjetV l;
    l.Add(&a);
    TListObjet source;
    source.Add(&b);
    source.Add(&c);
    // The pointer to a is dropped, not destroyed, and both lists then share b and c.
    l.Assign(source);
    EXPECT_EQ(Items(l), Items(source));
    EXPECT_EQ(g_detruits, 0);
    // Assigning a list to itself must not empty it before its items are read.
    l.Assign(l);
    EXPECT_EQ(Items(l), Items(source));
}

TEST_F(ListeObjet, BlockOperationsReachEveryItemInOrder)
{
    TMarque a(10, 20), b(-5, 0);
    TListObjetV l;
    l.Add(&a);
    l.Add(nullptr);
    l.Add(&b);
    l.Deplacer({1, 2});
    EXPECT_EQ(a.P, TPoint(11, 22));
    EXPECT_EQ(b.P, TPoint(-4, 2));
    l.Miroir({0, 0}, true);
    EXPECT_EQ(a.P, TPoint(-11, 22));
    l.Miroir({0, 10}, false);
    // b went from (-5, 0) to (-4, 2) by the move and to (4, 2) by the first mirror; reflecting Y
    // about 10 gives 20 - 2 = 18.
    EXPECT_EQ(b.P, TPoint(4, 18));
    l.Tourner({0, 0}, 90);
    EXPECT_EQ(a.angle, 90);
    EXPECT_EQ(b.angle, 90);

    TSimple s;
    l.Add(&s);
    // s is not a TVisible, so the block operation throws when it meets it.
    EXPECT_THROW(l.Deplacer({1, 1}), platform::EInvalidCast);
    g_detruits = 0;
}

TEST(StringListFile, SupprimerLigneVideKeepsBlankLines)
{
    TStringListFile f;
    for (const char* l : {"a", "", " ", ""}) f.Add(l);
    // Only lines of length zero go; the line holding a single space stays.
    f.SupprimerLigneVide();
    EXPECT_EQ(f.Lignes(), (std::vector<std::string>{"a", " "}));
}

TEST(StringListFile, HeaderIndexFollowsEveryChange)
{
    TStringListFile f;
    f.SetText("¤#A¤\r\n1·\r\n¤#B¤\r\n2·\r\n");
    platform::TStringList d;
    // Looks a section up before the changes, so that anything remembered from this search would be
    // out of date afterwards.
    ASSERT_TRUE(GetSection("#B", f, d));
    EXPECT_EQ(d.Lignes(), std::vector<std::string>{"2·"});

    // An earlier section of the same name, put in by every kind of change.
    const std::vector<std::pair<const char*, std::function<void(TStringListFile&)>>> changements = {
        {"Insert", [](TStringListFile& g) { g.Insert(0, "¤#B¤"); }},
        {"Set", [](TStringListFile& g) { g.Set(1, "¤#B¤"); }},
        {"operator[]", [](TStringListFile& g) { g[1] = "¤#B¤"; }},
        {"Lignes", [](TStringListFile& g) { g.Lignes()[1] = "¤#B¤"; }},
        {"base reference, count", [](TStringListFile& g) {
             static_cast<platform::TStringList&>(g).Insert(1, "¤#B¤");
         }},
    };
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        // A fresh copy for each change keeps the cases independent.
        TStringListFile g = f;
        ASSERT_TRUE(GetSection("#B", g, d));
        changer(g);
        ASSERT_TRUE(GetSection("#B", g, d));
        // The first header of a name wins. The added one comes earlier, so the section found is
        // empty, or holds "1·" when the header goes in at index 1.
        EXPECT_NE(d.Lignes(), std::vector<std::string>{"2·"});
    }

    // A section removed is no longer found.
    TStringListFile g = f;
    ASSERT_TRUE(GetSection("#A", g, d));
    // Removes the header line only; its content line stays but no longer belongs to a section
    // named #A.
    g.Delete(0);
    EXPECT_FALSE(GetSection("#A", g, d));
    g.Clear();
    EXPECT_FALSE(GetSection("#B", g, d));
}

TEST(StringListFile, ReadsWindows1252ExactlyAsTheBaseList)
{
    // Every byte, every kind of line end, a last line with and without its end.
    std::vector<std::string> textes = {"", "\r\n", "a", "a\r\n", "a\rb\nc\r\n\r\nd", "\n\n\r\r\n", "\xA4#x\xA4\r\n\xB7"};
    std::string tous;
    for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
    textes.push_back(tous);
    // A fixed seed and wrapping unsigned arithmetic give the same 200 texts on every run.
    uint32_t graine = 12345;
    for (int k = 0; k < 200; ++k) {
        std::string t;
        for (int i = 0; i < 60; ++i) {
            graine = graine * 1103515245u + 12345u;
            const unsigned v = (graine >> 16) % 40;
            // v runs from 0 to 39, so about one character in ten is a CR or LF by choice, which
            // makes mixed and doubled line ends frequent; the others can be any byte.
            t += v < 4 ? "\r\n\r\n"[v] : static_cast<char>((graine >> 8) & 0xFF);
        }
        textes.push_back(t);
    }
    for (const auto& t : textes) {
        platform::TStringList attendu;
        attendu.DepuisOctets(t);
        TStringListFile f;
        // An old line that must disappear, showing that reading replaces the content instead of
        // adding to it.
        f.Add("ancien");
        f.DepuisOctets(t);
        EXPECT_EQ(f.Lignes(), attendu.Lignes());
    }
}

TEST(StringListFile, LargeFilesReadAcrossEveryPieceBoundary)
{
    // The file is read in pieces of 1 MiB: put a CR LF pair, a lone CR, an
    // accented letter and a line across each boundary.
    const size_t morceau = 1 << 20;
    std::string octets;
    // The first CR is byte 1048575, the last of piece one, and its LF opens piece two.
    octets.append(morceau - 1, 'a');
    octets += "\r\n\xE9\xB7";
    // After the LF and two more bytes, this run ends so that the lone CR is the last byte of piece
    // two and the accented letter the first of piece three.
    octets.append(morceau - 4, 'b');
    octets += "\r\xE9";
    // Runs past the third boundary, so a plain line is cut there too.
    octets.append(morceau + 10, 'c');
    octets += "\xA4" "fin";
    const auto chemin = std::filesystem::temp_directory_path() / "u_objet_test_morceaux.txt";
    platform::EcrireFichierAtomique(chemin.string(), octets);

    platform::TStringList attendu;
    attendu.LoadFromFile(chemin.string());
    TStringListFile f;
    f.LoadFromFile(chemin.string());
    ASSERT_EQ(f.Count(), 3);
    // Each of these two characters takes two bytes in UTF-8, hence 4.
    EXPECT_EQ(f[1].substr(0, 4), "é·");
    // EXPECT_EQ would print megabytes of text on a failure.
    EXPECT_TRUE(f.Lignes() == attendu.Lignes());

    std::filesystem::remove(chemin);
    EXPECT_THROW(f.LoadFromFile(chemin.string()), platform::EFileError);
    // A failed load leaves the three lines read before in place.
    EXPECT_EQ(f.Count(), 3);
}

TEST(StringListFile, TextsOfWideCharactersOutgrowTheFirstGuess)
{
    // The decoded text is first given room for half as much again as the
    // file: a file of euro signs and quotes (three bytes each in memory)
    // needs three times as much.
    std::string octets;
    // Every thousandth byte is a line feed, the last byte included, so 300000 bytes make 300 lines
    // with no empty one at the end.
    for (int i = 0; i < 300000; ++i) octets += i % 1000 == 999 ? '\n' : "\x80\x93\xE9"[i % 3];
    const auto chemin = std::filesystem::temp_directory_path() / "u_objet_test_larges.txt";
    platform::EcrireFichierAtomique(chemin.string(), octets);
    platform::TStringList attendu;
    attendu.LoadFromFile(chemin.string());
    TStringListFile f;
    f.LoadFromFile(chemin.string());
    EXPECT_EQ(f.Count(), 300);
    // The euro sign and the quote take three bytes each and the accented letter two, 8 in all.
    EXPECT_EQ(f[0].substr(0, 8), "€“é");
    EXPECT_TRUE(f.Lignes() == attendu.Lignes());
    std::filesystem::remove(chemin);
}
