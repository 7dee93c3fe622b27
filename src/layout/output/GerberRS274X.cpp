// The RS274-X generation: six self-contained files with their format, macros
// and aperture definitions; ground planes as regions with clear isolation.
#include "foundation/Journal.h"
#include "layout/model/Composant.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"
#include "layout/output/GerberAvance.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace {

using TListes = std::array<TTamponGerber, 6>;

// The files of the faces a free text or a background lies on: 1 copper,
// 2 component, and the three silkscreen files for the silkscreen face.
std::vector<int> FichiersFaceX(TSetFace Face)
{
    // A face set can hold several faces, so the result runs from no file to five: copper with
    // silkscreen gives 0, 3, 4 and 5. Index 2, the hole file, never appears.
    std::vector<int> r;
    if (FaceDans(fCu, Face)) r.push_back(0);
    if (FaceDans(fCo, Face)) r.push_back(1);
    if (FaceDans(fIm, Face)) r.insert(r.end(), {3, 4, 5});
    return r;
}

// Where a free text's strokes start: its anchor moved by its alignment.
TPoint CoinTexte(const TTexteT& T, int32_t Largeur)
{
    // For a horizontal text 300 wide anchored at X 1000, alignment 2 starts at 700 and alignment 6
    // at 850; other values keep the anchor.
    TPoint p = T.Pos;
    if (T.Police.Angle == 0) {
        if (T.Align == 2) p.X -= Largeur;
        else if (T.Align == 6) p.X -= Largeur / 2;
    } else {
        // A turned text runs along Y, and alignment 0, not 2, takes off the whole width. Y grows
        // downward in the layout, as PointGerber negates it, so subtracting moves the start up the
        // board.
        if (T.Align == 0) p.Y -= Largeur;
        else if (T.Align == 6) p.Y -= Largeur / 2;
    }
    return p;
}

} // namespace

TGenerateurGerber::TGenerateurGerber(const TTypon& Typon, TPoint Origine, const TParamGerber& Param)
    : m_typon(Typon), m_origine(Origine), m_param(Param)
{
}

// Lengths are held in hundredths of a millimetre: 0.1 mm gives 10.
int32_t TGenerateurGerber::LargeurTrait() const { return platform::Round(m_param.Option.g_largeur * 100); }

// The option holds ten times the width and the division drops the remainder: 50 gives 5, and so
// does 59.
int32_t TGenerateurGerber::LargeurBordure() const { return m_param.largeur2 / 10; }

// Aperture codes and coordinate extremes belong to one generation, so they are reset before the
// first statement is written. The format is copied from the options again each time because
// EnTeteRS274X may have raised NbEntier during an earlier generation.
void TGenerateurGerber::Commencer(uint8_t Dialecte)
{
    Format.Dialecte = Dialecte;
    Format.Unite = m_param.Option.g_unite;
    Format.FormatNombre = m_param.Option.g_format;
    Format.NbDecimale = m_param.Option.g_formatD;
    Format.NbEntier = m_param.Option.g_formatG;
    Apertures.clear();
    CodeCourant = 0;
    m_coordonnee = false;
    ChargerVectorisation();
}

// The font is emptied first so that no stroke of a previously loaded file remains. Commencer
// ignores the result; the text methods ask Police.Chargee() instead and write nothing without a
// font.
bool TGenerateurGerber::ChargerVectorisation()
{
    Police.Vider();
    return Police.Charger(m_param.Option.vector);
}

