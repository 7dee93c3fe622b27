// The tools that act on one object of the symbol - move (15), modify (17),
// delete (3) and insert a vertex (4) -, the hit tests they share, and the
// undo of deletions.
#include <QCheckBox>
#include <algorithm>

#include "editing/AnglesContour.h"
#include "editing/FenetreOutilsTrace.h"
#include "editing/TamponDessin.h"
#include "platform/BoiteMessage.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/MaColorDialog.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial03.h"
#include "symbol_editor/Dial09.h"
#include "symbol_editor/Dial11.h"
#include "symbol_editor/Option.h"
#include "symbol_editor/dial05.h"
#include "schematic/model/CaracteresTextes.h"

namespace {

// Contours and zones share this fixed tolerance, while ChercherArc takes its own from Accro.
inline constexpr double ToleranceContour = 200;
inline constexpr int crAngle = 6, crContour = 7, crArc = 8, crArcAngle = 9, crDessin = 10, crBroche = 11,
                     crNom = 12, crNum = 13, crChamp = 14, crZone = 16, crZoneAngle = 17, crZoneContour = 18,
                     crTableau = 20;
// Move kinds.
enum : int { kBroche = 1, kContourArc = 2, kNom = 3, kMiniDessin = 4, kChamp = 5, kZone = 6, kNum = 7, kTableau = 8 };

// Both edges count as inside. The bounds must come in order: a rectangle with l greater than r, or
// t greater than b, contains no point.
bool Dans(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b)
{
    return x >= l && x <= r && y >= t && y <= b;
}

} // namespace

using TOutilsTraceKG = TOutilsTrace<TChild>;

// Gives Modes the mouse handlers of each tool under its mode number. Delete and modify set no Haut
// and no Terminer, because their whole action takes place on the press; move and insert keep a
// drag open between press and release.
void TChild::DefinirOutilsEdition()
{
    TOutil supprimer;
    supprimer.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownSup(s, x, y); };
    supprimer.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveSup(s, x, y); };
    Modes.Definir(3, supprimer);

    TOutil modifier;
    modifier.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownMod(s, x, y); };
    modifier.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveMod(s, x, y); };
    Modes.Definir(17, modifier);

    TOutil deplacer;
    deplacer.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownDep(s, x, y); };
    deplacer.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveDep(s, x, y); };
    deplacer.Haut = [this](uint8_t s, int32_t x, int32_t y) { MouseUpDep(s, x, y); };
    // Esc or another tool during a drag ends it as the release would, so that
    // no ghost stays on screen.
    deplacer.Terminer = [this] {
        // MouseUpDep ignores its arguments, so zeros will do. It returns at once when no drag is
        // open, which makes this call harmless between two drags.
        MouseUpDep(0, 0, 0);
        return true;
    };
    deplacer.TravailEnCours = [] { return true; };
    Modes.Definir(15, deplacer);

    // Starts as a copy of the move tool, so the release and the early end stay those of
    // MouseUpDep. Just the press and the hover differ, since inserting a vertex goes on as an
    // ordinary drag of the new angle.
    TOutil angle = deplacer;
    angle.BG = "Insérer";
    angle.ESC = "Fin";
    angle.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownSupCo(s, x, y); };
    angle.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveSupCo(s, x, y); };
    Modes.Definir(4, angle);
}

// ---------------------------------------------------------------- hit tests

bool TChild::RectangleTexte(const std::string& texte, const TPolice& police, int align, TPoint a, int32_t& l,
                            int32_t& t, int32_t& r, int32_t& b)
{
    // The anchor a is already in screen coordinates, so the font height is converted too. The
    // resulting rectangle can then be compared with the raw mouse position.
    return RectangleTexteEcran(Cv(), texte, police, Conversion_100mm_ecran(police.Haut), align, a, l, t, r, b);
}

// The index is not checked here. It comes from ChercherChamp, directly or through Ind1, and so
// lies between 1 and 8.
bool TChild::RectangleChamp(int i, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b)
{
    const TChamp& f = m_sym->Champ[static_cast<size_t>(i)];
    return RectangleTexte(f.Text, f.Police, f.Align, a, l, t, r, b);
}

