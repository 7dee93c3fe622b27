// The customizing form: opening and closing, the input of the frame held back
// meanwhile, the bars page with its name dialog, the options, the general style
// and the commands page.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Cadre.h"
#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarCustLists.h"
#include "toolbar/zbBarCustomizingPopup.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarNameEd.h"
#include "toolbar/zbBarPopupMenuWindows.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarToolbar.h"

namespace essai_fenetres {
namespace {

// Records what the framework asks of the user, and answers for him.
struct Utilisateur {
    int bips = 0;
    std::vector<std::string> erreurs;
    std::vector<std::string> questions;
    bool reponse = true;
    Utilisateur()
    {
        zbBarSetBeep([this] { ++bips; });
        zbBarSetErrorBox([this](const std::string& t) { erreurs.push_back(t); });
        zbBarSetConfirmation([this](const std::string& t, bool) {
            questions.push_back(t);
            return reponse;
        });
    }
    ~Utilisateur()
    {
        zbBarSetBeep(nullptr);
        zbBarSetErrorBox(nullptr);
        zbBarSetConfirmation(nullptr);
    }
};

// Runs f inside the next modal loop (the name dialog), as the user would act in it.
void DansLeDialogue(std::function<void(TzbBarNameEd*)> f)
{
    QTimer::singleShot(0, [f] {
        TzbBarNameEd* d = zbBarNameEditor();
        ASSERT_NE(d, nullptr);
        f(d);
    });
}

// Counts the presses that reach a widget.
struct CompteAppuis : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == QEvent::MouseButtonPress;
        return false;
    }
};

TzbBarCustomizingForm* Ouvrir(CadreEmpreintes& c)
{
    c.manager->Customizing(true);
    Traiter();
    return zbBarCustomizingForm();
}

int LigneDe(TzbBarCustomizingForm* f, const std::string& caption)
{
    for (int r = 0; r < f->BarsList()->count(); ++r)
        if (f->BarsList()->item(r)->text().toStdString() == caption)
            return r;
    return -1;
}

TzbBar* BarreNommee(CadreEmpreintes& c, const std::string& caption)
{
    return c.manager->BarByCaption(caption);
}

void ClicCase(TzbBarCustomizingForm* f, int row)
{
    TCheckListBox* l = f->BarsList();
    const QRect r = l->visualItemRect(l->item(row));
    Appuyer(l->viewport(), QPoint(r.left() + l->RowHeight() / 2, r.center().y()));
    Relacher(l->viewport(), QPoint(r.left() + l->RowHeight() / 2, r.center().y()));
}

TEST(FenetresPersonnalisation, OuvertureParLaListeDesBarresEtFermetures)
{
    CadreEmpreintes cadre(780, 560);
    // Something of the frame's own that must not take input while customizing.
    auto* saisie = new QLineEdit(cadre.mdi);
    saisie->setGeometry(10, 10, 100, 20);
    saisie->show();
    int clics = 0;
    auto* bouton = new QPushButton(QStringLiteral("x"), cadre.mdi);
    bouton->setGeometry(10, 40, 60, 20);
    bouton->show();
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });

    auto ouvrirParLaListe = [&] {
        TzbBarControl* fichier = cadre.FenetreBarre(0);
        const QPoint p = Centre(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
        Appuyer(fichier, p, Qt::RightButton);
        Relacher(fichier, p, Qt::RightButton);
        Traiter();
        return CadreEmpreintes::DernierMenu();
    };
    int montre = 0, cache = 0;
    cadre.manager->OnShowCustomizingForm = [&](TzbBarManager*) { ++montre; };
    cadre.manager->OnHideCustomizingForm = [&](TzbBarManager*) { ++cache; };
    TzbBarSubMenuControl* liste = ouvrirParLaListe();
    ASSERT_NE(liste, nullptr);
    Clic(liste, CadreEmpreintes::EntreeMenu(liste, "Personnaliser..."));
    Traiter();
    TzbBarCustomizingForm* f = zbBarCustomizingForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(cadre.manager->IsCustomizing());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Personnaliser");
    EXPECT_EQ(f->Pages()->currentIndex(), 0);
    EXPECT_EQ(f->Pages()->tabText(0), " Barre ");
    EXPECT_EQ(f->parentWidget(), cadre.fenetre.get());
    EXPECT_FALSE(f->isModal());

    // The frame's own widgets take nothing; its bars still do.
    Touche(saisie, Qt::Key_A);
    Appuyer(bouton, QPoint(5, 5));
    Relacher(bouton, QPoint(5, 5));
    EXPECT_EQ(saisie->text(), "");
    EXPECT_EQ(clics, 0);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    CompteAppuis appuis;
    fichier->installEventFilter(&appuis);
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    EXPECT_EQ(appuis.n, 1);
    fichier->removeEventFilter(&appuis);
    // The popup's own entry (tag 1000) and no command.
    EXPECT_EQ(cadre.commandes, std::vector<int>{1000});

    // Meanwhile "Personnaliser..." of the toolbars popup is disabled.
    zbBarShowToolbarsPopup(cadre.manager, fichier->mapToGlobal(QPoint(5, 5)));
    Traiter();
    liste = CadreEmpreintes::DernierMenu();
    ASSERT_NE(liste, nullptr);
    TzbBarItemControl* entree = CadreEmpreintes::EntreeMenu(liste, "Personnaliser...");
    ASSERT_NE(entree, nullptr);
    EXPECT_FALSE(entree->Item()->Enabled());
    cadre.manager->HideAll();

    // A second Customizing(true) changes nothing.
    cadre.manager->Customizing(true);
    EXPECT_EQ(zbBarCustomizingForm(), f);

    // Fermer closes the form, ends the mode, and the frame takes input again.
    f->Pages()->setCurrentIndex(2);
    f->CloseButton()->click();
    Traiter();
    EXPECT_EQ(zbBarCustomizingForm(), nullptr);
    EXPECT_FALSE(cadre.manager->IsCustomizing());
    EXPECT_EQ(montre, 1);
    EXPECT_EQ(cache, 1);
    Touche(saisie, Qt::Key_A);
    Appuyer(bouton, QPoint(5, 5));
    Relacher(bouton, QPoint(5, 5));
    EXPECT_EQ(saisie->text(), "a");
    EXPECT_EQ(clics, 1);

    // Opening again starts on " Barre "; Escape closes, and so does the title bar's close.
    f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Pages()->currentIndex(), 0);
    Touche(f->BarsList(), Qt::Key_Escape);
    Traiter();
    EXPECT_EQ(zbBarCustomizingForm(), nullptr);
    EXPECT_FALSE(cadre.manager->IsCustomizing());
    f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    f->close();
    Traiter();
    EXPECT_EQ(zbBarCustomizingForm(), nullptr);
    EXPECT_FALSE(cadre.manager->IsCustomizing());
    delete saisie;
    delete bouton;
}

