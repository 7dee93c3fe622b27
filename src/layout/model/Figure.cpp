#include "layout/model/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "layout/model/CoinPiste.h"
#include "layout/model/Composant.h"
#include "layout/model/Geometrique.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"
#include "platform/Conversions.h"

using platform::AjouterVerifie;
using platform::IntToStr;
using platform::SoustraireVerifie;

namespace {

// Messages are let through and the progress text refreshed every so many
// figures: enough for the windows to repaint and Esc to be seen at once,
// few enough not to cost more than the search on a large board.
constexpr int PasPompe = 32;
constexpr int PasAffichage = 64;
constexpr double IntervalleAffichage = 0.05 / 86400; // in days, as the progress sink's clock

TSetFace FaceDeSegment(uint8_t f) { return f <= 7 ? static_cast<TSetFace>(1u << f) : 0; }

// The key of the figures numbered together: pieces of one track and strap
// ends (genre 0) by number and faces, shapes of one pad (genre 3) by number.
int64_t CleNumero(int32_t Numero, uint8_t Genre, TSetFace Faces)
{
    return (static_cast<int64_t>(Numero) << 8) | (static_cast<int64_t>(Genre) << 2) | (Faces & 3);
}

// Boxes touch, edges included.
bool BoitesSeTouchent(const TBoite64& a, const TBoite64& b)
{
    return !(a.Xmax < b.Xmin || a.Xmin > b.Xmax || a.Ymax < b.Ymin || a.Ymin > b.Ymax);
}

TBoite64 Reunion(const TBoite64& a, const TBoite64& b)
{
    return {std::min(a.Xmin, b.Xmin), std::min(a.Ymin, b.Ymin), std::max(a.Xmax, b.Xmax), std::max(a.Ymax, b.Ymax)};
}

bool Numerotee(const TFigureCompacte& F)
{
    return F.Genre == GenreFigureFace || (F.Genre == GenreFigureSimple && F.Numero != NumeroFigureAucun);
}

// Adds the figures of a shape of pad Pad at its position.
void AjouterForme(TListFigure& L, const TDimPastille& D, TPoint Pos, uint8_t Genre, TComposant* C, TPastille& Pad,
                  int32_t Numero, TSetFace Face)
{
    auto ajouter = [&](const auto& forme) { L.Ajouter(forme, Genre, C, &Pad, Numero, Face); };
    switch (D.Forme) {
    case fRonde:
    case fHexa:
    case fOcto:
        ajouter(TCercle(Pos, D.L / 2));
        return;
    case fRect:
    case fRA:
    case fCarre:
    case fEli:
        break;
    default:
        if (!FormeExcentree(D.Forme)) return;
        {
            const TPoint d = GetDecalageForme(D);
            Pos = {AjouterVerifie(Pos.X, d.X), AjouterVerifie(Pos.Y, d.Y)};
        }
        break;
    }
    const int32_t l = D.L / 2;
    const int32_t h = D.Forme == fCarre ? l : D.H / 2;
    const TPoint c1{SoustraireVerifie(Pos.X, l), AjouterVerifie(Pos.Y, h)};
    const TPoint c2{AjouterVerifie(Pos.X, l), AjouterVerifie(Pos.Y, h)};
    const TPoint c3{SoustraireVerifie(Pos.X, l), SoustraireVerifie(Pos.Y, h)};
    const TPoint c4{AjouterVerifie(Pos.X, l), SoustraireVerifie(Pos.Y, h)};
    ajouter(TSegDroite(c1, c2)); // top
    ajouter(TSegDroite(c2, c4)); // right
    ajouter(TSegDroite(c4, c3)); // bottom
    ajouter(TSegDroite(c3, c1)); // left
}

void FiguresSegment(TListFigure& L, TSegment& S, int32_t Mode)
{
    const TSetFace face = FaceDeSegment(S.Face);
    auto ajouter = [&](const auto& forme) { L.Ajouter(forme, GenreFigureSimple, nullptr, &S, S.Piste, face); };
    if (Mode == 1) {
        TPoint p1, p2;
        S.Extremites(p1, p2);
        ajouter(TSegDroite(p1, p2));
    } else if (Mode == 2) {
        ajouter(TSegDroite(S.A1, S.A2));
        if (const auto coins = CalculerCoinPiste(S.A1, S.A2, S.Largeur)) {
            ajouter(TSegDroite(coins->C1, coins->C2));
            ajouter(TSegDroite(coins->C4, coins->C3));
        }
        ajouter(TCercle(S.A1, S.Largeur / 2));
        ajouter(TCercle(S.A2, S.Largeur / 2));
    }
}

void FiguresPastille(TListFigure& L, TComposant& C, TPastille& Pad, int32_t Index)
{
    if (Pad.FaceIdem) {
        const int32_t numero = C.IsStrap() ? platform::NegationVerifiee(C.Divers.ID) : NumeroFigureAucun;
        switch (Pad.FaceDessin()) {
        case fCu:
        case fCuCo:
            AjouterForme(L, Pad.DimCu, Pad.Pos, GenreFigureSimple, &C, Pad, numero, Pad.Face);
            break;
        case fCo:
            AjouterForme(L, Pad.DimCo, Pad.Pos, GenreFigureSimple, &C, Pad, numero, Pad.Face);
            break;
        default:
            break;
        }
        return;
    }
    // A shape per face: each one only on a face the pad is on, so that a
    // pad of one face brings no copper to the other.
    if (Pad.IsSurFace(fCu)) AjouterForme(L, Pad.DimCu, Pad.Pos, GenreFigureFace, &C, Pad, Index, sfCu);
    if (Pad.IsSurFace(fCo)) AjouterForme(L, Pad.DimCo, Pad.Pos, GenreFigureFace, &C, Pad, Index, sfCo);
}

void AjouterUneFois(TListObjet& L, std::unordered_set<const TObject*>& deja, TObject* o)
{
    if (deja.insert(o).second) L.Add(o);
}

std::unordered_set<const TObject*> Contenu(const TListObjet& L)
{
    return {L.Elements().begin(), L.Elements().end()};
}

} // namespace

// ---- TFigure

namespace {

// What the numbers and faces of two figures say before their shapes: 1 they
// touch, 0 they do not, -1 their shapes decide.
int ContactSansForme(const TFigureCompacte& F1, const TFigureCompacte& F2)
{
    if (F1.Genre == GenreFigureFace && F2.Genre == GenreFigureFace && F1.Numero == F2.Numero) return 1;
    if ((F1.Face & F2.Face & sfCuCo) == 0) return 0;
    if (F1.Genre == GenreFigureSimple && F2.Genre == GenreFigureSimple && F1.Numero == F2.Numero
        && F1.Numero != NumeroFigureAucun)
        return 1;
    return -1;
}

} // namespace

bool TFigureCompacte::Contact(const TFigureCompacte& F1, const TFigureCompacte& F2, double& D)
{
    if (const int n = ContactSansForme(F1, F2); n >= 0) return n == 1;
    if (F1.Forme == Droite) {
        if (F2.Forme == Droite) return ContactSegDroites(F1.A1, F1.A2, F2.A1, F2.A2, D);
        if (F2.Forme == Cercle) return ContactCercleSegDroite(F2.A1, F2.Rayon, F1.A1, F1.A2, D);
    } else if (F1.Forme == Cercle) {
        if (F2.Forme == Droite) return ContactCercleSegDroite(F1.A1, F1.Rayon, F2.A1, F2.A2, D);
        if (F2.Forme == Cercle) return ContactCercles(F1.A1, F1.Rayon, F2.A1, F2.Rayon, D);
    }
    return false;
}

bool TFigureCompacte::Touche(const TFigureCompacte& F1, const TFigureCompacte& F2)
{
    // Two straight figures touch when they cross or overlap: their distance,
    // the costly part of Contact, only matters when they do not.
    if (F1.Forme == Droite && F2.Forme == Droite) {
        if (const int n = ContactSansForme(F1, F2); n >= 0) return n == 1;
        return SegDroitesSeTouchent(F1.A1, F1.A2, F2.A1, F2.A2);
    }
    double d = 0;
    return Contact(F1, F2, d);
}

TBoite64 TFigureCompacte::Boite() const
{
    if (Forme == Droite)
        return {std::min<int64_t>(A1.X, A2.X), std::min<int64_t>(A1.Y, A2.Y), std::max<int64_t>(A1.X, A2.X),
                std::max<int64_t>(A1.Y, A2.Y)};
    if (Forme == Cercle) {
        const int64_t r = std::abs(static_cast<int64_t>(Rayon));
        return {A1.X - r, A1.Y - r, A1.X + r, A1.Y + r};
    }
    return {};
}

TFigure::TFigure(const TSegDroite& forme, uint8_t genre, TComposant* composant, TObject* source, int32_t numero,
                 TSetFace face)
    : Source(source), Composant(composant), Numero(numero), Face(face), Genre(genre),
      m_forme(std::in_place_type<TSegDroite>, forme)
{
    Geometrie = &std::get<TSegDroite>(m_forme);
}

