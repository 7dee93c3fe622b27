// The layout file: saving and reading back, other managers' sections, damaged
// and missing files, and the resets to the designed layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "Cadre.h"
#include "platform/Erreurs.h"
#include "platform/IniFile.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

std::string Fixture(const std::string& nom)
{
    // SUITE_TEST_DATA is a string literal that the build must define; it is wrapped in a
    // std::string because two literals cannot be added.
    return std::string(SUITE_TEST_DATA) + "/toolbar/" + nom;
}

TEST(FichierDispositions, SauverLireSauverDonneLeMemeFichier)
{
    std::string dossier = DossierTemporaire("allerretour");
    std::string un = dossier + "/un_zbBar.ini", deux = dossier + "/deux_zbBar.ini";
    {
        // Each half has its own frame, built from the same design. The second one starts without
        // the changes made here, so whatever it shows afterwards was read from the file.
        Cadre cadre;
        cadre.manager->SetStyle(bmsFlat);
        // The user's changes: a bar moved, a caption of his own, a link hidden, usage.
        TzbBar* action = cadre.Barre(1);
        action->SetDockingStyle(dsNone);
        action->SetFloatLeft(300);
        action->SetFloatTop(-20);
        action->SetRow(4);
        TzbBarItemLinks* liens = cadre.Barre(0)->ItemLinks();
        liens->Items(1)->SetUserCaption("Ouvrir un typon");
        liens->Items(1)->SetUserPaintStyle(psCaptionGlyph);
        liens->Items(2)->SetVisible(false);
        TzbBarItemLinks* fichier = cadre.SousMenu("SubFichier")->ItemLinks();
        // Called twice on purpose: a link's use count starts at 20 and each call adds one, so 22
        // is expected after reading. The link also takes the first place, index 0, in the recent
        // list.
        fichier->Items(2)->BringToTopInRecentList(true);
        fichier->Items(2)->BringToTopInRecentList(true);
        cadre.manager->SetShowHint(false);
        cadre.manager->SaveToIniFile(un);
    }
    {
        Cadre cadre;
        cadre.manager->LoadFromIniFile(un);
        EXPECT_EQ(cadre.manager->Style(), bmsFlat);
        EXPECT_FALSE(cadre.manager->ShowHint());
        TzbBar* action = cadre.Barre(1);
        EXPECT_EQ(action->DockingStyle(), dsNone);
        EXPECT_EQ(action->FloatLeft(), 300);
        EXPECT_EQ(action->FloatTop(), -20);
        EXPECT_EQ(action->Row(), 4);
        TzbBarItemLinks* liens = cadre.Barre(0)->ItemLinks();
        // Caption() returns the user's caption when there is one, in place of the item's own.
        EXPECT_EQ(liens->Items(1)->Caption(), "Ouvrir un typon");
        EXPECT_EQ(liens->Items(1)->PaintStyle(), psCaptionGlyph);
        EXPECT_FALSE(liens->Items(2)->Visible());
        TzbBarItemLinks* fichier = cadre.SousMenu("SubFichier")->ItemLinks();
        EXPECT_EQ(fichier->Items(2)->RecentIndex(), 0);
        EXPECT_EQ(fichier->Items(2)->UseCount(), 22);
        // Saved again without a change. Equal files show that reading loses nothing the writer
        // writes, including values not checked one by one above.
        cadre.manager->SaveToIniFile(deux);
    }
    EXPECT_EQ(LireFichier(un), LireFichier(deux));
    std::string texte = LireFichier(un);
    // A section is named after the form, the manager and the part, joined by dots. Links are
    // numbered from 0, so ItemLink2 is the third link of the sub-menu.
    EXPECT_NE(texte.find("[MDI.zbBarManager.Main]"), std::string::npos);
    EXPECT_NE(texte.find("[MDI.zbBarManager.SubItem_SubFichier.ItemLink2]"), std::string::npos);
    EXPECT_NE(texte.find("UserCaption=Ouvrir un typon"), std::string::npos);
}

