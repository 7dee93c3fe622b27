#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AidesTypon.h"
#include "../../support/CoutLineaire.h"
#include "foundation/Journal.h"
#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "foundation/Progression.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"
#include "support/EnvironnementTemporaire.h"

namespace {

const std::string Donnees = std::string(SUITE_TEST_DATA) + "/layout/";

std::vector<std::string> Textes(const TJournalEnregistreur& j)
{
    std::vector<std::string> l;
    for (const auto& x : j.Lignes) l.push_back(x.Texte);
    return l;
}

// The lines of a group of the comparison, up to the next empty line.
std::vector<std::string> Groupe(const std::vector<std::string>& l, const std::string& titre)
{
    auto it = std::find(l.begin(), l.end(), titre);
    if (it == l.end()) return {"<" + titre + " absent>"};
    std::vector<std::string> r;
    for (++it; it != l.end() && !it->empty(); ++it) r.push_back(*it);
    return r;
}

} // namespace

TEST(AnalyseTypon, TexteInfoDesBroches)
{
    EXPECT_EQ(TCompareE(7, 3, "U1").TexteInfo(), "Réseau 007 --> 3 de U1");
    EXPECT_EQ(TCompareE(1234, 3, "U1").TexteInfo(), "Réseau 1234 --> 3 de U1");
    const std::vector<TCompareE> l = {{1, 1, "U1"}, {2, 1, "R1"}, {3, 2, "U1"}};
    EXPECT_EQ(TCompareE(0, 2, "U1").ReseauDans(l), 3);
    EXPECT_EQ(TCompareE(0, 2, "u1").ReseauDans(l), -1);
    EXPECT_EQ(TCompareC("R1", "", "").IndexDans({{"R2", "", ""}, {"R1", "", ""}}), 1);
}

TEST(AnalyseTypon, Comparaison)
{
    platform::TStringList l;
    ComparerFichiers(Donnees + "comparaison/schema.tra", Donnees + "comparaison/typon.trc", "/tmp/x.cop", l);
    const std::vector<std::string> r = l.Lignes();
    ASSERT_GE(r.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 5),
              (std::vector<std::string>{"PLAVIREX", "/tmp/x.cop", "Comparaison des 2 fichiers: ",
                                        "1: " + Donnees + "comparaison/schema.tra",
                                        "2: " + Donnees + "comparaison/typon.trc"}));
    EXPECT_EQ(r[5].rfind("Date de création: ", 0), 0u);
    // A renamed component is in the layout under its old name and missing
    // under its new one; 10k and 10K differ, DIL14 and dil14 do not.
    EXPECT_EQ(Groupe(r, ">->- Composants en plus -<-<"), std::vector<std::string>{"R10 (R400)"});
    EXPECT_EQ(Groupe(r, ">->- Composants en moins -<-<"), std::vector<std::string>{"R11 (R400)"});
    EXPECT_EQ(Groupe(r, ">->- Composants dont la valeur à changée -<-<"), std::vector<std::string>{"R1: 10k --> 10K"});
    EXPECT_EQ(Groupe(r, ">->- Composants dont l'riroreraz à changée -<-<"),
              std::vector<std::string>{"C1: C200 --> C300"});
    // Two schematic nets joined: the second one's pins "en plus", and at the
    // end "en moins". One net split: the second part "non relié", then "en
    // plus" when its own layout net is met.
    EXPECT_EQ(Groupe(r, ">->- Comparaison des réseaux -<-<"),
              (std::vector<std::string>{"Réseau 002 --> 2 de C1 en plus", "Réseau 002 --> 2 de R1 en plus",
                                        "Réseau 004 --> 10 de U1 en plus", "Réseau 004 --> 9 de U1 en plus",
                                        "Réseau 004 --> 9 de U1 non relié"}));
    EXPECT_EQ(Groupe(r, ">->- Réseaux ayant disparus, ou non réalisés -<-<"),
              (std::vector<std::string>{"Réseau 003 --> 2 de R1 en moins -<-<", "Réseau 003 --> 2 de C1 en moins -<-<"}));
    EXPECT_TRUE(r.back() == "Réseau 003 --> 2 de C1 en moins -<-<");
}