TFigure::TFigure(const TCercle& forme, uint8_t genre, TComposant* composant, TObject* source, int32_t numero,
                 TSetFace face)
    : Source(source), Composant(composant), Numero(numero), Face(face), Genre(genre),
      m_forme(std::in_place_type<TCercle>, forme)
{
    Geometrie = &std::get<TCercle>(m_forme);
}

TFigureCompacte TFigure::Compacte() const
{
    TFigureCompacte c;
    c.Numero = Numero;
    c.Genre = Genre;
    c.Face = Face;
    if (const auto* s = std::get_if<TSegDroite>(&m_forme)) {
        c.Forme = TFigureCompacte::Droite;
        c.A1 = s->A1;
        c.A2 = s->A2;
    } else if (const auto* k = std::get_if<TCercle>(&m_forme)) {
        c.Forme = TFigureCompacte::Cercle;
        c.A1 = k->Centre;
        c.Rayon = k->Rayon;
    }
    return c;
}

bool TFigure::Contact(const TFigure& F1, const TFigure& F2, double& D)
{
    if (&F1 == &F2) return true;
    return TFigureCompacte::Contact(F1.Compacte(), F2.Compacte(), D);
}

namespace {

// A figure comes from a segment, a pad or a plane, none of them derived
// from another: the exact type of the source answers at once, without the
// general cast's walk (the searches ask this of every figure found).
template <class T>
T* SourceDe(TObject* Source)
{
    if (!Source) return nullptr;
    const std::type_info& t = typeid(*Source);
    if (t == typeid(T)) return static_cast<T*>(Source);
    if (t == typeid(TSegment) || t == typeid(TPastille) || t == typeid(TPlanMasse)) return nullptr;
    return dynamic_cast<T*>(Source);
}

} // namespace

TPastille* TFigure::PastilleSource() const { return SourceDe<TPastille>(Source); }
TSegment* TFigure::SegmentSource() const { return SourceDe<TSegment>(Source); }
TPlanMasse* TFigure::PlanSource() const { return SourceDe<TPlanMasse>(Source); }

std::string TFigure::TexteInfo() const
{
    if (const TPastille* p = PastilleSource())
        return "Pastille: " + IntToStr(p->Numero) + " de " + (Composant ? Composant->Champ(1).Text : std::string());
    if (const TSegment* s = SegmentSource()) return "Segment: " + s->TexteInfo();
    return {};
}

// ---- TList2Figure

namespace {
std::pair<const TObject*, const TObject*> PaireSources(const TObject* a, const TObject* b)
{
    return std::less<const TObject*>{}(a, b) ? std::make_pair(a, b) : std::make_pair(b, a);
}
} // namespace

bool TList2Figure::Existe(const TObject* SourceA, const TObject* SourceB) const
{
    return m_sources.count(PaireSources(SourceA, SourceB)) != 0;
}

int TList2Figure::AjouterPaire(T2Figure* P)
{
    m_sources.insert(PaireSources(P->Figure1->Source, P->Figure2->Source));
    return Add(P);
}

// ---- TFiguresParCle

