// Changing existing tracks on the small board with more tracks: inserting an
// angle, dragging corners and segments, the deletions of the generic delete
// tool with their undo, the width tool, the hover feedback of the generic
// tools and the detection filter.
#include <QCheckBox>
#include <QPushButton>
#include <map>

#include "PetiteCarte.h"
#include "layout/editor/Dial131.h"
#include "layout/model/Composant.h"
#include "layout/model/Figure.h"
#include "layout/model/Guide.h"

namespace {

using namespace petite;

// Track 1: R1.1 - C1 - C2 - R2.2 with a via at C2; track 2: a free chain of
// three; track 3: three segments meeting at one corner; track 4 leaves R2.2.
inline constexpr TPoint C1{2540, 3302}, C2{3302, 3302};

// Builds the board that all but one of the tests below start from. Construire brings three
// components, one connection and no segment; this adds ten segments in four tracks, so a test that
// removes one segment expects 9. The tests rely on these exact coordinates and on the order of
// insertion.
std::unique_ptr<TTypon> CarteRetouche()
{
    auto t = Construire();
    // Each segment lies on face 0 with a width of 100, so a test can tell by the width alone which
    // segments a tool has changed. The list takes the raw pointer.
    auto seg = [&](TPoint a, TPoint b, int32_t piste) { t->LSeg.Add(new TSegment(a, b, 0, piste, 0, 100)); };
    seg(R1_1, C1, 1);
    seg(C1, C2, 1);
    seg(C2, R2_2, 1);
    seg({6096, 4572}, {6858, 4572}, 2);
    seg({6858, 4572}, {6858, 5334}, 2);
    seg({6858, 5334}, {7620, 5334}, 2);
    seg({6096, 3048}, {6858, 3048}, 3);
    seg({6858, 3048}, {7620, 3048}, 3);
    seg({6858, 3048}, {6858, 3556}, 3);
    seg(R2_2, {4572, 4064}, 4);
    TPastille proto;
    proto.DimCu = proto.DimCo = {150, 150, fRonde};
    proto.DimTP = {50, 50, fRonde};
    auto* via = new TComposant();
    via->DefinirCommePastille(proto, true, true);
    via->Positionner(C2);
    // Ties the via to track 1: Etat reads this field as a track number, and deleting track 1 whole
    // is expected to take the via with it.
    via->Divers.ReserveI = 1;
    // With three components already there the via lands at index 3, and its ID is 4; later tests
    // use both numbers directly.
    t->LCom.AddNew(via);
    return t;
}

class Retouche : public Outils {
protected:
    TChild& Ouvrir(std::unique_ptr<TTypon> t = CarteRetouche()) { return Carte(std::move(t)); }
    // The pointers go straight into the document's list, so they hold only until the next
    // deletion, merge or undo. Call it again after each of these.
    std::vector<TSegment*> SegmentsDe(int32_t piste)
    {
        std::vector<TSegment*> r;
        for (int i = 0; i < NbSegments(); ++i)
            if (Seg(i)->Piste == piste)
                r.push_back(Seg(i));
        return r;
    }
    // Counts the segments that have at least one end at p. The comparison adds 0 or 1, so a corner
    // between two segments gives 2, a free end gives 1, and a zero-length segment counts once.
    int AvecBout(TPoint p)
    {
        int n = 0;
        for (int i = 0; i < NbSegments(); ++i)
            n += Seg(i)->A1 == p || Seg(i)->A2 == p;
        return n;
    }
    // What the document holds, whatever the order of its lists, the
    // direction of its segments and the numbers its tracks happen to carry:
    // each segment and via names its track by the track's whole content.
    std::multiset<std::string> Etat()
    {
        // First pass: the texts of the segments are grouped by track number. The number serves
        // only as a key here and never reaches the result.
        std::map<int32_t, std::vector<std::string>> pistes;
        auto texte = [](const TSegment& s) {
            // Ordonner works on a copy, so taking the state leaves the direction of the document's
            // own segments alone.
            TSegment t = s;
            t.Ordonner();
            return t.TexteSens() + " " + std::to_string(t.A1.X) + "," + std::to_string(t.A1.Y) + " "
                   + std::to_string(t.A2.X) + "," + std::to_string(t.A2.Y) + " f" + std::to_string(t.Face) + " l"
                   + std::to_string(t.Largeur);
        };
        for (int i = 0; i < NbSegments(); ++i)
            pistes[Seg(i)->Piste].push_back(texte(*Seg(i)));
        std::map<int32_t, std::string> cle;
        for (auto& [n, v] : pistes) {
            // Sorting before joining makes a track's key independent of the order in which its
            // segments are listed.
            std::sort(v.begin(), v.end());
            for (const std::string& t : v)
                cle[n] += t + ";";
        }
        // A multiset keeps duplicates, so a segment restored twice makes the state differ from the
        // one taken before.
        std::multiset<std::string> r;
        for (int i = 0; i < NbSegments(); ++i)
            r.insert("S " + texte(*Seg(i)) + " de {" + cle[Seg(i)->Piste] + "}");
        for (int i = 0; i < Doc().LCom.Count(); ++i) {
            const TComposant* c = Doc().LCom.GetComposant(i);
            std::string l = "C " + std::to_string(c->Divers.ID) + " " + c->Champ(1).Text;
            for (int k = 0; k < c->LPa.Count(); ++k)
                l += " " + std::to_string(c->LPa.GetPastille(k)->Pos.X) + "," + std::to_string(c->LPa.GetPastille(k)->Pos.Y);
            // A via left pointing at a track without segments gets an empty key, so a via restored
            // without its track's number shows as a difference.
            if (c->IsTraverse())
                l += " de {" + cle[c->Divers.ReserveI] + "}";
            r.insert(l);
        }
        for (int i = 0; i < Doc().LGui.Count(); ++i)
            r.insert("G " + Doc().LGui.GetGuide(i)->EcrireFichier());
        return r;
    }
    // A looser comparison than Etat: only the ends of the segments count, not their track, face or
    // width. It suits the cut of a segment, which gives one of the remaining pieces another track
    // number.
    std::multiset<std::string> Geometrie()
    {
        std::multiset<std::string> r;
        for (int i = 0; i < NbSegments(); ++i) {
            TSegment s = *Seg(i);
            s.Ordonner();
            r.insert(std::to_string(s.A1.X) + "," + std::to_string(s.A1.Y) + " " + std::to_string(s.A2.X) + ","
                     + std::to_string(s.A2.Y));
        }
        return r;
    }
};

// The press alone splits the segment C1 - C2 at (2794, 3302), taking the count from 10 to 11
// before the mouse has moved. The drag then carries the new corner, so track 1 ends with four
// segments and none of them still touches the point of insertion.
TEST_F(Retouche, InsererUnAngleEtLeGlisser)
{
    TChild& w = Ouvrir();
    w.BtnSB(402, 2);
    // Nothing lies under this point, so the tool only beeps. The count taken next is therefore
    // still that of the untouched board.
    Cliquer({7620, 4572});
    EXPECT_TRUE(ABipe("il n'y a pas de piste ici"));
    const int avant = NbSegments();
    Aller({2794, 3302});
    EXPECT_EQ(w.NumeroCurseur, 5);
    Appuyer({2794, 3302});
    EXPECT_EQ(NbSegments(), avant + 1);
    Aller({2794, 3810}, Qt::LeftButton);
    // The drag cannot be cut short.
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(ABipe("Terminer l'opération en cours"));
    EXPECT_EQ(w.Mode(), 2);
    Relacher({2794, 3810});
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(AvecBout({2794, 3810}), 2);
    for (TSegment* s : SegmentsDe(1))
        EXPECT_NE(s->A1 == TPoint(2794, 3302) || s->A2 == TPoint(2794, 3302), true);
    EXPECT_EQ(SegmentsDe(1).size(), 4u);
}

// Alt and Ctrl each hold the corner to one axis. With Alt, C1 (2540, 3302) dragged to (3048, 3810)
// keeps its X and stops at (2540, 3810). With Ctrl, the same corner dragged on to (3048, 4318)
// keeps its Y and stops at (3048, 3810).
TEST_F(Retouche, GlisserUnAngleAvecAltPuisCtrl)
{
    TChild& w = Ouvrir();
    w.BtnSB(600, 21);
    Aller(C1);
    EXPECT_EQ(w.NumeroCurseur, 7);
    EXPECT_EQ(DernierStatut(), "BG: Déplacer l'angle");
    Appuyer(C1);
    EXPECT_TRUE(w.OperationOuverte());
    EXPECT_EQ(w.GenreDeplace, 2);
    Aller({3048, 3810}, Qt::LeftButton, Qt::AltModifier);
    Relacher({3048, 3810}, Qt::LeftButton, Qt::AltModifier);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(AvecBout({2540, 3810}), 2);
    EXPECT_EQ(AvecBout(C1), 0);
    Aller({2540, 3810});
    Appuyer({2540, 3810});
    Aller({3048, 4318}, Qt::LeftButton, Qt::ControlModifier);
    Relacher({3048, 4318}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(AvecBout({3048, 3810}), 2);
}

// The middle segment of track 1 moves down by 254, from Y 3302 to 3556. Each of its ends must
// still be shared by two segments, which shows that the neighbours were stretched and not torn
// off.
TEST_F(Retouche, GlisserUnSegmentEntraineSesVoisins)
{
    TChild& w = Ouvrir();
    w.BtnSB(600, 21);
    Aller({2794, 3302});
    EXPECT_EQ(w.NumeroCurseur, 6);
    EXPECT_EQ(DernierStatut(), "BG: Déplacer la piste");
    Appuyer({2794, 3302});
    Aller({2794, 3556}, Qt::LeftButton);
    // Saving waits for the drag.
    EXPECT_FALSE(w.CommandeSauver());
    Relacher({2794, 3556});
    EXPECT_EQ(AvecBout({2540, 3556}), 2);
    EXPECT_EQ(AvecBout({3302, 3556}), 2);
    EXPECT_EQ(AvecBout(C1), 0);
    // The via stays where it was.
    EXPECT_EQ(Doc().LCom.GetComposant(3)->LPa.GetPastille(0)->Pos, C2);
    Cliquer({7620, 4826});
    EXPECT_TRUE(ABipe("il n'y a pas d'objet ici"));
}

// A free end belongs to a single segment, so deleting the "angle" there removes that segment. The
// press is enough: no release is sent before the count is checked.
TEST_F(Retouche, SupprimerUnBoutLibrePuisAnnuler)
{
    TChild& w = Ouvrir();
    const auto avant = Etat();
    w.BtnSB(601, 28);
    Aller({6096, 4572});
    EXPECT_EQ(w.NumeroCurseur, 7);
    EXPECT_EQ(DernierStatut(), "BG: Supprimer l'angle \\ BD: Supprimer la piste \\ ESC: Fin");
    Appuyer({6096, 4572});
    EXPECT_EQ(NbSegments(), 9);
    EXPECT_EQ(AvecBout({6096, 4572}), 0);
    EXPECT_TRUE(cadre.annuler);
    w.Btn_Undo();
    EXPECT_FALSE(cadre.annuler);
    EXPECT_EQ(Etat(), avant);
}

// Deleting a corner between two segments joins their far ends: (6096, 4572) - (6858, 4572) -
// (6858, 5334) becomes one diagonal, and 10 segments become 9. A corner where three segments meet
// has no single pair to join and is refused.
TEST_F(Retouche, FusionnerDeuxSegmentsPuisAnnuler)
{
    TChild& w = Ouvrir();
    const auto avant = Etat();
    w.BtnSB(601, 28);
    Cliquer({6858, 4572});
    EXPECT_EQ(NbSegments(), 9);
    EXPECT_EQ(AvecBout({6858, 4572}), 0);
    // The merged segment is looked for at the end of the list, where the tool appends it.
    const TSegment* fusion = Seg(NbSegments() - 1);
    EXPECT_TRUE(fusion->SurLesPoints({6096, 4572}, {6858, 5334}));
    w.Btn_Undo();
    EXPECT_EQ(Etat(), avant);
    // Three segments at one corner.
    Cliquer({6858, 3048});
    EXPECT_TRUE(ABipe("Suppresion impossible: trop d'angles ici"));
    EXPECT_EQ(Etat(), avant);
}

// Removing the middle segment of track 2 leaves two separate pieces. The one starting at (6096,
// 4572) keeps number 2 and the other gets a number of its own, hence a single segment found under
// 2 while 9 remain in all.
TEST_F(Retouche, CouperUnSegmentParLeMenu)
{
    TChild& w = Ouvrir();
    const auto avant = Geometrie();
    w.BtnSB(601, 28);
    Aller({6858, 4826});
    EXPECT_EQ(w.NumeroCurseur, 6);
    EXPECT_EQ(DernierStatut(), "BG: Sup. piste ou segment \\ BD: sup. la piste \\ ESC: Fin");
    // The choice is set before the click because the popup opens, and must be answered, during the
    // click itself.
    ChoisirDansMenu("Segment");
    Cliquer({6858, 4826});
    ASSERT_EQ(menusOuverts, std::vector<std::string>{"PpMenuSupPiste"});
    EXPECT_EQ(NbSegments(), 9);
    const auto piste2 = SegmentsDe(2);
    ASSERT_EQ(piste2.size(), 1u);
    EXPECT_EQ(piste2[0]->A1, (TPoint{6096, 4572}));
    w.Btn_Undo();
    EXPECT_EQ(Geometrie(), avant);
}

// With btn_connexion on, a deleted track is replaced by a connection between the pads it joined:
// here from pad 1 of component 1 to pad 2 of component 2, added at index 1 after the board's own.
// The undo must take this connection away again as well as bring back the track and its via.
TEST_F(Retouche, SupprimerUnePisteEntiereAvecSaTraverseeEtSesConnexions)
{
    Option.btn_connexion = true;
    TChild& w = Ouvrir();
    const auto avant = Etat();
    w.BtnSB(601, 28);
    menusOuverts.clear();
    // An answer is ready in case the popup did open, so the empty list of menus below is a real
    // check and not the effect of a missing choice.
    ChoisirDansMenu("Piste");
    // The right button deletes the whole track without the popup.
    Cliquer({2794, 3302}, Qt::RightButton);
    EXPECT_TRUE(menusOuverts.empty());
    EXPECT_TRUE(SegmentsDe(1).empty());
    EXPECT_EQ(Doc().LCom.Count(), 3);
    ASSERT_EQ(Doc().LGui.Count(), 2);
    const TGuide& g = *Doc().LGui.GetGuide(1);
    EXPECT_EQ(g.A1, R1_1);
    EXPECT_EQ(g.A2, R2_2);
    EXPECT_EQ(g.ID1, 1);
    EXPECT_EQ(g.Num1, 1);
    EXPECT_EQ(g.ID2, 2);
    EXPECT_EQ(g.Num2, 2);
    w.Btn_Undo();
    EXPECT_EQ(Doc().LGui.Count(), 1);
    EXPECT_EQ(Etat(), avant);
}

// Every question is answered no. The four deletions (corner, segment, whole track, connection)
// must each ask first, and a refusal must leave no undo entry and no difference in the saved file.
TEST_F(Retouche, NonAuxQuestionsNeChangeRien)
{
    Option.conf_delete = true;
    sink.reponse = false;
    TChild& w = Ouvrir();
    const std::string avant = Sauver();
    w.BtnSB(601, 28);
    Cliquer({6096, 4572});
    ChoisirDansMenu("Segment");
    Cliquer({6858, 4826});
    Cliquer({6858, 4826}, Qt::RightButton);
    Cliquer({4318, 2540});
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Supprimer l'angle ?", "Supprimer le segment ?",
                                                      "Supprimer la piste ?", "Supprimer la connexion ?"}));
    EXPECT_TRUE(ABipe("Pas d'objet ici"));
    EXPECT_FALSE(w.Undo.Disponible);
    EXPECT_EQ(Sauver(), avant);
}

