#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "AidesTest.h"
#include "AidesTypon.h"
#include "GenerateurCarte.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/SectionTexte.h"
#include "layout/model/Figure.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/PlanMasse.h"
#include "platform/Erreurs.h"

namespace {

// A plane over the square (0, 0)-(1000, 1000).
std::unique_ptr<TPlanMasse> Carre(TSetFace face = sfCu)
{
    auto p = std::make_unique<TPlanMasse>();
    for (TPoint q : {TPoint{0, 0}, TPoint{1000, 0}, TPoint{1000, 1000}, TPoint{0, 1000}}) p->Zone->LPt.AddPoint(q);
    p->Face = face;
    return p;
}

TPM_Segment* PieceSegment(const TPlanMasse& p, int i) { return p.ListeSegment->Objet<TPM_Segment>(i); }
TPM_Pastille* PiecePastille(const TPlanMasse& p, int i) { return p.ListePastille->Objet<TPM_Pastille>(i); }

class SinkInstalle {
public:
    explicit SinkInstalle(TMessageSink& s) { DefinirMessageSink(&s); }
    ~SinkInstalle() { DefinirMessageSink(nullptr); }
};

// Gives the pads and segments it was told to as the net.
class RechercheFixe : public IRechercheReseau {
public:
    std::vector<TPastille*> pads;
    std::vector<TSegment*> segments;
    TPastille* depart = nullptr;
    void ChercherReseau(TListSeg&, TListCom&, TComposant&, TPastille& Pad, TListObjet& Pastilles,
                        TListObjet& SegmentsTrouves) override
    {
        depart = &Pad;
        for (TPastille* p : pads) Pastilles.Add(p);
        for (TSegment* s : segments) SegmentsTrouves.Add(s);
    }
};

class RechercheInstallee {
public:
    explicit RechercheInstallee(IRechercheReseau& r) { DefinirRechercheReseau(&r); }
    ~RechercheInstallee() { DefinirRechercheReseau(nullptr); }
};

} // namespace

TEST(PlanMasse, Defauts)
{
    TPlanMasse p;
    EXPECT_EQ(p.Type, 0);
    EXPECT_EQ(p.Face, 0);
    EXPECT_EQ(p.IsolPi, 100);
    EXPECT_EQ(p.Mode, 1);
    EXPECT_TRUE(p.EstVide());
    EXPECT_EQ(p.TexteInfo(), "Type=isolant, Face=, IsolPi=1mm, IsolPa=1mm, libre");
    p.Mode = 2;
    p.NumPastille = 3;
    p.NomComposant = "U1";
    p.IsolPa = 125;
    p.Face = sfCuCo;
    EXPECT_EQ(p.TexteInfo(), "Type=isolant, Face=Cu+Co, IsolPi=1mm, IsolPa=1.25mm, Pastille 3 de U1");
}

TEST(PlanMasse, PermuterFaceEtVisibilite)
{
    TPlanMasse p;
    p.Face = sfCu;
    p.PermuterFace();
    EXPECT_EQ(p.Face, sfCo);
    p.Face = sfCuCo;
    p.PermuterFace();
    EXPECT_EQ(p.Face, sfCuCo);

    TCV cv;
    cv.Face = sfCo;
    p.Type = 2;
    EXPECT_FALSE(p.EstVisible(cv));
    cv.PmVideCo = true;
    EXPECT_TRUE(p.EstVisible(cv));
    p.Type = 0;
    cv.PmVideCo = false;
    EXPECT_TRUE(p.EstVisible(cv));
    p.Face = sfCu;
    EXPECT_FALSE(p.EstVisible(cv));
}

TEST(PlanMasse, PositionEtCoupureDesSegments)
{
    auto p = Carre();
    struct Cas {
        TPoint a, b;
        int32_t position;
        bool coupe;
    };
    for (const Cas c : {Cas{{100, 100}, {200, 200}, 4, false}, Cas{{500, 500}, {1500, 500}, 1, true},
                        Cas{{-500, 500}, {500, 500}, 2, true}, Cas{{-500, 500}, {1500, 500}, 14, true},
                        Cas{{-500, -500}, {-100, 2000}, 14, false}}) {
        const TSegment s(c.a, c.b);
        EXPECT_EQ(p->PositionSegment(s), c.position) << c.a.X;
        EXPECT_EQ(p->SegmentCoupeZone(s), c.coupe) << c.a.X;
    }
}

