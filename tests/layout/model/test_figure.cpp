#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AidesTest.h"
#include "AidesTypon.h"
#include "GenerateurCarte.h"
#include "ReferenceCuivre.h"
#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "layout/model/Figure.h"
#include "layout/model/Geometrique.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/PlanMasse.h"
#include "support/CoutLineaire.h"

namespace {

// A small board and its figures, with the journal and progress recorded.
struct Carte {
    Possede<TListSeg> Segments;
    Possede<TListCom> Composants;
    Possede<TListPlanM> Plans;
    TListFigure Figures;
    TJournalEnregistreur Jou;
    TJournalTemporaire JouT{Jou};
    TProgressionEnregistreur Pro;
    TProgressionTemporaire ProT{Pro};

    TSegment* Segment(TPoint a, TPoint b, int32_t piste, uint8_t face = fCu, int32_t largeur = 20)
    {
        auto* s = new TSegment(a, b, 0, piste, face, largeur);
        Segments.Add(s);
        return s;
    }
    TComposant* Composant(int32_t id, const std::string& nom)
    {
        auto* c = new TComposant;
        c->Divers.ID = id;
        c->Champ(1).Text = nom;
        Composants.Add(c);
        return c;
    }
    TPastille* Pad(TComposant* c, int32_t numero, TPoint pos, TDimPastille d, TSetFace face = sfCuCo)
    {
        auto* p = new TPastille;
        p->Numero = numero;
        p->Pos = pos;
        p->Face = face;
        p->FaceIdem = true;
        p->DimCu = d;
        p->DimCo = d;
        p->DimTP = {40, 40, fRonde};
        c->LPa.Add(p);
        return p;
    }
    TPlanMasse* Plan(std::initializer_list<TPoint> points, TSetFace face, int32_t type = 1)
    {
        auto* p = new TPlanMasse;
        p->Type = type;
        p->Face = face;
        for (TPoint q : points) p->Zone->LPt.AddPoint(q);
        Plans.Add(p);
        return p;
    }
    void Init(int32_t mode = 2, bool avecPlans = true)
    {
        Figures.Init(Segments, Composants, nullptr, mode, false, true, false, avecPlans ? &Plans : nullptr);
    }
    // The segments of the net of S, in the order found.
    std::vector<TObject*> ReseauDe(TSegment* S, int32_t* nbStrap = nullptr, TListObjet* plans = nullptr)
    {
        TListObjet segs;
        int32_t n = 0;
        Figures.ChercherReseau(S, nullptr, n, plans, nullptr, nullptr, segs, nullptr);
        if (nbStrap) *nbStrap = n;
        return segs.Elements();
    }
    bool Relies(TSegment* a, TSegment* b)
    {
        const auto r = ReseauDe(a);
        return std::find(r.begin(), r.end(), b) != r.end();
    }
    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> l;
        for (const auto& x : Jou.Lignes) l.push_back(x.Texte);
        return l;
    }
};

} // namespace

TEST(Figure, PistesQuiSeCroisent)
{
    for (int32_t mode : {1, 2}) {
        Carte c;
        TSegment* a = c.Segment({0, 0}, {1000, 0}, 0);
        TSegment* b = c.Segment({500, -500}, {500, 500}, 1);
        c.Init(mode);
        EXPECT_TRUE(c.Relies(a, b)) << mode;
    }
    // On different faces they cross without touching, and the clearance
    // check does not see them.
    Carte c;
    TSegment* a = c.Segment({0, 0}, {1000, 0}, 0);
    TSegment* b = c.Segment({500, -500}, {500, 500}, 1, fCo);
    c.Init();
    EXPECT_FALSE(c.Relies(a, b));
    TListObjet pads, segs;
    int32_t n = -1;
    EXPECT_FALSE(c.Figures.VerifierIsolement(pads, segs, n, 50));
    EXPECT_EQ(n, 0);
}

