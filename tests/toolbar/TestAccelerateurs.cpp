// Accelerators of captions, the text without them, and shortcut dispatch.
#include <gtest/gtest.h>

#include "Cadre.h"

using namespace essai;

namespace {

struct CasAccel {
    const char* caption;
    uint16_t key;
    TShiftState shift;
    bool attendu;
};

class Accelerateurs : public ::testing::TestWithParam<CasAccel> {};

TEST_P(Accelerateurs, IsAccel)
{
    const CasAccel& c = GetParam();
    Cadre cadre;
    TzbBarItemLink* l = cadre.Barre(0)->ItemLinks()->Items(0);
    l->SetUserCaption(c.caption);
    EXPECT_EQ(l->IsAccel(c.key, c.shift), c.attendu) << c.caption << " key " << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Accelerateurs,
    ::testing::Values(CasAccel{"E&xporter", 'X', {}, true},          // ampersand before x
                      CasAccel{"E&xporter", 'X', {ssShift}, false},  // lower-case: only without Shift
                      CasAccel{"A&&B", 'B', {}, false},              // only doubled ampersands: none
                      CasAccel{"A&&B", 'A', {}, false},
                      CasAccel{"Texte&", 0, {}, false},              // ampersand last: none
                      CasAccel{"N&ouveau", 'O', {}, true},
                      CasAccel{"N&Ouveau", 'O', {}, true},           // upper-case O: with or without Shift
                      CasAccel{"N&Ouveau", 'O', {ssShift}, true},
                      CasAccel{"N&Ouveau", 'O', {ssCtrl}, false},
                      CasAccel{"&Personnaliser...", 'P', {}, true},
                      CasAccel{"&Personnaliser...", 'Q', {}, false},
                      CasAccel{"Zoom &2", '2', {}, true},             // a digit: its own code, no shift
                      CasAccel{"Zoom &2", '2', {ssShift}, false},
                      CasAccel{"A&&&B", 'B', {}, true},              // literal then real ampersand
                      CasAccel{"Fe&nêtre", 'N', {}, true},
                      CasAccel{"&Éditer", 0xC9, {}, false}));        // no key types É here

TEST(Texte, GetTextOf)
{
    EXPECT_EQ(GetTextOf("&Fichier"), "Fichier");
    EXPECT_EQ(GetTextOf("A&&B"), "A&B");
    EXPECT_EQ(GetTextOf("Texte&"), "Texte&");
    EXPECT_EQ(GetTextOf("&a&b&"), "ab&");
    EXPECT_EQ(GetTextOf(""), "");
    EXPECT_EQ(GetAccelOf("Fe&nêtre"), U'n');
    EXPECT_EQ(GetAccelOf("&Écran"), U'É');
    EXPECT_EQ(GetAccelOf("&&"), 0u);
    int w = 19;
    CheckEditWidth(w);
    EXPECT_EQ(w, 20);
    w = 20;
    CheckEditWidth(w);
    EXPECT_EQ(w, 20);
}

TEST(Raccourcis, UnRaccourciCliqueLaCommandeUneFois)
{
    Cadre cadre;
    std::vector<int> tags;
    for (const char* n : {"BtnNouveau", "BtnOuvrir", "BtnQuitter"})
        cadre.Bouton(n)->OnClick = [&](TzbBarItem* s) { tags.push_back(s->Tag()); };
    TzbBar* menu = cadre.Barre(2);
    // The shortcut is found through the main menu's sub-item, and clicks once
    // even though the item also sits on the "Fichier" bar.
    EXPECT_TRUE(menu->IsShortCut(ShortCut('O', {ssCtrl})));
    EXPECT_EQ(tags, std::vector<int>{5100});
    EXPECT_FALSE(menu->IsShortCut(ShortCut('O', {ssCtrl, ssShift})));
    EXPECT_FALSE(menu->IsShortCut(0));
    // A disabled item is skipped: the key goes on (and nothing runs).
    cadre.Bouton("BtnOuvrir")->SetEnabled(false);
    EXPECT_FALSE(menu->IsShortCut(ShortCut('O', {ssCtrl})));
    EXPECT_EQ(tags.size(), 1u);
    // A hidden item is not available.
    cadre.Bouton("BtnQuitter")->SetVisible(ivNever);
    EXPECT_FALSE(cadre.Barre(0)->IsShortCut(ShortCut('Q', {ssCtrl})));
}

TEST(Raccourcis, DansLeMenuDeroulantDUnBouton)
{
    Cadre cadre;
    auto* popup = new TzbBarPopupMenu(cadre.forme.get());
    auto* cmd = new TzbBarButton(cadre.forme.get());
    int clics = 0;
    cmd->OnClick = [&](TzbBarItem*) { ++clics; };
    cmd->SetShortCut(ShortCut(vk::F5, {}));
    popup->ItemLinks()->Add()->SetItem(cmd);
    TzbBarButton* b = cadre.Bouton("BtnNouveau");
    b->SetButtonStyle(bsDropDown);
    b->SetDropDownMenu(popup);
    EXPECT_TRUE(cadre.Barre(0)->IsShortCut(ShortCut(vk::F5, {})));
    EXPECT_EQ(clics, 1);
    // A drop-down menu that holds its own button does not loop forever.
    popup->ItemLinks()->Add()->SetItem(b);
    EXPECT_FALSE(cadre.Barre(0)->IsShortCut(ShortCut(vk::F6, {})));
    // Freeing the menu clears the button's reference.
    delete popup;
    EXPECT_EQ(b->DropDownMenu(), nullptr);
    EXPECT_FALSE(cadre.Barre(0)->IsShortCut(ShortCut(vk::F5, {})));
}

TEST(Raccourcis, FindItemWithAccelDansUnMenu)
{
    Cadre cadre;
    TzbBarItemLinks* liens = cadre.SousMenu("SubFichier")->ItemLinks();
    // "&Nouveau", "&Ouvrir...", "&Quitter": the walk starts after the current link and wraps.
    EXPECT_EQ(liens->FindItemWithAccel('Q', {ssAlt}, nullptr), liens->Items(2));
    EXPECT_EQ(liens->FindItemWithAccel('N', {}, nullptr), liens->Items(0)); // first examined last
    EXPECT_EQ(liens->FindItemWithAccel('N', {}, liens->Items(1)), liens->Items(0));
    EXPECT_EQ(liens->FindItemWithAccel('Z', {}, nullptr), nullptr);
    cadre.Bouton("BtnQuitter")->SetEnabled(false); // a disabled item takes no accelerator
    EXPECT_EQ(liens->FindItemWithAccel('Q', {}, nullptr), nullptr);
}

} // namespace
