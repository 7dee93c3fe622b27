// The date navigator, its month list and the date combo on the real windows,
// under the French locale, with the virtual clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "GalerieCalendriers.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarDateCombo.h"
#include "toolbar/zbBarDateNavigator.h"
#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarMonthListBox.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

int D(int y, int m, int d)
{
    return zbBarEncodeDate(y, m, d);
}

// The French locale for the texts and Monday as the first day of the week,
// taken by the unit when the frame starts.
class FenetresDates : public GalerieCalendriers {
protected:
    TzbBarDateCombo* Combo() const { return dynamic_cast<TzbBarDateCombo*>(g->Item("Date")); }
    TzbBarDateComboControl* Controle() const { return ControleDe<TzbBarDateComboControl>("Date"); }
    // A pop-up navigator of its own (no combo), shown, with both buttons.
    std::unique_ptr<TzbBarDateNavigator> Navigateur(int date)
    {
        auto n = std::make_unique<TzbBarDateNavigator>(nullptr, true);
        n->SetButtons(true, true);
        n->SetViewStart(date);
        n->SelectDate(date);
        n->move(100, 100);
        n->show();
        Traiter();
        return n;
    }
};

void Cle(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texte = QString())
{
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, key, mods, texte);
        QApplication::sendEvent(w, &e);
    }
}

TEST_F(FenetresDates, TexteDuComboEnTable)
{
    TzbBarDateCombo* c = Combo();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Text(), "sam. 24/12/2005");
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"abc", ""},
        {"24/12/2005", "sam. 24/12/2005"},
        {"24.12.2005", "sam. 24/12/2005"},
        // Whatever the first word, it goes with its blank.
        {"lun. 24/12/2005", "sam. 24/12/2005"},
        {"xyz 1-3-2004", "lun. 01/03/2004"},
        {"31/02/2005", ""},
        {"", ""},
        {"24 décembre 2005", ""},
    };
    for (const Cas& k : cas) {
        c->SetText(k.texte);
        EXPECT_EQ(c->Text(), k.attendu) << k.texte;
    }
    c->SetDate(D(2006, 1, 1));
    EXPECT_EQ(c->Text(), "dim. 01/01/2006");
    EXPECT_EQ(c->Date(), D(2006, 1, 1));
}

TEST_F(FenetresDates, PlusEtMoinsDansLEdition)
{
    TzbBarDateComboControl* ctl = Controle();
    ASSERT_NE(ctl, nullptr);
    Clic(Barre(), ctl);
    ASSERT_TRUE(ctl->Focused());
    QLineEdit* ed = ctl->EditWindow();
    struct Cas {
        const char* avant;
        const char* touche;
        const char* apres;
    };
    const Cas cas[] = {
        {"sam. 31/12/2005", "+", "dim. 01/01/2006"},
        {"lun. 01/03/2004", "-", "dim. 29/02/2004"},
        {"", "+", ""},
        {"abc", "-", "abc"},
    };
    for (const Cas& k : cas) {
        ed->setText(k.avant);
        Cle(ed, k.touche[0] == '+' ? Qt::Key_Plus : Qt::Key_Minus, Qt::NoModifier, k.touche);
        EXPECT_EQ(ed->text().toStdString(), k.apres) << k.avant << " " << k.touche;
    }
}

