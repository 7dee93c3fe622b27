#pragma once
// The extra item kinds: their shared resources (the two marks of the font-name
// combo, the shared colour and font dialogs, the first day of the week, the
// captions of the today and clear buttons) and their registration with the
// item-kind registry. TzbBarWindows starts the unit with the framework's own
// kinds and ends it with them.
#include <string>

#include <QImage>
#include <QLocale>

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

// Runs once (guarded by a count): creates the resources, registers the kinds in order.
void zbBarExtItemsStartUp();
// When the count returns: unregisters the kinds in reverse order, frees the resources.
void zbBarExtItemsShutDown();

// 13 x 13 marks of TrueType (scalable outline) families and of the other families.
const QImage& zbBarTrueTypeMark();
const QImage& zbBarNonTrueTypeMark();
// The 16 x 16 default glyph of a kind: "ZBBARCOLORCOMBO", "ZBBARFONTNAMECOMBO", "ZBBARIMAGECOMBO",
// "ZBBARDATECOMBO", "ZBBARTREEVIEWCOMBO" (a null image for another name).
QImage zbBarExtGlyph(const std::string& name);

// The shared dialogs, without parent; they keep their settings between uses.
QColorDialog* zbBarGetColorDialog();
QFontDialog* zbBarGetFontDialog();

// 0 = Sunday .. 6 = Saturday, from the locale at unit start.
int zbBarFirstDayOfWeek();
int zbBarFirstDayOfWeekOf(const QLocale& locale);
const std::string& zbBarTodayText();
const std::string& zbBarClearText();

// Dialogs shown modally by the kinds go through this (tests answer in place of the user).
// The handler receives the dialog and returns its result (QDialog::Accepted or Rejected).
using TzbBarDialogRunner = int (*)(QDialog& dialog);
void zbBarSetDialogRunner(TzbBarDialogRunner runner);
int zbBarRunDialog(QDialog& dialog);

// Titles a combo's dialog with the string of that id and sets it in the bars' font.
void zbBarPrepareDialog(QDialog& dialog, int titleId);
// The size of the OK and "Annuler" buttons of a combo's dialog and the gap between its
// parts, measured in the dialog's font: twelve digits wide, five thirds of a line
// high, a quarter of that height apart.
struct TzbBarDialogMetrics {
    int buttonWidth;
    int buttonHeight;
    int gap;
};
TzbBarDialogMetrics zbBarDialogMetrics(const QDialog& dialog);

// The OK (default, accepts) and "Annuler" (rejects) buttons of a combo's dialog, made
// after its other controls so that they come last in the tab order; the caller places them.
struct TzbBarDialogButtons {
    QPushButton* ok;
    QPushButton* annuler;
};
TzbBarDialogButtons zbBarDialogOKCancel(QDialog& dialog);

} // namespace toolbar
