#include "layout/output/Routage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <unordered_set>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Faces.h"
#include "layout/model/GrilleBoites.h"
#include "layout/model/Guide.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/Pastille.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"

namespace {

// The grid's origin goes onto the 2.54 mm pitch, downward, so that pads on
// the pitch fall on cells whatever the sign of their coordinates.
int32_t AuPasInferieur(int32_t v)
{
    const int64_t q = v >= 0 ? int64_t(v) / 254 : -((-int64_t(v) + 253) / 254);
    return int32_t(q * 254);
}

constexpr TTaille TailleVide{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

void Elargir(TTaille& r, TPoint p)
{
    r.Xmin = std::min(r.Xmin, p.X);
    r.Ymin = std::min(r.Ymin, p.Y);
    r.Xmax = std::max(r.Xmax, p.X);
    r.Ymax = std::max(r.Ymax, p.Y);
}

std::vector<const TComposant*> AllComposants(const TTypon& t)
{
    std::vector<const TComposant*> r;
    for (int i = 0; i < t.LCom.Count(); ++i)
        if (const TComposant* c = t.LCom.GetComposant(i)) r.push_back(c);
    return r;
}

uint64_t Cle(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

// The grid point lies on the segment (ends included).
bool SurSegment(int64_t x, int64_t y, const TSeg& s)
{
    const int64_t ux = int64_t(s.x2) - s.x1, uy = int64_t(s.y2) - s.y1;
    const int64_t vx = x - s.x1, vy = y - s.y1;
    if (ux * vy - uy * vx != 0) return false;
    const int64_t p = ux * vx + uy * vy;
    return p >= 0 && p <= ux * ux + uy * uy;
}

struct TUnion {
    std::vector<size_t> Parent;
    explicit TUnion(size_t n) : Parent(n) { std::iota(Parent.begin(), Parent.end(), size_t(0)); }
    size_t Racine(size_t i)
    {
        while (Parent[i] != i) i = Parent[i] = Parent[Parent[i]];
        return i;
    }
    void Unir(size_t a, size_t b) { Parent[Racine(a)] = Racine(b); }
};

// The pads of a board on a face, filed by their centres, to find the first
// component in list order with a pad centre in a rectangle without going
// through every component for each rectangle.
class TVoisinsPastilles {
public:
    TVoisinsPastilles(const TListCom& L, int32_t Face)
    {
        std::vector<TBoite64> boites;
        for (int i = 0; i < L.Count(); ++i) {
            const TComposant* c = L.GetComposant(i);
            if (!c) continue;
            for (int p = 0; p < c->LPa.Count(); ++p) {
                const TPastille* pad = c->GetPastille(p);
                if (Face >= 0 && !pad->IsSurFace(Face)) continue;
                boites.push_back({pad->Pos.X, pad->Pos.Y, pad->Pos.X, pad->Pos.Y});
                m_composant.push_back(c);
            }
        }
        m_grille.Construire(std::move(boites));
    }
    // As TListCom::ComposantVoisin: the first other component with a pad
    // centre in C's pad box grown by Marge, edges included.
    const TComposant* ComposantVoisin(const TComposant& C, int32_t Marge) const
    {
        TTaille r;
        C.EspaceLibreAutour(Marge, r);
        m_trouves.clear();
        m_grille.Chercher({std::min(r.Xmin, r.Xmax), std::min(r.Ymin, r.Ymax), std::max(r.Xmin, r.Xmax),
                           std::max(r.Ymin, r.Ymax)},
                          0, m_trouves);
        // The pads were filed in list order: the lowest position found of
        // another component is on the first such component.
        for (int i : m_trouves)
            if (m_composant[size_t(i)] != &C) return m_composant[size_t(i)];
        return nullptr;
    }

private:
    TGrilleBoites m_grille;
    std::vector<const TComposant*> m_composant;
    mutable std::vector<int> m_trouves;
};

} // namespace

// For each router pad, the number of the copper island it belongs to: pads
// and router paths of one net touching at grid points.
std::vector<size_t> IlotsCuivre(const std::vector<TPast>& Pads, const std::vector<TSeg>& Segs, size_t PremierSeg)
{
    const size_t np = Pads.size();
    TUnion u(np + Segs.size());
    // The router's paths filed by their boxes: each pad centre and each end
    // of a path is looked up among the paths around it, not among every path
    // of its net, which a net of thousands of pads would make quadratic.
    std::vector<TBoite64> boites;
    std::vector<size_t> chemins;
    for (size_t k = PremierSeg; k < Segs.size(); ++k) {
        const TSeg& s = Segs[k];
        if (s.Drapeau != 1 || s.Reseau == 0) continue;
        boites.push_back({std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)});
        chemins.push_back(k);
    }
    TGrilleBoites grille;
    grille.Construire(std::move(boites));
    std::vector<int> trouves;
    // Joins the record at position i (a pad, or np + a path) to every path of
    // the net that the grid point (x, y) lies on.
    auto joindre = [&](size_t i, int32_t Reseau, int64_t x, int64_t y) {
        trouves.clear();
        grille.Chercher({x, y, x, y}, 0, trouves);
        for (int t : trouves) {
            const size_t k = chemins[size_t(t)];
            if (np + k != i && Segs[k].Reseau == Reseau && SurSegment(x, y, Segs[k])) u.Unir(i, np + k);
        }
    };
    for (size_t i = 0; i < np; ++i)
        if (Pads[i].Reseau != 0) joindre(i, Pads[i].Reseau, Pads[i].x, Pads[i].y);
    // Two paths touch when an end of one lies on the other.
    for (size_t k : chemins) {
        const TSeg& s = Segs[k];
        joindre(np + k, s.Reseau, s.x1, s.y1);
        joindre(np + k, s.Reseau, s.x2, s.y2);
    }
    // A path of no length has every point on it, by the test above: it
    // joins its whole net.
    platform::TTableCle<int32_t, size_t> point;
    for (size_t k : chemins)
        if (Segs[k].x1 == Segs[k].x2 && Segs[k].y1 == Segs[k].y2) point.emplace(Segs[k].Reseau, np + k);
    if (!point.empty()) {
        for (size_t i = 0; i < np; ++i)
            if (const auto it = point.find(Pads[i].Reseau); Pads[i].Reseau != 0 && it != point.end()) u.Unir(i, it->second);
        for (size_t k : chemins)
            if (const auto it = point.find(Segs[k].Reseau); it != point.end()) u.Unir(np + k, it->second);
    }
    std::vector<size_t> r(np);
    for (size_t i = 0; i < np; ++i) r[i] = u.Racine(i);
    return r;
}


double PasRoutage(int index)
{
    switch (index) {
    case 1: return 127;
    case 2: return 63.5;
    default: return 254;
    }
}

double EcartRoutage(int index)
{
    switch (index) {
    case 1: return 127;
    case 2: return 63.5;
    case 3: return 31.75;
    default: return 254;
    }
}

int32_t LargeurRoutage(int index)
{
    return index >= 0 && index < 24 ? TableLargeurPiste[index] : TableLargeurPiste[IndexLargeurDefaut];
}

uint8_t FormeRoutage(uint8_t Forme)
{
    switch (Forme % 128) {
    case fRect:
    case fRA:
    case fCarre:
    case fEli: return 1;
    case fExcReG:
    case fExcRaG: return 7;
    case fExcReD:
    case fExcRaD: return 8;
    case fExcReB:
    case fExcRaB: return 9;
    case fExcReH:
    case fExcRaH: return 10;
    default: return 0;
    }
}

std::string TextePassesRoutage(const TResultatRoutage& R)
{
    std::string texte;
    for (int i = 0; i < R.NbPasses && i < 2; ++i) {
        const TComptesPasse& p = R.Passes[i];
        if (i > 0) texte += "\n";
        texte += "Passe " + platform::IntToStr(i + 1) + " (face " + TexteFace(p.Face) + ")" + ": "
                 + platform::IntToStr(p.Routees) + "/" + platform::IntToStr(p.ARouter);
    }
    return texte;
}

void StopperRoutage(const std::string& Raison)
{
    MessageSink().Avertissement(Raison + "\n\n" + "Le routage automatique est stoppé." + "\n\n"
                                + "Voir l'aide ( rubrique Conseils de routage ) pour plus d'informations.");
}

bool LancerRoutage(TTypon& Typon, const TParamRoutage& Param, TResultatRoutage& Resultat, bool Afficher)
{
    // A second pass refused after the first had laid its tracks would leave
    // half a run behind: both faces are checked before either is routed.
    if (!VerifierRoutage(Typon, Param)) return false;
    const int32_t face = Param.Face == 0 ? 0 : 1;
    bool ok;
    std::unordered_set<const TGuide*> premiere;
    {
        TRoutage r(Typon, Param);
        ok = r.RouterFace(face, 0, Resultat, Afficher);
        premiere.insert(r.GuidesARouter.begin(), r.GuidesARouter.end());
    }
    if (!ok) return false;
    Resultat.NbPasses = 1;
    Resultat.Passes[0] = {face, Resultat.ARouter, Resultat.Routees};
    if (face == 0 && Param.DeuxiemePasse) {
        const TResultatRoutage avant = Resultat;
        TRoutage r(Typon, Param);
        ok = r.RouterFace(1, Typon.LSeg.NumeroPisteMax(), Resultat, Afficher);
        if (!ok) return false;
        // What the second pass takes up from the first was counted there
        // already: only the connections the copper face could not hold are
        // new to route.
        int32_t nouvelles = 0;
        for (const TGuide* g : r.GuidesARouter) nouvelles += premiere.count(g) == 0;
        const TComptesPasse seconde{1, Resultat.ARouter, Resultat.Routees};
        Resultat.ARouter = avant.ARouter + nouvelles;
        Resultat.Routees = avant.Routees + seconde.Routees;
        Resultat.NonRoutees = Resultat.ARouter - Resultat.Routees;
        Resultat.Ignores = std::max(avant.Ignores, Resultat.Ignores);
        Resultat.NbPasses = 2;
        Resultat.Passes[0] = avant.Passes[0];
        Resultat.Passes[1] = seconde;
    }
    return true;
}

bool VerifierRoutage(TTypon& Typon, const TParamRoutage& Param)
{
    const int32_t face = Param.Face == 0 ? 0 : 1;
    for (int32_t f : {face, 1}) {
        TRoutage r(Typon, Param);
        if (!r.Verifier(f)) return false;
        if (face != 0 || !Param.DeuxiemePasse) break;
    }
    return true;
}

int32_t TRoutage::VersGrilleX(int32_t x) const { return platform::Round((double(x) - Origine.X) / Pas); }
int32_t TRoutage::VersGrilleY(int32_t y) const { return platform::Round((double(y) - Origine.Y) / Pas); }
int32_t TRoutage::VersTyponX(int32_t c) const { return platform::Round(c * Pas) + Origine.X; }
int32_t TRoutage::VersTyponY(int32_t r) const { return platform::Round(r * Pas) + Origine.Y; }

bool TRoutage::Stopper(const std::string& Raison)
{
    if (m_attente) {
        Progression().Hide();
        m_attente = false;
    }
    LibererListes();
    StopperRoutage(Raison);
    return false;
}

void TRoutage::LibererListes()
{
    m_horsPas.Clear();
    GuidesARouter.clear();
    Pastilles.clear();
    Segments.clear();
    m_indexCellule.clear();
    m_pastilles.reset();
}

bool TRoutage::PastDejaPresente(int32_t x, int32_t y) const { return m_indexCellule.count(Cle(x, y)) != 0; }

const TPast* TRoutage::TrouverPast(TPoint P) const
{
    const auto i = m_indexCellule.find(Cle(VersGrilleX(P.X), VersGrilleY(P.Y)));
    return i == m_indexCellule.end() ? nullptr : &Pastilles[i->second];
}


bool TRoutage::CreerUnepastille(TPoint P, int32_t Reseau, uint8_t Etat)
{
    // The pads do not move during a run: their centres are indexed once.
    if (!m_pastilles) m_pastilles.emplace(Typon.LCom);
    const TIndexPastilles::TAuPoint* q = m_pastilles->AuPoint(P);
    if (!q) return false;
    AjouterPast(*q->Pastille, Reseau, Etat);
    return true;
}

void TRoutage::AjouterPast(const TPastille& Pad, int32_t Reseau, uint8_t Etat)
{
    const int32_t x = VersGrilleX(Pad.Pos.X), y = VersGrilleY(Pad.Pos.Y);
    if (PastDejaPresente(x, y)) return;
    const TDimPastille& d = m_face == 0 ? Pad.DimCu : Pad.DimCo;
    const uint8_t forme = FormeRoutage(d.Forme);
    const double hx = DemiCellule(d.L), hy = forme == 0 ? hx : DemiCellule(d.H);
    m_indexCellule.emplace(Cle(x, y), Pastilles.size());
    Pastilles.emplace_back(x, y, hx, hy, forme, Reseau, Etat);
}

void TRoutage::CreerSeg(TPoint A, TPoint B)
{
    Segments.emplace_back(VersGrilleX(A.X), VersGrilleX(B.X), VersGrilleY(A.Y), VersGrilleY(B.Y),
                          Param.Largeur / Pas, 0, 0, 0);
}

bool TRoutage::Verifier(int32_t Face)
{
    TTypon& t = Typon;
    m_horsPas.Clear();
    Pas = Param.Pas > 0 ? Param.Pas : 254;
    if (t.LGui.Count() == 0) return Stopper("Il n'y a pas de connexion à router.");
    {
        // The IDs counted once: the first component in list order whose ID
        // another one bears, as a count per component would find it.
        platform::TTableCle<int32_t, int32_t> nombre;
        nombre.reserve(size_t(t.LCom.Count()));
        for (int i = 0; i < t.LCom.Count(); ++i)
            if (const TComposant* c = t.LCom.GetComposant(i)) ++nombre[c->Divers.ID];
        for (int i = 0; i < t.LCom.Count(); ++i)
            if (const TComposant* c = t.LCom.GetComposant(i); c && nombre[c->Divers.ID] > 1)
                return Stopper("2 composants ont le même ID: " + platform::IntToStr(c->Divers.ID));
    }
    if (t.LTexte.Count() > 0) return Stopper("Il y a un ou plusieurs textes.");

    m_libre = platform::Round(Param.EspaceLibre * 100);
    t.LCom.ComposantsHorsPas(m_horsPas, Pas);
    if (m_horsPas.Count() > 0) {
        if (!Param.IgnorerHorsPas) {
            VerifierPasRoutage(t, Pas);
            return Stopper("Certains composants ne sont pas sur le pas de routage.");
        }
        const TVoisinsPastilles voisins(t.LCom, Face);
        for (int i = 0; i < m_horsPas.Count(); ++i) {
            const auto* c = m_horsPas.Objet<TComposant>(i);
            if (const TComposant* v = voisins.ComposantVoisin(*c, m_libre))
                return Stopper(std::string("Un composant non au pas de routage n'a pas l'espace libre demandé.")
                               + "\n\n" + "Composant non au pas: " + c->TexteInfo() + "\n"
                               + "Composant dans cet espace" + ": " + v->TexteInfo() + "\n" + "Espace libre demandé"
                               + ": " + RealToStr(2, m_libre / 100.0) + "mm");
        }
    }

    // The document's rectangles never end left of or above 0; a board lying
    // wholly at negative coordinates is measured here from its points.
    TTaille rp = TailleVide;
    for (const TComposant* c : AllComposants(t))
        for (int k = 0; k < c->LPa.Count(); ++k) Elargir(rp, c->GetPastille(k)->Pos);
    const bool avecPastilles = rp.Xmin <= rp.Xmax && rp.Ymin <= rp.Ymax;
    int64_t gauche, haut, droite, bas;
    const int nbBordures = t.LBor.Count();
    if (nbBordures == 1 || nbBordures == 2) return Stopper("Bordure de carte non valide.");
    if (nbBordures >= 3) {
        TTaille rb = TailleVide;
        for (int i = 0; i < t.LBor.Count(); ++i)
            if (const auto* b = t.LBor.Objet<TCustomA1A2>(i)) {
                Elargir(rb, b->A1);
                Elargir(rb, b->A2);
            }
        if (avecPastilles
            && !(int64_t(rp.Xmin) >= int64_t(rb.Xmin) + 1 && int64_t(rp.Ymin) >= int64_t(rb.Ymin) + 1
                 && int64_t(rp.Xmax) <= int64_t(rb.Xmax) - 1 && int64_t(rp.Ymax) <= int64_t(rb.Ymax) - 1))
            return Stopper("Un composant est hors des bordures");
        gauche = rb.Xmin;
        haut = rb.Ymin;
        droite = rb.Xmax;
        bas = rb.Ymax;
    } else {
        if (!avecPastilles) rp = {};
        gauche = int64_t(rp.Xmin) - 2540;
        haut = int64_t(rp.Ymin) - 2540;
        droite = int64_t(rp.Xmax) + 2540;
        bas = int64_t(rp.Ymax) + 2540;
    }
    // The largest column and row reach the board's right and bottom edges
    // from the origin once it is on the pitch, so no pad falls off the grid.
    Origine = TPoint(AuPasInferieur(int32_t(std::max<int64_t>(gauche, INT32_MIN))),
                     AuPasInferieur(int32_t(std::max<int64_t>(haut, INT32_MIN))));
    const double colonnes = std::nearbyint(double(droite - Origine.X) / Pas);
    const double lignes = std::nearbyint(double(bas - Origine.Y) / Pas);
    if (colonnes < 0 || lignes < 0 || (colonnes + 1) * (lignes + 1) > double(CellulesMaxRoutage))
        return Stopper("La grille de calcul est trop grande pour le routage");
    ColonneMax = int32_t(colonnes);
    LigneMax = int32_t(lignes);
    return true;
}

bool TRoutage::RouterFace(int32_t Face, int32_t DecalagePiste, TResultatRoutage& Resultat, bool Afficher)
{
    LibererListes();
    m_face = Face;
    Resultat = {};
    TTypon& t = Typon;
    if (Afficher) {
        Progression().DemarrerChrono();
        ArretCalcul = false;
    }
    const double ecart = Param.Ecart > 0 ? Param.Ecart : 254;
    const double largeur = Param.Largeur;

    // Every check that can refuse the run comes before the document is
    // touched: a refused run leaves the board as it was.
    if (!Verifier(Face)) return false;

    // The guides are put back on their pads before they are copied: the
    // refresh frees those that lost an end, which a copy must never hold.
    t.ActualiserGuide(TSetFace(1u << Face));
    std::vector<TComposant*> composants;
    for (int i = 0; i < t.LCom.Count(); ++i)
        if (TComposant* c = t.LCom.GetComposant(i)) composants.push_back(c);
    TListGui guides; // not owning: the document's guides
    for (int i = 0; i < t.LGui.Count(); ++i)
        if (TGuide* g = t.LGui.GetGuide(i)) guides.Add(g);

    const TListObjet& horsPas = m_horsPas;
    Resultat.Ignores = horsPas.Count();
    if (horsPas.Count() > 0 && Afficher) {
        VerifierPasRoutage(t, Pas);
        Journal().SousTitre("Routage", "Composants ignorés car non au pas de routage");
    }
    if (horsPas.Count() > 0) {
        // Their guides, those with an end on one of their pads, and
        // themselves leave the run, found through one set of their pads and
        // one of themselves rather than a walk of every guide per pad.
        platform::TEnsembleCle<std::pair<int32_t, int32_t>> bouts;
        platform::TEnsembleCle<const TObject*> ignores;
        for (int i = 0; i < horsPas.Count(); ++i) {
            auto* c = horsPas.Objet<TComposant>(i);
            ignores.insert(c);
            for (int k = 0; k < c->LPa.Count(); ++k)
                if (const TPastille* pad = c->GetPastille(k)) bouts.emplace(c->Divers.ID, pad->Numero);
            if (Afficher) Journal().Texte(c->TexteInfo());
        }
        TListGui gardes;
        gardes.Reserver(guides.Count());
        for (int i = 0; i < guides.Count(); ++i) {
            TGuide* g = guides.GetGuide(i);
            if (!bouts.count({g->ID1, g->Num1}) && !bouts.count({g->ID2, g->Num2})) gardes.Add(g);
        }
        guides.Clear();
        guides.Reprendre(gardes);
        std::erase_if(composants, [&](const TComposant* c) { return ignores.count(c) != 0; });
    }

    if (Afficher) {
        Journal().SousTitre("Debut du routage", Maintenant());
        Progression().ShowWithBar("Recherche sur la face: " + TexteFace(Face) + "...", true);
        m_attente = true;
    }

    // Walls: the outlines of the ground planes of this face, then the room
    // kept around each ignored component.
    for (int i = 0; i < t.LPlanM.Count(); ++i) {
        const TPlanMasse* p = t.LPlanM.GetPlan(i);
        if (!p || !FaceDans(Face, p->Face) || !p->Zone) continue;
        const int n = p->Zone->Count();
        for (int k = 0; k < n && n > 1; ++k)
            CreerSeg(p->Zone->LPt.GetPoint(k), p->Zone->LPt.GetPoint((k + 1) % n));
    }
    for (int i = 0; i < horsPas.Count(); ++i) {
        TTaille r;
        horsPas.Objet<TComposant>(i)->EspaceLibreAutour(m_libre, r);
        const TPoint hg{r.Xmin, r.Ymin}, bg{r.Xmin, r.Ymax}, bd{r.Xmax, r.Ymax}, hd{r.Xmax, r.Ymin};
        CreerSeg(hg, bg);
        CreerSeg(bg, bd);
        CreerSeg(bd, hd);
        CreerSeg(hd, hg);
    }
    const size_t nbMurs = Segments.size();

    std::vector<TGuide*> autreFace, aRouter;
    for (int i = 0; i < guides.Count(); ++i) {
        TGuide* g = guides.GetGuide(i);
        if (g->StateR != 0) continue;
        if (!g->SurFace(Face)) autreFace.push_back(g);
        else aRouter.push_back(g);
    }
    Resultat.Total = t.LGui.Count();
    Resultat.ARouter = int32_t(aRouter.size());
    GuidesARouter.assign(aRouter.begin(), aRouter.end());

    TListGui restent;
    for (TGuide* g : aRouter) restent.Add(g);
    int32_t reseau = 1;
    for (const std::vector<TGuide*>& groupe : GroupesDeGuides(restent)) {
        bool premier = true;
        for (const TGuide* g : groupe) {
            for (TPoint bout : {g->A1, g->A2}) {
                if (!CreerUnepastille(bout, reseau, premier ? 1 : 0))
                    return Stopper("Erreur interne fct CreerUnepastille: Contacter Varnosti");
                premier = false;
            }
        }
        ++reseau;
    }
    restent.Clear();
    for (const TComposant* c : composants)
        for (int k = 0; k < c->LPa.Count(); ++k) {
            const TPastille* pad = c->GetPastille(k);
            if (pad && pad->IsSurFace(Face)) AjouterPast(*pad, 0, 0);
        }

    if (Afficher) Progression().SetMax(PasDeProgression(Pastilles.size()));
    // The one-trial run stops on Esc (a trial of a series runs whole, the
    // series stopping between trials): nothing of it reaches the document,
    // which the caller gives back as it was.
    bool arrete = false;
    if (!RouterGrille(ColonneMax, LigneMax, Pastilles, Segments, largeur / Pas, ecart / Pas / 2, Afficher,
                      Param.Permettre45, Afficher ? &arrete : nullptr))
        return Stopper("La grille de calcul est trop grande pour le routage");
    if (arrete) {
        Progression().Hide();
        m_attente = false;
        LibererListes();
        Journal().Texte("Arrêt par Touche ESC ", CouleurJournalRouge, fsBold);
        return false;
    }

    for (size_t k = nbMurs; k < Segments.size(); ++k) {
        const TSeg& s = Segments[k];
        if (s.Drapeau != 1) continue;
        const int32_t piste = (Param.PisteParReseau ? s.Reseau : s.NumeroChemin) + DecalagePiste;
        t.LSeg.Add(new TSegment(TPoint(VersTyponX(s.x1), VersTyponY(s.y1)), TPoint(VersTyponX(s.x2), VersTyponY(s.y2)),
                                0, piste, uint8_t(Face), platform::Round(largeur)));
    }

    const std::vector<size_t> ilot = IlotsCuivre(Pastilles, Segments, nbMurs);
    auto indice = [&](const TPast* p) { return size_t(p - Pastilles.data()); };
    for (TGuide* g : aRouter) {
        const TPast* a = TrouverPast(g->A1);
        const TPast* b = TrouverPast(g->A2);
        // Routed only when the router's copper joins both ends: a failed pad
        // still serves as a target, so the net may end up in several islands.
        const bool relie = a && b && ilot[indice(a)] == ilot[indice(b)];
        g->StateR = relie ? 1 : 0;
        g->Visible = !relie;
        if (relie) ++Resultat.Routees;
    }
    Resultat.NonRoutees = Resultat.ARouter - Resultat.Routees;
    for (TGuide* g : autreFace) {
        g->StateR = 0;
        g->Visible = true;
    }
    guides.Clear();

    if (Afficher) {
        Journal().SousTitre("Fin du routage", Maintenant());
        Progression().Hide();
        m_attente = false;
    }
    return true;
}
