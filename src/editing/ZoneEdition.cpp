/*
 * Sets up a library editor's window in two steps: one lays out the drawing area and its rulers,
 * the other moves the window's handlers into the area and connects the ruler menus and scroll
 * bars.
 */
#include "editing/ZoneEdition.h"

#include <QGridLayout>
#include <QMenu>
#include <QScrollBar>

#include "editing/TamponDessin.h"
#include "primitives/widgets/Regle.h"

void DisposerZoneEtRegles(QWidget& fenetre, TTamponDessin& zone, TRegleHori& rh, TRegleVerti& rv)
{
    auto* grille = new QGridLayout(&fenetre);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setSpacing(0);
    // Spans both columns, so the top ruler also covers the corner above the vertical one.
    grille->addWidget(&rh, 0, 0, 1, 2);
    grille->addWidget(&rv, 1, 0);
    grille->addWidget(&zone, 1, 1);
    rh.SetColorCurseur(platform::clLime);
    rv.SetColorCurseur(platform::clLime);
    rh.SuivreZone(zone.viewport());
    rv.SuivreZone(zone.viewport());
}

void RelierZoneEtRegles(QWidget& fenetre, TTamponDessin& zone, TRegleHori& rh, TRegleVerti& rv, QMenu& menuRegle,
                        TGestesZone gestes)
{
    QMenu* menu = &menuRegle;
    for (QWidget* r : {static_cast<QWidget*>(&rh), static_cast<QWidget*>(&rv)}) {
        r->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(r, &QWidget::customContextMenuRequested, &fenetre,
                         [menu, r](const QPoint& p) { menu->popup(r->mapToGlobal(p)); });
    }

    zone.OnPaintDocument = std::move(gestes.peindre);
    zone.OnMouseDown = std::move(gestes.appui);
    zone.OnMouseMove = std::move(gestes.deplacement);
    zone.OnMouseUp = std::move(gestes.relache);
    zone.OnMouseWheel = std::move(gestes.roulette);
    zone.setFocusPolicy(Qt::StrongFocus);
    zone.installEventFilter(&fenetre);
    // Qt delivers a scroll area's mouse events to its viewport and keys to the area with the
    // focus, so the window has to filter both.
    zone.viewport()->installEventFilter(&fenetre);
    fenetre.setFocusProxy(&zone);
    // Each connection keeps its own copy. The handler must be set, as calling an empty
    // std::function throws.
    const std::function<void()> defilement = std::move(gestes.defilement);
    QObject::connect(zone.horizontalScrollBar(), &QScrollBar::valueChanged, &fenetre, [defilement] { defilement(); });
    QObject::connect(zone.verticalScrollBar(), &QScrollBar::valueChanged, &fenetre, [defilement] { defilement(); });
}
