// Clicks on bar windows and menus: commands by tag, menus opening and closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

TEST(FenetresClics, UnClicSurUnBoutonLanceSaCommandeUneFois)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    TzbBarItemControl* sauver = cadre.Controle(fichier->ItemLinks(), "BtnSauver");
    ASSERT_NE(sauver, nullptr);
    Clic(fichier, sauver);
    EXPECT_EQ(cadre.commandes, std::vector<int>{5300});
    // The bar leaves its pressed state and keyboard mode afterwards.
    EXPECT_FALSE(fichier->IsActive());
    EXPECT_FALSE(sauver->Pressed());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST(FenetresClics, UneCommandeQuiDetruitOuRefaitSaBarrePendantSonClic)
{
    CadreEmpreintes cadre(780, 560);
    // Rebuilding the bar: the clicked control goes, another takes its place.
    cadre.Bouton("BtnSauver")->OnClick = [&](TzbBarItem* b) { b->SetCaption("&Enregistrer"); };
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{5300});
    TzbBarItemControl* nouveau = cadre.Controle(fichier->ItemLinks(), "BtnSauver");
    ASSERT_NE(nouveau, nullptr);
    EXPECT_FALSE(nouveau->Pressed());
    // Hiding the bar: its window goes while the click is still under way.
    cadre.Bouton("BtnImprimer")->OnClick = [&](TzbBarItem*) { cadre.Barre(0)->SetVisible(false); };
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnImprimer"));
    Traiter();
    EXPECT_EQ(cadre.commandes, (std::vector<int>{5300, 5500}));
    EXPECT_EQ(cadre.FenetreBarre(0), nullptr);
    EXPECT_EQ(ActiveBarControl(), nullptr);
    // And back.
    cadre.Barre(0)->SetVisible(true);
    Traiter();
    ASSERT_NE(cadre.FenetreBarre(0), nullptr);
    EXPECT_EQ(cadre.FenetreBarre(0)->parentWidget(), cadre.FenetreBarre(1)->parentWidget());
}

TEST(FenetresClics, UnBoutonDesactiveNeLanceRien)
{
    CadreEmpreintes cadre(780, 560);
    cadre.Bouton("BtnSauver")->SetEnabled(false);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    EXPECT_TRUE(cadre.commandes.empty());
}

TEST(FenetresClics, UnBoutonAOutilResteEnfonceEtLibereLAutreDuGroupe)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* action = cadre.FenetreBarre(4);
    Clic(action, cadre.Controle(action->ItemLinks(), "BtnDeplacer"));
    EXPECT_TRUE(cadre.Bouton("BtnDeplacer")->Down());
    Clic(action, cadre.Controle(action->ItemLinks(), "BtnEffacer"));
    EXPECT_TRUE(cadre.Bouton("BtnEffacer")->Down());
    EXPECT_FALSE(cadre.Bouton("BtnDeplacer")->Down());
    EXPECT_EQ(cadre.commandes, (std::vector<int>{600, 601}));
}

