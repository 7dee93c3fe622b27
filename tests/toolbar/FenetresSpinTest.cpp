// The spin edit: its number rules, its buttons painted on the bar, the keys and
// the mouse repeat on the virtual clock.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSpinEdit.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {
namespace {

// Checks the spin edit at three levels: the number rules on bare items, the sizes of the button
// column, and a live control driven by mouse and keyboard. Pressing a button or an arrow key
// changes the current value at once, while the kept text changes only when Enter ends the edit.
// The mouse repeat runs on a virtual clock that the tests advance themselves, so each step can be
// checked to the millisecond without waiting. A last test stacks pictures of the bar and the menu
// and compares them with a reference for each of two styles.
TEST(FenetresSpin, ReglesDesNombresEnTable)
{
    struct Cas {
        const char* nom;
        // Runs on a new item whose text is "0"; texte is what Text() must give afterwards.
        std::function<void(TzbBarSpinEdit&)> faire;
        std::string texte;
    };
    // With the integer type, numbers set by value lose their fraction toward zero, so 3.9 gives 3
    // and -3.9 gives -3, not -4. A new item has no limits, which is why -12345 passes.
    const std::vector<Cas> cas = {
        {"sans limites tout passe", [](TzbBarSpinEdit& s) { s.SetText("-12345"); }, "-12345"},
        {"limites 5 et 5",
         [](TzbBarSpinEdit& s) {
             // Equal limits still bind: both 100 and -3 end up as 5.
             s.SetMinValue(5);
             s.SetMaxValue(5);
             s.SetValue(100);
             s.SetText("-3");
         },
         "5"},
        {"entier 3.9", [](TzbBarSpinEdit& s) { s.SetValue(3.9); }, "3"},
        {"entier -3.9", [](TzbBarSpinEdit& s) { s.SetValue(-3.9); }, "-3"},
        {"lettres refusées",
         [](TzbBarSpinEdit& s) {
             // A text that is not a number is refused outright, leaving the previous 7 rather than
             // going back to 0.
             s.SetText("7");
             s.SetText("abc");
         },
         "7"},
        {"au-delà du maximum",
         [](TzbBarSpinEdit& s) {
             // A valid number out of range is not refused but brought to the nearest limit, here
             // from 500 to 100.
             s.SetMaxValue(100);
             s.SetText("500");
         },
         "100"},
        {"suffixe",
         [](TzbBarSpinEdit& s) {
             // Despite its name, the prefix follows the number unless its place is set to ppStart,
             // as the next case does.
             s.SetPrefix(" kg");
             s.SetValue(12);
         },
         "12 kg"},
        {"préfixe en tête",
         [](TzbBarSpinEdit& s) {
             s.SetValue(12);
             s.SetPrefix("n=");
             s.SetPrefixPlace(ppStart);
         },
         "n=12"},
        {"texte avec suffixe", [](TzbBarSpinEdit& s) {
             // The suffix is taken off before the number is read and added again afterwards, so it
             // does not appear twice.
             s.SetPrefix(" kg");
             s.SetText("8 kg");
         }, "8 kg"},
        {"entier trop grand refusé",
         [](TzbBarSpinEdit& s) {
             // Too large for a 32-bit integer, this text is refused and 4 stays. The same excess
             // given through SetValue, in the next case, is brought to 2147483647 instead.
             s.SetText("4");
             s.SetText("99999999999");
         },
         "4"},
        {"1e12 en entier", [](TzbBarSpinEdit& s) { s.SetValue(1e12); }, "2147483647"},
        {"réel trois pas de 0.1",
         [](TzbBarSpinEdit& s) {
             // Adding 0.1 three times in binary floating point gives 0.30000000000000004; the text
             // must still read "0.3".
             s.SetValueType(svtFloat);
             s.SetIncrement(0.1);
             for (int i = 0; i < 3; ++i)
                 s.ButtonClick(sebUp);
         },
         "0.3"},
        {"réel vers entier",
         [](TzbBarSpinEdit& s) {
             s.SetValueType(svtFloat);
             s.SetValue(0.5);
             s.SetMinValue(-2.7);
             s.SetValueType(svtInteger);
         },
         "0"},
        {"entier refuse un texte décimal",
         [](TzbBarSpinEdit& s) {
             // Text is held to a stricter rule than a number: "2.5" is refused, whereas SetValue
             // would drop the fraction.
             s.SetText("2");
             s.SetText("2.5");
         },
         "2"},
        {"pas vers le bas sous le minimum",
         [](TzbBarSpinEdit& s) {
             // From 0 the first step reaches -1, and the second one stays there.
             s.SetMinValue(-1);
             s.SetMaxValue(3);
             s.ButtonClick(sebDown);
             s.ButtonClick(sebDown);
         },
         "-1"},
    };
    Galerie g;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TzbBarSpinEdit s(g.forme.get());
        EXPECT_EQ(s.Text(), "0");
        c.faire(s);
        EXPECT_EQ(s.Text(), c.texte);
    }
    TzbBarSpinEdit s(g.forme.get());
    s.SetValue(1e12);
    EXPECT_EQ(s.Value(), 2147483647.0);
    // An increment must be positive: 0 and -0.5 both become 1. The integer type also drops the
    // fraction, so 2.9 becomes 2.
    s.SetIncrement(0);
    EXPECT_EQ(s.Increment(), 1);
    s.SetIncrement(2.9);
    EXPECT_EQ(s.Increment(), 2);
    s.SetValueType(svtFloat);
    s.SetIncrement(-0.5);
    EXPECT_EQ(s.Increment(), 1);
    // The minimum follows a lower maximum down, the maximum a higher minimum up.
    s.SetMinValue(10);
    EXPECT_EQ(s.MaxValue(), 10);
    s.SetMaxValue(4);
    EXPECT_EQ(s.MinValue(), 4);
    // The value moves with the limits: once both are 4, no other number is possible.
    EXPECT_EQ(s.Text(), "4");
    // A text that does not convert reads as the minimum.
    EXPECT_EQ(s.ValueOfText("abc"), 4);
    int clics = 0;
    s.OnButtonClick = [&](TzbBarSpinEdit* e, TzbBarSpinEditButton b) {
        EXPECT_EQ(e, &s);
        EXPECT_EQ(b, sebDown);
        ++clics;
    };
    // The handler is called even though both limits are 4 and the step cannot change the value.
    s.ButtonClick(sebDown);
    EXPECT_EQ(clics, 1);
}

