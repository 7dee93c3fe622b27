// The ".pv5" layout file: writing and reading.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/MessageSink.h"
#include "foundation/ReprendreListes.h"
#include "foundation/SectionTexte.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Composant.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/TexteT.h"
#include "primitives/BornesDessin.h"
#include "layout/model/Typon.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/HachageCle.h"
#include "primitives/Champs.h"
#include "primitives/CustomLogo.h"
#include "primitives/ZoneDessin.h"

using platform::IntToStr;

namespace {

const char* const SectionZoduv = "#Zoduv";
const char* const SectionFeuille = "#Feuille";
const char* const SectionBMPFond = "#BMPFond";
const char* const SectionNombreComposant = "#NombreComposant";
const char* const PrefixeComposant = "#Composant\u00B7";
const char* const SectionPlanPrincipal = "#PlanMassePrincipal";
const char* const SectionSegment = "#Segment";
const char* const SectionGuide = "#Guide";
const char* const SectionBordure = "#Bordure";
const char* const SectionTexte = "#Texte";
const char* const SectionLogo = "#Logo";
const char* const SectionNombrePMasse = "#NombrePMasse";
const char* const PrefixePlan = "#PlanMasse\u00B7";

const std::string_view SectionsTypon[] = {SectionZoduv,    SectionFeuille, SectionBMPFond, SectionNombreComposant,
                                          SectionPlanPrincipal, SectionSegment, SectionGuide, SectionBordure,
                                          SectionTexte,    SectionLogo,    SectionNombrePMasse};
const std::string_view BlocsTypon[] = {PrefixeComposant, SectionPlanPrincipal, PrefixePlan};
const TFormatDocument FormatTypon{"un document Plavirex", TitreTypon, SectionsTypon, BlocsTypon};

// A numbered block present in the file: its number k, the line of its
// header ("\u00A4" + prefix + k + "\u00A4"), and the first header of its name
// (what ChercherEntete finds for it, where the block is read from).
struct TBlocNumerote {
    int32_t k;
    int entete;
    int premier;
    friend bool operator<(const TBlocNumerote& a, const TBlocNumerote& b) { return a.k < b.k; }
};

// The canonical decimal k of prefix + k in [0, n), or -1.
int32_t NumeroBloc(std::string_view nom, std::string_view prefixe, int32_t n)
{
    if (!nom.starts_with(prefixe)) return -1;
    const std::string_view num = nom.substr(prefixe.size());
    int32_t k = 0;
    if (!platform::TryStrToInt(num, k) || k < 0 || k >= n || IntToStr(k) != num) return -1;
    return k;
}

// The blocks named prefix + k (k in decimal, 0 <= k < n) present in the
// file, in increasing k: what looking every name up for k = 0 .. n - 1
// finds, without n look-ups when n is huge.
std::vector<TBlocNumerote> BlocsNumerotes(const TVueLignes& f, const std::string& prefixe, int32_t n)
{
    std::vector<TBlocNumerote> blocs;
    if (n <= 0) return blocs;
    const auto& entetes = f.Entetes();
    // The first header of each number: by number when there are no more
    // numbers than headers, else in a map (a file may claim any count).
    const bool dense = size_t(n) <= entetes.size();
    std::vector<int> premiersDense(dense ? size_t(n) : 0, -1);
    platform::TTableCle<int32_t, int> premiers;
    for (const int32_t i : entetes) {
        const std::string_view l = f[i];
        const int32_t k = NumeroBloc(LireSectionVue(l), prefixe, n);
        if (k < 0) continue;
        int premier = i;
        if (dense) {
            if (premiersDense[size_t(k)] < 0) premiersDense[size_t(k)] = i;
            premier = premiersDense[size_t(k)];
        } else {
            premier = premiers.try_emplace(k, i).first->second;
        }
        // Only a header written as writers write it holds a block; the first
        // header of its name is this one or stands above it.
        if (l.ends_with(MarqueSection)) blocs.push_back({k, i, premier});
    }
    // The first of each number.
    std::stable_sort(blocs.begin(), blocs.end());
    blocs.erase(std::unique(blocs.begin(), blocs.end(), [](const auto& a, const auto& b) { return a.k == b.k; }),
                blocs.end());
    return blocs;
}

} // namespace