TEST(AnalyseTypon, FichiersManquantsOuMalFormes)
{
    essai::EnvironnementTemporaire env;
    std::vector<std::string> avertis;
    DefinirAvertisseurFichiers([&](const std::string& m) { avertis.push_back(m); });
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    const std::string cop = (env.racine / "x.cop").string();
    EXPECT_FALSE(EcrireComparaison(Donnees + "comparaison/absent.tra", Donnees + "comparaison/typon.trc", cop));
    ASSERT_EQ(avertis.size(), 1u);
    EXPECT_NE(avertis[0].find("absent.tra"), std::string::npos);

    // A pin number that is no number: the conversion error, nothing written.
    platform::TStringList trc;
    trc.LoadFromFile(Donnees + "comparaison/typon.trc");
    for (std::string& l : trc.Lignes())
        if (l == "3·U1·8·") l = "3·U1·huit·";
    const std::string mauvais = (env.racine / "mauvais.trc").string();
    trc.SaveToFile(mauvais);
    EXPECT_FALSE(EcrireComparaison(Donnees + "comparaison/schema.tra", mauvais, cop));
    ASSERT_EQ(sink.appels.size(), 1u);
    EXPECT_EQ(sink.appels[0].texte, "Fichier " + mauvais + ", ligne 18 : 'huit' n'est pas une valeur entière correcte");
    EXPECT_FALSE(std::filesystem::exists(cop));

    EXPECT_TRUE(EcrireComparaison(Donnees + "comparaison/schema.tra", Donnees + "comparaison/typon.trc", cop));
    EXPECT_TRUE(std::filesystem::exists(cop));
    DefinirMessageSink(nullptr);
    DefinirAvertisseurFichiers({});
}

// A layout made from the fixture transfer file, then changed: its snapshot
// compared with the transfer file shows the changes.
TEST(AnalyseTypon, InstantaneEtComparaison)
{
    essai::EnvironnementTemporaire env;
    const TOptionDossier dossiers = OptionDossier;
    OptionDossier.PV_RepEmp1 = Donnees + "import/riroreraz1";
    OptionDossier.PV_RepEmp2 = Donnees + "import/riroreraz2";
    TJournalEnregistreur jou;
    TJournalTemporaire jouT(jou);
    TTypon t;
    {
        TImportNetlist imp;
        imp.Zoduv = &t;
        imp.Fichier1 = Donnees + "import/essai.tra";
        ASSERT_TRUE(imp.Importer());
    }
    OptionDossier = dossiers;

    // Without tracks the snapshot has no nets.
    platform::TStringList sans;
    CreerSnapshot(t, sans);
    EXPECT_EQ(sans.Lignes(), (std::vector<std::string>{"¤#Symbole¤", "U1·74HC00·dip14·", "R1·10k·r400·",
                                                       "C3·100n·c200·", "¤#FIN¤", "¤#NombreSymbole¤", "3·", "¤#FIN¤",
                                                       "¤#FIN¤"}));

    TComposant* u1 = t.LCom.GetComposant(0);
    TComposant* r1 = t.LCom.GetComposant(1);
    TComposant* c3 = t.LCom.GetComposant(2);
    c3->Champ(2).Text = "220n";
    TTaille r;
    t.LCom.CalculerTaille(r);
    // Routes around the components: U1.1 to R1.2 above them; U1.14 to R1.1
    // and R1.1 to C3.2 below.
    int32_t piste = 0;
    auto route = [&](TPoint a, TPoint b, int32_t y) {
        t.LSeg.Add(NouveauSegment(a, {a.X, y}, piste));
        t.LSeg.Add(NouveauSegment({a.X, y}, {b.X, y}, piste));
        t.LSeg.Add(NouveauSegment({b.X, y}, b, piste));
        ++piste;
    };
    route(u1->Pastille(0)->Pos, r1->Pastille(1)->Pos, r.Ymin - 3000);
    route(u1->Pastille(13)->Pos, r1->Pastille(0)->Pos, r.Ymax + 3000);
    route(r1->Pastille(0)->Pos, c3->Pastille(1)->Pos, r.Ymax + 5000);

    const std::string trc = (env.racine / "essai.trc").string();
    const std::string cop = (env.racine / "essai.cop").string();
    ASSERT_TRUE(EcrireSnapshot(t, trc));
    platform::TStringList s;
    s.LoadFromFile(trc);
    EXPECT_EQ(std::count(s.Lignes().begin(), s.Lignes().end(), "¤#Reseaux¤"), 1);
    ASSERT_TRUE(EcrireComparaison(Donnees + "import/essai.tra", trc, cop));
    platform::TStringList c;
    c.LoadFromFile(cop, platform::EncodageFichier::Utf8);
    const auto l = c.Lignes();
    EXPECT_EQ(Groupe(l, ">->- Composants en plus -<-<"), std::vector<std::string>{});
    EXPECT_EQ(Groupe(l, ">->- Composants dont la valeur à changée -<-<"), std::vector<std::string>{"C3: 100n --> 220n"});
    // Footprint names compared without case: dip14 and dip14.cps's name agree.
    EXPECT_EQ(Groupe(l, ">->- Composants dont l'riroreraz à changée -<-<"), std::vector<std::string>{});
    EXPECT_EQ(Groupe(l, ">->- Comparaison des réseaux -<-<"),
              (std::vector<std::string>{"Réseau 001 --> 1 de C3 non relié", "Réseau 002 --> 2 de C3 en plus"}));
    EXPECT_EQ(Groupe(l, ">->- Réseaux ayant disparus, ou non réalisés -<-<"), std::vector<std::string>{});
}

