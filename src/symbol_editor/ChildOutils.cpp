// The tool modes of a symbol window and the tools that create objects:
// outline chains, closed contours, arcs, pins, mini drawings, the three
// origins, pin renumbering and the hand. Every tool reaches the symbol through
// the window, so a mouse sequence runs the same with or without a frame.
#include <QCheckBox>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "editing/BorneDocument.h"
#include "editing/FenetreOutilsTrace.h"
#include "editing/TamponDessin.h"
#include "platform/BoiteMessage.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/Regle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial03.h"
#include "symbol_editor/Option.h"
#include "symbol_editor/dial05.h"
#include "symbol_editor/dial06.h"
#include "schematic/model/CaracteresTextes.h"

namespace {

// Tool modes are set up here as callbacks in Modes, which then drives them from the mouse
// handlers. A placing tool starts with its dialog, keeps one pattern object, and sets
// Modes.OperationOuverte; until that flag is set its mouse handlers do not place anything. Each
// move erases the ghost, shifts the pattern and draws the ghost again, and each accepted click
// adds a duplicate of the pattern to the symbol's lists. The ghost has to come off before anything
// is drawn in normal mode. Origins and renumbering work without a pattern: they change the symbol
// or the window directly and repaint.
inline constexpr int crBroche = 11;

} // namespace

using TOutilsTraceKG = TOutilsTrace<TChild>;

// ---------------------------------------------------------------- dispatch

void TChild::SBMouseMove(uint8_t shift, int32_t x, int32_t y)
{
    // Kind 3 means a pitch of 1, so the display shows the position to 1/100 mm whatever the snap
    // step.
    AfficherPosition(Grille(x, y, 3));
    // The rulers follow the mouse itself, not the snapped point.
    if (ReglesVisibles()) {
        // The horizontal ruler also spans the vertical ruler's width, hence the shift. With a
        // ruler 20 pixels wide, x = 100 in the drawing is 120 on the ruler.
        RH->SetPosition(x + RV->width());
        RV->SetPosition(y);
    }
    Modes.SourisDeplacer(shift, x, y);
}

void TChild::BtnSB(int tag, int mode)
{
    // A tag without a tool is the idle mode.
    Modes.BtnSB(tag, Modes.Outil(mode) ? mode : 0);
}

// Gives each mode number its prompts and callbacks. A number without a definition is treated by
// BtnSB as idle, so a new tool has to be registered here before a button can select it.
void TChild::DefinirOutils()
{
    // The chain (1), the closed contour (2), the arc (10), the hand (18) and
    // the zoom rectangle (5).
    TOutilsTraceKG::Definir(*this);

    TOutil origine;
    origine.ESC = "Fin";
    const std::pair<int, const char*> origines[] = {{6, "Placer l'origine: Repère"},
                                                    {7, "Placer l'origine: Symbole"},
                                                    {8, "Placer l'origine: Tableau Ref. croisée"}};
    for (auto [mode, texte] : origines) {
        origine.BG = texte;
        // The closure outlives the loop, so it captures its own copy of the mode number.
        const int m = mode;
        origine.Bas = [this, m](uint8_t s, int32_t x, int32_t y) { MouseDownOri(s, x, y, m); };
        Modes.Definir(mode, origine);
    }

    TOutil broche;
    broche.BG = "Placer";
    broche.BD = "Tourner de 90°";
    broche.ESC = "Fin";
    broche.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNewBr(s, x, y); };
    broche.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNewBr(s, x, y); };
    broche.Terminer = [this] {
        SB->EffacerFantome();
        return true;
    };
    // The pin and the mini drawing under way are the tool's own copies
    // until they are added to the symbol.
    broche.ObjetsPropres = true;
    Modes.Definir(9, broche);

    TOutil numeroter;
    numeroter.BG = "Renuméroter";
    numeroter.BD = "Initialiser le numéro";
    numeroter.ESC = "Fin";
    numeroter.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNumBr(s, x, y); };
    numeroter.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNumBr(s, x, y); };
    numeroter.Entree = [this] { EntrerNumBr(); };
    Modes.Definir(11, numeroter);

    // Starts from the pin tool to keep its left-button prompt, its ghost-erasing Terminer and
    // ObjetsPropres; just the right-button prompt and the two mouse callbacks are replaced.
    TOutil mini = broche;
    mini.BD = "Fin";
    mini.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNewDe(s, x, y); };
    mini.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNewDe(s, x, y); };
    Modes.Definir(16, mini);

    DefinirOutilsEdition();
    DefinirOutilsBloc();

    // The shared tracing tools forget their state first, then this window clears its own
    // remembered pointers and empties LT, so that none of them carries over once the document is
    // forgotten.
    Modes.OublierDocument = [this] {
        TOutilsTraceKG::OublierDocument(*this);
        C_mem = nullptr;
        B_mem = nullptr;
        A_mem = nullptr;
        Z_mem = nullptr;
        M_mem = nullptr;
        LT.clear();
    };
}