// A connection is deleted and restored whole, its first end back at R1.2.
TEST_F(Retouche, SupprimerUneConnexionPuisAnnuler)
{
    TChild& w = Ouvrir();
    w.BtnSB(601, 28);
    Aller({4318, 2540});
    EXPECT_EQ(w.NumeroCurseur, 8);
    EXPECT_EQ(DernierStatut(), "BG: Supprimer la connexion \\ ESC: Fin");
    Cliquer({4318, 2540});
    EXPECT_EQ(Doc().LGui.Count(), 0);
    w.Btn_Undo();
    ASSERT_EQ(Doc().LGui.Count(), 1);
    EXPECT_EQ(Doc().LGui.GetGuide(0)->A1, R1_2);
    Cliquer({7620, 4826});
    EXPECT_TRUE(ABipe("Pas d'objet ici"));
    // This second tool is told apart from the first by what it ignores: a click on track 1, which
    // the generic delete tool would act on, finds nothing here.
    w.BtnSB(603, 27);
    Cliquer({2794, 3302});
    EXPECT_EQ(Bips().back(), "Pas d'objet ici");
}

// The undo keeps ten deletions. Eleven tracks of one segment go, from Y 508 to Y 5588, so the
// eleventh deletion pushes out the first, the one at Y 508; ten undos empty the record and one
// more does nothing.
TEST_F(Retouche, OnzeSuppressionsDixAnnulations)
{
    auto t = Construire();
    // The numbers run 10, 12, up to 30, so none of them can be confused with the 0 to 9 that the
    // restored tracks are expected to carry.
    for (int k = 0; k < 11; ++k)
        t->LSeg.Add(new TSegment({6096, 508 + 508 * k}, {7112, 508 + 508 * k}, 0, 10 + 2 * k, 0, 100));
    TChild& w = Ouvrir(std::move(t));
    w.BtnSB(601, 28);
    for (int k = 0; k < 11; ++k)
        Cliquer({7112, 508 + 508 * k});
    EXPECT_EQ(NbSegments(), 0);
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(cadre.annuler);
        w.Btn_Undo();
    }
    EXPECT_FALSE(cadre.annuler);
    EXPECT_EQ(NbSegments(), 10);
    w.Btn_Undo();
    EXPECT_EQ(NbSegments(), 10);
    // The first deletion is lost; the others are back, numbered from 0.
    std::set<int32_t> numeros;
    for (int i = 0; i < NbSegments(); ++i) {
        EXPECT_NE(Seg(i)->A1.Y, 508);
        numeros.insert(Seg(i)->Piste);
    }
    EXPECT_EQ(*numeros.begin(), 0);
    EXPECT_EQ(*numeros.rbegin(), 9);
}

