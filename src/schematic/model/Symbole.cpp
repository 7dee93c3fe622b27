/*
 * Gives a schematic symbol its behaviour: default contents, copying, geometric changes, pin and
 * gate renumbering, and the texts shown in lists or handed to other tools. The symbol owns nine
 * object lists beside eight text fields numbered from 1, an origin and its cross-reference
 * settings. Geometric changes run over the lists given by ListesDessin, then treat the fields and
 * the origin alike, which lets Positionner and Centrer place the whole drawing from the origin
 * alone. Pin numbers are texts that lookups, duplicate checks, gate changes and the pad check all
 * depend on; ChangerPorte rewrites them so that they follow the active gate.
 */
#include "schematic/model/Symbole.h"


#include <exception>
#include <limits>
#include <unordered_set>

#include "foundation/Geometrie.h"
#include "foundation/NomsFichiers.h"
#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"
#include "platform/HachageCle.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/EcritureLigne.h"

using platform::IntToStr;

// The top bit is masked off before the lookup, so 0x83 reads as 3 and gives "Sonde I (courant)".
// Values 8 to 127 have no name and give an empty string.
std::string TexteSpecialDR(uint8_t s)
{
    static const char* const noms[] = {"Néant",
                                       "Borne (=court circuit)",
                                       "Sonde U (tension)",
                                       "Sonde I (courant)",
                                       "Condition initiale",
                                       "Alim. CI logique CMOS",
                                       "Alim. CI logique TTL",
                                       "Sonde digitale"};
    s &= 0x7F;
    return s < 8 ? noms[s] : std::string();
}

TSymbole::TSymbole()
{
    InitChamp();
}

// The symbol owns the objects its lists point to. These nine lists are named again in
// ClearFreeObjet and DupliquerDans: a list added to the class has to join all three, or its
// objects would leak or be missing from copies.
TSymbole::~TSymbole()
{
    for (TListObjet* l : {static_cast<TListObjet*>(&LCo), static_cast<TListObjet*>(&LAr), static_cast<TListObjet*>(&LZo),
                          static_cast<TListObjet*>(&LBr), static_cast<TListObjet*>(&LMd), static_cast<TListObjet*>(&LPo),
                          static_cast<TListObjet*>(&LHe), static_cast<TListObjet*>(&LRe), static_cast<TListObjet*>(&LCt)})
        l->FreeObjetPointe();
}

// ---------------------------------------------------------------- life cycle

void TSymbole::InitChamp()
{
    // Fields are numbered 1 to 8 and slot 0 is left alone. Their default heights step by 300:
    // field 1 stands at Y 700, field 2 at 1000, field 8 at 2800. The first two alone start
    // visible, being the ones given a text below.
    Origine = {800, 400};
    for (int i = 1; i <= 8; ++i) {
        TChamp& c = Champ[static_cast<size_t>(i)];
        c = TChamp{};
        c.Pos = {400, 400 + 300 * i};
        c.Police = TPolice{"arial", 300, 0, 0, 0};
        c.Visible = i <= 2;
    }
    Champ[1].Text = "Nom";
    Champ[2].Text = "Valeur";
    Divers = TDivers{};
    ChaineHestrun.clear();
    RefConstr = TParamRefConstr{};
    InitRefCroise(true);
}

// With complet false, the links (ID, nature, master) and the table's size are reset, while the
// table's position, texts, font, line and display choices stay as the user set them.
void TSymbole::InitRefCroise(bool complet)
{
    TParamRefCroise& r = RefCroise;
    r.ID = -1;
    r.Nature = nNone;
    r.Maitre.ID = -1;
    r.Maitre.Index = 0;
    r.Maitre.Folio = 0;
    r.Tableau.nbX = 5;
    r.Tableau.nbY = 0;
    if (!complet) return;
    r.Tableau.Pos = {1200, 400};
    r.Tableau.NO = "NO";
    r.Tableau.NC = "NC";
    r.Tableau.AffP = 13;
    r.Tableau.Police = TPolice{"arial", 200, 0, 0, 0};
    r.Tableau.Trait.ColorT = 0;
    r.Tableau.Trait.Width = 10;
    r.Tableau.Trait.StyleL = pSolid;
    r.Affichage = aCroix;
    r.TypNoNc = pNone;
    r.TypCta = 0;
    r.Contact.Afficher = false;
    r.Contact.Plusieur = false;
}

