// Creation of a symbol window, its state toward the frame, its tool modes and
// the zoom window.
#include "symbol_editor/Child.h"

#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "editing/Curseurs.h"
#include "editing/LigneStatut.h"
#include "editing/PasZoom.h"
#include "editing/ZoneEdition.h"
#include "editing/FenetreVue.h"
#include "editing/TamponDessin.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/Regle.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Declare.h"
#include "symbol_editor/Option.h"

using platform::Round;

bool TChild::AxeRouletteHorizontal = false;

TChild::TChild(ICadreChild* cadre, const std::string& nom, int mode)
    : TFenetreChildBase(cadre, EchelleSchema, {::Info, ::InfoMode, ::Buzzer}), Broche1(std::make_unique<TBroche>()),
      MiniDessin1(std::make_unique<TMiniDessin>()), m_sym(std::make_unique<TSymbole>())
{
    // The prototypes take the contour colour at creation.
    Arc1->Color = Option.Couleur[coContour];
    Z1->Color = Option.Couleur[coContour];
    Broche1->Num = "0";
    Broche1->Nom = "Nom";
    Broche1->Sens = gauche;
    MiniDessin1->Dessin = mdTrigger;
    MiniDessin1->Taille = {400, 400};
    CreerWidgets();
    DefinirOutils();
    // The state is kept in the window as well as sent to the frame, because InitMDIState sends it
    // again later.
    Undo.OnDisponible = [this](bool d) {
        UndoEnabled = d;
        if (m_cadre)
            m_cadre->SetAnnulerActif(d);
    };

    Unite = 0;
    Vue.Zoom = 2;
    Vue.CalculerPas();
    ChangerAccro(Option.Demare.Acro);
    SB->SetPositionH(0);
    SB->SetPositionV(0);
    // A stored index past the end of PasZoom falls back to its last step.
    ChangerZoom(PasZoom[std::min<size_t>(Option.Demare.Zoom, PasZoom.size() - 1)], false, true);

    SetChemin(nom);
    SetSansTitre(mode == mcNouveau);
    // The order of the tests matters: the file is read even without a frame, but it joins the
    // recent files only if the read succeeded and a frame exists.
    if (mode == mcOuvrir && LireFichier() && m_cadre)
        m_cadre->AjouterFichier(nom);
    SetChemin(Chemin());
    FichierPropre();
    // Set after the read, so a loaded symbol also opens at the top left with the default origin,
    // pin number 1 and nothing to undo.
    Origine = {400, 400};
    SB->SetPositionH(0);
    SB->SetPositionV(0);
    Vue.InitialiserVues();
    NumBroche = 1;
    UndoEnabled = false;
    AppliquerCouleurFond();
    if (!Option.Regle)
        CacherReglesAuDepart();
    // The frame enables its commands and takes this window's state when it
    // adds the window (it knows whether this is its only one).
}

TChild::~TChild()
{
    // Both calls run while the symbol and prototypes still exist, as members are destroyed after
    // this body.
    LacherBlocks();
    DetacherFenetre();
}

void TChild::CreerWidgets()
{
    CreerZoneEtRegles({{"Mm", 1}, {"Cm", 2}, {nullptr, 0}, {"Gras", 3}, {nullptr, 0}, {"Cacher", 4}}, 1,
                      [this](int tag) { MPopupRegleClick(tag); });
}

// ---------------------------------------------------------------- frame state

void TChild::InitMDIState()
{
    if (!m_cadre)
        return;
    m_cadre->SetBoutonsOutil(Tag());
    m_cadre->SetAnnulerActif(UndoEnabled);
    m_cadre->SetBtnAccroCaption(IndexAccro);
    m_cadre->SetBtnZoomCaption(Vue.Zoom);
    m_cadre->SetSauverActif(Modifie());
}

// ---------------------------------------------------------------- tool modes

void TChild::MenuAction()
{
    // Without the Relacher option the popup opens 50 pixels left of the cursor and 20 above it: a
    // cursor at (300, 200) gives (250, 180).
    if (m_cadre)
        m_cadre->MenuAction(Option.Souris.Relacher ? QCursor::pos() : QCursor::pos() + QPoint(-50, -20));
}

void TChild::MouseUpZoomZ(uint8_t, int32_t, int32_t)
{
    TPoint coin;
    int32_t largeur = 0;
    if (!RelacherRectangleZoom(coin, largeur))
        return;
    // The rectangle fills the window's width when it spans 5 mm or more.
    if (largeur / Echelle() >= 5) {
        // Dividing by Echelle() turns pixels into millimetres. At zoom 2 the scale is 10 pixels
        // per mm: a 1000-pixel window spans 100 mm, a 250-pixel rectangle 25 mm, and the new zoom
        // is 2 * 100 / 25 = 8.
        const double nouveau = Vue.Zoom * (SB->ClientLargeur() / Echelle()) / (largeur / Echelle());
        if (ChangerZoom(nouveau, true, false)) {
            // Must follow ChangerZoom, as Echelle() now gives the new scale. The corner is in
            // 1/100 mm: at zoom 8, X = 4000 scrolls to 4000 * 40 / 100 = 1600 pixels.
            SB->SetPositionH(Round(coin.X * Echelle() / 100));
            SB->SetPositionV(Round(coin.Y * Echelle() / 100));
            MemoriserVP();
        } else {
            Rafraichir();
        }
    } else {
        // A rectangle under 5 mm counts as a click: the view is enlarged at that point by the
        // option's factor.
        AgrandirSurPoint(coin, Option.Souris.KZoom);
    }
}

// ---------------------------------------------------------------- keys

bool TChild::eventFilter(QObject* o, QEvent* e)
{
    if (o == SB->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        // A press or a wheel turn means the user has taken over the view, so later resizes must
        // not fit it again.
        case QEvent::Wheel: m_ajusterEnAttente = false; break;
        case QEvent::Resize:
            // The flag stays set after a fit, since the area may be resized several times before
            // it settles.
            if (m_ajusterEnAttente && Vue.Zoom > 0) {
                // The window was fitted before it had its size: fit again,
                // in place of the view the first fit remembered.
                TTaille r;
                m_sym->CalculerTaille(r, true);
                if (TVueFenetre<TChild>::AjusterSeul(*this, r, 100, TextesSymbole(), false))
                    Vue.VP0 = {SB->PositionH(), SB->PositionV(), Vue.Zoom};
            }
            break;
        default: break;
        }
    }
    // Keys are watched on the scroll area and its viewport, as either may receive them.
    if (e->type() == QEvent::KeyPress && (o == SB || o == SB->viewport()))
        m_ajusterEnAttente = false;
    // Nothing is consumed above: every event still reaches the base class, whose answer decides.
    return TFenetreChildBase::eventFilter(o, e);
}