TEST(FenetresPersonnalisation, LeManagerDetruitFermeLeFormulaire)
{
    QPointer<TzbBarCustomizingForm> f;
    {
        CadreEmpreintes cadre(780, 560);
        f = Ouvrir(cadre);
        ASSERT_TRUE(f);
        // The frame's window hidden hides the form with it, and back.
        cadre.fenetre->hide();
        EXPECT_FALSE(f->isVisible());
        cadre.fenetre->show();
        EXPECT_TRUE(f->isVisible());
    }
    Traiter();
    EXPECT_EQ(zbBarCustomizingForm(), nullptr);
    EXPECT_FALSE(f);
}

TEST(FenetresPersonnalisation, FermerLeCadreAnnuleLeDialogueDeNomEtFermeLeFormulaire)
{
    Utilisateur u;
    CadreEmpreintes cadre(780, 560);
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    const int barres = cadre.manager->Bars()->Count();
    DansLeDialogue([&](TzbBarNameEd*) { cadre.fenetre->close(); });
    f->NewButton()->click();
    Traiter();
    EXPECT_EQ(cadre.manager->Bars()->Count(), barres);
    EXPECT_EQ(zbBarCustomizingForm(), nullptr);
    EXPECT_FALSE(cadre.manager->IsCustomizing());
}

TEST(FenetresPersonnalisation, PageDesBarres)
{
    Utilisateur u;
    CadreEmpreintes cadre(780, 560);
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    // Every bar is listed (the main menu too), the first shown bar selected.
    EXPECT_EQ(f->BarsList()->count(), cadre.manager->Bars()->Count());
    EXPECT_EQ(f->BarsList()->currentRow(), 0);

    // The main menu cannot be hidden from the list: a beep, nothing changes.
    const int menu = LigneDe(f, "Menu principal");
    ASSERT_GE(menu, 0);
    ClicCase(f, menu);
    EXPECT_EQ(u.bips, 1);
    EXPECT_TRUE(cadre.manager->MainMenuBar()->Visible());
    EXPECT_FALSE(f->RenameButton()->isEnabled());
    EXPECT_FALSE(f->DeleteButton()->isEnabled());

    // "Fichier" is hidden and shown again by its box, by a double click on its text and by Space.
    const int fichier = LigneDe(f, "Fichier");
    TzbBar* barre = BarreNommee(cadre, "Fichier");
    ClicCase(f, fichier);
    EXPECT_FALSE(barre->Visible());
    EXPECT_EQ(barre->Control(), nullptr);
    const QRect r = f->BarsList()->visualItemRect(f->BarsList()->item(fichier));
    DoubleCliquer(f->BarsList()->viewport(), QPoint(r.left() + 60, r.center().y()));
    EXPECT_TRUE(barre->Visible());
    f->BarsList()->setCurrentRow(fichier);
    Touche(f->BarsList(), Qt::Key_Space);
    EXPECT_FALSE(barre->Visible());
    Touche(f->BarsList(), Qt::Key_Space);
    EXPECT_TRUE(barre->Visible());
    EXPECT_EQ(u.bips, 1);

    // A designed bar: neither renamed nor deleted, reset when manager and bar allow it.
    EXPECT_FALSE(f->RenameButton()->isEnabled());
    EXPECT_FALSE(f->DeleteButton()->isEnabled());
    EXPECT_EQ(f->ResetButton()->isVisible(), cadre.manager->CanReset());
    EXPECT_TRUE(f->ResetButton()->isEnabled());
    barre->SetAllowReset(false);
    f->BarsListBoxClick();
    EXPECT_FALSE(f->ResetButton()->isEnabled());
    barre->SetAllowReset(true);

    // A caption changed by the program shows at once.
    barre->SetCaption("Fichiers");
    EXPECT_EQ(f->BarsList()->item(fichier)->text(), "Fichiers");
    barre->SetCaption("Fichier");
    f->close();
    Traiter();
}

