/*
 * Keeps a ground plane: an outline, its settings, and the cuts that separate it from tracks and
 * pads. Calculer gathers the objects concerned on the chosen copper faces and makes one widened
 * piece per object; in tied mode a net search first names the tracks and plain pads that join the
 * plane and get no cut. The plane owns its zone and pieces, while the lists passed between the
 * computing methods merely borrow tracks and pads of the board. Ecrire and Lire carry the block to
 * and from text, and TListPlanM orders planes and searches them.
 */
#include "layout/model/PlanMasse.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/Texte.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Figure.h"
#include "layout/model/Geometrique.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/PiecesPlan.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Champs.h"

using platform::CiterChamp;
using platform::IntToStr;

namespace {

const char* const SectionPMAutre = "#PMAutre";
const char* const SectionPMSegment = "#PMSegment";
const char* const SectionPMPastille = "#PMPastille";

// Not owned: whoever installs a search must keep it alive until it is replaced. Null means the
// default, RechercheReseauCuivre.
IRechercheReseau* g_recherche = nullptr;

std::unordered_set<const TObject*> Ensemble(const TListObjet& L)
{
    return {L.Elements().begin(), L.Elements().end()};
}

// Frees the pieces of a list for which garder is false.
template <class T, class F>
void FiltrerPieces(TListObjetV& L, F garder)
{
    std::vector<TObject*> restent;
    std::vector<TObject*> liberes;
    // An item that is not a T is kept. The list is rebuilt before anything is deleted, so it holds
    // no pointer to a freed piece.
    for (int i = 0; i < L.Count(); ++i) {
        TObject* o = L.Items(i);
        const T* p = dynamic_cast<const T*>(o);
        (p && !garder(*p) ? liberes : restent).push_back(o);
    }
    L.Clear();
    for (TObject* o : restent) L.Add(o);
    for (TObject* o : liberes) delete o;
}

} // namespace

void DefinirRechercheReseau(IRechercheReseau* recherche) { g_recherche = recherche; }
IRechercheReseau& RechercheReseau() { return g_recherche ? *g_recherche : RechercheReseauCuivre(); }

TPlanMasse::TPlanMasse() : Zone(new TZoneCuivre), ListeSegment(new TListObjetV), ListePastille(new TListObjetV)
{
    Initialiser();
}

TPlanMasse::~TPlanMasse()
{
    // The lists hold bare pointers, so the pieces go first; deleting a list does not free them.
    ListeSegment->FreeObjetPointe();
    ListePastille->FreeObjetPointe();
    delete ListeSegment;
    delete ListePastille;
    delete Zone;
}

void TPlanMasse::Initialiser()
{
    Type = 0;
    Face = 0;
    // Isolations are in 1/100 mm, so 100 is 1.00 mm. Mode 1 is the free plane; with Face at 0
    // nothing is computed until a face is chosen.
    IsolPi = 100;
    IsolPa = 100;
    Mode = 1;
    NomComposant.clear();
    NumPastille = 0;
}

void TPlanMasse::CopierParametres(TPlanMasse& Dest) const
{
    Dest.Type = Type;
    Dest.Face = Face;
    Dest.IsolPi = IsolPi;
    Dest.IsolPa = IsolPa;
    Dest.Mode = Mode;
    Dest.NomComposant = NomComposant;
    Dest.NumPastille = NumPastille;
}

void TPlanMasse::DupliquerDans(TPlanMasse& Dest) const
{
    // Copying a plane onto itself would otherwise free the very outline about to be copied.
    if (&Dest == this) return;
    Dest.Zone->FreeObjetPointe();
    Zone->DupliquerDans(*Dest.Zone);
    ListeSegment->Dupliquer(*Dest.ListeSegment);
    ListePastille->Dupliquer(*Dest.ListePastille);
    CopierParametres(Dest);
}

TPlanMasse* TPlanMasse::Dupliquer() const
{
    auto* p = new TPlanMasse;
    DupliquerDans(*p);
    return p;
}

bool TPlanMasse::DansRectangle(TPoint P1, TPoint P2) const { return Zone->DansRectangle(P1, P2); }

void TPlanMasse::Deplacer(TPoint Delta)
{
    Zone->Deplacer(Delta);
    ListeSegment->Deplacer(Delta);
    ListePastille->Deplacer(Delta);
}

