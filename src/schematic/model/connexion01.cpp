#include "schematic/model/connexion01.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/Geometrie.h"
#include "platform/Conversions.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/ListSym.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/VRE.h"

// ---------------------------------------------------------------- TRech

TRech::TRech(bool avecFil)
{
    if (avecFil) {
        Fil = new TFilBus;
        FilCree = true;
    }
}

TRech::~TRech()
{
    // A record's own zero-length wire never reaches the document.
    if (FilCree) delete Fil;
}

bool TRech::RelieA(const TRech& autre, const TListJon& Jonctions) const
{
    if (Fil && autre.Fil) {
        const TIndexJonctions index(Jonctions);
        if (FilsBienRelies(*Fil, *autre.Fil, index)) return true;
    }
    if (!Nomme() || !autre.Nomme()) return false;
    return Label1 == autre.Label1 || Label1 == autre.Label2 || Label2 == autre.Label1 || Label2 == autre.Label2;
}

// ---------------------------------------------------------------- TListRech

TListRech::TListRech() = default;

TListRech::~TListRech()
{
    FreeObjetPointe();
}

namespace {

void NommerSelonLabels(TRech& r, const TFilBus& f, const TListLab& Labels, const TIndexPoints& indexLabels)
{
    // Only the first two labels lying on the element count, in list order.
    std::vector<int32_t> surFil;
    indexLabels.SurFil(f, surFil);
    if (surFil.empty()) return;
    r.Label1 = Labels.Label(surFil[0])->Text;
    r.Label2 = surFil.size() > 1 ? Labels.Label(surFil[1])->Text : r.Label1;
}

} // namespace

void TListRech::Init(TListSym& Symboles, TListFBu& Fils, TListEntB& EntreBus, TListLab& Labels, TListJon& Jonctions)
{
    LSymbole = &Symboles;
    LJonction = &Jonctions;

    TIndexPoints indexLabels;
    for (int i = 0; i < Labels.Count(); ++i) indexLabels.Ajouter(Labels.Label(i)->Folio, Labels.Label(i)->GetPosition(), i);

    for (int i = 0; i < Fils.Count(); ++i) {
        auto* r = new TRech;
        r->Fil = Fils.Fil(i);
        NommerSelonLabels(*r, *r->Fil, Labels, indexLabels);
        Add(r);
    }

    if (ParamVRE.Action != Gen_CIR) {
        // The elements on both sides of a current probe share the probe's own name.
        std::vector<TFilBus*> elements;
        for (int i = 0; i < Fils.Count(); ++i) elements.push_back(Fils.Fil(i));
        const TIndexFils indexFils(std::move(elements));
        for (int i = 0; i < Symboles.Count(); ++i) {
            const TSymbole& s = *Symboles.Symbole(i);
            if (s.Divers.Special != sSondeI) continue;
            const std::string nom = "#Symbole" + platform::IntToStr(i);
            for (int j = 0; j < s.LBr.Count(); ++j) {
                std::vector<int32_t> sur;
                indexFils.Sur(s.Folio, s.Broche(j)->Pos, sur);
                for (int32_t k : sur) {
                    auto* r = new TRech;
                    r->Fil = indexFils.Fil(k);
                    r->Label1 = r->Label2 = nom;
                    Add(r);
                }
            }
        }
    }

    for (int i = 0; i < Symboles.Count(); ++i) {
        const TSymbole& s = *Symboles.Symbole(i);
        if (!s.IsAlim()) continue;
        auto* r = new TRech(true);
        r->Fil->A1 = r->Fil->A2 = s.Broche(0)->Pos;
        r->Fil->Folio = s.Folio;
        r->Label1 = r->Label2 = s.Champ[1].Text;
        Add(r);
    }

    for (int i = 0; i < EntreBus.Count(); ++i) {
        const TEntreBus& e = *EntreBus.Entree(i);
        auto* r = new TRech(true);
        r->Fil->A1 = r->Fil->A2 = e.A1;
        r->Fil->Folio = e.Folio;
        r->Label1 = r->Label2 = e.Text;
        Add(r);
    }

    Indexer();
}

