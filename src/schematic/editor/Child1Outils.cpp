// The tool modes of a schematic window: their hints and cursors, the
// dispatch of the drawing area's mouse events to each tool, the ghosts the
// tools draw, and the three view tools (zoom on an area, pan, info).
#include <QApplication>
#include <cmath>
#include <cstdlib>

#include "editing/TamponDessin.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/CurseursDR.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Broche.h"
#include "schematic/model/connexion01.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

using platform::Round;

// Gives modes 1 to 28 their hints, cursor, mouse handlers and ending through one local helper,
// then overrides the entries that need their own way to enter, give up or forget the document.
void TChild::DefinirOutils()
{
    using M = void (TChild::*)(uint8_t, int32_t, int32_t);
    // Binds a method to this window. A null method gives an empty handler, which is how a tool
    // leaves out an event such as the release.
    auto h = [this](M f) -> TGestionSouris {
        if (!f)
            return {};
        return [this, f](uint8_t s, int32_t x, int32_t y) { (this->*f)(s, x, y); };
    };
    // The last argument answers whether the tool could end: true once it has put its work away,
    // false when it holds on to it.
    auto outil = [&](int mode, std::string bg, std::string bd, std::string esc, int curseur, M bas, M deplacer,
                     M haut, std::function<bool()> terminer) {
        TOutil o;
        o.BG = std::move(bg);
        o.BD = std::move(bd);
        o.ESC = std::move(esc);
        o.Curseur = curseur;
        o.Bas = h(bas);
        o.Deplacer = h(deplacer);
        o.Haut = h(haut);
        o.Terminer = std::move(terminer);
        // Another tool chosen while a refusing tool holds an operation: its
        // ghost goes, what it would have done at the release is not done.
        o.Abandonner = [this] { EffacerFantome(); };
        // The tool is moved into the table here, so later changes must go through
        // Modes.Outil(mode).
        Modes.Definir(mode, std::move(o));
    };
    auto refuser = [] { return false; };
    // Runs the tool's closing method, then reports that the tool has ended; unlike the plain ghost
    // eraser, it lets a tool finish what it has begun.
    auto fermer = [this](void (TChild::*f)()) -> std::function<bool()> {
        return [this, f] {
            (this->*f)();
            return true;
        };
    };
    auto effacer = [this] {
        EffacerFantome();
        return true;
    };
    const std::string placer = "Placer", fin = "Fin", dessin = "Débuter/Terminer", annuler = "Annuler";
    const std::string tourner = "Tourner de 90°", delimiter = "Délimiter";

    outil(1, "Nouvel angle", "Nouveau fil", fin, 0, &TChild::MouseDownNewFi, &TChild::MouseMoveNewFi, nullptr,
          fermer(&TChild::FinFil));
    outil(2, placer, "", fin, 0, &TChild::MouseDownNewJo, &TChild::MouseMoveNewJo, nullptr, refuser);
    outil(3, placer, "", fin, 0, &TChild::MouseDownNewLa, &TChild::MouseMoveNewJo, nullptr, effacer);
    outil(4, "Nouvel angle", "Nouveau bus", fin, 0, &TChild::MouseDownNewBu, &TChild::MouseMoveNewBu, nullptr,
          fermer(&TChild::FinBus));
    outil(5, placer, "Tourner de 90° \\ M,m:Mirroir H & V", fin, 0, &TChild::MouseDownNewSy, &TChild::MouseMoveNewSy,
          nullptr, effacer);
    outil(6, placer, annuler, fin, 0, &TChild::MouseDownNewEn, &TChild::MouseMoveNewEn, nullptr,
          fermer(&TChild::FinEntreBus));
    outil(7, placer, fin, fin, 0, &TChild::MouseDownNewTe, &TChild::MouseMoveNewTe, nullptr, effacer);
    outil(8, "", "", "", 0, &TChild::MouseDownMod, &TChild::MouseMoveMod, nullptr, effacer);
    outil(9, "Zoomer", "", fin, crZoom, &TChild::MouseDownZoomZ, &TChild::MouseMoveZoomZ, &TChild::MouseUpZoomZ,
          refuser);
    outil(10, "Glisser", "", fin, 0, &TChild::MouseDownMain, &TChild::MouseMoveMain, &TChild::MouseUpMain, effacer);
    outil(11, placer, fin, fin, 0, &TChild::MouseDownNewZoT, &TChild::MouseMoveNewZoT, nullptr, effacer);
    for (int m = 12; m <= 14; ++m)
        outil(m, dessin, annuler, fin, 0, &TChild::MouseDownNewDst, &TChild::MouseMoveNewDst, nullptr,
              fermer(&TChild::FinDessinDst));
    for (int m = 15; m <= 17; ++m)
        outil(m, dessin, annuler, fin, 0, &TChild::MouseDownNewDat, &TChild::MouseMoveNewDat, nullptr,
              fermer(&TChild::FinDessinDat));
    outil(18, placer, "", fin, 0, &TChild::MouseDownNewLo, &TChild::MouseMoveNewLo, nullptr, effacer);
    outil(19, "Placer l'origine", "", fin, 0, &TChild::MouseDownOrigi, nullptr, nullptr, effacer);
    // The block and object tools come with their own handlers; until then
    // they show their hints and cursors only.
    auto finBlock = [this](bool deplacer) -> std::function<bool()> {
        // Only mode 21 passes true: it holds the document's own objects, which must go back to
        // where they were. The other block modes drop copies or just empty their lists.
        return [this, deplacer] {
            if (deplacer)
                FinDeplacerBlock();
            else
                FinCopierBlock();
            return true;
        };
    };
    outil(20, "Copier", tourner, fin, crCadre, &TChild::MouseDownBl, &TChild::MouseMoveBl, &TChild::MouseUpBl,
          finBlock(false));
    outil(21, delimiter, tourner, fin, crCadre, &TChild::MouseDownBl, &TChild::MouseMoveBl, &TChild::MouseUpBl,
          finBlock(true));
    outil(22, delimiter, "", fin, crCadre, &TChild::MouseDownBl, &TChild::MouseMoveBl, &TChild::MouseUpBl,
          finBlock(false));
    outil(23, delimiter, "", fin, crCadre, &TChild::MouseDownBl, &TChild::MouseMoveBl, &TChild::MouseUpBl, refuser);
    outil(24, placer, tourner, fin, 0, &TChild::MouseDownBl, &TChild::MouseMoveBl, nullptr, finBlock(false));
    outil(25, delimiter, "", fin, crCadre, &TChild::MouseDownBl, &TChild::MouseMoveBl, &TChild::MouseUpBl,
          finBlock(false));
    // Replaces the default set by the helper, which only erases the ghost and would leave
    // EtatBlock and the held block as they were. Mode 23 refuses to end, so this is also what
    // resets it when another tool is chosen.
    for (int m = 20; m <= 25; ++m)
        Modes.Outil(m)->Abandonner = [this, m] {
            if (m == 21)
                FinDeplacerBlock();
            else
                FinCopierBlock();
        };
    outil(26, "", "", "", 0, nullptr, &TChild::MouseMoveInfo, nullptr, effacer);
    outil(27, "", "", "", 0, &TChild::MouseDownDep, &TChild::MouseMoveDep, &TChild::MouseUpDep, refuser);
    outil(28, "", "", "", 0, &TChild::MouseDownSup, &TChild::MouseMoveSup, nullptr, effacer);
    // A symbol held when another tool is chosen stays where it was last
    // moved, with its wires; the move tool starts idle again.
    Modes.Outil(27)->Abandonner = [this] {
        FinPorte();
        // In state 60 the objects ListT1 points to are freed as well; this has to come before
        // Clear, which drops the pointers.
        if (IndiceDep == 60)
            ListT1.FreeObjetPointe();
        ListT1.Clear();
        ListT2.Clear();
        IndiceDep = 0;
        Dep = {};
    };
    Modes.Outil(27)->Entree = [this] {
        IndiceDep = 0;
        Dep = {};
    };
    // The information tool's presses are those of the idle mode; it, the
    // zoom and the pan only show the document, and "Copier une partie" only
    // reads it into the clipboard block.
    Modes.Outil(26)->Bas = Modes.OutilRepos().Bas;
    for (int mode : {9, 10, 23, 26})
        Modes.Outil(mode)->Consultation = true;
    // Dep is kept while an operation is open, because the tool at work still relies on it;
    // ObjetNiveau is dropped in both cases.
    Modes.OublierDocument = [this] {
        if (!Modes.OperationOuverte)
            Dep = {};
        ObjetNiveau = nullptr;
    };
}