TEST(FenetresClics, FichierSOuvreAuClicEtUneCommandeFermeLeMenuAvantDeCourir)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    TzbBarItemControl* fichier = cadre.Controle(menu->ItemLinks(), "SubFichier");
    ASSERT_NE(fichier, nullptr);
    Clic(menu, fichier);
    TzbBarSubMenuControl* ouvert = CadreEmpreintes::DernierMenu();
    ASSERT_NE(ouvert, nullptr);
    EXPECT_TRUE(ouvert->isVisible());
    EXPECT_EQ(ouvert->ParentWindow(), menu);
    // Opened below its entry, joined to it.
    EXPECT_EQ(ouvert->y(), menu->GetItemScreenRect(fichier).bottom() + 1);
    // The recent files are hidden: nine commands show.
    int montres = 0;
    for (int i = 0; i < ouvert->ItemLinks()->VisibleItemCount(); ++i)
        if (!ouvert->ItemLinks()->VisibleItems(i)->ItemRect().isEmpty())
            ++montres;
    EXPECT_EQ(montres, 9);
    // A mouse click does not select an entry by itself.
    EXPECT_EQ(ouvert->SelectedControl(), nullptr);

    bool menuOuvertPendantLaCommande = true;
    cadre.Bouton("BtnNouveau")->OnClick = [&](TzbBarItem*) {
        menuOuvertPendantLaCommande = !CadreEmpreintes::Menus().empty();
    };
    TzbBarItemControl* nouveau = CadreEmpreintes::EntreeMenu(ouvert, "Nouveau");
    ASSERT_NE(nouveau, nullptr);
    Clic(ouvert, nouveau);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{5000});
    EXPECT_FALSE(menuOuvertPendantLaCommande);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST(FenetresClics, EchapFermeLeMenuOuvertALaSourisEtQuitteLeModeClavier)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    Clic(menu, cadre.Controle(menu->ItemLinks(), "SubEdition"));
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
    auto* edition = new QLineEdit(cadre.mdi);
    Touche(edition, Qt::Key_Escape);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    // Opened by the mouse, closed by Esc: the bar is left as it was before
    // the click, not in keyboard mode.
    EXPECT_EQ(ActiveBarControl(), nullptr);
    EXPECT_FALSE(menu->IsActive());
    // The next click opens the menu again, and after Esc a shortcut works.
    Clic(menu, cadre.Controle(menu->ItemLinks(), "SubEdition"));
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
    EXPECT_TRUE(CadreEmpreintes::DernierMenu()->isVisible());
    Touche(edition, Qt::Key_Escape);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    Clic(menu, cadre.Controle(menu->ItemLinks(), "SubFichier"));
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
    Touche(edition, Qt::Key_Escape);
    Traiter();
    cadre.commandes.clear();
    Touche(edition, Qt::Key_N, Qt::ControlModifier);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{5000});
    delete edition;
}

TEST(FenetresClics, UnClicAilleursFermeLeMenuSansEnOuvrirUnAutre)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    Clic(menu, cadre.Controle(menu->ItemLinks(), "SubFichier"));
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
    QWidget* zone = cadre.mdi->viewport();
    Appuyer(zone, QPoint(100, 100));
    Relacher(zone, QPoint(100, 100));
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
    EXPECT_TRUE(cadre.commandes.empty());
}

// A widget that counts the right-button releases it receives (the place of a context menu).
class Zone : public QWidget {
public:
    using QWidget::QWidget;
    int relachesDroits = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton)
            ++relachesDroits;
    }
};

TEST(FenetresClics, UnClicDroitAilleursFermeLeMenuEtSonRelachementNOuvreRien)
{
    CadreEmpreintes cadre(780, 560);
    auto* zone = new Zone(cadre.mdi->viewport());
    zone->setGeometry(0, 0, 200, 200);
    zone->show();
    TzbBarControl* menu = cadre.FenetreBarre(7);
    Clic(menu, cadre.Controle(menu->ItemLinks(), "SubFichier"));
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
    Appuyer(zone, QPoint(100, 100), Qt::RightButton);
    Relacher(zone, QPoint(100, 100), Qt::RightButton);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(zone->relachesDroits, 0);
    // Without an open menu the release gets through.
    Appuyer(zone, QPoint(100, 100), Qt::RightButton);
    Relacher(zone, QPoint(100, 100), Qt::RightButton);
    EXPECT_EQ(zone->relachesDroits, 1);
}

TEST(FenetresClics, UnClicSurUnAutreBoutonFermeLeMenuEtLanceLeBouton)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    Clic(menu, cadre.Controle(menu->ItemLinks(), "SubFichier"));
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnImprimer"));
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(cadre.commandes, std::vector<int>{5500});
}

TEST(FenetresClics, LeSousMenuSeDerouleApres400ms)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    Clic(menu, cadre.Controle(menu->ItemLinks(), "SubEdition"));
    TzbBarSubMenuControl* edition = CadreEmpreintes::DernierMenu();
    ASSERT_NE(edition, nullptr);
    TzbBarItemControl* tourner = CadreEmpreintes::EntreeMenu(edition, "Tourner l'riroreraz");
    ASSERT_NE(tourner, nullptr);
    DeplacerSur(edition, tourner);
    EXPECT_EQ(edition->SelectedControl(), tourner);
    zbBarAdvanceTime(399);
    EXPECT_EQ(CadreEmpreintes::Menus().size(), 1u);
    zbBarAdvanceTime(1);
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 2u);
    TzbBarSubMenuControl* sous = CadreEmpreintes::DernierMenu();
    // It opens at the right of its entry, its top at the entry's top less the border.
    EXPECT_EQ(sous->x(), edition->GetItemScreenRect(tourner).right() + 1);
    // Moving on to a plain command closes it after 400 ms; coming back in time keeps it.
    DeplacerSur(edition, CadreEmpreintes::EntreeMenu(edition, "Retourner horizontalement"));
    zbBarAdvanceTime(200);
    DeplacerSur(edition, tourner);
    zbBarAdvanceTime(400);
    Traiter();
    EXPECT_EQ(CadreEmpreintes::Menus().size(), 2u);
    DeplacerSur(edition, CadreEmpreintes::EntreeMenu(edition, "Retourner horizontalement"));
    zbBarAdvanceTime(400);
    Traiter();
    EXPECT_EQ(CadreEmpreintes::Menus().size(), 1u);
}

