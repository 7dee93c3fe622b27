/*
 * Answers questions about a schematic's connections, such as which wires end at, pass through or
 * meet at a point, and how many labels share a name. The wires come from an index built here or
 * from one lent by the caller, which may hold more wires than the list; m_element and m_dansListe
 * then translate and filter its positions. The other objects are indexed once, at construction, so
 * later changes to them are not seen. Several const queries share the buffer m_tampon, so one
 * object must not be queried from two threads at once.
 */
#include "schematic/model/connexionIndexee.h"

#include <algorithm>
#include <vector>

#include "schematic/model/FilBus.h"
#include "schematic/model/ListSym.h"
#include "schematic/model/Symbole.h"

namespace {

std::vector<TFilBus*> ElementsDe(const TListFBu& Fils)
{
    std::vector<TFilBus*> v;
    v.reserve(static_cast<size_t>(Fils.Count()));
    for (int i = 0; i < Fils.Count(); ++i) v.push_back(Fils.Fil(i));
    return v;
}

} // namespace

// m_index points into m_propre, which therefore has to be initialised first, that is, declared
// before it in the class.
TConnexionIndexee::TConnexionIndexee(const TListFBu& Fils, const TListJon& Jonctions, const TListSym& Symboles,
                                     const TListEntB& EntreBus, const TListLab& Labels)
    : m_propre(std::in_place, ElementsDe(Fils)), m_index(&*m_propre), m_jonctions(Jonctions)
{
    IndexerAutres(Symboles, EntreBus, Labels);
}

// The lent index is kept by address and must outlive this object, unless the constructor falls
// back on its own.
TConnexionIndexee::TConnexionIndexee(const TIndexFils& Index, const TListFBu& Fils, const TListJon& Jonctions,
                                     const TListSym& Symboles, const TListEntB& EntreBus, const TListLab& Labels)
    : m_index(&Index), m_jonctions(Jonctions)
{
    // The list's wires are found in the index's order, one pass over both.
    m_element.reserve(static_cast<size_t>(Fils.Count()));
    m_dansListe.assign(static_cast<size_t>(Index.Count()), 0);
    int32_t j = 0;
    // With index wires A, B, X, C and a list A, C, m_element becomes {0, 3} and m_dansListe {1, 0,
    // 0, 1}. Since j never goes back, the list must follow the index's order.
    for (int i = 0; i < Fils.Count(); ++i) {
        while (j < Index.Count() && Index.Fil(j) != Fils.Fil(i)) ++j;
        if (j == Index.Count()) break;
        m_element.push_back(j);
        m_dansListe[static_cast<size_t>(j)] = 1;
        ++j;
    }
    // A wire was missing from the index or out of order. The partial tables are dropped and an
    // index is built from the list alone, whose positions need no translation.
    if (m_element.size() != static_cast<size_t>(Fils.Count())) {
        m_element.clear();
        m_dansListe.clear();
        m_propre.emplace(ElementsDe(Fils));
        m_index = &*m_propre;
    }
    IndexerAutres(Symboles, EntreBus, Labels);
}

void TConnexionIndexee::IndexerAutres(const TListSym& Symboles, const TListEntB& EntreBus, const TListLab& Labels)
{
    for (int i = 0; i < Labels.Count(); ++i) {
        const TLabele& l = *Labels.Label(i);
        m_labels.Ajouter(l.Folio, l.GetPosition(), i);
        ++m_nomsLabels[l.Text];
    }
    int32_t n = 0;
    // Visible pins are numbered in one run across the symbols, power symbols included.
    for (int i = 0; i < Symboles.Count(); ++i) {
        const TSymbole& s = *Symboles.Symbole(i);
        for (int j = 0; j < s.LBr.Count(); ++j)
            if (s.BrocheVisible(*s.Broche(j))) m_broches.Ajouter(s.Folio, s.Broche(j)->Pos, n++);
    }
    for (int i = 0; i < EntreBus.Count(); ++i) {
        const TEntreBus& e = *EntreBus.Entree(i);
        m_entrees.Ajouter(e.Folio, e.A1, i);
        ++m_nomsEntrees[e.Text];
    }
}

int32_t TConnexionIndexee::NombreDeFil_Bout(TPoint P, int32_t Folio) const
{
    int32_t n = 0;
    // The index also holds buses and possibly wires outside the list, so both are filtered out
    // here.
    for (const auto& e : m_index->AuBout(Folio, P))
        if (DansListe(e.Item) && m_index->Fil(e.Item)->Tipe == fil) ++n;
    return n;
}

TFilBus* TConnexionIndexee::BrocheToFil(const TBroche& B, int32_t Folio) const
{
    for (const auto& e : m_index->AuBout(Folio, B.Pos))
        if (DansListe(e.Item) && m_index->Fil(e.Item)->Tipe == fil) return m_index->Fil(e.Item);
    return nullptr;
}

