/*
 * Gathers the objects of a layout document that lie in a rectangle and lets them be moved, turned,
 * copied, taken out or inserted again as one block. Creer fills the lists with pointers to the
 * document's own objects, tracks and connections going through entries that also say whether the
 * object moves whole or by its second end only. Proprietaire tells who frees the objects: it is
 * set by Dupliquer and by Supprimer without an undo, and FreeObjetPointe then has to run before
 * the block is dropped. Creer may turn some of the document's objects round for stretching, and
 * RemettreSens must turn them back before Clear forgets them.
 */
#include "layout/editor/Bloc.h"

#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/Geometrie.h"
#include "layout/editor/UndoPV.h"
#include "layout/model/Bordure.h"
#include "layout/model/Declarations.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"
#include "primitives/BornesDessin.h"

namespace {

// Packs a point into one key, X in the high half and Y in the low. The casts through uint32_t keep
// a negative Y from spreading its sign over X: (1, -1) gives 0x00000001FFFFFFFF.
uint64_t Cle(TPoint p)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(p.X)) << 32) | static_cast<uint32_t>(p.Y);
}

// A connection or a track segment with both ends in the block moves whole;
// with one end in, it is stretched when the block stretches, turned first so
// that the end that moves is its second (retournes keeps it to turn back).
template <class Entree, class Objet>
void PrendreDeuxBoutsBloc(TListObjet& entrees, TListObjet& retournes, Objet* o, bool d1, bool d2, bool etirer)
{
    // An object with neither end in, or with a single end in while etirer is false, gets no entry
    // and stays out of the block.
    if (d1 && d2) {
        entrees.Add(new Entree(true, o));
    } else if ((d1 || d2) && etirer) {
        if (d1) {
            o->Permutter();
            retournes.Add(o);
        }
        entrees.Add(new Entree(false, o));
    }
}

// Skips null entries and entries without a segment. The callback gets the entry itself, even from
// a const list, so it may replace or clear the pointer the entry holds.
template <class F>
void PourSegments(const TListObjetV& l, F f)
{
    for (int i = 0; i < l.Count(); ++i)
        if (auto* e = l.Objet<TDeleteS>(i); e && e->Segment) f(*e);
}

template <class F>
void PourGuides(const TListObjetV& l, F f)
{
    for (int i = 0; i < l.Count(); ++i)
        if (auto* e = l.Objet<TDeleteG>(i); e && e->Guide) f(*e);
}

// Replaces every item of the list by its copy.
void RemplacerParCopies(TListObjetV& l)
{
    // The originals are overwritten in the list, not freed, and stay with whoever holds them
    // elsewhere. Null entries stay null.
    for (int i = 0; i < l.Count(); ++i)
        if (auto* v = l.Objet<TAncetre>(i)) l.SetItems(i, v->Dupliquer());
}

TBlock* g_blocOutil = nullptr;
TBlock* g_blocPressePapier = nullptr;

} // namespace

TBlock& BlocOutilProgramme()
{
    // Stands in until a block is registered, so callers get a valid reference at any time. What is
    // put in it does not pass to the block registered later.
    static TBlock secours;
    return g_blocOutil ? *g_blocOutil : secours;
}

TBlock& BlocPressePapierProgramme()
{
    static TBlock secours;
    return g_blocPressePapier ? *g_blocPressePapier : secours;
}

// Only the addresses are kept, so each block must outlive its registration or be replaced here
// first. A null pointer brings the fallback block back.
void DefinirBlocsProgramme(TBlock* outil, TBlock* pressePapier)
{
    g_blocOutil = outil;
    g_blocPressePapier = pressePapier;
}

// Frees the entries only, even when Proprietaire is set: objects the block owns must have been
// freed or handed over before.
TBlock::~TBlock() { ViderEntrees(); }