TEST(PlanMasse, PlanNonIsolantOuSansFaceNeCalculeRien)
{
    Possede<TListSeg> segs;
    segs.Add(NouveauSegment({100, 100}, {200, 100}));
    Possede<TListCom> coms;
    for (int32_t type : {1, 2}) {
        auto p = Carre();
        p->Type = type;
        p->ListeSegment->Add(new TPM_Segment({0, 0}, {1, 1}, 0, 10)); // an old result
        EXPECT_EQ(p->Calculer(segs, coms), 0);
        EXPECT_EQ(p->ListeSegment->Count(), 0);
    }
    auto p = Carre(0);
    EXPECT_EQ(p->Calculer(segs, coms), 0);
    EXPECT_EQ(p->ListeSegment->Count(), 0);
}

TEST(PlanMasse, PiecesDesPistesEtDesPastilles)
{
    Possede<TListSeg> segs;
    segs.Add(NouveauSegment({500, 500}, {1500, 500}, 1, fCu, 40));   // one end inside
    segs.Add(NouveauSegment({-500, 300}, {1500, 300}, 2, fCu, 30));  // crosses, ends outside
    segs.Add(NouveauSegment({-500, -500}, {-100, -100}, 3, fCu, 30)); // outside
    segs.Add(NouveauSegment({100, 100}, {200, 100}, 4, fCo, 30));    // other face
    Possede<TListCom> coms;
    // The pad at (1050, 500) overlaps the square but its centre is outside.
    coms.Add(NouveauComposant(1, "R1", {{200, 800}, {1050, 500}}));
    auto p = Carre();
    p->IsolPi = 50;
    p->IsolPa = 70;
    EXPECT_EQ(p->Calculer(segs, coms), 0);
    ASSERT_EQ(p->ListeSegment->Count(), 2);
    EXPECT_EQ(PieceSegment(*p, 0)->Largeur, 140);
    EXPECT_EQ(PieceSegment(*p, 0)->A2, TPoint(1500, 500));
    EXPECT_EQ(PieceSegment(*p, 1)->Largeur, 130);
    EXPECT_EQ(PieceSegment(*p, 1)->Face, fCu);
    ASSERT_EQ(p->ListePastille->Count(), 1);
    EXPECT_EQ(PiecePastille(*p, 0)->Pos, TPoint(200, 800));
    EXPECT_EQ(PiecePastille(*p, 0)->Pm.L, 160 + 140);
}

TEST(PlanMasse, DeuxFacesCuivreDAbordEtRecalculDUneFace)
{
    Possede<TListSeg> segs;
    segs.Add(NouveauSegment({100, 100}, {200, 100}, 1, fCo));
    segs.Add(NouveauSegment({100, 200}, {200, 200}, 2, fCu));
    Possede<TListCom> coms;
    coms.Add(NouveauComposant(1, "R1", {{500, 500}}));
    auto p = Carre(sfCuCo);
    p->Calculer(segs, coms);
    ASSERT_EQ(p->ListeSegment->Count(), 2);
    EXPECT_EQ(PieceSegment(*p, 0)->Face, fCu);
    EXPECT_EQ(PieceSegment(*p, 1)->Face, fCo);
    ASSERT_EQ(p->ListePastille->Count(), 2);
    EXPECT_EQ(PiecePastille(*p, 0)->Face, fCu);

    // Filling the component face again leaves the copper face's pieces.
    TListObjet aucun;
    TListObjet segCo;
    segCo.Add(segs.GetSegment(0));
    segCo.Add(segs.GetSegment(0));
    p->RemplirFace(segCo, aucun, fCo, aucun, aucun);
    ASSERT_EQ(p->ListeSegment->Count(), 3);
    EXPECT_EQ(PieceSegment(*p, 0)->Face, fCu);
    EXPECT_EQ(PieceSegment(*p, 2)->Face, fCo);
    EXPECT_EQ(p->ListePastille->Count(), 1);
    EXPECT_EQ(PiecePastille(*p, 0)->Face, fCu);
}