void TFiguresParCle::Construire(std::vector<std::pair<int64_t, int>> Paires)
{
    const bool parPosition =
        std::is_sorted(Paires.begin(), Paires.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    Vider();
    m_membres.reserve(Paires.size());
    auto ranger = [this](const std::pair<int64_t, int>& p) {
        if (m_cles.empty() || m_cles.back() != p.first) {
            m_cles.push_back(p.first);
            m_debut.push_back(static_cast<int>(m_membres.size()));
        }
        m_membres.push_back(p.second);
    };
    if (parPosition && !Paires.empty()) {
        // Given by position, as the list gives them: a stable sort by key,
        // without comparisons, keeps equal keys in that order; the pairs are
        // read through it, not copied in that order.
        int64_t plusPetite = Paires[0].first;
        for (const auto& p : Paires) plusPetite = std::min(plusPetite, p.first);
        std::vector<uint64_t> cles(Paires.size());
        for (size_t i = 0; i < Paires.size(); ++i)
            cles[i] = static_cast<uint64_t>(Paires[i].first) - static_cast<uint64_t>(plusPetite);
        const std::vector<int> ordre = OrdreParCle(cles);
        cles = {};
        for (int i : ordre) ranger(Paires[static_cast<size_t>(i)]);
    } else {
        std::sort(Paires.begin(), Paires.end());
        for (const auto& p : Paires) ranger(p);
    }
    m_debut.push_back(static_cast<int>(m_membres.size()));
}

void TFiguresParCle::Vider()
{
    m_cles.clear();
    m_debut.clear();
    m_membres.clear();
}

std::span<const int> TFiguresParCle::Membres(int64_t Cle) const
{
    const auto it = std::lower_bound(m_cles.begin(), m_cles.end(), Cle);
    if (it == m_cles.end() || *it != Cle) return {};
    return MembresDe(static_cast<size_t>(it - m_cles.begin()));
}

// ---- TListFigure

TListFigure::~TListFigure() { ClearFreeObjet(); }

void TListFigure::ClearFreeObjet()
{
    Clear();
    m_figures.Vider();
    m_indexes = -1;
    m_groupesNumero.Vider();
    m_compactes.clear();
    m_debutSource.clear();
    m_marques.clear();
    m_sourceVue.clear();
    m_grille = {};
    m_grilleFaite = false;
    m_runDe.clear();
    m_debutsRuns.clear();
    m_restantsRun.clear();
    m_grilleSources = {};
    m_grilleSourcesFaite = false;
    m_runs.clear();
    m_groupes.clear();
}

void TListFigure::Ajouter(const TSegDroite& F, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
                          TSetFace Face)
{
    if (!SansObjets) {
        AjouterFigure(F, Genre, Composant, Source, Numero, Face);
        return;
    }
    TFigureCompacte c;
    c.Forme = TFigureCompacte::Droite;
    c.A1 = F.A1;
    c.A2 = F.A2;
    c.Numero = Numero;
    c.Genre = Genre;
    c.Face = Face;
    AjouterCompacte(c, Composant, Source);
}

void TListFigure::Ajouter(const TCercle& F, uint8_t Genre, TComposant* Composant, TObject* Source, int32_t Numero,
                          TSetFace Face)
{
    if (!SansObjets) {
        AjouterFigure(F, Genre, Composant, Source, Numero, Face);
        return;
    }
    TFigureCompacte c;
    c.Forme = TFigureCompacte::Cercle;
    c.A1 = F.Centre;
    c.Rayon = F.Rayon;
    c.Numero = Numero;
    c.Genre = Genre;
    c.Face = Face;
    AjouterCompacte(c, Composant, Source);
}

void TListFigure::AjouterCompacte(const TFigureCompacte& F, TComposant* Composant, TObject* Source)
{
    // The figures of one source follow each other: one entry per run.
    if (m_runs.empty() || m_runs.back().Source != Source)
        m_runs.push_back({static_cast<int>(m_compactes.size()), Source, Composant});
    m_compactes.push_back(F);
    m_indexes = -1;
}

TObject* TListFigure::SourceFigure(int i) const
{
    if (!SansObjets) return FigureIndexee(i).Source;
    const auto it = std::upper_bound(m_runs.begin(), m_runs.end(), i,
                                     [](int p, const TRunSource& r) { return p < r.Debut; });
    return std::prev(it)->Source;
}

TComposant* TListFigure::ComposantFigure(int i) const
{
    if (!SansObjets) return FigureIndexee(i).Composant;
    const auto it = std::upper_bound(m_runs.begin(), m_runs.end(), i,
                                     [](int p, const TRunSource& r) { return p < r.Debut; });
    return std::prev(it)->Composant;
}

TFigure& TListFigure::FigureDe(int i)
{
    if (!SansObjets) return FigureIndexee(i);
    const TFigureCompacte& c = m_compactes[static_cast<size_t>(i)];
    TObject* source = SourceFigure(i);
    TComposant* composant = ComposantFigure(i);
    TFigure& f = c.Forme == TFigureCompacte::Cercle
                     ? m_figures.Ajouter(TCercle(c.A1, c.Rayon), c.Genre, composant, source, c.Numero, c.Face)
                     : m_figures.Ajouter(TSegDroite(c.A1, c.A2), c.Genre, composant, source, c.Numero, c.Face);
    if (!m_groupes.empty()) f.Groupe = m_groupes[static_cast<size_t>(i)];
    return f;
}

void TListFigure::Init(TListSeg& Segments, TListCom& Composants, IFenetreFigure* fenetre, int32_t modeSegment,
                       bool progression, bool journal, bool effacerJournal, TListPlanM* Plans)
{
    ArretCalcul = false;
    ClearFreeObjet();
    Fenetre = fenetre;
    ModeSegment = modeSegment;
    Progression = progression;
    Journal = journal;
    EffacerJournal = effacerJournal;

    if (!ListeRangee) {
        Segments.OptimiserNul();
        Segments.SupprimerDouble();
        Segments.RenumeroterPiste(Composants, 0);
    }

    auto retenue = [this](const TObject* o) { return !Retenues || Retenues->count(o) > 0; };
    // At most five figures a segment and four a pad shape.
    int pads = 0, segments = 0;
    for (int i = 0; i < Composants.Count(); ++i)
        if (const TComposant* c = Composants.GetComposant(i)) {
            if (!Retenues) pads += c->LPa.Count();
            else
                for (int j = 0; j < c->LPa.Count(); ++j) pads += retenue(c->LPa.Items(j));
        }
    if (!Retenues) segments = Segments.Count();
    else
        for (int i = 0; i < Segments.Count(); ++i) segments += retenue(Segments.Items(i));
    const int plus = 5 * segments + 8 * pads + (Plans ? 16 : 0);
    if (SansObjets) {
        m_compactes.reserve(static_cast<size_t>(plus));
        m_runs.reserve(static_cast<size_t>(segments + pads + (Plans ? Plans->Count() : 0)));
    } else {
        Reserver(plus);
    }
    for (int i = 0; i < Segments.Count(); ++i)
        if (TSegment* s = Segments.GetSegment(i); s && retenue(s)) AjouterSegment(*s, ModeSegment);
    if (Plans)
        for (int i = 0; i < Plans->Count(); ++i) {
            TPlanMasse* p = Plans->GetPlan(i);
            if (p && p->Type == 1) AjouterPlan(*p, i);
        }
    int32_t index = 0;
    for (int i = 0; i < Composants.Count(); ++i) {
        TComposant* c = Composants.GetComposant(i);
        if (!c) continue;
        for (int j = 0; j < c->LPa.Count(); ++j)
            if (TPastille* p = c->LPa.GetPastille(j)) {
                if (retenue(p)) AjouterPastille(*c, *p, index);
                ++index;
            }
    }
}

void TListFigure::AjouterSegment(TSegment& S, int32_t Mode) { FiguresSegment(*this, S, Mode); }

void TListFigure::AjouterPastille(TComposant& C, TPastille& Pad, int32_t Index) { FiguresPastille(*this, C, Pad, Index); }

void TListFigure::AjouterPlan(TPlanMasse& Plan, int32_t Index)
{
    const int n = Plan.Zone->Count();
    for (int i = 0; i < n; ++i) {
        const TPoint a = Plan.Zone->GetPoint(i)->GetPoint();
        const TPoint b = Plan.Zone->GetPoint((i + 1) % n)->GetPoint();
        Ajouter(TSegDroite(a, b), GenreFigurePlan, nullptr, &Plan, Index, Plan.Face);
    }
}

void TListFigure::Indexer()
{
    if (m_indexes == NombreFigures()) return;
    if (SansObjets) {
        // The compact figures are the list: only the numbers to index.
        IndexerNumeros();
        m_grilleFaite = false;
        m_tourGrille = false;
        m_runVoisins = -1;
        m_indexes = NombreFigures();
        return;
    }
    m_compactes.clear();
    m_compactes.reserve(static_cast<size_t>(Count()));
    m_debutSource.clear();
    m_debutSource.reserve(static_cast<size_t>(Count()));
    m_sourceVue.assign(static_cast<size_t>(Count()), 0);
    m_tourSources = 0;
    for (int i = 0; i < Count(); ++i) {
        TFigure& f = FigureIndexee(i);
        f.m_indice = i;
        m_debutSource.push_back(i > 0 && f.Source == FigureIndexee(i - 1).Source ? m_debutSource.back() : i);
        m_compactes.emplace_back(f.Compacte());
    }
    IndexerNumeros();
    IndexerSources();
    m_marques.assign(static_cast<size_t>(Count()), 0);
    m_grilleFaite = false;
    m_tourGrille = false;
    m_runVoisins = -1;
    m_recherche = 0;
    m_indexes = Count();
}

void TListFigure::PreparerRecherche()
{
    const size_t n = m_compactes.size();
    if (!SansObjets || m_debutSource.size() == n) return;
    m_debutSource.assign(n, 0);
    for (size_t k = 0; k < m_runs.size(); ++k) {
        const size_t fin = k + 1 < m_runs.size() ? static_cast<size_t>(m_runs[k + 1].Debut) : n;
        for (size_t i = static_cast<size_t>(m_runs[k].Debut); i < fin; ++i) m_debutSource[i] = m_runs[k].Debut;
    }
    IndexerSources();
    m_marques.assign(n, 0);
    m_sourceVue.assign(n, 0);
    m_tourSources = 0;
    m_recherche = 0;
    m_tourGrille = false;
    m_runVoisins = -1;
}

void TListFigure::IndexerSources()
{
    const size_t n = m_debutSource.size();
    m_runDe.resize(n);
    m_debutsRuns.clear();
    for (size_t i = 0; i < n; ++i) {
        if (m_debutSource[i] == static_cast<int>(i)) m_debutsRuns.push_back(static_cast<int>(i));
        m_runDe[i] = static_cast<int>(m_debutsRuns.size()) - 1;
    }
    m_debutsRuns.push_back(static_cast<int>(n));
    m_restantsRun.assign(m_debutsRuns.size() - 1, {});
    m_grilleSources = {};
    m_grilleSourcesFaite = false;
}

const TGrilleBoites& TListFigure::GrilleSources()
{
    if (!m_grilleSourcesFaite) {
        const size_t runs = m_debutsRuns.size() - 1;
        std::vector<TBoite64> boites(runs);
        std::vector<uint8_t> faces(runs, 0);
        for (size_t k = 0; k < runs; ++k)
            for (int i = m_debutsRuns[k]; i < m_debutsRuns[k + 1]; ++i) {
                const TFigureCompacte& f = m_compactes[static_cast<size_t>(i)];
                boites[k] = i == m_debutsRuns[k] ? f.Boite() : Reunion(boites[k], f.Boite());
                faces[k] |= static_cast<uint8_t>(f.Face & sfCuCo);
            }
        m_grilleSources.Construire(std::move(boites), 0, std::move(faces));
        m_grilleSourcesFaite = true;
    }
    return m_grilleSources;
}

void TListFigure::Marquer(int i)
{
    const size_t u = static_cast<size_t>(i);
    if (m_marques[u] == m_recherche) return;
    m_marques[u] = m_recherche;
    const size_t k = static_cast<size_t>(m_runDe[u]);
    TRestantRun& r = m_restantsRun[k];
    if (r.Tour != m_recherche) r = {m_recherche, m_debutsRuns[k + 1] - m_debutsRuns[k]};
    --r.Nombre;
}

void TListFigure::IndexerNumeros()
{
    const size_t n = m_compactes.size();
    std::vector<std::pair<int64_t, int>> numeros;
    numeros.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const TFigureCompacte& c = m_compactes[i];
        if (c.Genre == GenreFigureFace)
            numeros.emplace_back(CleNumero(c.Numero, c.Genre, 0), static_cast<int>(i));
        else if (Numerotee(c))
            numeros.emplace_back(CleNumero(c.Numero, c.Genre, c.Face), static_cast<int>(i));
    }
    m_groupesNumero.Construire(std::move(numeros));
    // The keys of one number differ by their faces only: each number gets
    // its slot, with the keys of its faces.
    m_baseDe.assign(n, -1);
    m_clesBase.clear();
    m_clesDeBase.clear();
    for (size_t k = 0; k < m_groupesNumero.NombreCles(); ++k) {
        const int64_t cle = m_groupesNumero.Cle(k);
        if (m_clesBase.empty() || m_clesBase.back() != cle >> 2) {
            m_clesBase.push_back(cle >> 2);
            m_clesDeBase.push_back({-1, -1, -1, -1});
        }
        m_clesDeBase.back()[static_cast<size_t>(cle & 3)] = static_cast<int>(k);
        for (int i : m_groupesNumero.MembresDe(k)) m_baseDe[static_cast<size_t>(i)] = static_cast<int>(m_clesBase.size()) - 1;
    }
    m_inondees.assign(m_clesBase.size(), {});
}

std::vector<uint8_t> TListFigure::Faces() const
{
    std::vector<uint8_t> faces;
    faces.reserve(m_compactes.size());
    for (const TFigureCompacte& c : m_compactes) faces.push_back(static_cast<uint8_t>(c.Face & sfCuCo));
    return faces;
}

const TGrilleBoites& TListFigure::Grille()
{
    if (!m_grilleFaite) {
        m_grille.Construire(NombreFigures(), BoiteDe(), 0, Faces(), m_baseDe);
        m_grilleFaite = true;
    }
    return m_grille;
}

void TListFigure::NouvelleRecherche()
{
    if (++m_recherche == 0) {
        std::fill(m_marques.begin(), m_marques.end(), 0);
        std::fill(m_restantsRun.begin(), m_restantsRun.end(), TRestantRun{});
        m_recherche = 1;
    }
    m_tourGrille = false;
    m_runVoisins = -1;
}

int TListFigure::IndiceDe(const TFigure& F) const
{
    return F.m_indice >= 0 && F.m_indice < m_indexes && Items(F.m_indice) == &F ? F.m_indice : -1;
}

int TListFigure::BaseNumero(const TFigureCompacte& F, int Indice) const
{
    if (Indice >= 0) return m_baseDe[static_cast<size_t>(Indice)];
    const int64_t cle = CleNumero(F.Numero, F.Genre, 0) >> 2;
    const auto it = std::lower_bound(m_clesBase.begin(), m_clesBase.end(), cle);
    return it != m_clesBase.end() && *it == cle ? static_cast<int>(it - m_clesBase.begin()) : -1;
}