// Empties the lists before restoring the defaults, so the same object can be filled again. Folio
// is not among the things reset.
void TSymbole::ClearFreeObjet()
{
    for (TListObjet* l : {static_cast<TListObjet*>(&LCo), static_cast<TListObjet*>(&LAr), static_cast<TListObjet*>(&LZo),
                          static_cast<TListObjet*>(&LBr), static_cast<TListObjet*>(&LMd), static_cast<TListObjet*>(&LPo),
                          static_cast<TListObjet*>(&LHe), static_cast<TListObjet*>(&LRe), static_cast<TListObjet*>(&LCt)})
        l->FreeObjetPointe();
    InitChamp();
}

// Works one way: a field without text is hidden, but a hidden field that has text is not shown
// again.
void TSymbole::VerifChamp()
{
    for (int i = 1; i <= 8; ++i)
        if (Champ[static_cast<size_t>(i)].Text.empty()) Champ[static_cast<size_t>(i)].Visible = false;
}

// ---------------------------------------------------------------- copying

void TSymbole::AssignAutre(const TSymbole& Source)
{
    // Copies what lies outside the lists, apart from Folio. DupliquerDans completes it with both;
    // a new plain member of the class belongs here so that duplicates keep it.
    Champ = Source.Champ;
    Origine = Source.Origine;
    Divers = Source.Divers;
    ChaineHestrun = Source.ChaineHestrun;
    RefCroise = Source.RefCroise;
    RefConstr = Source.RefConstr;
}

void TSymbole::DupliquerDans(TSymbole& Cible) const
{
    LCo.Dupliquer(Cible.LCo);
    LAr.Dupliquer(Cible.LAr);
    LZo.Dupliquer(Cible.LZo);
    LBr.Dupliquer(Cible.LBr);
    LMd.Dupliquer(Cible.LMd);
    LPo.Dupliquer(Cible.LPo);
    LHe.Dupliquer(Cible.LHe);
    LRe.Dupliquer(Cible.LRe);
    LCt.Dupliquer(Cible.LCt);
    Cible.AssignAutre(*this);
    Cible.Folio = Folio;
}

// The new symbol belongs to the caller, who has to delete it.
TAncetre* TSymbole::Dupliquer() const
{
    auto* s = new TSymbole;
    DupliquerDans(*s);
    return s;
}

// ---------------------------------------------------------------- transformations

std::array<TListObjetV*, 5> TSymbole::ListesDessin()
{
    // The lists whose objects have a place on the drawing; moving, mirroring, rotating and scaling
    // all go through here. Gates, simulator parameters, cross-references and contacts are left
    // out. The pointers aim at members, so they last no longer than the symbol.
    return {&LCo, &LAr, &LZo, &LBr, &LMd};
}

namespace {

// The list is const but its objects are not: they are changed in place. An entry for which Objet
// yields null is passed over.
void AgrandirListe(const TListObjet& l, bool doubler)
{
    for (int i = 0; i < l.Count(); ++i)
        if (auto* v = l.Objet<TVisible>(i)) v->Agrandir(doubler);
}

} // namespace

void TSymbole::Agrandir(bool doubler)
{
    // Taille is kept in 8 bits: 64 may double to 128, but 128 would become 256 and wrap to 0. The
    // refusal comes before any list is touched, so a symbol that cannot grow keeps its drawing and
    // its size in step.
    if (doubler && Divers.Taille >= 128)
        throw platform::ERangeError("Le symbole " + Champ[1].Text + " ne peut plus être agrandi (taille "
                                    + IntToStr(Divers.Taille) + ")");
    for (const TListObjet* l : ListesDessin())
        AgrandirListe(*l, doubler);
    for (int i = 1; i <= 8; ++i) {
        TChamp& c = Champ[static_cast<size_t>(i)];
        DivPoint(c.Pos, doubler);
        DivInteger(c.Police.Haut, doubler);
    }
    DivPoint(Origine, doubler);
    Divers.Taille = static_cast<uint8_t>(doubler ? Divers.Taille * 2 : Divers.Taille / 2);
}