// Called first by commands that work on the whole document. On false the caller must return
// without touching anything, as a tool still holds part of the document.
bool TChild::TerminerPourCommande()
{
    if (!Modes.LibererDocument())
        return false;
    // The commands of this window start from no tool at all.
    TerminerMode(true);
    return true;
}

// ---------------------------------------------------------------- ghosts

void TChild::DessinerMaintenant(const std::function<void()>& dessin)
{
    // The drawing is captured by reference, which holds only as long as it runs before this call
    // returns.
    SB->Dessiner([this, &dessin](platform::TCanvas& c) { DessinerSur(c, dessin); });
}

// The drawing is captured by copy, unlike in DessinerMaintenant, because the ghost lasts beyond
// this call. Whatever the drawing itself refers to must live until the ghost is erased.
void TChild::AfficherFantome(const std::function<void()>& dessin)
{
    // One inversion for the whole ghost: a held block of a thousand objects
    // costs one pass over its pixels, not one per stroke.
    SB->AfficherFantomeGroupe([this, dessin](platform::TCanvas& c) { DessinerSur(c, dessin); });
}

void TChild::EffacerFantome()
{
    SB->EffacerFantome();
}

// ---------------------------------------------------------------- zoom on an area

void TracerCadreZoom(platform::TCanvas& c, TPoint a, TPoint b)
{
    // The pen inverts what it covers, so the frame shows on light and dark alike, and the clear
    // brush leaves the inside untouched.
    c.Pen = platform::TPen{platform::clBlack, 1, platform::psDot, platform::pmNot};
    c.Brush.Style = platform::bsClear;
    c.Rectangle(a.X, a.Y, b.X, b.Y);
}

