// The tool modes of a layout window: their hints and cursors, the dispatch of
// the drawing area's mouse events, the action popup, and the two view tools
// (zoom on an area, pan).
#include <QApplication>
#include <QCursor>
#include <cmath>
#include <cstdlib>

#include "editing/TamponDessin.h"
#include "layout/editor/OrdreGenres.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "foundation/EchecCommande.h"
#include "foundation/MessageSink.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Regle.h"

using platform::Round;


// Builds the table of tool modes and feeds it the mouse events of the drawing area. DefinirOutils
// first gives each mode its texts, cursor and default ending, then replaces the parts that differ,
// so the order of its steps matters. The SBMouse methods pass screen coordinates to Modes through
// Proteger, which turns an exception into a reported failure. The zoom and pan handlers work on
// the view alone, and ExecuterOuRendre runs a command so that a failure or refusal puts the
// document back.
void TChild::DefinirOutils()
{
    auto bas = [this](void (TChild::*f)(uint8_t, int32_t, int32_t)) {
        return [this, f](uint8_t s, int32_t x, int32_t y) { (this->*f)(s, x, y); };
    };
    // Ending a mode takes the tool's ghost off the screen; the drags of modes
    // 2, 3, 17 and 21 cannot be cut short: they end with the button release.
    auto effacer = [this] {
        SB->EffacerFantome();
        return true;
    };
    auto refuser = [] { return false; };
    auto outil = [&](int mode, std::string bg, std::string bd, std::string esc, int curseur) {
        TOutil o;
        o.BG = std::move(bg);
        o.BD = std::move(bd);
        o.ESC = std::move(esc);
        o.Curseur = curseur;
        // This is a default; modes with another way of ending overwrite it below, which has to
        // happen after Definir has stored the tool.
        o.Terminer = effacer;
        Modes.Definir(mode, std::move(o));
    };
    outil(1, "Nouvel angle, Ctrl:Accrochage", "Nouvelle piste", "Fin", 0);
    outil(2, "Insérer", "", "Fin", 0);
    outil(3, "Zoomer", "", "Fin", crZoom);
    outil(4, "", "Sélection", "Fin", 0);
    outil(5, "Placer l'origine", "", "Fin", 0);
    outil(6, "Placer", "Tourner de 90°", "Fin", 0);
    outil(7, "Placer un angle", "Annuler", "Fin", 0);
    outil(8, "Placer un angle", "Terminer", "Fin", 0);
    outil(9, "Placer", "Annuler", "Fin", 0);
    outil(10, "Router", "Arrêter la piste", "Annuler la piste", 0);
    outil(11, "Placer", "Fin", "Fin", 0);
    outil(12, "Placer", "", "Fin", 0);
    outil(14, "Copier", "Tourner de 90°", "Fin", crCadre);
    outil(15, "Délimiter", "Tourner de 90°", "Fin", crCadre);
    outil(16, "Délimiter", "", "Fin", crCadre);
    outil(17, "Délimiter", "", "Fin", crCadre);
    outil(18, "Placer", "Tourner de 90°", "Fin", 0);
    outil(19, "Délimiter", "", "Fin", crCadre);
    outil(20, "", "", "", 0);
    outil(21, "", "", "", 0);
    outil(22, "Glisser", "", "Fin", 0);
    outil(23, "Marquer les connexions d'un composant", "", "Fin", 0);
    outil(24, "Marquer les connexions d'un réseau", "", "Fin", 0);
    outil(25, "Marquer une connexion comme routée", "", "Fin", 0);
    outil(26, "Marquer une connexion comme non routée", "", "Fin", 0);
    outil(27, "", "", "", 0);
    outil(28, "", "", "", 0);

    auto& m = (*Modes.Outil(4));
    // The left button's text in mode 4 follows SelectionL, so it is a function evaluated on demand
    // rather than a fixed string.
    m.BGVariable = [this] {
        switch (SelectionL) {
        case 0: return std::string("Réseau");
        case 1: return std::string("Piste");
        case 2: return std::string("Segment");
        default: return std::string("Sélection");
        }
    };
    for (int mode : {2, 3, 17, 21})
        (*Modes.Outil(mode)).Terminer = refuser;
    // The information tool's presses are those of the idle mode; it, the
    // zoom and the pan only show the document.
    Modes.Outil(20)->Bas = Modes.OutilRepos().Bas;
    for (int mode : {3, 20, 22})
        Modes.Outil(mode)->Consultation = true;
    // Mode 10 numbers the nets before the first click.
    (*Modes.Outil(10)).Entree = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_zoduv->CalculerReseau();
        QApplication::restoreOverrideCursor();
    };

    TOutil& zoom = (*Modes.Outil(3));
    zoom.Bas = bas(&TChild::MouseDownZoomZ);
    zoom.Deplacer = bas(&TChild::MouseMoveZoomZ);
    zoom.Haut = bas(&TChild::MouseUpZoomZ);
    TOutil& main = (*Modes.Outil(22));
    main.Bas = bas(&TChild::MouseDownMain);
    main.Deplacer = bas(&TChild::MouseMoveMain);
    main.Haut = bas(&TChild::MouseUpMain);

    // ---- Editing tools
    auto outilsSouris = [this](int mode, void (TChild::*b)(uint8_t, int32_t, int32_t),
                               void (TChild::*d)(uint8_t, int32_t, int32_t), void (TChild::*h)(uint8_t, int32_t, int32_t)) {
        TOutil& o = *Modes.Outil(mode);
        auto relier = [this](void (TChild::*f)(uint8_t, int32_t, int32_t)) -> TGestionSouris {
            // A null method gives an empty handler, for tools that do nothing on release.
            if (!f)
                return {};
            return [this, f](uint8_t s, int32_t x, int32_t y) { (this->*f)(s, x, y); };
        };
        // The three handlers are overwritten together. Mode 20 is therefore not wired through
        // here: its Bas, borrowed from the idle mode, would be replaced.
        o.Bas = relier(b);
        o.Deplacer = relier(d);
        o.Haut = relier(h);
    };
    outilsSouris(1, &TChild::MouseDownNewPi, &TChild::MouseMoveNewPi, nullptr);
    outilsSouris(2, &TChild::MouseDownAng, &TChild::MouseMoveAng, &TChild::MouseUpAng);
    outilsSouris(4, &TChild::MouseDownLargeur, &TChild::MouseMoveLargeur, nullptr);
    outilsSouris(9, &TChild::MouseDownNewGu, &TChild::MouseMoveNewGu, nullptr);
    outilsSouris(10, &TChild::MouseDownRouterGu, &TChild::MouseMoveRouterGu, nullptr);
    outilsSouris(21, &TChild::MouseDownDep, &TChild::MouseMoveDep, &TChild::MouseUpDep);
    outilsSouris(27, &TChild::MouseDownMod, &TChild::MouseMoveMod, nullptr);
    outilsSouris(28, &TChild::MouseDownSup, &TChild::MouseMoveSup, nullptr);
    (*Modes.Outil(20)).Deplacer = bas(&TChild::MouseMoveInfo);
    (*Modes.Outil(1)).Terminer = [this] {
        // A strap in progress is dropped before FinPiste closes the track, so FinPiste runs with
        // StrapEnCours false.
        if (StrapEnCours) {
            StrapEnCours = false;
            SB->EffacerFantome();
        }
        FinPiste();
        SB->EffacerFantome();
        return true;
    };
    (*Modes.Outil(10)).Terminer = [this] {
        StrapEnCours = false;
        // FinRouterConnexion runs only while a connection is being routed; ending mode 10 between
        // two routes just clears the ghost.
        if (GuideRoute)
            FinRouterConnexion(false);
        SB->EffacerFantome();
        return true;
    };
    for (int mode : {2, 21})
        (*Modes.Outil(mode)).Abandonner = [this] {
            // Modes 2 and 21 refuse Terminer, so their drag state is cleared here instead, with 0
            // for no kind moved and -1 for no operation.
            TerminerGlisser();
            GenreDeplace = 0;
            m_genreOperation = -1;
        };
    (*Modes.Outil(3)).Abandonner = [this] {
        SB->EffacerFantome();
        Modes.OperationOuverte = false;
    };
    // These calls complete tools that already exist, so they come after the table is filled.
    DefinirOutilsNavigation();
    DefinirOutilsBloc();
    DefinirOutilsGenerique();

    // State shared between tools is reset here, so one mode does not inherit a strap, a moved kind
    // or an active pan from another.
    Modes.ApresTerminer = [this] {
        StrapEnCours = false;
        GenreDeplace = 0;
        m_mainActive = false;
    };

    // Commands that free, merge or renumber objects wait for the operations
    // that hold objects or a track number of the document: a track being
    // drawn (its later segments take its number), a route (its net's lists
    // too), an angle, corner or segment dragged, a block carried.
    const auto enCours = [] { return true; };
    for (int mode : {1, 2, 10, 21})
        Modes.Outil(mode)->TravailEnCours = enCours;
    // Mode 15 counts as work in progress only while the block is carried; during the delimiting,
    // commands need not wait for it.
    Modes.Outil(15)->TravailEnCours = [this] { return Selection.PhaseTransport; };
    // These hold only their own figure, copies or rectangle; they stay open.
    for (int mode : {3, 6, 7, 8, 11, 12, 14, 16, 17, 18, 19})
        Modes.Outil(mode)->ObjetsPropres = true;
}