// One element meeting the test is enough, and the search stops there. The objects of LMd and the
// text fields do not count, and a symbol without pins or drawing gives false.
bool TSymbole::DansRectangle(TPoint P1, TPoint P2) const
{
    for (const TListObjet* l : {static_cast<const TListObjet*>(&LBr), static_cast<const TListObjet*>(&LCo),
                                static_cast<const TListObjet*>(&LAr), static_cast<const TListObjet*>(&LZo)})
        for (int i = 0; i < l->Count(); ++i)
            if (auto* v = l->Objet<TVisible>(i); v && v->DansRectangle(P1, P2)) return true;
    return false;
}

// Drawing, fields, origin and cross-reference table shift by the same Delta, so their relative
// places are kept. Positionner relies on the origin following the rest.
void TSymbole::Deplacer(TPoint Delta)
{
    for (TListObjetV* l : ListesDessin()) l->Deplacer(Delta);
    for (int i = 1; i <= 8; ++i) DeplacerPoint(Champ[static_cast<size_t>(i)].Pos, Delta);
    DeplacerPoint(Origine, Delta);
    DeplacerPoint(RefCroise.Tableau.Pos, Delta);
}

void TSymbole::Miroir(TPoint Centre, bool surX)
{
    for (TListObjetV* l : ListesDessin()) l->Miroir(Centre, surX);
    for (int i = 1; i <= 8; ++i) MiroirPoint(Champ[static_cast<size_t>(i)].Pos, Centre, surX);
    MiroirPoint(Origine, Centre, surX);
    MiroirPoint(RefCroise.Tableau.Pos, Centre, surX);
}

void TSymbole::Tourner(TPoint Centre, int32_t Angle)
{
    for (TListObjetV* l : ListesDessin()) l->Tourner(Centre, Angle);
    TournerPoint(Origine, Centre, Angle);
    for (int i = 1; i <= 8; ++i) TournerPoint(Champ[static_cast<size_t>(i)].Pos, Centre, Angle);
}

// Moves the symbol so that its origin lands on P: from origin {800, 400} to P {1000, 1000} the
// shift is {200, 600}. The subtraction is a checked one because two int32 coordinates can lie
// further apart than an int32 holds.
void TSymbole::Positionner(TPoint P)
{
    Deplacer({platform::SoustraireVerifie(P.X, Origine.X), platform::SoustraireVerifie(P.Y, Origine.Y)});
}

void TSymbole::Centrer(int32_t gauche, int32_t haut, int32_t droite, int32_t bas)
{
    TTaille t;
    CalculerTaille(t, true);
    // An inverted box means CalculerTaille found nothing to measure; the box is then reduced to
    // the origin, and it is the origin that gets centred.
    if (t.Xmin > t.Xmax || t.Ymin > t.Ymax)
        t = {Origine.X, Origine.Y, Origine.X, Origine.Y};
    // Gives the origin's target, not the shift: its offset from the box's left edge, plus the
    // frame's left, plus half the spare width. With origin 800, box 600 to 1000 and frame 0 to
    // 2000, that is 200 + 0 + 800 = 1000; the box moves by 200 to 800..1200, around 1000. The sums
    // run in 64 bits so that intermediate values cannot overflow before VersInt32 narrows the
    // result.
    const int64_t x = int64_t(Origine.X) - t.Xmin + gauche + ((int64_t(droite) - gauche) - (int64_t(t.Xmax) - t.Xmin)) / 2;
    const int64_t y = int64_t(Origine.Y) - t.Ymin + haut + ((int64_t(bas) - haut) - (int64_t(t.Ymax) - t.Ymin)) / 2;
    Positionner({platform::VersInt32(x), platform::VersInt32(y)});
}

// Measures contours, arcs and zones, and the pins on request. A pin counts by its Pos alone,
// without its length or texts; the fields and the objects of LMd are not measured.
void TSymbole::CalculerTaille(TTaille& T, bool avecBroches) const
{
    constexpr int32_t grand = std::numeric_limits<int32_t>::max();
    // With minima at the largest int32 and maxima at 0, a symbol with nothing to measure leaves
    // Xmin above Xmax, the sign Centrer looks for.
    T = {grand, grand, 0, 0};
    auto etendre = [&T](TPoint p) { TailleMinMax(T, {p.X, p.Y, p.X, p.Y}, T); };
    if (avecBroches)
        for (int i = 0; i < LBr.Count(); ++i) etendre(Broche(i)->Pos);
    for (int i = 0; i < LCo.Count(); ++i) {
        etendre(LCo.Element(i)->A1);
        etendre(LCo.Element(i)->A2);
    }
    for (int i = 0; i < LAr.Count(); ++i) {
        TTaille a;
        LAr.Objet<TArc>(i)->CalculerTaille(a);
        etendre(a.Min());
        etendre(a.Max());
    }
    for (int i = 0; i < LZo.Count(); ++i) {
        const auto* z = LZo.Objet<TZoneDessin>(i);
        // A zone without points has no extent and must not weigh on the box.
        if (z->Count() == 0) continue;
        TTaille a;
        z->CalculerTaille(a);
        etendre(a.Min());
        etendre(a.Max());
    }
}

