/*
 * Keeps one set of resources shared by the extra item kinds and hands it out through free
 * functions. A start count rules its life: the first zbBarExtItemsStartUp draws the marks, reads
 * the locale and the captions and registers the kinds, and the matching last zbBarExtItemsShutDown
 * undoes this. In between, the getters return references into that state, and the colour and font
 * dialogs are built when first asked for. A combo's own dialog is titled, measured and given its
 * buttons by the helpers here, then run through zbBarRunDialog, which a program can redirect.
 */
#include "toolbar/zbBarExtItems.h"

#include <memory>

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include "toolbar/zbBarColorCombo.h"
#include "toolbar/zbBarControlContainer.h"
#include "toolbar/zbBarDateCombo.h"
#include "toolbar/zbBarEditView.h"
#include "toolbar/zbBarTreeViewCombo.h"
#include "toolbar/zbBarFontNameCombo.h"
#include "toolbar/zbBarImageCombo.h"
#include "toolbar/zbBarInPlaceSubItem.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarLargeButton.h"
#include "toolbar/zbBarMRUListItem.h"
#include "toolbar/zbBarSpinEdit.h"
#include "toolbar/zbBarStatic.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarToolbarsListItem.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
// compte is the number of starts not yet matched by a shutdown; the resources hold real values
// only while it is above zero. executer lies outside that cycle: neither the start nor the
// shutdown touches it.
struct Unite {
    int compte = 0;
    QImage trueType;
    QImage autre;
    std::unique_ptr<QColorDialog> couleur;
    std::unique_ptr<QFontDialog> police;
    int premierJour = 0;
    std::string aujourdhui;
    std::string raz;
    TzbBarDialogRunner executer = nullptr;
    // A dialog left at the program's end outlives the application: it is not deleted then.
    ~Unite()
    {
        if (!QCoreApplication::instance()) {
            (void)couleur.release();
            (void)police.release();
        }
    }
};
Unite& U()
{
    // Built on the first call, so the order in which the program's static objects are initialised
    // does not matter.
    static Unite u;
    return u;
}

// The fuchsia corner colour is the transparent colour of the glyphs.
const QColor Transparent(255, 0, 255);

// Format_RGB32 carries no alpha, so the parts to be left out when drawing have to keep the fuchsia
// fill.
QImage Marque(bool trueType)
{
    QImage m(13, 13, QImage::Format_RGB32);
    m.fill(Transparent);
    QPainter p(&m);
    if (trueType) {
        // Two overlapping letters T, grey behind, black in front.
        auto t = [&](int x, int y, const QColor& c) {
            // A bar of 7 x 2 on a stem of 2 x 6. Placed at (5, 4) the letter covers x 5 to 11 and
            // y 4 to 11, inside the 13 x 13 image.
            p.fillRect(x, y, 7, 2, c);
            p.fillRect(x + 3, y + 2, 2, 6, c);
        };
        t(0, 1, QColor(128, 128, 128));
        t(5, 4, QColor(0, 0, 0));
    } else {
        // A printer: paper above a box.
        p.fillRect(3, 1, 7, 4, QColor(255, 255, 255));
        p.setPen(QColor(0, 0, 0));
        // drawRect covers one pixel more than its size each way: 6 by 4 reaches x 3 to 9 and y 1
        // to 5, as wide as the 7-pixel fill. The box drawn next covers the paper's bottom edge at
        // y 5.
        p.drawRect(3, 1, 6, 4);
        p.fillRect(1, 5, 11, 5, QColor(128, 128, 128));
        p.drawRect(1, 5, 10, 5);
        p.fillRect(3, 8, 7, 3, QColor(255, 255, 255));
    }
    return m;
}
} // namespace