// The merge yields a second copy of the diagonal inserted at index 0, and the clean-up done by
// saving then drops a duplicate. The merge can no longer be undone: the undo must say so, change
// nothing, and still leave the older deletion available.
TEST_F(Retouche, FusionNettoyeeParLaSauvegarde)
{
    auto t = CarteRetouche();
    // A segment that the merge at (6858, 4572) will duplicate.
    t->LSeg.Insert(0, new TSegment({6096, 4572}, {6858, 5334}, 0, 5, 0, 100));
    TChild& w = Ouvrir(std::move(t));
    w.BtnSB(601, 28);
    // An earlier deletion, the free end of track 3, gives the undo a second entry below the merge.
    // It takes the count from 11 to 10, and the merge then takes it to 9.
    Cliquer({6858, 3556});
    const int apresPremiere = NbSegments();
    Cliquer({6858, 4572});
    const std::string sauve = Sauver();
    w.Btn_Undo();
    EXPECT_TRUE(ABipe("Opération impossible suite à une optimisation"));
    EXPECT_EQ(Sauver(), sauve);
    EXPECT_TRUE(cadre.annuler);
    w.Btn_Undo();
    // The segment with this free end is back, once. The count is only bounded from below, at 9,
    // since the save may have cleaned the list in the meantime.
    EXPECT_EQ(AvecBout({6858, 3556}), 1);
    EXPECT_GE(NbSegments(), apresPremiere - 1);
}