std::string TTypon::DepassementBorne(const TAjoutTypon& Ajout) const
{
    const std::pair<TSerieTypon, int64_t> series[] = {
        {TSerieTypon::Composants, LCom.Count() + Ajout.Composants},
        {TSerieTypon::PlansMasse, LPlanM.Count() + Ajout.PlansMasse},
        {TSerieTypon::Segments, LSeg.Count() + Ajout.Segments},
        {TSerieTypon::Bordures, LBor.Count() + Ajout.Bordures},
        {TSerieTypon::Textes, LTexte.Count() + Ajout.Textes},
        {TSerieTypon::Logos, LLogo.Count() + Ajout.Logos},
        {TSerieTypon::PiecesPlans, PiecesPlans() + Ajout.PiecesPlans},
    };
    for (const auto& [serie, nombre] : series)
        if (nombre > BorneSerie(serie)) return TexteBorneSerie(serie);
    if (CaracteresTextes() + Ajout.Caracteres > BorneCaracteresTextes()) return TexteBorneCaracteresTextes();
    // An edit adds copies of components the board or a footprint file
    // already holds, each within its pads' and drawing's bounds; the
    // vertices of every polygon count together.
    int64_t sommets = 0;
    for (int i = 0; i < LCom.Count(); ++i)
        if (const TComposant* c = LCom.GetComposant(i)) {
            if (c->LPa.Count() > BorneSerie(TSerieTypon::PastillesComposant))
                return TexteBorneSerie(TSerieTypon::PastillesComposant);
            if (std::string refus = DepassementDessin(c->LCo, c->LAr, c->LZo, sommets); !refus.empty())
                return refus;
        }
    auto plan = [&sommets](const TPlanMasse* p) -> std::string {
        const int64_t n = p && p->Zone ? p->Zone->Count() : 0;
        if (n > NombreSommetsPolygoneMax) return TexteNombreSommetsPolygoneMax();
        if ((sommets += n) > NombreSommetsTyponMax) return TexteNombreSommetsTyponMax();
        return {};
    };
    if (std::string refus = plan(PlanMasse); !refus.empty()) return refus;
    for (int i = 0; i < LPlanM.Count(); ++i)
        if (std::string refus = plan(LPlanM.GetPlan(i)); !refus.empty()) return refus;
    return {};
}

int64_t TTypon::CaracteresTextes() const
{
    // The sheet's title is printed with the board.
    int64_t n = NombreCaracteres(Div->Feuille->Titre.Text);
    for (int i = 0; i < LCom.Count(); ++i)
        if (const TComposant* c = LCom.GetComposant(i)) n += c->CaracteresTextes();
    for (int i = 0; i < LTexte.Count(); ++i)
        if (const auto* t = LTexte.Objet<TTexteT>(i)) n += NombreCaracteres(t->Text);
    return n;
}

int64_t TTypon::PiecesPlans(const TPlanMasse* Sauf) const
{
    int64_t n = 0;
    if (PlanMasse && PlanMasse != Sauf) n += PlanMasse->NombrePieces();
    for (int i = 0; i < LPlanM.Count(); ++i)
        if (const TPlanMasse* p = LPlanM.GetPlan(i); p && p != Sauf) n += p->NombrePieces();
    return n;
}

int32_t TTypon::CalculerPlan(TPlanMasse& P) { return P.Calculer(LSeg, LCom, PiecesPlans(&P)); }

bool TTypon::PeutAjouter(const TAjoutTypon& Ajout, TMessageSink& Sink) const
{
    const std::string refus = DepassementBorne(Ajout);
    if (refus.empty()) return true;
    Sink.Avertissement(refus);
    return false;
}

bool TTypon::PeutAjouter(const TAjoutTypon& Ajout) const { return PeutAjouter(Ajout, MessageSink()); }