TEST(FichierDispositions, LesSectionsDesAutresManagersSurvivent)
{
    std::string fichier = DossierTemporaire("autres") + "/commun.ini";
    // Four cases share the file: another form's manager, a bar this manager no longer has, a
    // manager whose name merely begins like this one's, and a section unrelated to toolbars. Only
    // the second may be removed, so the comparison of names has to stop at the dot after
    // "zbBarManager".
    EcrireFichier(fichier,
                  "[Autre.zbBarManager.Main]\r\nStyle=0\r\n"
                  "[MDI.zbBarManager.Bar7]\r\nCaption=Barre disparue\r\nRow=0\r\n"
                  "[MDI.zbBarManagerBis.Main]\r\nStyle=1\r\n"
                  "[Preference]\r\nhint=1\r\n");
    Cadre cadre;
    cadre.manager->SaveToIniFile(fichier);
    platform::TMemIniFile ini(fichier);
    EXPECT_EQ(ini.ReadInteger("Autre.zbBarManager.Main", "Style", -1), 0);
    EXPECT_EQ(ini.ReadInteger("MDI.zbBarManagerBis.Main", "Style", -1), 1);
    EXPECT_EQ(ini.ReadInteger("Preference", "hint", -1), 1);
    EXPECT_FALSE(ini.SectionExists("MDI.zbBarManager.Bar7")); // stale section of this manager
    // Three bars are written, Bar0 to Bar2, which is why the Bar7 section belongs to nothing any
    // more.
    EXPECT_EQ(ini.ReadInteger("MDI.zbBarManager.Main", "BarCount", -1), 3);
    // Saving again changes nothing.
    std::string avant = LireFichier(fichier);
    // Compared as whole text, so sections moved around or blank lines added at each save would be
    // noticed too.
    cadre.manager->SaveToIniFile(fichier);
    EXPECT_EQ(LireFichier(fichier), avant);
}

TEST(FichierDispositions, FichierAbsentDonneLaDispositionConcueEnStylePlat)
{
    Cadre cadre;
    std::string absent = DossierTemporaire("absent") + "/rien.ini";
    // A missing file is not an error: the bars stay as designed and the style becomes bmsFlat.
    // Reading must not create the file either, as the last check of this part shows.
    cadre.manager->LoadFromIniFile(absent);
    EXPECT_EQ(cadre.manager->Style(), bmsFlat);
    EXPECT_TRUE(cadre.Barre(0)->Visible());
    EXPECT_EQ(cadre.Barre(1)->DockingStyle(), dsLeft);
    EXPECT_EQ(cadre.Barre(0)->ItemLinks()->Count(), 3);
    EXPECT_FALSE(fs::exists(absent));
    // An empty name does nothing, either way.
    cadre.manager->SetStyle(bmsEnhanced);
    // The style was just set to something other than bmsFlat, the value a missing file gives, so
    // an empty name treated as a missing file would show in the last check.
    cadre.manager->LoadFromIniFile("");
    cadre.manager->SaveToIniFile("");
    EXPECT_EQ(cadre.manager->Style(), bmsEnhanced);
}

TEST(FichierDispositions, CasDeLecture)
{
    // The fixture: no "Row" in Bar1 (ignored), an unknown item in Bar0, a
    // duplicate caption in Bar2, BarCount 4 (one more bar than the form),
    // "UserDefine=8" without "UserWidth", a damaged style and a huge link count.
    Cadre cadre;
    cadre.manager->LoadFromIniFile(Fixture("cas_de_lecture.ini"));
    TzbBarManager* m = cadre.manager;
    EXPECT_EQ(m->Style(), bmsFlat);               // "Style=9" is out of range
    EXPECT_EQ(m->MenuAnimations(), maNone);       // "MenuAnimations=abc"
    // An ASSERT and not an EXPECT, since the checks below index the fourth bar; the same goes for
    // the link counts before Items() is used.
    ASSERT_EQ(m->Bars()->Count(), 4);
    TzbBarItemLinks* b0 = cadre.Barre(0)->ItemLinks();
    ASSERT_EQ(b0->Count(), 2);                    // "Inconnu" dropped
    EXPECT_EQ(b0->Items(0)->Item()->Name(), "BtnQuitter");
    EXPECT_EQ(b0->Items(1)->Item()->Name(), "BtnNouveau");
    // The flag says that a width was set by the user but the value is absent, so the width falls
    // back to 100.
    EXPECT_EQ(b0->Items(1)->UserWidth(), 100);    // bit 8 without a value
    EXPECT_TRUE(b0->Items(1)->BeginGroup());
    EXPECT_EQ(cadre.Barre(0)->DockingStyle(), dsBottom);
    EXPECT_TRUE(cadre.Barre(0)->Visible());
    // Bar1 without "Row": untouched, but hidden like every bar.
    EXPECT_EQ(cadre.Barre(1)->DockingStyle(), dsLeft);
    EXPECT_EQ(cadre.Barre(1)->ItemLinks()->Count(), 3);
    EXPECT_FALSE(cadre.Barre(1)->Visible());
    // Bar2's caption is the caption of bar 0: refused.
    EXPECT_EQ(cadre.Barre(2)->Caption(), "Menu principal");
    EXPECT_EQ(cadre.Barre(2)->Row(), 0);          // "Row=-5" becomes 0
    // The added bar.
    EXPECT_EQ(cadre.Barre(3)->Caption(), "Ma barre");
    // The added bar has no name from the design, so it takes its caption as its name.
    EXPECT_EQ(cadre.Barre(3)->Name(), "Ma barre");
    EXPECT_TRUE(cadre.Barre(3)->Visible());
    EXPECT_EQ(cadre.Barre(3)->ItemLinks()->Count(), 1);
    // The sub-item's links.
    TzbBarItemLinks* fichier = cadre.SousMenu("SubFichier")->ItemLinks();
    ASSERT_EQ(fichier->Count(), 1);
    EXPECT_EQ(fichier->Items(0)->Caption(), "Sortir");
}