bool TChild::RectangleNum(const TBroche& br, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b)
{
    // Horizontal: to the right and down; at an angle: to the right and upward.
    return RectangleTexte(br.Num, br.PoliceNum, br.PoliceNum.Angle == 0 ? 0 : 0, a, l, t, r, b);
}

// The alignment must follow the pin's direction, or the rectangle would not cover the drawn name.
// A name lying along the pin gets 2 or 0 depending on the side, and one lying across it gets 6.
// For example, a name with Angle 0 gets 2 on a pin with Sens droite, but 6 on one with Sens haut.
bool TChild::RectangleNom(const TBroche& br, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b)
{
    int align = 0;
    if (br.PoliceNom.Angle == 0)
        align = br.Sens == droite ? 2 : br.Sens == gauche ? 0 : 6;
    else
        align = br.Sens == haut ? 2 : br.Sens == bas ? 0 : 6;
    return RectangleTexte(br.Nom, br.PoliceNom, align, a, l, t, r, b);
}

// A text has its width measured on the canvas, whereas another drawing takes it from Taille.X. The
// result is true in both cases. For a text the canvas font is left changed, so code drawing
// afterwards must set its own.
bool TChild::RectangleMiniDessin(const TMiniDessin& m, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b)
{
    l = a.X;
    t = a.Y;
    if (m.Dessin == mdTexte) {
        platform::TCanvas& c = Cv();
        // The font must be complete before TextWidth is called, as the measure depends on it.
        // Escapement 0 measures the text horizontally.
        c.Font.Name = "varnosti cao";
        c.Font.Style = 0;
        c.Font.Escapement = 0;
        c.Font.Height = Conversion_100mm_ecran(m.Taille.Y);
        r = l + c.TextWidth(m.Text);
    } else {
        r = l + Conversion_100mm_ecran(m.Taille.X);
    }
    b = t + Conversion_100mm_ecran(m.Taille.Y);
    return true;
}

// Returns the index of the first visible field under the mouse, or 0 for none. Index 0 is not
// searched, which lets callers use the result directly as a condition.
int TChild::ChercherChamp(int32_t x, int32_t y)
{
    for (int i = 1; i <= 8; ++i) {
        const TChamp& f = m_sym->Champ[static_cast<size_t>(i)];
        if (!f.Visible)
            continue;
        int32_t l = 0, t = 0, r = 0, b = 0;
        if (RectangleChamp(i, GrilleToScreen(f.Pos), l, t, r, b) && Dans(x, y, l, t, r, b))
            return i;
    }
    return 0;
}

// Hit when the point is less than 400 units from the table's origin, comparing squares to avoid a
// root. The limit itself is outside: offsets of 240 and 320 give 57600 + 102400 = 160000, which is
// not below 160000. A symbol that is not IsMaitre has no table to take.
bool TChild::ChercherTabRefCroise(TPoint p) const
{
    if (!m_sym->IsMaitre())
        return false;
    const TPoint o = m_sym->RefCroise.Tableau.Pos;
    const double dx = p.X - o.X, dy = p.Y - o.Y;
    return dx * dx + dy * dy < 400.0 * 400.0;
}

// The first pin of the list that is hit wins. The move tool passes avecCorps as false, while
// modify and delete pass true, so the same point can find a pin for one tool and not for another.
TBroche* TChild::ChercherBroche(TPoint p, bool avecCorps) const
{
    for (int i = 0; i < m_sym->LBr.Count(); ++i)
        if (TBroche* b = m_sym->Broche(i); b && b->PointSur(p, Accro, avecCorps))
            return b;
    return nullptr;
}

TBroche* TChild::ChercherNumBroche(int32_t x, int32_t y)
{
    return ChercherTexteBroche(x, y, false);
}

TBroche* TChild::ChercherNomBroche(int32_t x, int32_t y)
{
    return ChercherTexteBroche(x, y, true);
}

// Common search for pin names and numbers, on screen coordinates. When the symbol's display option
// for that text is off, nothing is found, so a hidden text cannot be taken by mistake.
TBroche* TChild::ChercherTexteBroche(int32_t x, int32_t y, bool nom)
{
    if (!(nom ? m_sym->Divers.AfficherNomBroche : m_sym->Divers.AfficherNumeroBroche))
        return nullptr;
    for (int i = 0; i < m_sym->LBr.Count(); ++i) {
        TBroche* br = m_sym->Broche(i);
        if (!br)
            continue;
        int32_t l = 0, t = 0, r = 0, b = 0;
        const bool rect = nom ? RectangleNom(*br, GrilleToScreen(br->PosNom), l, t, r, b)
                              : RectangleNum(*br, GrilleToScreen(br->PosNum), l, t, r, b);
        if (rect && Dans(x, y, l, t, r, b))
            return br;
    }
    return nullptr;
}