TEST(FenetresSpin, EnregistreALaPlaceDeSaTable)
{
    Galerie g;
    std::vector<std::string> ordre;
    for (const TzbBarItemKind& k : zbBarItemKinds())
        ordre.push_back(k.className);
    // A name that is not registered gives the size of the list, past every real position.
    auto pos = [&](const char* n) { return std::find(ordre.begin(), ordre.end(), n) - ordre.begin(); };
    // Checked first, since a missing name would count as coming after all the others and let some
    // order tests below pass wrongly.
    ASSERT_LT(pos("TzbBarSpinEdit"), static_cast<long>(ordre.size()));
    EXPECT_LT(pos("TzbBarImageCombo"), pos("TzbBarSpinEdit"));
    EXPECT_LT(pos("TzbBarSpinEdit"), pos("TzbBarProgressItem"));
    ASSERT_LT(pos("TzbBarMRUListItem"), static_cast<long>(ordre.size()));
    EXPECT_LT(pos("TzbBarProgressItem"), pos("TzbBarMRUListItem"));
    EXPECT_LT(pos("TzbBarImageCombo"), pos("TzbBarToolbarsListItem"));
    EXPECT_LT(pos("TzbBarToolbarsListItem"), pos("TzbBarSpinEdit"));
    ASSERT_LT(pos("TzbBarInPlaceSubItem"), static_cast<long>(ordre.size()));
    EXPECT_LT(pos("TzbBarMRUListItem"), pos("TzbBarInPlaceSubItem"));
    EXPECT_TRUE(zbBarFindItemKind("TzbBarSpinEdit")->visibleInCustomizing);
}

TEST(FenetresSpin, ColonneDesBoutons)
{
    using C = TzbBarSpinEditControl;
    // At height 22 the arrow size is 4, which makes an arrow 2 * 4 - 1 = 7 pixels wide in a column
    // of 19.
    EXPECT_EQ(C::ArrowSize(22), 4);
    EXPECT_EQ(2 * C::ArrowSize(22) - 1, 7);
    EXPECT_EQ(C::ButtonColumnWidth(22), 19);
    // The limit is exact: 40 pixels leave 21 beside the 19-pixel column and show the buttons, 39
    // do not.
    EXPECT_TRUE(C::ShowsButtons(40, 22));
    EXPECT_FALSE(C::ShowsButtons(39, 22));
    EXPECT_TRUE(C::ShowsButtons(200, 8));
    // Too low for an arrow: no buttons at any width.
    EXPECT_FALSE(C::ShowsButtons(200, 5));
}

// Gives null when the bar is missing or the control is not a spin edit; callers assert on it
// before use.
TzbBarSpinEditControl* ControleSpin(Galerie& g)
{
    TzbBarControl* w = g.BarreNommee("Extras");
    return w ? dynamic_cast<TzbBarSpinEditControl*>(g.CadreEmpreintes::Controle(w->ItemLinks(), "Spin")) : nullptr;
}