// Writes one plane for one face. P.Zone must be set for types 0 to 2, and both lists for type 0. A
// Gerber image is painted in file order, and clear polarity erases what is already there: type 0
// fills a region and then cuts isolation into it, type 1 only fills, type 2 only erases.
void TGenerateurGerber::EcrirePlanFace(const TPlanMasse& P, int32_t Face, TTamponGerber& L)
{
    switch (P.Type) {
    case 0: {
        EcrireRegion(*P.Zone, L);
        L.Ligne("%LPC*%");
        for (int i = 0; i < P.ListeSegment->Count(); ++i) {
            const auto* s = P.ListeSegment->Objet<TPM_Segment>(i);
            if (!s || s->Face != Face) continue;
            EcrireSegment(1, *s, L, ApertureX(fRonde, 0, s->Largeur, s->Largeur));
        }
        // The spokes of a thermal relief are copper laid over the clear
        // isolation, so they are flashed once the plane is dark again.
        std::vector<std::pair<TPoint, int32_t>> freins;
        for (int i = 0; i < P.ListePastille->Count(); ++i) {
            const auto* p = P.ListePastille->Objet<TPM_Pastille>(i);
            if (!p || p->Face != Face) continue;
            EcrirePastillePM(*p, L, ApertureXForme(p->Pm, 0));
            if (p->Gerber == gFreinT1 || p->Gerber == gFreinT2) {
                const uint8_t forme = p->Gerber == gFreinT1 ? fApertureFreinT1 : fApertureFreinT2;
                freins.emplace_back(p->Pos, ApertureX(forme, p->PT.L, p->Pm.H, p->Pm.L));
            }
        }
        // Polarity stays in force until the next change, so dark has to come back here for the
        // spokes and for everything written to this file afterwards.
        L.Ligne("%LPD*%");
        for (const auto& [pos, code] : freins) EcrireFlash(pos, code, L);
        break;
    }
    case 1: EcrireRegion(*P.Zone, L); break;
    case 2:
        L.Ligne("%LPC*%");
        EcrireRegion(*P.Zone, L);
        L.Ligne("%LPD*%");
        break;
    default: break;
    }
}

// A plane lying on both faces is written once per face, each time with the isolation items of that
// face alone. The main plane comes before the listed ones, so a listed plane of type 2 can cut
// into it.
void TGenerateurGerber::EcrirePlans(TListes& F)
{
    auto plan = [&](const TPlanMasse& P) {
        if (FaceDans(fCu, P.Face)) EcrirePlanFace(P, fCu, F[0]);
        if (FaceDans(fCo, P.Face)) EcrirePlanFace(P, fCo, F[1]);
    };
    if (m_typon.PlanMasse && !m_typon.PlanMasse->EstVide()) plan(*m_typon.PlanMasse);
    for (int i = 0; i < m_typon.LPlanM.Count(); ++i)
        if (const TPlanMasse* p = m_typon.LPlanM.GetPlan(i)) plan(*p);
}

// Each opaque text clears a rectangle in the planes already written. Tracks, pads and the text's
// own strokes come later in the file and are drawn over the cleared area.
void TGenerateurGerber::EcrireFondsTextes(TListes& F)
{
    // Without a font no strokes would follow, so no rectangle is cleared either.
    if (m_typon.NbTexteOpaque() == 0 || !Police.Chargee()) return;
    static constexpr int fichiers[] = {0, 1, 3, 4, 5};
    for (int f : fichiers) {
        F[f].Ligne("%LNFONDTEXTE*%");
        F[f].Ligne("%LPC*%");
    }
    for (int i = 0; i < m_typon.LTexte.Count(); ++i) {
        const auto* t = m_typon.LTexte.Objet<TTexteT>(i);
        if (!t || t->Transp) continue;
        const int32_t l = t->TailleX();
        const bool horizontal = t->Police.Angle == 0;
        // The box swaps its sides for a turned text: 300 long and 100 high gives bl 100 and bh
        // 300.
        const int32_t bl = horizontal ? l : t->Police.Haut;
        const int32_t bh = horizontal ? t->Police.Haut : l;
        const TPoint coin = CoinTexte(*t, l);
        const int32_t code = ApertureX(fRect, 0, bh, bl);
        // A flash is placed by its centre, hence the half sizes: a corner at (700, 500) with a 300
        // by 100 box is flashed at (850, 550).
        for (int f : FichiersFaceX(t->Face)) EcrireFlash({coin.X + bl / 2, coin.Y + bh / 2}, code, F[f]);
    }
    for (int f : fichiers) F[f].Ligne("%LPD*%");
}