void TBlock::Prendre(TBlock& autre)
{
    // Without this test, Clear would empty the very block about to be taken.
    if (&autre == this) return;
    Clear();
    // Until the source lists are emptied below, both blocks hold the same entries, so nothing may
    // free them in between.
    ListC.Assign(autre.ListC);
    ListDS.Assign(autre.ListDS);
    ListDG.Assign(autre.ListDG);
    ListBo.Assign(autre.ListBo);
    ListT.Assign(autre.ListT);
    ListPM.Assign(autre.ListPM);
    ListLo.Assign(autre.ListLo);
    m_retournes.Ajouter(autre.m_retournes);
    autre.m_retournes.Clear();
    // The entries changed hands: emptied there, not freed.
    for (TListObjet* l : {static_cast<TListObjet*>(&autre.ListC), static_cast<TListObjet*>(&autre.ListDS),
                          static_cast<TListObjet*>(&autre.ListDG), static_cast<TListObjet*>(&autre.ListBo),
                          static_cast<TListObjet*>(&autre.ListT), static_cast<TListObjet*>(&autre.ListPM),
                          static_cast<TListObjet*>(&autre.ListLo)})
        l->Clear();
    PlanMasse = autre.PlanMasse;
    PMilieu = autre.PMilieu;
    Initial = autre.Initial;
    Valide = autre.Valide;
    AvecPlanMasse = autre.AvecPlanMasse;
    Proprietaire = autre.Proprietaire;
    // The source keeps no claim on what it gave: with Proprietaire false, a later Creer on it
    // frees no object.
    autre.PlanMasse = nullptr;
    autre.Valide = autre.AvecPlanMasse = autre.Proprietaire = false;
}

void TBlock::ViderEntrees()
{
    // The entries are the block's own records; what they point to is not.
    ListDS.FreeObjetPointe();
    ListDG.FreeObjetPointe();
}

// A second Permutter restores each object's direction, and emptying the list makes a repeated call
// harmless. The objects must still exist at this point.
void TBlock::RemettreSens()
{
    for (int i = 0; i < m_retournes.Count(); ++i)
        if (auto* v = m_retournes.Objet<TCustomA1A2>(i)) v->Permutter();
    m_retournes.Clear();
}

// Forgets the objects without freeing them, so owned ones must go through FreeObjetPointe first.
// PlanMasse and Valide are left as they were.
void TBlock::Clear()
{
    ViderEntrees();
    m_retournes.Clear();
    ListC.Clear();
    ListBo.Clear();
    ListT.Clear();
    ListPM.Clear();
    ListLo.Clear();
    Proprietaire = false;
}

void TBlock::FreeObjetPointe()
{
    // Tracks and connections are reached only through their entries, so they are deleted before
    // ViderEntrees frees those entries.
    PourSegments(ListDS, [](TDeleteS& e) {
        delete e.Segment;
        e.Segment = nullptr;
    });
    PourGuides(ListDG, [](TDeleteG& e) {
        delete e.Guide;
        e.Guide = nullptr;
    });
    ViderEntrees();
    ListC.FreeObjetPointe();
    ListBo.FreeObjetPointe();
    ListT.FreeObjetPointe();
    ListPM.FreeObjetPointe();
    ListLo.FreeObjetPointe();
    // The main plane is the document's own: freeing a block must not wipe it.
    PlanMasse = nullptr;
    Valide = false;
    Proprietaire = false;
}

// Swaps every object for a deep copy while the entries themselves, with their Entier flag, are
// kept. m_retournes still names the originals, so RemettreSens goes on acting on those and not on
// the copies.
void TBlock::Dupliquer()
{
    RemplacerParCopies(ListC);
    PourSegments(ListDS, [](TDeleteS& e) { e.Segment = e.Segment->Dupliquer(); });
    PourGuides(ListDG, [](TDeleteG& e) { e.Guide = e.Guide->Dupliquer(); });
    RemplacerParCopies(ListBo);
    RemplacerParCopies(ListT);
    RemplacerParCopies(ListPM);
    RemplacerParCopies(ListLo);
    Proprietaire = true;
}