// Tests the stored box, from Pos to Pos + Taille with its edges included, in document coordinates.
// It therefore needs no canvas and can stay const, unlike RectangleMiniDessin.
TMiniDessin* TChild::ChercherMiniDessin(TPoint p) const
{
    for (int i = 0; i < m_sym->LMd.Count(); ++i) {
        auto* m = m_sym->LMd.Objet<TMiniDessin>(i);
        if (m && p.X >= m->Pos.X && p.X <= m->Pos.X + m->Taille.X && p.Y >= m->Pos.Y && p.Y <= m->Pos.Y + m->Taille.Y)
            return m;
    }
    return nullptr;
}

TArc* TChild::ChercherArc(TPoint p, TPositionSD& code) const
{
    TArc* trouve = nullptr;
    // Reset first, so that a search without a hit leaves pNul and not the code of an earlier
    // search made with the same variable.
    code = pNul;
    for (int i = 0; i < m_sym->LAr.Count(); ++i) {
        auto* a = m_sym->LAr.Objet<TArc>(i);
        // Tolerance and code are local to each turn, so one arc's test cannot affect the next. The
        // caller's code changes just when an arc is hit, and always belongs to the arc returned.
        double tol = Accro / 4.0;
        TPositionSD c = pNul;
        // The last arc of the list that is hit.
        if (a && a->PointSur(p, c, tol)) {
            trouve = a;
            code = c;
        }
    }
    return trouve;
}

TContour* TChild::ChercherContour(TPoint p, TPositionSD& code) const
{
    // The cast relies on LCo holding nothing but TContour objects.
    return static_cast<TContour*>(m_sym->LCo.Chercher(p, ToleranceContour, code));
}

TZoneDessin* TChild::ChercherZone(TPoint p, TPositionSD& code, int& indice) const
{
    // Inside a contour, only its first side can be taken: the whole contour
    // moves from anywhere else inside it.
    return ChercherZoneListe(m_sym->LZo, p, Accro, ToleranceContour, TOrdreZone::InterieurApresChaqueCote, code,
                             indice);
}

// ---------------------------------------------------------------- move (15)

void TChild::CommencerDragAngle(TPoint p)
{
    // Sets the same state as a press on the end of a contour. With a CodeDep other than pEntre and
    // SousIndiceDep 1, MouseMoveDep drags the angle and not the whole segment. Both the move press
    // and the vertex insertion start here.
    IndiceDep = kContourArc;
    SousIndiceDep = 1;
    CodeDep = pBout2;
    Old = p;
    TOutilsTraceKG::CommencerDragAngle(*this, p);
}