// ---------------------------------------------------------------- dispatch

void TChild::Proteger(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        // The failed action may have left its ghost displayed, so it is removed before the failure
        // is reported.
        SB->EffacerFantome();
        SignalerEchec(std::current_exception());
    }
}

bool TChild::RefuserOperation()
{
    // True means the document could not be released, and the calling command must return without
    // touching it.
    return !Modes.LibererDocument();
}

void TChild::SBMouseDown(uint8_t shift, int32_t x, int32_t y)
{
    // The net search's figures point into the document.
    if (m_reseauEnCours)
        return;
    m_dernierEcran = {x, y};
    // geste lives until the press has been dispatched, even when the tool throws, because Proteger
    // catches the exception inside its scope.
    const TGeste geste(*this);
    Proteger([&] { Modes.SourisBas(shift, x, y); });
}

bool TChild::PeutAjouter(const TAjoutTypon& ajout)
{
    // An empty text means the addition fits. On a refusal, the modified mark is withdrawn only if
    // the press alone set it: with 4 marks before the press on an unmodified board, 5 now restores
    // the clean state, while 6 shows another change and the mark stays.
    const std::string refus = m_zoduv->DepassementBorne(ajout);
    if (refus.empty())
        return true;
    // The press's own mark alone, on a board that was not modified before it.
    if (m_avantGeste && !m_avantGeste->modifie && Marques() == m_avantGeste->marques + 1)
        FichierPropre();
    MessageSink().Avertissement(refus);
    return false;
}