void TBlock::Ajouter(TTypon& doc)
{
    // Added to every copied track number to keep it apart from the document's: with a base of 10,
    // track 3 becomes 13.
    const int32_t base = doc.LSeg.GetNewNumeroPiste();

    // The new IDs are chosen for all the components first and the connection
    // ends rewritten once through that map: rewriting component by component
    // would rewrite again an end whose new ID is the old ID of a later one.
    std::set<int32_t> pris;
    for (int i = 0; i < doc.LCom.Count(); ++i)
        if (const TComposant* c = doc.LCom.GetComposant(i)) pris.insert(c->Divers.ID);
    platform::TTableCle<int32_t, int32_t> nouveauID;
    std::vector<int32_t> ids;
    // Takes the lowest free IDs in rising order: with 1, 2 and 4 in the document, three components
    // get 3, 5 and 6. A null entry uses up an ID too, which keeps ids parallel to ListC.
    int32_t libre = 1;
    for (int i = 0; i < ListC.Count(); ++i) {
        while (pris.count(libre)) ++libre;
        pris.insert(libre);
        ids.push_back(libre);
        if (const TComposant* c = ListC.GetComposant(i)) nouveauID.emplace(c->Divers.ID, libre);
    }

    // Every copy is made before the document changes, so a number out of
    // range leaves it as it was.
    std::vector<std::unique_ptr<TComposant>> composants;
    for (int i = 0; i < ListC.Count(); ++i) {
        const TComposant* c = ListC.GetComposant(i);
        if (!c) continue;
        // The unique_ptr frees the copies already made if a later one fails.
        std::unique_ptr<TComposant> copie(c->Dupliquer());
        copie->Divers.ID = ids[static_cast<size_t>(i)];
        // The copy's via follows its copied track; the block's own keeps its
        // number so that each further insertion offsets it once.
        if (copie->Divers.Special == sTraver)
            copie->Divers.ReserveI = platform::AjouterVerifie(copie->Divers.ReserveI, base);
        composants.push_back(std::move(copie));
    }
    std::vector<std::unique_ptr<TSegment>> segments;
    PourSegments(ListDS, [&](TDeleteS& e) {
        std::unique_ptr<TSegment> copie(e.Segment->Dupliquer());
        copie->Piste = platform::AjouterVerifie(copie->Piste, base);
        segments.push_back(std::move(copie));
    });

    // The block's own components take the new IDs as well, so they still match its connections at
    // the next insertion.
    for (int i = 0; i < ListC.Count(); ++i)
        if (TComposant* c = ListC.GetComposant(i)) c->Divers.ID = ids[static_cast<size_t>(i)];
    // Each end is looked up once by its old ID: if 1 becomes 3 and 3 becomes 5, an end on 1 ends
    // up on 3, not 5. An end whose component is not in the block keeps its ID. This must precede
    // the copying of the connections further down.
    PourGuides(ListDG, [&](TDeleteG& e) {
        if (auto it = nouveauID.find(e.Guide->ID1); it != nouveauID.end()) e.Guide->ID1 = it->second;
        if (auto it = nouveauID.find(e.Guide->ID2); it != nouveauID.end()) e.Guide->ID2 = it->second;
    });

    for (auto& c : composants)
        doc.LCom.Add(c.release());
    for (auto& s : segments)
        doc.LSeg.Add(s.release());
    // Runs once the new components and tracks are both in the document, so that it works on the
    // complete lists.
    doc.LSeg.RenumeroterPiste(doc.LCom, 0);
    PourGuides(ListDG, [&](TDeleteG& e) { doc.LGui.Add(e.Guide->Dupliquer()); });
    ListBo.Dupliquer(doc.LBor);
    ListPM.Dupliquer(doc.LPlanM);
    ListT.Dupliquer(doc.LTexte);
    ListLo.Dupliquer(doc.LLogo);
    doc.LPlanM.TrierSelonType();
}

void TBlock::Deplacer(TPoint delta)
{
    ListC.Deplacer(delta);
    PourSegments(ListDS, [&](TDeleteS& e) {
        // For a stretched track only A2 moves, which Creer made the end lying in the block; A1
        // stays fixed to the rest of the document.
        if (e.Entier)
            e.Segment->Deplacer(delta);
        else
            DeplacerPoint(e.Segment->A2, delta);
    });
    PourGuides(ListDG, [&](TDeleteG& e) {
        if (e.Entier)
            e.Guide->Deplacer(delta);
        else
            DeplacerPoint(e.Guide->A2, delta);
    });
    ListBo.Deplacer(delta);
    ListPM.Deplacer(delta);
    ListT.Deplacer(delta);
    ListLo.Deplacer(delta);
    // PMilieu follows the block while Initial stays put, so their difference is the total move:
    // from (100, 50), a delta of (10, 0) gives (110, 50).
    DeplacerPoint(PMilieu, delta);
    if (PlanMasse) PlanMasse->Deplacer(delta);
}

// Makes a quarter turn about centre, stretched tracks and connections turning by A2 alone. Unlike
// Deplacer, it leaves PMilieu and PlanMasse alone.
void TBlock::Tourner(TPoint centre)
{
    ListC.Tourner(centre, 90);
    PourSegments(ListDS, [&](TDeleteS& e) {
        if (e.Entier)
            e.Segment->Tourner(centre, 90);
        else
            TournerPoint(e.Segment->A2, centre, 90);
    });
    PourGuides(ListDG, [&](TDeleteG& e) {
        if (e.Entier)
            e.Guide->Tourner(centre, 90);
        else
            TournerPoint(e.Guide->A2, centre, 90);
    });
    ListBo.Tourner(centre, 90);
    ListPM.Tourner(centre, 90);
    ListT.Tourner(centre, 90);
    ListLo.Tourner(centre, 90);
}