// Has two roles. With a drag open it moves what MouseDownDep took, according to IndiceDep;
// otherwise it shows what a press would take. The order of the hover tests must stay that of
// MouseDownDep, or the hint would announce one object and the press take another.
void TChild::MouseMoveDep(uint8_t shift, int32_t x, int32_t y)
{
    if (Modes.OperationOuverte) {
        if (!GlisserAGauche(shift))
            return;
        // The drag works on snapped points, whereas the hover search below uses the exact mouse
        // position.
        const TPoint p = PointDoc(x, y, true);
        const TVerrous v = VerrousGlisser(shift);
        switch (IndiceDep) {
        case kChamp:
        case kTableau:
        case kNum:
        case kNom:
        case kMiniDessin: {
            // Nw holds the new anchor once this succeeds, so it must be read afterwards. Fields,
            // numbers and names keep their old position in the symbol until the release copies Nw
            // into them.
            if (!SuivreAncre(x, y, P4, v))
                return;
            const TPoint q = Nw;
            const TPoint e = GrilleToScreen(q);
            int32_t l = 0, t = 0, r = 0, b = 0;
            if (IndiceDep == kTableau) {
                // The ghost is drawn from the symbol itself, so the position has to be written
                // before drawing. The mini drawing below works the same way.
                m_sym->RefCroise.Tableau.Pos = q;
                Fantome([this] { DessinerTabRefCroise(mdFantome); });
                return;
            }
            if (IndiceDep == kMiniDessin) {
                M_mem->Pos = q;
                // A shape is shown as its own ghost. A text goes on to the common rectangle ghost,
                // which is computed from the new anchor e.
                if (M_mem->Dessin != mdTexte) {
                    Fantome([this] { DessinerMiniDessin(*M_mem, mdFantome); });
                    return;
                }
                RectangleMiniDessin(*M_mem, e, l, t, r, b);
            } else if (IndiceDep == kChamp) {
                RectangleChamp(Ind1, e, l, t, r, b);
            } else if (IndiceDep == kNum) {
                RectangleNum(*B_mem, e, l, t, r, b);
            } else {
                RectangleNom(*B_mem, e, l, t, r, b);
            }
            FantomeRectangleTexte(l, t, r, b);
            return;
        }
        case kBroche: {
            TPoint d;
            // The step is measured from the last point handled, not from the press. A move that
            // stays on the same snapped point gives a zero step and redraws nothing.
            CalculerDep(Old, p, v, d);
            if (d == TPoint{0, 0})
                return;
            SB->EffacerFantome();
            // The pin really moves at each step, so MouseUpDep has no position to write for it.
            // Old must follow, or the next step would add the distance already covered a second
            // time.
            B_mem->Deplacer(d);
            Old = p;
            Fantome([this] { DessinerBroche(*B_mem, mdFantome); });
            return;
        }
        case kContourArc:
            if (SousIndiceDep == 2) {
                TOutilsTraceKG::DragArc(*this, x, y, p, v);
            } else if (CodeDep == pEntre) {
                TOutilsTraceKG::DragContour(*this, p, v);
            } else {
                // LimiterDep works on a copy, since p is const, and applies the locks relative to
                // P4, the place where the angle was when the drag began.
                TPoint q = p;
                LimiterDep(q, P4, v);
                TOutilsTraceKG::DragAngle(*this, q);
            }
            return;
        case kZone: TOutilsTraceKG::DragZone(*this, p, v, P4); return;
        default: return;
        }
    }
    // The hint of what a press would take.
    const TPoint p = PointDoc(x, y, false);
    TPositionSD code = pNul;
    int indice = 0;
    if (ChercherChamp(x, y))
        Indiquer(crChamp, "Déplacer le champ");
    else if (ChercherTabRefCroise(p))
        Indiquer(crTableau, "Déplacer le tableau");
    else if (ChercherBroche(p, false))
        Indiquer(crBroche, "Déplacer la broche");
    else if (ChercherNumBroche(x, y))
        Indiquer(crNum, "Déplacer le numéro de la broche");
    else if (ChercherNomBroche(x, y))
        Indiquer(crNom, "Déplacer le nom de la broche");
    else if (ChercherMiniDessin(p))
        Indiquer(crDessin, "Déplacer le mini dessin");
    else if (ChercherArc(p, code))
        code == pEntre ? Indiquer(crArc, "Déplacer l'arc") : Indiquer(crArcAngle, "Modifier l'arc");
    else if (ChercherContour(p, code))
        code == pEntre ? Indiquer(crContour, "Déplacer le contour") : Indiquer(crAngle, "Déplacer l'angle");
    else if (ChercherZone(p, code, indice))
        code == pBout1   ? Indiquer(crZoneAngle, "Déplacer l'angle")
        : code == pEntre ? Indiquer(crZoneContour, "Déplacer le coté")
                         : Indiquer(crZone, "Déplacer le contour fermé");
    else {
        Curseur(0);
        ViderMessage();
    }
}