// Code is meaningful only when the result is true; it then describes the first matching wire.
bool TConnexionIndexee::PointSurFilHV(TPoint P, int32_t Folio, TPositionSD& Code) const
{
    for (int32_t i : FilsSur(Folio, P)) {
        const TFilBus& f = *m_index->Fil(i);
        if (f.Tipe == fil && f.HoriVerti() && f.PointSurHV(P, Code)) return true;
    }
    return false;
}

bool TConnexionIndexee::PointSurBusHV(TPoint P, int32_t Folio) const
{
    for (int32_t i : FilsSur(Folio, P))
        if (m_index->Fil(i)->Tipe == bus && m_index->Fil(i)->HoriVerti()) return true;
    return false;
}

bool TConnexionIndexee::Rencontre(int Fil, bool enLigne, TPoint& P) const
{
    // Fil is a position in the list, while the neighbours are positions in the index.
    const int32_t element = Element(Fil);
    const TFilBus& f = *m_index->Fil(element);
    for (int32_t i : m_index->Voisins(element)) {
        if (i == element || !DansListe(i)) continue;
        const TFilBus& autre = *m_index->Fil(i);
        if (autre.Tipe != fil || autre.Folio != f.Folio) continue;
        // In line, the contact alone is enough. For a T, a junction at the meeting point rules the
        // pair out and the search goes on with the next neighbour, so P is valid only on true.
        if (enLigne) {
            if (f.CoupantEnIAvec(autre, P)) return true;
        } else if (f.CoupantEnTAvec(autre, P) && !m_jonctions.Present(f.Folio, P)) {
            return true;
        }
    }
    return false;
}

bool TConnexionIndexee::FilEnI(int Fil, TPoint& P) const
{
    return Rencontre(Fil, true, P);
}

bool TConnexionIndexee::FilEnTSansJonction(int Fil, TPoint& P) const
{
    return Rencontre(Fil, false, P);
}

// The reference is to the shared buffer: the next call, or NombreLabelSurFil, overwrites it, so a
// caller must finish its loop before asking again.
const std::vector<int32_t>& TConnexionIndexee::FilsSur(int32_t Folio, TPoint P) const
{
    m_tampon.clear();
    m_index->Sur(Folio, P, m_tampon);
    // An empty m_dansListe means that the index holds just the list's wires, so there is nothing
    // to filter.
    if (!m_dansListe.empty())
        m_tampon.erase(std::remove_if(m_tampon.begin(), m_tampon.end(), [this](int32_t i) { return !DansListe(i); }),
                       m_tampon.end());
    return m_tampon;
}

bool TConnexionIndexee::FilPassantPar(int32_t Folio, TPoint P) const
{
    for (int32_t i : FilsSur(Folio, P))
        if (m_index->Fil(i)->Tipe == fil) return true;
    return false;
}

bool TConnexionIndexee::JonctionSurFil(const TJonction& J) const
{
    return FilPassantPar(J.Folio, J.GetPosition());
}

bool TConnexionIndexee::LabelSurFil(const TLabele& L) const
{
    return FilPassantPar(L.Folio, L.GetPosition());
}

bool TConnexionIndexee::CroisementFilAuPoint(TPoint P, int32_t Folio) const
{
    int32_t n = 0;
    TPositionSD code;
    for (int32_t i : FilsSur(Folio, P)) {
        const TFilBus& f = *m_index->Fil(i);
        // Only wires on which PointSurHV reports pEntre are counted. Two such wires at P make n
        // equal 2, which is a crossing unless a junction is present there.
        if (f.Tipe == fil && f.PointSurHV(P, code) && code == pEntre) ++n;
    }
    return n >= 2 && !m_jonctions.Present(Folio, P);
}

int32_t TConnexionIndexee::NombreLabelSurFil(const TFilBus& F) const
{
    // Borrowing the buffer is harmless to this result, as only its size is returned, but it ends
    // the use of a list obtained from FilsSur.
    std::vector<int32_t>& v = m_tampon;
    v.clear();
    m_labels.SurFil(F, v);
    return static_cast<int32_t>(v.size());
}

int32_t TConnexionIndexee::NombreLabelDeMemeNom(const std::string& Texte) const
{
    // The text must match exactly, and the count covers every sheet. Looking up with find leaves
    // the table unchanged when the name is unknown.
    auto it = m_nomsLabels.find(Texte);
    return it == m_nomsLabels.end() ? 0 : it->second;
}

int32_t TConnexionIndexee::NombreEntreBusDeMemeNom(const std::string& Texte) const
{
    // An entry counts itself, so a result of 1 means that no other bus entry bears this text.
    auto it = m_nomsEntrees.find(Texte);
    return it == m_nomsEntrees.end() ? 0 : it->second;
}
