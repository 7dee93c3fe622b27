#include "layout/model/Figure.h"

#include <algorithm>
#include <cmath>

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

TSetFace FaceDeSegment(uint8_t f) { return f <= 7 ? static_cast<TSetFace>(1u << f) : 0; }

// The key of the figures numbered together: pieces of one track and strap
// ends (genre 0) by number and faces, shapes of one pad (genre 3) by number.
int64_t CleNumero(int32_t Numero, uint8_t Genre, TSetFace Faces)
{
    return (static_cast<int64_t>(Numero) << 8) | (static_cast<int64_t>(Genre) << 2) | (Faces & 3);
}

bool Numerotee(const TFigure& F)
{
    return F.Genre == GenreFigureFace || (F.Genre == GenreFigureSimple && F.Numero != NumeroFigureAucun);
}

// Adds the figures of a shape of pad Pad at its position.
void AjouterForme(TListObjet& L, const TDimPastille& D, TPoint Pos, uint8_t Genre, TComposant* C, TPastille& Pad,
                  int32_t Numero, TSetFace Face)
{
    auto ajouter = [&](TGeometrique* g) { L.Add(new TFigure(g, Genre, C, &Pad, Numero, Face)); };
    switch (D.Forme) {
    case fRonde:
    case fHexa:
    case fOcto:
        ajouter(new TCercle(Pos, D.L / 2));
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
    ajouter(new TSegDroite(c1, c2)); // top
    ajouter(new TSegDroite(c2, c4)); // right
    ajouter(new TSegDroite(c4, c3)); // bottom
    ajouter(new TSegDroite(c3, c1)); // left
}

void FiguresSegment(TListObjet& L, TSegment& S, int32_t Mode)
{
    const TSetFace face = FaceDeSegment(S.Face);
    auto ajouter = [&](TGeometrique* g) {
        L.Add(new TFigure(g, GenreFigureSimple, nullptr, &S, S.Piste, face));
    };
    if (Mode == 1) {
        TPoint p1, p2;
        S.Extremites(p1, p2);
        ajouter(new TSegDroite(p1, p2));
    } else if (Mode == 2) {
        ajouter(new TSegDroite(S.A1, S.A2));
        if (const auto coins = CalculerCoinPiste(S.A1, S.A2, S.Largeur)) {
            ajouter(new TSegDroite(coins->C1, coins->C2));
            ajouter(new TSegDroite(coins->C4, coins->C3));
        }
        ajouter(new TCercle(S.A1, S.Largeur / 2));
        ajouter(new TCercle(S.A2, S.Largeur / 2));
    }
}

void FiguresPastille(TListObjet& L, TComposant& C, TPastille& Pad, int32_t Index)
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

TFigure::TFigure(TGeometrique* geometrie, uint8_t genre, TComposant* composant, TObject* source, int32_t numero,
                 TSetFace face)
    : Geometrie(geometrie), Face(face), Numero(numero), Source(source), Composant(composant), Genre(genre),
      m_seg(dynamic_cast<const TSegDroite*>(geometrie)), m_cercle(dynamic_cast<const TCercle*>(geometrie))
{
}

TFigure::~TFigure() { delete Geometrie; }

bool TFigure::Contact(const TFigure& F1, const TFigure& F2, double& D)
{
    if (&F1 == &F2) return true;
    if (F1.Genre == GenreFigureFace && F2.Genre == GenreFigureFace && F1.Numero == F2.Numero) return true;
    if ((F1.Face & F2.Face & sfCuCo) == 0) return false;
    if (F1.Geometrie == F2.Geometrie) return true;
    if (F1.Genre == GenreFigureSimple && F2.Genre == GenreFigureSimple && F1.Numero == F2.Numero
        && F1.Numero != NumeroFigureAucun)
        return true;
    const TSegDroite* s1 = F1.m_seg;
    const TSegDroite* s2 = F2.m_seg;
    if (s1 && s2) return s1->Contact(*s2, D);
    const TCercle* c1 = F1.m_cercle;
    const TCercle* c2 = F2.m_cercle;
    if (s1 && c2) return s1->ContactCercle(*c2, D);
    if (c1 && s2) return c1->ContactSegDroite(*s2, D);
    if (c1 && c2) return c1->Contact(*c2, D);
    return false;
}

TPastille* TFigure::PastilleSource() const { return dynamic_cast<TPastille*>(Source); }
TSegment* TFigure::SegmentSource() const { return dynamic_cast<TSegment*>(Source); }
TPlanMasse* TFigure::PlanSource() const { return dynamic_cast<TPlanMasse*>(Source); }

std::string TFigure::TexteInfo() const
{
    if (const TPastille* p = PastilleSource())
        return "Pastille: " + IntToStr(p->Numero) + " de " + (Composant ? Composant->Champ(1).Text : std::string());
    if (const TSegment* s = SegmentSource()) return "Segment: " + s->TexteInfo();
    return {};
}

TBoite64 TFigure::Boite() const
{
    if (const TSegDroite* s = m_seg)
        return {std::min<int64_t>(s->A1.X, s->A2.X), std::min<int64_t>(s->A1.Y, s->A2.Y),
                std::max<int64_t>(s->A1.X, s->A2.X), std::max<int64_t>(s->A1.Y, s->A2.Y)};
    if (const TCercle* c = m_cercle) {
        const int64_t r = std::abs(static_cast<int64_t>(c->Rayon));
        return {c->Centre.X - r, c->Centre.Y - r, c->Centre.X + r, c->Centre.Y + r};
    }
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

// ---- TListFigure

TListFigure::~TListFigure() { ClearFreeObjet(); }

void TListFigure::ClearFreeObjet()
{
    FreeObjetPointe();
    m_indexes = -1;
    m_groupesNumero.clear();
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

    Segments.OptimiserNul();
    Segments.SupprimerDouble();
    Segments.RenumeroterPiste(Composants, 0);

    for (int i = 0; i < Segments.Count(); ++i)
        if (TSegment* s = Segments.GetSegment(i)) AjouterSegment(*s, ModeSegment);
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
            if (TPastille* p = c->LPa.GetPastille(j)) AjouterPastille(*c, *p, index++);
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
        Add(new TFigure(new TSegDroite(a, b), GenreFigurePlan, nullptr, &Plan, Index, Plan.Face));
    }
}

void TListFigure::Indexer()
{
    if (m_indexes == Count()) return;
    std::vector<TBoite64> boites;
    boites.reserve(static_cast<size_t>(Count()));
    m_groupesNumero.clear();
    for (int i = 0; i < Count(); ++i) {
        TFigure* f = Figure(i);
        f->m_indice = i;
        f->m_marque = 0;
        boites.push_back(f->Boite());
        if (f->Genre == GenreFigureFace)
            m_groupesNumero[CleNumero(f->Numero, f->Genre, 0)].push_back(i);
        else if (Numerotee(*f))
            m_groupesNumero[CleNumero(f->Numero, f->Genre, f->Face)].push_back(i);
    }
    m_grille.Construire(boites);
    m_recherche = 0;
    m_indexes = Count();
}

void TListFigure::NouvelleRecherche()
{
    if (++m_recherche == 0) {
        for (int i = 0; i < Count(); ++i) Figure(i)->m_marque = 0;
        m_recherche = 1;
    }
    m_facesInondees.clear();
}

bool TListFigure::AjouterContactsMarques(const TFigure& F, TListObjet& Trouves, bool Inonder)
{
    m_candidats.clear();
    const bool indexee = F.m_indice >= 0 && F.m_indice < m_indexes && Items(F.m_indice) == &F;
    m_grille.Chercher(indexee ? m_grille.Boite(F.m_indice) : F.Boite(), 0, m_candidats);
    const size_t geometriques = m_candidats.size();
    // The figures numbered with F touch it whatever their shape.
    if (Numerotee(F)) {
        if (F.Genre == GenreFigureFace) {
            const int64_t cle = CleNumero(F.Numero, F.Genre, 0);
            uint8_t* fait = Inonder ? &m_facesInondees[cle] : nullptr;
            if (!fait || *fait == 0) {
                const auto it = m_groupesNumero.find(cle);
                if (it != m_groupesNumero.end()) m_candidats.insert(m_candidats.end(), it->second.begin(), it->second.end());
                if (fait) *fait = 1;
            }
        } else {
            const uint8_t faces = F.Face & sfCuCo;
            const int64_t cleFaite = CleNumero(F.Numero, F.Genre, 0);
            uint8_t* fait = Inonder ? &m_facesInondees[cleFaite] : nullptr;
            const uint8_t nouvelles = fait ? static_cast<uint8_t>(faces & ~*fait) : faces;
            // A member sharing only faces already reached through this number
            // is in Trouves since then.
            for (TSetFace fs = 1; fs <= 3; ++fs) {
                if ((fs & nouvelles) == 0) continue;
                const auto it = m_groupesNumero.find(CleNumero(F.Numero, F.Genre, fs));
                if (it != m_groupesNumero.end()) m_candidats.insert(m_candidats.end(), it->second.begin(), it->second.end());
            }
            if (fait) *fait |= faces;
        }
    }
    if (m_candidats.size() != geometriques) {
        std::sort(m_candidats.begin(), m_candidats.end());
        m_candidats.erase(std::unique(m_candidats.begin(), m_candidats.end()), m_candidats.end());
    }
    bool ajoute = false;
    for (int i : m_candidats) {
        TFigure* q = Figure(i);
        if (q->m_marque == m_recherche) continue;
        double d = 0;
        if (!TFigure::Contact(F, *q, d)) continue;
        q->m_marque = m_recherche;
        Trouves.Add(q);
        ajoute = true;
        if (Progression) Afficher(Trouves.Count());
    }
    return ajoute;
}

bool TListFigure::AjouterContacts(const TFigure& F, TListObjet& Trouves)
{
    Indexer();
    NouvelleRecherche();
    for (TObject* o : Trouves.Elements()) {
        auto* f = dynamic_cast<TFigure*>(o);
        if (f && f->m_indice >= 0 && f->m_indice < Count() && Items(f->m_indice) == f) f->m_marque = m_recherche;
    }
    const bool ajoute = AjouterContactsMarques(F, Trouves, false);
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
    if (Force || ++m_affichage >= PasAffichage) {
        m_affichage = 0;
        ::Progression().SetText(IntToStr(Nombre) + " objets trouvés");
    }
}

void TListFigure::Propager(TListObjet& Trouves, bool AvecFenetre, bool TesterArret)
{
    int i = 0;
    for (;;) {
        const int debut = Trouves.Count();
        bool ajoute = false;
        for (int j = i; j < debut; ++j) {
            const TFigure& f = *static_cast<TFigure*>(Trouves.Items(j));
            if (AjouterContactsMarques(f, Trouves, true)) {
                ajoute = true;
                if (AvecFenetre && Fenetre) Fenetre->DessinerFigureBrille(f);
            }
            Pomper();
            if (TesterArret && ArretCalcul) break;
        }
        if (!ajoute || (TesterArret && ArretCalcul)) break;
        i = debut - 1;
    }
    if (Progression) Afficher(Trouves.Count(), true);
}

void TListFigure::ChercherReseau(TSegment* StartSegment, TComposant* StartComposant, int32_t& NbStrap,
                                 TListObjet* Plans, TListObjet* Composants, TListObjet* Pastilles,
                                 TListObjet& Segments, TPastille* StartPastille)
{
    if (Progression) ::Progression().ShowWithText("Recherche du réseau", true);
    Indexer();
    NouvelleRecherche();

    // The start's own figures belong to this search.
    TListFigure depart;
    if (StartSegment) FiguresSegment(depart, *StartSegment, ModeSegment);
    if (StartPastille && StartComposant) FiguresPastille(depart, *StartComposant, *StartPastille, -1);
    TListObjet trouves;
    trouves.Ajouter(depart);
    Propager(trouves, true, true);

    Segments.Clear();
    if (Plans) Plans->Clear();
    std::unordered_set<const TObject*> segments, plans, straps;
    NbStrap = 0;
    for (TObject* o : trouves.Elements()) {
        const TFigure& f = *static_cast<TFigure*>(o);
        if (TSegment* s = f.SegmentSource()) AjouterUneFois(Segments, segments, s);
        else if (TPlanMasse* p = f.PlanSource()) {
            if (Plans) AjouterUneFois(*Plans, plans, p);
        } else if (f.Genre == GenreFigureSimple && f.Composant && f.Composant->IsStrap() && f.PastilleSource()) {
            // The strap's two ends share their number: one count per strap.
            if (straps.insert(f.Composant).second) ++NbStrap;
        }
    }
    if (Pastilles) {
        Pastilles->Clear();
        if (Composants) Composants->Clear();
        if (Journal && EffacerJournal) ::Journal().EffacerTout();
        std::unordered_set<const TObject*> pads;
        for (TObject* o : trouves.Elements()) {
            const TFigure& f = *static_cast<TFigure*>(o);
            TPastille* p = f.PastilleSource();
            if (!p) continue;
            if (Journal)
                ::Journal().Texte(IntToStr(p->Numero) + " " + " de " + " "
                                  + (f.Composant ? f.Composant->Champ(1).Text : std::string()));
            if (pads.insert(p).second) {
                Pastilles->Add(p);
                if (Composants) Composants->Add(f.Composant);
            }
        }
    }
    if (Progression) ::Progression().Hide();
}

TFigure* TListFigure::FigureSansGroupe() const
{
    for (int i = 0; i < Count(); ++i)
        if (TFigure* f = Figure(i); f->Groupe == -1) return f;
    return nullptr;
}

int32_t TListFigure::NumeroterGroupes()
{
    Indexer();
    int32_t g = 0;
    int premier = 0;
    for (;;) {
        while (premier < Count() && Figure(premier)->Groupe != -1) ++premier;
        if (premier >= Count()) break;
        ++g;
        NouvelleRecherche();
        TFigure* f = Figure(premier);
        f->m_marque = m_recherche;
        TListObjet trouves;
        trouves.Add(f);
        Propager(trouves, false, false);
        for (TObject* o : trouves.Elements()) static_cast<TFigure*>(o)->Groupe = g;
    }
    return g;
}

bool TListFigure::VerifierIsolement(TListObjet& PastillesOut, TListObjet& SegmentsOut, int32_t& NbPaire, double Ecart)
{
    NumeroterGroupes();
    TList2Figure paires;
    bool resultat = false;
    // A pair closer than Ecart has boxes closer than Ecart on each axis.
    const int64_t marge = (Ecart > 0 ? static_cast<int64_t>(std::ceil(std::min(Ecart, 1e15))) : 0) + 1;
    std::vector<int> voisins;
    for (int i = 0; i < Count() && !ArretCalcul; ++i) {
        TFigure& p = *Figure(i);
        voisins.clear();
        m_grille.Chercher(m_grille.Boite(i), marge, voisins);
        for (int j : voisins) {
            TFigure& q = *Figure(j);
            if (&p == &q || p.Groupe == q.Groupe) continue;
            double d = 0;
            if (TFigure::Contact(p, q, d) || (p.Face & q.Face & sfCuCo) == 0) continue;
            if (d < Ecart) {
                resultat = true;
                if (!paires.Existe(p.Source, q.Source)) paires.AjouterPaire(new T2Figure(&p, &q, d));
            }
        }
        Pomper();
    }
    std::unordered_set<const TObject*> pads = Contenu(PastillesOut), segs = Contenu(SegmentsOut);
    for (int k = 0; k < paires.Count(); ++k) {
        const T2Figure& t = *paires.Paire(k);
        if (Journal)
            ::Journal().Texte(IntToStr(k + 1) + ": " + t.Figure1->TexteInfo() + " <--> " + t.Figure2->TexteInfo());
        for (const TFigure* f : {t.Figure1, t.Figure2}) {
            if (TPastille* pad = f->PastilleSource()) AjouterUneFois(PastillesOut, pads, pad);
            else if (TSegment* s = f->SegmentSource()) AjouterUneFois(SegmentsOut, segs, s);
        }
    }
    NbPaire = paires.Count();
    return resultat;
}

// ---- The net search of the ground planes

void TRechercheReseauCuivre::ChercherReseau(TListSeg& Segments, TListCom& Composants, TComposant& C, TPastille& Pad,
                                            TListObjet& Pastilles, TListObjet& SegmentsTrouves)
{
    TListFigure figures;
    figures.Init(Segments, Composants, nullptr, 2, true, true, false, nullptr);
    int32_t nbStrap = 0;
    figures.ChercherReseau(nullptr, &C, nbStrap, nullptr, nullptr, &Pastilles, SegmentsTrouves, &Pad);
}

TRechercheReseauCuivre& RechercheReseauCuivre()
{
    static TRechercheReseauCuivre recherche;
    return recherche;
}