void TTypon::Ecrire(TEcritureDocument& L, const TVersion& Version) const
{
    // Written, the file would be refused when opened: nothing is written,
    // the file on disk stays as it is.
    if (std::string refus = DepassementBorne(); !refus.empty()) throw platform::ERangeError(std::move(refus));
    EcrireEnTeteDocument(L, TitreFichierTypon, Version);
    L.Section(SectionZoduv);
    L.Enregistrement(*Div);
    L.Section(SectionFeuille);
    L.Enregistrement(*Div->Feuille);
    L.Section(SectionBMPFond);
    L.Enregistrement(*Div->BmpFond);
    if (LCom.Count() > 0) {
        L.Section(SectionNombreComposant);
        L.Entier(LCom.Count()).FinLigne();
        for (int i = 0; i < LCom.Count(); ++i) {
            L.Section(PrefixeComposant + IntToStr(i));
            LCom.GetComposant(i)->Ecrire(L);
        }
    }
    if (!PlanMasse->EstVide()) {
        L.Section(SectionPlanPrincipal);
        PlanMasse->Ecrire(L);
    }
    EcrireSectionListe<TSegment>(L, SectionSegment, LSeg);
    EcrireSectionListe<TGuide>(L, SectionGuide, LGui);
    EcrireSectionListe<TBordure>(L, SectionBordure, LBor);
    EcrireSectionListe<TTexteT>(L, SectionTexte, LTexte);
    EcrireSectionListe<TLogoPV>(L, SectionLogo, LLogo);
    if (LPlanM.Count() > 0) {
        L.Section(SectionNombrePMasse);
        L.Entier(LPlanM.Count()).FinLigne();
        for (int i = 0; i < LPlanM.Count(); ++i) {
            L.Section(PrefixePlan + IntToStr(i));
            LPlanM.GetPlan(i)->Ecrire(L);
        }
    }
    EcrireFinDocument(L);
}

void TTypon::Ecrire(platform::TStringList& L, const TVersion& Version) const
{
    EcrireEnLignes(L, [&](TEcritureDocument& e) { Ecrire(e, Version); });
}

void TTypon::EcrireFichier(const TVersion& Version, const std::string& CopieDe,
                           const platform::TProtectionFichier& Retenue) const
{
    TEcritureDocument f;
    // Records run to some 40 bytes a line; reserved from the counts, the
    // block is not copied as it grows.
    size_t lignes = 32 + size_t(LSeg.Count() + LGui.Count() + LBor.Count() + LTexte.Count() + LLogo.Count());
    for (int i = 0; i < LCom.Count(); ++i) {
        const TComposant* c = LCom.GetComposant(i);
        lignes += 12 + size_t(c->LCo.Count() + c->LPa.Count() + c->LAr.Count() + c->LZo.Count());
    }
    f.Reserver(lignes * 48);
    f.Lieux(CopieDe.empty() ? NomFichier : CopieDe, NomFichier);
    Ecrire(f, Version);
    f.Enregistrer(NomFichier, CopieDe, Retenue);
}