TEST_F(FenetresDates, ClesDuNavigateur)
{
    struct Cas {
        int depart;
        int cle;
        Qt::KeyboardModifiers mods;
        int attendu;
        int vue; // the first day of the month shown
    };
    const Cas cas[] = {
        {D(2005, 1, 31), Qt::Key_PageDown, Qt::NoModifier, D(2005, 2, 28), D(2005, 2, 1)},
        {D(2004, 1, 31), Qt::Key_PageDown, Qt::NoModifier, D(2004, 2, 29), D(2004, 2, 1)},
        // 28 February is the first cell of March 2005 (Monday first): March stays.
        {D(2005, 3, 31), Qt::Key_PageUp, Qt::NoModifier, D(2005, 2, 28), D(2005, 3, 1)},
        {D(2005, 3, 3), Qt::Key_PageUp, Qt::NoModifier, D(2005, 2, 3), D(2005, 2, 1)},
        {D(2005, 3, 16), Qt::Key_End, Qt::ControlModifier, D(2005, 3, 31), D(2005, 3, 1)},
        {D(2005, 3, 16), Qt::Key_Home, Qt::ControlModifier, D(2005, 3, 1), D(2005, 3, 1)},
        // Wednesday 16 March 2005: Monday 14 and Sunday 20 bound its week.
        {D(2005, 3, 16), Qt::Key_Home, Qt::NoModifier, D(2005, 3, 14), D(2005, 3, 1)},
        {D(2005, 3, 16), Qt::Key_End, Qt::NoModifier, D(2005, 3, 20), D(2005, 3, 1)},
        {D(2005, 3, 16), Qt::Key_Up, Qt::NoModifier, D(2005, 3, 9), D(2005, 3, 1)},
        {D(2005, 3, 16), Qt::Key_Down, Qt::NoModifier, D(2005, 3, 23), D(2005, 3, 1)},
        {D(2005, 3, 16), Qt::Key_Right, Qt::NoModifier, D(2005, 3, 17), D(2005, 3, 1)},
    };
    for (const Cas& k : cas) {
        auto n = Navigateur(k.depart);
        Cle(n.get(), k.cle, k.mods);
        EXPECT_EQ(n->FirstSelectedDate(), k.attendu) << k.depart << " " << k.cle;
        EXPECT_EQ(n->ViewStart(), k.vue) << k.depart << " " << k.cle;
    }
    // The first cell of March 2005 is Monday 28 February; Left from it brings February.
    auto n = Navigateur(D(2005, 3, 1));
    n->SelectDate(n->GetFirstVisibleDate());
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 2, 28));
    EXPECT_EQ(n->ViewStart(), D(2005, 3, 1));
    Cle(n.get(), Qt::Key_Left);
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 2, 27));
    EXPECT_EQ(n->ViewStart(), D(2005, 2, 1));
    // Enter fires DateChosen.
    int choisis = 0;
    n->OnDateChosen = [&](TzbBarCustomCalendar*) { ++choisis; };
    Cle(n.get(), Qt::Key_Return);
    EXPECT_EQ(choisis, 1);
}

TEST_F(FenetresDates, CellulesEtDateSousLePointeur)
{
    // August 2005 starts on a Monday, the first day of the week: a whole week of July comes first.
    auto n = Navigateur(D(2005, 8, 10));
    EXPECT_EQ(n->GetFirstVisibleDate(), D(2005, 7, 25));
    EXPECT_EQ(n->GetLastVisibleDate(), D(2005, 9, 4));
    const QRect j = n->DaysRect();
    const int cw = n->M().columnWidth, rh = n->M().rowHeight;
    EXPECT_EQ(n->DateAtPoint(QPoint(j.left() + 1, j.top() + 1)), D(2005, 7, 25));
    EXPECT_EQ(n->DateAtPoint(QPoint(j.left() + 1, j.top() + rh + 1)), D(2005, 8, 1));
    EXPECT_EQ(n->DateAtPoint(QPoint(j.left() + 6 * cw + 1, j.top() + 5 * rh + 1)), D(2005, 9, 4));
    EXPECT_EQ(n->DateAtPoint(QPoint(j.left() - 1, j.top() + 1)), zbBarNullDate);
    EXPECT_EQ(n->DateAtPoint(n->TitleRect().center()), zbBarNullDate);
    // A click on a day chooses it.
    int choisis = 0;
    n->OnDateChosen = [&](TzbBarCustomCalendar*) { ++choisis; };
    const QPoint jour = n->FromClient(QPoint(j.left() + 2 * cw + 2, j.top() + 2 * rh + 2));
    Appuyer(n.get(), jour);
    Relacher(n.get(), jour);
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 8, 10));
    EXPECT_EQ(choisis, 1);
    // Dragged off the window and released there, the selection goes back.
    Appuyer(n.get(), n->FromClient(QPoint(j.left() + 1, j.top() + rh + 1)));
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 8, 1));
    Deplacer(n.get(), QPoint(-20, -20));
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 8, 10));
    Relacher(n.get(), QPoint(-20, -20));
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 8, 10));
    EXPECT_EQ(choisis, 1);
}