void TGenerateurGerber::EcrireChamps(uint8_t Dialecte, const TComposant& C, TTamponGerber& L)
{
    if (!Police.Chargee()) return;
    for (int i = 1; i <= 4; ++i) {
        const TChamp& ch = C.Champ(i);
        if (!ch.Visible || ch.Text.empty()) continue;
        // The aperture is requested only once a field is known to be written, so a component
        // without visible text adds none for it.
        CodeCourant = Dialecte == 1 ? ApertureX(fRonde, 0, LargeurTrait(), LargeurTrait())
                                    : ApertureD(fRonde, LargeurTrait(), LargeurTrait());
        // Widths measured beforehand are used when m_largeursChamps is set, otherwise the field is
        // measured here. Fields count from 1 and the stored widths from 0.
        const int32_t largeur = m_largeursChamps ? (*m_largeursChamps)[size_t(i - 1)] : LargeurChamp(ch);
        VectoriserTexte(ch.Text, ch.Pos, Dialecte, L, false, ch.Police, {largeur, ch.Police.Haut});
    }
}

int32_t TGenerateurGerber::LargeurChamp(const TChamp& Champ)
{
    // A field is measured as a free text of its font would be.
    TTexteT mesure;
    mesure.Text = Champ.Text;
    mesure.Police = Champ.Police;
    return mesure.TailleX();
}

// The apertures are duplicated one by one in the same order, so the copy can add its own without
// touching the original's list. The coordinate extremes are not copied: each generator counts the
// digits for its header from the extremes it holds itself.
std::unique_ptr<TGenerateurGerber> TGenerateurGerber::CopieDeTravail() const
{
    auto g = std::make_unique<TGenerateurGerber>(m_typon, m_origine, m_param);
    g->Format = Format;
    g->Apertures.reserve(Apertures.size());
    for (const auto& a : Apertures) g->Apertures.push_back(std::make_unique<TAperture>(*a));
    g->Police = Police;
    g->CodeCourant = CodeCourant;
    g->m_silencieux = true;
    return g;
}

void TGenerateurGerber::EcrirePastillesX(const TComposant& C, TTamponGerber& Cuivre, TTamponGerber& Composant,
                                         TTamponGerber& Trous)
{
    for (int j = 0; j < C.LPa.Count(); ++j) {
        const TPastille* p = C.LPa.GetPastille(j);
        if (!p) continue;
        // The hole is handed to the copper apertures; a surface-mounted pad has none and passes 0.
        const double trou = p->IsCMS() ? 0 : p->DimTP.L;
        switch (p->FaceDessin()) {
        case fCu: EcrirePastille(*p, AperturePastille(p->DimCu, trou), Cuivre); break;
        case fCo: EcrirePastille(*p, AperturePastille(p->DimCo, trou), Composant); break;
        case fCuCo:
            EcrirePastille(*p, AperturePastille(p->DimCu, trou), Cuivre);
            // When FaceIdem is set the component side takes the copper side's dimensions and DimCo
            // is not read.
            EcrirePastille(*p, AperturePastille(p->FaceIdem ? p->DimCu : p->DimCo, trou), Composant);
            break;
        default: break;
        }
        // In the hole file the hole itself is the flashed shape, so its aperture gets a hole of 0.
        if (!p->IsCMS()) EcrirePastille(*p, ApertureXForme(p->DimTP, 0), Trous);
    }
}

void TGenerateurGerber::EcrireSerigraphieX(const TComposant& C, TTamponGerber& L)
{
    for (int i = 0; i < C.LCo.Count(); ++i)
        if (const auto* s = dynamic_cast<const TContour*>(C.LCo.Element(i)))
            EcrireSegment(1, *s, L, ApertureX(fRonde, 0, s->Width, s->Width));
    for (int i = 0; i < C.LAr.Count(); ++i)
        if (const auto* a = C.LAr.Objet<TArc>(i)) EcrireArc(*a, ApertureX(fRonde, 0, a->Width, a->Width), L);
    if (C.LZo.Count() > 0) {
        CodeCourant = ApertureX(fRonde, 0, m_param.largeur1, m_param.largeur1);
        for (int i = 0; i < C.LZo.Count(); ++i)
            if (const auto* z = C.LZo.Objet<TZoneDessin>(i)) EcrireRegion(*z, L);
    }
    EcrireChamps(1, C, L);
}