// The buttons are compared whole, not bit by bit as in the move handlers: a left press combined
// with another flag gives false and opens no menu.
bool TChild::PressionGaucheSinonMenu(uint8_t shift)
{
    if (shift == ssDroit)
        AfficherMenuPopup();
    return shift == ssGauche;
}

void TChild::MouseDownZoomZ(uint8_t shift, int32_t x, int32_t y)
{
    if (!PressionGaucheSinonMenu(shift))
        return;
    // Both corners start at the press, so a release without a move has zero width and counts as a
    // click.
    ZoomA = ZoomB = {x, y};
    Valide() = true;
    const int32_t w = std::max(1, SB->ClientLargeur());
    // Height over width of the drawing area, for example 0.75 for 800 by 600. The width is kept at
    // 1 or more to avoid a division by zero.
    Rapport = static_cast<double>(SB->ClientHauteur()) / w;
    // Copies go into the ghost, so that it keeps the corners it was shown with when ZoomB changes.
    const TPoint a = ZoomA, b = ZoomB;
    SB->AfficherFantome([a, b](platform::TCanvas& c) { TracerCadreZoom(c, a, b); });
}

void TChild::MouseMoveZoomZ(uint8_t shift, int32_t x, int32_t y)
{
    if (!Valide() || !(shift & ssGauche))
        return;
    EffacerFantome();
    const int32_t l = std::abs(x - ZoomA.X);
    // The height comes from the width, so the frame keeps the area's proportions; the mouse's y
    // only chooses above or below. With Rapport 0.75, a press at (100, 100) and the mouse at (300,
    // 120), the width is 200, the height 150 and ZoomB (300, 250).
    const int32_t hauteur = Round(l * Rapport);
    ZoomB = {x, y < ZoomA.Y ? ZoomA.Y - hauteur : ZoomA.Y + hauteur};
    const TPoint a = ZoomA, b = ZoomB;
    SB->AfficherFantome([a, b](platform::TCanvas& c) { TracerCadreZoom(c, a, b); });
}

void TChild::MouseUpZoomZ(uint8_t, int32_t x, int32_t y)
{
    if (!Valide())
        return;
    EffacerFantome();
    Valide() = false;
    // The frame may have been drawn in any direction, so its top left corner is taken from the
    // smaller coordinates. It uses ZoomB from the last move; the release position serves only for
    // a click.
    const TPoint hg{std::min(ZoomA.X, ZoomB.X), std::min(ZoomA.Y, ZoomB.Y)};
    const int32_t largeurPix = std::abs(ZoomB.X - ZoomA.X);
    // Converted before the zoom changes, while the screen position still matches the view in which
    // the frame was drawn.
    const TPoint coin = Grille(hg.X, hg.Y, 2);
    // The width in millimetres of the document.
    const double largeur = largeurPix / PasReal();
    // A frame narrower than 5 mm of the document is taken for a click.
    if (largeur >= 5 && largeurPix > 0) {
        // The frame's width is stretched to that of the area: 200 pixels in an area of 800
        // multiply the zoom by 4.
        const double zoom = Vue.Zoom * SB->ClientLargeur() / largeurPix;
        if (ChangerZoom(true, false, zoom)) {
            // Document units are hundredths of a millimetre, hence the division by 100. PasReal is
            // asked again after the zoom change: at 8 pixels per millimetre, a corner at 5000
            // scrolls to 400.
            SB->SetPositionH(Round(coin.X * PasReal() / 100));
            SB->SetPositionV(Round(coin.Y * PasReal() / 100));
            CalculerDimPageEcran();
            MemoriserVueOld();
        }
        Rafraichir();
        return;
    }
    // A click zooms by a fixed step around the point clicked: with KZoom at 2, the zoom is
    // multiplied by 3. The point is converted before the change, like the corner above.
    const TPoint p = Grille(x, y, 2);
    if (ChangerZoom(true, false, Vue.Zoom * Option.Souris.KZoom * 1.5))
        ZoomerSurCentre(p);
    MemoriserVueOld();
}