namespace {

// Runs lire on a line of the file, prefixing an error by where it stands.
template <class Lire>
void ALaLigne(const TLieuLigne& Lieu, int indice, Lire&& lire)
{
    try {
        lire();
    } catch (const std::exception&) {
        RelancerAvecLieu(Lieu(indice));
    }
}

// The bound of the series counted by the section nom, with its message.
std::pair<int32_t, std::string> BorneSerie(std::string_view nom)
{
    const TSerieTypon serie = nom == SectionNombreComposant ? TSerieTypon::Composants : TSerieTypon::PlansMasse;
    return {::BorneSerie(serie), TexteBorneSerie(serie)};
}

// The first line of the first section named nom; a section without lines
// is refused at its header.
template <class Lire>
void PremiereLigne(const TVueLignes& F, const TLieuLigne& Lieu, std::string_view nom, Lire&& lire)
{
    TVueLignes lignes;
    if (!GetSection(nom, F, lignes)) return;
    if (lignes.Count() == 0) SectionIncomplete(F, nom, 0, 1, Lieu);
    ALaLigne(Lieu, F.ChercherEntete(nom) + 1, [&] { lire(lignes[0]); });
}

// The count of a series of numbered blocks, 0 without its section.
int32_t NombreBlocs(const TVueLignes& F, const TLieuLigne& Lieu, std::string_view nom)
{
    int32_t n = 0;
    PremiereLigne(F, Lieu, nom, [&](std::string_view l) {
        SeparerData(l);
        n = ChampNombre(0);
    });
    return n;
}

// The sections of one object per line, in the order they are read, with the
// series whose bound a section may not pass (none: as many as the file holds).
struct TSectionObjets {
    const char* nom;
    TListObjet& (*liste)(TTypon&);
    TObject* (*creer)(std::string_view);
    bool borne = false;
    TSerieTypon serie = TSerieTypon::Segments;
    int32_t Max() const { return borne ? ::BorneSerie(serie) : INT_MAX; }
    // The characters of text an object holds, for the sections of texts.
    int64_t (*textes)(const TObject&) = nullptr;
};
const TSectionObjets SectionsObjets[] = {
    {SectionSegment, [](TTypon& t) -> TListObjet& { return t.LSeg; },
     [](std::string_view l) -> TObject* { return new TSegment(l); }, true, TSerieTypon::Segments},
    {SectionGuide, [](TTypon& t) -> TListObjet& { return t.LGui; },
     [](std::string_view l) -> TObject* { return new TGuide(l); }},
    {SectionBordure, [](TTypon& t) -> TListObjet& { return t.LBor; },
     [](std::string_view l) -> TObject* { return new TBordure(l); }, true, TSerieTypon::Bordures},
    {SectionTexte, [](TTypon& t) -> TListObjet& { return t.LTexte; },
     [](std::string_view l) -> TObject* { return new TTexteT(l); }, true, TSerieTypon::Textes,
     [](const TObject& o) { return NombreCaracteres(static_cast<const TTexteT&>(o).Text); }},
    {SectionLogo, [](TTypon& t) -> TListObjet& { return t.LLogo; },
     [](std::string_view l) -> TObject* { return new TLogoPV(l); }, true, TSerieTypon::Logos},
};

} // namespace

namespace {

// The vertices of a component's drawing zones.
int64_t SommetsComposant(const TComposant& c)
{
    int64_t n = 0;
    for (int i = 0; i < c.LZo.Count(); ++i)
        if (const auto* z = c.LZo.Objet<TZoneDessin>(i)) n += z->Count();
    return n;
}

int64_t SommetsPlan(const TPlanMasse& p) { return p.Zone ? p.Zone->Count() : 0; }

} // namespace

void TTypon::LireTete(const TVueLignes& F, const TLieuLigne& Lieu)
{
    if (const int version = F.ChercherEntete(SectionVersion); version >= 0) {
        ExigerLignesSection(F, SectionVersion, 1, Lieu);
        ALaLigne(Lieu, version + 1, [&] { LireVersionDocument(F, Div->Version); });
    }
    PremiereLigne(F, Lieu, SectionZoduv, [&](std::string_view l) {
        SeparerData(l);
        const TPoint o = ChampPoint(0);
        Div->Origine = o;
    });
    PremiereLigne(F, Lieu, SectionFeuille, [&](std::string_view l) { Div->Feuille->Lire(l); });
    PremiereLigne(F, Lieu, SectionBMPFond, [&](std::string_view l) { Div->BmpFond->Lire(l); });
    Div->BmpFond->ChargerFichier(NomFichier, false);
}

