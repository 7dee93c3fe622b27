/*
 * Searches, checks, sorts and lays out the components of a board. The searches by ID, name or
 * point walk the list in order, skip null entries and give the first match. For callers with many
 * lookups, TIndexPastilles, TIndexNoms and TNouveauxID collect the same facts once. They keep
 * pointers, positions or IDs taken at construction, so they do not follow later changes to the
 * list. The last group of functions builds the messages for exceeded limits.
 */
#include "layout/model/ListeComposant.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/Geometrie.h"
#include "layout/model/GrilleBoites.h"
#include "layout/model/RemplacerElements.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"
#include "primitives/BornesDessin.h"
#include "primitives/ZoneDessin.h"

using platform::AjouterVerifie;

TComposant* TListCom::ComposantDeID(int32_t ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TComposant* c = GetComposant(i); c && c->Divers.ID == ID) return c;
    return nullptr;
}

std::string TListCom::GetNom(int32_t ID) const
{
    const TComposant* c = ComposantDeID(ID);
    return c ? c->Champ(1).Text : " ?";
}

// The smallest ID from 1 that no component has: with 1, 2 and 4 taken it gives 3. The IDs are
// gathered in a set first, so that trying a candidate does not walk the list again.
int32_t TListCom::GetNewID() const
{
    platform::TEnsembleCle<int32_t> pris;
    for (int i = 0; i < Count(); ++i)
        if (const TComposant* c = GetComposant(i)) pris.insert(c->Divers.ID);
    int32_t id = 1;
    while (pris.count(id)) ++id;
    return id;
}

void TListCom::AddNew(TComposant* C)
{
    // The ID is chosen before C joins the list, so whatever ID C carried before does not count as
    // taken.
    C->Divers.ID = GetNewID();
    Add(C);
}

TComposant* TListCom::ChercherNom(const std::string& Nom) const
{
    for (int i = 0; i < Count(); ++i)
        if (TComposant* c = GetComposant(i); c && c->Champ(1).Text == Nom) return c;
    return nullptr;
}

int32_t TListCom::NombreNom(const std::string& Nom) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TComposant* c = GetComposant(i); c && c->Champ(1).Text == Nom) ++n;
    return n;
}

int32_t TListCom::NombreID(int32_t ID) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TComposant* c = GetComposant(i); c && c->Divers.ID == ID) ++n;
    return n;
}

TComposant* TListCom::ChercherMemeNom(const TComposant& C) const { return ChercherNom(C.Champ(1).Text); }

void TListCom::CalculerTaille(TTaille& R) const
{
    // Start values for the running minimum and maximum. A list without components leaves R like
    // this, its minima above its maxima.
    R = {2147483647, 2147483647, 0, 0};
    for (int i = 0; i < Count(); ++i) {
        const TComposant* c = GetComposant(i);
        if (!c) continue;
        TTaille t;
        c->CalculerTaille(t);
        TailleMinMax(R, t, R);
    }
}

void TListCom::SetReseau(int32_t N)
{
    for (int i = 0; i < Count(); ++i)
        if (TComposant* c = GetComposant(i)) c->AffecterNumeroReseau(N);
}

// When several components have a pad at P, the earliest in the list wins. Index and ID are written
// only on success; the caller's values stay when nullptr is returned.
TPastille* TListCom::PastilleAuPoint(TPoint P, int32_t& Index, int32_t& ID) const
{
    for (int i = 0; i < Count(); ++i) {
        const TComposant* c = GetComposant(i);
        if (!c) continue;
        if (TPastille* p = c->PastilleAuPoint(P)) {
            Index = i;
            ID = c->Divers.ID;
            return p;
        }
    }
    return nullptr;
}

namespace {

// Packs two signed numbers into one key, a in the high half and b in the low half. Going through
// uint32_t matters for negative values: (1, -1) gives 0x00000001FFFFFFFF, while a sign-extended b
// would overwrite the half that belongs to a.
uint64_t CleDeux(int32_t a, int32_t b) { return uint64_t(uint32_t(a)) << 32 | uint32_t(b); }

} // namespace