TEST(FenetresPersonnalisation, AucuneBarreNePeutSeFermer)
{
    Utilisateur u;
    CadreEmpreintes cadre(780, 560);
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        cadre.Barre(i)->SetAllowClose(false);
    std::vector<bool> avant;
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        avant.push_back(cadre.Barre(i)->Visible());
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    for (int r = 0; r < f->BarsList()->count(); ++r)
        ClicCase(f, r);
    EXPECT_EQ(u.bips, f->BarsList()->count());
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        EXPECT_EQ(cadre.Barre(i)->Visible(), avant[static_cast<size_t>(i)]) << i;
    f->close();
    Traiter();
}

TEST(FenetresPersonnalisation, NouvelleBarreRenommeeEffacee)
{
    Utilisateur u;
    CadreEmpreintes cadre(780, 560);
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    const QRect zone = GetWorkArea(f->geometry().center());
    f->move(zone.left() + 40, zone.top());
    Traiter();

    // The proposal, OK disabled on an empty name, then the name taken.
    std::string propose;
    bool okVide = true;
    DansLeDialogue([&](TzbBarNameEd* d) {
        propose = d->Edit()->text().toStdString();
        EXPECT_EQ(d->windowTitle(), "Nouvelle barre");
        d->Edit()->clear();
        okVide = d->OkButton()->isEnabled();
        d->Edit()->setText(QStringLiteral("Nouvelle barre1"));
        d->OkButton()->click();
    });
    f->NewButton()->click();
    Traiter();
    EXPECT_EQ(propose, "Nouvelle barre1");
    EXPECT_FALSE(okVide);
    TzbBar* nouvelle = BarreNommee(cadre, "Nouvelle barre1");
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_TRUE(nouvelle->Visible());
    EXPECT_EQ(nouvelle->DockingStyle(), dsNone);
    // Left of the form there is no room: the bar floats right of it, near the top of the work area.
    const QRect cadreForme = f->frameGeometry();
    EXPECT_EQ(nouvelle->FloatLeft(), cadreForme.left() + cadreForme.width() + 10);
    EXPECT_EQ(nouvelle->FloatTop(), zone.top() + 10);
    const int ligne = f->BarsList()->currentRow();
    EXPECT_EQ(f->BarsList()->item(ligne)->text(), "Nouvelle barre1");
    EXPECT_EQ(ligne, f->BarsList()->count() - 1);
    EXPECT_TRUE(f->RenameButton()->isEnabled());
    EXPECT_TRUE(f->DeleteButton()->isEnabled());
    EXPECT_FALSE(f->ResetButton()->isEnabled());

    // The next proposal skips a name already shown as a caption.
    cadre.Barre(0)->SetCaption("Nouvelle barre2");
    DansLeDialogue([&](TzbBarNameEd* d) {
        propose = d->Edit()->text().toStdString();
        d->CancelButton()->click();
    });
    f->NewButton()->click();
    EXPECT_EQ(propose, "Nouvelle barre3");
    cadre.Barre(0)->SetCaption("Fichier");

    // Renaming to another bar's caption is refused and the dialog stays open.
    bool resteOuvert = false;
    DansLeDialogue([&](TzbBarNameEd* d) {
        EXPECT_EQ(d->windowTitle(), "Renommer la barre");
        d->Edit()->setText(QStringLiteral("Fichier"));
        d->OkButton()->click();
        resteOuvert = d->isVisible();
        d->CancelButton()->click();
    });
    f->RenameButton()->click();
    EXPECT_TRUE(resteOuvert);
    ASSERT_EQ(u.erreurs.size(), 1u);
    EXPECT_EQ(u.erreurs[0], "Une barre nommée 'Fichier' existe déjà. Entrer un autre nom.");
    EXPECT_EQ(nouvelle->Caption(), "Nouvelle barre1");
    // Its own caption is accepted; then a new name.
    DansLeDialogue([&](TzbBarNameEd* d) { d->OkButton()->click(); });
    f->RenameButton()->click();
    EXPECT_EQ(u.erreurs.size(), 1u);
    DansLeDialogue([&](TzbBarNameEd* d) {
        d->Edit()->setText(QStringLiteral("Mes outils"));
        d->OkButton()->click();
    });
    f->RenameButton()->click();
    EXPECT_EQ(nouvelle->Caption(), "Mes outils");
    EXPECT_EQ(f->BarsList()->currentItem()->text(), "Mes outils");

    // Delete asks first; Cancel keeps everything.
    const int barres = cadre.manager->Bars()->Count();
    u.reponse = false;
    f->DeleteButton()->click();
    ASSERT_EQ(u.questions.size(), 1u);
    EXPECT_EQ(u.questions[0], "Etes vous sur de vouloir effacer la barre 'Mes outils' ?");
    EXPECT_EQ(cadre.manager->Bars()->Count(), barres);
    // OK deletes; the new last row is selected.
    u.reponse = true;
    f->DeleteButton()->click();
    EXPECT_EQ(cadre.manager->Bars()->Count(), barres - 1);
    EXPECT_EQ(cadre.manager->BarByCaption("Mes outils"), nullptr);
    EXPECT_EQ(f->BarsList()->count(), barres - 1);
    EXPECT_EQ(f->BarsList()->currentRow(), f->BarsList()->count() - 1);
    f->close();
    Traiter();
}

