// The writer refuses the board its reader would refuse: one past a bound,
// nothing is written and the file on disk stays; at the bound the board is
// written and reads back. The bounds of a million segments and 200000
// components are tried lowered (the same code); the pictures' and the pads'
// at their real size.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "foundation/MessageSink.h"
#include "layout/model/Bordure.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Composant.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/LogoPV.h"
#include "layout/model/Pastille.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/RepriseTypon.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace fs = std::filesystem;

namespace bornes_typon {

std::string Octets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Two planes sharing n computed pieces.
void Pieces(TTypon& t, int n)
{
    for (int moitie = 0; moitie < 2; ++moitie) {
        auto* p = new TPlanMasse;
        p->Face = sfCu;
        for (TPoint q : {TPoint{0, 0}, TPoint{5000, 0}, TPoint{5000, 5000}}) p->Zone->LPt.AddPoint(q);
        for (int i = 0; i < (moitie ? n - n / 2 : n / 2); ++i)
            p->ListeSegment->Add(new TPM_Segment({10, 10 * i}, {400, 10 * i}, fCu, 50));
        t.LPlanM.Add(p);
    }
}

struct Serie {
    TSerieTypon serie;
    // The bound tried (0: the real one).
    int32_t essai;
    const char* message;
    // Adds n objects of the series to the board.
    std::function<void(TTypon&, int)> ajouter;
    std::function<int(const TTypon&)> compter;
};

void Composants(TTypon& t, int n)
{
    for (int i = 0; i < n; ++i) {
        auto* c = new TComposant;
        c->Champ(1).Text = "R" + std::to_string(t.LCom.Count() + 1);
        c->Divers.ID = t.LCom.Count() + 1;
        t.LCom.Add(c);
    }
}

const Serie Series[] = {
    {TSerieTypon::Composants, 40, "Le nombre de composants ne peut d\u00E9passer 40.", Composants,
     [](const TTypon& t) { return t.LCom.Count(); }},
    {TSerieTypon::PlansMasse, 30, "Le nombre de plans de masse ne peut d\u00E9passer 30.",
     [](TTypon& t, int n) {
         for (int i = 0; i < n; ++i) {
             auto* p = new TPlanMasse;
             p->Zone->LPt.AddPoint({0, 0});
             p->Zone->LPt.AddPoint({1000, 0});
             p->Zone->LPt.AddPoint({1000, 1000 + i});
             t.LPlanM.Add(p);
         }
     },
     [](const TTypon& t) { return t.LPlanM.Count(); }},
    {TSerieTypon::Segments, 100, "Le nombre de segments ne peut d\u00E9passer 100.",
     [](TTypon& t, int n) {
         for (int i = 0; i < n; ++i)
             t.LSeg.Add(new TSegment({0, 100 * i}, {1000, 100 * i}, 0, i, 0, 40));
     },
     [](const TTypon& t) { return t.LSeg.Count(); }},
    {TSerieTypon::Bordures, 100, "Le nombre de bordures ne peut d\u00E9passer 100.",
     [](TTypon& t, int n) {
         for (int i = 0; i < n; ++i)
             t.LBor.Add(new TBordure({0, 10 * i}, {500, 10 * i + 5}));
     },
     [](const TTypon& t) { return t.LBor.Count(); }},
    {TSerieTypon::Textes, 100, "Le nombre de textes ne peut d\u00E9passer 100.",
     [](TTypon& t, int n) {
         for (int i = 0; i < n; ++i) {
             auto* x = new TTexteT;
             x->Pos = {0, 300 * i};
             x->Text = "T" + std::to_string(i);
             t.LTexte.Add(x);
         }
     },
     [](const TTypon& t) { return t.LTexte.Count(); }},
    {TSerieTypon::Logos, 0, "Le nombre de logos ne peut d\u00E9passer 10000.",
     [](TTypon& t, int n) {
         for (int i = 0; i < n; ++i) {
             auto* l = new TLogoPV;
             l->Pos = {i, 0};
             l->L = 300;
             l->H = 100;
             t.LLogo.Add(l);
         }
     },
     [](const TTypon& t) { return t.LLogo.Count(); }},
    {TSerieTypon::PastillesComposant, 0, "Le nombre de pastilles ne peut d\u00E9passer 100000.",
     [](TTypon& t, int n) {
         if (t.LCom.Count() == 0) Composants(t, 1);
         TComposant& c = *t.LCom.GetComposant(0);
         for (int i = 0; i < n; ++i) {
             auto* p = new TPastille;
             p->Numero = c.LPa.Count() + 1;
             p->Pos = {254 * (c.LPa.Count() % 1000), 254 * (c.LPa.Count() / 1000)};
             c.LPa.Add(p);
         }
     },
     [](const TTypon& t) { return t.LCom.Count() ? t.LCom.GetComposant(0)->LPa.Count() : 0; }},
    // The pieces of all the planes together.
    {TSerieTypon::PiecesPlans, 50, "Le nombre de pi\u00E8ces de plans de masse ne peut d\u00E9passer 50.", Pieces,
     [](const TTypon& t) { return int(t.PiecesPlans()); }},
};

class BornesTypon : public ::testing::Test {
protected:
    fs::path dossier;
    void SetUp() override
    {
        dossier = fs::temp_directory_path()
                  / ("bornes_typon_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                     + "_" + std::to_string(::getpid()));
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
};

// One past each bound: refused with the reader's message by every writer
// road, the file on disk left byte for byte; at the bound: written, and read
// back whole.
TEST_F(BornesTypon, UnDeTropRefuseSansRienEcrireALaBorneRelu)
{
    for (const Serie& s : Series) {
        std::optional<TBorneEssai> essai;
        if (s.essai > 0) essai.emplace(s.serie, s.essai);
        const int max = BorneSerie(s.serie);
        EXPECT_EQ(TexteBorneSerie(s.serie), s.message);

        TTypon t;
        t.NomFichier = Chemin("carte.pv5");
        t.EcrireFichier();
        const std::string avant = Octets(t.NomFichier);
        s.ajouter(t, max + 1);
        ASSERT_EQ(s.compter(t), max + 1) << s.message;
        EXPECT_EQ(t.DepassementBorne(), s.message);
        try {
            t.EcrireFichier();
            ADD_FAILURE() << s.message;
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), s.message);
        }
        EXPECT_EQ(Octets(t.NomFichier), avant) << s.message;
        platform::TStringList lignes;
        EXPECT_THROW(t.Ecrire(lignes), platform::ERangeError) << s.message;
        EXPECT_EQ(lignes.Count(), 0) << s.message;
        // Nothing left beside it either.
        EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1) << s.message;

