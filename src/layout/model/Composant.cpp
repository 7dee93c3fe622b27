#include "layout/model/Composant.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "foundation/ReprendreListes.h"
#include "foundation/SectionTexte.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/ListeComposant.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/HachageCle.h"
#include "primitives/Arc.h"
#include "primitives/BornesDessin.h"
#include "primitives/Champs.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

RESERVE_CELLULES_DEFINIR(TComposant)

using platform::IntToStr;

namespace {
constexpr std::string_view SectionAutre = "#Autre";
constexpr std::string_view SectionContour = "#Contour";
constexpr std::string_view SectionArc = "#Arc";
constexpr std::string_view SectionZoneDessin = "#ZoneDessin";
constexpr std::string_view SectionPastille = "#Pastille";
const std::string_view SectionsComposant[] = {SectionAutre, SectionContour, SectionArc, SectionZoneDessin,
                                              SectionPastille};
const TFormatDocument FormatComposant{"une empreinte Riroreraz", TitreComposant, SectionsComposant, {}};

[[noreturn, gnu::cold, gnu::noinline]] void RefuserIndiceChamp(int I)
{
    throw platform::ERangeError("Erreur d'étendue : champ " + IntToStr(I) + " (1 à 4)");
}

[[noreturn, gnu::cold, gnu::noinline]] void RefuserCaracteres()
{
    throw platform::ERangeError(TexteBorneCaracteresTextes());
}

// The reading's refusals, out of line: a component's reading is called for
// every block of a board, and its loops stay small.
[[noreturn, gnu::cold, gnu::noinline]] void RefuserNombreDessins(const char* quoi)
{
    throw platform::ERangeError(TexteNombreMax(quoi, NombreDessinsMax));
}

[[noreturn, gnu::cold, gnu::noinline]] void RefuserSommetsTypon()
{
    throw platform::ERangeError(TexteNombreSommetsTyponMax());
}

inline void VerifierIndiceChamp(int I)
{
    if (I < 1 || I > 4) [[unlikely]]
        RefuserIndiceChamp(I);
}
} // namespace

TComposant::TComposant() { InitChamp(); }

TComposant::~TComposant() { LibererListes(); }

void TComposant::LibererListes()
{
    LCo.FreeObjetPointe();
    LPa.FreeObjetPointe();
    LAr.FreeObjetPointe();
    LZo.FreeObjetPointe();
}

TChamp& TComposant::Champ(int I)
{
    VerifierIndiceChamp(I);
    return m_champs[I - 1];
}

const TChamp& TComposant::Champ(int I) const
{
    VerifierIndiceChamp(I);
    return m_champs[I - 1];
}

void TComposant::InitChamp()
{
    for (int i = 1; i <= 4; ++i) {
        TChamp& c = Champ(i);
        c.Text.clear();
        c.Pos = {762, 512 + 300 * i};
        c.Police.Nom = "arial";
        c.Police.Haut = 300;
        c.Police.Angle = 0;
        c.Police.Color = 0;
        c.Police.Style = 0;
        c.Visible = i <= 2;
    }
    Champ(1).Text = "Nom";
    Champ(2).Text = "Valeur";
    Origine = {762, 762};
    Divers.Designator = "Abr.";
    Divers.Special = sNone;
    Divers.ReserveI = 0;
    Divers.Fabriquant.clear();
    Divers.Image.clear();
    Divers.Commentaire.clear();
    Divers.Prix = 100;
}

void TComposant::VerifChamp()
{
    for (auto& c : m_champs)
        if (c.Text.empty()) c.Visible = false;
}

void TComposant::ClearFreeObjet(bool Reinit)
{
    LCo.FreeObjetPointe();
    LAr.FreeObjetPointe();
    LPa.FreeObjetPointe();
    LZo.FreeObjetPointe();
    if (Reinit) InitChamp();
}

void TComposant::Assign(const TAncetre& Source)
{
    const TComposant& s = SourceDeClasse<TComposant>(Source);
    LCo.Assign(s.LCo);
    LPa.Assign(s.LPa);
    LAr.Assign(s.LAr);
    LZo.Assign(s.LZo);
    AssignAutre(s);
}

void TComposant::AssignAutre(const TComposant& Source)
{
    Origine = Source.Origine;
    Divers = Source.Divers;
    m_champs = Source.m_champs;
}

TComposant* TComposant::Dupliquer() const
{
    auto* c = new TComposant;
    DupliquerDans(*c);
    return c;
}