// What the form changed is kept by the layout file: read into a fresh frame and
// written again, it gives the same bytes, and the fresh frame shows the same bars.
TEST(FenetresPersonnalisation, LaDispositionGardeLesChangements)
{
    Utilisateur u;
    const std::string dossier = essai::DossierTemporaire("personnalisation_disposition");
    const std::string premier = dossier + "/premier.ini", second = dossier + "/second.ini";
    {
        CadreEmpreintes cadre(780, 560);
        TzbBarCustomizingForm* f = Ouvrir(cadre);
        ASSERT_NE(f, nullptr);
        DansLeDialogue([&](TzbBarNameEd* d) {
            d->Edit()->setText(QStringLiteral("Mes outils"));
            d->OkButton()->click();
        });
        f->NewButton()->click();
        ClicCase(f, LigneDe(f, "Ecran"));
        f->StyleList()->setCurrentIndex(1);
        f->EnhAnimations()->setCurrentIndex(3);
        f->close();
        Traiter();
        cadre.manager->SaveToIniFile(premier);
    }
    CadreEmpreintes frais(780, 560, ConceptionEmpreintes, premier);
    TzbBar* nouvelle = frais.manager->BarByCaption("Mes outils");
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_TRUE(nouvelle->Visible());
    EXPECT_EQ(nouvelle->DockingStyle(), dsNone);
    EXPECT_FALSE(frais.manager->BarByCaption("Ecran")->Visible());
    EXPECT_EQ(frais.manager->Style(), bmsEnhanced);
    EXPECT_EQ(frais.manager->MenuAnimations(), maSlide);
    frais.manager->SaveToIniFile(second);
    EXPECT_EQ(essai::LireFichier(premier), essai::LireFichier(second));
}

TEST(FenetresPersonnalisation, EffacerLaSeuleLigneLaisseLesBoutonsInactifs)
{
    Utilisateur u;
    CadreEmpreintes cadre(780, 560);
    // Only one bar listed: the others are hidden from the list.
    for (int i = 0; i < cadre.manager->Bars()->Count(); ++i)
        cadre.Barre(i)->SetHidden(true);
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BarsList()->count(), 0);
    DansLeDialogue([&](TzbBarNameEd* d) { d->OkButton()->click(); });
    f->NewButton()->click();
    ASSERT_EQ(f->BarsList()->count(), 1);
    f->DeleteButton()->click();
    EXPECT_EQ(f->BarsList()->count(), 0);
    EXPECT_EQ(f->BarsList()->currentRow(), -1);
    EXPECT_FALSE(f->RenameButton()->isEnabled());
    EXPECT_FALSE(f->DeleteButton()->isEnabled());
    EXPECT_FALSE(f->ResetButton()->isEnabled());
    f->close();
    Traiter();
}

TEST(FenetresPersonnalisation, OptionsEtStyle)
{
    Utilisateur u;
    CadreEmpreintes cadre(780, 560);
    TzbBarManager* m = cadre.manager;
    m->SetStyle(bmsStandard);
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    f->Pages()->setCurrentIndex(2);
    EXPECT_TRUE(f->StandardPanel()->isVisible());
    EXPECT_FALSE(f->EnhancedPanel()->isVisible());
    EXPECT_EQ(f->StdLargeIcons()->text(), "Grandes icones");
    EXPECT_EQ(f->StdAnimations()->itemText(3), "Glissade");

    // Each box writes its property at once.
    f->StdShortCut()->click();
    EXPECT_EQ(m->ShowShortCutInHint(), f->StdShortCut()->isChecked());
    const bool hint = m->ShowHint();
    f->StdShowHint()->click();
    EXPECT_EQ(m->ShowHint(), !hint);
    f->StdAnimations()->setCurrentIndex(3);
    EXPECT_EQ(m->MenuAnimations(), maSlide);
    // A property changed by the program shows at once.
    m->SetShowHint(true);
    EXPECT_TRUE(f->StdShowHint()->isChecked());
    m->SetLargeIcons(true);
    EXPECT_TRUE(f->StdLargeIcons()->isChecked());
    m->SetLargeIcons(false);

    // "Relief" chosen from "Standart": the enhanced panel, in French.
    f->Pages()->setCurrentIndex(3);
    EXPECT_EQ(f->StyleList()->currentIndex(), 0);
    f->StyleList()->setCurrentIndex(1);
    EXPECT_EQ(m->Style(), bmsEnhanced);
    f->Pages()->setCurrentIndex(2);
    EXPECT_FALSE(f->StandardPanel()->isVisible());
    EXPECT_TRUE(f->EnhancedPanel()->isVisible());
    EXPECT_EQ(f->RecentFirst()->text(), "Afficher en premier les menus les plus utilisés");
    EXPECT_EQ(f->EnhAnimations()->currentIndex(), 3);
    // The delay box follows the recent-items box, the shortcut box the hint box.
    m->SetMenusShowRecentItemsFirst(true);
    EXPECT_TRUE(f->FullMenusAfterDelay()->isEnabled());
    f->RecentFirst()->click();
    EXPECT_FALSE(m->MenusShowRecentItemsFirst());
    EXPECT_FALSE(f->FullMenusAfterDelay()->isEnabled());
    f->EnhShowHint()->click();
    EXPECT_FALSE(m->ShowHint());
    EXPECT_FALSE(f->EnhShortCut()->isEnabled());
    f->FullMenusAfterDelay()->setEnabled(true);
    const bool delai = m->ShowFullMenusAfterDelay();
    f->FullMenusAfterDelay()->click();
    EXPECT_EQ(m->ShowFullMenusAfterDelay(), !delai);

    // Reset of the usage data asks first.
    f->ResetUsageButton()->click();
    ASSERT_EQ(u.questions.size(), 1u);
    EXPECT_EQ(u.questions[0], zbBarLoadStr(39002));
    f->close();
    Traiter();
}