void TChild::SBMouseMove(uint8_t shift, int32_t x, int32_t y)
{
    if (Vue.Zoom <= 0 || m_reseauEnCours)
        return;
    const TPoint p = Grille(x, y);
    // The display is refreshed when the grid point changes, not at each pixel; m_positionConnue
    // forces the first update, when PointSouris holds no real position yet.
    if (!m_positionConnue || !(p == PointSouris)) {
        PointSouris = p;
        m_positionConnue = true;
        AfficherPositionSouris();
    }
    if (ReglesVisibles()) {
        const TPoint e = GrilleToScreen(p);
        // The horizontal ruler also spans the width of the vertical one, hence the offset added to
        // X but not to Y.
        RH->SetPosition(e.X + RV->width());
        RV->SetPosition(e.Y);
    }
    m_dernierEcran = {x, y};
    Proteger([&] { Modes.SourisDeplacer(shift, x, y); });
}

void TChild::SBMouseUp(uint8_t shift, int32_t x, int32_t y)
{
    if (m_reseauEnCours)
        return;
    Proteger([&] { Modes.SourisHaut(shift, x, y); });
}

void TChild::AfficherMenuPopup()
{
    if (!Option.popup || !m_cadre)
        return;
    QPoint p = QCursor::pos();
    // Unless Sou_Re is set, the menu opens 50 pixels left of and 20 above the pointer.
    if (!Option.Sou_Re)
        p += QPoint(-50, -20);
    m_cadre->MenuAction(p);
}