bool TListFigure::AjouterContactsMarques(const TFigureCompacte& cf, int Indice, TListObjet* Trouves, bool Inonder)
{
    m_candidats.clear();
    const bool indexee = Indice >= 0;
    // The grid holds a box per source (a segment, a pad, a plane): a
    // fifth of the figures' cells, and a source whose figures this search
    // all met is never a candidate again, dropped from the cells it is seen
    // in, so that flooding a large net does not look at the sources found
    // around each one over and over.
    const TGrilleBoites& grille = GrilleSources();
    if (!m_tourGrille) {
        grille.NouveauTour();
        m_tourGrille = true;
    }
    const uint32_t tour = m_recherche;
    auto marquee = [this, tour](int i) { return m_marques[static_cast<size_t>(i)] == tour; };
    auto sourceFaite = [this, tour](int k) {
        const TRestantRun& r = m_restantsRun[static_cast<size_t>(k)];
        return r.Tour == tour && r.Nombre == 0;
    };
    // Apart from the shapes of one pad, found through its number below,
    // figures with no copper or component face in common never touch: the
    // grid skips the sources without them by the faces it keeps with each.
    const uint8_t masque = static_cast<uint8_t>(cf.Face & sfCuCo);
    // The figures not met yet of the sources given, sharing a face of Faces,
    // whose boxes touch Zone.
    auto figuresDe = [&](const std::vector<int>& sources, const TBoite64& zone, uint8_t faces, auto&& prendre) {
        for (int k : sources)
            for (int i = m_debutsRuns[static_cast<size_t>(k)]; i < m_debutsRuns[static_cast<size_t>(k) + 1]; ++i) {
                const TFigureCompacte& q = m_compactes[static_cast<size_t>(i)];
                if ((q.Face & faces) == 0 || marquee(i)) continue;
                const TBoite64 b = q.Boite();
                if (BoitesSeTouchent(b, zone)) prendre(i, b);
            }
    };
    const int run = indexee ? m_debutSource[static_cast<size_t>(Indice)] : -1;
    const bool seul = run < 0 || (run == Indice && (Indice + 1 >= m_indexes || m_debutSource[static_cast<size_t>(Indice) + 1] != run));
    if (seul) {
        const TBoite64 z = cf.Boite();
        m_sourcesProches.clear();
        grille.Restants(z, masque, m_sourcesProches, sourceFaite);
        figuresDe(m_sourcesProches, z, masque, [&](int i, const TBoite64&) { m_candidats.push_back(i); });
    } else {
        // The figures of one segment or pad lie over the same cells and
        // mostly follow each other in the search: the grid is asked once for
        // all of them, about the box that holds them, and each figure takes
        // from that answer what touches its own box and is still not met.
        // A figure met since is left out by its mark, and no figure comes
        // back: the same figures as asking the grid each time.
        if (m_runVoisins != run) {
            TBoite64 zone = m_compactes[static_cast<size_t>(run)].Boite();
            uint8_t faces = 0;
            for (int k = run; k < m_indexes && m_debutSource[static_cast<size_t>(k)] == run; ++k) {
                const TFigureCompacte& f = m_compactes[static_cast<size_t>(k)];
                zone = Reunion(zone, f.Boite());
                faces |= f.Face & sfCuCo;
            }
            m_indicesRun.clear();
            grille.Restants(zone, faces, m_indicesRun, sourceFaite);
            std::sort(m_indicesRun.begin(), m_indicesRun.end());
            m_indicesRun.erase(std::unique(m_indicesRun.begin(), m_indicesRun.end()), m_indicesRun.end());
            m_voisinsRun.clear();
            figuresDe(m_indicesRun, zone, faces, [&](int i, const TBoite64& b) {
                m_voisinsRun.push_back({i, static_cast<uint8_t>(m_compactes[static_cast<size_t>(i)].Face & sfCuCo), b});
            });
            m_runVoisins = run;
        }
        const TBoite64 z = cf.Boite();
        for (const TVoisinRun& v : m_voisinsRun) {
            if ((v.Faces & masque) == 0 || marquee(v.Indice)) continue;
            if (!BoitesSeTouchent(v.Boite, z)) continue;
            m_candidats.push_back(v.Indice);
        }
    }
    if (indexee && !marquee(Indice)) m_candidats.push_back(Indice);
    // The new figures join in the order of their positions.
    std::sort(m_candidats.begin(), m_candidats.end());
    // The figures numbered with F touch it whatever their shape.
    const int base = Numerotee(cf) ? BaseNumero(cf, Indice) : -1;
    if (base >= 0) {
        const std::array<int, 4>& cles = m_clesDeBase[static_cast<size_t>(base)];
        // A number's members come in order: merged, not sorted again (a
        // track of millions of pieces brings them all at once).
        auto ajouterMembres = [&](int cle) {
            if (cle < 0) return;
            const size_t avant = m_candidats.size();
            for (int i : m_groupesNumero.MembresDe(static_cast<size_t>(cle)))
                if (!marquee(i)) m_candidats.push_back(i);
            std::inplace_merge(m_candidats.begin(), m_candidats.begin() + static_cast<std::ptrdiff_t>(avant),
                               m_candidats.end());
        };
        // Faces already reached through this number in this search.
        TInondee& inondee = m_inondees[static_cast<size_t>(base)];
        if (inondee.Tour != tour) inondee = {tour, 0};
        if (cf.Genre == GenreFigureFace) {
            if (!Inonder || inondee.Faces == 0) {
                ajouterMembres(cles[0]);
                if (Inonder) inondee.Faces = 1;
            }
        } else {
            const uint8_t faces = cf.Face & sfCuCo;
            const uint8_t nouvelles = Inonder ? static_cast<uint8_t>(faces & ~inondee.Faces) : faces;
            // A member sharing only faces already reached through this number
            // is in Trouves since then.
            for (TSetFace fs = 1; fs <= 3; ++fs)
                if ((fs & nouvelles) != 0) ajouterMembres(cles[fs]);
            if (Inonder) inondee.Faces |= faces;
        }
    }
    m_candidats.erase(std::unique(m_candidats.begin(), m_candidats.end()), m_candidats.end());
    bool ajoute = false;
    for (int i : m_candidats) {
        if (i != Indice && !TFigureCompacte::Touche(cf, m_compactes[static_cast<size_t>(i)])) continue;
        Marquer(i);
        if (Trouves) Trouves->Add(Items(i));
        m_file.push_back(i);
        ajoute = true;
        if (Progression) Afficher(Trouves ? Trouves->Count() : static_cast<int>(m_file.size()));
    }
    return ajoute;
}

bool TListFigure::AjouterContacts(const TFigure& F, TListObjet& Trouves)
{
    Indexer();
    NouvelleRecherche();
    for (TObject* o : Trouves.Elements()) {
        auto* f = dynamic_cast<TFigure*>(o);
        if (f && f->m_indice >= 0 && f->m_indice < Count() && Items(f->m_indice) == f) Marquer(f->m_indice);
    }
    m_file.clear();
    const int indice = IndiceDe(F);
    const bool ajoute = AjouterContactsMarques(
        indice >= 0 ? m_compactes[static_cast<size_t>(indice)] : F.Compacte(), indice, &Trouves, false);
    if (ajoute && Progression) Afficher(Trouves.Count(), true);
    return ajoute;
}

void TListFigure::Pomper(bool Force)
{
    if (Force || ++m_pompe >= PasPompe) {
        m_pompe = 0;
        ::Progression().TraiterMessages();
    }
}

void TListFigure::Afficher(int Nombre, bool Force)
{
    // Each text paints the window, which costs more than the figures found
    // meanwhile: the clock is read every so many figures, and the count shown
    // at most every IntervalleAffichage.
    if (!Force && ++m_affichage < PasAffichage) return;
    m_affichage = 0;
    IProgression& progression = ::Progression();
    const double maintenant = progression.Horloge();
    // A wall clock set back would otherwise hold the count still.
    if (!Force && maintenant < m_prochainAffichage && maintenant > m_prochainAffichage - 2 * IntervalleAffichage)
        return;
    m_prochainAffichage = maintenant + IntervalleAffichage;
    progression.SetText(IntToStr(Nombre) + " objets trouvés");
}

void TListFigure::Propager(TListFigure* Depart, bool AvecFenetre, bool TesterArret)
{
    // Positions are read in turn, never a figure: a list of SansObjets has
    // none to read.
    size_t i = 0;
    for (;;) {
        const size_t debut = m_file.size();
        bool ajoute = false;
        for (size_t j = i; j < debut; ++j) {
            const int e = m_file[j];
            const size_t k = static_cast<size_t>(-1 - e);
            const TFigureCompacte f = e >= 0 ? m_compactes[static_cast<size_t>(e)] : Depart->m_compactes[k];
            if (AjouterContactsMarques(f, std::max(e, -1), nullptr, true)) {
                ajoute = true;
                if (AvecFenetre && Fenetre)
                    Fenetre->DessinerFigureBrille(e >= 0 ? FigureDe(e) : Depart->FigureDe(static_cast<int>(k)));
            }
            Pomper();
            if (TesterArret && ArretCalcul) break;
        }
        if (!ajoute || (TesterArret && ArretCalcul)) break;
        i = debut - 1;
    }
    if (Progression) Afficher(static_cast<int>(m_file.size()), true);
}