void TPlanMasse::Miroir(TPoint Centre, bool SurX)
{
    Zone->Miroir(Centre, SurX);
    ListeSegment->Miroir(Centre, SurX);
    ListePastille->Miroir(Centre, SurX);
}

void TPlanMasse::Tourner(TPoint Centre, int32_t Angle)
{
    Zone->Tourner(Centre, Angle);
    ListeSegment->Tourner(Centre, Angle);
    ListePastille->Tourner(Centre, Angle);
}

void TPlanMasse::PermuterFace()
{
    // Bits outside the two copper faces pass through unchanged. The result is built apart from
    // Face so that a bit just set is not swapped back.
    const TSetFace autres = Face & TSetFace(~sfCuCo);
    TSetFace f = autres;
    if (Face & sfCu) f |= sfCo;
    if (Face & sfCo) f |= sfCu;
    Face = f;
}

int32_t TPlanMasse::PositionSegment(const TSegment& S) const
{
    // Codes: 4 both ends inside, 1 A1 alone, 2 A2 alone, 14 neither. CalculerFace takes 14 as the
    // sign to look for a crossing.
    const bool a = Zone->PointDansZone(S.A1);
    const bool b = Zone->PointDansZone(S.A2);
    if (a && b) return 4;
    if (a) return 1;
    if (b) return 2;
    return 14;
}

bool TPlanMasse::SegmentCoupeZone(const TSegment& S) const
{
    const TSegDroite seg(S.A1, S.A2);
    const int n = Zone->Count();
    // Catches the track that passes through the zone with both ends outside. An outline with no
    // point crosses nothing.
    for (int i = 0; i < n; ++i) {
        const TSegDroite bord(Zone->GetPoint(i)->GetPoint(), Zone->PointApres(i)->GetPoint());
        double d = 0;
        if (seg.Contact(bord, d)) return true;
    }
    return false;
}

int32_t TPlanMasse::Calculer(TListSeg& Segments, TListCom& Composants, int64_t AutresPieces)
{
    // The pieces it had, taken back when the computation fails.
    TListObjetV segments, pastilles;
    // Pointers move, not pieces: the old ones stay alive here until the outcome is known. Clear
    // forgets them without freeing, otherwise they could not be put back.
    segments.Ajouter(*ListeSegment);
    pastilles.Ajouter(*ListePastille);
    ListeSegment->Clear();
    ListePastille->Clear();
    int32_t resultat = 0;
    try {
        resultat = CalculerPieces(Segments, Composants);
        if (AutresPieces + NombrePieces() > BorneSerie(TSerieTypon::PiecesPlans))
            throw platform::ERangeError(TexteBorneSerie(TSerieTypon::PiecesPlans));
    } catch (...) {
        EffacerCalcul();
        ListeSegment->Ajouter(segments);
        ListePastille->Ajouter(pastilles);
        throw;
    }
    // Reached for results 1 and 2 as well: a missing component or pad raises no exception, so the
    // old pieces are freed and the plane is left with none.
    segments.FreeObjetPointe();
    pastilles.FreeObjetPointe();
    return resultat;
}

int32_t TPlanMasse::CalculerPieces(TListSeg& Segments, TListCom& Composants)
{
    if (Type != 0) return 0;
    TListObjet tousPads;
    for (int i = 0; i < Composants.Count(); ++i)
        if (const TComposant* c = Composants.GetComposant(i)) tousPads.Ajouter(c->LPa);
    TListObjet netPads;
    TListObjet netSegs;
    if (Face == 0) return 0;
    if (Mode == 1) {
        // A free plane belongs to no net: with both net lists empty, every track and pad kept by
        // CalculerFace gets a cut.
        CalculerFaces(Segments, tousPads, netPads, netSegs);
        return 0;
    }
    if (Mode != 2) return 0;
    TComposant* c = Composants.ChercherNom(NomComposant);
    if (!c) {
        MessageSink().Avertissement("Le composant " + CiterChamp(NomComposant) + " " + "n'existe pas.");
        return 2;
    }
    TPastille* pad = c->PastilleExiste(NumPastille);
    if (!pad) {
        MessageSink().Avertissement("La pastille " + IntToStr(NumPastille) + " de " + CiterChamp(NomComposant) + " "
                                    + "n'existe pas.");
        return 1;
    }
    IJournal& journal = Journal();
    journal.SetEnTete("PLAVIREX", "Calcul du plan de masse");
    journal.Texte("A partir de la pastille " + IntToStr(pad->Numero) + " de " + c->Champ(1).Text + ": ",
                  CouleurJournalNoir, fsBold);
    // Must come before CalculerFaces: it fills the net lists and may rearrange Segments, which is
    // then read in its new state.
    RechercheReseau().ChercherReseau(Segments, Composants, *c, *pad, netPads, netSegs);
    CalculerFaces(Segments, tousPads, netPads, netSegs);
    journal.StopTime();
    return 0;
}