void TTypon::LireSections(const TVueLignes& F, const TLieuLigne& Lieu, bool& PlanLu)
{
    LireTete(F, Lieu);

    TVueLignes bloc;
    // Reads the block whose header stands at entete with lire(bloc, lieu).
    auto lireBloc = [&](const TBlocNumerote& b, auto lire) {
        BlocALaLigne(b.premier, F, bloc);
        lire(bloc, [&, entete = b.entete](int indice) { return Lieu(entete + 1 + indice); });
    };

    // A block beyond its series' count would be left out of the document,
    // and out of the file at the next save.
    // A series longer than a board may hold is refused at its count.
    auto nombreBorne = [&](std::string_view nom) {
        const int32_t n = NombreBlocs(F, Lieu, nom);
        if (const auto [max, texte] = BorneSerie(nom); n > max)
            throw platform::ERangeError(Lieu(F.ChercherEntete(nom) + 1) + texte);
        return n;
    };
    // The vertices of every polygon, counted block by block: the block that
    // passes the bound is named.
    int64_t sommets = 0;
    auto compterSommets = [&](int64_t n, int entete) {
        sommets += n;
        if (sommets > NombreSommetsTyponMax) throw platform::ERangeError(Lieu(entete) + TexteNombreSommetsTyponMax());
    };
    // The characters of every text, the sheet's title first, refused at the
    // line that passes their bound.
    int64_t caracteres = NombreCaracteres(Div->Feuille->Titre.Text);
    const int32_t composants = nombreBorne(SectionNombreComposant);
    ExigerBlocsComptes(F, SectionNombreComposant, PrefixeComposant, composants, Lieu);
    for (const TBlocNumerote& b : BlocsNumerotes(F, PrefixeComposant, composants)) {
        auto* c = new TComposant;
        LCom.Add(c);
        lireBloc(b, [c, &caracteres](const TVueLignes& bloc, const TLieuLigne& lieu) {
            c->Lire(bloc, lieu, &caracteres);
        });
        compterSommets(SommetsComposant(*c), b.entete);
    }
    // The pieces of every plane, refused at the line that passes their bound.
    int64_t pieces = 0;
    if (const int entete = F.ChercherEntete(SectionPlanPrincipal); entete >= 0) {
        lireBloc({0, entete, entete}, [this, &pieces](const TVueLignes& bloc, const TLieuLigne& lieu) {
            PlanMasse->Lire(bloc, lieu, &pieces);
        });
        PlanLu = true;
        compterSommets(SommetsPlan(*PlanMasse), entete);
    }
    const int32_t plans = nombreBorne(SectionNombrePMasse);
    ExigerBlocsComptes(F, SectionNombrePMasse, PrefixePlan, plans, Lieu);
    for (const TBlocNumerote& b : BlocsNumerotes(F, PrefixePlan, plans)) {
        auto* p = new TPlanMasse;
        LPlanM.Add(p);
        lireBloc(b, [p, &pieces](const TVueLignes& bloc, const TLieuLigne& lieu) { p->Lire(bloc, lieu, &pieces); });
        compterSommets(SommetsPlan(*p), b.entete);
    }

    for (const TSectionObjets& s : SectionsObjets) {
        TListObjet& liste = s.liste(*this);
        const int entete = F.ChercherEntete(s.nom);
        const int32_t max = s.Max();
        if (entete >= 0) liste.Reserver(std::min(F.FinSection(entete) - entete - 1, max));
        LireLignesApres(F, entete, Lieu, [&](int k, std::string_view l) {
            // Refused at the first object beyond the bound.
            if (k >= max) throw platform::ERangeError(TexteBorneSerie(s.serie));
            TObject* o = s.creer(l);
            liste.Add(o);
            if (s.textes && (caracteres += s.textes(*o)) > BorneCaracteresTextes())
                throw platform::ERangeError(TexteBorneCaracteresTextes());
        });
    }
}