        // At the bound.
        if (s.serie == TSerieTypon::PastillesComposant) {
            TComposant& c = *t.LCom.GetComposant(0);
            delete c.LPa.Items(c.LPa.Count() - 1);
            c.LPa.Delete(c.LPa.Count() - 1);
        } else {
            t.LCom.FreeObjetPointe();
            t.LPlanM.FreeObjetPointe();
            t.LSeg.FreeObjetPointe();
            t.LBor.FreeObjetPointe();
            t.LTexte.FreeObjetPointe();
            t.LLogo.FreeObjetPointe();
            s.ajouter(t, max);
        }
        EXPECT_EQ(t.DepassementBorne(), "") << s.message;
        t.EcrireFichier();
        TTypon relu;
        relu.NomFichier = t.NomFichier;
        relu.LireFichier();
        EXPECT_EQ(s.compter(relu), max) << s.message;
    }
}

// An edit asks before it adds: the first series it would take past its
// bound, told through the sink; what it takes away counts too.
TEST_F(BornesTypon, AjoutCompteAvecCeQueLaCarteTient)
{
    const TBorneEssai textes(TSerieTypon::Textes, 3);
    const TBorneEssai segments(TSerieTypon::Segments, 5);
    TTypon t;
    Series[4].ajouter(t, 3);
    Series[2].ajouter(t, 5);
    TMessageSinkEnregistreur sink;
    EXPECT_TRUE(t.PeutAjouter({}, sink));
    EXPECT_FALSE(t.PeutAjouter({.Textes = 1}, sink));
    EXPECT_FALSE(t.PeutAjouter({.Segments = 1, .Textes = -1}, sink));
    EXPECT_FALSE(t.PeutAjouter({.Segments = 1, .Logos = 1}, sink));
    ASSERT_EQ(sink.appels.size(), 3u);
    EXPECT_EQ(sink.appels[0].texte, "Le nombre de textes ne peut d\u00E9passer 3.");
    EXPECT_EQ(sink.appels[1].texte, "Le nombre de segments ne peut d\u00E9passer 5.");
    EXPECT_EQ(sink.appels[2].texte, "Le nombre de segments ne peut d\u00E9passer 5.");
    EXPECT_TRUE(t.PeutAjouter({.Segments = -2, .Textes = 0}, sink));
}

