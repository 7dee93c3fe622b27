// The view of a footprint window: conversions, zoom, scrolling, the remembered
// views, the fit, the grid and snap rows, the unit, the wheel, the grid and
// the rulers with their popup menu.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "editing/Accrochage.h"
#include "editing/GrilleRegles.h"
#include "editing/FenetreVue.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Regle.h"

using platform::Round;

TPoint TChild::Grille(int32_t x, int32_t y, int kind) const
{
    const double pas = kind == 2 ? 1000 : kind == 3 ? 1 : kind == 5 ? 254 : Accro;
    return Vue.Grille(x, y, pas);
}

bool TChild::ChangerZoom(double zoom, bool afficherCaption, bool garderCentre)
{
    return TVueFenetre<TChild>::ChangerZoom(*this, zoom, afficherCaption, garderCentre, 254);
}

void TChild::SetScroller()
{
    // The drawing area covers 254 mm square from the document's (0, 0).
    const int32_t range = Round(Vue.Zoom * 1000);
    SB->SetScroller(range, range, Round(Vue.Zoom * 50));
}

void TChild::Rafraichir(bool avecAscenseurs)
{
    if (avecAscenseurs)
        SetScroller();
    SB->Invalider();
    MajRegles();
}

void TChild::Btn_VuePr()
{
    TVueFenetre<TChild>::VuePrecedente(*this);
}

void TChild::Btn_VueEntier()
{
    TTaille r;
    m_com0->CalculerTaille(r);
    TVueFenetre<TChild>::Ajuster(*this, r, 508,
                                 [this](platform::TCanvas& c) { DessinerSur(c, [this] { DessinerComposant(); }); });
}

void TChild::ChoisirZoom(double zoom)
{
    // The view stays where it is: the point at the window's top-left corner
    // stays there. Kept about the centre, a footprint shown near the sheet's
    // corner (where it starts) would leave the window at the first step in.
    const TPoint coin = Grille(0, 0, 3);
    if (!ChangerZoom(zoom, true, false))
        return;
    const TPoint e = GrilleToScreen(coin);
    SB->SetPositionH(SB->PositionH() + e.X);
    SB->SetPositionV(SB->PositionV() + e.Y);
    Rafraichir();
    MemoriserVP();
}

void TChild::ChangerGrille(int index)
{
    PasGrille = PasGrilleLigne(index, Option.AGPerso.Grille1, Option.AGPerso.Grille2);
    MDIState.Index.Grille = index;
    if (m_cadre)
        m_cadre->SetBtnGrilleCaption(index);
    Rafraichir();
}

void TChild::ChangerAccro(int index)
{
    Accro = PasAccroLigne(index, Option.AGPerso.Accro1, Option.AGPerso.Accro2);
    MDIState.Index.Accro = index;
    if (m_cadre)
        m_cadre->SetBtnAccroCaption(index);
    // The rulers' subdivisions follow the snap step.
    MajRegles();
}

void TChild::ChangerUnite(uint8_t unite)
{
    Unite = unite;
    MajRegles();
    const int coche = unite == uPas ? 0 : unite == uMm ? 1 : unite == uCm ? 2 : -1;
    for (QAction* a : PpMenuRegle->actions())
        if (!a->isSeparator() && a->data().toInt() <= 2)
            a->setChecked(a->data().toInt() == coche);
}

void TChild::AfficherPosition(TPoint p)
{
    if (m_cadre)
        m_cadre->AfficherPositionSouris(TexteCoordonnee(p.X - Origine.X, Unite, Accro),
                                        TexteCoordonnee(p.Y - Origine.Y, Unite, Accro));
}

void TChild::FormMouseWheel(int delta, int32_t x, int32_t y)
{
    TVueFenetre<TChild>::Roulette(*this, Option.Souris, delta, x, y);
}

// ---------------------------------------------------------------- grid and rulers

void TChild::DessinerGrille(bool dessinerGrille, bool majRegles)
{
    if (Vue.Zoom <= 0)
        return;
    const int32_t limite = Vue.Pas * 100;
    const TGrilleRegles g{Vue,
                          PasGrille,
                          Accro,
                          MDIState.Index.Grille,
                          std::min(SB->ClientLargeur(), limite),
                          std::min(SB->ClientHauteur(), limite),
                          Unite,
                          Origine};
    if (majRegles && ReglesVisibles())
        RemplirRegles(g, *RH, *RV);
    if (dessinerGrille)
        DessinerPointsGrille(g, Cv(), Option.Couleur[coGrille], MDIState.GrilleL, SB->ClientLargeur(),
                             SB->ClientHauteur());
}

void TChild::ClickPPmenuRegle(int tag)
{
    switch (tag) {
    case 0: ChangerUnite(uPas); break;
    case 1: ChangerUnite(uMm); break;
    case 2: ChangerUnite(uCm); break;
    default: ClicRegle(tag); break;
    }
}