// ---------------------------------------------------------------- fields and pins

void TSymbole::PlacerChampSousChamp1(bool tous)
{
    // Stacks the fields under field 1 at its X, each one lower by the font height of the one
    // placed before it. With field 1 at Y 700 and heights of 300, field 2 goes to 1000 and the
    // next one placed to 1300. A hidden field, unless tous is set, keeps its place and takes no
    // room in the stack.
    int32_t y = platform::AjouterVerifie(Champ[1].Pos.Y, Champ[1].Police.Haut);
    for (int i = 2; i <= 8; ++i) {
        TChamp& c = Champ[static_cast<size_t>(i)];
        if (!c.Visible && !tous) continue;
        c.Pos = {Champ[1].Pos.X, y};
        y = platform::AjouterVerifie(y, c.Police.Haut);
    }
}

void TSymbole::ChangerBrocheLongueur(int32_t L)
{
    for (int i = 0; i < LBr.Count(); ++i) Broche(i)->ChangerLongueur(L);
}

void TSymbole::ChangerBrochePoliceNom(const TPolice& police)
{
    for (int i = 0; i < LBr.Count(); ++i) Broche(i)->PoliceNom = police;
}

void TSymbole::ChangerBrochePoliceNum(const TPolice& police)
{
    for (int i = 0; i < LBr.Count(); ++i) Broche(i)->PoliceNum = police;
}

void TSymbole::ChangerBrocheNumero(const std::string& ancien, const std::string& nouveau)
{
    // Renames the first pin bearing the old number and does nothing if there is none. The new
    // number is not compared with those of the other pins; BrocheDouble finds such repeats.
    if (TBroche* b = BrocheExiste(ancien)) b->Num = nouveau;
}

void TSymbole::ReplacerNomBroche()
{
    for (int i = 0; i < LBr.Count(); ++i) Broche(i)->ReplacerNom();
}

void TSymbole::ReplacerNumBroche()
{
    for (int i = 0; i < LBr.Count(); ++i) Broche(i)->ReplacerNum();
}

void TSymbole::ChangerBrocheTypeT(uint8_t T)
{
    for (int i = 0; i < LBr.Count(); ++i) Broche(i)->TypeT = T;
}

// When no number is repeated, numero is left as the caller gave it.
bool TSymbole::BrocheDouble(std::string& numero) const
{
    // The first pin whose number another pin bears, before or after it: the
    // number seen twice soonest may belong to a later pin than that one.
    platform::TTableCle<std::string_view, int32_t> compte;
    compte.reserve(size_t(LBr.Count()));
    // The keys are views on the pins' own Num texts, so no pin may be renamed or removed while the
    // table is in use.
    for (int i = 0; i < LBr.Count(); ++i) ++compte[Broche(i)->Num];
    // The second pass follows the pin order: with pins 1, 2, 2, 1 the answer is "1", although 2 is
    // the first number to be met again.
    for (int i = 0; i < LBr.Count(); ++i)
        if (compte.find(std::string_view(Broche(i)->Num))->second > 1) {
            numero = Broche(i)->Num;
            return true;
        }
    return false;
}

bool TSymbole::HasRefCroiseIdem() const
{
    if (LRe.Count() < 2) return false;
    // Letter case aside, as EgalSansCasse compares: the upper-case text is the key.
    platform::TEnsembleCle<std::string> vus;
    vus.reserve(size_t(LRe.Count()));
    // insert reports false for a key already held, so the loop stops at the first repeat. The
    // backslash between path and name keeps "A" + "BC" apart from "AB" + "C".
    for (int i = 0; i < LRe.Count(); ++i) {
        const TRefCroise& r = *Ref(i);
        if (!vus.insert(platform::MajusculesTexte(r.Fichier.Path + "\\" + r.Fichier.Name)).second) return true;
    }
    return false;
}