void TListFigure::PasserSources()
{
    if (++m_tourSources == 0) {
        std::fill(m_sourceVue.begin(), m_sourceVue.end(), 0);
        m_tourSources = 1;
    }
}

bool TListFigure::DejaVue(int Indice)
{
    if (Indice < 0) return false;
    uint32_t& vue = m_sourceVue[static_cast<size_t>(m_debutSource[static_cast<size_t>(Indice)])];
    if (vue == m_tourSources) return true;
    vue = m_tourSources;
    return false;
}

void TListFigure::ChercherReseau(TSegment* StartSegment, TComposant* StartComposant, int32_t& NbStrap,
                                 TListObjet* Plans, TListObjet* Composants, TListObjet* Pastilles,
                                 TListObjet& Segments, TPastille* StartPastille)
{
    if (Progression) ::Progression().ShowWithText("Recherche du réseau", true);
    Indexer();
    PreparerRecherche();
    NouvelleRecherche();

    // The start's own figures belong to this search; the flood reads their
    // compact figures alone.
    TListFigure depart;
    depart.SansObjets = true;
    if (StartSegment) FiguresSegment(depart, *StartSegment, ModeSegment);
    if (StartPastille && StartComposant) FiguresPastille(depart, *StartComposant, *StartPastille, -1);
    // Room for every figure: pages are only taken as figures are found,
    // and a net of millions of figures is never copied as it grows.
    m_file.clear();
    m_file.reserve(static_cast<size_t>(NombreFigures() + depart.NombreFigures()));
    for (int k = 0; k < depart.NombreFigures(); ++k) m_file.push_back(-1 - k);
    Propager(&depart, true, true);

    // The source and component of a figure found, asked once per run of
    // figures of one source met in a row (a list of SansObjets looks its
    // runs up).
    int runVu = -1;
    TObject* sourceVue = nullptr;
    TComposant* composantVu = nullptr;
    auto decrire = [&](int e, TObject*& source, TComposant*& composant, uint8_t& genre) {
        if (e < 0) {
            const int k = -1 - e;
            source = depart.SourceFigure(k);
            composant = depart.ComposantFigure(k);
            genre = depart.m_compactes[static_cast<size_t>(k)].Genre;
            return;
        }
        const int run = m_debutSource[static_cast<size_t>(e)];
        if (run != runVu) {
            runVu = run;
            sourceVue = SourceFigure(e);
            composantVu = ComposantFigure(e);
        }
        source = sourceVue;
        composant = composantVu;
        genre = m_compactes[static_cast<size_t>(e)].Genre;
    };
    Segments.Clear();
    if (Plans) Plans->Clear();
    std::unordered_set<const TObject*> segments, plans, straps;
    NbStrap = 0;
    // The figures of one source follow each other in the list: the first of
    // them met tells what the source brings, the others add nothing.
    PasserSources();
    for (const int e : m_file) {
        if (DejaVue(e)) continue;
        TObject* source;
        TComposant* composant;
        uint8_t genre;
        decrire(e, source, composant, genre);
        if (TSegment* s = SourceDe<TSegment>(source)) AjouterUneFois(Segments, segments, s);
        else if (TPlanMasse* p = SourceDe<TPlanMasse>(source)) {
            if (Plans) AjouterUneFois(*Plans, plans, p);
        } else if (genre == GenreFigureSimple && composant && composant->IsStrap() && SourceDe<TPastille>(source)) {
            // The strap's two ends share their number: one count per strap.
            if (straps.insert(composant).second) ++NbStrap;
        }
    }
    if (Pastilles) {
        Pastilles->Clear();
        if (Composants) Composants->Clear();
        if (Journal && EffacerJournal) ::Journal().EffacerTout();
        std::unordered_set<const TObject*> pads;
        // Without the journal, which names each figure's pad, the later
        // figures of a run add nothing either.
        PasserSources();
        for (const int e : m_file) {
            if (!Journal && DejaVue(e)) continue;
            TObject* source;
            TComposant* composant;
            uint8_t genre;
            decrire(e, source, composant, genre);
            TPastille* p = SourceDe<TPastille>(source);
            if (!p) continue;
            if (Journal)
                ::Journal().Texte(IntToStr(p->Numero) + " " + " de " + " "
                                  + (composant ? composant->Champ(1).Text : std::string()));
            if (pads.insert(p).second) {
                Pastilles->Add(p);
                if (Composants) Composants->Add(composant);
            }
        }
    }
    if (Progression) ::Progression().Hide();
}

namespace {

// Boxes at least S apart, corner to corner as well as side to side: every
// point of one at least that far from every point of the other.
bool BoitesLoin(const TBoite64& a, const TBoite64& b, double S)
{
    const double dx = static_cast<double>(std::max<int64_t>({0, b.Xmin - a.Xmax, a.Xmin - b.Xmax}));
    const double dy = static_cast<double>(std::max<int64_t>({0, b.Ymin - a.Ymax, a.Ymin - b.Ymax}));
    return dx * dx + dy * dy >= S * S;
}

// The grid of the runs' boxes and faces, ready for its first walk: the net
// searches flood from run to run through it.
template <class Run>
void ConstruireGrilleRuns(TGrilleBoites& grille, const std::vector<Run>& runs)
{
    std::vector<TBoite64> boites;
    std::vector<uint8_t> faces;
    boites.reserve(runs.size());
    faces.reserve(runs.size());
    for (const Run& r : runs) {
        boites.push_back(r.Boite);
        faces.push_back(r.Faces);
    }
    grille.Construire(std::move(boites), 0, std::move(faces));
    grille.NouveauTour();
}

} // namespace

std::optional<std::unordered_set<const TObject*>> TListFigure::SourcesAtteignables(const TListFigure& Depart,
                                                                                    size_t Max) const
{
    // Each run of figures of one source: its box, its faces, its number.
    struct TRun {
        TBoite64 Boite;
        uint8_t Faces = 0;
        bool Numerote = false;
        int64_t Cle = 0;
    };
    auto decrire = [](const TListFigure& l, size_t debut, size_t fin) {
        TRun r;
        for (size_t i = debut; i < fin; ++i) {
            const TFigureCompacte& f = l.m_compactes[i];
            r.Boite = i == debut ? f.Boite() : Reunion(r.Boite, f.Boite());
            r.Faces |= static_cast<uint8_t>(f.Face & sfCuCo);
            // Numbered figures join whatever their shapes; their faces are
            // left aside here, which only lets more copper in.
            if (!r.Numerote && Numerotee(f)) {
                r.Numerote = true;
                r.Cle = CleNumero(f.Numero, f.Genre, 0);
            }
        }
        return r;
    };
    auto finRun = [](const TListFigure& l, size_t k) {
        return k + 1 < l.m_runs.size() ? static_cast<size_t>(l.m_runs[k + 1].Debut) : l.m_compactes.size();
    };
    std::vector<TRun> runs;
    runs.reserve(m_runs.size());
    for (size_t k = 0; k < m_runs.size(); ++k) runs.push_back(decrire(*this, static_cast<size_t>(m_runs[k].Debut), finRun(*this, k)));
    std::vector<std::pair<int64_t, int>> cles;
    for (size_t k = 0; k < runs.size(); ++k)
        if (runs[k].Numerote) cles.emplace_back(runs[k].Cle, static_cast<int>(k));
    TFiguresParCle numeros;
    numeros.Construire(std::move(cles));
    TGrilleBoites grille;
    ConstruireGrilleRuns(grille, runs);

    std::vector<uint8_t> atteint(runs.size(), 0);
    std::unordered_set<int64_t> clesVues;
    std::vector<int> file, candidats;
    auto atteindre = [&](int k) {
        if (atteint[static_cast<size_t>(k)]) return;
        atteint[static_cast<size_t>(k)] = 1;
        file.push_back(k);
    };
    auto visiter = [&](const TRun& r) {
        if (r.Faces != 0) {
            candidats.clear();
            grille.Restants(r.Boite, r.Faces, candidats, [&](int k) { return atteint[static_cast<size_t>(k)] != 0; });
            for (int k : candidats) atteindre(k);
        }
        if (r.Numerote && clesVues.insert(r.Cle).second)
            for (int k : numeros.Membres(r.Cle)) atteindre(k);
    };
    for (size_t k = 0; k < Depart.m_runs.size(); ++k)
        visiter(decrire(Depart, static_cast<size_t>(Depart.m_runs[k].Debut), finRun(Depart, k)));
    while (!file.empty()) {
        const int k = file.back();
        file.pop_back();
        visiter(runs[static_cast<size_t>(k)]);
    }
    if (static_cast<size_t>(std::count(atteint.begin(), atteint.end(), uint8_t(1))) > Max) return std::nullopt;
    std::unordered_set<const TObject*> sources;
    for (size_t k = 0; k < runs.size(); ++k)
        if (atteint[k]) sources.insert(m_runs[k].Source);
    for (const TRunSource& r : Depart.m_runs) sources.insert(r.Source);
    return sources;
}