// ---------------------------------------------------------------- pan

void TChild::MouseDownMain(uint8_t shift, int32_t x, int32_t y)
{
    if (!PressionGaucheSinonMenu(shift))
        return;
    NwPix = OldPix = {x, y};
    Curseur(crMain);
}

void TChild::MouseMoveMain(uint8_t shift, int32_t x, int32_t y)
{
    if (!(shift & ssGauche))
        return;
    // Subtracted so that the sheet follows the mouse: 10 pixels to the right lower the horizontal
    // position by 10.
    SB->SetPositionH(SB->PositionH() - (x - OldPix.X));
    SB->SetPositionV(SB->PositionV() - (y - OldPix.Y));
    // The next move counts from here; measured from the press instead, the distance already
    // scrolled would be added again at each move.
    OldPix = {x, y};
    CalculerDimPageEcran();
    Rafraichir();
}

void TChild::MouseUpMain(uint8_t, int32_t, int32_t)
{
    Curseur(0);
}

// ---------------------------------------------------------------- info

void TChild::MouseMoveInfo(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y, 2);
    // The search gets the point both in document units and in screen pixels. When it finds
    // nothing, the hint and the cursor are cleared, so nothing lingers from the last object.
    const TTrouve t = Chercher(ordre_recherche::Renseigner, p, {x, y});
    if (!t) {
        ::Info("");
        Curseur(0);
        return;
    }
    std::string texte;
    int curseur = 0;
    // The casts below are unchecked: each case must name the class that the search returns for
    // that kind.
    switch (t.Quoi) {
    case TRecherche::BrocheAvecCorps:
        texte = "Broche: " + static_cast<TBroche*>(t.Objet)->TexteInfo(false);
        curseur = crBroche;
        break;
    case TRecherche::SymboleAvecChamp:
        texte = "Symbole: " + static_cast<TSymbole*>(t.Objet)->TexteInfo(0);
        curseur = crSymbole;
        break;
    case TRecherche::Jonction:
        texte = "Jonction: " + static_cast<TJonction*>(t.Objet)->TexteInfo();
        curseur = crJonction;
        break;
    case TRecherche::Label:
        texte = "Label: " + static_cast<TLabele*>(t.Objet)->TexteInfo();
        curseur = crLabel;
        break;
    case TRecherche::DessinDat:
        texte = "Dessin Dat: " + static_cast<TDessinDaT*>(t.Objet)->TexteInfo();
        // Genre chooses among three cursors; a value other than fct and flV gets crDatI.
        curseur = t.Genre == fct ? crDatFct : t.Genre == flV ? crDatU : crDatI;
        break;
    case TRecherche::Fil:
        texte = "Fil: " + static_cast<TFilBus*>(t.Objet)->TexteInfo();
        curseur = crFil;
        break;
    case TRecherche::Bus:
        texte = "Bus: " + static_cast<TFilBus*>(t.Objet)->TexteInfo();
        curseur = crBus;
        break;
    case TRecherche::EntreBus:
        texte = "Entrée de bus: " + static_cast<TEntreBus*>(t.Objet)->TexteInfo();
        curseur = crEntreBus;
        break;
    case TRecherche::Texte:
        texte = "Texte: " + static_cast<TTexte*>(t.Objet)->TexteInfo();
        curseur = crTexte;
        break;
    case TRecherche::DessinDst:
        texte = "Dst: " + static_cast<TDessinDsT*>(t.Objet)->TexteInfo();
        curseur = t.Genre == ::rect ? crDstRe : t.Genre == rectA ? crDstRa : crDstLi;
        break;
    // A kind without a case leaves the text empty and the cursor at 0, as if nothing had been
    // found.
    default: break;
    }
    ::Info(texte);
    Curseur(curseur);
}

// ---------------------------------------------------------------- net highlight

void TChild::ChercherReseau(TPoint p)
{
    // The code filled in by the search is not used here. Without a wire at the point, the
    // highlights stay as they are and nothing is repainted.
    uint8_t code = 0;
    if (TFilBus* f = ChercherFil(p, code))
        ChercherReseau(*f);
}

void TChild::ChercherReseau(const TFilBus& fil)
{
    // LFil and LJon are work lists shared with other commands: they are emptied first so that no
    // leftovers get highlighted, and again at the end so that they keep no pointers. The results
    // are added to the existing highlights, so several nets can be lit together.
    LFil.Clear();
    LJon.Clear();
    ChercherReseauFil(fil, LFil, LJon);
    LFilBrille.Ajouter(LFil);
    LJonBrille.Ajouter(LJon);
    LFil.Clear();
    LJon.Clear();
    Rafraichir();
}