TEST(FichierDispositions, SansBarCountLesBarresRestent)
{
    std::string fichier = DossierTemporaire("sansbarcount") + "/f.ini";
    // Bar0 asks for row 3, hidden and without links. None of this is applied because "BarCount" is
    // absent, while Style and LargeIcons from the Main section are: the missing key protects the
    // bars, not the manager's own settings.
    EcrireFichier(fichier, "[MDI.zbBarManager.Main]\nStyle=0\nLargeIcons=1\n"
                           "[MDI.zbBarManager.Bar0]\nRow=3\nVisible=0\nItemLinkCount=0\n");
    Cadre cadre;
    cadre.manager->LoadFromIniFile(fichier);
    EXPECT_EQ(cadre.manager->Style(), bmsStandard);
    EXPECT_TRUE(cadre.manager->LargeIcons());
    EXPECT_TRUE(cadre.Barre(0)->Visible());
    EXPECT_EQ(cadre.Barre(0)->Row(), 1);
    EXPECT_EQ(cadre.Barre(0)->ItemLinks()->Count(), 3);
    // "BarCount=0" hides every bar.
    EcrireFichier(fichier, "[MDI.zbBarManager.Main]\nBarCount=0\n");
    cadre.manager->LoadFromIniFile(fichier);
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        EXPECT_FALSE(cadre.Barre(i)->Visible());
}

TEST(FichierDispositions, StyleStandardSansDonneesDUsage)
{
    std::string fichier = DossierTemporaire("standard") + "/f.ini";
    Cadre cadre;
    cadre.manager->SetStyle(bmsStandard);
    cadre.manager->SaveToIniFile(fichier);
    std::string texte = LireFichier(fichier);
    // The usage keys mean nothing in the standard style, so they are not written at all, not even
    // with default values.
    for (const char* cle : {"MenusShowRecentItemsFirst", "ShowFullMenusAfterDelay", "UseCount", "RecentIndex"})
        EXPECT_EQ(texte.find(cle), std::string::npos) << cle;
    cadre.manager->SetStyle(bmsFlat);
    // Saved over the same file, now in the flat style: the four keys appear, so their absence came
    // from the style and not from the design.
    cadre.manager->SaveToIniFile(fichier);
    texte = LireFichier(fichier);
    for (const char* cle : {"MenusShowRecentItemsFirst", "ShowFullMenusAfterDelay", "UseCount", "RecentIndex"})
        EXPECT_NE(texte.find(cle), std::string::npos) << cle;
}

TEST(FichierDispositions, UnEchecDEcritureLaisseLAncienFichier)
{
    std::string dossier = DossierTemporaire("echec");
    std::string fichier = dossier + "/f.ini";
    EcrireFichier(fichier, "[Autre.zbBarManager.Main]\r\nStyle=0\r\n");
    std::string avant = LireFichier(fichier);
    Cadre cadre;
    // A folder where the file should be: the write fails, the error reaches the caller.
    std::string bloque = dossier + "/bloque.ini";
    // A folder under that name makes the write fail even for a user with full rights, which a
    // read-only file would not guarantee.
    fs::create_directories(bloque);
    EXPECT_THROW(cadre.manager->SaveToIniFile(bloque), platform::EFileError);
    // The failed save must not have removed or replaced what stood under that name.
    EXPECT_TRUE(fs::is_directory(bloque));
    EXPECT_EQ(LireFichier(fichier), avant);
}