// The document is const, but the objects its lists point to are not: with etirer, those having
// only their first end in the block are really turned round. Returns whether the block holds
// anything.
bool TBlock::Creer(const TTypon& doc, TPoint c1, const TCV& cv, bool avecPlanMasse, bool etirer, double pas,
                   TPoint c2)
{
    const TPoint bas{std::min(c1.X, c2.X), std::min(c1.Y, c2.Y)};
    const TPoint haut{std::max(c1.X, c2.X), std::max(c1.Y, c2.Y)};
    // The sum is taken in 64 bits because two large coordinates overflow 32: 2000000000 twice
    // makes 4000000000. The division drops the half, so 3 and 6 give 4.
    PMilieu = {static_cast<int32_t>((static_cast<int64_t>(bas.X) + haut.X) / 2),
               static_cast<int32_t>((static_cast<int64_t>(bas.Y) + haut.Y) / 2)};
    ForcerPointAuPas(PMilieu, pas);
    Initial = PMilieu;
    // Copies the block owns are in no document: they go with the old content.
    if (Proprietaire) FreeObjetPointe();
    Clear();
    // Clear does not reset this pointer, and the plane of an earlier selection must not remain.
    PlanMasse = nullptr;

    for (int i = 0; i < doc.LCom.Count(); ++i) {
        TComposant* c = doc.LCom.GetComposant(i);
        if (c && (c->IsVisibleP(cv) || c->IsVisibleC(cv)) && c->DansRectangle(bas, haut)) ListC.Add(c);
    }
    // One look-up per end in place of a pad-by-pad scan of the block's components.
    platform::TEnsembleCle<uint64_t> pads;
    // Needs ListC complete, since only the pads of selected components count.
    for (int i = 0; i < ListC.Count(); ++i) {
        const TComposant* c = ListC.GetComposant(i);
        for (int p = 0; p < c->LPa.Count(); ++p)
            if (const TPastille* pa = c->LPa.GetPastille(p)) pads.insert(Cle(pa->Pos));
    }
    auto surPad = [&](TPoint p) { return !pads.empty() && pads.count(Cle(p)) != 0; };

    for (int i = 0; i < doc.LGui.Count(); ++i) {
        TGuide* g = doc.LGui.GetGuide(i);
        // Connections are judged by pads alone: one whose ends lie in the rectangle but on no
        // selected component's pad is left out.
        if (g) PrendreDeuxBoutsBloc<TDeleteG>(ListDG, m_retournes, g, surPad(g->A1), surPad(g->A2), etirer);
    }
    for (int i = 0; i < doc.LSeg.Count(); ++i) {
        TSegment* s = doc.LSeg.GetSegment(i);
        if (!s || !s->EstVisible(cv.Face)) continue;
        // An end outside the rectangle still counts as in when it sits on a selected component's
        // pad, so the track follows that component.
        const bool d1 = PointDansRectangleHV(s->A1, bas, haut) || surPad(s->A1);
        const bool d2 = PointDansRectangleHV(s->A2, bas, haut) || surPad(s->A2);
        PrendreDeuxBoutsBloc<TDeleteS>(ListDS, m_retournes, s, d1, d2, etirer);
    }
    for (int i = 0; i < doc.LBor.Count(); ++i)
        if (auto* b = doc.LBor.Objet<TVisible>(i); b && b->DansRectangle(bas, haut)) ListBo.Add(b);
    for (int i = 0; i < doc.LPlanM.Count(); ++i)
        if (auto* p = doc.LPlanM.Objet<TPlanMasse>(i); p && p->EstVisible(cv) && p->DansRectangle(bas, haut))
            ListPM.Add(p);
    for (int i = 0; i < doc.LTexte.Count(); ++i)
        if (auto* t = doc.LTexte.Objet<TTexteT>(i); t && t->EstVisible(cv) && t->DansRectangle(bas, haut))
            ListT.Add(t);
    for (int i = 0; i < doc.LLogo.Count(); ++i)
        if (auto* l = doc.LLogo.Objet<TLogoPV>(i); l && l->EstVisible(cv) && l->DansRectangle(bas, haut))
            ListLo.Add(l);

    AvecPlanMasse = avecPlanMasse;
    if (avecPlanMasse && doc.PlanMasse && !doc.PlanMasse->EstVide() && doc.PlanMasse->DansRectangle(bas, haut))
        PlanMasse = doc.PlanMasse;
    // The main plane is not counted by NombreObjets, so a selection that catches nothing else is
    // not valid.
    Valide = NombreObjets() != 0;
    return Valide;
}