// ---------------------------------------------------------------- closed contour (2)

int32_t TChild::CouleurContour() const
{
    return Option.Couleur[coContour];
}

void TChild::FermerZone()
{
    TOutilsTraceKG::ZoneFermer(*this);
}

void TChild::AbandonnerZone()
{
    // The ghost comes off while the objects it was drawn from still exist. Setting Premier again
    // makes the next move count as the first one of a new operation.
    SB->EffacerFantome();
    Z1->FreeObjetPointe();
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    // The drawn sides go, and whatever they covered comes back.
    Rafraichir();
}

// ---------------------------------------------------------------- arc (10)

void TChild::Btn_Arc()
{
    CommencerArc<TDlg03>(500);
}

// ---------------------------------------------------------------- pin (9)

void TChild::Btn_Broche()
{
    Broche1->Sens = gauche;
    Broche1->Num = std::to_string(NumBroche);
    Broche1->Genre = 0;
    Broche1->Nom = "Nom";
    Broche1->Long = 400;
    Broche1->PoliceNum.Color = Option.Couleur[coNumBroche];
    Broche1->PoliceNom.Color = Option.Couleur[coNomBroche];
    // The dialog edits a copy, so a cancel leaves the pattern with the defaults set above and none
    // of the typed values.
    TBroche copie;
    copie.Assign(*Broche1);
    // An existing dialog is reused; otherwise a temporary one is built. It is owned at function
    // scope because its check boxes are still read after it closes.
    std::unique_ptr<TDlg01> local;
    TDlg01* dlg = Dlg01;
    if (!dlg) {
        local = std::make_unique<TDlg01>(this);
        dlg = local.get();
    }
    dlg->B = &copie;
    dlg->S = m_sym.get();
    dlg->ActionMode = aPlacer;
    dlg->FormShow();
    const bool ok = Executer(*dlg) == QDialog::Accepted;
    // The copy is a local variable, and a reused dialog outlives this call, so the pointer must
    // not stay in it.
    dlg->B = nullptr;
    if (!ok) {
        TerminerMode(true);
        return;
    }
    BtnSB(0, 9);
    Broche1->Assign(copie);
    // New pins take their number from this counter, not from the pattern. When the typed number is
    // not valid the counter keeps its former value.
    if (copie.NumValide())
        NumBroche = copie.NumI();
    Modes.OperationOuverte = true;
    // These boxes extend the chosen fonts from the new pin to the symbol, which then needs a full
    // repaint.
    const bool nom = dlg->CB_Nom->isChecked(), num = dlg->CB_Num->isChecked();
    if (nom)
        m_sym->ChangerBrochePoliceNom(Broche1->PoliceNom);
    if (num)
        m_sym->ChangerBrochePoliceNum(Broche1->PoliceNum);
    if (nom || num)
        Rafraichir();
}