TEST(AnalyseTypon, DRC)
{
    TJournalEnregistreur jou;
    TJournalTemporaire jouT(jou);
    TTypon t;
    t.NomFichier = "/cartes/essai.pv5";
    t.LCom.Add(NouveauComposant(1, "U1", {{500, 10 + 80 + 49}, {3000, 3000}}));
    t.LSeg.Add(NouveauSegment({0, 0}, {1000, 0}, 0, fCu, 20));
    TListObjet pads, segs;
    pads.Add(&t); // emptied first
    EXPECT_TRUE(VerifierDRC(t, 0.5, pads, segs));
    const auto l = Textes(jou);
    ASSERT_GT(l.size(), 6u);
    EXPECT_EQ(l[0], "PLAVIREX");
    EXPECT_EQ(l[1], "Analyse DRC");
    EXPECT_EQ(l[4].rfind("Durée du calcul: ", 0), 0u);
    for (const std::string& x : {std::string("     |  Fichier analysé: "), std::string("     |  /cartes/essai.pv5"),
                                 std::string(">> Ecart minimum: 0.50 mm"),
                                 "1: Segment: " + t.LSeg.GetSegment(0)->TexteInfo() + " <--> Pastille: 1 de U1",
                                 std::string("Il y a 1 erreur(s) DRC"), std::string("1 Pastille(s), 1 Segment(s) concerné(s)"),
                                 std::string("Les pastilles et les segments concernées sont mis en surbrillance.")})
        EXPECT_NE(std::find(l.begin(), l.end(), x), l.end()) << x;
    EXPECT_EQ(pads.Elements(), std::vector<TObject*>{t.LCom.GetComposant(0)->Pastille(0)});
    EXPECT_EQ(segs.Elements(), std::vector<TObject*>{t.LSeg.Items(0)});
    EXPECT_EQ(jou.Affichages, 1);

    // At 50 units exactly, no violation.
    jou.Lignes.clear();
    t.LCom.GetComposant(0)->Pastille(0)->Pos.Y += 1;
    EXPECT_FALSE(VerifierDRC(t, 0.5, pads, segs));
    EXPECT_EQ(Textes(jou).back(), "Aucune erreur DRC");
    EXPECT_EQ(jou.Lignes.back().Couleur, CouleurJournalVert);
    EXPECT_EQ(pads.Count() + segs.Count(), 0);
}

// The check shows the wait window while it runs and hides it after; Esc
// stops it with nothing highlighted, and the journal says so.
TEST(AnalyseTypon, DRCAttenteEtEchap)
{
    TJournalEnregistreur jou;
    TJournalTemporaire jouT(jou);
    TProgressionEnregistreur pro;
    TProgressionTemporaire proT(pro);
    TTypon t;
    // Rows of short tracks, each its own net, close enough to fault.
    for (int r = 0; r < 60; ++r)
        for (int k = 0; k < 60; ++k)
            t.LSeg.Add(NouveauSegment({k * 300, r * 60}, {k * 300 + 250, r * 60}, r * 60 + k, fCu, 20));
    TListObjet pads, segs;
    EXPECT_TRUE(VerifierDRC(t, 0.5, pads, segs));
    EXPECT_EQ(pro.Caption, "Analyse DRC");
    EXPECT_TRUE(pro.AvecDuree);
    EXPECT_FALSE(pro.Visible);
    EXPECT_GT(pro.Pompages, 0);
    EXPECT_GT(segs.Count(), 0);

    jou.Lignes.clear();
    pro.ArreterApres = pro.Pompages + 1;
    EXPECT_FALSE(VerifierDRC(t, 0.5, pads, segs));
    EXPECT_FALSE(pro.Visible);
    EXPECT_EQ(pads.Count() + segs.Count(), 0);
    const auto l = Textes(jou);
    EXPECT_EQ(l.back(), "Arrêt par Touche ESC ");
    EXPECT_EQ(std::find(l.begin(), l.end(), "Aucune erreur DRC"), l.end());
    ArretCalcul = false;
}