TEST(PlanMasse, ModeLieAUnePastille)
{
    TMessageSinkEnregistreur sink;
    SinkInstalle installe(sink);
    TJournalEnregistreur journal;
    TJournalTemporaire journalInstalle(journal);

    Possede<TListSeg> segs;
    segs.Add(NouveauSegment({200, 200}, {400, 200}, 1));
    segs.Add(NouveauSegment({200, 600}, {400, 600}, 2));
    Possede<TListCom> coms;
    coms.Add(NouveauComposant(1, "U1", {{200, 200}, {400, 200}, {700, 700}}));
    TPastille* frein = coms.GetComposant(0)->GetPastille(1);
    frein->Gerber = gFreinT1;

    auto p = Carre();
    p->Mode = 2;
    p->NomComposant = "U9";
    p->NumPastille = 1;
    EXPECT_EQ(p->Calculer(segs, coms), 2);
    EXPECT_EQ(sink.appels.back().texte, "Le composant U9 n'existe pas.");
    EXPECT_EQ(p->ListeSegment->Count(), 0);
    p->NomComposant = "U1";
    p->NumPastille = 8;
    EXPECT_EQ(p->Calculer(segs, coms), 1);
    EXPECT_EQ(sink.appels.back().texte, "La pastille 8 de U1 n'existe pas.");
    // A name of a megabyte, as a damaged board may give the plane, is quoted in part.
    p->NomComposant = std::string(1'000'000, 'U');
    EXPECT_EQ(p->Calculer(segs, coms), 2);
    EXPECT_EQ(sink.appels.back().texte, "Le composant " + std::string(100, 'U') + "\u2026 n'existe pas.");
    p->NomComposant = "U1";

    // The net of pad 1: pads 1 and 2 (2 with a thermal relief) and the first track.
    RechercheFixe recherche;
    recherche.pads = {coms.GetComposant(0)->GetPastille(0), frein};
    recherche.segments = {segs.GetSegment(0)};
    RechercheInstallee r(recherche);
    p->NumPastille = 1;
    EXPECT_EQ(p->Calculer(segs, coms), 0);
    EXPECT_EQ(recherche.depart, coms.GetComposant(0)->GetPastille(0));
    ASSERT_EQ(p->ListeSegment->Count(), 1);
    EXPECT_EQ(PieceSegment(*p, 0)->A1, TPoint(200, 600));
    ASSERT_EQ(p->ListePastille->Count(), 2);
    EXPECT_EQ(PiecePastille(*p, 0)->Pos, TPoint(400, 200));
    EXPECT_EQ(PiecePastille(*p, 1)->Pos, TPoint(700, 700));
    // The journal's header (name, operation, file, date), the elapsed time
    // fifth, then the start pad in bold.
    ASSERT_EQ(journal.Lignes.size(), 6u);
    EXPECT_EQ(journal.Lignes[0].Texte, "PLAVIREX");
    EXPECT_EQ(journal.Lignes[1].Texte, "Calcul du plan de masse");
    EXPECT_EQ(journal.Lignes[2].Texte, journal.FichierJournal());
    EXPECT_TRUE(journal.Lignes[3].Texte.starts_with("Date de création: "));
    EXPECT_TRUE(journal.Lignes[4].Texte.starts_with("Durée du calcul: "));
    EXPECT_EQ(journal.Lignes[5].Texte, "A partir de la pastille 1 de U1: ");
    EXPECT_EQ(journal.Lignes[5].Style, fsBold);
}

TEST(PlanMasse, SansRechercheInstalleeLeCuivreDonneLeReseau)
{
    // With no search installed, the copper connectivity finds the net: the
    // track from pad 1 and the pad at its other end join the plane, the
    // foreign track and pad get their pieces.
    TJournalEnregistreur journal;
    TJournalTemporaire journalInstalle(journal);
    Possede<TListSeg> segs;
    segs.Add(NouveauSegment({200, 200}, {400, 200}, 1));
    segs.Add(NouveauSegment({200, 600}, {400, 600}, 2));
    Possede<TListCom> coms;
    coms.Add(NouveauComposant(1, "U1", {{200, 200}, {400, 200}, {700, 700}}));
    auto p = Carre();
    p->Mode = 2;
    p->NomComposant = "U1";
    p->NumPastille = 1;
    EXPECT_EQ(p->Calculer(segs, coms), 0);
    ASSERT_EQ(p->ListeSegment->Count(), 1);
    EXPECT_EQ(PieceSegment(*p, 0)->A1, TPoint(200, 600));
    ASSERT_EQ(p->ListePastille->Count(), 1);
    EXPECT_EQ(PiecePastille(*p, 0)->Pos, TPoint(700, 700));
}