namespace {

// The comparisons of the whole reading's line tests, which run on every
// header of the file, are always inline: in a unit as large as this one the
// compiler leaves string_view's own comparisons out of line.
[[gnu::always_inline]] inline bool TientA(std::string_view l, size_t pos, std::string_view s)
{
    return std::memcmp(l.data() + pos, s.data(), s.size()) == 0;
}

// The header line "\u00A4" + nom + "\u00A4" as the writer writes it.
// Past the bound on a board's vertices. Out of line: the one pass stays
// small enough for its line tests to be inlined.
[[noreturn, gnu::cold, gnu::noinline]] void RefuserSommetsTypon()
{
    throw platform::ERangeError(TexteNombreSommetsTyponMax());
}

[[gnu::always_inline]] inline bool EstEnteteEcrite(std::string_view l, std::string_view nom)
{
    constexpr size_t m = MarqueSection.size();
    return l.size() == nom.size() + 2 * m && TientA(l, 0, MarqueSection) && TientA(l, l.size() - m, MarqueSection)
           && TientA(l, m, nom);
}

// The sections the whole reading looks up by name, in the order the writer
// writes them; the ranks of the sections that open the file come first.
const std::string_view SectionsEnOrdre[] = {SectionVersion,       SectionZoduv,   SectionFeuille, SectionBMPFond,
                                            SectionNombreComposant, SectionPlanPrincipal, SectionSegment,
                                            SectionGuide,         SectionBordure, SectionTexte,   SectionLogo,
                                            SectionNombrePMasse};
constexpr int kRangNombreComposant = 4;

// The rank of a header written as the writer writes it, -1 for another.
int RangSection(std::string_view l)
{
    if (!EstEnteteSection(l)) return -1;
    for (size_t r = 0; r < std::size(SectionsEnOrdre); ++r)
        if (EstEnteteEcrite(l, SectionsEnOrdre[r])) return int(r);
    return -1;
}

// A header inside a block that the whole reading could take for another
// section or block than the one it stands in.
bool EntetePrise(std::string_view l)
{
    const std::string_view nom = LireSectionVue(l);
    // Most inner headers are told apart by their length alone.
    static const uint64_t longueurs = [] {
        uint64_t masque = 0;
        for (std::string_view s : SectionsEnOrdre) masque |= uint64_t(1) << std::min<size_t>(s.size(), 63);
        return masque;
    }();
    // Then by their first letter after "#", before any comparison is called:
    // a block's four headers would otherwise cost a dozen.
    auto commence = [nom](std::string_view debut) {
        return nom.size() >= debut.size() && nom[1] == debut[1] && TientA(nom, 0, debut);
    };
    if (longueurs >> std::min<size_t>(nom.size(), 63) & 1)
        for (std::string_view s : SectionsEnOrdre)
            if (nom.size() == s.size() && commence(s)) return true;
    static const std::string_view composant = PrefixeComposant, plan = PrefixePlan;
    return commence(composant) || commence(plan);
}

// Whether the header l ends a block: "#FIN" in any case, looked at closer
// only when the name has its length.
[[gnu::always_inline]] inline bool EstFinDeBlocTypon(std::string_view l)
{
    return EstEnteteEcrite(l, SectionFin) || (LireSectionVue(l).size() == SectionFin.size() && EstEnteteFin(l));
}

// Whether l is the header of block k of a series, as the writer writes it:
// "\u00A4" + prefixe + k in decimal + "\u00A4".
bool EstEnteteDuBloc(std::string_view l, std::string_view prefixe, int32_t k)
{
    constexpr size_t m = MarqueSection.size();
    const size_t debut = m + prefixe.size();
    if (l.size() <= debut + m || !TientA(l, 0, MarqueSection) || !TientA(l, l.size() - m, MarqueSection)
        || !TientA(l, m, prefixe))
        return false;
    char chiffres[16];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, k).ptr;
    const size_t n = size_t(fin - chiffres);
    return l.size() - debut - m == n && TientA(l, debut, std::string_view(chiffres, n));
}

} // namespace