QImage zbBarExtGlyph(const std::string& name)
{
    QImage g(16, 16, QImage::Format_RGB32);
    g.fill(Transparent);
    QPainter p(&g);
    p.setPen(QColor(0, 0, 0));
    // The frame and drop-down arrow common to the five glyphs. It has to be drawn before a kind's
    // own marks, because its white brush fills the whole interior.
    auto combo = [&] {
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(1, 4, 13, 8);
        // The grey button spans x 10 to 13 and y 5 to 11, so it stays within the frame's right
        // edge at x 14 and bottom edge at y 12.
        p.fillRect(10, 5, 4, 7, QColor(192, 192, 192));
        p.fillRect(11, 8, 3, 1, QColor(0, 0, 0));
        p.fillRect(12, 9, 1, 1, QColor(0, 0, 0));
    };
    if (name == "ZBBARCOLORCOMBO") {
        combo();
        p.fillRect(3, 6, 3, 4, QColor(255, 0, 0));
        p.fillRect(6, 6, 3, 4, QColor(0, 160, 0));
    } else if (name == "ZBBARFONTNAMECOMBO") {
        combo();
        p.fillRect(3, 6, 5, 1, QColor(0, 0, 0));
        p.fillRect(5, 7, 1, 3, QColor(0, 0, 0));
    } else if (name == "ZBBARIMAGECOMBO") {
        combo();
        p.fillRect(3, 6, 5, 4, QColor(0, 128, 192));
        p.fillRect(4, 8, 2, 2, QColor(0, 128, 0));
    } else if (name == "ZBBARDATECOMBO") {
        combo();
        // Three bars one pixel wide, at x 3, 5 and 7.
        for (int i = 0; i < 3; ++i)
            p.fillRect(3 + 2 * i, 6, 1, 4, QColor(0, 0, 128));
    } else if (name == "ZBBARTREEVIEWCOMBO") {
        combo();
        p.fillRect(3, 6, 1, 4, QColor(0, 0, 0));
        p.fillRect(4, 9, 3, 1, QColor(0, 0, 0));
    } else {
        return QImage();
    }
    return g;
}

// A null image before the first start and after the last shutdown, so a caller tests isNull before
// drawing it.
const QImage& zbBarTrueTypeMark()
{
    return U().trueType;
}

const QImage& zbBarNonTrueTypeMark()
{
    return U().autre;
}

// Returns nullptr when no start is in effect, so callers must test the result. The shared state
// owns the dialog and deletes it at the last shutdown; do not delete it or keep the pointer beyond
// that.
QColorDialog* zbBarGetColorDialog()
{
    Unite& u = U();
    if (!u.couleur && u.compte > 0)
        u.couleur = std::make_unique<QColorDialog>();
    return u.couleur.get();
}

QFontDialog* zbBarGetFontDialog()
{
    Unite& u = U();
    if (!u.police && u.compte > 0)
        u.police = std::make_unique<QFontDialog>();
    return u.police.get();
}

// The remainder changes Sunday alone: Monday 1 stays 1, Saturday 6 stays 6, Sunday 7 becomes 0.
int zbBarFirstDayOfWeekOf(const QLocale& locale)
{
    // Qt counts Monday 1 .. Sunday 7; here Sunday is 0.
    return static_cast<int>(locale.firstDayOfWeek()) % 7;
}

// Read once at the first start; a later change of the default locale is not seen until the unit is
// started afresh.
int zbBarFirstDayOfWeek()
{
    return U().premierJour;
}

// A reference into the shared state, which the last shutdown clears: copy the text to keep it
// longer.
const std::string& zbBarTodayText()
{
    return U().aujourdhui;
}

const std::string& zbBarClearText()
{
    return U().raz;
}

// Passing nullptr brings back the dialog's own exec().
void zbBarSetDialogRunner(TzbBarDialogRunner runner)
{
    U().executer = runner;
}

int zbBarRunDialog(QDialog& dialog)
{
    if (TzbBarDialogRunner r = U().executer)
        return r(dialog);
    return dialog.exec();
}

// Call this before zbBarDialogMetrics, which measures with the font set here.
void zbBarPrepareDialog(QDialog& dialog, int titleId)
{
    dialog.setWindowTitle(QString::fromStdString(zbBarLoadStr(titleId)));
    dialog.setFont(zbBarFont());
}

TzbBarDialogMetrics zbBarDialogMetrics(const QDialog& dialog)
{
    const QFontMetrics fm(dialog.font());
    // The product is formed before the division: a line height of 15 gives 15 * 5 / 3 = 25, and a
    // gap of 25 / 4 = 6.
    const int ch = fm.height() * 5 / 3;
    return {12 * fm.horizontalAdvance(QLatin1Char('0')), ch, ch / 4};
}