void TListFigure::SegmentsDuReseau(TSegment& Depart, TListObjet& Segments)
{
    // The figures of one source follow each other in the list: a run. When
    // the figures of every run are connected among themselves, the net is a
    // union of whole runs, and two runs are joined when a figure of one
    // touches a figure of the other: a flood over the runs, on a grid of a
    // box per run, gives the same segments as the flood over the figures at
    // a fraction of the grid and of the searches.
    struct TRun {
        int Debut, Fin;  // figures [Debut, Fin)
        TBoite64 Boite;
        uint8_t Faces;   // copper and component faces of its figures
        int Numero;      // slot of its number in the number groups, or -1
    };
    if (Progression) ::Progression().ShowWithText("Recherche du réseau", true);
    struct Fin {
        bool Progression;
        ~Fin()
        {
            if (Progression) ::Progression().Hide();
        }
    } fin{Progression};
    const int n = Count();
    // Boxes are made again where needed rather than kept: on a board-wide
    // net, filling memory costs more than the few boxes asked twice.
    std::vector<TFigureCompacte> figures;
    figures.reserve(static_cast<size_t>(n));
    std::vector<TRun> runs;
    runs.reserve(static_cast<size_t>(n) / 4 + 1);
    int depart = -1;
    bool parFigures = false;
    for (int i = 0; i < n; ++i) {
        const TFigure& f = FigureIndexee(i);
        const TFigureCompacte& c = figures.emplace_back(f.Compacte());
        const TBoite64 b = c.Boite();
        const uint8_t faces = static_cast<uint8_t>(c.Face & sfCuCo);
        if (i > 0 && f.Source == FigureIndexee(i - 1).Source) {
            TRun& r = runs.back();
            r.Fin = i + 1;
            r.Boite = Reunion(r.Boite, b);
            r.Faces |= faces;
            continue;
        }
        if (f.Source == &Depart && depart < 0) depart = static_cast<int>(runs.size());
        else if (f.Source == &Depart) parFigures = true; // one segment in two places
        runs.push_back({i, i + 1, b, faces, -1});
    }

    // Whether the figures of a run touch each other, directly or through
    // others of the run. A run whose figures touch nothing (no copper or
    // component face) is never reached and joins nothing: it counts as one.
    auto relie = [&](const TRun& r) {
        const int m = r.Fin - r.Debut;
        if (m == 1 || r.Faces == 0) return true;
        const TFigureCompacte& f0 = figures[static_cast<size_t>(r.Debut)];
        bool memeNumero = Numerotee(f0);
        for (int i = r.Debut + 1; memeNumero && i < r.Fin; ++i) {
            const TFigureCompacte& f = figures[static_cast<size_t>(i)];
            memeNumero = f.Genre == f0.Genre && f.Numero == f0.Numero && f.Face == f0.Face;
        }
        if (memeNumero) return true;
        // A closed outline: each side touches the next.
        bool chaine = true;
        for (int i = r.Debut + 1; chaine && i < r.Fin; ++i)
            chaine = TFigureCompacte::Touche(figures[static_cast<size_t>(i - 1)], figures[static_cast<size_t>(i)]);
        if (chaine) return true;
        if (m > 32) return false;
        std::array<int, 32> parent{};
        for (int i = 0; i < m; ++i) parent[static_cast<size_t>(i)] = i;
        auto racine = [&](int i) {
            while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)];
            return i;
        };
        int groupes = m;
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j)
                if (racine(i) != racine(j)
                    && TFigureCompacte::Touche(figures[static_cast<size_t>(r.Debut + i)],
                                               figures[static_cast<size_t>(r.Debut + j)])) {
                    parent[static_cast<size_t>(racine(j))] = racine(i);
                    --groupes;
                }
        return groupes == 1;
    };
    for (const TRun& r : runs)
        if (!relie(r)) {
            parFigures = true;
            break;
        }
    if (depart < 0 || parFigures) {
        int32_t straps = 0;
        ChercherReseau(&Depart, nullptr, straps, nullptr, nullptr, nullptr, Segments, nullptr);
        return;
    }

    // Runs numbered together (the segments of a track, the ends of a strap,
    // on a face they share) touch whatever their shapes and wherever they lie.
    std::vector<std::pair<int64_t, int>> cles;
    for (int k = 0; k < static_cast<int>(runs.size()); ++k) {
        const TFigureCompacte& f = figures[static_cast<size_t>(runs[static_cast<size_t>(k)].Debut)];
        if (Numerotee(f) && runs[static_cast<size_t>(k)].Faces != 0)
            cles.emplace_back(CleNumero(f.Numero, f.Genre, 0), k);
    }
    TFiguresParCle numeros;
    numeros.Construire(std::move(cles));
    for (size_t k = 0; k < numeros.NombreCles(); ++k)
        for (int r : numeros.MembresDe(k)) runs[static_cast<size_t>(r)].Numero = static_cast<int>(k);
    std::vector<uint8_t> inondees(numeros.NombreCles(), 0);

    TGrilleBoites grille;
    ConstruireGrilleRuns(grille, runs);

    std::vector<uint8_t> atteint(runs.size(), 0);
    std::vector<int> file{depart};
    atteint[static_cast<size_t>(depart)] = 1;
    auto atteindre = [&](int k) {
        if (atteint[static_cast<size_t>(k)]) return;
        atteint[static_cast<size_t>(k)] = 1;
        file.push_back(k);
    };
    auto touche = [&](const TRun& a, const TRun& b) {
        for (int i = a.Debut; i < a.Fin; ++i) {
            const TBoite64 bi = figures[static_cast<size_t>(i)].Boite();
            if (!BoitesSeTouchent(bi, b.Boite)) continue;
            for (int j = b.Debut; j < b.Fin; ++j)
                if (BoitesSeTouchent(bi, figures[static_cast<size_t>(j)].Boite())
                    && TFigureCompacte::Touche(figures[static_cast<size_t>(i)], figures[static_cast<size_t>(j)]))
                    return true;
        }
        return false;
    };
    std::vector<int> candidats;
    // A start that touches nothing is its net alone.
    if (runs[static_cast<size_t>(depart)].Faces == 0) file.clear();
    for (size_t q = 0; q < file.size(); ++q) {
        const TRun& r = runs[static_cast<size_t>(file[q])];
        if (r.Numero >= 0) {
            const TFigureCompacte& f = figures[static_cast<size_t>(r.Debut)];
            uint8_t& deja = inondees[static_cast<size_t>(r.Numero)];
            if (f.Genre == GenreFigureFace) {
                if (deja == 0)
                    for (int k : numeros.MembresDe(static_cast<size_t>(r.Numero))) atteindre(k);
                deja = sfCuCo;
            } else if (const uint8_t nouvelles = static_cast<uint8_t>(r.Faces & ~deja); nouvelles != 0) {
                // A member sharing only faces met before is reached since then.
                for (int k : numeros.MembresDe(static_cast<size_t>(r.Numero)))
                    if ((runs[static_cast<size_t>(k)].Faces & nouvelles) != 0) atteindre(k);
                deja |= r.Faces;
            }
        }
        candidats.clear();
        grille.Restants(r.Boite, r.Faces, candidats, [&](int k) { return atteint[static_cast<size_t>(k)] != 0; });
        for (int k : candidats)
            if (!atteint[static_cast<size_t>(k)] && touche(r, runs[static_cast<size_t>(k)])) atteindre(k);
        Pomper();
        if (ArretCalcul) break;
    }

    Segments.Clear();
    std::unordered_set<const TObject*> deja;
    for (size_t k = 0; k < runs.size(); ++k)
        if (atteint[static_cast<size_t>(k)])
            if (TSegment* s = FigureIndexee(runs[k].Debut).SegmentSource()) AjouterUneFois(Segments, deja, s);
}

// Sets of figures joined as contacts are found.
class TUnions {
public:
    explicit TUnions(size_t n) : m_parent(n)
    {
        for (size_t i = 0; i < n; ++i) m_parent[i] = static_cast<int>(i);
    }
    int Racine(int i)
    {
        while (m_parent[static_cast<size_t>(i)] != i) {
            int& p = m_parent[static_cast<size_t>(i)];
            p = m_parent[static_cast<size_t>(p)];
            i = p;
        }
        return i;
    }
    void Unir(int a, int b)
    {
        a = Racine(a);
        b = Racine(b);
        // The lower position is the root: it does not matter for the sets,
        // only for a short walk.
        if (a < b) m_parent[static_cast<size_t>(b)] = a;
        else if (b < a) m_parent[static_cast<size_t>(a)] = b;
    }

private:
    std::vector<int> m_parent;
};