// Uses the first two pins in list order, for example "13-14"; with fewer than two pins the text is
// empty.
std::string TSymbole::TexteNumBroche() const
{
    if (LBr.Count() < 2) return {};
    return Broche(0)->Num + "-" + Broche(1)->Num;
}

// Fills in what is shown for each linked symbol by loading its library file into a temporary
// symbol and reading its pin numbers and contacts. Nothing but the cross-references is changed.
void TSymbole::ActualiserRefCPourInfo(const std::string& dossierBibliotheque)
{
    for (int i = 0; i < LRe.Count(); ++i) {
        TRefCroise& r = *Ref(i);
        // Without a library folder the path stays empty, which is then handled just like a file
        // that was not found.
        const std::string chemin =
            dossierBibliotheque.empty()
                ? std::string()
                : TrouverFichierSansCasse(platform::AvecSeparateurFinal(dossierBibliotheque) + r.PathName() + ".kmg");
        // Declared inside the loop so that every reference starts from a blank symbol and keeps
        // nothing of the previous file.
        TSymbole lie;
        bool lu = false;
        if (!chemin.empty()) {
            try {
                lie.LireFichier(chemin);
                // Set after the read has returned, so a file that fails half-way is not used, even
                // if lie already holds part of it.
                lu = true;
            } catch (const std::exception&) {
                // Shown by its name like a missing file: the dialog's OK must not stop half-way.
            }
        }
        // The name stands in for the pin numbers, and the contacts the reference already has are
        // left alone.
        if (!lu) {
            r.Esclave.Position = r.Fichier.Name;
            continue;
        }
        r.Esclave.Position = lie.TexteNumBroche();
        // These contacts belong to lie, whose destructor releases them at the end of this pass. A
        // linked symbol without contacts leaves those of the reference unchanged.
        if (lie.LCt.Count() > 0) r.AffecterContact(lie.LCt);
    }
}

// Compares the numbers as exact texts, so "01" is not "1". With duplicates the first pin wins;
// nullptr means none. The pin returned stays the symbol's property, though it can be modified.
TBroche* TSymbole::BrocheExiste(const std::string& numero) const
{
    for (int i = 0; i < LBr.Count(); ++i)
        if (Broche(i)->Num == numero) return Broche(i);
    return nullptr;
}

// Supply pins are left out. NombreBrocheAlim takes the rest by subtraction, so the two always add
// up to the size of LBr.
int32_t TSymbole::NombreBroche() const
{
    int32_t n = 0;
    for (int i = 0; i < LBr.Count(); ++i)
        if (!Broche(i)->EstAlim()) ++n;
    return n;
}

int32_t TSymbole::NombreBrocheAlim() const
{
    return LBr.Count() - NombreBroche();
}

// Supply pins alone can be hidden, when AfficherAlim is off; any other pin is visible.
bool TSymbole::BrocheVisible(const TBroche& b) const
{
    return !(b.EstAlim() && !Divers.AfficherAlim);
}

bool TSymbole::PointSur(TPoint P) const
{
    for (int i = 0; i < LBr.Count(); ++i)
        if (MemePoint(Broche(i)->Pos, P)) return true;
    return false;
}

// Each pin is paired with the first other pin facing it, so a symbol of n pins adds at most n
// entries. As the inner loop starts from 0 again, two pins can be listed twice, once from each
// side. The partner found comes first in the pair. The new objects go into Liste, after whatever
// it already holds.
void TSymbole::Chercher2BrFaceAFace(TListObjet& Liste) const
{
    for (int i = 0; i < LBr.Count(); ++i)
        for (int j = 0; j < LBr.Count(); ++j)
            if (j != i && FaceAFace(*Broche(i), *Broche(j))) {
                Liste.Add(new T2Broche(Broche(j), Broche(i)));
                break;
            }
}

// The first pin speaks for the whole symbol, which suits pins set together by ChangerBrocheTypeT;
// without pins the answer is tNone.
uint8_t TSymbole::Technologie() const
{
    return LBr.Count() > 0 ? Broche(0)->TypeT : static_cast<uint8_t>(tNone);
}

bool TSymbole::IsAnalogique() const
{
    return LBr.NbAnalogique() > 0;
}