TEST(PlanMasse, PolygoneDePlusDeCentSommets)
{
    // A disc of 360 vertices: the point-inside test takes them all.
    auto p = std::make_unique<TPlanMasse>();
    p->Face = sfCu;
    for (int i = 0; i < 360; ++i) {
        const double a = i * 3.14159265358979 / 180;
        p->Zone->LPt.AddPoint({int32_t(std::lround(10000 * std::cos(a))), int32_t(std::lround(10000 * std::sin(a)))});
    }
    Possede<TListSeg> segs;
    segs.Add(NouveauSegment({-9000, -1000}, {-8000, -1000}));
    Possede<TListCom> coms;
    p->Calculer(segs, coms);
    EXPECT_EQ(p->ListeSegment->Count(), 1);
}

TEST(PlanMasse, BlocEcritEtRelu)
{
    auto p = Carre(sfCuCo);
    p->Type = 0;
    p->IsolPi = 45;
    p->IsolPa = 55;
    p->Mode = 2;
    p->NumPastille = 3;
    p->NomComposant = "U1";
    p->ListeSegment->Add(new TPM_Segment({1, 2}, {3, 4}, fCo, 90));
    auto* pp = new TPM_Pastille;
    pp->Pos = {7, 8};
    pp->Pm = {300, 200, fRect};
    pp->Gerber = gFreinT2;
    p->ListePastille->Add(pp);
    platform::TStringList lignes;
    p->Ecrire(lignes);
    EXPECT_EQ(lignes[0], "\u00A4#PMAutre\u00A4");
    EXPECT_EQ(lignes[1], "0\u00B73\u00B745\u00B755\u00B72\u00B73\u00B7U1\u00B7");
    EXPECT_EQ(lignes[3], "\u00A4#PMSegment\u00A4");
    EXPECT_EQ(lignes[lignes.Count() - 1], "\u00A4#FIN\u00A4");

    TStringListFile bloc;
    bloc.Assign(lignes);
    TPlanMasse q;
    q.Lire(bloc);
    platform::TStringList relu;
    q.Ecrire(relu);
    EXPECT_EQ(relu.Lignes(), lignes.Lignes());

    // Missing sections leave their part as it was.
    TStringListFile seul;
    seul.Add("\u00A4#PMPastille\u00A4");
    seul.Add(pp->EcrireFichier());
    q.Lire(seul);
    EXPECT_EQ(q.IsolPi, 45);
    EXPECT_EQ(q.Zone->Count(), 4);
    EXPECT_EQ(q.ListePastille->Count(), 2);

    // A bad number names its line; nothing of the bad block is kept.
    TStringListFile mauvais;
    mauvais.Add("\u00A4#PMSegment\u00A4");
    mauvais.Add("1\u00B72\u00B73\u00B74\u00B70\u00B710\u00B70\u00B7");
    mauvais.Add("1\u00B7x\u00B73\u00B74\u00B70\u00B710\u00B70\u00B7");
    try {
        q.Lire(mauvais);
        FAIL();
    } catch (const platform::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Ligne 3 : ", 0), 0u) << e.what();
    }
    EXPECT_EQ(q.ListeSegment->Count(), 1);

    TStringListFile court;
    court.Add("\u00A4#PMAutre\u00A4");
    court.Add(p->EcrireEnTete());
    EXPECT_THROW(q.Lire(court), platform::ERangeError);
    // A header with no line at all is as damaged as one with a line missing.
    TStringListFile vide;
    vide.Add("\u00A4#PMAutre\u00A4");
    vide.Add("\u00A4#PMSegment\u00A4");
    EXPECT_THROW(q.Lire(vide), platform::ERangeError);
}

TEST(PlanMasse, DupliquerDeplacerEtEffacer)
{
    auto p = Carre(sfCo);
    p->ListeSegment->Add(new TPM_Segment({1, 2}, {3, 4}, fCo, 90));
    TPlanMasse q;
    q.Zone->LPt.AddPoint({5, 5});
    p->DupliquerDans(q);
    EXPECT_EQ(q.Zone->Count(), 4);
    EXPECT_EQ(q.Face, sfCo);
    EXPECT_EQ(q.ListeSegment->Count(), 1);
    EXPECT_NE(q.ListeSegment->Items(0), p->ListeSegment->Items(0));
    std::unique_ptr<TPlanMasse> r(p->Dupliquer());
    r->Deplacer({10, 20});
    EXPECT_EQ(r->Zone->GetPoint(0)->GetPoint(), TPoint(10, 20));
    EXPECT_EQ(PieceSegment(*r, 0)->A1, TPoint(11, 22));
    EXPECT_EQ(p->Zone->GetPoint(0)->GetPoint(), TPoint(0, 0));
    EXPECT_TRUE(r->DansRectangle({0, 0}, {2000, 2000}));
    r->Effacer();
    EXPECT_EQ(r->Zone->Count(), 0);
    EXPECT_TRUE(r->EstVide());
}