namespace {

// Whether P lies at least S (> 0) from the segment A-B, from differences of
// the coordinates so that the error stays far below a unit on any board, and
// without a division.
bool LoinSegPoint(TPoint A, TPoint B, TPoint P, double S)
{
    const double abx = double(B.X) - A.X, aby = double(B.Y) - A.Y;
    const double apx = double(P.X) - A.X, apy = double(P.Y) - A.Y;
    const double s2 = S * S;
    const double produit = apx * abx + apy * aby, l2 = abx * abx + aby * aby;
    if (produit <= 0) return apx * apx + apy * apy >= s2;
    if (produit >= l2) {
        const double bpx = double(P.X) - B.X, bpy = double(P.Y) - B.Y;
        return bpx * bpx + bpy * bpy >= s2;
    }
    // Past both ends' perpendiculars: the distance to the line, squared,
    // times the squared length.
    const double croise = apx * aby - apy * abx;
    return croise * croise >= s2 * l2;
}

// Whether two figures whose shapes decide (no common number, a common face)
// lie at least Seuil apart by a cheap estimate of their distance, straight
// figures known not to cross. The estimate is within a thousandth of a unit
// of the distance the contact test computes, itself never more than a few
// thousandths below the true one: with Seuil a unit above the gap (and at
// least one), a pair found far is neither in contact nor closer than the gap,
// and the exact test, with its square roots, is spared.
bool Eloignees(const TFigureCompacte& P, const TFigureCompacte& Q, double Seuil)
{
    if (P.Forme == TFigureCompacte::Droite && Q.Forme == TFigureCompacte::Droite)
        return LoinSegPoint(Q.A1, Q.A2, P.A1, Seuil) && LoinSegPoint(Q.A1, Q.A2, P.A2, Seuil)
               && LoinSegPoint(P.A1, P.A2, Q.A1, Seuil) && LoinSegPoint(P.A1, P.A2, Q.A2, Seuil);
    if (P.Forme == TFigureCompacte::Cercle && Q.Forme == TFigureCompacte::Cercle) {
        if (P.A1 == Q.A1) return false; // one centre: in contact
        const double s = Seuil + double(P.Rayon) + Q.Rayon;
        const double dx = double(Q.A1.X) - P.A1.X, dy = double(Q.A1.Y) - P.A1.Y;
        return s <= 0 || dx * dx + dy * dy >= s * s;
    }
    if (P.Forme == TFigureCompacte::Cercle && Q.Forme == TFigureCompacte::Droite) {
        const double s = Seuil + P.Rayon;
        return s <= 0 || LoinSegPoint(Q.A1, Q.A2, P.A1, s);
    }
    if (P.Forme == TFigureCompacte::Droite && Q.Forme == TFigureCompacte::Cercle) {
        const double s = Seuil + Q.Rayon;
        return s <= 0 || LoinSegPoint(P.A1, P.A2, Q.A1, s);
    }
    return false;
}

} // namespace

bool TListFigure::ParcourirContacts(const TGrilleBoites& Grille, TUnions& Unions, bool Arretable)
{
    bool arrete = false;
    // A cell may hold millions of pairs: the wait window is painted and Esc
    // heard within the cell too (the walk stops at its end).
    TArretPeriodique arretPaires;
    // Contact does not depend on the order of the two figures: each pair is
    // tested once.
    Grille.ParcourirPaires(
        [&](int a, int b) {
            if (Arretable) arretPaires();
            const TFigureCompacte& p = m_compactes[static_cast<size_t>(a)];
            const TFigureCompacte& q = m_compactes[static_cast<size_t>(b)];
            // The grid gives only figures with a face in common: those that
            // touch whatever their shapes, by their numbers, are joined with
            // the other figures of their number by UnirNumeros.
            if (ContactSansForme(p, q) >= 0) return;
            if (p.Forme == TFigureCompacte::Droite && q.Forme == TFigureCompacte::Droite) {
                if (SegDroitesSeTouchent(p.A1, p.A2, q.A1, q.A2)) Unions.Unir(a, b);
                return;
            }
            // Surely apart: no square root.
            if (Eloignees(p, q, 1)) return;
            double d = 0;
            if (TFigureCompacte::Contact(p, q, d)) Unions.Unir(a, b);
        },
        [&] {
            Pomper();
            arrete = Arretable && ArretCalcul;
            return !arrete;
        });
    return !arrete;
}

void TListFigure::UnirNumeros(TUnions& Unions)
{
    // The figures numbered together touch whatever their shapes: the shapes
    // of one pad on any face, the pieces of a track or the ends of a strap
    // on a face they share.
    for (size_t k = 0; k < m_groupesNumero.NombreCles(); ++k) {
        const auto membres = m_groupesNumero.MembresDe(k);
        const TFigureCompacte& f = m_compactes[static_cast<size_t>(membres[0])];
        // Pieces on neither the copper nor the component side touch nothing.
        if (f.Genre == GenreFigureSimple && (f.Face & sfCuCo) == 0) continue;
        for (size_t m = 1; m < membres.size(); ++m) Unions.Unir(membres[0], membres[m]);
        if (f.Genre != GenreFigureSimple || (f.Face & sfCuCo) != sfCuCo) continue;
        for (TSetFace fs : {sfCu, sfCo}) {
            const auto autres = m_groupesNumero.Membres(CleNumero(f.Numero, f.Genre, fs));
            if (!autres.empty()) Unions.Unir(membres[0], autres[0]);
        }
    }
}

int32_t TListFigure::GrouperTout(TUnions& Unions)
{
    // A group is a set closed under contact: the sets joined along every
    // pair of figures in contact, numbered from 1 in the order of their first
    // figure, are what flooding from each first figure without a group gives.
    const int nombre = NombreFigures();
    std::vector<int32_t> numero(static_cast<size_t>(nombre), 0);
    if (SansObjets) m_groupes.assign(static_cast<size_t>(nombre), -1);
    int32_t g = 0;
    for (int i = 0; i < nombre; ++i) {
        int32_t& n = numero[static_cast<size_t>(Unions.Racine(i))];
        if (n == 0) n = ++g;
        if (SansObjets) m_groupes[static_cast<size_t>(i)] = n;
        else FigureIndexee(i).Groupe = n;
    }
    if (Progression) Afficher(nombre, true);
    return g;
}

bool TListFigure::SansGroupe() const
{
    if (SansObjets) return m_groupes.empty();
    for (int i = 0; i < Count(); ++i)
        if (FigureIndexee(i).Groupe != -1) return false;
    return true;
}

TFigure* TListFigure::FigureSansGroupe() const
{
    for (int i = 0; i < Count(); ++i)
        if (TFigure* f = &FigureIndexee(i); f->Groupe == -1) return f;
    return nullptr;
}

int32_t TListFigure::NumeroterGroupes()
{
    Indexer();
    if (SansGroupe()) {
        TUnions unions(static_cast<size_t>(NombreFigures()));
        UnirNumeros(unions);
        ParcourirContacts(Grille(), unions);
        return GrouperTout(unions);
    }
    // Some figures already grouped: flood from each figure left without one,
    // which may take figures of earlier groups into the new one.
    int32_t g = 0;
    int premier = 0;
    for (;;) {
        while (premier < Count() && FigureIndexee(premier).Groupe != -1) ++premier;
        if (premier >= Count()) break;
        ++g;
        NouvelleRecherche();
        Marquer(premier);
        m_file.assign(1, premier);
        Propager(nullptr, false, false);
        for (int i : m_file) FigureIndexee(i).Groupe = g;
    }
    return g;
}

std::vector<int> TListFigure::DebutsSources() const
{
    std::vector<int> debuts;
    if (SansObjets) {
        debuts.reserve(m_runs.size() + 1);
        for (const TRunSource& r : m_runs) debuts.push_back(r.Debut);
    } else {
        for (int i = 0; i < NombreFigures(); ++i)
            if (m_debutSource[static_cast<size_t>(i)] == i) debuts.push_back(i);
    }
    debuts.push_back(NombreFigures());
    return debuts;
}

bool TListFigure::PremierePaireProche(const std::vector<int>& Debuts, const std::vector<int32_t>& Groupes, int A,
                                      int B, double Ecart, TPaireProche& Paire) const
{
    // Only a distance under the gap counts: a pair surely farther is passed
    // over before its exact distance.
    const double seuil = std::max(Ecart, 0.0) + 1;
    const size_t a = static_cast<size_t>(A), b = static_cast<size_t>(B);
    for (int i = Debuts[a]; i < Debuts[a + 1]; ++i) {
        const TFigureCompacte& p = m_compactes[static_cast<size_t>(i)];
        if ((p.Face & sfCuCo) == 0) continue;
        const TBoite64 bp = p.Boite();
        for (int j = Debuts[b]; j < Debuts[b + 1]; ++j) {
            if (Groupes[static_cast<size_t>(i)] == Groupes[static_cast<size_t>(j)]) continue;
            const TFigureCompacte& q = m_compactes[static_cast<size_t>(j)];
            // Figures numbered together or without a face in common: no
            // distance between them.
            if (ContactSansForme(p, q) >= 0) continue;
            if (BoitesLoin(bp, q.Boite(), seuil) || Eloignees(p, q, seuil)) continue;
            // Surely closer than the gap by the same estimate, a unit below
            // it: figures of different groups are never in contact, and the
            // distance, with its square roots, waits until it is asked for.
            if (Ecart > 2 && !Eloignees(p, q, Ecart - 1)) {
                Paire = {i, j, DistanceAVenir};
                return true;
            }
            double d = 0;
            if (TFigureCompacte::Contact(p, q, d) || !(d < Ecart)) continue;
            Paire = {i, j, d};
            return true;
        }
    }
    return false;
}