bool TTypon::LireEnUnePasse(const std::string& chemin, bool& PlanLu)
{
    TFluxLignes1252 flux(chemin);
    // Errors lead to the whole reading, which tells where they stand.
    const TLieuLigne sansLieu = [](int) { return std::string(); };
    std::string_view l;
    std::vector<std::string_view> vues;
    std::vector<int32_t> entetes;
    TSectionsDuBloc sectionsBloc(vues);
    TVueLignes lignes;

    // The lines up to the first header past the components' count.
    flux.Marquer();
    int rang = -1;
    // Another kind's title is refused by the whole reading.
    bool premiere = true;
    for (;;) {
        if (!flux.Suivante(l)) return false;
        if (premiere && !RefusAutreFormat(chemin, l, FormatTypon).empty()) return false;
        premiere = false;
        if (!EstEnteteSection(l)) continue;
        const int r = RangSection(l);
        if (r < 0 || r > kRangNombreComposant) break;
        if (r <= rang) return false;
        rang = r;
    }
    if (rang < 0) return false;
    // A file without any of the layout's own sections is read whole, which
    // tells it is no layout.
    bool sections = rang > 0;
    flux.Marquees(vues);
    vues.pop_back();
    lignes.Remplacer(std::move(vues));
    LireTete(lignes, sansLieu);
    const bool avecComposants = rang == kRangNombreComposant;
    const int32_t composants = avecComposants ? NombreBlocs(lignes, sansLieu, SectionNombreComposant) : 0;
    // Refused by the whole reading, which tells where.
    if (composants > BorneSerie(SectionNombreComposant).first) return false;
    flux.Demarquer();

    // A block from the line after its header to its "#FIN", read by lire;
    // l is then the line after it, which must be a header.
    // The block's inner headers are noted as they pass: its reader looks its
    // sections up among them.
    auto bloc = [&](auto lire) {
        flux.Marquer();
        entetes.clear();
        for (int32_t n = 0;; ++n) {
            if (!flux.Suivante(l)) return false;
            if (!EstEnteteSection(l)) continue;
            if (EstFinDeBlocTypon(l) || EntetePrise(l)) break;
            // A name too long to quote is the whole reading's to refuse.
            if (l.size() > LongueurChampMax) return false;
            entetes.push_back(n);
        }
        if (!EstEnteteEcrite(l, SectionFin)) return false;
        flux.Marquees(vues);
        vues.pop_back();
        // A section written twice in the block is the whole reading's to
        // refuse.
        sectionsBloc.Vider();
        for (const int32_t e : entetes)
            if (sectionsBloc.Noter(LireSectionVue(vues[size_t(e)]), e) >= 0) return false;
        FermerBloc(std::move(vues), std::move(entetes), lignes);
        lire(lignes);
        flux.Demarquer();
        return flux.Suivante(l) && EstEnteteSection(l);
    };
    // The numbered blocks 0 to n - 1, one after the other.
    auto serie = [&](const char* prefixe, int32_t n, auto lire) {
        for (int32_t k = 0; k < n; ++k)
            if (!EstEnteteDuBloc(l, prefixe, k) || !bloc(lire)) return false;
        return true;
    };
    // Past the bound on all the vertices, the whole reading tells where.
    int64_t sommets = 0;
    auto compterSommets = [&sommets](int64_t n) {
        if ((sommets += n) > NombreSommetsTyponMax) [[unlikely]]
            RefuserSommetsTypon();
    };
    // Past the bound on the texts' characters, or on the planes' pieces,
    // likewise.
    int64_t caracteres = NombreCaracteres(Div->Feuille->Titre.Text);
    int64_t pieces = 0;
    if (!serie(PrefixeComposant, composants, [&](const TVueLignes& b) {
            auto* c = new TComposant;
            LCom.Add(c);
            c->Lire(b, sansLieu, &caracteres);
            compterSommets(SommetsComposant(*c));
        }))
        return false;
    rang = kRangNombreComposant;
    if (EstEnteteEcrite(l, SectionPlanPrincipal)) {
        if (!bloc([&](const TVueLignes& b) {
                PlanMasse->Lire(b, sansLieu, &pieces);
                compterSommets(SommetsPlan(*PlanMasse));
            }))
            return false;
        PlanLu = true;
        sections = true;
        rang = kRangNombreComposant + 1;
    }
    for (const TSectionObjets& s : SectionsObjets) {
        if (!EstEnteteEcrite(l, s.nom)) continue;
        const int r = RangSection(l);
        if (r <= rang) return false;
        rang = r;
        sections = true;
        TListObjet& liste = s.liste(*this);
        // Room for as many objects as the rest of the file could hold at
        // the least bytes a line takes: what is not filled is never touched.
        liste.Reserver(int(std::min<uint64_t>((flux.Taille() - std::min(flux.Lus(), flux.Taille())) / 24 + 1024,
                                              uint64_t(1) << 26)));
        // Past its first few hundred objects, the list's room is brought in
        // ahead of them: as much again as is read, at most 8192 at a time,
        // so that what is brought in and left unused stays small.
        int suivant = 512, pas = 512;
        const int32_t max = s.Max();
        for (int n = 0; flux.Suivante(l) && !EstEnteteSection(l); ++n) {
            // Refused by the whole reading, which tells where.
            if (n >= max) [[unlikely]]
                return false;
            if (n == suivant) [[unlikely]] {
                liste.AmenerPlace(pas);
                suivant += pas;
                pas = std::min(2 * pas, 8192);
            }
            TObject* o = s.creer(l);
            liste.Add(o);
            if (s.textes && (caracteres += s.textes(*o)) > BorneCaracteresTextes()) [[unlikely]]
                return false;
        }
        if (!EstEnteteSection(l)) return false;
    }
    if (EstEnteteEcrite(l, SectionNombrePMasse)) {
        sections = true;
        // The count on the section's first line, as the whole reading takes it.
        flux.Marquer();
        do {
            if (!flux.Suivante(l)) return false;
        } while (!EstEnteteSection(l));
        flux.Marquees(vues);
        if (vues.size() < 2) return false;
        SeparerData(vues[0]);
        const int32_t plans = ChampNombre(0);
        if (plans > BorneSerie(SectionNombrePMasse).first) return false;
        flux.Demarquer();
        if (!serie(PrefixePlan, plans, [&](const TVueLignes& b) {
                auto* p = new TPlanMasse;
                LPlanM.Add(p);
                p->Lire(b, sansLieu, &pieces);
                compterSommets(SommetsPlan(*p));
            }))
            return false;
    }
    // The document's own "#FIN", and nothing after it.
    return sections && EstEnteteEcrite(l, SectionFin) && !flux.Suivante(l);
}