// A 16 x 16 glyph: a blue square on a fuchsia background (its bottom-left colour).
QImage GlypheAide()
{
    QImage g(16, 16, QImage::Format_RGB32);
    g.fill(QColor(255, 0, 255));
    QPainter(&g).fillRect(4, 4, 8, 8, QColor(0, 0, 255));
    return g;
}

// Counts the pixels of a colour in a picture.
int Pixels(const QImage& image, QRgb couleur)
{
    int n = 0;
    const QImage i = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            n += (i.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
}

TEST(FenetresPersonnalisation, BoutonAide)
{
    CadreEmpreintes cadre(780, 560);
    std::vector<int> demandes;
    zbBarSetHelpHandler([&](TzbBarManager*, int c) { demandes.push_back(c); });
    cadre.manager->SetHelpContext(77);
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    QPushButton* aide = f->HelpButton();
    EXPECT_FALSE(aide->isVisible());
    EXPECT_EQ(aide->geometry(), QRect(6, f->height() - 36 + 8, 24, 23));
    cadre.manager->SetShowHelpButton(true);
    EXPECT_TRUE(aide->isVisible());
    // Without a glyph the button says what it is.
    EXPECT_EQ(aide->text(), "?");
    EXPECT_TRUE(aide->icon().isNull());
    aide->click();
    EXPECT_EQ(demandes, std::vector<int>{77});

    // The manager's glyph shows on the open form at once, transparent where it has its
    // bottom-left colour; taking it away brings the "?" back.
    cadre.manager->SetHelpButtonGlyph(GlypheAide());
    EXPECT_EQ(aide->text(), "");
    ASSERT_FALSE(aide->icon().isNull());
    EXPECT_EQ(aide->iconSize(), QSize(16, 16));
    Traiter();
    const QImage image = aide->grab().toImage();
    EXPECT_EQ(Pixels(image, qRgb(0, 0, 255)), 64);
    EXPECT_EQ(Pixels(image, qRgb(255, 0, 255)), 0);
    cadre.manager->SetShowHelpButton(false);
    EXPECT_FALSE(aide->isVisible());
    cadre.manager->SetShowHelpButton(true);
    cadre.manager->SetHelpButtonGlyph(QImage());
    EXPECT_EQ(aide->text(), "?");
    EXPECT_TRUE(aide->icon().isNull());

    // A glyph set before the form opens is there when it opens.
    f->close();
    Traiter();
    cadre.manager->SetHelpButtonGlyph(GlypheAide());
    f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->HelpButton()->isVisible());
    EXPECT_FALSE(f->HelpButton()->icon().isNull());
    zbBarSetHelpHandler(nullptr);
    f->close();
    Traiter();
}