// A supply symbol has exactly one pin, and that pin is a supply pin. A component that merely
// includes supply pins does not qualify.
bool TSymbole::IsAlim() const
{
    return LBr.Count() == 1 && Broche(0)->EstAlim();
}

bool TSymbole::IsAlimGND() const
{
    return IsAlim() && platform::MajusculesTexte(Champ[1].Text) == "GND";
}

// Told by the name in field 1, letter case aside: "Vcc" and "v+" qualify, "GND" does not.
bool TSymbole::IsAlimContinue() const
{
    return IsAlim() && !Champ[1].Text.empty() && platform::MajusculesTexte(Champ[1].Text).starts_with("V");
}

// ---------------------------------------------------------------- gates

void TSymbole::ChangerPorte(int32_t g)
{
    // Both gate numbers are used as indices into LPo just below, so the stored active gate is
    // checked as well as the requested one. A request that cannot be met leaves the pins as they
    // are.
    if (!HasPorte() || g < 0 || g >= LPo.Count() || Divers.PorteActive >= LPo.Count()) return;
    const TPorte& active = *Porte(Divers.PorteActive);
    const TPorte& cible = *Porte(g);
    // The whole renaming is worked out on the numbers as they stand before any
    // pin changes: renaming slot by slot would let a pin renamed by one slot
    // be found again by a later slot whose old number it now carries.
    std::vector<std::pair<TBroche*, std::string>> renommer;
    // Pins already claimed by a slot: if two pins bear the same number and two slots name it, each
    // slot gets its own pin.
    std::unordered_set<const TBroche*> pris;
    for (size_t s = 0; s < active.Table.size(); ++s) {
        // -1 marks a slot without a pin.
        if (active.Table[s] == -1) continue;
        const std::string ancien = IntToStr(active.Table[s]);
        for (int i = 0; i < LBr.Count(); ++i) {
            TBroche* b = Broche(i);
            if (b->Num == ancien && !pris.contains(b)) {
                pris.insert(b);
                renommer.emplace_back(b, IntToStr(cible.Table[s]));
                break;
            }
        }
    }
    // With active slots 1, 2 and target slots 2, 3, the pins end up as 2 and 3. Renamed at once,
    // pin 1 would become 2 and could be taken again by the second slot, ending as 3 while the real
    // pin 2 stayed unchanged.
    for (auto& [b, nouveau] : renommer) b->Num = nouveau;
    // The next change looks pins up by the numbers in this gate's table, so PorteActive has to
    // move together with the pin numbers.
    Divers.PorteActive = static_cast<uint8_t>(g);
}

namespace {

// Gate 0 is "A", 1 is "B"; letters last up to gate 25, "Z".
std::string LettrePorte(int32_t g)
{
    return std::string(1, static_cast<char>('A' + g));
}

} // namespace

std::string TSymbole::TextePorteActive() const
{
    return "[" + LettrePorte(Divers.PorteActive) + "]";
}

// Gate 1 with slots 4, 5, 6 gives "Porte B ( n° 2 )  Broches: 4 5 6 ". A number outside the list
// gives an empty text.
std::string TSymbole::TextePorte(int32_t g) const
{
    if (g < 0 || g >= LPo.Count()) return {};
    std::string s = "Porte " + LettrePorte(g) + " " + "( " + "n° " + IntToStr(g + 1) + " )" + "  Broches: ";
    const TPorte& p = *Porte(g);
    // Supply pins have no part in the slot count, and the cap at NombreSlotPorte keeps the loop
    // inside the table when the symbol has more pins than a gate has slots.
    const int32_t n = std::min<int32_t>(NombreBroche(), NombreSlotPorte);
    for (int32_t i = 0; i < n; ++i)
        if (p.Table[static_cast<size_t>(i)] != -1) s += IntToStr(p.Table[static_cast<size_t>(i)]) + " ";
    return s;
}

// ---------------------------------------------------------------- simulator model

namespace {

// Every occurrence of motif, case ignored, replaced by valeur.
std::string RemplacerSansCasse(const std::string& texte, const std::string& motif, const std::string& valeur)
{
    // An empty motif would match everywhere without moving i forward, and the loop would never
    // end.
    if (motif.empty()) return texte;
    std::string r;
    size_t i = 0;
    while (i < texte.size()) {
        if (i + motif.size() <= texte.size()
            && platform::EgalSansCasse(std::string_view(texte).substr(i, motif.size()), motif)) {
            // The inserted value goes straight to the result and is not searched again, so a value
            // containing the motif cannot make the replacement run on.
            r += valeur;
            i += motif.size();
        } else {
            r += texte[i++];
        }
    }
    return r;
}

} // namespace