void TListRech::Indexer()
{
    const int n = Count();
    std::vector<TFilBus*> fils;
    std::unordered_map<const TFilBus*, int32_t> numeroFil;
    m_filDeRech.assign(static_cast<size_t>(n), -1);
    m_rechDuFil.clear();
    m_position.clear();
    m_noms.clear();
    for (int i = 0; i < n; ++i) {
        const TRech* r = Rech(i);
        m_position[r] = i;
        auto [it, nouveau] = numeroFil.try_emplace(r->Fil, static_cast<int32_t>(fils.size()));
        if (nouveau) {
            fils.push_back(r->Fil);
            m_rechDuFil.emplace_back();
        }
        m_filDeRech[static_cast<size_t>(i)] = it->second;
        m_rechDuFil[static_cast<size_t>(it->second)].push_back(i);
        if (r->Nomme()) {
            m_noms[r->Label1].push_back(i);
            if (r->Label2 != r->Label1) m_noms[r->Label2].push_back(i);
        }
    }
    m_fils = std::make_unique<TIndexFils>(std::move(fils));
    m_jonctions = std::make_unique<TIndexJonctions>(*LJonction);
    m_vivant.assign(static_cast<size_t>(n), 1);
    m_marque.assign(static_cast<size_t>(n), 0);
    m_premier = 0;
    m_restants = n;
    m_brochesSymboles = -1;
}

int32_t TListRech::Position(const TRech* r) const
{
    auto it = m_position.find(r);
    return it == m_position.end() ? -1 : it->second;
}

TRech* TListRech::PremierRestant() const
{
    while (m_premier < static_cast<int32_t>(m_vivant.size()) && !m_vivant[static_cast<size_t>(m_premier)]) ++m_premier;
    return m_premier < static_cast<int32_t>(m_vivant.size()) ? Rech(m_premier) : nullptr;
}

void TListRech::ChercherReseau(TRech* Germe, TListObjet& Reseau)
{
    Reseau.Clear();
    const int32_t g = Position(Germe);
    if (g < 0 || !m_vivant[static_cast<size_t>(g)]) return;

    // Walking the members in the order they joined, each one adding its
    // unmet neighbours in list order, gives the same net in the same order
    // as repeating passes over the whole list until nothing is added.
    std::vector<int32_t> membres{g};
    m_marque[static_cast<size_t>(g)] = 1;
    std::unordered_set<std::string> nomsVus;
    std::vector<int32_t> voisinsFil, candidats;
    std::vector<TPoint> jonctions;
    for (size_t k = 0; k < membres.size(); ++k) {
        const int32_t m = membres[k];
        const TRech& rm = *Rech(m);
        const int32_t fm = m_filDeRech[static_cast<size_t>(m)];
        candidats.clear();
        voisinsFil.clear();
        m_fils->Voisins(fm, voisinsFil);
        // Wires crossing this one at a junction share neither an end nor a T.
        jonctions.clear();
        m_jonctions->SurFil(*m_fils->Fil(fm), jonctions);
        for (TPoint j : jonctions) m_fils->Sur(m_fils->Fil(fm)->Folio, j, voisinsFil);
        TrierUnique(voisinsFil);
        for (int32_t c : voisinsFil)
            if (FilsBienRelies(*m_fils->Fil(c), *m_fils->Fil(fm), *m_jonctions))
                for (int32_t r : m_rechDuFil[static_cast<size_t>(c)]) candidats.push_back(r);
        // Every record of a name joins the first time the name is met, so a
        // name already met adds nothing new.
        if (rm.Nomme())
            for (const std::string* nom : {&rm.Label1, &rm.Label2})
                if (nomsVus.insert(*nom).second)
                    if (auto it = m_noms.find(*nom); it != m_noms.end())
                        candidats.insert(candidats.end(), it->second.begin(), it->second.end());
        TrierUnique(candidats);
        for (int32_t r : candidats)
            if (m_vivant[static_cast<size_t>(r)] && !m_marque[static_cast<size_t>(r)]) {
                m_marque[static_cast<size_t>(r)] = 1;
                membres.push_back(r);
            }
    }
    for (int32_t m : membres) {
        m_marque[static_cast<size_t>(m)] = 0;
        Reseau.Add(Rech(m));
    }
}

void TListRech::LibererReseau(const TListObjet& Reseau)
{
    for (int i = 0; i < Reseau.Count(); ++i) {
        const int32_t p = Position(Reseau.Objet<TRech>(i));
        if (p < 0 || !m_vivant[static_cast<size_t>(p)]) continue;
        m_vivant[static_cast<size_t>(p)] = 0;
        --m_restants;
        TObject* r = Items(p);
        SetItems(p, nullptr);
        m_position.erase(r);
        delete r;
    }
}