void TComposant::DupliquerDans(TComposant& Dest) const
{
    LCo.Dupliquer(Dest.LCo);
    LPa.Dupliquer(Dest.LPa);
    LAr.Dupliquer(Dest.LAr);
    LZo.Dupliquer(Dest.LZo);
    Dest.AssignAutre(*this);
}

// ---- Block and file

void TComposant::EcrireChampsDivers(TEcritureDocument& e) const
{
    const TDivers& d = Divers;
    e.Entiers({d.ID, d.Face, d.ReserveI, d.Prix}).Champ(d.NomFichier).Champ(d.NomType).Champ(d.Designator);
    e.Entier(d.Special).Champ(d.Fabriquant).Champ(d.Image).Champ(d.Commentaire).Entier(0);
}

std::string TComposant::EcrireDivers() const
{
    return LigneEcrite([this](TEcritureDocument& e) { EcrireChampsDivers(e); });
}

void TComposant::LireDivers(std::string_view Line)
{
    TChampsEnPlace f(Line);
    // As LireChamp: every field first, then the changes.
    const int32_t id = f.Entier(0);
    // A strap's copper is numbered by its negated ID: one that has no negation
    // is refused with the line that holds it.
    platform::NegationVerifiee(id);
    const uint8_t face = f.Octet(1);
    const int32_t reserve = f.Entier(2);
    const int32_t prix = f.Entier(3);
    const std::string_view nomFichier = f.Champ(4), nomType = f.Champ(5), designator = f.Champ(6);
    const uint8_t special = f.Octet(7);
    const std::string_view fabriquant = f.Champ(8), image = f.Champ(9), commentaire = f.Champ(10);
    Divers.ID = id;
    Divers.Face = face;
    Divers.ReserveI = reserve;
    Divers.Prix = prix;
    Divers.NomFichier.assign(nomFichier);
    Divers.NomType.assign(nomType);
    Divers.Designator.assign(designator);
    Divers.Special = special;
    Divers.Fabriquant.assign(fabriquant);
    Divers.Image.assign(image);
    Divers.Commentaire.assign(commentaire);
}

void TComposant::EcrireChampsChamp(TEcritureDocument& e, int I) const
{
    const TChamp& c = Champ(I);
    e.Champ(c.Text).Entiers({c.Pos.X, c.Pos.Y, c.Visible, c.Align});
    EcrirePolice(e, c.Police);
    e.Entier(0);
}

std::string TComposant::EcrireChamp(int I) const
{
    return LigneEcrite([this, I](TEcritureDocument& e) { EcrireChampsChamp(e, I); });
}

void TComposant::LireChamp(int I, std::string_view Line)
{
    TChamp& dest = Champ(I);
    // The line as the program writes it (text, four numbers, the font) is
    // read at once; any other goes through the field reader below.
    int32_t v[8];
    std::string_view lu, nom;
    const char* p = Line.data();
    const char* const fin = p + Line.size();
    // Held to their digits, the place's fields lie within the coordinates'
    // bounds (see EntiersSimples); the height is tested against the sizes'.
    if (TexteSuivi(p, fin, lu) && EntiersEnSuite<ChiffresCoordonnee>(p, fin, v, 4) == 4 && TexteSuivi(p, fin, nom)
        && EntiersEnSuite(p, fin, v + 4, 4) == 4 && static_cast<uint32_t>(v[7]) <= 255
        && DansBornes(v[4], DimensionMax)) [[likely]] {
        const TNomPolice nomPolice = nom;
        dest.Text.assign(lu);
        dest.Pos = {v[0], v[1]};
        dest.Visible = v[2] != 0;
        dest.Align = v[3];
        dest.Police.Nom = nomPolice;
        dest.Police.Haut = v[4];
        dest.Police.Angle = v[5];
        dest.Police.Color = v[6];
        dest.Police.Style = static_cast<uint8_t>(v[7]);
        return;
    }
    TChampsEnPlace f(Line);
    // Every field is taken before the first change, so that a bad line leaves
    // the field as it was; the texts are views into the line until then.
    const std::string_view texte = f.Champ(0);
    const TPoint pos = f.Point(1);
    const bool visible = f.Booleen(3);
    const int32_t align = f.Entier(4);
    const TPolice police = f.Police(5);
    dest.Text.assign(texte);
    dest.Pos = pos;
    dest.Visible = visible;
    dest.Align = align;
    dest.Police = police;
}