TEST(FenetresPersonnalisation, PageDesCommandes)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarManager* m = cadre.manager;
    std::vector<TzbBarItem*> glisses;
    zbBarSetCommandDrag([&](TzbBarManager*, TzbBarItem* i) { glisses.push_back(i); });
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    f->Pages()->setCurrentIndex(1);
    Traiter();
    EXPECT_EQ(f->CategoriesList()->count(), m->Categories()->Count());
    EXPECT_EQ(f->CategoriesList()->currentRow(), 0);

    // "Menu Fichier": its commands in the manager's order.
    f->CategoriesList()->setCurrentRow(1);
    std::vector<TzbBarItem*> attendus;
    m->GetItemsByCategory(1, attendus);
    ASSERT_EQ(f->CommandsList()->count(), static_cast<int>(attendus.size()));
    EXPECT_EQ(f->CommandsList()->ItemOfRow(0), cadre.Item("BtnNouveau"));
    EXPECT_EQ(f->DescriptionLabel()->text(), "");

    // Press and release without moving: selected, described, no drag.
    cadre.Item("BtnOuvrir")->SetDescription("Ouvre un composant");
    TCommandsListBox* l = f->CommandsList();
    const QRect r1 = l->visualItemRect(l->item(1));
    Appuyer(l->viewport(), r1.center());
    Relacher(l->viewport(), r1.center());
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(f->DescriptionLabel()->text(), "Ouvre un composant");
    EXPECT_TRUE(glisses.empty());
    // The keys move the selection and the description with it.
    cadre.Item("BtnFermer")->SetDescription("Ferme la fenêtre");
    Touche(l, Qt::Key_Down);
    EXPECT_EQ(l->currentRow(), 2);
    EXPECT_EQ(f->DescriptionLabel()->text(), "Ferme la fenêtre");
    Touche(l, Qt::Key_Up);
    // One pixel inside the 4 x 4 square does not start it either; leaving it does.
    Appuyer(l->viewport(), r1.center());
    Deplacer(l->viewport(), r1.center() + QPoint(1, 1));
    EXPECT_TRUE(glisses.empty());
    Deplacer(l->viewport(), r1.center() + QPoint(2, 0));
    ASSERT_EQ(glisses.size(), 1u);
    EXPECT_EQ(glisses[0], cadre.Item("BtnOuvrir"));
    Relacher(l->viewport(), r1.center() + QPoint(2, 0));

    // The selected command's item destroyed: the selection stays valid (same index or the last).
    const int avant = l->count();
    l->setCurrentRow(avant - 1);
    delete l->ItemOfRow(avant - 1);
    EXPECT_EQ(l->count(), avant - 1);
    EXPECT_EQ(l->currentRow(), avant - 2);

    // A category whose items are all hidden lists nothing and clears the description.
    l->setCurrentRow(0);
    f->CommandClick();
    std::vector<TzbBarItem*> tous;
    m->GetAllItemsByCategory(2, tous);
    for (TzbBarItem* i : tous)
        i->SetVisible(ivNever);
    f->CategoriesList()->setCurrentRow(2);
    EXPECT_EQ(l->count(), 0);
    EXPECT_EQ(f->DescriptionLabel()->text(), "");
    zbBarSetCommandDrag(nullptr);
    f->close();
    Traiter();
}

// A click on the command list of the inactive form: the row under the click is the one
// selected (never the first row the focus would take on the way) and its drag can start
// from that same click, whether the window system delivers the press with the form's
// activation (as a window manager does) or before it.
TEST(FenetresPersonnalisation, UnClicQuiActiveLeFormulaireChoisitSaLigne)
{
    CadreEmpreintes cadre(780, 560);
    std::vector<TzbBarItem*> glisses;
    zbBarSetCommandDrag([&](TzbBarManager*, TzbBarItem* i) { glisses.push_back(i); });
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    f->Pages()->setCurrentIndex(1);
    TCommandsListBox* l = f->CommandsList();
    std::vector<int> lignes;
    QObject::connect(l->selectionModel(), &QItemSelectionModel::currentRowChanged, l,
                     [&](const QModelIndex& i) { lignes.push_back(i.row()); });
    std::vector<TzbBarItem*> fichier;
    cadre.manager->GetItemsByCategory(1, fichier);
    ASSERT_GE(fichier.size(), 4u);
    fichier[3]->SetDescription("Quatrième commande");
    fichier[2]->SetDescription("Troisième commande");
    fichier[0]->SetDescription("Première commande");
    auto centre = [&](int row) { return l->visualItemRect(l->item(row)).center(); };
    const bool ecranReel = QGuiApplication::platformName() == QLatin1String("xcb");
    // The frame active, the list the form's focus and no command selected.
    auto formeInactive = [&] {
        if (ecranReel) {
            cadre.fenetre->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return cadre.fenetre->isActiveWindow(); }, 3000));
        } else {
            QApplication::setActiveWindow(cadre.fenetre.get());
        }
        Traiter();
        ASSERT_FALSE(f->isActiveWindow());
        l->setFocus();
        f->CategoriesList()->setCurrentRow(0);
        f->CategoriesList()->setCurrentRow(1);
        Traiter();
        ASSERT_EQ(l->currentRow(), -1);
        lignes.clear();
        glisses.clear();
    };

    if (ecranReel) {
        // On a real display the window manager activates the form on the click itself,
        // and the drag starts from that same press.
        AttendrePlace(cadre);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f, 3000));
        formeInactive();
        const QPoint g = l->viewport()->mapToGlobal(centre(3));
        auto xdotool = [](const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args); };
        if (xdotool({QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                     QStringLiteral("mousedown"), QStringLiteral("1")})
            != 0)
            GTEST_SKIP() << "xdotool is not installed";
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->isActiveWindow() && l->currentRow() >= 0; }, 3000));
        xdotool({QStringLiteral("mousemove"), QString::number(g.x() + 3), QString::number(g.y()),
                 QStringLiteral("mouseup"), QStringLiteral("1")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !glisses.empty(); }, 3000));
        Traiter();
        EXPECT_EQ(lignes, std::vector<int>{3});
        EXPECT_EQ(f->DescriptionLabel()->text(), "Quatrième commande");
        EXPECT_EQ(glisses, std::vector<TzbBarItem*>{fichier[3]});
        zbBarSetCommandDrag(nullptr);
        f->close();
        Traiter();
        return;
    }

    // The activation comes first, the press in the same batch of input.
    formeInactive();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(f->isActiveWindow());
    Appuyer(l->viewport(), centre(3));
    Deplacer(l->viewport(), centre(3) + QPoint(3, 0));
    Relacher(l->viewport(), centre(3) + QPoint(3, 0));
    Traiter();
    EXPECT_EQ(lignes, std::vector<int>{3});
    EXPECT_EQ(l->currentRow(), 3);
    EXPECT_TRUE(l->item(3)->isSelected());
    EXPECT_EQ(f->DescriptionLabel()->text(), "Quatrième commande");
    EXPECT_EQ(glisses, std::vector<TzbBarItem*>{fichier[3]});

    // The press reaches the form before its activation.
    formeInactive();
    Appuyer(l->viewport(), centre(2));
    Deplacer(l->viewport(), centre(2) + QPoint(0, 3));
    Relacher(l->viewport(), centre(2) + QPoint(0, 3));
    QApplication::setActiveWindow(f);
    Traiter();
    EXPECT_EQ(lignes, std::vector<int>{2});
    EXPECT_TRUE(l->item(2)->isSelected());
    EXPECT_EQ(f->DescriptionLabel()->text(), "Troisième commande");
    EXPECT_EQ(glisses, std::vector<TzbBarItem*>{fichier[2]});

    // Activated without a click (from the keyboard): the focus selects the first row.
    formeInactive();
    QApplication::setActiveWindow(f);
    Traiter();
    EXPECT_EQ(lignes, std::vector<int>{0});
    EXPECT_TRUE(l->item(0)->isSelected());
    EXPECT_EQ(f->DescriptionLabel()->text(), "Première commande");
    EXPECT_TRUE(glisses.empty());

    zbBarSetCommandDrag(nullptr);
    f->close();
    Traiter();
}