void TListRech::RemplacerNoms(const std::function<std::string(const std::string&)>& Nouveau)
{
    m_noms.clear();
    for (int i = 0; i < Count(); ++i) {
        TRech* r = Rech(i);
        if (!r) continue;
        r->Label1 = Nouveau(r->Label1);
        r->Label2 = Nouveau(r->Label2);
        if (r->Nomme()) {
            m_noms[r->Label1].push_back(i);
            if (r->Label2 != r->Label1) m_noms[r->Label2].push_back(i);
        }
    }
}

void TListRech::BrocheUnReseau(TRech* Germe, TListObjet& Broches, TListObjet* Symboles)
{
    TListObjet reseau;
    ChercherReseau(Germe, reseau);
    BrocheDuReseau(reseau, Broches, Symboles);
    LibererReseau(reseau);
}

void TListRech::IndexerBroches()
{
    const int n = LSymbole ? LSymbole->Count() : 0;
    const TObject* premier = n ? LSymbole->First() : nullptr;
    const TObject* dernier = n ? LSymbole->Last() : nullptr;
    if (n == m_brochesSymboles && premier == m_brochesPremier && dernier == m_brochesDernier) return;
    m_broches.clear();
    for (int i = 0; i < n; ++i) {
        const TSymbole& s = *LSymbole->Symbole(i);
        if (s.IsAlim()) continue;
        for (int j = 0; j < s.LBr.Count(); ++j)
            if (s.BrocheVisible(*s.Broche(j))) m_broches[{s.Folio, s.Broche(j)->Pos}].push_back({i, j});
    }
    m_brochesSymboles = n;
    m_brochesPremier = premier;
    m_brochesDernier = dernier;
}

void TListRech::BrocheDuReseau(const TListObjet& Reseau, TListObjet& Broches, TListObjet* Symboles)
{
    IndexerBroches();
    std::vector<std::pair<int32_t, int32_t>> trouvees;
    for (int i = 0; i < Reseau.Count(); ++i) {
        const TFilBus& f = *Reseau.Objet<TRech>(i)->Fil;
        for (TPoint P : {f.A1, f.A2})
            if (auto it = m_broches.find({f.Folio, P}); it != m_broches.end())
                for (const TBrocheIndexee& b : it->second) trouvees.emplace_back(b.Symbole, b.Broche);
    }
    std::sort(trouvees.begin(), trouvees.end());
    trouvees.erase(std::unique(trouvees.begin(), trouvees.end()), trouvees.end());
    for (auto [s, j] : trouvees) {
        TSymbole* symb = LSymbole->Symbole(s);
        Broches.Add(symb->Broche(j));
        if (Symboles) Symboles->Add(symb);
    }
}

TRech* TListRech::BrocheRelieAuReseau(const TListObjet& Reseau, const TSymbole& S, const TBroche& B) const
{
    if (!S.BrocheVisible(B)) return nullptr;
    for (int i = 0; i < Reseau.Count(); ++i) {
        TRech* r = Reseau.Objet<TRech>(i);
        if (r->Fil->Folio == S.Folio && (MemePoint(r->Fil->A1, B.Pos) || MemePoint(r->Fil->A2, B.Pos))) return r;
    }
    return nullptr;
}

std::string TListRech::LabelDuReseau(const TListObjet& Reseau)
{
    for (int i = 0; i < Reseau.Count(); ++i) {
        const TRech* r = Reseau.Objet<TRech>(i);
        if (!r->Label1.empty()) return r->Label1;
        if (!r->Label2.empty()) return r->Label2;
    }
    return {};
}

int32_t TListRech::NbFilSupLongueur(const TListObjet& Reseau, double L)
{
    int32_t n = 0;
    for (int i = 0; i < Reseau.Count(); ++i) {
        const TRech* r = Reseau.Objet<TRech>(i);
        if (!r->FilCree && r->Fil->Longueur() > L) ++n;
    }
    return n;
}

TRech* TListRech::IndexDuFil(const TFilBus* Fil) const
{
    for (int i = 0; i < Count(); ++i) {
        TRech* r = Rech(i);
        if (r && r->Fil == Fil) return r;
    }
    return nullptr;
}

void TListRech::ChercherReseauFil(const TFilBus* Fil, TListObjet& Fils)
{
    TRech* r = IndexDuFil(Fil);
    if (!r) return;
    TListObjet reseau;
    ChercherReseau(r, reseau);
    std::unordered_set<const TObject*> deja(Fils.Elements().begin(), Fils.Elements().end());
    for (int i = 0; i < reseau.Count(); ++i) {
        TFilBus* f = reseau.Objet<TRech>(i)->Fil;
        if (deja.insert(f).second) Fils.Add(f);
    }
}