TEST(FichierDispositions, ReinitialiserUneBarre)
{
    Cadre cadre;
    int avantReinit = 0, apresReinit = 0;
    cadre.manager->OnBarBeforeReset = [&](TzbBarManager*, TzbBar*) { ++avantReinit; };
    cadre.manager->OnBarAfterReset = [&](TzbBarManager*, TzbBar*) { ++apresReinit; };
    TzbBar* fichier = cadre.Barre(0);
    TzbBarItemLinks* liens = fichier->ItemLinks();
    // One change of each sort: a caption, a link removed and a link added. The count is 3 again
    // after them, so it proves little alone; the caption and the item of the third link are what
    // tell that the links were restored.
    liens->Items(0)->SetUserCaption("Neuf");
    delete liens->Items(2);
    liens->Add()->SetItem(cadre.Bouton("BtnOptions"));
    fichier->SetDockingStyle(dsBottom);
    ASSERT_TRUE(cadre.manager->CanReset());
    ASSERT_TRUE(fichier->CanReset());
    // The events are raised once each around the whole reset, not once for each link restored.
    fichier->Reset();
    EXPECT_EQ(avantReinit, 1);
    EXPECT_EQ(apresReinit, 1);
    ASSERT_EQ(liens->Count(), 3);
    EXPECT_EQ(liens->Items(0)->Caption(), "&Nouveau");
    EXPECT_EQ(liens->Items(2)->Item(), cadre.Bouton("BtnQuitter")); // the real form's item
    EXPECT_TRUE(liens->Items(2)->BeginGroup());
    EXPECT_EQ(fichier->DockingStyle(), dsBottom); // only the links without a full reset
    // The temporary designed copy is gone.
    EXPECT_EQ(zbBarManagerList().Count(), 1);
    // With a full reset the whole bar comes back.
    cadre.manager->SetUseFullReset(true);
    fichier->Reset();
    EXPECT_EQ(fichier->DockingStyle(), dsTop);
    EXPECT_EQ(fichier->Row(), 1);
    EXPECT_TRUE(fichier->Visible());
}

TEST(FichierDispositions, ReinitialiserLesSousMenusEtLUsage)
{
    Cadre cadre;
    TzbBarItemLinks* menu = cadre.SousMenu("SubFichier")->ItemLinks();
    // The change is made in the sub-menu, yet the reset is asked of the main menu bar: resetting a
    // bar also restores the links of the sub-menus it leads to.
    delete menu->Items(0);
    menu->Items(1)->BringToTopInRecentList(true);
    cadre.Barre(2)->Reset();
    ASSERT_EQ(menu->Count(), 3);
    EXPECT_EQ(menu->Items(0)->Item(), cadre.Bouton("BtnNouveau"));

    // One link loses its recent mark and another gains a use, 20 + 1 = 21. ResetUsageData must
    // undo both, giving the mark back and returning the counts to 20.
    menu->Items(2)->SetMostRecentlyUsed(false);
    menu->Items(1)->BringToTopInRecentList(true);
    ASSERT_EQ(menu->Items(1)->UseCount(), 21);
    cadre.manager->ResetUsageData();
    EXPECT_TRUE(menu->Items(2)->MostRecentlyUsed());
    EXPECT_EQ(menu->Items(1)->UseCount(), 20);
    EXPECT_EQ(menu->Items(2)->UseCount(), 20);
}

TEST(FichierDispositions, ConfirmationsDesReinitialisations)
{
    Cadre cadre;
    std::vector<std::pair<std::string, bool>> questions;
    bool reponse = false;
    // The handler replaces the message box: it records each question and answers with reponse,
    // which is captured by reference so that the test can change the answer between two calls.
    zbBarSetConfirmation([&](const std::string& t, bool okCancel) {
        questions.emplace_back(t, okCancel);
        return reponse;
    });
    cadre.Barre(0)->ItemLinks()->Items(0)->SetUserCaption("Neuf");
    cadre.Barre(0)->ResetWithConfirmation();
    EXPECT_EQ(cadre.Barre(0)->ItemLinks()->Items(0)->Caption(), "Neuf"); // Cancel
    reponse = true;
    // The click handler takes the same path with the question first, so it counts as the second of
    // the three questions.
    cadre.Barre(0)->ResetToolbarClick(nullptr);
    EXPECT_EQ(cadre.Barre(0)->ItemLinks()->Items(0)->Caption(), "&Nouveau");
    cadre.manager->ResetUsageDataWithConfirmation();
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].first,
              "Etes vous sur de vouloir annuler les changements réalisés sur la barre 'Fichier' ?");
    // The flag is true for the reset of a bar and false for the usage data, so the two questions
    // are asked with different buttons.
    EXPECT_TRUE(questions[0].second);
    EXPECT_FALSE(questions[2].second);
    // The handler is held by the unit and refers to locals of this test. It has to be removed
    // before they go, or a later question would call it with dead references.
    zbBarSetConfirmation(nullptr);
}