// An undo may find the numbers it remembers already in use. Track 1 and its via go, a new track
// and via take their place, and the undo must then bring the old ones back under other numbers
// without mixing the two tracks.
TEST_F(Retouche, PisteRestaureeSousUnNouveauNumero)
{
    Option.piste45 = false;
    TChild& w = Ouvrir();
    w.BtnSB(601, 28);
    Cliquer({2794, 3302}, Qt::RightButton);
    const int32_t idVia = 4;
    ASSERT_EQ(Doc().LCom.ComposantDeID(idVia), nullptr);
    // A new track with a via by C takes the freed number and ID.
    w.BtnSB(400, 1);
    Cliquer({7620, 2032});
    Aller({8128, 2032});
    Touche(Qt::Key_C);
    Cliquer({8128, 2540});
    Cliquer({8128, 2540}, Qt::RightButton);
    ASSERT_NE(Doc().LCom.ComposantDeID(idVia), nullptr);
    w.Btn_Undo();
    std::set<int32_t> ids;
    for (int i = 0; i < Doc().LCom.Count(); ++i)
        ids.insert(Doc().LCom.GetComposant(i)->Divers.ID);
    // A set drops repeated values, so equal sizes mean that no two components share an ID.
    EXPECT_EQ(static_cast<int>(ids.size()), Doc().LCom.Count());
    std::set<int32_t> ancienne, nouvelle;
    for (int i = 0; i < NbSegments(); ++i) {
        if (Seg(i)->A1 == R1_1 || Seg(i)->A2 == R1_1 || Seg(i)->A1 == C1 || Seg(i)->A2 == C1)
            ancienne.insert(Seg(i)->Piste);
        if (Seg(i)->A1 == TPoint(7620, 2032) || Seg(i)->A2 == TPoint(7620, 2032))
            nouvelle.insert(Seg(i)->Piste);
    }
    // Each track must carry one number across its segments; only then does comparing the first
    // element of each set say that the tracks are distinct.
    ASSERT_EQ(ancienne.size(), 1u);
    ASSERT_EQ(nouvelle.size(), 1u);
    EXPECT_NE(*ancienne.begin(), *nouvelle.begin());
    // Deleting the new track whole leaves the restored one and its via.
    w.BtnSB(601, 28);
    // The segment clicked next was laid before the via, on face 0, so that face has to be the
    // current one for the tool to pick it.
    w.SetFace(0);
    Cliquer({7874, 2032}, Qt::RightButton);
    EXPECT_EQ(AvecBout({7620, 2032}), 0);
    EXPECT_EQ(AvecBout(R1_1), 1);
    // Both segments of track 1 that meet at the via are still there. Had the tracks shared a
    // number, the deletion just made would have taken them too.
    EXPECT_EQ(AvecBout(C2), 2);
    int vias = 0;
    for (int i = 0; i < Doc().LCom.Count(); ++i)
        vias += Doc().LCom.GetComposant(i)->IsTraverse();
    EXPECT_EQ(vias, 1);
}