TIndexPastilles::TIndexPastilles(const TListCom& L)
{
    // Counting the pads first lets both tables be sized once, before they are filled.
    size_t n = 0;
    for (int i = 0; i < L.Count(); ++i)
        if (const TComposant* c = L.GetComposant(i)) n += size_t(c->LPa.Count());
    m_parID.reserve(n);
    m_auPoint.reserve(n);
    for (int i = 0; i < L.Count(); ++i) {
        const TComposant* c = L.GetComposant(i);
        if (!c) continue;
        for (int p = 0; p < c->LPa.Count(); ++p) {
            TPastille* pad = c->GetPastille(p);
            // The tables are filled in list order and emplace leaves an existing key alone, so of
            // two pads with the same ID and number, or the same centre, the earlier one is found.
            m_parID.emplace(CleDeux(c->Divers.ID, pad->Numero), pad);
            m_auPoint.emplace(CleDeux(pad->Pos.X, pad->Pos.Y), TAuPoint{pad, c->Divers.ID, i});
        }
    }
}

TPastille* TIndexPastilles::DeID(int32_t ID, int32_t Numero) const
{
    const auto it = m_parID.find(CleDeux(ID, Numero));
    return it == m_parID.end() ? nullptr : it->second;
}

// Finds a pad by its exact centre only. The pointer given back points into the table and lives no
// longer than the index.
const TIndexPastilles::TAuPoint* TIndexPastilles::AuPoint(TPoint P) const
{
    const auto it = m_auPoint.find(CleDeux(P.X, P.Y));
    return it == m_auPoint.end() ? nullptr : &it->second;
}

// L is added to, not emptied, and receives the components' own pads rather than copies.
void TListCom::PastillesDuReseau(int32_t Net, TListObjet& L) const
{
    for (int i = 0; i < Count(); ++i) {
        const TComposant* c = GetComposant(i);
        if (!c) continue;
        for (int p = 0; p < c->LPa.Count(); ++p)
            if (TPastille* pad = c->GetPastille(p); pad && pad->Reseau == Net) L.Add(pad);
    }
}

int32_t TListCom::ComposantsHorsPas(TListObjet& L, double Pas) const
{
    platform::TStringList lignes;
    for (int i = 0; i < Count(); ++i) {
        TComposant* c = GetComposant(i);
        if (c && !c->VerifAupasR(lignes, Pas)) L.Add(c);
    }
    // L is not emptied at the start, so the count includes whatever it already held.
    return L.Count();
}

// C may itself be in the list: it is recognised by its address and skipped.
TComposant* TListCom::ChercherChevauchement(const TComposant& C) const
{
    for (int i = 0; i < Count(); ++i)
        if (TComposant* c = GetComposant(i); c && c != &C && C.Chevauche(*c)) return c;
    return nullptr;
}