// Takes the first object found, in the order of the hover hints, and opens the drag: it records
// the kind and the object, erases the object from the drawing and shows its ghost. MouseMoveDep
// and MouseUpDep rely on the members set here.
void TChild::MouseDownDep(uint8_t shift, int32_t x, int32_t y)
{
    if (!PressionGlisser(shift))
        return;
    // Two readings of the same press: the exact point finds the object, while the snapped one is
    // the start from which later steps are measured.
    const TPoint p = PointDoc(x, y, false);
    const TPoint s = PointDoc(x, y, true);
    IndiceDep = 0;
    Old = s;
    // A text's drag keeps the offset between the press and its anchor.
    auto texte = [&](int kind, TPoint ancre, const std::function<void()>& effacer) {
        IndiceDep = kind;
        const TPoint e = GrilleToScreen(ancre);
        // In screen units. A press at (105, 52) on a text whose anchor is at (100, 50) keeps (5,
        // 2), so the text does not jump to the mouse at the first move.
        Decal = {x - e.X, y - e.Y};
        // Nw starts at the anchor, so a press released without any move writes the old position
        // back.
        Nw = P4 = ancre;
        Modes.OperationOuverte = true;
        DessinerBuffer(effacer);
        int32_t l = 0, t = 0, r = 0, b = 0;
        bool rect = true;
        if (kind == kChamp)
            RectangleChamp(Ind1, e, l, t, r, b);
        else if (kind == kNum)
            RectangleNum(*B_mem, e, l, t, r, b);
        else if (kind == kNom)
            RectangleNom(*B_mem, e, l, t, r, b);
        else if (kind == kMiniDessin && M_mem->Dessin == mdTexte)
            RectangleMiniDessin(*M_mem, e, l, t, r, b);
        else
            rect = false;
        if (rect) {
            FantomeRectangleTexte(l, t, r, b);
        } else if (kind == kMiniDessin) {
            Fantome([this] { DessinerMiniDessin(*M_mem, mdFantome); });
        } else {
            Fantome([this] { DessinerTabRefCroise(mdFantome); });
        }
    };
    if (const int i = ChercherChamp(x, y)) {
        // Ind1 must be set before the lambda runs, because the lambda uses it to find the
        // rectangle. B_mem and M_mem are set first in the branches below for the same reason.
        Ind1 = i;
        TChamp& f = m_sym->Champ[static_cast<size_t>(i)];
        texte(kChamp, f.Pos, [&] { DessinerChamp(f, mdEffacer); });
        return;
    }
    if (ChercherTabRefCroise(p)) {
        texte(kTableau, m_sym->RefCroise.Tableau.Pos, [this] {
            DessinerTabRefCroise(mdEffacer);
            DessinerOrigine(mdEffacer, 3);
        });
        return;
    }
    if (TBroche* b = ChercherBroche(p, false)) {
        IndiceDep = kBroche;
        B_mem = b;
        // P4 keeps the pin's starting position as the reference for the locks, while Old advances
        // with each step.
        P4 = b->Pos;
        Modes.OperationOuverte = true;
        DessinerBuffer([&] { DessinerBroche(*b, mdEffacer); });
        Fantome([this] { DessinerBroche(*B_mem, mdFantome); });
        return;
    }
    if (TBroche* b = ChercherNumBroche(x, y)) {
        B_mem = b;
        texte(kNum, b->PosNum, [&] { DessinerNumBroche(*b, mdEffacer); });
        return;
    }
    if (TBroche* b = ChercherNomBroche(x, y)) {
        B_mem = b;
        texte(kNom, b->PosNom, [&] { DessinerNomBroche(*b, mdEffacer); });
        return;
    }
    if (TMiniDessin* m = ChercherMiniDessin(p)) {
        M_mem = m;
        texte(kMiniDessin, m->Pos, [&] { DessinerMiniDessin(*m, mdEffacer); });
        return;
    }
    TPositionSD code = pNul;
    if (TArc* a = ChercherArc(p, code)) {
        IndiceDep = kContourArc;
        SousIndiceDep = 2;
        TOutilsTraceKG::CommencerDragArc(*this, a, code);
        return;
    }
    if (TContour* c = ChercherContour(p, code)) {
        C_mem = c;
        if (code == pEntre) {
            IndiceDep = kContourArc;
            SousIndiceDep = 1;
            TOutilsTraceKG::CommencerDragContour(*this, c);
        } else {
            // The drag starts from the exact end of the segment and not from the press, so a press
            // slightly beside the angle does not shift it.
            P4 = code == pBout1 ? c->A1 : c->A2;
            CommencerDragAngle(P4);
        }
        return;
    }
    int indice = 0;
    if (TZoneDessin* z = ChercherZone(p, code, indice)) {
        IndiceDep = kZone;
        TOutilsTraceKG::CommencerDragZone(*this, z, code, indice, P4);
        return;
    }
    Curseur(0);
}