void TChild::MouseMoveNewBr(uint8_t, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    // A move within the same snap step changes nothing and is skipped. Premier lets the first move
    // through even if it falls on the point remembered from an earlier placement.
    if (!Modes.Premier && p == m_dernierPoint)
        return;
    SB->EffacerFantome();
    Modes.Premier = false;
    m_dernierPoint = p;
    Broche1->Pos = p;
    Fantome([this] { DessinerBroche(*Broche1, mdFantome); });
}

void TChild::MouseDownNewBr(uint8_t shift, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    if (BoutonSeul(shift, ssGauche)) {
        // Two pins may not share a point; the click is refused before anything is duplicated or
        // numbered.
        if (ChercherBroche(p, false)) {
            platform::MessageAvertissement("Il y a déjà une broche ici !");
            return;
        }
        // The unique_ptr keeps ownership until the size limit has been checked, so a refused pin
        // is freed on return and uses up no number.
        std::unique_ptr<TBroche> nouvelle(static_cast<TBroche*>(Broche1->Dupliquer()));
        // The position is set before the name and number are placed again, since both are laid out
        // for the pin where it now stands.
        nouvelle->Pos = p;
        nouvelle->ReplacerNom();
        nouvelle->ReplacerNum();
        nouvelle->Num = std::to_string(NumBroche);
        if (!AjoutAdmis(m_sym->DepassementBorne(1, CaracteresTextes(*nouvelle))))
            return;
        // Advances only for an accepted pin: with the counter at 7, this pin is "7" and the next
        // one "8".
        ++NumBroche;
        auto* b = nouvelle.release();
        // The list takes the pin over here. BrochePlacee then copies it into the history that the
        // repeat command works from.
        m_sym->LBr.Add(b);
        BrochePlacee(*b);
        // The ghost comes off first, so that the next move does not invert the new pin.
        const bool ghost = SB->FantomeAffiche();
        SB->EffacerFantome();
        DessinerBuffer([&] { DessinerBroche(*b, mdNormal); });
        if (ghost)
            Fantome([this] { DessinerBroche(*Broche1, mdFantome); });
    } else {
        // Any click other than the left button alone turns the pattern, so the pins placed
        // afterwards keep the new direction. The ghost is erased in the old direction before the
        // turn; erased afterwards, it would no longer match what is on screen.
        const bool ghost = SB->FantomeAffiche();
        SB->EffacerFantome();
        Broche1->TournerSurPlace();
        if (ghost)
            Fantome([this] { DessinerBroche(*Broche1, mdFantome); });
    }
}

// ---------------------------------------------------------------- mini drawing (16)