// The frame and the form share the activation: while it is on either of them (or on a
// message box over them) the frame keeps its active look, as its floating bars' captions
// show, and its floating bars; when the activation leaves both, the frame looks inactive
// and its floating bars hide. The form's activation refreshes the bars page's buttons,
// unless a customizing popup is open.
TEST(FenetresPersonnalisation, LeCadreGardeLAspectActifAvecLeFormulaire)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarManager* m = cadre.manager;
    m->SetStyle(bmsStandard);
    TzbBar* flottante = cadre.Barre(1);
    flottante->SetFloatLeft(300);
    flottante->SetFloatTop(250);
    flottante->SetDockingStyle(dsNone);
    Traiter();
    auto* w = dynamic_cast<TzbBarControl*>(flottante->Control());
    ASSERT_NE(w, nullptr);
    auto legende = [&] { return w->grab().toImage().pixelColor(m->BorderSizeX(), m->BorderSizeY()); };
    // On a real display the window manager gives the activation; elsewhere the test gives it
    // as the window system would.
    const bool ecranReel = QGuiApplication::platformName() == QLatin1String("xcb");
    auto activer = [&](QWidget* x) {
        if (!ecranReel) {
            QApplication::setActiveWindow(x);
            return;
        }
        x->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == x; }, 3000));
    };
    AttendrePlace(cadre);
    TzbBarCustomizingForm* f = Ouvrir(cadre);
    ASSERT_NE(f, nullptr);
    QWidget autre;
    autre.setGeometry(900, 100, 100, 100);
    autre.show();
    if (ecranReel)
        (void)QTest::qWaitForWindowExposed(&autre, 3000);
    Traiter();
    struct Cas {
        const char* fenetre;
        bool actif;
    };
    // A message box over the form (the form owns it).
    auto* boite = new QDialog(f);
    boite->setModal(true);
    for (const Cas& c : {Cas{"forme", true}, Cas{"autre", false}, Cas{"forme", true}, Cas{"cadre", true},
                         Cas{"aucune", false}, Cas{"cadre", true}, Cas{"forme", true}, Cas{"boite", true},
                         Cas{"autre", false}}) {
        SCOPED_TRACE(c.fenetre);
        const std::string n = c.fenetre;
        // Another program takes the activation: only the test can give it to nobody.
        if (n == "aucune" && ecranReel)
            continue;
        if (n == "boite")
            boite->show();
        activer(n == "forme"   ? static_cast<QWidget*>(f)
                : n == "autre" ? &autre
                : n == "cadre" ? cadre.fenetre.get()
                : n == "boite" ? static_cast<QWidget*>(boite)
                               : nullptr);
        Traiter();
        SauverEcran(cadre, std::string("activation_") + n + ".png");
        EXPECT_EQ(cadre.forme->Active(), c.actif);
        EXPECT_EQ(w->isVisible(), c.actif);
        if (c.actif) {
            EXPECT_EQ(legende(), SysColor(sc::ActiveCaption));
        }
        boite->hide();
        Traiter();
    }
    EXPECT_EQ(legende(), SysColor(sc::InactiveCaption));
    if (ecranReel) {
        // What follows needs the activation given exactly, and a window manager may pass
        // the frame's activation on to the form that stands over it.
        f->close();
        Traiter();
        return;
    }

    // The bars page's buttons are refreshed when the form takes the activation...
    activer(cadre.fenetre.get());
    Traiter();
    f->Pages()->setCurrentIndex(0);
    f->BarsList()->setCurrentRow(LigneDe(f, cadre.Barre(0)->Caption()));
    f->BarsListBoxClick();
    ASSERT_FALSE(f->RenameButton()->isEnabled());
    f->RenameButton()->setEnabled(true);
    activer(f);
    Traiter();
    EXPECT_FALSE(f->RenameButton()->isEnabled());
    // ... but not while a customizing popup is open.
    activer(cadre.fenetre.get());
    Traiter();
    TzbBarControl* barre = cadre.FenetreBarre(0);
    TzbBarItemControl* c = barre->ItemLinks()->Items(0)->Control();
    Appuyer(barre, Centre(barre, c), Qt::RightButton);
    Relacher(barre, Centre(barre, c), Qt::RightButton);
    Traiter();
    ASSERT_NE(zbBarCustomizingPopup(), nullptr);
    f->RenameButton()->setEnabled(true);
    activer(f);
    Traiter();
    EXPECT_TRUE(f->RenameButton()->isEnabled());
    zbBarCustomizingPopup()->Hide();
    Traiter();
    // Closed while the activation is elsewhere: the frame's look is what it was before.
    activer(&autre);
    Traiter();
    EXPECT_FALSE(cadre.forme->Active());
    f->close();
    Traiter();
    EXPECT_TRUE(cadre.forme->Active());
}