TEST_F(FenetresDates, FlecheTenueAvanceToutesLes170ms)
{
    auto n = Navigateur(D(2005, 3, 10));
    const QPoint fleche = n->FromClient(n->ArrowRect(true).center());
    Deplacer(n.get(), fleche);
    Appuyer(n.get(), fleche);
    EXPECT_EQ(n->ViewStart(), D(2005, 4, 1));
    zbBarAdvanceTime(169);
    EXPECT_EQ(n->ViewStart(), D(2005, 4, 1));
    zbBarAdvanceTime(1);
    EXPECT_EQ(n->ViewStart(), D(2005, 5, 1));
    zbBarAdvanceTime(170);
    EXPECT_EQ(n->ViewStart(), D(2005, 6, 1));
    // Off the arrow nothing moves; back on it, it goes on.
    Deplacer(n.get(), n->FromClient(n->TitleRect().center()));
    zbBarAdvanceTime(340);
    EXPECT_EQ(n->ViewStart(), D(2005, 6, 1));
    Deplacer(n.get(), fleche);
    zbBarAdvanceTime(170);
    EXPECT_EQ(n->ViewStart(), D(2005, 7, 1));
    Relacher(n.get(), fleche);
    EXPECT_FALSE(n->ArrowTimerRuns());
    zbBarAdvanceTime(1000);
    EXPECT_EQ(n->ViewStart(), D(2005, 7, 1));
    // The left arrow goes back a month at once.
    const QPoint gauche = n->FromClient(n->ArrowRect(false).center());
    Appuyer(n.get(), gauche);
    Relacher(n.get(), gauche);
    EXPECT_EQ(n->ViewStart(), D(2005, 6, 1));
}

TEST_F(FenetresDates, ListeDesMoisDefile)
{
    auto n = Navigateur(D(2005, 4, 10));
    const QPoint titre = n->FromClient(n->TitleRect().center());
    Appuyer(n.get(), titre);
    TAMonthListBox* l = n->MonthList();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->TopDate(), D(2005, 1, 1));
    // Centred on the title.
    EXPECT_LE(std::abs(l->geometry().center().y() - n->mapToGlobal(titre).y()), 1);
    auto vers = [&](int y) { return n->mapFromGlobal(l->mapToGlobal(QPoint(l->width() / 2, y))); };
    // 5 pixels below: a month every 500 ms.
    Deplacer(n.get(), vers(l->height() + 4));
    zbBarAdvanceTime(499);
    EXPECT_EQ(l->TopDate(), D(2005, 1, 1));
    zbBarAdvanceTime(1);
    EXPECT_EQ(l->TopDate(), D(2005, 2, 1));
    EXPECT_EQ(l->SelectedRow(), -1);
    // 40 pixels below: every 50 ms.
    Deplacer(n.get(), vers(l->height() + 39));
    zbBarAdvanceTime(100);
    EXPECT_EQ(l->TopDate(), D(2005, 4, 1));
    // Inside it stops and the row under the pointer is selected.
    Deplacer(n.get(), vers(1 + 2 * l->RowHeight() + 2));
    EXPECT_EQ(l->TimerId(), 0);
    zbBarAdvanceTime(1000);
    EXPECT_EQ(l->TopDate(), D(2005, 4, 1));
    EXPECT_EQ(l->SelectedRow(), 2);
    // Above, it goes back: from January 2005 to December 2004.
    l->SetTopDate(D(2005, 1, 1));
    Deplacer(n.get(), vers(-3));
    zbBarAdvanceTime(500);
    EXPECT_EQ(l->TopDate(), D(2004, 12, 1));
    EXPECT_EQ(QLocale().standaloneMonthName(12) + " 2004", QStringLiteral("décembre 2004"));
    const QImage liste = l->grab().toImage();
    essai::ComparerImage(liste, std::string(SUITE_TEST_DATA) + "/toolbar/dates_liste_mois.png", "toolbar");
    // Released on a row, its month is shown.
    Deplacer(n.get(), vers(1 + 3 * l->RowHeight() + 2));
    Relacher(n.get(), vers(1 + 3 * l->RowHeight() + 2));
    EXPECT_EQ(n->MonthList(), nullptr);
    EXPECT_EQ(n->ViewStart(), D(2005, 3, 1));
}