// Each text is turned into strokes once, in a buffer of its own, and the bytes are then copied to
// every file its faces call for. A text on both copper faces therefore goes to both files with the
// same strokes.
void TGenerateurGerber::EcrireTextesLibres(uint8_t Dialecte, TListes& F)
{
    if (!Police.Chargee()) return;
    CodeCourant = Dialecte == 1 ? ApertureX(fRonde, 0, LargeurTrait(), LargeurTrait())
                                : ApertureD(fRonde, LargeurTrait(), LargeurTrait());
    TTamponGerber traits;
    for (int i = 0; i < m_typon.LTexte.Count(); ++i) {
        const auto* t = m_typon.LTexte.Objet<TTexteT>(i);
        if (!t) continue;
        const int32_t l = t->TailleX();
        // RS274-D places texts at their anchor, as it always has.
        const TPoint p = Dialecte == 1 ? CoinTexte(*t, l) : t->Pos;
        // The buffer is reused, and without this each text would carry the strokes of the ones
        // before it.
        traits.Vider();
        VectoriserTexte(t->Text, p, Dialecte, traits, t->EnMiroir, t->Police, {l, t->Police.Haut});
        if (Dialecte == 1) {
            for (int f : FichiersFaceX(t->Face)) F[f].Ajouter(traits);
        } else {
            // RS274-D has a single silkscreen file, at index 3, where RS274-X has three.
            if (FaceDans(fCu, t->Face)) F[0].Ajouter(traits);
            if (FaceDans(fCo, t->Face)) F[1].Ajouter(traits);
            if (FaceDans(fIm, t->Face)) F[3].Ajouter(traits);
        }
    }
}

// Has to run before CorpsRS274X: Commencer empties the aperture list, which would make codes
// already written meaningless.
void TGenerateurGerber::DebutRS274X()
{
    Journal().EffacerTout();
    Journal().SetEnTete("PLAVIREX", "Exportation Gerber");
    Journal().Titre("Exportation au format Gerber 274X", m_typon.NomFichier);
    Commencer(1);
}

