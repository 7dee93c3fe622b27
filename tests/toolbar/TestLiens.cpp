// Item links: visibility lists, recently used items, group starts, user overrides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "Cadre.h"
#include "toolbar/zbBarStrings.h"

using namespace essai;

namespace {

// A manager with one popup menu of four plain buttons, for the recent-items rules.
struct Menu {
    Cadre cadre;
    TzbBarPopupMenu* popup;
    std::vector<TzbBarButton*> boutons;
    TzbBarItemLinks* liens;
    Menu()
    {
        popup = new TzbBarPopupMenu(cadre.forme.get());
        popup->SetUseRecentItems(true);
        liens = popup->ItemLinks();
        for (int i = 0; i < 4; ++i) {
            auto* b = new TzbBarButton(cadre.forme.get());
            b->SetCaption("Commande " + std::to_string(i));
            boutons.push_back(b);
            liens->Add()->SetItem(b);
        }
    }
    std::vector<int> Visibles() const
    {
        std::vector<int> r;
        for (int i = 0; i < liens->VisibleItemCount(); ++i)
            r.push_back(liens->VisibleItems(i)->Index());
        return r;
    }
};

TEST(Liens, RecentItemCountRestreintLesLiensVisibles)
{
    Menu m;
    EXPECT_EQ(m.Visibles(), (std::vector<int>{0, 1, 2, 3}));
    m.liens->SetRecentItemCount(0);
    EXPECT_TRUE(m.Visibles().empty());
    // Links 2 then 3 used last: the two most recent are shown, in collection order.
    m.liens->Items(2)->BringToTopInRecentList(true);
    m.liens->Items(3)->BringToTopInRecentList(true);
    m.liens->SetRecentItemCount(2);
    EXPECT_EQ(m.Visibles(), (std::vector<int>{2, 3}));
    m.liens->SetRecentItemCount(-1);
    EXPECT_EQ(m.Visibles(), (std::vector<int>{0, 1, 2, 3}));
    // The standard style never restricts.
    m.cadre.manager->SetStyle(bmsStandard);
    m.liens->SetRecentItemCount(1);
    EXPECT_EQ(m.liens->RecentItemCount(), -1);
    EXPECT_EQ(m.liens->MostRecentItemCount(), -1);
}

TEST(Liens, MostRecentItemCount)
{
    Menu m;
    auto* l = m.liens;
    // Recent order 0,1,2,3 with use counts 20, 20, 0, 0 (95 percent): threshold 1, two shown.
    l->Items(2)->SetMostRecentlyUsed(false);
    l->Items(3)->SetMostRecentlyUsed(false);
    for (int i = 0; i < 4; ++i)
        l->Items(i)->SetRecentIndex(i);
    ASSERT_EQ(l->Items(0)->UseCount(), 20);
    ASSERT_EQ(l->Items(3)->UseCount(), 0);
    EXPECT_EQ(l->MostRecentItemCount(), 2);
    // All counts equal: nothing to hide.
    l->Items(2)->SetMostRecentlyUsed(true);
    l->Items(3)->SetMostRecentlyUsed(true);
    EXPECT_EQ(l->MostRecentItemCount(), -1);
}

TEST(Liens, UnLienRendInvisibleVaEnBasDeLaListeRecente)
{
    Menu m;
    TzbBarItemLink* l1 = m.liens->Items(1);
    l1->SetVisible(false);
    EXPECT_EQ(l1->RecentIndex(), 3);
    EXPECT_EQ(m.liens->CanVisibleItemCount(), 3);
    l1->SetVisible(true);
    EXPECT_EQ(l1->RecentIndex(), 0);
    EXPECT_EQ(l1->UseCount(), 20); // brought up without counting a use
}

TEST(Liens, DebutDeGroupeEffectif)
{
    Menu m;
    auto* l = m.liens;
    l->Items(0)->SetBeginGroup(true);
    l->Items(2)->SetBeginGroup(true);
    EXPECT_FALSE(l->Items(0)->BeginGroup()); // first visible link: no separator
    EXPECT_TRUE(l->Items(2)->BeginGroup());
    // Links before it hidden: the new first link still shows none.
    l->Items(0)->SetVisible(false);
    l->Items(1)->SetVisible(false);
    EXPECT_FALSE(l->Items(2)->BeginGroup());
    l->Items(0)->SetVisible(true);
    l->Items(1)->SetVisible(true);
    // A group start on a link hidden by the recent restriction moves to the next visible one.
    for (int i : {3, 1, 0})
        l->Items(i)->BringToTopInRecentList(true);
    l->SetRecentItemCount(3);
    ASSERT_EQ(l->VisibleIndexOf(l->Items(2)), -1);
    EXPECT_TRUE(l->Items(3)->BeginGroup());
    EXPECT_TRUE(l->Items(2)->BeginGroup()); // a hidden link reports its own flag
}

TEST(Liens, EnleverLePremierLienTireReporteLeGroupe)
{
    Menu m;
    auto* l = m.liens;
    l->Items(1)->SetBeginGroup(true);
    TzbBarItemLink* premier = l->Items(0);
    TzbBarItemLink* suivant = l->Items(1);
    m.cadre.manager->SetDraggingItemLink(premier);
    delete premier;
    EXPECT_FALSE(suivant->OwnBeginGroup()); // the new first link loses its separator
    EXPECT_EQ(l->Count(), 3);
    EXPECT_EQ(m.cadre.manager->DraggingItemLink(), nullptr);
    // A dragged link that begins a group gives it to its successor.
    l->Items(1)->SetBeginGroup(true);
    m.cadre.manager->SetDraggingItemLink(l->Items(1));
    TzbBarItemLink* apres = l->Items(2);
    delete l->Items(1);
    EXPECT_TRUE(apres->OwnBeginGroup());
}

TEST(Liens, UserDefineVideEffaceLesSurcharges)
{
    Cadre cadre;
    TzbBarItemLink* l = cadre.Barre(0)->ItemLinks()->Items(0);
    l->SetUserCaption("Mon texte");
    l->SetUserPaintStyle(psCaptionGlyph);
    l->SetUserWidth(5); // raised to 20
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    l->SetUserGlyph(image);
    EXPECT_EQ(l->UserWidth(), 20);
    EXPECT_EQ(l->Caption(), "Mon texte");
    EXPECT_EQ(l->UserDefine().Octet(), 15);
    l->SetUserDefine({});
    EXPECT_EQ(l->UserCaption(), "");
    EXPECT_TRUE(l->UserGlyph().Empty());
    EXPECT_EQ(l->UserPaintStyle(), psStandard);
    EXPECT_EQ(l->UserWidth(), 0);
    EXPECT_EQ(l->Caption(), "&Nouveau");
}

// An item's change reaches the controls of its links, except the links whose user
// set that property himself: two links of one item on a bar, none, one or both set.
TEST(Liens, LesSurchargesDuLienNeSuiventPasLItem)
{
    struct Cas {
        const char* nom;
        std::function<void(TzbBarItemLink*)> surcharger;
        std::function<void(TzbBarButton*, int)> changer;
    };
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::vector<Cas> cas = {
        {"titre", [](TzbBarItemLink* l) { l->SetUserCaption("Mon texte"); },
         [](TzbBarButton* b, int n) { b->SetCaption("&Neuf " + std::to_string(n)); }},
        {"image", [&image](TzbBarItemLink* l) { l->SetUserGlyph(image); },
         [](TzbBarButton* b, int n) { b->SetImageIndex(n); }},
        {"style", [](TzbBarItemLink* l) { l->SetUserPaintStyle(psCaptionGlyph); },
         [](TzbBarButton* b, int n) { b->SetPaintStyle(n % 2 ? psCaptionInMenu : psCaption); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // What the bar's window is asked to repaint for one change, with the first
        // surcharges links of the item set by the user.
        auto repeintures = [&c](int surcharges) {
            AvecFenetres fenetres;
            Cadre cadre;
            TzbBarButton* b = cadre.Bouton("BtnNouveau");
            TzbBarItemLinks* liens = cadre.Barre(0)->ItemLinks();
            liens->Add()->SetItem(b);
            for (int i = 0; i < liens->Count(); ++i)
                liens->Items(i)->CreateControl();
            std::vector<TzbBarItemLink*> siens;
            for (int i = 0; i < liens->Count(); ++i)
                if (liens->Items(i)->Item() == b)
                    siens.push_back(liens->Items(i));
            EXPECT_EQ(siens.size(), 2u);
            for (int i = 0; i < surcharges; ++i)
                c.surcharger(siens[i]);
            auto* w = dynamic_cast<FenetreTest*>(cadre.Barre(0)->Control());
            EXPECT_NE(w, nullptr);
            if (!w)
                return 0;
            const int avant = w->repaintBar + w->repaintItem;
            c.changer(b, 1);
            return w->repaintBar + w->repaintItem - avant;
        };
        const int aucun = repeintures(0), un = repeintures(1), deux = repeintures(2);
        // Each control told repaints alike; a link set by its user is not told.
        EXPECT_GT(aucun - un, 0);
        EXPECT_EQ(aucun - un, un - deux);
    }
}

TEST(Liens, SousMenuRecursifRefuse)
{
    Cadre cadre;
    TzbBarSubItem* fichier = cadre.SousMenu("SubFichier");
    TzbBarSubItem* outils = cadre.SousMenu("SubOutils");
    // Outils inside Fichier is fine; then Fichier inside Outils would loop.
    fichier->ItemLinks()->Add()->SetItem(outils);
    TzbBarItemLink* l = outils->ItemLinks()->Add();
    try {
        l->SetItem(fichier);
        FAIL() << "no exception";
    } catch (const EzbBarError& e) {
        EXPECT_EQ(e.Id(), 39009);
        EXPECT_STREQ(e.what(), "Vous ne pouvez créer des sous menus récursifs");
    }
    EXPECT_EQ(l->Item(), nullptr);
    EXPECT_THROW(fichier->ItemLinks()->Add()->SetItem(fichier), EzbBarError);
    EXPECT_FALSE(outils->ItemLinks()->HasItem(fichier));
}

TEST(Liens, SetItemNilLibereLeLien)
{
    Cadre cadre;
    TzbBarItemLinks* liens = cadre.Barre(0)->ItemLinks();
    TzbBarButton* nouveau = cadre.Bouton("BtnNouveau");
    int avant = nouveau->LinkCount();
    liens->Items(0)->SetItem(nullptr);
    EXPECT_EQ(liens->Count(), 2);
    EXPECT_EQ(nouveau->LinkCount(), avant - 1);
    // Freeing an item frees all its links.
    delete cadre.Bouton("BtnOuvrir");
    EXPECT_EQ(liens->Count(), 1);
    EXPECT_EQ(cadre.SousMenu("SubFichier")->ItemLinks()->Count(), 2);
}

TEST(Liens, ControlesCreesParLeRegistreDesGenres)
{
    AvecFenetres fenetres;
    Cadre cadre;
    TzbBar* barre = cadre.Barre(0);
    ASSERT_NE(barre->Control(), nullptr);
    TzbBarItemLinks* liens = barre->ItemLinks();
    auto* c = dynamic_cast<TzbBarButtonControl*>(liens->Items(0)->Control());
    // Links are created before the window exists; the window builds the controls.
    if (!c) {
        for (int i = 0; i < liens->Count(); ++i)
            liens->Items(i)->CreateControl();
        c = dynamic_cast<TzbBarButtonControl*>(liens->Items(0)->Control());
    }
    ASSERT_NE(c, nullptr);
    // A standard button without glyph shows its caption on a toolbar.
    EXPECT_EQ(c->GetPaintStyle(), psCaption);
    EXPECT_TRUE(cadre.Bouton("BtnNouveau")->HasAccel(liens->Items(0)));
    // Hidden, the item's controls go; shown again, they come back.
    cadre.Bouton("BtnNouveau")->SetVisible(ivNever);
    EXPECT_EQ(liens->Items(0)->Control(), nullptr);
    EXPECT_EQ(liens->Items(0)->RecentIndex(), liens->Count() - 1);
    cadre.Bouton("BtnNouveau")->SetVisible(ivAlways);
    EXPECT_NE(liens->Items(0)->Control(), nullptr);
    // Hiding the bar frees its window and the controls with it.
    barre->SetVisible(false);
    EXPECT_EQ(barre->Control(), nullptr);
    EXPECT_EQ(liens->Items(0)->Control(), nullptr);
}

} // namespace