TEST_F(FenetresDates, BoutonsAujourdhuiEtRaz)
{
    auto n = Navigateur(D(2005, 4, 10));
    int choisis = 0;
    n->OnDateChosen = [&](TzbBarCustomCalendar*) { ++choisis; };
    {
        const QRect j = n->DaysRect();
        const QPoint p = n->FromClient(QPoint(j.left() + 6 * n->M().columnWidth + 1, j.top() + n->M().rowHeight + 1));
        EXPECT_EQ(n->grab().toImage().pixel(p), SysColor(sc::BtnFace).rgb());
    }
    // Today pressed and released outside: nothing.
    const QPoint aujourdhui = n->FromClient(n->TodayButtonRect().center());
    Appuyer(n.get(), aujourdhui);
    Deplacer(n.get(), QPoint(2, 2));
    Relacher(n.get(), QPoint(2, 2));
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 4, 10));
    EXPECT_EQ(choisis, 0);
    // Clear: the null date, nothing highlighted, and DateChosen still fires.
    const QPoint raz = n->FromClient(n->ClearButtonRect().center());
    Appuyer(n.get(), raz);
    Relacher(n.get(), raz);
    EXPECT_EQ(n->FirstSelectedDate(), zbBarNullDate);
    EXPECT_EQ(choisis, 1);
    // The cell of 10 April (Sunday, second row) lost its highlight.
    const QRect j = n->DaysRect();
    const QPoint dansLaCellule = n->FromClient(QPoint(j.left() + 6 * n->M().columnWidth + 1, j.top() + n->M().rowHeight + 1));
    EXPECT_EQ(n->grab().toImage().pixel(dansLaCellule), SysColor(sc::WindowColor).rgb());
    // Today: today's date.
    Appuyer(n.get(), aujourdhui);
    Relacher(n.get(), aujourdhui);
    EXPECT_EQ(n->FirstSelectedDate(), TzbBarCustomCalendar::Today());
    EXPECT_EQ(choisis, 2);
}

TEST_F(FenetresDates, ListeDeroulanteDuCombo)
{
    TzbBarDateCombo* c = Combo();
    TzbBarDateComboControl* ctl = Controle();
    ASSERT_TRUE(c && ctl);
    Clic(Barre(), ctl);
    Touche(ctl->EditWindow(), Qt::Key_F4);
    ASSERT_TRUE(ctl->DroppedDown());
    TzbBarDateNavigator* n = c->Navigator();
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->FirstSelectedDate(), D(2005, 12, 24));
    EXPECT_EQ(n->ViewStart(), D(2005, 12, 1));
    SauverEcran(*g, "date_deroulee.png");
    const int avecBoutons = n->height();
    // Clear empties the combo and closes the drop-down.
    const QPoint raz = n->FromClient(n->ClearButtonRect().center());
    Appuyer(n, raz);
    Relacher(n, raz);
    Traiter();
    EXPECT_EQ(c->Text(), "");
    EXPECT_FALSE(n->isVisible());
    // Without the buttons the drop-down has no button strip.
    c->SetShowTodayButton(false);
    c->SetShowClearButton(false);
    Clic(Barre(), ctl);
    Touche(ctl->EditWindow(), Qt::Key_F4);
    ASSERT_TRUE(n->isVisible());
    EXPECT_EQ(avecBoutons - n->height(), n->M().stripHeight);
    EXPECT_TRUE(n->TodayButtonRect().isEmpty());
    // Keys go to the navigator, Enter chooses.
    Touche(ctl->EditWindow(), Qt::Key_PageDown);
    Touche(ctl->EditWindow(), Qt::Key_Return);
    Traiter();
    EXPECT_FALSE(n->isVisible());
    const QDate mois = QDate::currentDate().addMonths(1);
    EXPECT_EQ(zbBarFirstDayOfMonth(c->Date()), D(mois.year(), mois.month(), 1));
}