// Writes the bodies of the six files, without their header. The order matters because clear
// statements erase what precedes them: planes and text backgrounds first, then tracks, components,
// border and free texts, and the clear holes last. Apertures and coordinate extremes gather along
// the way for EnTeteRS274X.
void TGenerateurGerber::CorpsRS274X(TListes& F)
{
    const TOptionGerber& o = m_param.Option;
    EcrirePlans(F);
    EcrireFondsTextes(F);

    for (int i = 0; i < m_typon.LSeg.Count(); ++i) {
        const TSegment* s = m_typon.LSeg.GetSegment(i);
        if (!s || (s->Face != fCu && s->Face != fCo)) continue;
        EcrireSegment(1, *s, F[s->Face], ApertureX(fRonde, 0, s->Largeur, s->Largeur));
    }

    TTamponGerber serigraphieComposant;
    for (int i = 0; i < m_typon.LCom.Count(); ++i) {
        const TComposant* c = m_typon.LCom.GetComposant(i);
        if (!c) continue;
        // The three flags stand for the silkscreen files at indices 3 to 5.
        const auto dans = FichiersSerigraphie(c->Divers.Face, o);
        const bool serigraphie = dans[0] || dans[1] || dans[2];
        // Only a view: it points into serigraphieComposant or into the parts m_avance gives, so it
        // is used up within this turn of the loop, before the buffer is emptied for the next
        // component.
        std::string_view octets;
        // With m_avance the component's statements are already formatted and are only appended, in
        // the same component order as the direct path. The index i must therefore be the
        // component's place in LCom.
        if (m_avance) {
            const auto parties = m_avance->Composant(i);
            F[0].AjouterOctets(parties[TComposantsAvance::PartieCuivre]);
            F[1].AjouterOctets(parties[TComposantsAvance::PartieComposant]);
            F[2].AjouterOctets(parties[TComposantsAvance::PartieTrous]);
            octets = parties[TComposantsAvance::PartieSerigraphie];
        } else {
            EcrirePastillesX(*c, F[0], F[1], F[2]);
            // The silkscreen is formatted once however many files take it, and not at all when
            // none does, so its apertures are not requested needlessly.
            if (serigraphie) {
                serigraphieComposant.Vider();
                EcrireSerigraphieX(*c, serigraphieComposant);
                octets = serigraphieComposant.Octets();
            }
        }
        if (!serigraphie) continue;
        for (int f = 0; f < 3; ++f)
            if (dans[size_t(f)]) F[size_t(3 + f)].AjouterOctets(octets);
    }

    const int32_t codeBordure = ApertureX(fRonde, 0, LargeurBordure(), LargeurBordure());
    for (int i = 0; i < m_typon.LBor.Count(); ++i) {
        const TBordure* b = m_typon.LBor.Bordure(i);
        if (!b) continue;
        // The hole file, index 2, never gets the border; the silkscreen files always do, and the
        // copper files when the option asks for it.
        for (int f = 0; f < 6; ++f)
            if (f >= 3 || (f < 2 && o.gX_bordure)) EcrireSegment(1, *b, F[f], codeBordure);
    }

    EcrireTextesLibres(1, F);

    // Clear flashes of the hole shapes cut through all the copper written before them, so they
    // must come last. Dark polarity is not restored because only the end of file follows.
    if (!o.gX_sans_trou && o.gX_trou_inver) {
        for (int f = 0; f < 2; ++f) {
            F[f].Ligne("%LNPASTILLE*%");
            F[f].Ligne("%LPC*%");
        }
        for (int i = 0; i < m_typon.LCom.Count(); ++i) {
            const TComposant* c = m_typon.LCom.GetComposant(i);
            for (int j = 0; c && j < c->LPa.Count(); ++j) {
                const TPastille* p = c->LPa.GetPastille(j);
                if (!p) continue;
                const int32_t code = ApertureXForme(p->DimTP, 0);
                const TFace fd = p->FaceDessin();
                if (fd == fCu || fd == fCuCo) EcrirePastille(*p, code, F[0]);
                if (fd == fCo || fd == fCuCo) EcrirePastille(*p, code, F[1]);
            }
        }
    }

    for (auto& l : F) l.Ligne("M02*");
}