void TComposant::Ecrire(TEcritureDocument& e) const
{
    e.Section(SectionAutre);
    e.Point(Origine).FinLigne();
    EcrireChampsDivers(e);
    e.FinLigne();
    for (int i = 1; i <= 4; ++i) {
        EcrireChampsChamp(e, i);
        e.FinLigne();
    }
    EcrireSectionListe<TContour>(e, SectionContour, LCo);
    EcrireSectionListe<TArc>(e, SectionArc, LAr);
    EcrireSectionListe<TZoneDessin>(e, SectionZoneDessin, LZo);
    EcrireSectionListe<TPastille>(e, SectionPastille, LPa);
    e.Section(SectionFin);
}

void TComposant::Ecrire(platform::TStringList& List) const
{
    EcrireEnLignes(List, [this](TEcritureDocument& e) { Ecrire(e); });
}

void TComposant::Lire(const TVueLignes& List, const TLieuLigne& Lieu, int64_t* Caracteres)
{
    int64_t caracteresSeul = 0;
    int64_t& caracteres = Caracteres ? *Caracteres : caracteresSeul;
    // The five sections are looked up in one walk of the block; each is read
    // in this order whatever the file's, so a block with several bad lines
    // still reports the same one.
    static constexpr std::string_view noms[] = {SectionAutre, SectionContour, SectionArc, SectionZoneDessin,
                                                SectionPastille};
    int entetes[std::size(noms)];
    List.ChercherEntetes(noms, entetes);
    const int64_t borneCaracteres = BorneCaracteresTextes();
    const int autre = LireLignesApres(List, entetes[0], Lieu, [&](int k, std::string_view l) {
        if (k == 0) {
            TChampsEnPlace f(l);
            Origine = f.Point(0);
        } else if (k == 1) {
            LireDivers(l);
        } else if (k <= 5) {
            LireChamp(k - 1, l);
            // Refused at the field that passes the bound on the texts.
            if ((caracteres += NombreCaracteres(Champ(k - 1).Text)) > borneCaracteres) [[unlikely]]
                RefuserCaracteres();
        }
    });
    // A short "#Autre" section lacks lines the block always has.
    if (autre >= 0 && autre < 6) SectionIncomplete(List, SectionAutre, autre, 6, Lieu);
    // Each list is sized once from its section's line count.
    auto reserver = [&](TListObjet& liste, int entete, int max) {
        if (entete >= 0) liste.Reserver(std::min(List.FinSection(entete) - entete - 1, max));
    };
    reserver(LPa, entetes[4], NombrePastilleMax);
    reserver(LCo, entetes[1], NombreDessinsMax);
    // The drawing is refused at its first line beyond the bound, before it
    // is read.
    auto borner = [](const TListObjet& liste, const char* quoi) {
        if (liste.Count() >= NombreDessinsMax) [[unlikely]]
            RefuserNombreDessins(quoi);
    };
    LireLignesApres(List, entetes[1], Lieu, [&](int, std::string_view l) {
        borner(LCo, "contours");
        LCo.Add(new TContour(l));
    });
    LireLignesApres(List, entetes[2], Lieu, [&](int, std::string_view l) {
        borner(LAr, "cercles et arcs");
        LAr.Add(new TArc(l));
    });
    // A footprint alone holds no more vertices than a whole board.
    int64_t sommets = 0;
    LireLignesApres(List, entetes[3], Lieu, [&](int, std::string_view l) {
        borner(LZo, "zones de dessin");
        auto* z = new TZoneDessin(l);
        LZo.Add(z);
        if ((sommets += z->Count()) > NombreSommetsTyponMax) [[unlikely]]
            RefuserSommetsTypon();
    });
    LireLignesApres(List, entetes[4], Lieu, [&](int, std::string_view l) {
        // Refused at the first pad beyond the bound, before it is read.
        if (LPa.Count() >= NombrePastilleMax) throw platform::ERangeError(TexteNombrePastilleMax());
        LPa.Add(new TPastille(l));
    });
}

int64_t TComposant::CaracteresTextes() const
{
    int64_t n = 0;
    for (const TChamp& c : m_champs) n += NombreCaracteres(c.Text);
    return n;
}

std::string TComposant::DepassementBorne(int64_t Pastilles, int64_t Caracteres) const
{
    if (LPa.Count() + Pastilles > NombrePastilleMax) return TexteNombrePastilleMax();
    if (CaracteresTextes() + Caracteres > BorneCaracteresTextes()) return TexteBorneCaracteresTextes();
    int64_t sommets = 0;
    return DepassementDessin(LCo, LAr, LZo, sommets);
}

void TComposant::EcrireFichier(const std::string& NomFichier, const TVersion& Version,
                               const platform::TProtectionFichier& Retenue) const
{
    // Written, the file would be refused when opened: the one on disk is kept.
    if (std::string depasse = DepassementBorne(); !depasse.empty()) throw platform::ERangeError(depasse);
    TEcritureDocument f;
    EcrireEnTeteDocument(f, TitreFichierComposant, Version);
    Ecrire(f);
    f.Enregistrer(NomFichier, {}, Retenue);
}