// The three scopes of the width tool: 2 changes the segment clicked, 1 its whole track, 0 the
// whole net. Each step uses a width not seen before, so the segments it reached can be counted by
// their width.
TEST_F(Retouche, LargeurParSegmentPisteEtReseau)
{
    auto t = CarteRetouche();
    // A zero-length segment held in the highlight set: the figure list of the
    // net scope frees it.
    auto* nul = new TSegment({1016, 1016}, {1016, 1016}, 0, 9, 0, 100);
    t->LSeg.Add(nul);
    TChild& w = Ouvrir(std::move(t));
    w.Largeur = 300;
    w.BtnSB(403, 4);
    Cliquer({7620, 4826});
    EXPECT_TRUE(ABipe("il n'y a pas de piste ici"));
    w.ChangerSelectionL(2);
    Cliquer({2794, 3302});
    for (TSegment* s : SegmentsDe(1))
        EXPECT_EQ(s->Largeur, s->A1 == C1 || s->A2 == C1 ? (s->A1 == R1_1 || s->A2 == R1_1 ? 100 : 300) : 100);
    w.ChangerSelectionL(1);
    Cliquer({2540, 2794});
    for (TSegment* s : SegmentsDe(1))
        EXPECT_EQ(s->Largeur, 300);
    // Track 4 shares the pad R2.2 with track 1 but has its own number, so the track scope stops
    // short of it.
    EXPECT_EQ(SegmentsDe(4)[0]->Largeur, 100);
    w.Largeur = 500;
    w.ChangerSelectionL(0);
    TSegment* zero = nullptr;
    for (int i = 0; i < NbSegments(); ++i)
        if (Seg(i)->IsPoint())
            zero = Seg(i);
    ASSERT_NE(zero, nullptr);
    // The click that follows frees this segment, so neither the highlight set nor this test may
    // use the pointer afterwards; the set must come out empty.
    w.BrilleSegment.Add(zero);
    w.BrilleSegmentOn = true;
    Cliquer({4318, 4064});
    EXPECT_EQ(w.BrilleSegment.Count(), 0);
    int larges = 0;
    for (int i = 0; i < NbSegments(); ++i)
        larges += Seg(i)->Largeur == 500;
    // Track 4 and track 1 through the pad they share.
    EXPECT_EQ(larges, 4);
    // Painting comes right after the segment was freed, to exercise the drawing with the emptied
    // highlight set.
    Rendu();
    // The right button always asks.
    ChoisirDansMenu("Segment");
    w.Largeur = 200;
    Cliquer({4318, 4064}, Qt::RightButton);
    ASSERT_EQ(menusOuverts, std::vector<std::string>{"PpMenuSelectionL"});
    int etroits = 0;
    for (int i = 0; i < NbSegments(); ++i)
        etroits += Seg(i)->Largeur == 200;
    EXPECT_EQ(etroits, 1);
}

