// The layout frame's palettes and quick customization: no palette offers it, so the
// more-buttons mark shows only on a bar that gives way, and its drop-down lists the
// buttons cut off with a disabled "Ajouter ou enlever des boutons..."; the customizing
// popup on the track-width combo offers no paint style.
#include <gtest/gtest.h>

#include "EssaiPV.h"
#include "support/FormePersonnalisationFictive.h"
#include "layout/editor/TableCommandes.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustomizingPopup.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarQuickCust.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"

using namespace essai_pv;
using namespace toolbar;

namespace {

// Checks the bars twice, first at the frame's opening width and then in a narrowed frame, where
// simulated mouse events open the drop-down of a bar that has been cut short.
TEST(PersonnalisationBarres, PalettesSansPersonnalisationRapide)
{
    Cadre cadre;
    TzbBarManager* m = cadre.mdi->Manager();
    int palettes = 0;
    for (int i = 0; i < m->Bars()->Count(); ++i) {
        TzbBar* b = m->Bars()->GetItem(i);
        if (b->IsMainMenu())
            continue;
        ++palettes;
        EXPECT_FALSE(b->AllowQuickCustomizing()) << b->Name();
        // A bar whose control is missing or of another class still counts as a palette; only the
        // mark check is skipped for it.
        if (auto* w = dynamic_cast<TzbBarControl*>(b->Control())) {
            EXPECT_EQ(w->MarkExists(), w->Truncated()) << b->Name();
        }
    }
    // The exact count also proves that the loop did examine bars, so adding or removing a palette
    // means changing this number.
    EXPECT_EQ(palettes, 9);

    // A narrow frame: a bar gives way and its mark opens the drop-down.
    cadre.mdi->resize(520, 700);
    Traiter();
    TzbBarControl* tronquee = nullptr;
    for (int i = 0; i < m->Bars()->Count() && !tronquee; ++i)
        if (auto* w = dynamic_cast<TzbBarControl*>(m->Bars()->GetItem(i)->Control()); w && w->Truncated())
            tronquee = w;
    ASSERT_NE(tronquee, nullptr);
    ASSERT_TRUE(tronquee->MarkExists());
    // The mark's rectangle is relative to the client area, so the area's corner is added to get a
    // point in the control's own coordinates.
    const QPoint p = tronquee->MarkRect().center() + tronquee->ClientArea().topLeft();
    Cadre::Souris(tronquee, QEvent::MouseMove, p, Qt::NoButton);
    Cadre::Souris(tronquee, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Cadre::Souris(tronquee, QEvent::MouseButtonRelease, p, Qt::LeftButton);
    Traiter();
    TzbBarQuickControl* q = zbBarQuickCustomizationBar();
    ASSERT_NE(q, nullptr);
    TzbBarItemLinks* liens = q->ItemLinks();
    // One button cut off plus the closing entry makes two, so the loop below examines at least one
    // button.
    ASSERT_GE(liens->Count(), 2);
    EXPECT_EQ(liens->Items(liens->Count() - 1)->Caption(), "&Ajouter ou enlever des boutons...");
    EXPECT_FALSE(q->AddRemoveSubItem()->GetEnabled());
    // The bound leaves out the last link, which is the disabled entry: with four links, 0 to 2 are
    // checked.
    for (int i = 0; i + 1 < liens->Count(); ++i) {
        TzbBarItemLink* original = liens->Items(i)->OriginalItemLink();
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(original->OwnerValue(), tronquee->ItemLinks());
        // A button counts as cut off if it has either a negative visible index or an empty
        // rectangle on the bar.
        EXPECT_TRUE(original->VisibleIndex() < 0 || original->ItemRect().isEmpty());
    }
    q->CloseUp();
    Traiter();
    EXPECT_EQ(zbBarQuickCustomizationBar(), nullptr);
}

TEST(PersonnalisationBarres, PopupDuComboDeLargeur)
{
    Cadre cadre;
    // Declared after the frame, so it is destroyed before it.
    essai::FormePersonnalisationFictive forme;
    TzbBarManager* m = cadre.mdi->Manager();
    m->Customizing(true);
    ASSERT_TRUE(m->IsCustomizing());
    TCustomzbBarWindow* w = nullptr;
    TzbBarItemControl* combo = nullptr;
    // The search stops before w moves on to another bar, so w is still the bar holding the combo
    // when its rectangle is asked for below.
    for (int i = 0; i < m->Bars()->Count() && !combo; ++i) {
        w = cadre.Barre(i);
        for (int k = 0; w && k < w->ItemLinks()->Count(); ++k)
            if (TzbBarItemLink* l = w->ItemLinks()->Items(k); l->Item() && l->Item()->Name() == NomComboLargeur)
                combo = l->Control();
    }
    ASSERT_NE(combo, nullptr);
    const QPoint p = w->GetItemRect(combo).center() + w->ClientArea().topLeft();
    Cadre::Souris(w, QEvent::MouseButtonPress, p, Qt::RightButton);
    Cadre::Souris(w, QEvent::MouseButtonRelease, p, Qt::RightButton);
    Traiter();
    TzbBarCustomizingPopup* popup = zbBarCustomizingPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(zbBarCustomizingPopupItemLink(), combo->ItemLink());
    for (int tag = 3; tag <= 6; ++tag)
        EXPECT_FALSE(popup->Entry(tag)->GetEnabled()) << tag;
    // Entry 3 is greyed yet still shown pressed: being disabled does not clear its state.
    EXPECT_TRUE(static_cast<TzbBarButton*>(popup->Entry(3))->Down());
    popup->Hide();
    Traiter();
    m->Customizing(false);
}

} // namespace