// Ends a drag, whether by a release or through Terminer. Texts, mini drawings and the table
// receive their final anchor from Nw here; pins, contours and arcs need nothing more than the
// common ending in FinDeplacement.
void TChild::MouseUpDep(uint8_t, int32_t, int32_t)
{
    // A release that follows a press on empty space, or a second call after Terminer, must change
    // nothing.
    if (!Modes.OperationOuverte)
        return;
    SB->EffacerFantome();
    switch (IndiceDep) {
    case kChamp: m_sym->Champ[static_cast<size_t>(Ind1)].Pos = Nw; break;
    case kNum: B_mem->PosNum = Nw; break;
    case kNom: B_mem->PosNom = Nw; break;
    case kMiniDessin: M_mem->Pos = Nw; break;
    case kTableau: m_sym->RefCroise.Tableau.Pos = Nw; break;
    case kZone: TOutilsTraceKG::FinDragZone(*this); break;
    default: break;
    }
    FinDeplacement();
}

// ---------------------------------------------------------------- insert a vertex (4)

void TChild::MouseMoveSupCo(uint8_t shift, int32_t x, int32_t y)
{
    // Once the vertex is inserted, the drag is the move tool's own, with IndiceDep already set by
    // CommencerDragAngle.
    if (Modes.OperationOuverte) {
        MouseMoveDep(shift, x, y);
        return;
    }
    CurseurCorpsContour(x, y);
}

void TChild::MouseDownSupCo(uint8_t shift, int32_t x, int32_t y)
{
    TPoint p;
    // The new segment takes the option's contour colour and the cut one's stroke.
    auto suite = [](TPoint a, const TContour& s) {
        // The new segment runs from the cut to the old end. Cutting (0,0)-(1000,0) at (400,0)
        // builds (400,0)-(1000,0).
        auto* n = new TContour(a, s.A2, Option.Couleur[coContour]);
        n->Width = s.Width;
        n->Style = s.Style;
        return n;
    };
    if (!ClicGauche(shift) || !CouperContour(x, y, p, suite))
        return;
    // The cut point becomes the reference for the locks. The drag opens within the same press, so
    // one gesture cuts the segment and pulls the new angle.
    P4 = p;
    CommencerDragAngle(p);
}

// ---------------------------------------------------------------- modify (17)

void TChild::MouseMoveMod(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, false);
    TPositionSD code = pNul;
    int indice = 0;
    if (ChercherChamp(x, y))
        Indiquer(crChamp, "Modifier le champ");
    else if (ChercherBroche(p, true) || ChercherNumBroche(x, y) || ChercherNomBroche(x, y))
        Indiquer(crBroche, "Modifier la broche");
    else if (ChercherMiniDessin(p))
        Indiquer(crDessin, "Modifier le mini dessin");
    else if (ChercherArc(p, code))
        Indiquer(crArc, "Modifier l'épaisseur", "Modifier les dimensions");
    else if (ChercherContour(p, code))
        Indiquer(crContour, "Modifier l'épaisseur du contour");
    else if (ChercherZone(p, code, indice))
        Indiquer(crZone, "Modifier le contour fermé");
    else {
        Curseur(0);
        ViderMessage();
    }
}

void TChild::MouseDownMod(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, false);
    // Within this method gauche means the left button and hides the pin direction of the same name
    // used by RectangleNom.
    const bool gauche = BoutonSeul(shift, ssGauche);
    const bool droit = BoutonSeul(shift, ssDroit);
    if (!gauche && !droit)
        return;
    TPositionSD code = pNul;
    int indice = 0;
    // One click opens one dialog: the first object found, in the hint's order.
    if (const int i = ChercherChamp(x, y)) {
        // The right button hides the field without a dialog, and the left one opens its dialog.
        if (droit)
            Btn_Champ(i, true);
        else
            Btn_Champ(i, false);
        return;
    }
    TBroche* b = nullptr;
    // The chain stops at the first hit, so b holds the pin found by its body, its number or its
    // name. With the right button none of these searches runs.
    if (gauche && ((b = ChercherBroche(p, true)) || (b = ChercherNumBroche(x, y)) || (b = ChercherNomBroche(x, y)))) {
        ModifierBroche(b);
    } else if (TMiniDessin* m = gauche ? ChercherMiniDessin(p) : nullptr) {
        ModifierMiniDessin(m);
    } else if (TArc* a = ChercherArc(p, code)) {
        // Arcs answer to both buttons, so shift is passed on and ModifierArc chooses the dialog
        // from it.
        ModifierArc(a, shift);
    } else if (TContour* s = gauche ? ChercherContour(p, code) : nullptr) {
        ModifierContour(s);
    } else if (TZoneDessin* z = gauche ? ChercherZone(p, code, indice) : nullptr) {
        ModifierZoneDessin(z);
    } else if (droit) {
        // The right button gets here whenever neither a field nor an arc is under the mouse, even
        // on a pin or a contour.
        AfficherMenuPopup();
    }
}

