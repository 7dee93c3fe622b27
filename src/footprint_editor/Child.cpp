// Creation of a footprint window, its state toward the frame, its tool modes
// and the zoom window.
#include "footprint_editor/Child.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "editing/Accrochage.h"
#include "editing/Curseurs.h"
#include "editing/PasZoom.h"
#include "editing/ZoneEdition.h"
#include "editing/FenetreVue.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Option.h"
#include "footprint_editor/Rora.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/Regle.h"

using platform::Round;

// Static, so one setting of the scroll axis serves every footprint window at once and outlives
// each of them.
bool TChild::AxeRouletteHorizontal = false;

namespace {

// The prototype of the pad tool: round 200 on both copper faces, drill 80.
std::unique_ptr<TPastille> PastilleParDefaut()
{
    auto p = std::make_unique<TPastille>();
    p->DimCu = {200, 200, fRonde};
    p->DimCo = {200, 200, fRonde};
    p->DimTP = {80, 80, fRonde};
    p->Face = sfCuCo;
    p->FaceIdem = true;
    return p;
}

} // namespace

// The order matters: the view, the snap and the grid are set before a file is read, and NetPMax is
// computed only once the pads are there. The frame may be null, so each call to it is guarded, in
// the undo callback too. That callback records the state in MDIState even without a frame, and
// InitMDIState hands it over later.
TChild::TChild(ICadreChild* cadre, const std::string& nom, int mode)
    : TFenetreChildBase(cadre, EchelleLayout, {::Info, ::InfoMode, ::Buzzer}), m_modeCreation(mode),
      m_com0(std::make_unique<TComposant>())
{
    CreerWidgets();
    DefinirOutils();
    Undo.OnDisponible = [this](bool d) {
        MDIState.UndoEnabled = d;
        if (m_cadre)
            m_cadre->SetAnnulerActif(d);
    };

    Unite = uPas;
    Vue.Pas = 10;
    // An index past the table takes the last step: with 20 steps, a stored 25 gives entry 19. The
    // cast to size_t turns a negative index into a huge one, which ends on the last step too.
    Vue.Zoom = PasZoom[std::min<size_t>(Option.Demare.Zoom, PasZoom.size() - 1)];
    Vue.CalculerPas();
    SB->SetPositionH(0);
    SB->SetPositionV(0);
    SetScroller();
    ChangerAccro(Option.Demare.Acro);
    ChangerGrille(Option.Demare.Grille);

    SetChemin(nom);
    SetSansTitre(mode == mcNouveau);
    NetPMax = 1;
    // When the read fails, the frame is not told of the file and NetPMax keeps the 1 set just
    // above.
    if (mode == mcOuvrir && LireFichier()) {
        if (m_cadre)
            m_cadre->AjouterFichier(nom);
        ChercherNetPMax();
    }
    if (mode == mcRora)
        ImporterRora(nom);
    SetChemin(Chemin());
    FichierPropre();
    AppliquerCouleurFond();
    Vue.InitialiserVues();
    PastilleMem = PastilleParDefaut();
    if (!Option.Regle)
        CacherReglesAuDepart();
    // The frame enables its commands and takes this window's state when it
    // adds the window (it knows whether this is its only one).
}

void TChild::ImporterRora(const std::string& chemin)
{
    // The file is read into a footprint of its own, so a failed import leaves m_com0 as it was.
    auto lu = std::make_unique<TComposant>();
    std::string erreur;
    if (!ComposantRora(chemin, *lu, erreur)) {
        // Nothing imported: the window stays empty, and a save asks for a name.
        SetSansTitre(true);
        platform::MessageAvertissement(erreur);
        return;
    }
    m_com0 = std::move(lu);
    // Only the extension changes: "dip8.lmc" gives "dip8.cps" in the same folder.
    SetChemin(std::filesystem::path(chemin).replace_extension(".cps").string());
    m_importNonSauve = true;
    // Without a pad there is nothing to take the origin from, and the footprint stays where the
    // file put it.
    if (m_com0->LPa.Count() > 0) {
        m_com0->Origine = m_com0->LPa.GetPastille(0)->Pos;
        m_com0->Positionner(Origine);
    }
    // Derived from the number of pads, so 8 imported pads give 9; ChercherNetPMax starts from the
    // highest pad number instead.
    NetPMax = m_com0->LPa.Count() + 1;
}

TChild::~TChild()
{
    // The body runs before the members are destroyed, so the footprint still exists while the
    // blocks are dropped and the window is detached.
    LacherBlocks();
    DetacherFenetre();
}

void TChild::CreerWidgets()
{
    CreerZoneEtRegles({{"Pas", 0}, {"Mm", 1}, {"Cm", 2}, {nullptr, 0}, {"Gras", 3}, {nullptr, 0}, {"Cacher", 4}}, 0,
                      [this](int tag) { ClickPPmenuRegle(tag); });
}

// ---------------------------------------------------------------- frame state

void TChild::InitMDIState()
{
    if (!m_cadre)
        return;
    // In mode 0 the tag sent is 0, whatever tag Modes still holds.
    MDIState.Tag = Modes.Mode == 0 ? 0 : Modes.Tag;
    m_cadre->SetBoutonsOutil(MDIState.Tag);
    m_cadre->SetAnnulerActif(MDIState.UndoEnabled);
    m_cadre->SetBoutonsAffichage(MDIState.GrilleL, MDIState.NumP, MDIState.TrouP);
    m_cadre->SetBtnAccroCaption(MDIState.Index.Accro);
    m_cadre->SetBtnGrilleCaption(MDIState.Index.Grille);
    m_cadre->SetBtnZoomCaption(Vue.Zoom);
    m_cadre->SetSauverActif(Modifie());
}

void TChild::ChercherNetPMax()
{
    // A highest number of 14 gives 15; the lower bound keeps the counter at 1 or more.
    NetPMax = std::max(1, m_com0->LPa.NumeroMax() + 1);
}

// ---------------------------------------------------------------- tool modes

void TChild::MenuAction()
{
    AfficherMenuPopup();
}

void TChild::AfficherMenuPopup()
{
    if (!m_cadre)
        return;
    if (Option.Souris.Relacher)
        m_cadre->MenuAction(QCursor::pos(), true);
    else
        m_cadre->MenuAction(QCursor::pos() + QPoint(-50, -20), false);
}

// At zoom 2 the limit is a rectangle 100 pixels wide. A 200-pixel one in an 800-pixel area gives
// zoom 2 * 800 / 200 = 8; one of 80 pixels counts as a point and is enlarged by KZoom around its
// corner.
void TChild::MouseUpZoomZ(uint8_t, int32_t, int32_t)
{
    TPoint coin;
    int32_t largeur = 0;
    if (!RelacherRectangleZoom(coin, largeur))
        return;
    const double zoom = Vue.Zoom;
    // The rectangle fills the window's width when it spans 5 mm or more.
    if (largeur / (zoom * 10) >= 5) {
        const double nouveau = zoom * SB->ClientLargeur() / largeur;
        // The centre is not kept, because the corner of the rectangle sets the scroll position
        // just after: at zoom 8, an X of 508 scrolls to 508 * 80 / 254 = 160 pixels. A refused
        // zoom leaves the scroll position alone and only repaints.
        if (ChangerZoom(nouveau, true, false)) {
            SB->SetPositionH(Round(coin.X * nouveau * 10 / 254));
            SB->SetPositionV(Round(coin.Y * nouveau * 10 / 254));
            MemoriserVP();
        } else {
            Rafraichir(true);
        }
    } else {
        AgrandirSurPoint(coin, Option.Souris.KZoom);
    }
}