// Fills the placeholders of ChaineHestrun: first those of the parameters starting with '%', in
// list order, then the name and value of the symbol. Each replacement works on the result of the
// one before, so an inserted value may hold a placeholder that a later parameter fills. The stored
// string is not changed.
std::string TSymbole::ParamHestrun() const
{
    std::string s = ChaineHestrun;
    for (int i = 0; i < LHe.Count(); ++i) {
        const THestrun* h = Hestrun(i);
        if (!h->Chaine.empty() && h->Chaine[0] == '%') s = RemplacerSansCasse(s, h->Chaine, h->Valeur);
    }
    // The test reads the symbol's own string, not s: a "<nom>" brought in by a parameter's value
    // alone stays as it is.
    if (ChaineHestrun.find("<nom>") != std::string::npos) s = RemplacerSansCasse(s, "<nom>", Champ[1].Text);
    if (ChaineHestrun.find("<valeur>") != std::string::npos) s = RemplacerSansCasse(s, "<valeur>", Champ[2].Text);
    return s;
}

// Keeps the parameters marked with ChaineLigneCir, in list order, and drops those with an empty
// value. ParamHestrun handles the ones starting with '%'.
std::vector<std::string> TSymbole::LignesModele() const
{
    std::vector<std::string> r;
    for (int i = 0; i < LHe.Count(); ++i)
        if (const THestrun* h = Hestrun(i); h->Chaine == ChaineLigneCir && !h->Valeur.empty()) r.push_back(h->Valeur);
    return r;
}

// ---------------------------------------------------------------- cross-references

int32_t TSymbole::NbRefCroisePlace() const
{
    int32_t n = 0;
    for (int i = 0; i < LRe.Count(); ++i)
        if (!Ref(i)->Libre) ++n;
    return n;
}

// ---------------------------------------------------------------- texts

std::string TSymbole::TexteInfo(int mode) const
{
    // Every known mode starts from the name and the value. Modes 2 and 3 add their bracket when at
    // least one of the two counts is above zero; an unknown mode gives an empty text.
    const std::string base = Champ[1].Text + ", " + Champ[2].Text;
    switch (mode) {
    case 0: return base;
    // Folio counts from 0 while the text counts from 1: sheet 0 is shown as "(F1)". Widening to 64
    // bits before adding keeps the largest value from overflowing.
    case 1: return base + " " + "(" + "F" + IntToStr(int64_t(Folio) + 1) + ")";
    case 2:
        if (LRe.Count() == 0 && LCt.Count() == 0) return base;
        return base + "   " + "[" + " " + TexteValeurNonNul(LRe.Count(), "Symbole lié") + " "
               + TexteValeurNonNul(LCt.Count(), "Contact") + " " + "]";
    case 3:
        if (LPo.Count() == 0 && LHe.Count() == 0) return base;
        return base + "   " + "[" + " " + TexteValeurNonNul(LPo.Count(), "Porte") + " "
               + TexteValeurNonNul(LHe.Count(), "Param. Hestrun") + " " + "]";
    default: return {};
    }
}

// The price is shown divided by 100 without its remainder: 1250 gives "Prix=12".
std::string TSymbole::TextDivers() const
{
    auto oui = [](bool b) { return std::string(b ? "Oui" : "Non"); };
    return PathName() + ", " + "Prix=" + IntToStr(Divers.Prix / 100) + ", " + Divers.Commentaire + ", "
           + Divers.Designator + ", " + "Aff. n° Br.:" + oui(Divers.AfficherNumeroBroche) + ", " + "Aff. nom Br.:"
           + oui(Divers.AfficherNomBroche) + ", " + "Aff. Alim.:" + oui(Divers.AfficherAlim) + ", " + "Taille:"
           + IntToStr(Divers.Taille);
}

std::string TSymbole::TextChamp(int i) const
{
    // at() throws std::out_of_range for an index beyond the fields; a negative i becomes a huge
    // size_t and is refused the same way.
    const TChamp& c = Champ.at(static_cast<size_t>(i));
    return c.Text + ", " + "Pos=" + TextePoint(c.Pos) + ", " + "vis.=" + TexteBoolean(c.Visible, 1) + ", "
           + TextePolice(c.Police);
}