// At the dialog's largest gap every figure of a dense board is near every
// other: the pairs of one cell of the walk take long, and the wait window is
// still painted (the events let through) as time goes within them, not only
// between cells. The clock advances at each reading.
TEST(AnalyseTypon, DRCAuPlusGrandEcartLaisseLesMessagesPasserDansUneCellule)
{
    TJournalEnregistreur jou;
    TJournalTemporaire jouT(jou);
    TProgressionEnregistreur pro;
    double t = 45000;
    pro.Horloge = [&t] { return t += 0.001 / 86400; };
    TProgressionTemporaire proT(pro);
    TTypon typon;
    for (int r = 0; r < 15; ++r)
        for (int k = 0; k < 15; ++k)
            typon.LSeg.Add(NouveauSegment({k * 40, r * 40}, {k * 40 + 20, r * 40}, r * 15 + k, fCu, 10));
    TListObjet pads, segs;
    VerifierDRC(typon, 10, pads, segs);
    // 225 figures, 25,000 pairs, a reading of the clock every 16: a pass
    // every 50 ms of the clock's time.
    EXPECT_GT(pro.Pompages, 10);
    ArretCalcul = false;
}

// A track drawn by hand straight across the two pads of R1 joins their nets:
// the comparison with the transfer file reports the pins the short brings
// in and the net it swallows, where the routed board alone compares clean.
TEST(AnalyseTypon, PisteEnTraversDeDeuxPastillesSignalee)
{
    essai::EnvironnementTemporaire env;
    const TOptionDossier dossiers = OptionDossier;
    OptionDossier.PV_RepEmp1 = Donnees + "import/riroreraz1";
    OptionDossier.PV_RepEmp2 = Donnees + "import/riroreraz2";
    TJournalEnregistreur jou;
    TJournalTemporaire jouT(jou);
    TTypon t;
    {
        TImportNetlist imp;
        imp.Zoduv = &t;
        imp.Fichier1 = Donnees + "import/essai.tra";
        ASSERT_TRUE(imp.Importer());
    }
    OptionDossier = dossiers;
    TComposant* u1 = t.LCom.GetComposant(0);
    TComposant* r1 = t.LCom.GetComposant(1);
    TComposant* c3 = t.LCom.GetComposant(2);
    TTaille r;
    t.LCom.CalculerTaille(r);
    int32_t piste = 0;
    auto route = [&](TPoint a, TPoint b, int32_t y) {
        t.LSeg.Add(NouveauSegment(a, {a.X, y}, piste));
        t.LSeg.Add(NouveauSegment({a.X, y}, {b.X, y}, piste));
        t.LSeg.Add(NouveauSegment({b.X, y}, b, piste));
        ++piste;
    };
    // Net 1: U1.1, R1.2, C3.1; net 3: U1.14, R1.1.
    route(u1->Pastille(0)->Pos, r1->Pastille(1)->Pos, r.Ymin - 3000);
    route(r1->Pastille(1)->Pos, c3->Pastille(0)->Pos, r.Ymin - 5000);
    route(u1->Pastille(13)->Pos, r1->Pastille(0)->Pos, r.Ymax + 3000);

    const std::string tra = Donnees + "import/essai.tra";
    const std::string trc = (env.racine / "essai.trc").string();
    const std::string cop = (env.racine / "essai.cop").string();
    auto reseaux = [&](const std::string& groupe) {
        EXPECT_TRUE(EcrireSnapshot(t, trc));
        EXPECT_TRUE(EcrireComparaison(tra, trc, cop));
        platform::TStringList c;
        c.LoadFromFile(cop, platform::EncodageFichier::Utf8);
        return Groupe(c.Lignes(), groupe);
    };
    const std::string comparaison = ">->- Comparaison des réseaux -<-<";
    const std::string disparus = ">->- Réseaux ayant disparus, ou non réalisés -<-<";
    EXPECT_EQ(reseaux(comparaison), std::vector<std::string>{});
    EXPECT_EQ(reseaux(disparus), std::vector<std::string>{});

    // The track runs from beyond one pad to beyond the other, ending on neither.
    const TPoint a = r1->Pastille(0)->Pos, b = r1->Pastille(1)->Pos;
    ASSERT_EQ(a.Y, b.Y);
    const int32_t g = std::min(a.X, b.X) - 200, d = std::max(a.X, b.X) + 200;
    t.LSeg.Add(NouveauSegment({g, a.Y}, {d, a.Y}, 99));
    const auto courts = reseaux(comparaison);
    const auto perdus = reseaux(disparus);
    // Whichever net the comparison meets first, the other one's pins come in
    // "en plus" and go out "en moins".
    ASSERT_FALSE(courts.empty()) << "the short is not reported";
    for (const auto& l : courts) EXPECT_NE(l.find(" en plus"), std::string::npos) << l;
    ASSERT_FALSE(perdus.empty());
    EXPECT_EQ(courts.size(), perdus.size());
    for (const auto& l : perdus) EXPECT_NE(l.find(" en moins -<-<"), std::string::npos) << l;
}

