// The grid and the rulers of a layout window, the ruler popup, and the three
// highlight sets drawn over the document.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "editing/Accrochage.h"
#include "editing/GrilleRegles.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Pastille.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/Regle.h"

using namespace platform;

// Draws the grid and the rulers, answers the ruler popup, and repaints the highlighted segments,
// pads and planes. DessinerGrille packs the view, step, unit and origin into one TGrilleRegles and
// hands it to the ruler and grid routines, so both share the same geometry. The three highlight
// methods walk the Brille lists and paint what they name; with false they paint the same objects
// normally again, so that call has to come while the list is still filled.
void TChild::DessinerGrille(bool dessinerGrille, bool majRegles)
{
    if (Vue.Zoom <= 0)
        return;
    // The extents stop at the page corner when the page is smaller than the window: a client width
    // of 900 with PageBR.X at 700 gives 700.
    const TGrilleRegles g{Vue,
                          PasGrille,
                          Accro,
                          IndexGrille,
                          std::min(SB->ClientLargeur(), PageBR.X),
                          std::min(SB->ClientHauteur(), PageBR.Y),
                          Unite,
                          m_zoduv->Div->Origine};
    if (majRegles && ReglesVisibles())
        RemplirRegles(g, *RH, *RV);
    if (dessinerGrille)
        DessinerPointsGrille(g, Cv(), Option.ncolor[3], GrilleL, SB->ClientLargeur(), SB->ClientHauteur());
}

// ---------------------------------------------------------------- ruler popup

void TChild::MPopupRegleClick(int tag)
{
    switch (tag) {
    case 0: ChangerUnite(uPas); break;
    case 1: ChangerUnite(uMm); break;
    case 2: ChangerUnite(uCm); break;
    case 3: BasculerRegleGras(); break;
    case 4: AfficherCacherRegle(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- highlights

void TChild::DessinerBrilleSegment(bool on)
{
    const auto c1 = Option.ncolor[1], c2 = Option.ncolor[2];
    // DessinerSegment gets no highlight mode here, so the highlight colour is lent to entries 1
    // and 2 for the loop and put back afterwards; left there, it would colour later segments too.
    if (on)
        Option.ncolor[1] = Option.ncolor[2] = Option.ncolor[13];
    for (int i = 0; i < BrilleSegment.Count(); ++i)
        if (const auto* s = BrilleSegment.Objet<TSegment>(i))
            DessinerSegment(*s, mdNormal);
    Option.ncolor[1] = c1;
    Option.ncolor[2] = c2;
}

void TChild::DessinerBrillePastille(bool on)
{
    for (int i = 0; i < BrillePastille.Count(); ++i)
        if (const auto* p = BrillePastille.Objet<TPastille>(i))
            DessinerPastille(*p, on ? mdBrille : mdNormal);
}

void TChild::DessinerBrillePlan(bool on)
{
    for (int i = 0; i < BrillePlan.Count(); ++i)
        if (const auto* p = BrillePlan.Objet<TPlanMasse>(i))
            DessinerPlanMasse(*p, on ? mdBrille : mdNormal, 0, true);
}