// The net scope widens what the search by figures reaches from the picked
// segment, no more and no less: on a board of several nets (a track through
// a via, a branch at a corner, a track joining another at a pad, a three-way
// corner, a track on the other face crossing one without touching it), each
// pick gives the file that widening the search's segments gives.
TEST_F(Retouche, LargeurParReseauCommeLaRechercheParFigures)
{
    auto t = CarteRetouche();
    t->LSeg.Add(new TSegment(C1, {2540, 3810}, 0, 5, 0, 100));
    // Track 6 lies on face 1 and crosses track 2 at (6477, 4572), exactly where the first pick is
    // made. A search that ignored the faces would widen it as well.
    t->LSeg.Add(new TSegment({6477, 4064}, {6477, 5080}, 0, 6, 1, 80));
    t->LSeg.Add(new TSegment({6477, 5080}, {7112, 5080}, 0, 6, 1, 80));
    TChild& w = Ouvrir(std::move(t));
    w.BtnSB(403, 4);
    w.ChangerSelectionL(0);
    // Each pick has its own width, different from those already on the board, so a segment missed
    // or wrongly reached always changes the file. Widths build up from one pick to the next.
    const std::vector<std::pair<TPoint, int32_t>> choix{
        {{6477, 4572}, 150}, {{2794, 3302}, 250}, {{6858, 3302}, 350}, {{4064, 4064}, 450}, {{2540, 3556}, 550}};
    for (const auto& [point, largeur] : choix) {
        // The widths are kept by pointer and put back after a save, which relies on the save
        // leaving these segments in place.
        std::map<TSegment*, int32_t> avant;
        for (int i = 0; i < NbSegments(); ++i)
            avant[Seg(i)] = Seg(i)->Largeur;
        // The segment the tool picks there: on the current face.
        TPositionSD code = pNul;
        TSegment* pris = Doc().LSeg.ChercherSegment(point, code, 0, sfCuCo, 1);
        ASSERT_NE(pris, nullptr);
        TListFigure figures;
        figures.Init(Doc().LSeg, Doc().LCom, nullptr, 2, false, false, false, &Doc().LPlanM);
        TListObjet reseau;
        int32_t straps = 0;
        figures.ChercherReseau(pris, nullptr, straps, nullptr, nullptr, nullptr, reseau, nullptr);
        for (int i = 0; i < reseau.Count(); ++i)
            reseau.Objet<TSegment>(i)->Largeur = largeur;
        // The expected file is taken first, with the widths set by hand. They are then restored so
        // that the tool starts from the same board and must reach the same result itself.
        const std::string attendu = Sauver();
        for (const auto& [s, l] : avant)
            s->Largeur = l;
        w.Largeur = largeur;
        Cliquer(point);
        // Each save's clean-up may turn the segment list around: the lines
        // are compared, not their order.
        EXPECT_EQ(Lignes(Sauver()), Lignes(attendu)) << point.X << "," << point.Y;
        // Without this, a search that found nothing would agree with a tool that changed nothing.
        EXPECT_GT(reseau.Count(), 0);
    }
}