// The copper net search makes the figures of the copper its net may reach,
// not of every track: a tied plane on a board whose tracks lie far from its
// net makes a handful, and finds the same net as a search over them all.
TEST(PlanMasse, RechercheDuReseauSansLesPistesLointaines)
{
    Possede<TListSeg> segs;
    // The net: pad 1, a track to pad 2, a track on from it; a foreign track
    // beside it on the other face, and a strap whose far end carries on.
    segs.Add(NouveauSegment({200, 200}, {400, 200}, 1));
    segs.Add(NouveauSegment({400, 200}, {400, 500}, 2));
    segs.Add(NouveauSegment({300, 350}, {500, 350}, 3, fCo));
    segs.Add(NouveauSegment({400, 500}, {600, 500}, 4));
    segs.Add(NouveauSegment({9000, 500}, {9500, 500}, 5));
    // Far away, thousands of tracks of other nets crossing each other.
    for (int i = 0; i < 3000; ++i)
        segs.Add(NouveauSegment({100000 + 40 * (i % 100), 100000 + 40 * (i / 100)},
                                {104000 + 40 * (i % 100), 100000 + 40 * (i / 100) + 40}, 10 + i));
    Possede<TListCom> coms;
    coms.Add(NouveauComposant(1, "U1", {{200, 200}, {400, 200}, {800, 800}}));
    // The strap: its two ends share their net.
    TComposant* strap = NouveauComposant(2, "ST1", {{600, 500}, {9000, 500}}, "ST");
    strap->Divers.Special = sStrap;
    coms.Add(strap);

    TRechercheReseauCuivre recherche;
    TListObjet pastilles, segments;
    TJournalEnregistreur journal;
    TJournalTemporaire journalInstalle(journal);
    recherche.ChercherReseau(segs, coms, *coms.GetComposant(0), *coms.GetComposant(0)->GetPastille(0), pastilles,
                             segments);
    EXPECT_LT(recherche.FiguresFaites, 60);
    std::vector<TPoint> debuts;
    for (int i = 0; i < segments.Count(); ++i) debuts.push_back(segments.Objet<TSegment>(i)->A1);
    std::sort(debuts.begin(), debuts.end(), [](TPoint a, TPoint b) { return std::pair(a.X, a.Y) < std::pair(b.X, b.Y); });
    EXPECT_EQ(debuts, (std::vector<TPoint>{{200, 200}, {400, 200}, {400, 500}, {9000, 500}}));
    std::vector<std::string> pads;
    for (int i = 0; i < pastilles.Count(); ++i) {
        const TPastille* p = pastilles.Objet<TPastille>(i);
        pads.push_back(std::to_string(p->Pos.X) + "," + std::to_string(p->Pos.Y));
    }
    std::sort(pads.begin(), pads.end());
    EXPECT_EQ(pads, (std::vector<std::string>{"200,200", "400,200", "600,500", "9000,500"}));

    // The same net as a search over the figures of every track.
    TListFigure toutes;
    toutes.Init(segs, coms, nullptr, 2, false, false, false, nullptr);
    TListObjet pastillesToutes, segmentsToutes;
    int32_t straps = 0;
    toutes.ChercherReseau(nullptr, coms.GetComposant(0), straps, nullptr, nullptr, &pastillesToutes, segmentsToutes,
                          coms.GetComposant(0)->GetPastille(0));
    EXPECT_GT(toutes.Count(), 5 * 3000);
    auto ensemble = [](const TListObjet& l) { return std::set<TObject*>(l.Elements().begin(), l.Elements().end()); };
    EXPECT_EQ(ensemble(segmentsToutes), ensemble(segments));
    EXPECT_EQ(ensemble(pastillesToutes), ensemble(pastilles));
}