// Gives for each position the first component in list order that overlaps the one there, or
// nullptr, as ChercherChevauchement would one by one. The sizes are computed once, a grid limits
// the comparisons, and oversized boxes are handled apart. The result has one entry per list
// position, null entries included.
std::vector<TComposant*> TListCom::ChevauchementsDeTous() const
{
    const int n = Count();
    std::vector<TTaille> tailles(static_cast<size_t>(n));
    std::vector<const TComposant*> composants(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i)
        if (const TComposant* c = GetComposant(i)) {
            composants[static_cast<size_t>(i)] = c;
            c->CalculerTaille(tailles[static_cast<size_t>(i)]);
        }
    // Two sizes cut each other only when their boxes, corners put in order,
    // share a point: the grid gives every candidate, Chevauche's own test
    // decides (the faces, then the sizes, as it computes them).
    auto boite = [&](int i) {
        const TTaille& t = tailles[static_cast<size_t>(i)];
        return TBoite64{std::min(t.Xmin, t.Xmax), std::min(t.Ymin, t.Ymax), std::max(t.Xmin, t.Xmax),
                        std::max(t.Ymin, t.Ymax)};
    };
    // The grid's cells follow the boxes' mean size: the few boxes far larger
    // than most (an empty component's size spans the plane) are kept out of
    // it and looked at one by one, so that they do not make every cell hold
    // the whole board.
    std::vector<int64_t> cotes;
    cotes.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TBoite64 b = boite(i);
        cotes.push_back(std::max(b.Xmax - b.Xmin, b.Ymax - b.Ymin));
    }
    int64_t grand = 0;
    if (n > 0) {
        // nth_element reorders what it works on, so it gets a copy: cotes must stay aligned with
        // the list positions.
        std::vector<int64_t> tri = cotes;
        std::nth_element(tri.begin(), tri.begin() + n / 2, tri.end());
        // The limit is 16 times the median side, which a few huge boxes cannot shift as they would
        // a mean. Sides 10, 12 and 5000 give a median of 12 and a limit of 192, so only 5000 is
        // kept out of the grid. The floor of 1 keeps the limit above zero when the median box has
        // no extent.
        grand = std::max<int64_t>(tri[static_cast<size_t>(n / 2)], 1) * 16;
    }
    std::vector<int> dansGrille, grands;
    // Both lists are filled in increasing position, which the search for the first overlap relies
    // on below.
    for (int i = 0; i < n; ++i) (cotes[static_cast<size_t>(i)] > grand ? grands : dansGrille).push_back(i);
    TGrilleBoites grille;
    grille.Construire(static_cast<int>(dansGrille.size()), [&](int k) { return boite(dansGrille[static_cast<size_t>(k)]); });
    std::vector<TComposant*> resultat(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        const TComposant* a = composants[static_cast<size_t>(i)];
        if (!a) continue;
        auto accepte = [&](int k) {
            const TComposant* b = composants[static_cast<size_t>(k)];
            if (!b || b == a) return false;
            const uint8_t fa = a->Divers.Face, fb = b->Divers.Face;
            // Only the pair fCu and fCo is ruled out by its faces; with other face values the
            // sizes decide.
            if ((fa == fCu && fb == fCo) || (fa == fCo && fb == fCu)) return false;
            return TaillesSeCoupent(tailles[static_cast<size_t>(i)], tailles[static_cast<size_t>(k)]);
        };
        // Positions in the grid are increasing with the list's.
        const int g = grille.Premier(boite(i), [&](int k) { return accepte(dansGrille[static_cast<size_t>(k)]); });
        // The grid's answer is turned back into a list position, -1 for none. The large boxes can
        // then only improve on it by standing earlier: with 7 from the grid and large boxes at 3
        // and 9, 3 is tested, and if it fails the loop stops at 9 and keeps 7.
        int j = g < 0 ? -1 : dansGrille[static_cast<size_t>(g)];
        for (int k : grands) {
            if (j >= 0 && k >= j) break;
            if (accepte(k)) {
                j = k;
                break;
            }
        }
        if (j >= 0) resultat[static_cast<size_t>(i)] = GetComposant(j);
    }
    return resultat;
}