TEST(FenetresPersonnalisation, TexteEtFlecheDesLignesDeCommandes)
{
    Galerie g;
    g.Bouton("Avant")->SetButtonStyle(bsDropDown);
    struct Cas {
        const char* item;
        const char* texte;
        bool fleche;
        int raccourci;
    };
    const QRect ligne(0, 44, 194, 22);
    for (const Cas& c : {Cas{"BtnOuvrir", "Ouvrir", false, 0}, Cas{"Recents", "(Fichiers récents)", false, 0},
                         Cas{"EnPlace", "Options", true, 0}, Cas{"Avant", "Avant", true, 13},
                         Cas{"Apres", "Après", false, 0}}) {
        SCOPED_TRACE(c.item);
        TzbBarItem* it = g.Item(c.item);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(TCommandsListBox::RowText(it), c.texte);
        EXPECT_EQ(TCommandsListBox::HasSubMenuArrow(it), c.fleche);
        // The text starts right of the glyph column: H + 10 flat, 26 otherwise.
        const QRect plat = TCommandsListBox::ButtonTextRect(it, ligne, true);
        EXPECT_EQ(plat.left(), 22 + 10);
        EXPECT_EQ(plat.right(), ligne.right() - c.raccourci);
        EXPECT_EQ(TCommandsListBox::ButtonTextRect(it, ligne, false).left(), 26);
    }
    auto* sous = dynamic_cast<TzbBarItem*>(g.forme->FindComponent("SubFichier"));
    ASSERT_NE(sous, nullptr);
    EXPECT_TRUE(TCommandsListBox::HasSubMenuArrow(sous));
}

// The four pages in the flat and standard styles, and the name dialog, kept as references.
// The commands page shows the gallery's first category: sub-items, a drop-down button,
// edits and combos, the recent-files list in parentheses.
TEST(FenetresPersonnalisation, Images)
{
    Galerie cadre;
    cadre.Bouton("Avant")->SetButtonStyle(bsDropDown);
    auto sauver = [](const QImage& image, const std::string& nom) {
        image.save(QString::fromStdString(DossierCaptures() + "/" + nom + ".png"));
        essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/" + nom + ".png", "toolbar");
    };
    for (TzbBarManagerStyle style : {bmsFlat, bmsStandard}) {
        cadre.manager->SetStyle(style);
        const std::string suffixe = style == bmsFlat ? "_plat" : "_standard";
        TzbBarCustomizingForm* f = Ouvrir(cadre);
        ASSERT_NE(f, nullptr);
        TCommandsListBox* l = f->CommandsList();
        for (int r = 0; r < l->count(); ++r)
            if (l->ItemOfRow(r) == cadre.Item("EditAvec")) {
                l->setCurrentRow(r);
                l->scrollToItem(l->item(r), QAbstractItemView::PositionAtCenter);
            }
        const char* pages[4] = {"barres", "commandes", "options", "general"};
        for (int p = 0; p < 4; ++p) {
            f->Pages()->setCurrentIndex(p);
            Traiter();
            sauver(f->grab().toImage(), std::string("personnaliser_") + pages[p] + suffixe);
        }
        // On a real display, the form over its frame as the window system shows them.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            (void)QTest::qWaitForWindowExposed(f, 2000);
        SauverEcran(cadre, "personnaliser" + suffixe + ".png");
        // The end of the list: the drop-down button and the lists.
        f->Pages()->setCurrentIndex(1);
        for (int r = 0; r < l->count(); ++r)
            if (l->ItemOfRow(r) == cadre.Item("Avant")) {
                l->setCurrentRow(r);
                l->scrollToItem(l->item(r), QAbstractItemView::PositionAtCenter);
            }
        Traiter();
        sauver(f->grab().toImage(), "personnaliser_commandes_fin" + suffixe);
        if (style == bmsFlat) {
            f->Pages()->setCurrentIndex(0);
            DansLeDialogue([&](TzbBarNameEd* d) {
                sauver(d->grab().toImage(), "personnaliser_nom_barre");
                d->CancelButton()->click();
            });
            f->NewButton()->click();
        }
        f->close();
        Traiter();
    }
}

} // namespace
} // namespace essai_fenetres