void TComposant::LireFichier(const std::string& NomFichier)
{
    LireSansDebordement(NomFichier, [&] {
        TDocumentCharge doc;
        ChargerDocument(NomFichier, FormatComposant, doc);

        // Read apart, so that a bad line leaves this component as it was.
        TComposant lu;
        lu.AssignAutre(*this);
        lu.Lire(doc.Lignes, [&doc](int indice) { return doc.Lieu(indice); });
        ReprendreListes({{&LCo, &lu.LCo}, {&LPa, &lu.LPa}, {&LAr, &lu.LAr}, {&LZo, &lu.LZo}}, [&] { AssignAutre(lu); });
        Incomplet = !DocumentComplet(doc.Lignes, FormatComposant);
    });
}

// ---- Texts

std::string TComposant::TexteInfo() const { return Champ(1).Text + " / " + Champ(2).Text; }

std::string TComposant::TexteDiversInfo() const
{
    const TDivers& d = Divers;
    return "ID=" + IntToStr(d.ID) + ", " + "Plac.=" + TexteFace(d.Face) + ", " + "ResI=" + IntToStr(d.ReserveI) + ", "
           + "Prix=" + IntToStr(d.Prix) + ", " + d.NomFichier + ", " + d.NomType + ", " + d.Designator + ", "
           + TexteSpecialPV(d.Special) + ", " + d.Fabriquant + ", " + d.Image + ", " + d.Commentaire + ", ";
}

std::string TComposant::TexteChampInfo(int I) const
{
    const TChamp& c = Champ(I);
    return c.Text + ", " + "vis=" + TexteBoolean(c.Visible, 2) + ", " + "Pos=" + TextePoint(c.Pos) + ", "
           + TextePolice(c.Police);
}

bool TComposant::IsVisibleP(const TCV& CV) const
{
    if (!CV.Past) return false;
    if (Divers.Face == fCuCo || Divers.Face == fMixte) return CV.Face != 0;
    return FaceDans(Divers.Face, CV.Face);
}

bool TComposant::IsVisibleC(const TCV& CV) const
{
    switch (Divers.Face) {
    case fCuCo:
    case fMixte: return CV.ContourCu || CV.ContourCo;
    case fCu: return CV.ContourCu;
    case fCo: return CV.ContourCo;
    default: return false;
    }
}

bool TComposant::IsVisibleT(const TCV& CV) const { return IsVisibleC(CV) && CV.Champ; }

bool TComposant::PastilleDimValide(std::string& Numero) const
{
    for (int i = 0; i < LPa.Count(); ++i) {
        const TPastille* p = LPa.GetPastille(i);
        if (!p->DimValide()) {
            Numero = IntToStr(p->Numero);
            return false;
        }
    }
    return true;
}

bool TComposant::PastilleDouble(int32_t& Numero) const
{
    // The first pad whose number another pad bears, before or after it: the
    // number seen twice soonest may belong to a later pad than that one.
    platform::TTableCle<int32_t, int32_t> compte;
    compte.reserve(size_t(LPa.Count()));
    for (int i = 0; i < LPa.Count(); ++i) ++compte[LPa.GetPastille(i)->Numero];
    for (int i = 0; i < LPa.Count(); ++i)
        if (const int32_t n = LPa.GetPastille(i)->Numero; compte[n] > 1) {
            Numero = n;
            return true;
        }
    return false;
}

std::string TexteSpecialPV(int32_t s)
{
    switch (s) {
    case 0: return "Néant";
    case 1: return "Strap";
    case 2: return "Traversée";
    case 3: return "Pastille";
    case 4: return "Trou de perçage";
    default: return {};
    }
}

std::string TexteSetPastille(const TSetPastille& S)
{
    if (!S.Pa || !S.Co) return "[ Pas de pastille définie ]";
    switch (S.AQui) {
    case 0: return "A la pastille " + IntToStr(S.Pa->Numero) + " uniquement.";
    case 1: return "A toutes les pastilles de " + S.Co->Champ(1).Text + ".";
    case 2: return "De la pastille " + IntToStr(S.Min) + " à la pastille " + IntToStr(S.Max) + ".";
    case 3: return "Aux composants de même type ( " + S.Co->Divers.NomType + " )";
    case 4: return "Aux composants identiques ( " + S.Co->Divers.NomFichier + " )";
    case 5: return "A tous les composants du typon.";
    default: return {};
    }
}