void TChild::Btn_MiniD()
{
    TDlg05 dlg(this);
    // Defaults for the dialog: a text 400 high, that is 4 mm in the 1/100 mm units of the
    // document.
    dlg.M->Dessin = mdTexte;
    dlg.M->Text = "Texte";
    dlg.M->Taille = {0, 400};
    dlg.FormShow();
    if (Executer(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(0, 16);
    MiniDessin1->Assign(*dlg.M);
    Modes.OperationOuverte = true;
}

void TChild::FantomeMiniDessin()
{
    // DessinerMiniDessin draws no text in ghost mode, so a text is shown by its bounding rectangle
    // while it moves.
    if (MiniDessin1->Dessin != mdTexte) {
        Fantome([this] { DessinerMiniDessin(*MiniDessin1, mdFantome); });
        return;
    }
    int32_t l = 0, t = 0, r = 0, b = 0;
    RectangleMiniDessin(*MiniDessin1, GrilleToScreen(MiniDessin1->Pos), l, t, r, b);
    FantomeRectangleTexte(l, t, r, b);
}

void TChild::MouseMoveNewDe(uint8_t, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    // Here the pattern's own position serves as the last point. A click updates it too and redraws
    // the ghost, so a following move on the same point has nothing to do.
    if (!Modes.Premier && p == MiniDessin1->Pos)
        return;
    Modes.Premier = false;
    SB->EffacerFantome();
    MiniDessin1->Pos = p;
    FantomeMiniDessin();
}

void TChild::MouseDownNewDe(uint8_t shift, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte) {
        Buzzer("Bouton non actif actuellement");
        return;
    }
    if (!BoutonSeul(shift, ssGauche)) {
        TerminerMode(false);
        return;
    }
    SB->EffacerFantome();
    // The position is set before the limit check because both outcomes put the ghost back at the
    // clicked point.
    MiniDessin1->Pos = PointDoc(x, y, true);
    if (!AjoutAdmis(m_sym->DepassementBorne(0, CaracteresTextes(*MiniDessin1)))) {
        FantomeMiniDessin();
        return;
    }
    // The symbol receives a duplicate; the pattern stays with the tool for the next click.
    auto* m = static_cast<TMiniDessin*>(MiniDessin1->Dupliquer());
    m_sym->LMd.Add(m);
    DessinerBuffer([&] { DessinerMiniDessin(*m, mdNormal); });
    FantomeMiniDessin();
}

// ---------------------------------------------------------------- origins (6, 7, 8)

void TChild::MouseDownOri(uint8_t shift, int32_t x, int32_t y, int mode)
{
    const TPoint p = PointDoc(x, y, true);
    // The two buttons swap roles between modes 6 and 7: in mode 6 the right button moves the
    // symbol's point, and in mode 7 it moves the reference. Both or neither held does nothing.
    const bool gauche = BoutonSeul(shift, ssGauche), droit = BoutonSeul(shift, ssDroit);
    if (!gauche && !droit)
        return;
    if (mode == 8) {
        if (gauche)
            ChangerOrigine(p, 3);
        else
            AfficherMenuPopup();
        return;
    }
    // Mode 6 places the reference with the left button, mode 7 the symbol's point.
    ChangerOrigine(p, (mode == 6) == gauche ? 1 : 2);
}

void TChild::ChangerOrigine(TPoint p, int laquelle)
{
    // 1 is the window's own reference, 2 the symbol's point, and any other value the position of
    // the cross-reference table.
    if (laquelle == 1)
        Origine = p;
    else if (laquelle == 2)
        m_sym->Origine = p;
    else
        m_sym->RefCroise.Tableau.Pos = p;
    // The old mark goes with a repaint; the grid and rulers follow the reference.
    Rafraichir();
}

// ---------------------------------------------------------------- renumbering (11)

void TChild::EntrerNumBr()
{
    TDlg06 dlg(this);
    // Cancelling does not leave the mode; numbering then starts at 1.
    NumDepart = Executer(dlg) == QDialog::Accepted ? dlg.SN1->GetValeurI() : 1;
    NumActuel = NumDepart;
}

void TChild::MouseMoveNumBr(uint8_t, int32_t x, int32_t y)
{
    // The cursor changes over a pin found by the same search as the click uses, so it shows
    // beforehand whether a click will hit.
    Curseur(ChercherBroche(PointDoc(x, y, true), true) ? crBroche : 0);
}

void TChild::MouseDownNumBr(uint8_t shift, int32_t x, int32_t y)
{
    const bool gauche = BoutonSeul(shift, ssGauche), droit = BoutonSeul(shift, ssDroit);
    if (!gauche && !droit)
        return;
    TBroche* b = ChercherBroche(PointDoc(x, y, true), true);
    if (!b) {
        // Off a pin, the left button just sounds; the right one also returns to the starting
        // number.
        Buzzer("il n'y a pas de broche ici");
        if (droit)
            NumActuel = NumDepart;
        return;
    }
    // Both buttons write the current number, then step it up (left) or down (right), never below 1
    // by stepping down. Starting at 5, two left clicks write 5 and 6, and a right click then
    // writes 7 and goes back to 6.
    b->Num = std::to_string(NumActuel);
    if (gauche)
        ++NumActuel;
    else if (NumActuel > 1)
        --NumActuel;
    Rafraichir();
}