// The handler stands in for running the dialog and presses its buttons directly. A type unchecked
// there and accepted with OK becomes invisible to the tools: the click on track 1 then finds no
// object.
TEST_F(Retouche, FiltreDeDetection)
{
    TChild& w = Ouvrir();
    int resultat = -1;
    w.ExecuterDetection = [&](QDialog& d) {
        auto& dlg = static_cast<TDlg131&>(d);
        dlg.Button2Click();
        for (QCheckBox* b : dlg.CB)
            EXPECT_FALSE(b->isChecked());
        dlg.Button1Click();
        for (QCheckBox* b : dlg.CB)
            EXPECT_TRUE(b->isChecked());
        dlg.CB[TDetection::Piste]->setChecked(false);
        // Two presses must cancel out: Piste is still off and Connexion still on once the dialog
        // is accepted.
        dlg.Button3Click();
        dlg.Button3Click();
        dlg.OKClick();
        return resultat = dlg.result();
    };
    w.MenuDetection();
    EXPECT_EQ(resultat, QDialog::Accepted);
    EXPECT_FALSE(w.Detection[TDetection::Piste]);
    EXPECT_TRUE(w.Detection[TDetection::Connexion]);
    EXPECT_FALSE(cadre.detection);
    w.BtnSB(600, 21);
    Cliquer({2794, 3302});
    EXPECT_TRUE(ABipe("il n'y a pas d'objet ici"));
    // Cancel changes nothing.
    w.ExecuterDetection = [&](QDialog& d) {
        // All the boxes are checked before the dialog is rejected, so Piste staying off shows that
        // only OK carries the boxes over to the window.
        static_cast<TDlg131&>(d).Button1Click();
        d.reject();
        return d.result();
    };
    w.MenuDetection();
    EXPECT_FALSE(w.Detection[TDetection::Piste]);
    EXPECT_FALSE(cadre.detection);
}

} // namespace

