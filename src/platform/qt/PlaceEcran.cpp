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
            // A maximised owner has lost its borders to the window manager,
            // the one above its title bar too; a window of its own keeps
            // them, at least a pixel.
            if (proprietaire->isMaximized() && !m.isNull())
                m = QMargins(std::max(m.left(), 1), m.top() + (m.left() == 0 ? 1 : 0), std::max(m.right(), 1),
                             std::max(m.bottom(), 1));
            return m;
        }
    return {};
}

QPoint PositionPourCadre(QPoint coin, const QMargins& marges, bool encadree)
{
    return encadree ? coin : coin + QPoint(marges.left(), marges.top());
}

bool SurLesEcrans(const QRect& cadre)
{
    QRegion zones;
    for (const QScreen* e : QGuiApplication::screens())
        zones += e->availableGeometry();
    return !zones.isEmpty() && QRegion(cadre).subtracted(zones).isEmpty();
}

namespace {

// Made by Qt, not framed yet by the window manager: a move places its client.
bool Encadree(const QWidget* fenetre)
{
    if (!fenetre->testAttribute(Qt::WA_WState_Created))
        return true;
    const QWindow* w = fenetre->windowHandle();
    return !w || !w->frameMargins().isNull();
}

} // namespace

void PlacerCadre(QWidget* fenetre, QPoint coin)
{
    const QPoint p = PositionPourCadre(coin, MargesCadre(fenetre), Encadree(fenetre));
    if (p != fenetre->pos())
        fenetre->move(p);
}

void PlacerDansEcran(QWidget* fenetre, QPoint coin, bool redimensionner)
{
    const QMargins marges = MargesCadre(fenetre);
    // The window's size leaves its frame out.
    const QRect cadre(coin, fenetre->size().grownBy(marges));
    QRect dedans = cadre;
    if (!SurLesEcrans(cadre)) {
        const QSize tailleMin = fenetre->minimumSize().grownBy(marges);
        dedans = CadreDansZone(cadre, ZoneEcranDe(cadre), redimensionner, tailleMin);
    }
    if (dedans.size() != cadre.size())
        fenetre->resize(dedans.size().shrunkBy(marges));
    PlacerCadre(fenetre, dedans.topLeft());
}

void RamenerDansEcran(QWidget* fenetre, bool redimensionner)
{
    // The position of a window is its frame's, its size is its client's.
    if (SurLesEcrans(QRect(fenetre->pos(), fenetre->size().grownBy(MargesCadre(fenetre)))))
        return;
    PlacerDansEcran(fenetre, fenetre->pos(), redimensionner);
}

} // namespace platform