TEST_F(FenetresDates, ListeDeroulanteOuverteDepuisUnMenu)
{
    // The navigator opened from a menu window is part of the menu system: clicks in it
    // keep the menu open, and choosing a day closes everything.
    auto* menuBarre = dynamic_cast<TzbBarControl*>(g->manager->MainMenuBar()->Control());
    ASSERT_NE(menuBarre, nullptr);
    Clic(menuBarre, g->CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubCalendriers"));
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    auto* ctl = dynamic_cast<TzbBarDateComboControl*>(g->CadreEmpreintes::Controle(menu->ItemLinks(), "DateMenu"));
    ASSERT_NE(ctl, nullptr);
    Clic(menu, ctl);
    Traiter();
    ASSERT_TRUE(ctl->Focused());
    Touche(QApplication::focusWidget() ? QApplication::focusWidget() : g->fenetre.get(), Qt::Key_F4);
    auto* c = dynamic_cast<TzbBarDateCombo*>(g->Item("DateMenu"));
    TzbBarDateNavigator* n = c->Navigator();
    ASSERT_TRUE(n->isVisible());
    const QPoint fleche = n->FromClient(n->ArrowRect(true).center());
    Appuyer(n, fleche);
    Relacher(n, fleche);
    Traiter();
    EXPECT_TRUE(n->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(n->ViewStart(), D(2004, 4, 1));
    // 5 April 2004, a Monday: second row, first column.
    const QRect j = n->DaysRect();
    const QPoint jour = n->FromClient(QPoint(j.left() + 2, j.top() + n->M().rowHeight + 2));
    Appuyer(n, jour);
    Relacher(n, jour);
    Traiter();
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(c->Text(), "lun. 05/04/2004");
}

// The dialog's buttons, by caption.
std::vector<std::string> Boutons(QDialog& d)
{
    std::vector<std::string> b;
    for (QPushButton* p : d.findChildren<QPushButton*>())
        b.push_back(p->text().toStdString());
    return b;
}

std::vector<std::string> g_boutons;
QImage g_image;
// The combo whose dialog is open (its navigator has no meta-object of its own for findChild).
TzbBarDateCombo* g_combo = nullptr;

TEST_F(FenetresDates, DialogueDeDate)
{
    TzbBarDateCombo* c = Combo();
    g_combo = c;
    zbBarSetDialogRunner([](QDialog& d) {
        g_boutons = Boutons(d);
        d.show();
        Traiter();
        g_image = d.grab().toImage();
        QLineEdit* ed = g_combo->DialogEdit();
        TzbBarDateNavigator* nav = g_combo->DialogNavigator();
        EXPECT_EQ(ed->text().toStdString(), "sam. 24/12/2005");
        EXPECT_EQ(nav->FirstSelectedDate(), D(2005, 12, 24));
        EXPECT_EQ(nav->GetLook(), 0);
        // Typing a date selects it in the navigator; a wrong text is ignored.
        ed->setText("01/03/2004");
        EXPECT_EQ(nav->FirstSelectedDate(), D(2004, 3, 1));
        ed->setText("zz");
        EXPECT_EQ(nav->FirstSelectedDate(), D(2004, 3, 1));
        ed->setText("lun. 01/03/2004");
        return int(QDialog::Accepted);
    });
    c->DoClick();
    EXPECT_EQ(c->Text(), "lun. 01/03/2004");
    EXPECT_EQ(g_boutons, (std::vector<std::string>{"OK", "Annuler", "Aujourd'hui", "RAZ"}));
    essai::ComparerImage(g_image, std::string(SUITE_TEST_DATA) + "/toolbar/dates_dialogue.png", "toolbar");
    // Without the buttons: only OK and Annuler; a double click on a day confirms.
    c->SetShowTodayButton(false);
    c->SetShowClearButton(false);
    zbBarSetDialogRunner([](QDialog& d) {
        g_boutons = Boutons(d);
        TzbBarDateNavigator* nav = g_combo->DialogNavigator();
        const QRect j = nav->DaysRect();
        const QPoint p = nav->FromClient(QPoint(j.left() + 2, j.top() + 2 * nav->M().rowHeight + 2));
        Appuyer(nav, p);
        Relacher(nav, p);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, p, nav->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(nav, &dbl);
        Relacher(nav, p);
        return d.result();
    });
    c->DoClick();
    EXPECT_EQ(g_boutons, (std::vector<std::string>{"OK", "Annuler"}));
    // The third row of March 2004 (Monday first): Monday 8 March.
    EXPECT_EQ(c->Text(), "lun. 08/03/2004");
}

TEST_F(FenetresDates, ImagesDuNavigateur)
{
    // The three looks, with and without the buttons, and the embedded look 0 drawn in August 2005.
    std::vector<QImage> images;
    for (int look = 0; look < 3; ++look)
        for (bool boutons : {true, false}) {
            TzbBarDateNavigator n(nullptr, true);
            n.SetLook(look);
            n.SetButtons(boutons, boutons);
            n.SetViewStart(D(2005, 8, 10));
            n.SelectDate(D(2005, 8, 10));
            n.show();
            Traiter();
            images.push_back(n.grab().toImage());
        }
    int largeur = 0, hauteur = 0;
    for (const QImage& i : images) {
        largeur += i.width() + 4;
        hauteur = std::max(hauteur, i.height());
    }
    QImage tout(largeur, hauteur, QImage::Format_RGB32);
    tout.fill(Qt::white);
    QPainter p(&tout);
    int x = 0;
    for (const QImage& i : images) {
        p.drawImage(x, 0, i);
        x += i.width() + 4;
    }
    p.end();
    essai::ComparerImage(tout, std::string(SUITE_TEST_DATA) + "/toolbar/dates_navigateur.png", "toolbar");
}

} // namespace
} // namespace essai_fenetres