namespace {

using namespace petite;

// Derives from Outils directly, so the helpers of Retouche are not available and the ends at the
// corner are counted by hand.
class Abandon : public Outils {};

// Another tool chosen during a drag: the drag stops where it is, its ghost
// gone, nothing left collected.
TEST_F(Abandon, UnAutreOutilPendantUnGlisser)
{
    TChild& w = Carte(CarteRetouche());
    w.BtnSB(600, 21);
    Aller(C1);
    Appuyer(C1);
    Aller({3048, 3810}, Qt::LeftButton);
    // The ghost must be showing at this point, or its absence after the change of tool would prove
    // nothing.
    ASSERT_TRUE(w.SB->FantomeAffiche());
    w.BtnSB(400, 1);
    EXPECT_EQ(w.Mode(), 1);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_FALSE(w.SB->FantomeAffiche());
    EXPECT_EQ(w.SegmentsAttaches.Count(), 0);
    EXPECT_EQ(w.GenreDeplace, 0);
    int auCoin = 0;
    for (int i = 0; i < NbSegments(); ++i)
        auCoin += Seg(i)->A1 == TPoint(3048, 3810) || Seg(i)->A2 == TPoint(3048, 3810);
    // The corner stays at the last point of the drag, with both its segments attached: the move is
    // kept, not rolled back.
    EXPECT_EQ(auCoin, 2);
    // Saving is refused while a drag is open, so its success here confirms that the operation was
    // really closed.
    EXPECT_TRUE(w.CommandeSauver());
}

} // namespace