TEST(FichierDispositions, SansConceptionPasDeReinitialisation)
{
    // The form is put together by hand, with no design to build a copy from. That is why
    // CanReset() is false and Reset() leaves the bar as it is.
    TCustomForm forme;
    forme.SetName("F");
    auto* m = new TzbBarManager(&forme);
    m->SetName("zbBarManager");
    TzbBar* b = m->Bars()->Add();
    b->SetCaption("Palette");
    EXPECT_EQ(b->Name(), "Palette");
    TzbBar* b2 = m->Bars()->Add();
    b2->SetCaption("Autre");
    // The name is cleared so that only the caption is left to refuse: "Palette" belongs to b, and
    // b2 keeps "Autre".
    b2->SetName("");
    b2->SetCaption("Palette"); // caption taken: refused
    EXPECT_EQ(b2->Caption(), "Autre");
    TzbBar* b3 = m->Bars()->Add();
    b3->SetName("Palette");
    TzbBar* b4 = m->Bars()->Add();
    b4->SetCaption("Palette"); // refused too (b has it)
    // This frees the caption, so b4 may take it on the next try. The name "Palette" is still in
    // use, so the one derived from the caption gets a number and becomes "Palette1".
    b->SetCaption("P");
    b4->SetCaption("Palette");
    EXPECT_EQ(b4->Name(), "Palette1");
    EXPECT_FALSE(m->CanReset());
    b->Reset(); // nothing
    EXPECT_EQ(b->Caption(), "P");
}

} // namespace

namespace {

TEST(FichierDispositions, SiteDAmarrageSepareParSonChemin)
{
    std::string fichier = DossierTemporaire("site") + "/f.ini";
    // Both frames need the same design with the extra dock site: the file stores only the site's
    // path, and the second form must have a component of that name to find.
    auto conception = [](TzbBarConstructeur& b) {
        ConceptionCadre(b);
        new TzbDockSite(&b.Form(), &b.Manager(), dsBottom, false);
        // The site joins the form's components when it is constructed, so right after that it is
        // the last one and can be named from there.
        b.Form().Components(b.Form().ComponentCount() - 1)->SetName("DockBas");
    };
    {
        Cadre cadre(conception);
        auto* site = dynamic_cast<TzbDockSite*>(cadre.forme->FindComponent("DockBas"));
        ASSERT_NE(site, nullptr);
        // The site is found by its bare name or by the path with the form's name in front. An
        // unknown name, or a component that is not a dock site, gives null.
        EXPECT_EQ(cadre.manager->FindDockControl("DockBas"), site);
        EXPECT_EQ(cadre.manager->FindDockControl("MDI.DockBas"), site);
        EXPECT_EQ(cadre.manager->FindDockControl("MDI.Inconnu"), nullptr);
        EXPECT_EQ(cadre.manager->FindDockControl("BtnNouveau"), nullptr); // not a dock site
        cadre.Barre(1)->SetDockControl(site);
        // The bar takes its docking style from the site, which was made with dsBottom; the design
        // had this bar at the left.
        EXPECT_EQ(cadre.Barre(1)->DockingStyle(), dsBottom);
        EXPECT_EQ(cadre.Barre(1)->RealDockControl(), site);
        cadre.manager->SaveToIniFile(fichier);
        EXPECT_NE(LireFichier(fichier).find("DockControl=MDI.DockBas"), std::string::npos);
    }
    {
        Cadre cadre(conception);
        cadre.manager->LoadFromIniFile(fichier);
        // The path is resolved in the form being loaded, so the bar gets the site of the second
        // frame.
        EXPECT_EQ(cadre.Barre(1)->DockControl(), cadre.forme->FindComponent("DockBas"));
        // The dock site freed: the bar forgets it.
        delete cadre.forme->FindComponent("DockBas");
        // The bar must drop its pointer when the site is destroyed. It is also hidden, having lost
        // the place where it was docked.
        EXPECT_EQ(cadre.Barre(1)->DockControl(), nullptr);
        EXPECT_FALSE(cadre.Barre(1)->Visible());
    }
}

} // namespace
