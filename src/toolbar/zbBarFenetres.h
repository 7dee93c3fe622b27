#pragma once
// Unit services that ask the window system: screens, the mouse, the widget tree,
// the font of in-bar edits and the menu sounds.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringList>

class QWidget;

namespace toolbar {

// The work area (screen without panels) of the screen nearest the point.
QRect GetWorkArea(const QPoint& screenPoint);
// The logical left / right mouse button is down.
bool LeftButtonPressed();
bool RightButtonPressed();
// True when parent is an ancestor of widget (a widget is not its own ancestor).
bool HasAsParent(const QWidget* widget, const QWidget* parent);
// The deepest visible widget under a screen point, or nullptr.
QWidget* WindowFromPointEx(const QPoint& screenPoint);
// The font of in-bar edits: a copy of the font, or, with useSystemHeight, the
// font at the height of the system's small texts but never below 11 pixels.
QFont CreateEditFont(const QFont& font, bool useSystemHeight);

// The menu sounds: 0 a menu opens ("MenuPopup"), 1 a menu command runs ("MenuCommand").
// They play through the desktop's sound theme (its "menu-popup" and "menu-click"
// sounds) where a theme and its player are installed, without waiting; silent
// otherwise. A program may install its own player instead.
void PlaySound(int index);
void zbBarSetSoundPlayer(void (*player)(int index));
// The command that plays a menu sound through the desktop's sound theme; false when
// the player or the theme's sound is missing (the sound is then silent).
bool zbBarThemeSoundCommand(int index, QString& program, QStringList& arguments);

} // namespace toolbar