// Both buttons are children of the dialog and are deleted with it, so the returned pointers are
// only for placing them.
TzbBarDialogButtons zbBarDialogOKCancel(QDialog& dialog)
{
    auto* ok = new QPushButton(QString::fromStdString(zbBarLoadStr(39453)), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* annuler = new QPushButton(QString::fromStdString(zbBarLoadStr(39454)), &dialog);
    QObject::connect(annuler, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {ok, annuler};
}

namespace {
// The kinds in their registration order (unregistered last first).
void Enregistrer()
{
    zbBarRegisterItem<TzbBarStatic, TzbBarStaticControl>("TzbBarStatic", true);
    zbBarRegisterItem<TzbBarLargeButton, TzbBarLargeButtonControl>("TzbBarLargeButton", true);
    zbBarRegisterWindowItem<TzbBarColorCombo, TzbBarColorComboControl>("TzbBarColorCombo");
    // Registered with the plain TzbBarComboControl, while the other four combos have a control
    // class of their own.
    zbBarRegisterWindowItem<TzbBarFontNameCombo, TzbBarComboControl>("TzbBarFontNameCombo");
    zbBarRegisterWindowItem<TzbBarDateCombo, TzbBarDateComboControl>("TzbBarDateCombo");
    zbBarRegisterWindowItem<TzbBarTreeViewCombo, TzbBarTreeViewComboControl>("TzbBarTreeViewCombo");
    zbBarRegisterWindowItem<TzbBarImageCombo, TzbBarImageComboControl>("TzbBarImageCombo");
    zbBarRegisterItem<TzbBarToolbarsListItem, TzbBarToolbarsListItemControl>("TzbBarToolbarsListItem", true);
    zbBarRegisterWindowItem<TzbBarSpinEdit, TzbBarSpinEditControl>("TzbBarSpinEdit");
    zbBarRegisterItem<TzbBarControlContainerItem, TzbBarControlContainerControl>("TzbBarControlContainerItem", true);
    zbBarRegisterItem<TzbBarProgressItem, TzbBarProgressControl>("TzbBarProgressItem", true);
    zbBarRegisterItem<TzbBarMRUListItem, TzbBarContainerItemControl>("TzbBarMRUListItem", true);
    zbBarRegisterItem<TzbBarInPlaceSubItem, TzbBarInPlaceSubItemControl>("TzbBarInPlaceSubItem", true);
}
// The exact mirror of Enregistrer: a kind added there needs its line here, at the mirrored place.
void Desenregistrer()
{
    zbBarUnregisterItem(typeid(TzbBarInPlaceSubItem));
    zbBarUnregisterItem(typeid(TzbBarMRUListItem));
    zbBarUnregisterItem(typeid(TzbBarProgressItem));
    zbBarUnregisterItem(typeid(TzbBarControlContainerItem));
    zbBarUnregisterItem(typeid(TzbBarSpinEdit));
    zbBarUnregisterItem(typeid(TzbBarToolbarsListItem));
    zbBarUnregisterItem(typeid(TzbBarImageCombo));
    zbBarUnregisterItem(typeid(TzbBarTreeViewCombo));
    zbBarUnregisterItem(typeid(TzbBarDateCombo));
    zbBarUnregisterItem(typeid(TzbBarFontNameCombo));
    zbBarUnregisterItem(typeid(TzbBarColorCombo));
    zbBarUnregisterItem(typeid(TzbBarLargeButton));
    zbBarUnregisterItem(typeid(TzbBarStatic));
}
} // namespace

void zbBarExtItemsStartUp()
{
    Unite& u = U();
    // The test sees the count before the increment, so only the call that finds 0 builds the
    // resources; nested starts just raise it.
    if (u.compte++ > 0)
        return;
    u.trueType = Marque(true);
    u.autre = Marque(false);
    // The dialogs are made when first asked for: a QColorDialog needs the application.
    u.premierJour = zbBarFirstDayOfWeekOf(QLocale());
    u.aujourdhui = zbBarLoadStr(39450);
    u.raz = zbBarLoadStr(39451);
    // Registered last, so that the marks, first day and captions are ready once the registry knows
    // the kinds.
    Enregistrer();
}

void zbBarExtItemsShutDown()
{
    Unite& u = U();
    // A shutdown without a start leaves the count at 0 instead of making it negative. After two
    // starts, the first shutdown lowers the count to 1 and returns here.
    if (u.compte == 0 || --u.compte > 0)
        return;
    // The kinds leave the registry before the resources they draw on are freed.
    Desenregistrer();
    u.police.reset();
    u.couleur.reset();
    u.autre = QImage();
    u.trueType = QImage();
    u.aujourdhui.clear();
    u.raz.clear();
}

} // namespace toolbar
