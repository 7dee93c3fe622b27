#include "platform/qt/PlaceEcran.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>

namespace platform {

QPoint PositionBornee(int x, int y)
{
    // Qt's own bound on a window's size: a rectangle of that size starting
    // there still fits in an int.
    constexpr int Limite = QWIDGETSIZE_MAX;
    return {std::clamp(x, -Limite, Limite), std::clamp(y, -Limite, Limite)};
}

QRect CadreDansZone(QRect cadre, const QRect& zone, bool redimensionner, const QSize& tailleMin)
{
    if (zone.isEmpty() || zone.contains(cadre))
        return cadre;
    if (redimensionner)
        cadre.setSize(cadre.size().boundedTo(zone.size()).expandedTo(tailleMin));
    // Right and bottom first, so that the top-left corner wins for a window
    // larger than the zone.
    if (cadre.right() > zone.right())
        cadre.moveRight(zone.right());
    if (cadre.bottom() > zone.bottom())
        cadre.moveBottom(zone.bottom());
    if (cadre.left() < zone.left())
        cadre.moveLeft(zone.left());
    if (cadre.top() < zone.top())
        cadre.moveTop(zone.top());
    return cadre;
}

QRect ZoneEcranDe(const QRect& cadre)
{
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    const QScreen* choisi = nullptr;
    for (const QScreen* e : ecrans)
        if (!choisi && e->geometry().contains(cadre.center()))
            choisi = e;
    if (!choisi) {
        int64_t meilleure = 0;
        for (const QScreen* e : ecrans) {
            const QRect commun = e->geometry().intersected(cadre);
            const int64_t aire = int64_t(commun.width()) * commun.height();
            if (aire > meilleure) {
                meilleure = aire;
                choisi = e;
            }
        }
    }
    if (!choisi) {
        int64_t meilleure = -1;
        const QPoint c = cadre.center();
        for (const QScreen* e : ecrans) {
            const QRect g = e->geometry();
            const int64_t dx = std::max({0, g.left() - c.x(), c.x() - g.right()});
            const int64_t dy = std::max({0, g.top() - c.y(), c.y() - g.bottom()});
            if (meilleure < 0 || dx * dx + dy * dy < meilleure) {
                meilleure = dx * dx + dy * dy;
                choisi = e;
            }
        }
    }
    if (!choisi)
        choisi = QGuiApplication::primaryScreen();
    return choisi ? choisi->availableGeometry() : QRect();
}

QMargins MargesCadre(const QWidget* fenetre)
{
    if (fenetre->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const QWindow* w = fenetre->windowHandle(); w && !w->frameMargins().isNull())
        return w->frameMargins();
    const QWidget* proprietaire = fenetre->parentWidget() ? fenetre->parentWidget()->window() : nullptr;
    if (proprietaire && !proprietaire->windowFlags().testFlag(Qt::FramelessWindowHint))
        if (const QWindow* w = proprietaire->windowHandle()) {
            QMargins m = w->frameMargins();
            // A maximised owner has lost its side borders to the window
            // manager; a window of its own keeps them, at least a pixel.
            if (proprietaire->isMaximized() && !m.isNull())
                m = QMargins(std::max(m.left(), 1), m.top(), std::max(m.right(), 1), std::max(m.bottom(), 1));
            return m;
        }
    return {};
}

namespace {

// Inside the screens' work areas taken together: a window across two
// screens side by side is on the screen as much as one on a single screen.
bool SurLesEcrans(const QRect& cadre)
{
    QRegion zones;
    for (const QScreen* e : QGuiApplication::screens())
        zones += e->availableGeometry();
    return !zones.isEmpty() && QRegion(cadre).subtracted(zones).isEmpty();
}

} // namespace

void RamenerDansEcran(QWidget* fenetre, bool redimensionner)
{
    const QMargins marges = MargesCadre(fenetre);
    // The position of a window includes its frame, its size does not.
    const QRect cadre(fenetre->pos(), fenetre->size().grownBy(marges));
    if (SurLesEcrans(cadre))
        return;
    const QSize tailleMin = fenetre->minimumSize().grownBy(marges);
    const QRect dedans = CadreDansZone(cadre, ZoneEcranDe(cadre), redimensionner, tailleMin);
    if (dedans.size() != cadre.size())
        fenetre->resize(dedans.size().shrunkBy(marges));
    if (dedans.topLeft() != cadre.topLeft())
        fenetre->move(dedans.topLeft());
}

} // namespace platform