// ---------------------------------------------------------------- zoom on an area

void TChild::TracerRectangleZoom(platform::TCanvas& c) const
{
    c.Pen.Style = platform::psSolid;
    c.Pen.Width = 1;
    // The outline inverts what lies beneath it, so it shows on any colour; the pen goes back to
    // copy mode at the end for whatever is drawn next.
    c.Pen.Mode = platform::pmNot;
    c.Brush.Style = platform::bsClear;
    // The drag may go in either direction on both axes, so the corners are sorted before drawing.
    const int32_t l = std::min(m_zoomP1.X, m_zoomP2.X), r = std::max(m_zoomP1.X, m_zoomP2.X);
    const int32_t t = std::min(m_zoomP1.Y, m_zoomP2.Y), b = std::max(m_zoomP1.Y, m_zoomP2.Y);
    c.Rectangle(l, t, r + 1, b + 1);
    c.Pen.Mode = platform::pmCopy;
}

void TChild::MouseDownZoomZ(uint8_t shift, int32_t x, int32_t y)
{
    if (shift & ssGauche) {
        m_zoomP1 = m_zoomP2 = {x, y};
        Modes.OperationOuverte = true;
        // Height over width of the drawing area, 0.75 for 800 by 600; the max avoids a division by
        // zero in a window without width.
        m_rapport = static_cast<double>(SB->ClientHauteur()) / std::max(1, SB->ClientLargeur());
        SB->AfficherFantome([this](platform::TCanvas& c) { TracerRectangleZoom(c); });
    } else if (shift & ssDroit) {
        AfficherMenuPopup();
    }
}

void TChild::MouseMoveZoomZ(uint8_t shift, int32_t x, int32_t y)
{
    if (!(shift & ssGauche) || !Modes.OperationOuverte)
        return;
    // The ghost reads m_zoomP1 and m_zoomP2 when it paints, so it is erased before the second
    // corner moves.
    SB->EffacerFantome();
    m_zoomP2.X = x;
    // The height comes from the width, and y gives only the direction. At a ratio of 0.75, from
    // (100,100) to x = 300 and y = 50, the height is 150 upwards and the corner lands at
    // (300,-50).
    int32_t h = Round(std::abs(x - m_zoomP1.X) * m_rapport);
    if (y < m_zoomP1.Y)
        h = -h;
    m_zoomP2.Y = m_zoomP1.Y + h;
    SB->AfficherFantome([this](platform::TCanvas& c) { TracerRectangleZoom(c); });
}