// Counts all names in one walk, where NombreNom would walk the list for each. The keys are views
// of the components' own text, so the table must not be used once a name has changed or a
// component is gone.
std::unordered_map<std::string_view, int32_t, platform::HachageCle, std::equal_to<>> TListCom::NombresParNom() const
{
    std::unordered_map<std::string_view, int32_t, platform::HachageCle, std::equal_to<>> n;
    n.reserve(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        if (const TComposant* c = GetComposant(i)) ++n[c->Champ(1).Text];
    return n;
}

TComposant* TListCom::ComposantVoisin(const TComposant& C, int32_t Marge, int32_t Face) const
{
    TTaille r;
    C.EspaceLibreAutour(Marge, r);
    for (int i = 0; i < Count(); ++i) {
        TComposant* c = GetComposant(i);
        if (!c || c == &C) continue;
        for (int p = 0; p < c->LPa.Count(); ++p) {
            const TPastille* pad = c->GetPastille(p);
            // A negative Face accepts pads of any face.
            if (Face >= 0 && !pad->IsSurFace(Face)) continue;
            // Only the pad's centre is tested, so a pad whose copper alone reaches into the area
            // does not make its component a neighbour.
            if (PointDansRectangleHV(pad->Pos, r.Min(), r.Max())) return c;
        }
    }
    return nullptr;
}

bool TListCom::JuxtaComposant(const TComposant& C) const
{
    for (int i = 0; i < Count(); ++i) {
        const TComposant* c = GetComposant(i);
        if (!c || c == &C) continue;
        for (int a = 0; a < C.LPa.Count(); ++a) {
            const TPastille* pa = C.GetPastille(a);
            for (int b = 0; b < c->LPa.Count(); ++b) {
                const TPastille* pb = c->GetPastille(b);
                // Face is a mask of bits: two pads meet when their centres are equal and at least
                // one face is common to both.
                if (pa->Pos == pb->Pos && (pa->Face & pb->Face) != 0) return true;
            }
        }
    }
    return false;
}

bool TListCom::JuxtaBloc(const TListObjet& L) const
{
    // A block of every component would compare each with the whole list:
    // the pads are filed once by centre and face, with the first two
    // components that have one there (enough to know whether another than C
    // has).
    using TDeux = std::pair<const TComposant*, const TComposant*>;
    // One table for each of the 8 face bits. A pad present on several faces is filed in each of
    // them, so a shared bit becomes a plain lookup by centre.
    std::array<std::unordered_map<uint64_t, TDeux, platform::HachageCle>, 8> parFace;
    for (int i = 0; i < Count(); ++i) {
        const TComposant* c = GetComposant(i);
        if (!c) continue;
        for (int p = 0; p < c->LPa.Count(); ++p) {
            const TPastille* pad = c->GetPastille(p);
            for (size_t f = 0; f < parFace.size(); ++f) {
                if ((pad->Face & (1u << f)) == 0) continue;
                auto [it, nouveau] = parFace[f].try_emplace(CleDeux(pad->Pos.X, pad->Pos.Y), TDeux{c, nullptr});
                // The second place is taken only by a component different from the first, so
                // several pads of one component at the same spot do not count as two.
                if (!nouveau && it->second.first != c && !it->second.second) it->second.second = c;
            }
        }
    }
    for (int i = 0; i < L.Count(); ++i) {
        const TComposant* c = L.Objet<TComposant>(i);
        if (!c) continue;
        for (int a = 0; a < c->LPa.Count(); ++a) {
            const TPastille* pa = c->GetPastille(a);
            for (size_t f = 0; f < parFace.size(); ++f) {
                if ((pa->Face & (1u << f)) == 0) continue;
                const auto it = parFace[f].find(CleDeux(pa->Pos.X, pa->Pos.Y));
                // For A and B sharing a spot, the entry is {A, B}: seen from A the second place is
                // filled, seen from B the first is another component. Both give true. The other
                // component may belong to the block as well.
                if (it != parFace[f].end() && (it->second.first != c || it->second.second)) return true;
            }
        }
    }
    return false;
}

// When several components carry the same ID, the search goes on past those that lack the pad
// Numero.
TPastille* TListCom::PastilleDeID(int32_t ID, int32_t Numero) const
{
    for (int i = 0; i < Count(); ++i) {
        const TComposant* c = GetComposant(i);
        if (!c || c->Divers.ID != ID) continue;
        if (TPastille* p = c->PastilleExiste(Numero)) return p;
    }
    return nullptr;
}

// Components sharing a name are tried in turn until one has the pad, and ID then tells which one
// it was. ID is left as it was when nothing is found.
TPastille* TListCom::PastilleDeNom(const std::string& Nom, int32_t Numero, int32_t& ID) const
{
    for (int i = 0; i < Count(); ++i) {
        const TComposant* c = GetComposant(i);
        if (!c || c->Champ(1).Text != Nom) continue;
        if (TPastille* p = c->PastilleExiste(Numero)) {
            ID = c->Divers.ID;
            return p;
        }
    }
    return nullptr;
}

// Order 1 sorts by name without regard to case, order 2 by increasing number of pads. Other values
// leave the list as it is.
void TListCom::TrierSelonOrdre(int32_t Ordre)
{
    if (Ordre == 1) {
        Sort([](TObject* a, TObject* b) {
            return platform::ComparerSansCasse(static_cast<TComposant*>(a)->Champ(1).Text,
                                               static_cast<TComposant*>(b)->Champ(1).Text);
        });
    } else if (Ordre == 2) {
        Sort([](TObject* a, TObject* b) {
            const int na = static_cast<TComposant*>(a)->LPa.Count();
            const int nb = static_cast<TComposant*>(b)->LPa.Count();
            return na < nb ? -1 : (na > nb ? 1 : 0);
        });
    }
}

// Regroups the list by designator and, with Renommer, numbers each group from 1. Groups follow the
// first appearance of their designator, but inside a group the order is reversed. R5, C2, R9
// become R9, R5, C2, renamed R1, R2, C1.
void TListCom::Renumeroter(bool Renommer)
{
    platform::TTableCle<std::string, std::vector<TComposant*>> groupes;
    std::vector<std::string> ordre;
    // Walking from the end is what reverses each group; the walk below, from the start, fixes the
    // order of the groups.
    for (int i = Count() - 1; i >= 0; --i)
        if (TComposant* c = GetComposant(i)) groupes[c->Divers.Designator].push_back(c);
    platform::TEnsembleCle<std::string> vus;
    for (int i = 0; i < Count(); ++i)
        if (const TComposant* c = GetComposant(i); c && vus.insert(c->Divers.Designator).second)
            ordre.push_back(c->Divers.Designator);
    std::vector<TObject*> resultat;
    for (const std::string& prefixe : ordre) {
        int32_t k = 0;
        for (TComposant* c : groupes[prefixe]) {
            ++k;
            if (Renommer) c->Champ(1).Text = prefixe + platform::IntToStr(k);
            resultat.push_back(c);
        }
    }
    RemplacerElements(*this, resultat);
}

// Places the components in rows from Origine. x and y are the next free corner and H the tallest
// component of the current row; the lambdas below share and advance all three. Modes 0 and 1 both
// fill rows up to Limite.X, while mode 2 takes its row width from a first row of components and
// does not use Limite.
void TListCom::Ranger(TPoint Origine, TPoint Limite, int32_t Mode)
{
    if (Mode < 0 || Mode > 2 || Count() == 0) return;
    constexpr int32_t Ecart = 508;
    int32_t x = Origine.X, y = Origine.Y, H = 0;
    auto dimensions = [](const TComposant& c, int32_t& w, int32_t& h) {
        TTaille r;
        c.CalculerTaille(r);
        // A component without anything to measure takes no room.
        if (r.Xmin > r.Xmax || r.Ymin > r.Ymax) {
            w = h = 0;
            return;
        }
        w = platform::SoustraireVerifie(r.Xmax, r.Xmin);
        h = platform::SoustraireVerifie(r.Ymax, r.Ymin);
    };
    auto placer = [&](TComposant& c, int32_t w, int32_t h) {
        // The cell is the component's size plus the gap on both axes: with x at 0 and a width of
        // 2000, the next component starts at 2508.
        const int32_t x2 = AjouterVerifie(AjouterVerifie(x, w), Ecart);
        const int32_t y2 = AjouterVerifie(AjouterVerifie(y, h), Ecart);
        c.Centrer(x, y, x2, y2, false);
        x = x2;
        H = std::max(H, h);
    };
    auto enLignes = [&](int debut, int32_t debutLigne, int32_t limite) {
        for (int i = debut; i < Count(); ++i) {
            TComposant* c = GetComposant(i);
            if (!c) continue;
            int32_t w, h;
            dimensions(*c, w, h);
            // The width is tested once, before placing, so a component wider than the row is still
            // placed, at the start of a new one. The row advances by its tallest component plus
            // the gap, and H restarts at 0 for the next.
            if (AjouterVerifie(x, w) > limite) {
                y = AjouterVerifie(AjouterVerifie(y, H), Ecart);
                H = 0;
                x = debutLigne;
            }
            placer(*c, w, h);
        }
    };

    if (Mode == 0 || Mode == 1) {
        enLignes(0, Origine.X, Limite.X);
        return;
    }
    // The first row holds about the square root of the count: 16 components give 4, reduced to 2,
    // so 3 are placed. The minimum keeps short lists within bounds.
    int32_t k = platform::Round(std::sqrt(double(Count())));
    if (k > 2) k -= 2;
    const int premiere = std::min(k + 1, Count());
    for (int i = 0; i < premiere; ++i) {
        TComposant* c = GetComposant(i);
        if (!c) continue;
        int32_t w, h;
        dimensions(*c, w, h);
        placer(*c, w, h);
    }
    // The limit must be taken before x is moved back, since x still marks the end of the first row
    // here. The following rows start one gap to the right of Origine.X.
    const int32_t limite = AjouterVerifie(x, Origine.X);
    x = AjouterVerifie(Origine.X, Ecart);
    y = AjouterVerifie(AjouterVerifie(Origine.Y, H), Ecart);
    H = 0;
    enLignes(premiere, x, limite);
}

std::string TexteNombreMax(std::string_view Quoi, int32_t Max)
{
    return "Le nombre de " + std::string(Quoi) + " ne peut dépasser " + platform::IntToStr(Max) + ".";
}

std::string TexteNombreComposantMax() { return TexteNombreMax("composants", NombreComposantMax); }

std::string TexteNombrePastilleMax() { return TexteNombreMax("pastilles", NombrePastilleMax); }

std::string TexteNombreSommetsTyponMax() { return TexteNombreMax("sommets", NombreSommetsTyponMax); }

// Gives the message of the first limit exceeded, or an empty text when everything fits. The
// numbers of elements are checked before the vertices are counted.
std::string DepassementDessin(const TListObjet& contours, const TListObjet& arcs, const TListObjet& zones,
                              int64_t& sommets)
{
    if (contours.Count() > NombreDessinsMax) return TexteNombreMax("contours", NombreDessinsMax);
    if (arcs.Count() > NombreDessinsMax) return TexteNombreMax("cercles et arcs", NombreDessinsMax);
    if (zones.Count() > NombreDessinsMax) return TexteNombreMax("zones de dessin", NombreDessinsMax);
    for (int i = 0; i < zones.Count(); ++i)
        if (const auto* z = zones.Objet<TZoneDessin>(i)) {
            if (z->Count() > NombreSommetsPolygoneMax) return TexteNombreSommetsPolygoneMax();
            // sommets is the caller's running total: passing the same variable for several
            // drawings applies the limit to their sum.
            if ((sommets += z->Count()) > NombreSommetsTyponMax) return TexteNombreSommetsTyponMax();
        }
    return {};
}

TNouveauxID::TNouveauxID(const TListCom& L)
{
    m_pris.reserve(size_t(L.Count()));
    for (int i = 0; i < L.Count(); ++i)
        if (const TComposant* c = L.GetComposant(i)) m_pris.push_back(c->Divers.ID);
    std::sort(m_pris.begin(), m_pris.end());
}

// Gives free IDs in increasing order by moving through the sorted IDs just once over all calls.
// With m_id at 1 and 1, 2, 4 taken, the calls give 3, then 5. Duplicates and IDs below m_id are
// stepped over without advancing it.
int32_t TNouveauxID::Suivant()
{
    while (m_k < m_pris.size() && m_pris[m_k] <= m_id) {
        if (m_pris[m_k] == m_id) ++m_id;
        ++m_k;
    }
    return m_id++;
}

// Chains the components of equal name by position: m_premier holds the first one, m_suivant the
// next for each position, -1 ending the chain. Names A, B, A give A its first at 0, followed by 2.
TIndexNoms::TIndexNoms(const TListCom& L) : m_liste(L), m_suivant(size_t(L.Count()), -1)
{
    m_premier.reserve(size_t(L.Count()));
    // Walked from the end, so that each name's chain runs in list order.
    for (int i = L.Count() - 1; i >= 0; --i) {
        const TComposant* c = L.GetComposant(i);
        if (!c) continue;
        auto [it, nouveau] = m_premier.try_emplace(c->Champ(1).Text, i);
        if (!nouveau) {
            m_suivant[size_t(i)] = it->second;
            it->second = i;
        }
    }
}

TComposant* TIndexNoms::ChercherNom(std::string_view Nom) const
{
    const auto it = m_premier.find(Nom);
    return it == m_premier.end() ? nullptr : m_liste.GetComposant(it->second);
}

// Follows the chain of components named Nom and gives the first pad with the number, as
// TListCom::PastilleDeNom does without an index. ID is written only on success.
TPastille* TIndexNoms::PastilleDeNom(std::string_view Nom, int32_t Numero, int32_t& ID) const
{
    // Beyond a few pads, a component's pads are looked up by number: a net
    // may name every pin of a footprint of thousands.
    constexpr int PeuDePastilles = 32;
    const auto it = m_premier.find(Nom);
    for (int i = it == m_premier.end() ? -1 : it->second; i >= 0; i = m_suivant[size_t(i)]) {
        const TComposant* c = m_liste.GetComposant(i);
        TPastille* p = nullptr;
        if (c->LPa.Count() <= PeuDePastilles) {
            p = c->PastilleExiste(Numero);
        } else {
            // The table of a large component is built the first time it is asked for and kept for
            // later calls. If a number occurs twice, try_emplace keeps the first pad.
            auto [pads, nouveau] = m_pastilles.try_emplace(c);
            if (nouveau)
                for (int k = 0; k < c->LPa.Count(); ++k) pads->second.try_emplace(c->GetPastille(k)->Numero, c->GetPastille(k));
            const auto trouve = pads->second.find(Numero);
            if (trouve != pads->second.end()) p = trouve->second;
        }
        if (p) {
            ID = c->Divers.ID;
            return p;
        }
    }
    return nullptr;
}