namespace {

// The comparison as it was first written, item against list, for its lines
// after the header.
std::vector<std::string> ComparaisonDeReference(const std::vector<TCompareC>& c1, const std::vector<TCompareC>& c2,
                                                std::vector<TCompareE> e1, std::vector<TCompareE> e2)
{
    std::vector<std::string> l;
    auto ligne = [](const TCompareC& c) { return c.Nom + " " + "(" + c.Riroreraz + ")"; };
    l.push_back("");
    l.push_back(">->- Composants en plus -<-<");
    for (const TCompareC& c : c2)
        if (!c.Existe(c1)) l.push_back(ligne(c));
    l.push_back("");
    l.push_back(">->- Composants en moins -<-<");
    for (const TCompareC& c : c1)
        if (!c.Existe(c2)) l.push_back(ligne(c));
    l.push_back("");
    l.push_back(">->- Composants dont la valeur à changée -<-<");
    for (const TCompareC& c : c2)
        if (const int i = c.IndexDans(c1); i >= 0 && c1[size_t(i)].Valeur != c.Valeur)
            l.push_back(c.Nom + ": " + c1[size_t(i)].Valeur + " --> " + c.Valeur);
    l.push_back("");
    l.push_back(">->- Composants dont l'riroreraz à changée -<-<");
    for (const TCompareC& c : c2)
        if (const int i = c.IndexDans(c1);
            i >= 0 && platform::MinusculesTexte(c1[size_t(i)].Riroreraz) != platform::MinusculesTexte(c.Riroreraz))
            l.push_back(c.Nom + ": " + c1[size_t(i)].Riroreraz + " --> " + c.Riroreraz);
    l.push_back("");
    l.push_back(">->- Comparaison des réseaux -<-<");
    std::vector<std::string> n;
    while (!e2.empty()) {
        const TCompareE q = e2.front();
        const int32_t b = q.ReseauDans(e1);
        if (b == -1) {
            n.push_back(q.TexteInfo() + " en plus");
            e2.erase(e2.begin());
            continue;
        }
        const int32_t c = q.Reseau;
        std::vector<TCompareE> s1, s2;
        for (const TCompareE& x : e1)
            if (x.Reseau == b) s1.push_back(x);
        for (const TCompareE& x : e2)
            if (x.Reseau == c) s2.push_back(x);
        for (const TCompareE& x : s2)
            if (!x.Existe(s1)) n.push_back(x.TexteInfo() + " en plus");
        for (const TCompareE& x : s1)
            if (!x.Existe(s2)) n.push_back(x.TexteInfo() + " non relié");
        std::erase_if(e2, [c](const TCompareE& x) { return x.Reseau == c; });
        std::erase_if(e1, [b](const TCompareE& x) { return x.Reseau == b; });
    }
    std::stable_sort(n.begin(), n.end(),
                     [](const std::string& a, const std::string& b) { return platform::ComparerSansCasse(a, b) < 0; });
    l.insert(l.end(), n.begin(), n.end());
    l.push_back("");
    l.push_back(">->- Réseaux ayant disparus, ou non réalisés -<-<");
    for (const TCompareE& x : e1) l.push_back(x.TexteInfo() + " en moins -<-<");
    return l;
}

// A transfer-like file of these components and pins.
void EcrireCompare(const std::string& chemin, const std::vector<TCompareC>& c, const std::vector<TCompareE>& e)
{
    platform::TStringList l;
    l.Add(EcrireSection("#Symbole"));
    for (const TCompareC& x : c) l.Add(x.Nom + "·" + x.Valeur + "·" + x.Riroreraz + "·");
    l.Add(EcrireSection(SectionFin));
    l.Add(EcrireSection("#Reseaux"));
    for (const TCompareE& x : e)
        l.Add(std::to_string(x.Reseau) + "·" + x.Nom + "·" + std::to_string(x.Broche) + "·");
    l.Add(EcrireSection(SectionFin));
    l.SaveToFile(chemin);
}

struct TFichiersCompares {
    std::vector<TCompareC> c1, c2;
    std::vector<TCompareE> e1, e2;
};

// Two files that differ a little: names, values, footprints, nets joined,
// split and renumbered, pins added and gone, repeated pins.
TFichiersCompares Deux(int n, uint32_t graine)
{
    uint32_t e = graine;
    auto tirer = [&e](uint32_t m) {
        e = e * 1664525u + 1013904223u;
        return int32_t((e >> 8) % m);
    };
    TFichiersCompares f;
    for (int i = 0; i < n; ++i) {
        const std::string nom = "U" + std::to_string(tirer(uint32_t(n)));
        f.c1.emplace_back(nom, tirer(3) ? "DIL14" : "dil14", tirer(5) ? "10k" : "10K");
        if (tirer(10)) f.c2.emplace_back(nom, tirer(3) ? "DIL14" : "SO14", tirer(5) ? "10k" : "4k7");
        else f.c2.emplace_back("X" + std::to_string(i), "R400", "1k");
    }
    const int reseaux = n / 4 + 1;
    for (int i = 0; i < 3 * n; ++i) {
        const int32_t r = tirer(uint32_t(reseaux)), b = tirer(4) + 1;
        const std::string nom = "U" + std::to_string(tirer(uint32_t(n)));
        f.e1.emplace_back(r, b, nom);
        const int32_t sort = tirer(20);
        if (sort == 0) continue;                                               // gone
        if (sort == 1) f.e2.emplace_back(tirer(uint32_t(reseaux)) + 1000, b, nom); // moved
        else f.e2.emplace_back(r * 7 % reseaux + (sort == 2 ? reseaux : 0), b, nom); // renumbered, some split
        if (sort == 3) f.e2.emplace_back(r, tirer(4) + 1, "V" + std::to_string(i)); // added
    }
    return f;
}

} // namespace

