#include "toolbar/zbBarFenetres.h"

#include <algorithm>

#include <QApplication>
#include <QWindow>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace toolbar {

namespace {
void (*g_lecteur)(int) = nullptr;
}

QRect GetWorkArea(const QPoint& screenPoint)
{
    QScreen* ecran = QGuiApplication::screenAt(screenPoint);
    if (!ecran) {
        // The nearest screen: the one whose area is closest to the point.
        long long meilleure = -1;
        for (QScreen* s : QGuiApplication::screens()) {
            QRect g = s->geometry();
            long long dx = std::max({0, g.left() - screenPoint.x(), screenPoint.x() - g.right()});
            long long dy = std::max({0, g.top() - screenPoint.y(), screenPoint.y() - g.bottom()});
            long long d = dx * dx + dy * dy;
            if (meilleure < 0 || d < meilleure) {
                meilleure = d;
                ecran = s;
            }
        }
    }
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

bool LeftButtonPressed()
{
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

bool RightButtonPressed()
{
    return QGuiApplication::mouseButtons() & Qt::RightButton;
}

bool HasAsParent(const QWidget* widget, const QWidget* parent)
{
    if (!widget || !parent)
        return false;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w == parent)
            return true;
    return false;
}

QWidget* WindowFromPointEx(const QPoint& screenPoint)
{
    if (QWidget* w = QApplication::widgetAt(screenPoint))
        return w;
    // Nothing the mouse can reach: a shadow may cover the point. The window system
    // finds the strip's window whatever its input shape, so it steps aside for the lookup.
    QWindow* fenetre = QGuiApplication::topLevelAt(screenPoint);
    for (QWidget* t : QApplication::topLevelWidgets())
        if (fenetre && t->windowHandle() == fenetre && t->inherits("toolbar::TzbBarShadowPart")) {
            t->hide();
            QWidget* sous = WindowFromPointEx(screenPoint);
            t->show();
            return sous;
        }
    return nullptr;
}

QFont CreateEditFont(const QFont& font, bool useSystemHeight)
{
    QFont f = font;
    if (useSystemHeight) {
        QFont petit = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
        int pixels = petit.pixelSize() > 0 ? petit.pixelSize() : QFontInfo(petit).pixelSize();
        f.setPixelSize(std::max(11, pixels));
    }
    return f;
}

void PlaySound(int index)
{
    if (g_lecteur && (index == 0 || index == 1))
        g_lecteur(index);
}

void zbBarSetSoundPlayer(void (*player)(int index))
{
    g_lecteur = player;
}

} // namespace toolbar
