/*
 * Answers the framework's questions about screens, mouse buttons and widgets, makes the font of
 * in-bar edits and plays the menu sounds. The lookups go straight to Qt and keep nothing. The
 * sounds do keep state: PlaySound hands the index to the installed player if there is one, and
 * otherwise runs the commands that zbBarThemeSoundCommand found on the first such call.
 */
#include "toolbar/zbBarFenetres.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/PlaceEcran.h"

namespace toolbar {

namespace {
// Null means that the sounds go through the desktop's theme.
void (*g_lecteur)(int) = nullptr;
}

QRect GetWorkArea(const QPoint& screenPoint)
{
    return platform::ZoneEcranDe(QRect(screenPoint, QSize(1, 1)));
}

// Qt updates this state as it handles events, so it reflects the last mouse event processed rather
// than the device at this instant.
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
    // parentWidget also leads from a window to the widget that owns it, so a popup counts as a
    // descendant of its owner.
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
            // The search calls itself while the strip is hidden, so overlapping strips are passed
            // one after the other and each is shown again on the way back.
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
        // pixelSize() is -1 for a font sized in points; QFontInfo then gives the size really used.
        // A result of 9 pixels is raised to 11, one of 14 stays.
        int pixels = petit.pixelSize() > 0 ? petit.pixelSize() : QFontInfo(petit).pixelSize();
        f.setPixelSize(std::max(11, pixels));
    }
    return f;
}

// The two outputs are written only on success; on false they keep what the caller put in them.
bool zbBarThemeSoundCommand(int index, QString& program, QStringList& arguments)
{
    if (index != 0 && index != 1)
        return false;
    // The freedesktop names of the two system events.
    const QString nom = index == 0 ? QStringLiteral("menu-popup") : QStringLiteral("menu-click");
    const QString lecteur = QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
    if (lecteur.isEmpty())
        return false;
    bool theme = false;
    for (const QString& donnees : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir sons(donnees + QStringLiteral("/sounds"));
        for (const QString& t : sons.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir stereo(sons.filePath(t) + QStringLiteral("/stereo"));
            // Any extension matches, and a sound in any installed theme is enough, not just in the
            // one selected.
            if (!stereo.entryList({nom + QStringLiteral(".*")}, QDir::Files).isEmpty())
                theme = true;
        }
    }
    if (!theme)
        return false;
    program = lecteur;
    arguments = {QStringLiteral("-i"), nom};
    return true;
}

void PlaySound(int index)
{
    if (index != 0 && index != 1)
        return;
    if (g_lecteur) {
        g_lecteur(index);
        return;
    }
    // Looked up once: a menu opening must not search the disk each time.
    static struct Commande {
        bool ok[2] = {false, false};
        QString programme[2];
        QStringList arguments[2];
    } commande = [] {
        // Both commands are searched for on the first call without an installed player; a theme
        // installed later is noticed only when the program runs again.
        Commande c;
        for (int i = 0; i < 2; ++i)
            c.ok[i] = zbBarThemeSoundCommand(i, c.programme[i], c.arguments[i]);
        return c;
    }();
    if (commande.ok[index])
        QProcess::startDetached(commande.programme[index], commande.arguments[index]);
}

// Passing nullptr returns to the theme's sounds.
void zbBarSetSoundPlayer(void (*player)(int index))
{
    g_lecteur = player;
}

} // namespace toolbar