namespace {

// The net of a pad as the planes' search gives it and as a search over the
// TFigures of all the copper gives it, each on its own copy of one board
// (both tidy the tracks they are given): the pads and segments by their
// places in the lists, and the journal's lines.
struct TReseauTrouve {
    std::vector<std::pair<int, int>> Pastilles; // component, pad
    std::vector<int> Segments;
    std::vector<std::string> Journal;
    bool operator==(const TReseauTrouve&) const = default;
};

// Recherche null: the search over TFigures.
TReseauTrouve ReseauDuPlan(const TListSeg& Segments, const TListCom& Composants, int Composant, int Pastille,
                           TRechercheReseauCuivre* Recherche)
{
    Possede<TListSeg> segs;
    Possede<TListCom> coms;
    Segments.Dupliquer(segs);
    Composants.Dupliquer(coms);
    TComposant& c = *coms.GetComposant(Composant);
    TPastille& pad = *c.GetPastille(Pastille);
    TListObjet pastilles, segments;
    TJournalEnregistreur journal;
    {
        TJournalTemporaire installe(journal);
        if (!Recherche) {
            TListFigure figures;
            figures.Init(segs, coms, nullptr, 2, true, true, false, nullptr);
            int32_t straps = 0;
            figures.ChercherReseau(nullptr, &c, straps, nullptr, nullptr, &pastilles, segments, &pad);
        } else {
            Recherche->ChercherReseau(segs, coms, c, pad, pastilles, segments);
        }
    }
    TReseauTrouve r;
    for (int i = 0; i < pastilles.Count(); ++i)
        for (int k = 0; k < coms.Count(); ++k)
            if (const int j = coms.GetComposant(k)->LPa.IndexOf(pastilles.Items(i)); j >= 0) r.Pastilles.emplace_back(k, j);
    for (int i = 0; i < segments.Count(); ++i) r.Segments.push_back(segs.IndexOf(segments.Items(i)));
    for (const auto& l : journal.Lignes) r.Journal.push_back(l.Texte);
    return r;
}

} // namespace

// The planes' search runs on compact figures, of all the copper or of the
// copper its net may reach: the same pads, segments and journal lines, in the
// same order, as the search over the TFigures of every track, whether most of
// the board may be reached (long tracks) or little of it (short ones).
TEST(PlanMasse, RechercheDuReseauSurFiguresCompactesCommeSurFigures)
{
    struct Cas {
        uint32_t graine;
        int32_t longueurMax;
    };
    for (const Cas& k : {Cas{1, 300}, Cas{2, 300}, Cas{3, 3000}, Cas{4, 9000}, Cas{5, 9000}}) {
        TGenerateurCarte g(k.graine);
        g.LongueurMax = k.longueurMax;
        Possede<TListSeg> segs;
        Possede<TListCom> coms;
        Possede<TListPlanM> plans;
        g.Generer(400, 120, false, segs, coms, plans);
        for (int c = 0; c < coms.Count(); c += 7) {
            SCOPED_TRACE("graine " + std::to_string(k.graine) + ", composant " + std::to_string(c));
            TRechercheReseauCuivre recherche;
            EXPECT_EQ(ReseauDuPlan(segs, coms, c, 0, &recherche), ReseauDuPlan(segs, coms, c, 0, nullptr));
            EXPECT_EQ(recherche.FiguresEntieres, 0u);
        }
    }
}

// Tracks that all cross each other, their boxes over the whole board, and a
// net of a pad and one track among those boxes that touches none of them:
// every track may be reached box by box, so the search runs over the figures
// of them all, and makes no TFigure of any, whatever their number.
TEST(PlanMasse, RechercheDuReseauSurDesPistesQuiSeCroisentSansFigureEntiere)
{
    for (const int nombre : {300, 1200}) {
        SCOPED_TRACE(nombre);
        const int32_t l = 100000;
        Possede<TListSeg> segs;
        // From the left edge low to the right edge high, each its own track:
        // they all meet in the middle, far from the pad near the top left.
        for (int i = 0; i < nombre; ++i)
            segs.Add(NouveauSegment({0, 20 * i}, {l, l - 20 * i}, 10 + i));
        segs.Add(NouveauSegment({10000, 90000}, {20000, 90000}, 1));
        Possede<TListCom> coms;
        coms.Add(NouveauComposant(1, "U1", {{10000, 90000}, {30000, 90000}}));
        TRechercheReseauCuivre recherche;
        const TReseauTrouve trouve = ReseauDuPlan(segs, coms, 0, 0, &recherche);
        EXPECT_GE(recherche.FiguresFaites, 5 * nombre);
        EXPECT_EQ(recherche.FiguresEntieres, 0u);
        EXPECT_EQ(trouve.Pastilles, (std::vector<std::pair<int, int>>{{0, 0}}));
        ASSERT_EQ(trouve.Segments.size(), 1u);
        EXPECT_EQ(trouve, ReseauDuPlan(segs, coms, 0, 0, nullptr));
    }
}