QPoint DansBouton(TzbBarControl* w, const QRect& zone, bool haut)
{
    const QPoint c = zone.center();
    // A point near the top or bottom edge stays clear of the line between the two buttons. The
    // zone is counted from the client area, so its origin is added to get window coordinates for
    // the mouse.
    return QPoint(c.x(), haut ? zone.top() + 2 : RBas(zone) - 3) + w->ClientArea().topLeft();
}

TEST(FenetresSpin, RepetitionALaSouris)
{
    Galerie g;
    auto* s = dynamic_cast<TzbBarSpinEdit*>(g.Item("Spin"));
    TzbBarControl* w = g.BarreNommee("Extras");
    TzbBarSpinEditControl* ctl = ControleSpin(g);
    ASSERT_TRUE(s && w && ctl);
    w->repaint();
    Traiter();
    const QRect zone = ctl->ButtonArea();
    // Fatal when empty, because the mouse points used below are derived from this zone.
    ASSERT_FALSE(zone.isEmpty());
    EXPECT_EQ(zone.width(), TzbBarSpinEditControl::ButtonColumnWidth(w->GetItemRect(ctl).height()) - 2);
    const QPoint haut = DansBouton(w, zone, true);
    // The wait before repeating is the double-click interval less 100 ms; after it, steps come
    // every 100 ms.
    const int delai = QApplication::doubleClickInterval() - 100;

    Deplacer(w, haut);
    Appuyer(w, haut);
    // At once, in edit mode, the upper button held.
    EXPECT_EQ(s->CurValue(), 1);
    EXPECT_TRUE(ctl->Focused());
    EXPECT_EQ(ctl->PressedButton(), sebUp);
    EXPECT_TRUE(ctl->ButtonDown());
    zbBarAdvanceTime(delai);
    // The end of the wait does not step by itself, it only starts the repeat timer. The next step
    // comes a full 100 ms later: none at 99, one at 100, then three more in 300 ms, from 2 to 5.
    EXPECT_EQ(s->CurValue(), 1);
    EXPECT_EQ(ctl->TimerId(), 2);
    zbBarAdvanceTime(99);
    EXPECT_EQ(s->CurValue(), 1);
    zbBarAdvanceTime(1);
    EXPECT_EQ(s->CurValue(), 2);
    zbBarAdvanceTime(300);
    EXPECT_EQ(s->CurValue(), 5);
    // Off the button the repeat pauses, back on it goes on.
    Deplacer(w, w->GetItemRect(ctl).topLeft() + w->ClientArea().topLeft() + QPoint(3, 3));
    EXPECT_FALSE(ctl->ButtonDown());
    zbBarAdvanceTime(500);
    // Five periods pass without a step while the cursor is off the button, although the mouse is
    // still held.
    EXPECT_EQ(s->CurValue(), 5);
    Deplacer(w, haut);
    EXPECT_TRUE(ctl->ButtonDown());
    zbBarAdvanceTime(100);
    EXPECT_EQ(s->CurValue(), 6);
    Relacher(w, haut);
    EXPECT_EQ(ctl->PressedButton(), sebNone);
    EXPECT_EQ(ctl->TimerId(), 0);
    zbBarAdvanceTime(1000);
    EXPECT_EQ(s->CurValue(), 6);

    // In edit mode the lower button steps down; Enter keeps the number.
    const QPoint bas = DansBouton(w, zone, false);
    Appuyer(w, bas);
    EXPECT_EQ(s->CurValue(), 5);
    Relacher(w, bas);
    Touche(QApplication::focusWidget(), Qt::Key_Return);
    // Only Enter brings the current value into the kept text; the steps above changed CurValue
    // alone.
    EXPECT_EQ(s->Text(), "5");
}

