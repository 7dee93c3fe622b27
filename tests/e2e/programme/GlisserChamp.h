#pragma once
// The editors' move tool on a field of the document ("Déplacer un objet"):
// a press on the field where the user sees it, dragged with the left button
// held so that its anchor lands on `vers`, then released. For the footprint
// and symbol editors' document windows, which find a field the same way.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>

#include <tuple>

#include "foundation/Types.h"

// False when no point near the field's anchor takes it.
template <typename Fenetre>
bool GlisserChamp(Fenetre& w, int i, TPoint ancre, TPoint vers)
{
    QWidget* v = w.SB->viewport();
    const TPoint a = w.GrilleToScreen(ancre), b = w.GrilleToScreen(vers);
    for (int dy = -40; dy <= 40; dy += 2)
        for (int dx = 0; dx <= 80; dx += 2)
            if (w.ChercherChamp(a.X + dx, a.Y + dy) == i) {
                const QPoint depart(a.X + dx, a.Y + dy), arrivee(b.X + dx, b.Y + dy);
                for (auto [t, bouton, tenus, px] :
                     {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(), depart},
                      std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton), depart},
                      std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::LeftButton), (depart + arrivee) / 2},
                      std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::LeftButton), arrivee},
                      std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(), arrivee}}) {
                    QMouseEvent ev(t, QPointF(px), QPointF(v->mapToGlobal(px)), bouton, tenus, Qt::NoModifier);
                    QApplication::sendEvent(v, &ev);
                }
                return true;
            }
    return false;
}