void TBlock::Supprimer(TTypon& doc, TUndo* undo)
{
    // Enlever compares object addresses, and ListDS and ListDG hold entries, so the objects
    // themselves are first listed apart. These two lists free nothing when they go.
    TListObjet segments, guides;
    PourSegments(ListDS, [&](TDeleteS& e) { segments.Add(e.Segment); });
    PourGuides(ListDG, [&](TDeleteG& e) { guides.Add(e.Guide); });
    doc.LSeg.Enlever(segments);
    doc.LCom.Enlever(ListC);
    doc.LPlanM.Enlever(ListPM);
    doc.LTexte.Enlever(ListT);
    doc.LLogo.Enlever(ListLo);
    doc.LBor.Enlever(ListBo);
    doc.LGui.Enlever(guides);
    // With no undo to receive them, the objects are now in no document and the block becomes their
    // owner.
    if (!undo) {
        Proprietaire = true;
        return;
    }
    // The undo gets the same objects, not copies, and Proprietaire is left unchanged, so the block
    // does not claim them.
    undo->ListS.Ajouter(segments);
    undo->ListC.Ajouter(ListC);
    undo->ListPM.Ajouter(ListPM);
    undo->ListT.Ajouter(ListT);
    undo->ListLo.Ajouter(ListLo);
    undo->ListBo.Ajouter(ListBo);
    undo->ListG.Ajouter(guides);
}

// Tallies what Ajouter would add to a document. Null components and entries without a track are
// skipped, as Ajouter skips them.
TAjoutTypon TBlock::Ajout() const
{
    TAjoutTypon a;
    for (int i = 0; i < ListC.Count(); ++i)
        if (const TComposant* c = ListC.GetComposant(i)) {
            ++a.Composants;
            a.Caracteres += c->CaracteresTextes();
        }
    for (int i = 0; i < ListT.Count(); ++i)
        if (const auto* t = ListT.Objet<TTexteT>(i)) a.Caracteres += NombreCaracteres(t->Text);
    PourSegments(ListDS, [&](TDeleteS&) { ++a.Segments; });
    // The other lists are copied entry by entry, empty ones included.
    a.Bordures = ListBo.Count();
    a.PlansMasse = ListPM.Count();
    for (int i = 0; i < ListPM.Count(); ++i)
        if (const auto* p = ListPM.Objet<TPlanMasse>(i)) a.PiecesPlans += p->NombrePieces();
    a.Textes = ListT.Count();
    a.Logos = ListLo.Count();
    return a;
}

// Counts list entries, null ones included.
int32_t TBlock::NombreObjets() const
{
    return ListC.Count() + ListDS.Count() + ListDG.Count() + ListBo.Count() + ListT.Count() + ListPM.Count()
           + ListLo.Count();
}

bool TBlock::ReferenceDocument(const TTypon& doc) const
{
    // Owned objects are copies or have been taken out of their document, so no search is needed.
    if (Proprietaire || NombreObjets() == 0) return false;
    std::unordered_set<const TObject*> objets;
    auto noter = [&](const TListObjet& l) {
        // Nulls are kept out of the set, otherwise a null entry in the block would match one in
        // the document.
        for (const TObject* o : l.Elements())
            if (o) objets.insert(o);
    };
    noter(ListC);
    noter(ListBo);
    noter(ListT);
    noter(ListPM);
    noter(ListLo);
    PourSegments(ListDS, [&](TDeleteS& e) { objets.insert(e.Segment); });
    PourGuides(ListDG, [&](TDeleteG& e) { objets.insert(e.Guide); });
    // The set allows a single pass over the document's lists, stopping at the first shared object,
    // instead of searching them once per block object.
    for (const TListObjet* l : {static_cast<const TListObjet*>(&doc.LCom), static_cast<const TListObjet*>(&doc.LSeg),
                                static_cast<const TListObjet*>(&doc.LGui), static_cast<const TListObjet*>(&doc.LBor),
                                static_cast<const TListObjet*>(&doc.LTexte),
                                static_cast<const TListObjet*>(&doc.LPlanM),
                                static_cast<const TListObjet*>(&doc.LLogo)})
        for (const TObject* o : l->Elements())
            if (objets.count(o)) return true;
    return false;
}