// The comparison of large files gives the lines of the item-against-list
// comparison, line for line, in time linear in the files.
TEST(AnalyseTypon, ComparaisonCommeLaReferenceEnTempsLineaire)
{
    essai::EnvironnementTemporaire env;
    const std::string a = (env.racine / "a.tra").string(), b = (env.racine / "b.trc").string();
    for (uint32_t graine : {1u, 2u, 3u}) {
        const TFichiersCompares f = Deux(150, graine);
        EcrireCompare(a, f.c1, f.e1);
        EcrireCompare(b, f.c2, f.e2);
        platform::TStringList l;
        ComparerFichiers(a, b, "x.cop", l);
        const std::vector<std::string> r = l.Lignes();
        ASSERT_GT(r.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(r.begin() + 6, r.end()), ComparaisonDeReference(f.c1, f.c2, f.e1, f.e2))
            << graine;
    }
    auto comparer = [&](int n) {
        const TFichiersCompares f = Deux(n, 7);
        const std::string pa = a + std::to_string(n), pb = b + std::to_string(n);
        EcrireCompare(pa, f.c1, f.e1);
        EcrireCompare(pb, f.c2, f.e2);
        return [pa, pb] {
            platform::TStringList l;
            ComparerFichiers(pa, pb, "x.cop", l);
        };
    };
    const auto petit = comparer(250), grand = comparer(2000);
    EXPECT_LT(essai::RapportDurees(petit, grand), 32) << "8 fois plus de composants et de broches";
}