bool TListFigure::VerifierIsolement(TListObjet& PastillesOut, TListObjet& SegmentsOut, int32_t& NbPaire, double Ecart)
{
    Indexer();
    const int n = NombreFigures();
    // Esc ends the check with nothing found.
    auto arreter = [&] {
        NbPaire = 0;
        return false;
    };
    // First the groups, from the contacts alone: boxes that touch. Without
    // TFigures, the groups of an earlier check are made again from the same
    // figures: the same groups.
    if (SansObjets || SansGroupe()) {
        TGrilleBoites grille;
        // Figures of one number touch whatever their shapes: the groups
        // join them without the grid.
        grille.Construire(n, BoiteDe(), 0, Faces(), m_baseDe);
        TUnions unions(static_cast<size_t>(n));
        UnirNumeros(unions);
        if (!ParcourirContacts(grille, unions, true)) return arreter();
        GrouperTout(unions);
    } else {
        NumeroterGroupes();
    }
    std::vector<int32_t> groupes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) groupes[static_cast<size_t>(i)] = GroupeDe(i);

    // Then the sources (a segment, a pad, a plane) near one another, each
    // pair once: a pair closer than Ecart has boxes closer than Ecart on each
    // axis, the pairs of a grid of the sources' boxes grown by that much.
    // A source of one group is that group's family in the grid, so that
    // two sources of one net are never looked at, however near.
    const int64_t marge = (Ecart > 0 ? static_cast<int64_t>(std::ceil(std::min(Ecart, 1e15))) : 0) + 1;
    const std::vector<int> debuts = DebutsSources();
    const int sources = static_cast<int>(debuts.size()) - 1;
    std::vector<uint8_t> faces(static_cast<size_t>(sources), 0);
    std::vector<int32_t> familles(static_cast<size_t>(sources));
    for (int s = 0; s < sources; ++s) {
        const size_t u = static_cast<size_t>(s);
        int32_t g = groupes[static_cast<size_t>(debuts[u])];
        for (int i = debuts[u]; i < debuts[u + 1]; ++i) {
            faces[u] |= m_compactes[static_cast<size_t>(i)].Face & sfCuCo;
            if (groupes[static_cast<size_t>(i)] != g) g = -1;
        }
        familles[u] = g;
    }
    auto boiteSource = [&](int s) {
        const size_t u = static_cast<size_t>(s);
        TBoite64 b = m_compactes[static_cast<size_t>(debuts[u])].Boite();
        for (int i = debuts[u] + 1; i < debuts[u + 1]; ++i) b = Reunion(b, m_compactes[static_cast<size_t>(i)].Boite());
        return b;
    };
    // The findings kept: the first ErreursMax in the order of their figures,
    // the last of them on top; the others only counted, their sources marked
    // for highlighting. Millions of findings weigh no more than this.
    auto avant = [](const TPaireProche& x, const TPaireProche& y) { return x.P != y.P ? x.P < y.P : x.Q < y.Q; };
    std::vector<TPaireProche> gardees;
    std::vector<uint8_t> concernee(static_cast<size_t>(sources), 0);
    int64_t total = 0;
    bool arrete = false;
    auto noter = [&](int a, int b) {
        TPaireProche v;
        if (!PremierePaireProche(debuts, groupes, a, b, Ecart, v)) return;
        ++total;
        concernee[static_cast<size_t>(a)] = concernee[static_cast<size_t>(b)] = 1;
        if (gardees.size() < ErreursMax) {
            gardees.push_back(v);
            std::push_heap(gardees.begin(), gardees.end(), avant);
        } else if (!gardees.empty() && avant(v, gardees.front())) {
            std::pop_heap(gardees.begin(), gardees.end(), avant);
            gardees.back() = v;
            std::push_heap(gardees.begin(), gardees.end(), avant);
        }
    };
    // One face at a time: a net's tracks on both faces are two groups, which
    // would meet each other in every cell they share though they never make
    // a finding; on one face, each is alone.
    for (const uint8_t face : {uint8_t(sfCu), uint8_t(sfCo)}) {
        std::vector<int> ici;
        for (int s = 0; s < sources; ++s)
            if (faces[static_cast<size_t>(s)] & face) ici.push_back(s);
        std::vector<int32_t> famillesIci(ici.size());
        for (size_t k = 0; k < ici.size(); ++k) famillesIci[k] = familles[static_cast<size_t>(ici[k])];
        TGrilleBoites grille;
        grille.Construire(
            static_cast<int>(ici.size()), [&](int k) { return boiteSource(ici[static_cast<size_t>(k)]); }, marge, {},
            famillesIci);
        famillesIci = {};
        // As in the contacts' walk: painted and Esc heard within a cell.
        TArretPeriodique arretPaires;
        grille.ParcourirPaires(
            [&](int i, int j) {
                arretPaires();
                const int a = ici[static_cast<size_t>(i)], b = ici[static_cast<size_t>(j)];
                // Two sources on both faces were met on the copper side.
                if (face == sfCo && (faces[static_cast<size_t>(a)] & faces[static_cast<size_t>(b)] & sfCu)) return;
                // Near on each axis, but farther than the gap corner to corner.
                if (BoitesLoin(grille.Boite(i), grille.Boite(j), std::max(Ecart, 0.0) + 1)) return;
                noter(a, b);
            },
            [&] {
                Pomper();
                arrete = ArretCalcul;
                return !arrete;
            });
        if (arrete) break;
    }
    if (arrete) return arreter();
    // Taken in the order of their positions, lower first, the first pair of
    // figures of each pair of sources is the one a loop over every ordered
    // pair would meet first: the same pairs come out in the same order, with
    // the same figures.
    std::sort_heap(gardees.begin(), gardees.end(), avant);
    TList2Figure paires;
    for (TPaireProche& v : gardees) {
        if (std::isnan(v.D))
            TFigureCompacte::Contact(m_compactes[static_cast<size_t>(v.P)], m_compactes[static_cast<size_t>(v.Q)], v.D);
        paires.AjouterPaire(new T2Figure(&FigureDe(v.P), &FigureDe(v.Q), v.D));
    }
    gardees = {};
    std::unordered_set<const TObject*> pads = Contenu(PastillesOut), segs = Contenu(SegmentsOut);
    auto surligner = [&](TObject* source) {
        if (TPastille* pad = SourceDe<TPastille>(source)) AjouterUneFois(PastillesOut, pads, pad);
        else if (TSegment* s = SourceDe<TSegment>(source)) AjouterUneFois(SegmentsOut, segs, s);
    };
    for (int k = 0; k < paires.Count(); ++k) {
        const T2Figure& t = *paires.Paire(k);
        if (Journal)
            ::Journal().Texte(IntToStr(k + 1) + ": " + t.Figure1->TexteInfo() + " <--> " + t.Figure2->TexteInfo());
        surligner(t.Figure1->Source);
        surligner(t.Figure2->Source);
    }
    const int64_t reste = total - paires.Count();
    if (reste > 0) {
        if (Journal)
            ::Journal().Texte("Seules les " + IntToStr(paires.Count()) + " premières erreurs sont listées, "
                              + std::to_string(reste) + " autre(s) ne le sont pas.");
        // The pads and segments of the findings not listed are highlighted
        // all the same, in the order of the figures.
        for (int s = 0; s < sources; ++s)
            if (concernee[static_cast<size_t>(s)]) surligner(SourceFigure(debuts[static_cast<size_t>(s)]));
    }
    NbPaire = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    return total > 0;
}

// ---- The net search of the ground planes

void TRechercheReseauCuivre::ChercherReseau(TListSeg& Segments, TListCom& Composants, TComposant& C, TPastille& Pad,
                                            TListObjet& Pastilles, TListObjet& SegmentsTrouves)
{
    // Compact figures (a few words each, no TFigure): first those of all the
    // copper, to find, from a box per segment or pad, the copper that may
    // reach the pad; when that is most of the board (tracks that all cross
    // each other), the search runs on them as they are, else on the compact
    // figures of that copper alone.
    TListFigure toutes;
    toutes.SansObjets = true;
    toutes.Init(Segments, Composants, nullptr, 2, false, false, false, nullptr);
    std::optional<std::unordered_set<const TObject*>> retenues;
    {
        TListFigure depart;
        depart.SansObjets = true;
        depart.AjouterPastille(C, Pad, -1);
        retenues = toutes.SourcesAtteignables(depart, toutes.NombreSources() / 2);
    }
    TListFigure proches;
    TListFigure* figures = &toutes;
    if (retenues) {
        toutes.ClearFreeObjet();
        proches.SansObjets = true;
        proches.Retenues = &*retenues;
        proches.ListeRangee = true;
        proches.Init(Segments, Composants, nullptr, 2, true, true, false, nullptr);
        figures = &proches;
    } else {
        toutes.Progression = true;
        toutes.Journal = true;
    }
    FiguresFaites = figures->NombreFigures();
    int32_t nbStrap = 0;
    figures->ChercherReseau(nullptr, &C, nbStrap, nullptr, nullptr, &Pastilles, SegmentsTrouves, &Pad);
    FiguresEntieres = figures->NombreFiguresEntieres();
}

TRechercheReseauCuivre& RechercheReseauCuivre()
{
    static TRechercheReseauCuivre recherche;
    return recherche;
}