TEST(Figure, FiguresDesSegmentsEtDesPastilles)
{
    Carte c;
    c.Segment({1000, 0}, {0, 0}, 4, fCo, 40);
    TComposant* u = c.Composant(3, "U1");
    c.Pad(u, 1, {0, 0}, {200, 100, fRect});
    TPastille* p2 = c.Pad(u, 2, {500, 0}, {100, 100, fRonde});
    p2->FaceIdem = false;
    p2->DimCo = {300, 300, fOcto};
    c.Init(2);
    // Five figures for the track, four sides for the
    // rectangle, one circle per face for the second pad.
    ASSERT_EQ(c.Figures.Count(), 5 + 4 + 2);
    const TFigure* f = c.Figures.Figure(0);
    EXPECT_EQ(f->Geometrie->TexteInfo(), "Droite, [1000,0], [0,0]");
    EXPECT_EQ(f->Face, sfCo);
    EXPECT_EQ(f->Numero, 0); // tracks renumbered from 0
    EXPECT_EQ(c.Figures.Figure(3)->Geometrie->TexteInfo(), "Cercle, [1000,0], rayon: 20");
    EXPECT_EQ(c.Figures.Figure(4)->Geometrie->TexteInfo(), "Cercle, [0,0], rayon: 20");
    EXPECT_EQ(c.Figures.Figure(5)->Geometrie->TexteInfo(), "Droite, [-100,50], [100,50]");
    EXPECT_EQ(c.Figures.Figure(5)->Numero, NumeroFigureAucun);
    EXPECT_EQ(c.Figures.Figure(5)->Composant, u);
    const TFigure* cu = c.Figures.Figure(9);
    const TFigure* co = c.Figures.Figure(10);
    EXPECT_EQ(cu->Genre, GenreFigureFace);
    EXPECT_EQ(cu->Numero, 1); // the running index of the pad
    EXPECT_EQ(cu->Face, sfCu);
    EXPECT_EQ(co->Face, sfCo);
    EXPECT_EQ(co->Geometrie->TexteInfo(), "Cercle, [500,0], rayon: 150");
    EXPECT_EQ(c.Figures.Figure(0)->TexteInfo(), "Segment: " + c.Segments.GetSegment(0)->TexteInfo());
    EXPECT_EQ(cu->TexteInfo(), "Pastille: 2 de U1");

    // A pad on the copper face alone, with a shape per face: no copper on
    // the component face.
    Carte e;
    TComposant* v = e.Composant(1, "V1");
    TPastille* cms = e.Pad(v, 1, {0, 0}, {100, 100, fRonde}, sfCu);
    cms->FaceIdem = false;
    cms->DimCo = {400, 400, fCarre};
    e.Init();
    ASSERT_EQ(e.Figures.Count(), 1);
    EXPECT_EQ(e.Figures.Figure(0)->Face, sfCu);

    // Mode 1: the centre line lengthened by half the width, its ends put in order.
    Carte d;
    d.Segment({1000, 0}, {0, 0}, 0, fCu, 40);
    d.Init(1);
    EXPECT_EQ(d.Segments.GetSegment(0)->A1, TPoint(0, 0));
    ASSERT_EQ(d.Figures.Count(), 1);
    EXPECT_EQ(d.Figures.Figure(0)->Geometrie->TexteInfo(), "Droite, [-20,0], [1020,0]");
}

TEST(Figure, InitRangeLesSegments)
{
    Carte c;
    c.Segment({0, 0}, {0, 0}, 7);
    c.Segment({0, 0}, {100, 0}, 7, fCu, 20);
    c.Segment({100, 0}, {0, 0}, 7, fCu, 50);
    c.Segment({500, 0}, {600, 0}, 3);
    c.Init();
    ASSERT_EQ(c.Segments.Count(), 2);
    EXPECT_EQ(c.Segments.GetSegment(0)->Largeur, 50);
    EXPECT_EQ(c.Segments.GetSegment(0)->Piste, 0);
    EXPECT_EQ(c.Segments.GetSegment(1)->Piste, 1);
}

TEST(Figure, PisteSurLaPastille)
{
    Carte c;
    TComposant* u = c.Composant(1, "U1");
    // Round pad: a track ending on its centre touches it.
    TPastille* ronde = c.Pad(u, 1, {2000, 0}, {160, 160, fRonde});
    TSegment* a = c.Segment({1000, 0}, {2000, 0}, 0);
    // Rectangular pad: a track inside its outline, touching no side, does not.
    TPastille* rect = c.Pad(u, 2, {0, 2000}, {400, 200, fRect});
    TSegment* dedans = c.Segment({-50, 2000}, {50, 2000}, 1);
    // Eccentric pad: its copper lies to the right of its centre.
    TPastille* exc = c.Pad(u, 3, {4000, 0}, {300, 100, fExcReG});
    TSegment* e = c.Segment({4400, 0}, {4275, 0}, 2);
    TSegment* ailleurs = c.Segment({3600, 0}, {3825, 0}, 3);
    c.Init();
    auto pads = [&](TSegment* s) {
        TListObjet segs, pastilles, comps;
        int32_t n = 0;
        c.Figures.ChercherReseau(s, nullptr, n, nullptr, &comps, &pastilles, segs, nullptr);
        for (int i = 0; i < pastilles.Count(); ++i) EXPECT_EQ(comps.Items(i), u);
        return pastilles.Elements();
    };
    EXPECT_EQ(pads(a), std::vector<TObject*>{ronde});
    EXPECT_TRUE(pads(dedans).empty());
    EXPECT_EQ(pads(e), std::vector<TObject*>{exc});
    EXPECT_TRUE(pads(ailleurs).empty());
    (void)rect;
}

TEST(Figure, StrapEtPastilleAFormeParFace)
{
    Carte c;
    TComposant* jp = c.Composant(7, "JP1");
    jp->Divers.Special = sStrap;
    c.Pad(jp, 1, {0, 0}, {160, 160, fRonde});
    c.Pad(jp, 1, {5000, 0}, {160, 160, fRonde});
    TSegment* t1 = c.Segment({-1000, 0}, {0, 0}, 0);
    TSegment* t2 = c.Segment({5000, 0}, {6000, 0}, 1);
    // A pad with a round copper shape and a larger square component shape
    // joins a copper track and a component track.
    TComposant* u = c.Composant(2, "U2");
    TPastille* p = c.Pad(u, 1, {0, 3000}, {200, 200, fRonde});
    p->FaceIdem = false;
    p->DimCo = {300, 300, fCarre};
    TSegment* cu = c.Segment({-1000, 3000}, {0, 3000}, 2, fCu);
    TSegment* co = c.Segment({150, 3000}, {1000, 3000}, 3, fCo);
    c.Init();
    int32_t straps = 0;
    const auto r = c.ReseauDe(t1, &straps);
    EXPECT_EQ(r, (std::vector<TObject*>{t1, t2}));
    EXPECT_EQ(straps, 1);
    EXPECT_EQ(c.ReseauDe(cu), (std::vector<TObject*>{cu, co}));

    // A strap whose ends share no face with the track is not reached.
    Carte d;
    TComposant* s = d.Composant(4, "JP2");
    s->Divers.Special = sStrap;
    d.Pad(s, 1, {0, 0}, {160, 160, fRonde}, sfCo);
    d.Pad(s, 1, {5000, 0}, {160, 160, fRonde}, sfCo);
    TSegment* u1 = d.Segment({-1000, 0}, {0, 0}, 0, fCu);
    d.Init();
    EXPECT_EQ(d.ReseauDe(u1, &straps), std::vector<TObject*>{u1});
    EXPECT_EQ(straps, 0);
}