void TTypon::LireFichier()
{
    // A file as the writer lays it out is read in one pass, holding little
    // more than the document in memory; any other, or one with a bad line,
    // is read whole, which tells where a bad line stands. Memory that runs
    // out in the lean reading would run out again in the whole one: it is
    // reported at once. A file that cannot begin a document is refused before
    // either reading decodes it.
    LireSansDebordement(NomFichier, [&] { VerifierDebutDocument(NomFichier, FormatTypon); });
    const bool enUnePasse = LectureEnUnePasse && LireSansDebordement(NomFichier, [&] {
        auto lu = std::make_unique<TTypon>();
        PreparerLecture(*lu);
        bool planLu = false;
        try {
            TImagesDocument images(NomFichier);
            if (!lu->LireEnUnePasse(NomFichier, planLu)) return false;
        } catch (const platform::EOutOfMemory&) {
            throw std::bad_alloc();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::length_error&) {
            throw;
        } catch (const std::exception&) {
            return false;
        }
        Reprendre(*lu, planLu, true);
        return true;
    });
    if (enUnePasse) return;
    LireSansDebordement(NomFichier, [&] {
        TDocumentCharge doc;
        ChargerDocument(NomFichier, FormatTypon, doc);
        const TVueLignes& f = doc.Lignes;
        auto lieu = [&doc](int indice) { return doc.Lieu(indice); };

        TTypon lu;
        PreparerLecture(lu);
        bool planLu = false;
        // Logos naming one picture file share its pixels, within the document's budget.
        TImagesDocument images(NomFichier);
        lu.LireSections(f, lieu, planLu);
        const bool complet = DocumentComplet(f, FormatTypon);

        Reprendre(lu, planLu, complet);
    });
}

void TTypon::PreparerLecture(TTypon& lu) const
{
    lu.NomFichier = NomFichier;
    lu.Div->Origine = Div->Origine;
    lu.Div->Origine2 = Div->Origine2;
    lu.Div->Version = Div->Version;
    *lu.Div->Feuille = *Div->Feuille;
    lu.Div->BmpFond->Assign(*Div->BmpFond);
}

void TTypon::Reprendre(TTypon& lu, bool planLu, bool complet)
{
    ReprendreListes({{&LSeg, &lu.LSeg},
                     {&LCom, &lu.LCom},
                     {&LPlanM, &lu.LPlanM},
                     {&LTexte, &lu.LTexte},
                     {&LLogo, &lu.LLogo},
                     {&LBor, &lu.LBor},
                     {&LGui, &lu.LGui}},
                    [&] {
                        std::swap(Div, lu.Div);
                        if (planLu) std::swap(PlanMasse, lu.PlanMasse);
                    });
    Incomplet = !complet;
}

std::unique_ptr<TTypon> TTypon::Ouvrir(const std::string& NomFichier) { return Ouvrir(MessageSink(), NomFichier); }

std::unique_ptr<TTypon> TTypon::Ouvrir(TMessageSink& Sink, const std::string& NomFichier)
{
    if (AncienFormat(Sink, NomFichier)) return nullptr;
    auto typon = LireSansDebordement(NomFichier, [&] {
        auto t = std::make_unique<TTypon>();
        t->NomFichier = NomFichier;
        t->LireFichier();
        return t;
    });
    if (typon->Incomplet) Sink.Avertissement(TexteDocumentIncomplet(NomFichier));
    return typon;
}