std::vector<int>& SonsJoues()
{
    static std::vector<int> sons;
    return sons;
}

TEST(FenetresClics, LeLecteurDeSonsDuProgrammeEntendLesMenus)
{
    CadreEmpreintes cadre(780, 560);
    SonsJoues().clear();
    zbBarSetSoundPlayer([](int index) { SonsJoues().push_back(index); });
    TzbBarControl* principal = cadre.FenetreBarre(7);
    Clic(principal, cadre.Controle(principal->ItemLinks(), "SubFichier"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    Clic(menu, CadreEmpreintes::EntreeMenu(menu, "Fermer"));
    Traiter();
    zbBarSetSoundPlayer(nullptr);
    // "MenuPopup" when the menu opened, "MenuCommand" for the command chosen in it.
    EXPECT_EQ(SonsJoues(), (std::vector<int>{0, 1}));
}

// Sets an environment variable for the scope of a test.
struct Environnement {
    QByteArray nom, avant;
    bool present;
    Environnement(const char* n, const QString& valeur) : nom(n), avant(qgetenv(n)), present(qEnvironmentVariableIsSet(n))
    {
        qputenv(n, valeur.toLocal8Bit());
    }
    ~Environnement()
    {
        if (present)
            qputenv(nom.constData(), avant);
        else
            qunsetenv(nom.constData());
    }
};

TEST(FenetresClics, LesSonsDesMenusPassentParLeThemeDuBureauSIlExiste)
{
    // A folder of this run's own: two test runs at once must not share it.
    QTemporaryDir temporaire;
    ASSERT_TRUE(temporaire.isValid());
    const std::string dossier = temporaire.path().toStdString();
    std::filesystem::create_directories(dossier + "/bin");
    const std::string lecteur = dossier + "/bin/canberra-gtk-play";
    std::ofstream(lecteur) << "#!/bin/sh\n";
    std::filesystem::permissions(lecteur, std::filesystem::perms::owner_all);
    Environnement chemin("PATH", QString::fromStdString(dossier + "/bin"));
    Environnement donnees("XDG_DATA_DIRS", QString::fromStdString(dossier + "/share"));
    Environnement maison("XDG_DATA_HOME", QString::fromStdString(dossier + "/maison"));
    QString programme;
    QStringList arguments;
    // A player without a theme: silent.
    EXPECT_FALSE(zbBarThemeSoundCommand(0, programme, arguments));
    // The theme holds the menu's popup sound only.
    std::filesystem::create_directories(dossier + "/share/sounds/freedesktop/stereo");
    std::ofstream(dossier + "/share/sounds/freedesktop/stereo/menu-popup.oga") << "son";
    ASSERT_TRUE(zbBarThemeSoundCommand(0, programme, arguments));
    EXPECT_EQ(programme.toStdString(), lecteur);
    EXPECT_EQ(arguments, (QStringList{"-i", "menu-popup"}));
    EXPECT_FALSE(zbBarThemeSoundCommand(1, programme, arguments));
    std::ofstream(dossier + "/share/sounds/freedesktop/stereo/menu-click.oga") << "son";
    ASSERT_TRUE(zbBarThemeSoundCommand(1, programme, arguments));
    EXPECT_EQ(arguments, (QStringList{"-i", "menu-click"}));
    // No player: silent even with the theme.
    std::filesystem::remove(lecteur);
    EXPECT_FALSE(zbBarThemeSoundCommand(1, programme, arguments));
    EXPECT_FALSE(zbBarThemeSoundCommand(2, programme, arguments));
}

} // namespace
} // namespace essai_fenetres