// The pieces of the planes are refused by the reader at the line past their
// bound, counted over all the planes, the main one's first.
TEST_F(BornesTypon, PiecesDesPlansRefuseesALaLecture)
{
    TTypon t;
    t.NomFichier = Chemin("plans.pv5");
    t.PlanMasse->Face = sfCo;
    for (TPoint q : {TPoint{0, 0}, TPoint{5000, 0}, TPoint{5000, 5000}}) t.PlanMasse->Zone->LPt.AddPoint(q);
    for (int i = 0; i < 20; ++i)
        t.PlanMasse->ListePastille->Add(new TPM_Pastille(TPastille(), fCo, 20));
    Pieces(t, 31);
    {
        const TBorneEssai large(TSerieTypon::PiecesPlans, 51);
        t.EcrireFichier();
        TTypon relu;
        relu.NomFichier = t.NomFichier;
        relu.LireFichier();
        EXPECT_EQ(relu.PiecesPlans(), 51);
    }
    const TBorneEssai borne(TSerieTypon::PiecesPlans, 50);
    for (const bool enUnePasse : {true, false}) {
        const bool avant = TTypon::LectureEnUnePasse;
        TTypon::LectureEnUnePasse = enUnePasse;
        TTypon relu;
        relu.NomFichier = t.NomFichier;
        try {
            relu.LireFichier();
            ADD_FAILURE() << enUnePasse;
        } catch (const platform::ERangeError& e) {
            EXPECT_TRUE(e.Message().starts_with("Fichier " + t.NomFichier + ", ligne ")) << e.Message();
            EXPECT_TRUE(e.Message().ends_with(" : Le nombre de pi\u00E8ces de plans de masse ne peut d\u00E9passer 50."))
                << e.Message();
        }
        TTypon::LectureEnUnePasse = avant;
        EXPECT_EQ(relu.LPlanM.Count(), 0);
        EXPECT_EQ(relu.PiecesPlans(), 0);
    }
}

// A plane computation whose pieces would take the board's past their bound
// says so and leaves the board as it was: the plane keeps its pieces.
TEST_F(BornesTypon, CalculDePlanAuDelaDeLaBorneRefuse)
{
    const TBorneEssai borne(TSerieTypon::PiecesPlans, 10);
    TTypon t;
    Pieces(t, 4);
    TPlanMasse& p = *t.PlanMasse;
    p.Face = sfCu;
    for (TPoint q : {TPoint{0, 0}, TPoint{100000, 0}, TPoint{100000, 100000}, TPoint{0, 100000}})
        p.Zone->LPt.AddPoint(q);
    for (int i = 0; i < 2; ++i) t.LSeg.Add(new TSegment({1000, 1000 + 1000 * i}, {5000, 1000 + 1000 * i}, 0, i, fCu, 40));
    EXPECT_EQ(t.CalculerPlan(p), 0);
    ASSERT_EQ(p.ListeSegment->Count(), 2);
    for (int i = 2; i < 8; ++i) t.LSeg.Add(new TSegment({1000, 1000 + 1000 * i}, {5000, 1000 + 1000 * i}, 0, i, fCu, 40));
    const std::vector<TObject*> pieces = p.ListeSegment->Elements();
    platform::TStringList avant;
    t.Ecrire(avant);
    try {
        t.CalculerPlan(p);
        ADD_FAILURE();
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Le nombre de pi\u00E8ces de plans de masse ne peut d\u00E9passer 10.");
    }
    EXPECT_EQ(p.ListeSegment->Elements(), pieces);
    // The same through the command's reprise.
    {
        TRepriseTypon reprise(t, PartiesCalculPlan(p.Mode));
        EXPECT_THROW(CalculerEnEntier(reprise, p, t), platform::ERangeError);
    }
    platform::TStringList apres;
    t.Ecrire(apres);
    EXPECT_EQ(apres.Lignes(), avant.Lignes());
    // Within the bound once the other plane's pieces are gone.
    delete t.LPlanM.Items(0);
    t.LPlanM.Delete(0);
    delete t.LPlanM.Items(0);
    t.LPlanM.Delete(0);
    EXPECT_EQ(t.CalculerPlan(p), 0);
    EXPECT_EQ(p.ListeSegment->Count(), 8);
}

} // namespace bornes_typon