TEST(FenetresSpin, Touches)
{
    Galerie g;
    auto* s = dynamic_cast<TzbBarSpinEdit*>(g.Item("Spin"));
    TzbBarControl* w = g.BarreNommee("Extras");
    TzbBarSpinEditControl* ctl = ControleSpin(g);
    ASSERT_TRUE(s && w && ctl);
    Clic(w, ctl);
    ASSERT_TRUE(ctl->Focused());
    // Held as a plain widget, so its text is cleared below through the Qt property instead of a
    // cast.
    QWidget* edit = QApplication::focusWidget();
    ASSERT_EQ(edit, ctl->EditWindow());
    // Letters do not go in; digits and "-" (the minimum is negative) do.
    edit->setProperty("text", QString());
    Touche(edit, Qt::Key_A);
    Touche(edit, Qt::Key_Z);
    EXPECT_EQ(ctl->GetText(), "");
    // These events are built by hand so that each carries its character as well as its key code.
    QKeyEvent moins(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, "-");
    QApplication::sendEvent(edit, &moins);
    QKeyEvent sept(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(edit, &sept);
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, ".");
    QApplication::sendEvent(edit, &point);
    // The minus and the digit went in, while the period left no trace.
    EXPECT_EQ(ctl->GetText(), "-7");
    // Up steps and holds the upper button until the key goes up.
    ToucheEnfoncee(edit, Qt::Key_Up);
    EXPECT_EQ(ctl->GetText(), "-6");
    EXPECT_EQ(ctl->PressedButton(), sebUp);
    // Unlike a mouse press, a held key starts no repeat timer.
    EXPECT_EQ(ctl->TimerId(), 0);
    ToucheRelachee(edit, Qt::Key_Up);
    EXPECT_EQ(ctl->PressedButton(), sebNone);
    Touche(edit, Qt::Key_Down);
    Touche(edit, Qt::Key_Down);
    // Two steps down from -6. The item itself still says "0" until Enter is pressed.
    EXPECT_EQ(ctl->GetText(), "-8");
    EXPECT_EQ(s->Text(), "0");
    Touche(edit, Qt::Key_Return);
    EXPECT_EQ(s->Text(), "-8");
    // Read-only: the keys do not step.
    s->SetReadOnly(true);
    Clic(w, ctl);
    // Edit mode is not required of a read-only item; if it is entered, Up must leave -8 alone.
    if (ctl->Focused()) {
        Touche(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(s->CurValue(), -8);
    }
}

// Pictures stacked from the top: the bar at rest, the bar in edit mode with its
// upper button held, the menu with the real spin edit selected.
QImage Empiler(const std::vector<QImage>& images)
{
    // The width is that of the widest picture, and each one adds its height plus a 4-pixel gap:
    // heights 20 and 30 give 58.
    int l = 0, h = 0;
    for (const QImage& i : images) {
        l = std::max(l, i.width());
        h += i.height() + 4;
    }
    QImage tout(l, h, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the gaps and the space beside narrower pictures must
    // be filled, or the comparison would vary from run to run.
    tout.fill(QColor(128, 128, 128));
    QPainter p(&tout);
    int y = 0;
    for (const QImage& i : images) {
        p.drawImage(0, y, i);
        y += i.height() + 4;
    }
    return tout;
}

// The pair holds the style to apply and the word that goes into the picture's file name.
class SpinStyles : public ::testing::TestWithParam<std::pair<TzbBarManagerStyle, const char*>> {};

TEST_P(SpinStyles, Images)
{
    Galerie g;
    g.manager->SetStyle(GetParam().first);
    Traiter();
    TzbBarControl* w = g.BarreNommee("Extras");
    TzbBarSpinEditControl* ctl = ControleSpin(g);
    ASSERT_TRUE(w && ctl);
    w->repaint();
    Traiter();
    std::vector<QImage> images;
    images.push_back(w->grab().toImage());
    const QPoint haut = DansBouton(w, ctl->ButtonArea(), true);
    Deplacer(w, haut);
    // The press also steps the value, so the second picture shows the new number. The virtual
    // clock is not advanced, hence no repeat can change it before the grab.
    Appuyer(w, haut);
    Traiter();
    images.push_back(w->grab().toImage());
    Relacher(w, haut);
    g.manager->HideAll();
    Traiter();
    auto* menuBarre = dynamic_cast<TzbBarControl*>(g.manager->MainMenuBar()->Control());
    Clic(menuBarre, g.CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubExtras"));
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    // Moving onto the entry selects it, so the menu is pictured with its spin edit highlighted.
    DeplacerSur(menu, g.CadreEmpreintes::Controle(menu->ItemLinks(), "SpinMenu"));
    Traiter();
    images.push_back(menu->grab().toImage());
    g.manager->HideAll();
    Traiter();
    const QImage tout = Empiler(images);
    const std::string nom = std::string("spin_") + GetParam().second + ".png";
    // The tripled copy is for viewing only; the comparison takes the stacked picture at its real
    // size.
    tout.scaled(tout.size() * 3).save(QString::fromStdString(DossierCaptures() + "/x3_" + nom));
    essai::ComparerImage(tout, std::string(SUITE_TEST_DATA) + "/toolbar/" + nom, "toolbar");
}

// Each style runs as a separate test with its own reference, spin_plat.png or spin_standard.png.
INSTANTIATE_TEST_SUITE_P(Styles, SpinStyles,
                         ::testing::Values(std::make_pair(bmsFlat, "plat"), std::make_pair(bmsStandard, "standard")));

} // namespace
} // namespace essai_fenetres