void TChild::ModifierBroche(TBroche* b)
{
    // The dialog edits the pin itself, so the direction has to be noted beforehand to tell later
    // whether it changed.
    const uint8_t sens = b->Sens;
    std::unique_ptr<TDlg01> local;
    TDlg01* dlg = Dlg01;
    // An existing Dlg01 is used again. Otherwise a local one serves for this call and is freed on
    // return, after its check boxes have been read.
    if (!dlg) {
        local = std::make_unique<TDlg01>(this);
        dlg = local.get();
    }
    dlg->B = b;
    dlg->S = m_sym.get();
    dlg->ActionMode = aModifier;
    dlg->FormShow();
    const bool ok = Executer(*dlg) == QDialog::Accepted;
    // Cleared on OK and on cancel alike: a shared dialog outlives this call and must not keep a
    // pointer to a pin that may be deleted later.
    dlg->B = nullptr;
    if (!ok)
        return;
    if (b->Sens != sens)
        b->ReplacerNom();
    if (dlg->CB_Nom->isChecked())
        m_sym->ChangerBrochePoliceNom(b->PoliceNom);
    if (dlg->CB_Num->isChecked())
        m_sym->ChangerBrochePoliceNum(b->PoliceNum);
    ApresChangement();
}

void TChild::ModifierContour(TContour* s)
{
    // A repaint replaces the old drawing: no copy of the segment is kept.
    TDlg09 dlg(s, nullptr, this);
    if (Executer(dlg) != QDialog::Accepted)
        return;
    EtendreAuSymbole(dlg, s->Width, s->Color, [this, s] { m_sym->ModifierContourStyle(s->Style); });
    ApresChangement();
}

// Carries the accepted stroke over to the rest of the symbol, as far as the boxes ask. The style
// comes as a function because contours and arcs go through different methods of the symbol.
void TChild::EtendreAuSymbole(const TDlg09& dlg, int32_t epaisseur, int32_t couleur, const std::function<void()>& style)
{
    if (!dlg.OneCBCheck())
        return;
    // CBw1 stands for both flags, CBw2 for the first and CBw3 for the second. With CBw2 alone the
    // call receives true, false.
    if (dlg.CBw1->isChecked() || dlg.CBw2->isChecked() || dlg.CBw3->isChecked())
        m_sym->ModifierWidth(epaisseur, dlg.CBw1->isChecked() || dlg.CBw2->isChecked(),
                             dlg.CBw1->isChecked() || dlg.CBw3->isChecked());
    if (dlg.CBs->isChecked())
        style();
    // CBc1 takes precedence and sets all three flags. The third one is the flag ModifierZoneDessin
    // uses alone for its zones, so CBc2 and CBc3 leave it false.
    if (dlg.CBc1->isChecked())
        m_sym->ModifierColor(couleur, true, true, true);
    else if (dlg.CBc2->isChecked() || dlg.CBc3->isChecked())
        m_sym->ModifierColor(couleur, dlg.CBc2->isChecked(), dlg.CBc3->isChecked(), false);
}

void TChild::ModifierArc(TArc* a, uint8_t shift)
{
    // The left button edits the stroke and the right one the dimensions. Cancelling either dialog
    // returns before ApresChangement, so the symbol is not reported as changed.
    if (BoutonSeul(shift, ssGauche)) {
        TDlg09 dlg(nullptr, a, this);
        if (Executer(dlg) != QDialog::Accepted)
            return;
        EtendreAuSymbole(dlg, a->Width, a->Color, [this, a] { m_sym->ModifierArcStyle(a->Style); });
    } else if (!ModifierDimensionsArc<TDlg03>(*a)) {
        return;
    }
    ApresChangement();
}