TEST(Figure, PlanPlein)
{
    Carte c;
    TPlanMasse* plan = c.Plan({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, sfCu);
    c.Plan({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, sfCu, 0); // an isolating plane is no copper
    TSegment* t1 = c.Segment({-200, 500}, {200, 500}, 0);
    TSegment* dedans = c.Segment({400, 400}, {600, 600}, 1);
    TSegment* t3 = c.Segment({500, 900}, {500, 1200}, 2);
    c.Init();
    ASSERT_EQ(c.Figures.Count(), 3 * 5 + 4);
    EXPECT_EQ(c.Figures.Figure(15)->Genre, GenreFigurePlan);
    EXPECT_EQ(c.Figures.Figure(15)->Numero, 0);
    EXPECT_EQ(c.Figures.Figure(18)->Geometrie->TexteInfo(), "Droite, [0,1000], [0,0]");
    EXPECT_EQ(c.Figures.Figure(15)->TexteInfo(), "");
    TListObjet plans;
    EXPECT_EQ(c.ReseauDe(t1, nullptr, &plans), (std::vector<TObject*>{t1, t3}));
    EXPECT_EQ(plans.Elements(), std::vector<TObject*>{plan});
    EXPECT_EQ(c.ReseauDe(dedans), std::vector<TObject*>{dedans});
}

TEST(Figure, ReseauDepuisUnePastilleEtJournal)
{
    Carte c;
    TComposant* r1 = c.Composant(1, "R1");
    TComposant* r2 = c.Composant(2, "R2");
    TPastille* a = c.Pad(r1, 1, {0, 0}, {160, 160, fRonde});
    c.Pad(r1, 2, {0, 1000}, {160, 160, fRonde});
    TPastille* b = c.Pad(r2, 1, {1000, 0}, {160, 160, fRonde});
    TSegment* s = c.Segment({0, 0}, {1000, 0}, 0);
    c.Init();
    c.Jou.Texte("avant");
    c.Figures.EffacerJournal = true;
    TListObjet segs, pads, comps;
    int32_t n = 0;
    c.Figures.ChercherReseau(nullptr, r1, n, nullptr, &comps, &pads, segs, a);
    EXPECT_EQ(segs.Elements(), std::vector<TObject*>{s});
    EXPECT_EQ(pads.Elements(), (std::vector<TObject*>{a, b}));
    EXPECT_EQ(comps.Elements(), (std::vector<TObject*>{r1, r2}));
    // One line per pad figure found: the start's own figure and the pad's.
    EXPECT_EQ(c.Lignes(), (std::vector<std::string>{"1  de  R1", "1  de  R1", "1  de  R2"}));

    // Without the journal flag nothing is written.
    c.Jou.Lignes.clear();
    c.Figures.Journal = false;
    c.Figures.ChercherReseau(nullptr, r1, n, nullptr, &comps, &pads, segs, a);
    EXPECT_TRUE(c.Lignes().empty());
}

TEST(Figure, ProgressionFenetreEtArret)
{
    struct Fenetre : IFenetreFigure {
        std::vector<const TFigure*> Brilles;
        void DessinerFigureBrille(const TFigure& F) override { Brilles.push_back(&F); }
    } fenetre;
    Carte c;
    // A chain of 200 segments, each a track of its own.
    std::vector<TSegment*> chaine;
    for (int i = 0; i < 200; ++i) chaine.push_back(c.Segment({i * 100, 0}, {i * 100 + 100, 0}, i));
    c.Figures.Init(c.Segments, c.Composants, &fenetre, 1, true, false, false, nullptr);
    EXPECT_EQ(c.ReseauDe(chaine[0]).size(), 200u);
    EXPECT_EQ(c.Pro.Textes.front(), "Recherche du réseau");
    // The start's own figure and the 200 of the chain.
    EXPECT_EQ(c.Pro.Textes.back(), "201 objets trouvés");
    EXPECT_FALSE(c.Pro.Visible);
    EXPECT_FALSE(fenetre.Brilles.empty());

    // Esc during the search ends it with what was found so far; a new Init
    // clears the flag.
    c.Pro.ArreterApres = c.Pro.Pompages + 2;
    const size_t trouves = c.ReseauDe(chaine[0]).size();
    EXPECT_GT(trouves, 0u);
    EXPECT_LT(trouves, 200u);
    EXPECT_TRUE(ArretCalcul);
    c.Pro.ArreterApres = 0;
    c.Figures.Init(c.Segments, c.Composants, nullptr, 1, false, false, false, nullptr);
    EXPECT_FALSE(ArretCalcul);
    EXPECT_EQ(c.ReseauDe(chaine[0]).size(), 200u);
}

// The count of figures found paints the wait window each time it is shown:
// shown as the clock goes, not for every few figures, however many are
// found in the meantime; the last count always.
TEST(Figure, ProgressionAuRythmeDeLHorloge)
{
    Carte c;
    double jours = 1;
    c.Pro.Horloge = [&jours] { return jours; };
    std::vector<TSegment*> chaine;
    for (int i = 0; i < 3000; ++i) chaine.push_back(c.Segment({i * 100, 0}, {i * 100 + 100, 0}, i));
    c.Figures.Init(c.Segments, c.Composants, nullptr, 1, true, false, false, nullptr);
    c.Pro.Textes.clear();
    EXPECT_EQ(c.ReseauDe(chaine[0]).size(), 3000u);
    EXPECT_LE(c.Pro.Textes.size(), 3u);
    EXPECT_EQ(c.Pro.Textes.back(), "3001 objets trouvés");

    // A tenth of a second between two figures: each step of figures shows.
    c.Pro.Horloge = [&jours] { return jours += 0.1 / 86400; };
    c.Pro.Textes.clear();
    EXPECT_EQ(c.ReseauDe(chaine[0]).size(), 3000u);
    EXPECT_GE(c.Pro.Textes.size(), 3000u / 64);
}

TEST(Figure, Isolement)
{
    Carte c;
    TComposant* u = c.Composant(1, "U1");
    // A pad 49 from the track's edge is too close, one 50 away is not.
    c.Segment({0, 0}, {1000, 0}, 0);
    c.Pad(u, 1, {300, 10 + 50 + 49}, {100, 100, fRonde});
    c.Pad(u, 2, {700, -(10 + 50 + 50)}, {100, 100, fRonde});
    // Closer than the gap through two figures of the track: one line.
    TComposant* v = c.Composant(2, "V1");
    c.Pad(v, 1, {2000, 70}, {100, 100, fRonde});
    c.Segment({1500, 0}, {2500, 0}, 1);
    // Two tracks 20 apart but joined by a third: one group, nothing to report.
    c.Segment({0, 3000}, {1000, 3000}, 2);
    c.Segment({0, 3040}, {1000, 3040}, 3);
    c.Segment({500, 3000}, {500, 3040}, 4);
    c.Init();
    c.Jou.Lignes.clear();
    TListObjet pads, segs;
    int32_t n = 0;
    EXPECT_TRUE(c.Figures.VerifierIsolement(pads, segs, n, 50));
    EXPECT_EQ(n, 2);
    const std::string s0 = c.Segments.GetSegment(0)->TexteInfo();
    const std::string s1 = c.Segments.GetSegment(1)->TexteInfo();
    EXPECT_EQ(c.Lignes(), (std::vector<std::string>{"1: Segment: " + s0 + " <--> Pastille: 1 de U1",
                                                    "2: Segment: " + s1 + " <--> Pastille: 1 de V1"}));
    EXPECT_EQ(pads.Elements(), (std::vector<TObject*>{u->LPa.Items(0), v->LPa.Items(0)}));
    EXPECT_EQ(segs.Elements(), (std::vector<TObject*>{c.Segments.Items(0), c.Segments.Items(1)}));
    EXPECT_EQ(c.Figures.NumeroterGroupes(), 0); // already grouped
    EXPECT_EQ(c.Figures.FigureSansGroupe(), nullptr);

    // The same check against the reference, figure pair and distance.
    const auto ref = reference::Isolement(c.Figures, 50, reference::Groupes(c.Figures));
    ASSERT_EQ(ref.size(), 2u);
    EXPECT_DOUBLE_EQ(ref[0].D, 49);
}

// The indexed searches give exactly what comparing every pair gives, order
// included, on random boards of up to 200 objects.
TEST(Figure, CommeLaReference)
{
    for (uint32_t graine = 1; graine <= 16; ++graine) {
        Carte c;
        TGenerateurCarte g(graine);
        g.Cote = 3000 + 100 * static_cast<int32_t>(graine);
        const int nbSeg = 20 + static_cast<int>(graine * 37 % 140);
        g.Generer(nbSeg, 200 - nbSeg - 1, graine % 2 == 0, c.Segments, c.Composants, c.Plans);
        // Some segments on a face that is neither copper nor component side.
        for (int k = 3; k < c.Segments.Count(); k += 7) c.Segments.GetSegment(k)->Face = 2;
        c.Figures.Init(c.Segments, c.Composants, nullptr, graine % 3 == 0 ? 1 : 2, false, true, false, &c.Plans);

        // Net searches from a few segments.
        for (int k = 0; k < c.Segments.Count(); k += 17) {
            TSegment* s = c.Segments.GetSegment(k);
            TListObjet segs;
            int32_t n = 0;
            c.Figures.ChercherReseau(s, nullptr, n, nullptr, nullptr, nullptr, segs, nullptr);
            TListFigure depart;
            depart.AjouterSegment(*s, c.Figures.ModeSegment);
            reference::Figures T;
            for (int i = 0; i < depart.Count(); ++i) T.push_back(depart.Figure(i));
            reference::Propager(c.Figures, T);
            std::vector<TObject*> attendu;
            for (const TFigure* f : T)
                if (TSegment* x = f->SegmentSource(); x && std::find(attendu.begin(), attendu.end(), x) == attendu.end())
                    attendu.push_back(x);
            EXPECT_EQ(segs.Elements(), attendu) << "graine " << graine << " segment " << k;
        }

        // Net searches from pads, their pads in the order found.
        for (int k = 0; k < c.Composants.Count(); k += 5) {
            TComposant* comp = c.Composants.GetComposant(k);
            TPastille* pad = comp->LPa.GetPastille(0);
            TListObjet segs, pads, comps;
            int32_t n = 0;
            c.Figures.ChercherReseau(nullptr, comp, n, nullptr, &comps, &pads, segs, pad);
            TListFigure depart;
            depart.AjouterPastille(*comp, *pad, -1);
            reference::Figures T;
            for (int i = 0; i < depart.Count(); ++i) T.push_back(depart.Figure(i));
            reference::Propager(c.Figures, T);
            std::vector<TObject*> attendu;
            for (const TFigure* f : T)
                if (TPastille* x = f->PastilleSource(); x && std::find(attendu.begin(), attendu.end(), x) == attendu.end())
                    attendu.push_back(x);
            EXPECT_EQ(pads.Elements(), attendu) << "graine " << graine << " composant " << k;
        }

        // Grouping when some figures already have a group: a flood from each
        // figure left without one, taking figures of earlier groups along.
        {
            std::vector<int> attendu(static_cast<size_t>(c.Figures.Count()), -1);
            for (int i = 0; i < c.Figures.Count(); ++i) {
                const int g0 = i % 3 == 0 ? 99 : -1;
                c.Figures.Figure(i)->Groupe = g0;
                attendu[static_cast<size_t>(i)] = g0;
            }
            int n = 0;
            for (int premier = 0; premier < c.Figures.Count(); ++premier) {
                if (attendu[static_cast<size_t>(premier)] != -1) continue;
                ++n;
                reference::Figures T{c.Figures.Figure(premier)};
                reference::Propager(c.Figures, T);
                for (const TFigure* f : T) attendu[static_cast<size_t>(reference::Indice(c.Figures, f))] = n;
            }
            EXPECT_EQ(c.Figures.NumeroterGroupes(), n) << "graine " << graine;
            for (int i = 0; i < c.Figures.Count(); ++i)
                ASSERT_EQ(c.Figures.Figure(i)->Groupe, attendu[static_cast<size_t>(i)]) << "graine " << graine;
        }

        const auto groupes = reference::Groupes(c.Figures);
        for (double ecart : {graine % 4 == 0 ? 0.0 : 30.0, 125.5}) {
            for (int i = 0; i < c.Figures.Count(); ++i) c.Figures.Figure(i)->Groupe = -1;
            const auto paires = reference::Isolement(c.Figures, ecart, groupes);
            c.Jou.Lignes.clear();
            TListObjet pads, segs;
            int32_t n = 0;
            const bool r = c.Figures.VerifierIsolement(pads, segs, n, ecart);
            for (int i = 0; i < c.Figures.Count(); ++i)
                ASSERT_EQ(c.Figures.Figure(i)->Groupe, groupes[static_cast<size_t>(i)]) << "graine " << graine;
            EXPECT_EQ(r, !paires.empty());
            EXPECT_EQ(n, static_cast<int32_t>(paires.size()));
            EXPECT_EQ(c.Lignes(), reference::LignesJournal(paires)) << "graine " << graine << " ecart " << ecart;
            // Again with the groups already made: the same findings.
            c.Jou.Lignes.clear();
            EXPECT_EQ(c.Figures.VerifierIsolement(pads, segs, n, ecart), !paires.empty());
            EXPECT_EQ(c.Lignes(), reference::LignesJournal(paires)) << "graine " << graine << " ecart " << ecart;
        }
    }
}

// The net of a segment found source by source is the net the search by
// figures finds, in the order of the segment list: on random boards, from
// small ones to dense ones where most of the board is one net, with straps,
// pads of a shape per face, a plane and segments off the copper faces.
TEST(Figure, SegmentsDuReseauCommeLaRecherche)
{
    for (uint32_t graine = 1; graine <= 12; ++graine) {
        Carte c;
        TGenerateurCarte g(graine);
        const bool dense = graine % 4 == 0;
        g.Cote = dense ? 6000 : 4000 + 300 * static_cast<int32_t>(graine);
        g.Generer(dense ? 1500 : 300, dense ? 600 : 200, graine % 2 == 0, c.Segments, c.Composants, c.Plans);
        for (int k = 5; k < c.Segments.Count(); k += 11) c.Segments.GetSegment(k)->Face = 2;
        c.Figures.Init(c.Segments, c.Composants, nullptr, graine % 3 == 0 ? 1 : 2, false, false, false, &c.Plans);
        std::map<TObject*, int> position;
        for (int k = 0; k < c.Segments.Count(); ++k) position[c.Segments.Items(k)] = k;
        size_t plusGrand = 0;
        for (int k = 0; k < c.Segments.Count(); k += dense ? 19 : 4) {
            TSegment* s = c.Segments.GetSegment(k);
            TListObjet parFigures, parSources;
            int32_t n = 0;
            c.Figures.ChercherReseau(s, nullptr, n, nullptr, nullptr, nullptr, parFigures, nullptr);
            c.Figures.SegmentsDuReseau(*s, parSources);
            std::vector<TObject*> attendu = parFigures.Elements();
            std::sort(attendu.begin(), attendu.end(),
                      [&](TObject* a, TObject* b) { return position[a] < position[b]; });
            ASSERT_EQ(parSources.Elements(), attendu) << "graine " << graine << " segment " << k;
            plusGrand = std::max(plusGrand, attendu.size());
        }
        // The dense boards hold a net of a good part of the board.
        if (dense) {
            EXPECT_GT(plusGrand, 300u) << "graine " << graine;
        }
    }
}

// The ground planes find the net of their pad through the copper search.
TEST(Figure, RechercheDesPlans)
{
    Carte c;
    TComposant* u = c.Composant(1, "U1");
    TPastille* a = c.Pad(u, 1, {0, 0}, {160, 160, fRonde});
    TPastille* b = c.Pad(u, 2, {1000, 0}, {160, 160, fRonde});
    c.Pad(u, 3, {0, 1000}, {160, 160, fRonde});
    TSegment* s = c.Segment({0, 0}, {1000, 0}, 0);
    TListObjet pads, segs;
    RechercheReseauCuivre().ChercherReseau(c.Segments, c.Composants, *u, *a, pads, segs);
    EXPECT_EQ(pads.Elements(), (std::vector<TObject*>{a, b}));
    EXPECT_EQ(segs.Elements(), std::vector<TObject*>{s});
}

// The findings of the clearance check on three boards of a few thousand
// objects, boiled down to one number: the pairs in journal order, the pads
// and segments to highlight, and the group of every figure. The number was
// taken from the check as it stood before its figures were kept by value
// and its pairs met once; any change to what it reports changes it.
TEST(Figure, IsolementEmpreinteDeTroisCartes)
{
    uint64_t h = 1469598103934665603ull;
    auto melanger = [&h](const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;
    };
    for (uint32_t graine : {3u, 41u, 977u}) {
        Carte c;
        TGenerateurCarte g(graine);
        g.Cote = 9000;
        g.LongueurMax = 400;
        g.Generer(2500, 300, true, c.Segments, c.Composants, c.Plans);
        c.Init();
        for (double ecart : {50.0, 125.5}) {
            for (int i = 0; i < c.Figures.Count(); ++i) c.Figures.Figure(i)->Groupe = -1;
            c.Jou.Lignes.clear();
            TListObjet pads, segs;
            int32_t n = 0;
            melanger(c.Figures.VerifierIsolement(pads, segs, n, ecart) ? "oui" : "non");
            melanger(std::to_string(n));
            for (const std::string& l : c.Lignes()) melanger(l);
            for (TObject* p : pads.Elements()) melanger(static_cast<TPastille*>(p)->TexteInfo(true));
            for (TObject* s : segs.Elements()) melanger(std::to_string(c.Segments.IndexOf(s)));
            for (int i = 0; i < c.Figures.Count(); ++i) melanger(std::to_string(c.Figures.Figure(i)->Groupe));
            EXPECT_GT(n, 10) << "graine " << graine; // enough findings to tell
        }
    }
    EXPECT_EQ(h, 6996449621227882007ull);
}

// The clearance check keeps its near pairs within a bound while the groups
// are not known: dropping those of groups joined since, or giving them up
// for a walk over the final groups, finds the same pairs in the same order.
// The findings past the bound are counted, not listed: below and at the
// bound every one is listed as without it; past it the first ones in the
// same order, then one line of the count of the others, and the pads and
// segments of every finding are highlighted all the same.
TEST(Figure, IsolementBorneDesErreurs)
{
    struct TRemettre {
        size_t avant = TListFigure::ErreursMax;
        ~TRemettre() { TListFigure::ErreursMax = avant; }
    } remettre;
    for (uint32_t graine : {5u, 77u}) {
        Carte c;
        TGenerateurCarte g(graine);
        g.Cote = 6000;
        g.LongueurMax = 400;
        g.Generer(1200, 200, true, c.Segments, c.Composants, c.Plans);
        c.Init();
        struct TTrouve {
            bool Resultat;
            int32_t N;
            std::vector<std::string> Lignes, Pads, Segs;
            std::vector<int32_t> Groupes;
        };
        auto verifier = [&c] {
            for (int i = 0; i < c.Figures.Count(); ++i) c.Figures.Figure(i)->Groupe = -1;
            c.Jou.Lignes.clear();
            TListObjet pads, segs;
            TTrouve t;
            t.N = -1;
            t.Resultat = c.Figures.VerifierIsolement(pads, segs, t.N, 80);
            t.Lignes = c.Lignes();
            for (TObject* p : pads.Elements()) t.Pads.push_back(static_cast<TPastille*>(p)->TexteInfo(true));
            for (TObject* s : segs.Elements()) t.Segs.push_back(std::to_string(c.Segments.IndexOf(s)));
            for (int i = 0; i < c.Figures.Count(); ++i) t.Groupes.push_back(c.Figures.Figure(i)->Groupe);
            return t;
        };
        TListFigure::ErreursMax = remettre.avant;
        const TTrouve reference = verifier();
        const size_t n = static_cast<size_t>(reference.N);
        ASSERT_GT(n, 5u) << "graine " << graine; // enough findings to tell
        ASSERT_EQ(reference.Lignes.size(), n);
        auto trie = [](std::vector<std::string> v) {
            std::sort(v.begin(), v.end());
            return v;
        };
        for (size_t borne : {n + 1, n, n - 1, size_t(3), size_t(1)}) {
            TListFigure::ErreursMax = borne;
            const TTrouve t = verifier();
            EXPECT_TRUE(t.Resultat) << "graine " << graine << " borne " << borne;
            EXPECT_EQ(t.N, reference.N) << "graine " << graine << " borne " << borne;
            EXPECT_EQ(t.Groupes, reference.Groupes) << "graine " << graine << " borne " << borne;
            if (borne >= n) {
                EXPECT_EQ(t.Lignes, reference.Lignes) << "graine " << graine << " borne " << borne;
                EXPECT_EQ(t.Pads, reference.Pads) << "graine " << graine << " borne " << borne;
                EXPECT_EQ(t.Segs, reference.Segs) << "graine " << graine << " borne " << borne;
                continue;
            }
            std::vector<std::string> attendu(reference.Lignes.begin(),
                                             reference.Lignes.begin() + static_cast<std::ptrdiff_t>(borne));
            attendu.push_back("Seules les " + std::to_string(borne) + " premières erreurs sont listées, "
                              + std::to_string(n - borne) + " autre(s) ne le sont pas.");
            EXPECT_EQ(t.Lignes, attendu) << "graine " << graine << " borne " << borne;
            EXPECT_EQ(trie(t.Pads), trie(reference.Pads)) << "graine " << graine << " borne " << borne;
            EXPECT_EQ(trie(t.Segs), trie(reference.Segs)) << "graine " << graine << " borne " << borne;
        }
    }
}

// The check on compact figures alone finds what the check on TFigures
// finds: the journal lines (sources, components, their order), the pads and
// segments to highlight, on random boards with straps, pads of a shape per
// face, excentric shapes, a plane, segments off the copper faces, both
// segment modes, a bound on the findings listed and a second check on the
// same list.
TEST(Figure, IsolementSansObjetsCommeAvecObjets)
{
    struct TRemettre {
        size_t avant = TListFigure::ErreursMax;
        ~TRemettre() { TListFigure::ErreursMax = avant; }
    } remettre;
    struct TCas {
        uint32_t graine;
        int segments, pastilles;
        int32_t cote, mode;
        size_t borne;
    };
    const TCas cas[] = {
        {1, 60, 120, 2500, 2, remettre.avant}, {2, 400, 150, 5000, 1, remettre.avant},
        {6, 900, 300, 6000, 2, remettre.avant}, {13, 700, 200, 4000, 2, 16},
        {21, 1500, 400, 9000, 2, remettre.avant}, {34, 300, 300, 3000, 1, 4},
    };
    for (const TCas& k : cas) {
        // Two copies of one board: Init tidies the segments it is given.
        Carte a, b;
        for (Carte* c : {&a, &b}) {
            TGenerateurCarte g(k.graine);
            g.Cote = k.cote;
            g.Generer(k.segments, k.pastilles, k.graine % 2 == 0, c->Segments, c->Composants, c->Plans);
            for (int i = 3; i < c->Segments.Count(); i += 9) c->Segments.GetSegment(i)->Face = 2;
        }
        a.Init(k.mode);
        b.Figures.SansObjets = true;
        b.Init(k.mode);
        EXPECT_EQ(b.Figures.Count(), 0) << "graine " << k.graine; // no TFigure in the list
        EXPECT_EQ(b.Figures.NumeroterGroupes(), a.Figures.NumeroterGroupes()) << "graine " << k.graine;
        TListFigure::ErreursMax = k.borne;
        // The journal installed last, b's, receives the lines of both.
        auto verifier = [&b](Carte& c, double ecart) {
            b.Jou.Lignes.clear();
            TListObjet pads, segs;
            int32_t n = -1;
            std::vector<std::string> trouve{c.Figures.VerifierIsolement(pads, segs, n, ecart) ? "oui" : "non",
                                            std::to_string(n)};
            for (const std::string& l : b.Lignes()) trouve.push_back(l);
            for (TObject* p : pads.Elements()) trouve.push_back(static_cast<TPastille*>(p)->TexteInfo(true));
            for (TObject* s : segs.Elements()) trouve.push_back(std::to_string(c.Segments.IndexOf(s)));
            return trouve;
        };
        for (double ecart : {0.0, 45.0, 125.5}) {
            for (int i = 0; i < a.Figures.Count(); ++i) a.Figures.Figure(i)->Groupe = -1;
            const auto attendu = verifier(a, ecart);
            EXPECT_EQ(verifier(b, ecart), attendu) << "graine " << k.graine << " ecart " << ecart;
            if (ecart > 100) {
                EXPECT_GT(std::stoi(attendu[1]), 3) << "graine " << k.graine; // enough findings to tell
            }
        }
        // Again on the same lists, their groups made by the check before.
        EXPECT_EQ(verifier(b, 45), verifier(a, 45)) << "graine " << k.graine;
    }
}

// Esc during the clearance check ends it with nothing found: no pair, no
// highlight, the journal says it stopped.
TEST(Figure, IsolementArreteParEchap)
{
    Carte c;
    TGenerateurCarte g(9);
    g.Cote = 6000;
    g.Generer(1500, 200, true, c.Segments, c.Composants, c.Plans);
    c.Figures.Init(c.Segments, c.Composants, nullptr, 2, true, true, false, &c.Plans);
    c.Pro.ArreterApres = c.Pro.Pompages + 1;
    TListObjet pads, segs;
    int32_t n = -1;
    c.Jou.Lignes.clear();
    EXPECT_FALSE(c.Figures.VerifierIsolement(pads, segs, n, 80));
    EXPECT_TRUE(ArretCalcul);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(pads.Count() + segs.Count(), 0);
    EXPECT_TRUE(c.Lignes().empty());
    ArretCalcul = false;
}

namespace {

// One track of n long segments that cross at random over a square board,
// on both faces, and pads of other nets among them: the clearance check
// has no pair of the track to look at, only the pads against it.
void UnePisteQuiSeCroise(Carte& c, int n, int pads, uint32_t graine)
{
    uint32_t e = graine;
    auto tirer = [&e](int32_t m) {
        e = e * 1664525u + 1013904223u;
        return static_cast<int32_t>((e >> 8) % static_cast<uint32_t>(m));
    };
    const int32_t cote = 20000;
    for (int k = 0; k < n; ++k)
        c.Segment({tirer(cote), tirer(cote)}, {tirer(cote), tirer(cote)}, 7, static_cast<uint8_t>(k % 2 ? fCu : fCo),
                  30 + tirer(60));
    for (int k = 0; k < pads; ++k)
        c.Pad(c.Composant(k + 1, "P" + std::to_string(k + 1)), 1, {tirer(cote), tirer(cote)},
              {60, 40, k % 3 ? fRonde : fRect}, k % 4 ? sfCuCo : sfCu);
}

} // namespace

// Long segments of one track crossing each other: what the check finds
// is what comparing every pair finds, the pads near the track and those
// near one another.
TEST(Figure, IsolementPisteQuiSeCroiseCommeLaReference)
{
    for (uint32_t graine : {3u, 8u}) {
        Carte c;
        UnePisteQuiSeCroise(c, 150, 120, graine);
        c.Init();
        const auto paires = reference::Isolement(c.Figures, 150, reference::Groupes(c.Figures));
        ASSERT_GT(paires.size(), 5u) << "graine " << graine; // enough findings to tell
        for (int i = 0; i < c.Figures.Count(); ++i) c.Figures.Figure(i)->Groupe = -1;
        c.Jou.Lignes.clear();
        TListObjet pads, segs;
        int32_t n = 0;
        EXPECT_TRUE(c.Figures.VerifierIsolement(pads, segs, n, 150));
        EXPECT_EQ(n, static_cast<int32_t>(paires.size()));
        EXPECT_EQ(c.Lignes(), reference::LignesJournal(paires)) << "graine " << graine;
    }
}

// Such a track checked at two sizes eight times apart: the pairs of its own
// segments, nearly all the pairs of the board, are never gone through. (The
// pads are as many at both sizes: each is near most of the track.)
TEST(Figure, IsolementPisteQuiSeCroiseCoutLineaire)
{
    Carte petite, grande;
    UnePisteQuiSeCroise(petite, 1500, 20, 5);
    UnePisteQuiSeCroise(grande, 12000, 20, 5);
    petite.Init();
    grande.Init();
    auto verifier = [](Carte& c) {
        return [&c] {
            for (int i = 0; i < c.Figures.Count(); ++i) c.Figures.Figure(i)->Groupe = -1;
            TListObjet pads, segs;
            int32_t paires = 0;
            c.Figures.VerifierIsolement(pads, segs, paires, 50);
        };
    };
    EXPECT_LT(essai::RapportDurees(verifier(petite), verifier(grande)), 32);
}

namespace {

// One net of n short segments, each of its own track, joined end to end in
// rows ten units apart within a square of about 10 mm, and one pad of
// another net in its middle: at a gap of 10 mm every segment is near every
// other one, and near the pad.
void UnReseauSerre(Carte& c, int n)
{
    const int parRangee = 50;
    int rangee = 0;
    for (int k = 0; k < n; ++rangee) {
        const int32_t y = 10 * rangee;
        for (int j = 0; j < parRangee && k < n; ++j, ++k) {
            const int32_t x = rangee % 2 ? 20 * (parRangee - j) : 20 * j;
            const int32_t vers = rangee % 2 ? x - 20 : x + 20;
            c.Segment({x, y}, {vers, y}, k, fCu, 4);
        }
        // To the next row, at the end of this one.
        const int32_t bout = rangee % 2 ? 0 : 20 * parRangee;
        if (k < n) c.Segment({bout, y}, {bout, y + 10}, n + rangee, fCu, 4);
    }
    c.Pad(c.Composant(1, "P1"), 1, {500, 10 * rangee / 2 + 5}, {4, 4, fRonde}, sfCu);
}

} // namespace

// At the largest gap the check takes, on one net whose every segment is
// near every other one: two sources of one net are never compared, so the
// check costs the board, not its pairs, and finds the pad against the net.
TEST(Figure, IsolementEcartMaxCoutLineaire)
{
    Carte petite, grande;
    UnReseauSerre(petite, 500);
    UnReseauSerre(grande, 4000);
    for (Carte* c : {&petite, &grande}) {
        c->Figures.SansObjets = true;
        c->Init();
    }
    int32_t trouves = 0;
    auto verifier = [&trouves](Carte& c) {
        return [&c, &trouves] {
            TListObjet pads, segs;
            trouves = 0;
            c.Figures.VerifierIsolement(pads, segs, trouves, 1000);
        };
    };
    EXPECT_LT(essai::RapportDurees(verifier(petite), verifier(grande)), 32);
    EXPECT_GT(trouves, 1000); // the pad against the segments near it
}