void TChild::MouseUpZoomZ(uint8_t, int32_t, int32_t)
{
    // A release without an open rectangle, such as after a right press or an abandoned zoom, does
    // nothing.
    if (!Modes.OperationOuverte)
        return;
    SB->EffacerFantome();
    Modes.OperationOuverte = false;
    const int32_t l = std::min(m_zoomP1.X, m_zoomP2.X), r = std::max(m_zoomP1.X, m_zoomP2.X);
    const int32_t t = std::min(m_zoomP1.Y, m_zoomP2.Y);
    // The corner is converted to document coordinates now, while the old zoom still applies.
    const TPoint coin = Grille(l, t, 3);
    const double zoom = Vue.Zoom;
    const double largeurPas = (r - l) / (zoom * 10);
    // A narrower rectangle is treated as a click and zooms by a fixed factor around its corner. At
    // zoom 2 the limit is 100 pixels, since 100 / 20 = 5.
    if (largeurPas >= 5) {
        // The rectangle's width is made to fill the window: at zoom 2, 200 pixels in a window of
        // 800 give 2 * 40 / 10 = 8, four times larger.
        const double nouveau = zoom * (SB->ClientLargeur() / (zoom * 10)) / largeurPas;
        if (ChangerZoom(true, false, nouveau)) {
            // The corner is brought to the left and top edges: a coordinate of 2540 at zoom 8 is
            // 2540 * 80 / 254 = 800 pixels.
            SB->SetPositionH(Round(coin.X * nouveau * 10 / 254));
            SB->SetPositionV(Round(coin.Y * nouveau * 10 / 254));
            MemoriserVue();
        } else {
            Rafraichir(true);
        }
    } else if (ChangerZoom(true, false, zoom * Option.Sou_Kz * 1.5)) {
        CentrerSurPoint(coin);
        MemoriserVue();
    }
}

// ---------------------------------------------------------------- pan

void TChild::MouseDownMain(uint8_t shift, int32_t x, int32_t y)
{
    if (shift & ssGauche) {
        m_mainDernier = {x, y};
        m_mainActive = true;
        Curseur(crMain);
    } else if (shift & ssDroit) {
        AfficherMenuPopup();
    }
}

void TChild::MouseMoveMain(uint8_t shift, int32_t x, int32_t y)
{
    if (!(shift & ssGauche) || !m_mainActive)
        return;
    // The scroll moves against the mouse, so the drawing follows it: going from 100 to 90 adds 10.
    // The reference point is then renewed, since each move counts from the previous one.
    SB->SetPositionH(SB->PositionH() + m_mainDernier.X - x);
    SB->SetPositionV(SB->PositionV() + m_mainDernier.Y - y);
    m_mainDernier = {x, y};
}

void TChild::MouseUpMain(uint8_t, int32_t, int32_t)
{
    m_mainActive = false;
    Curseur(0);
}

void TChild::ExecuterEnEntier(uint32_t parties, const std::function<void()>& commande)
{
    // The command is reported as kept, so only an exception brings the document back.
    ExecuterOuRendre(parties, [&] {
        commande();
        return true;
    });
}

bool TChild::ExecuterOuRendre(uint32_t parties, const std::function<bool()>& commande)
{
    // Inside another protected command the outer save serves for both: a false here restores
    // nothing by itself, and the outer parties must cover what the inner command changes.
    if (m_reprise) return commande();
    // Read before the command runs, since the command may mark the file and the restore must
    // return to the earlier state.
    const bool modifie = Modifie();
    TRepriseTypon reprise(*m_zoduv, parties);
    m_reprise = &reprise;
    auto rendre = [&] {
        // m_reprise points to a local object, so it is cleared on each way out; it also lets later
        // commands take their own save.
        m_reprise = nullptr;
        reprise.Restaurer();
        // The highlights may name what the command made and the restore freed.
        NettoyerSurbrillance();
        if (modifie) FichierSale();
        else FichierPropre();
        Rafraichir();
        if (m_cadre) m_cadre->RafraichirPalette(m_zoduv.get());
    };
    bool garder;
    try {
        garder = commande();
    } catch (...) {
        // An exception gets the same restore as a refusal, then goes on to the caller to be
        // reported.
        rendre();
        throw;
    }
    if (!garder) {
        rendre();
        return false;
    }
    m_reprise = nullptr;
    reprise.Valider();
    return true;
}