// ---------------------------------------------------------------- colours

void TSymbole::ModifierColor(int32_t couleur, bool contour, bool arcs, bool zones)
{
    // The three flags are independent, and with none set nothing changes. Pins, fields and the
    // objects of LMd keep their colours.
    if (contour)
        for (int i = 0; i < LCo.Count(); ++i) LCo.Objet<TContour>(i)->Color = couleur;
    if (arcs)
        for (int i = 0; i < LAr.Count(); ++i) LAr.Objet<TArc>(i)->Color = couleur;
    if (zones)
        for (int i = 0; i < LZo.Count(); ++i) LZo.Objet<TZoneDessin>(i)->Color = couleur;
}

void TSymbole::ModifierWidth(int32_t epaisseur, bool contours, bool arcs)
{
    if (contours)
        for (int i = 0; i < LCo.Count(); ++i) LCo.Objet<TContour>(i)->Width = epaisseur;
    if (arcs)
        for (int i = 0; i < LAr.Count(); ++i) LAr.Objet<TArc>(i)->Width = epaisseur;
}

void TSymbole::ModifierContourStyle(uint8_t style)
{
    // The byte is cast to the enum without a range check, here and in ModifierArcStyle, so the
    // caller has to pass a valid style.
    for (int i = 0; i < LCo.Count(); ++i) LCo.Objet<TContour>(i)->Style = static_cast<TStyloStyle>(style);
}

void TSymbole::ModifierArcStyle(uint8_t style)
{
    for (int i = 0; i < LAr.Count(); ++i) LAr.Objet<TArc>(i)->Style = static_cast<TArcStyle>(style);
}

void TSymbole::ModifierZoneStyle(uint8_t style)
{
    for (int i = 0; i < LZo.Count(); ++i) LZo.Objet<TZoneDessin>(i)->Style = style;
}

// ---------------------------------------------------------------- transfer texts

std::string TSymbole::TextBrocheTransfertPV(const TBroche& b) const
{
    // No separator is added between the parts here: telling them apart rests on the Ecrire
    // functions and on this fixed order.
    return EcrireTexte(Champ[1].Text) + EcrireTexte(b.Num) + EcrireEntier(b.Genre) + EcrireTexte(b.Nom);
}

std::string TSymbole::TextTransfertPV() const
{
    std::string s;
    // The order is the format: the texts of fields 1 to 4, the origin, then the four visibilities.
    // Fields 5 to 8 are not transferred.
    for (int i = 1; i <= 4; ++i) s += EcrireTexte(Champ[static_cast<size_t>(i)].Text);
    s += EcrirePoint(Origine);
    for (int i = 1; i <= 4; ++i) s += EcrireBooleen(Champ[static_cast<size_t>(i)].Visible);
    return s;
}

// One tab-separated record: the value, the name, then field 4 when cms is set or field 3
// otherwise.
std::string TSymbole::TextTransfertCalay(bool cms) const
{
    return Champ[2].Text + "\t" + Champ[1].Text + "\t" + (cms ? Champ[4].Text : Champ[3].Text);
}

// Checks pins against pads both ways: pins 1, 2, 3 with pads 1, 2, 4 give a warning for pin 3 and
// an information for pad 4. Either kind of message makes the result false. Messages from an
// earlier call are cleared first.
bool TSymbole::RirorerazValide(const std::vector<int32_t>& numerosPastilles, std::vector<std::string>& messages) const
{
    messages.clear();
    const platform::TEnsembleCle<int32_t> pastilles(numerosPastilles.begin(), numerosPastilles.end());
    platform::TEnsembleCle<std::string> broches;
    for (int i = 0; i < LBr.Count(); ++i) {
        const TBroche& b = *Broche(i);
        broches.insert(b.Num);
        if (!pastilles.contains(b.NumI()))
            messages.push_back("Avertissement: La broche " + b.Num + " n'a pas de pastille de même numéro");
    }
    // Here the pad's number is compared as text with the pins' Num, whereas the loop above
    // compares integers through NumI. A pad number given twice without a matching pin is reported
    // twice.
    for (int32_t n : numerosPastilles)
        if (!broches.contains(IntToStr(n)))
            messages.push_back("Information: La pastille " + IntToStr(n) + " n'a pas de broche de même numéro");
    return messages.empty();
}