bool TPlanMasse::CalculAJour(const TListSeg& Segments, const TListCom& Composants) const
{
    if (Type != 0) return true;
    // The net search of a tied plane tidies the track list it is given and
    // moves vias in the component list: the check works on copies, so that
    // asking leaves the board as it is.
    TListSeg segments;
    TListCom composants;
    // Frees the copies on every way out, exceptions included; it is declared before the copying so
    // that a copy that fails halfway is freed too.
    struct TLiberer {
        TListSeg& s;
        TListCom& c;
        ~TLiberer()
        {
            s.FreeObjetPointe();
            c.FreeObjetPointe();
        }
    } liberer{segments, composants};
    Segments.Dupliquer(segments);
    Composants.Dupliquer(composants);
    std::unique_ptr<TPlanMasse> copie(Dupliquer());
    TJournalEnregistreur journal;
    TJournalTemporaire muet(journal);
    TMessageSinkEnregistreur messages;
    // Remembers the sink at its declaration, so it has to stand before the new one is installed.
    // Declared after messages, it puts the old sink back before messages is destroyed.
    struct TRemettreSink {
        TMessageSink& avant = MessageSink();
        ~TRemettreSink() { DefinirMessageSink(&avant); }
    } remettre;
    DefinirMessageSink(&messages);
    // Pieces that the board could not hold are no computation of this one.
    try {
        copie->Calculer(segments, composants);
    } catch (const platform::ERangeError&) {
        return false;
    }
    // That tidying also turns each track's segments round, so every
    // computation lists the pieces in another order: the same pieces in any
    // order are the same plane.
    platform::TStringList actuel, recalcule;
    // Header and outline are the same in both texts, so a difference comes from the pieces.
    // Sorting keeps duplicates, so their number counts too.
    Ecrire(actuel);
    copie->Ecrire(recalcule);
    std::vector<std::string> a = actuel.Lignes(), b = recalcule.Lignes();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

void TPlanMasse::CalculerFaces(const TListSeg& Segments, const TListObjet& AllPads, const TListObjet& NetPads,
                               const TListObjet& NetSegs)
{
    if (Face & sfCu) CalculerFace(Segments, AllPads, fCu, NetPads, NetSegs);
    if (Face & sfCo) CalculerFace(Segments, AllPads, fCo, NetPads, NetSegs);
}

void TPlanMasse::CalculerFace(const TListSeg& Segments, const TListObjet& AllPads, int32_t F,
                              const TListObjet& NetPads, const TListObjet& NetSegs)
{
    TListObjet segments;
    for (int i = 0; i < Segments.Count(); ++i) {
        TSegment* s = Segments.GetSegment(i);
        if (s && s->Face == F && (PositionSegment(*s) != 14 || SegmentCoupeZone(*s))) segments.Add(s);
    }
    TListObjet pastilles;
    for (int i = 0; i < AllPads.Count(); ++i) {
        TPastille* p = AllPads.Objet<TPastille>(i);
        // A pad counts by its centre, not by the reach of its copper.
        if (p && p->IsSurFace(F) && Zone->PointDansZone(p->Pos)) pastilles.Add(p);
    }
    RemplirFace(segments, pastilles, F, NetPads, NetSegs);
}

void TPlanMasse::RemplirFace(const TListObjet& Segments, const TListObjet& Pastilles, int32_t F,
                             const TListObjet& NetPads, const TListObjet& NetSegs)
{
    // Clears this face alone first, so filling again does not double its pieces and the other face
    // keeps its own.
    EffacerFace(F);
    AjouterSegments(Segments, F, NetSegs);
    AjouterPastilles(Pastilles, F, NetPads);
}

void TPlanMasse::EffacerFace(int32_t F)
{
    FiltrerPieces<TPM_Segment>(*ListeSegment, [F](const TPM_Segment& s) { return s.Face != F; });
    FiltrerPieces<TPM_Pastille>(*ListePastille, [F](const TPM_Pastille& p) { return p.Face != F; });
}

void TPlanMasse::AjouterSegments(const TListObjet& Segments, int32_t F, const TListObjet& NetSegs)
{
    const auto net = Ensemble(NetSegs);
    // Twice the isolation, one for each side of the track: a track of 50 with IsolPi 100 gives a
    // cut 50 + 200 = 250 wide.
    const int32_t isolation = platform::MultiplierVerifie(2, IsolPi);
    for (int i = 0; i < Segments.Count(); ++i) {
        const TSegment* s = Segments.Objet<TSegment>(i);
        if (!s || net.count(s)) continue;
        ListeSegment->Add(
            new TPM_Segment(s->A1, s->A2, uint8_t(F), platform::AjouterVerifie(s->Largeur, isolation)));
    }
}

void TPlanMasse::AjouterPastilles(const TListObjet& Pastilles, int32_t F, const TListObjet& NetPads)
{
    const auto net = Ensemble(NetPads);
    // Doubled here because TPM_Pastille adds its margin once to the full width: a pad of 200 with
    // IsolPa 100 gets a cut of 400.
    const int32_t isolation = platform::MultiplierVerifie(2, IsolPa);
    for (int i = 0; i < Pastilles.Count(); ++i) {
        const TPastille* p = Pastilles.Objet<TPastille>(i);
        if (!p || !p->IsSurFace(F)) continue;
        // A pad of the tied net joins the plane, unless a thermal relief
        // keeps it apart.
        if (net.count(p) && p->Gerber == gNone) continue;
        ListePastille->Add(new TPM_Pastille(*p, uint8_t(F), isolation));
    }
}

void TPlanMasse::EffacerCalcul()
{
    ListeSegment->FreeObjetPointe();
    ListePastille->FreeObjetPointe();
}

void TPlanMasse::Effacer()
{
    // Type, faces, isolations and mode survive; Initialiser resets those.
    Zone->FreeObjetPointe();
    EffacerCalcul();
}

bool TPlanMasse::EstVide() const
{
    return Face == 0 || (Zone->Count() == 0 && ListeSegment->Count() == 0 && ListePastille->Count() == 0);
}

bool TPlanMasse::EstVisible(const TCV& Couches) const
{
    const bool faces = (Couches.Face & Face) != 0;
    // A type 2 plane touching the component face also needs PmVideCo, even if it lies on both
    // faces and just the copper side is shown.
    if (Type == 2 && (Face & sfCo)) return faces && Couches.PmVideCo;
    return faces;
}

std::string TPlanMasse::TexteInfo() const
{
    std::string mode;
    if (Mode == 1) mode = "libre";
    else if (Mode == 2) mode = "Pastille " + IntToStr(NumPastille) + " de " + NomComposant;
    return "Type=" + TexteTypePlan(Type) + ", " + "Face=" + TexteSetFace(Face) + ", " + "IsolPi="
           + RealToStr(2, IsolPi / 100.0) + "mm" + ", " + "IsolPa=" + RealToStr(2, IsolPa / 100.0) + "mm" + ", "
           + mode;
}

void TPlanMasse::EcrireChampsEnTete(TEcritureDocument& e) const
{
    e.Entiers({Type, Face, IsolPi, IsolPa, Mode, NumPastille}).Champ(NomComposant);
}

std::string TPlanMasse::EcrireEnTete() const
{
    return LigneEcrite([this](TEcritureDocument& e) { EcrireChampsEnTete(e); });
}

void TPlanMasse::LireEnTete(std::string_view Ligne)
{
    SeparerData(Ligne);
    // Read into locals first: a field that raises leaves the plane's settings as they were.
    const int32_t type = ChampEntier(0);
    const TSetFace face = ChampOctet(1);
    const int32_t isolPi = ChampDimension(2);
    const int32_t isolPa = ChampDimension(3);
    const int32_t mode = ChampEntier(4);
    const int32_t numPastille = ChampEntier(5);
    const std::string nom = ChampTexte(6);
    Type = type;
    Face = face;
    IsolPi = isolPi;
    IsolPa = isolPa;
    Mode = mode;
    NumPastille = numPastille;
    NomComposant = nom;
}

void TPlanMasse::Ecrire(TEcritureDocument& e) const
{
    e.Section(SectionPMAutre);
    EcrireChampsEnTete(e);
    e.FinLigne();
    e.Enregistrement(*Zone);
    EcrireSectionListe<TPM_Segment>(e, SectionPMSegment, *ListeSegment);
    EcrireSectionListe<TPM_Pastille>(e, SectionPMPastille, *ListePastille);
    e.Section(SectionFin);
}

void TPlanMasse::Ecrire(platform::TStringList& Lines) const
{
    EcrireEnLignes(Lines, [this](TEcritureDocument& e) { Ecrire(e); });
}

void TPlanMasse::Lire(const TVueLignes& File, const TLieuLigne& Lieu, int64_t* Pieces)
{
    // The pieces are read apart and kept only when their whole block reads.
    TZoneCuivre zone;
    const int autre = LireLignesSection(File, SectionPMAutre, Lieu, [&](int k, std::string_view l) {
        if (k == 0) LireEnTete(l);
        else if (k == 1) zone.Lire(l);
    });
    // A header without its two lines is a damaged block, not a missing one.
    if (autre >= 0 && autre < 2) SectionIncomplete(File, SectionPMAutre, autre, 2, Lieu);
    TListObjetV segments, pastilles;
    // Refused at the first piece past the bound of all the planes' pieces.
    int64_t lues = 0;
    // What earlier planes leave of the common bound: were it 1000 with *Pieces at 990, the
    // eleventh piece here would raise. The count covers tracks and pads together and runs before
    // the allocation.
    const int64_t max = BorneSerie(TSerieTypon::PiecesPlans) - (Pieces ? *Pieces : 0);
    auto compter = [&] {
        if (++lues > max) throw platform::ERangeError(TexteBorneSerie(TSerieTypon::PiecesPlans));
    };
    try {
        LireLignesSection(File, SectionPMSegment, Lieu, [&](int, std::string_view l) {
            compter();
            segments.Add(new TPM_Segment(l));
        });
        LireLignesSection(File, SectionPMPastille, Lieu, [&](int, std::string_view l) {
            compter();
            pastilles.Add(new TPM_Pastille(l));
        });
    } catch (...) {
        segments.FreeObjetPointe();
        pastilles.FreeObjetPointe();
        throw;
    }
    // Points and pieces are added to what the plane already has, so a plane in use must be emptied
    // first. The pieces change owner here, while the points are copied by value.
    for (int i = 0; i < zone.Count(); ++i) Zone->LPt.AddPoint(zone.GetPoint(i)->GetPoint());
    ListeSegment->Ajouter(segments);
    ListePastille->Ajouter(pastilles);
    if (Pieces) *Pieces += lues;
}

// ---- TListPlanM

void TListPlanM::TrierSelonType()
{
    // Order of the classes: type 1, then 0, then 2, and within a type copper side, component side,
    // both. Type 0 on sfCo gives 1 * 3 + 1 = 4; another type or face set, or a null entry, goes
    // last in class 9.
    static constexpr int32_t Types[] = {1, 0, 2};
    static constexpr TSetFace Faces[] = {sfCu, sfCo, sfCuCo};
    auto classe = [](const TPlanMasse* p) {
        if (!p) return 9;
        for (int t = 0; t < 3; ++t)
            for (int f = 0; f < 3; ++f)
                if (p->Type == Types[t] && p->Face == Faces[f]) return t * 3 + f;
        return 9;
    };
    // Filling the classes in list order keeps planes of one class in their earlier order. Just
    // pointers move, so no plane is freed.
    std::vector<std::vector<TObject*>> classes(10);
    for (int i = 0; i < Count(); ++i) classes[size_t(classe(GetPlan(i)))].push_back(Items(i));
    Clear();
    for (const auto& c : classes)
        for (TObject* o : c) Add(o);
}

bool TListPlanM::PointDansPlan(TPoint P, int32_t Face) const
{
    for (int i = 0; i < Count(); ++i) {
        const TPlanMasse* p = GetPlan(i);
        // Tests the face set and the outline, whatever the type, and ignores the cuts: a point
        // inside a cut still counts as in the plane.
        if (p && FaceDans(Face, p->Face) && p->Zone->PointDansZone(P)) return true;
    }
    return false;
}