// Must be called after the body, since the aperture list and the coordinate extremes are complete
// only then. The apertures are written first but end up second: format, unit and macros are built
// in debut and put in front of them, because a macro has to be defined before an aperture uses it.
TTamponGerber TGenerateurGerber::EnTeteRS274X(TFichiersGerber& R)
{
    const TOptionGerber& o = m_param.Option;
    // The header every file starts with: format, unit, the macros the
    // apertures use, then the apertures of the whole generation.
    TTamponGerber entete;
    InsererApertures(entete);
    TTamponGerber debut;
    // A board wider than the chosen integer digits allow declares the digits
    // its coordinates use: a reader that follows the declaration would
    // otherwise misplace every point beyond them.
    const int32_t necessaires = EntiersNecessaires();
    // With 2.3 chosen, a coordinate of 12345 (123.45 mm) is written 123450: six digits less three
    // decimals leaves 3 before the point, more than 2, so 3.3 is declared.
    if (Format.FormatNombre == 1 && necessaires > Format.NbEntier) {
        const std::string d = std::to_string(Format.NbDecimale);
        Journal().LigneVide();
        Journal().Texte("Format des nombres: ", CouleurJournalRouge, fsBold);
        Journal().Texte("Le circuit demande " + std::to_string(necessaires)
                        + " chiffres avant la virgule: les fichiers déclarent le format "
                        + std::to_string(necessaires) + "." + d + " au lieu de "
                        + std::to_string(Format.NbEntier) + "." + d + ".");
        // The coordinates already written keep their value: the decimals do not change, and the
        // format lets leading zeros be omitted. The options are left alone, so the next Commencer
        // starts from the user's choice again.
        Format.NbEntier = necessaires;
    }
    const std::string g = std::to_string(Format.NbEntier), d = std::to_string(Format.NbDecimale);
    // Two integer digits and three decimals give %FSLAX23Y23*%.
    debut.Ligne((Format.FormatNombre == 1 ? "%FSLAX" : "%FSDAX") + g + d + "Y" + g + d + "*%");
    debut.Ligne(Format.Unite == 1 ? "%MOMM*%" : "%MOIN*%");
    // Each family's macro with the hole (or the relief's centre) and without.
    bool frein1[2] = {false, false}, frein2[2] = {false, false};
    bool excentre[2] = {false, false}, arrondi[2] = {false, false};
    for (const auto& a : Apertures) {
        if (a->Forme == fApertureFreinT1) frein1[MacroAvecTrou(*a, o.gX_sans_trou)] = true;
        if (a->Forme == fApertureFreinT2) frein2[MacroAvecTrou(*a, o.gX_sans_trou)] = true;
        const bool trou = MacroAvecTrou(*a, o.gX_sans_trou);
        // Plain shapes up to fOcto, except fRA, need no macro. The reliefs are handled above, and
        // what remains uses the rounded macro. The index is 1 for the variant with a hole and 0
        // for the one without.
        if (a->Forme >= fExcReG && a->Forme <= fExcReH) excentre[trou] = true;
        else if (!(a->Forme <= fOcto && a->Forme != fRA) && a->Forme != fApertureFreinT1
                 && a->Forme != fApertureFreinT2)
            arrondi[trou] = true;
    }
    R.Excentre = excentre[0] || excentre[1];
    R.Arrondi = arrondi[0] || arrondi[1];
    auto macro = [&](bool utilisee, const std::vector<std::string>& lignes) {
        if (utilisee)
            for (const auto& l : lignes) debut.Ligne(l);
    };
    macro(frein2[1], MacroFreinT2());
    macro(frein2[0], MacroFreinT2SansCentre());
    macro(frein1[1], MacroFreinT1());
    macro(frein1[0], MacroFreinT1SansCentre());
    macro(excentre[1], MacroExcentre());
    macro(excentre[0], MacroExcentreSansTrou());
    macro(arrondi[1], MacroArrondi());
    macro(arrondi[0], MacroArrondiSansTrou());
    entete.Prefixer(debut);
    return entete;
}

// The body is written first and the header put in front afterwards, as the header depends on what
// the body used.
TFichiersGerber TGenerateurGerber::GenererRS274X()
{
    TFichiersGerber r;
    TListes& F = r.Fichiers;
    DebutRS274X();
    r.PoliceChargee = Police.Chargee();
    // Room for what a board of this size writes, so that the files of a
    // large board are not copied again and again while growing: about 50
    // bytes a track, 30 a flash, and with texts about 3000 a component's
    // silkscreen.
    const size_t pistes = 50 * static_cast<size_t>(m_typon.LSeg.Count());
    size_t pastilles = 0;
    for (int i = 0; i < m_typon.LCom.Count(); ++i)
        if (const TComposant* c = m_typon.LCom.GetComposant(i)) pastilles += 30 * static_cast<size_t>(c->LPa.Count());
    const size_t serigraphie = static_cast<size_t>(m_typon.LCom.Count()) * (Police.Chargee() ? 3000 : 400);
    // The header goes in front at the end, into room left for it: a few
    // hundred apertures; more take a copy of the file.
    constexpr size_t enTete = 64 * 1024;
    for (int f = 0; f < 6; ++f) {
        // Only works on an empty buffer, so it comes before any statement is written.
        F[f].PlaceEnTete(enTete);
        // An estimate, not a limit: a buffer grows when it falls short. Tracks are assumed to
        // split evenly between the two copper files: 1000 tracks and 2000 pads reserve 25000 +
        // 60000 bytes for each, besides the header room.
        F[f].Reserve(enTete + (f < 2 ? pistes / 2 + pastilles : f == 2 ? pastilles / 2 : serigraphie));
    }
    CorpsRS274X(F);
    const TTamponGerber entete = EnTeteRS274X(r);
    // All six files receive the same header, so a file may define apertures it does not use; in
    // return a code means the same in each of them.
    for (auto& l : F) l.Prefixer(entete);
    return r;
}