void TChild::ModifierMiniDessin(TMiniDessin* m)
{
    TDlg05 dlg(this);
    dlg.setWindowTitle("Modifier un mini dessin");
    // The dialog works on its own copy, so cancelling leaves the drawing in the symbol untouched.
    dlg.M->Assign(*m);
    dlg.FormShow();
    if (Executer(dlg) != QDialog::Accepted)
        return;
    // Kept aside and put back after Assign, so that the dialog cannot move the drawing.
    const TPoint pos = m->Pos;
    m->Assign(*dlg.M);
    m->Pos = pos;
    ApresChangement();
}

void TChild::ModifierZoneDessin(TZoneDessin* z)
{
    TDlg11 dlg(*z, this);
    if (Executer(dlg) != QDialog::Accepted)
        return;
    // CBc1 gives the zone's colour to all three kinds, and CBc2 passes the last flag alone. CBc1
    // wins when both are checked.
    if (dlg.CBc1->isChecked())
        m_sym->ModifierColor(z->Color, true, true, true);
    else if (dlg.CBc2->isChecked())
        m_sym->ModifierColor(z->Color, false, false, true);
    if (dlg.CBs->isChecked())
        m_sym->ModifierZoneStyle(z->Style);
    ApresChangement();
}

// ---------------------------------------------------------------- delete (3)

void TChild::MouseMoveSup(uint8_t, int32_t x, int32_t y)
{
    // The searches follow the order of MouseDownSup, with zones first, unlike the move and modify
    // tools. Change both together, or the hint would name another object than the one asked about.
    const TPoint p = PointDoc(x, y, false);
    TPositionSD code = pNul;
    int indice = 0;
    if (ChercherZone(p, code, indice))
        Indiquer(crZone, "Supprimer le contour fermé");
    else if (ChercherBroche(p, true))
        Indiquer(crBroche, "Supprimer la broche");
    else if (ChercherArc(p, code))
        Indiquer(crArc, "Supprimer l'arc");
    else if (ChercherContour(p, code))
        Indiquer(crContour, "Supprimer le contour");
    else if (ChercherMiniDessin(p))
        Indiquer(crDessin, "Supprimer le mini dessin");
    else {
        Curseur(0);
        ViderMessage();
    }
}

void TChild::MouseDownSup(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicGauche(shift))
        return;
    const TPoint p = PointDoc(x, y, false);
    auto confirmer = [](const char* quoi) { return ConfirmerObjet(quoi); };
    // Each object found is asked about in turn: No goes on to the next kind.
    TPositionSD code = pNul;
    int indice = 0;
    // The question is asked only if something was found. Each deletion returns at once, so one
    // click removes at most one object.
    if (TZoneDessin* z = ChercherZone(p, code, indice); z && confirmer("le contour fermé")) {
        SupprimerZone(z);
        return;
    }
    if (TBroche* b = ChercherBroche(p, true); b && confirmer("la broche")) {
        SupprimerBroche(b);
        return;
    }
    if (TArc* a = ChercherArc(p, code); a && confirmer("l'arc")) {
        SupprimerArc(a);
        return;
    }
    if (TContour* s = ChercherContour(p, code); s && confirmer("le contour")) {
        SupprimerContour(s);
        return;
    }
    if (TMiniDessin* m = ChercherMiniDessin(p); m && confirmer("le mini dessin")) {
        SupprimerMiniDessin(m);
        return;
    }
    Buzzer("Pas d'objet ici");
}

void TChild::Btn_Undo()
{
    // Supplies the shared undo with the two parts that depend on the symbol: putting the deleted
    // objects back into its five lists, and checking the symbol's limits for the pins and text
    // characters that would return.
    AnnulerSuppression<TUndo>(
        Undo, [this](TUndo& r) { r.Retablir(m_sym->LCo, m_sym->LAr, m_sym->LZo, m_sym->LBr, m_sym->LMd); },
        [this](const TUndo& r) {
            return m_sym->DepassementBorne(r.LBr.Count(), CaracteresTextes(r.LBr) + CaracteresTextes(r.LMd));
        });
}
