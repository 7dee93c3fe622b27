// The track-width combo of the "Piste" bar on the real frame: choosing, typing,
// following the active window, and its place in the bar layout file.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>

#include "EssaiPV.h"
#include "editing/ZoneMDI.h"
#include "layout/editor/Child.h"
#include "layout/editor/TableCommandes.h"
#include "support/ComparaisonImages.h"
#include "support/EnvironnementTemporaire.h"
#include "toolbar/zbBarComboView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarToolbar.h"

using namespace essai_pv;
using namespace toolbar;

namespace {

// Three tests drive the track-width combo with synthetic mouse and key events on a real frame. The
// helpers find the combo's control on the bar by item name, focus it, drop its list and pick a
// row, with Traiter() called after actions before their results are checked. One combo item serves
// the whole frame, while each child window holds its own IndexLargeur, so the checks compare the
// two whenever the active window changes. The last test edits the saved bar file between two runs
// of the frame.
constexpr int BarrePiste = 4;

// Searches the bar's links by item name, not by position, so it still works once the bar has been
// reordered. Returns null when the bar is missing, no link has the name, or the link's control is
// of another class. Tests call it again after a document opens or the bar floats instead of
// keeping an old pointer.
TzbBarComboControl* ControleLargeur(Cadre& cadre)
{
    TCustomzbBarWindow* w = cadre.Barre(BarrePiste);
    if (!w)
        return nullptr;
    for (int i = 0; i < w->ItemLinks()->Count(); ++i)
        if (TzbBarItemLink* l = w->ItemLinks()->Items(i); l->Item() && l->Item()->Name() == NomComboLargeur)
            return dynamic_cast<TzbBarComboControl*>(l->Control());
    return nullptr;
}

// Each character is sent as a press and a release carrying its text. Characters other than a-z,
// 0-9 and '.' get the Key_Space code but keep their own text: "0.75 mm" goes out as 0, Period, 7,
// 5, Space, M, M. sendEvent delivers at once, so the text has been handled on return.
void Ecrire(QWidget* w, const std::string& texte)
{
    for (char ch : texte) {
        int cle = Qt::Key_Space;
        if (ch >= 'a' && ch <= 'z')
            cle = Qt::Key_A + (ch - 'a');
        else if (ch >= '0' && ch <= '9')
            cle = Qt::Key_0 + (ch - '0');
        else if (ch == '.')
            cle = Qt::Key_Period;
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(t, cle, Qt::NoModifier, QString(QLatin1Char(ch)));
            QApplication::sendEvent(w, &e);
        }
    }
}

// For keys without text, such as F4 or Return. The event goes straight to w, whichever widget has
// the focus.
void Touche(QWidget* w, int cle)
{
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, cle, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void Activer(TMDI& mdi, TChild* c)
{
    // The child may be the subwindow's own widget or lie deeper inside it, so both are tested. If
    // no subwindow holds c nothing is activated, which is why callers check ChildActif()
    // afterwards.
    for (QMdiSubWindow* s : mdi.ZoneMDI()->subWindowList())
        if (s->widget() == c || s->isAncestorOf(c))
            mdi.ZoneMDI()->setActiveSubWindow(s);
    Traiter();
}

// Clicks the width combo of the bar and opens its list (F4) at its first line.
TzbBarDropDownListBox* OuvrirListe(Cadre& cadre, TzbBarCombo* combo, TzbBarComboControl* ctl)
{
    cadre.Cliquer(BarrePiste, NomComboLargeur);
    // A disabled combo does not take the focus from the click, so null here tells the caller that
    // the list could not be opened.
    if (!ctl->Focused())
        return nullptr;
    Touche(ctl->EditWindow(), Qt::Key_F4);
    TzbBarDropDownListBox* liste = combo->ListBox();
    if (!liste || !liste->isVisible())
        return nullptr;
    // Starting from the top brings the first rows into view for CliquerLigne and gives the
    // reference image the same first row whatever the current index.
    liste->SetTopIndex(0);
    return liste;
}

void CliquerLigne(TzbBarDropDownListBox* liste, int ligne)
{
    // The row must be scrolled into view, as OuvrirListe arranges, for its rectangle to be a place
    // that can be clicked.
    const QPoint p = liste->ItemRect(ligne).center();
    Cadre::Souris(liste, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Cadre::Souris(liste, QEvent::MouseButtonRelease, p, Qt::LeftButton);
    Traiter();
}

} // namespace

TEST(ComboLargeur, ChoixSaisieEtFenetreActive)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    auto* combo = dynamic_cast<TzbBarCombo*>(mdi.Item(NomComboLargeur));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->Items().size(), 24u);
    EXPECT_EQ(combo->Items()[3], "0.5 mm");
    // Index 8 is what the combo shows before any window has given it a width.
    EXPECT_EQ(combo->ItemIndex(), 8);
    EXPECT_EQ(combo->Hint(), "Largeur de piste");
    // Without a document the combo is disabled: a click does not enter it.
    TzbBarComboControl* ctl = ControleLargeur(cadre);
    ASSERT_NE(ctl, nullptr);
    EXPECT_FALSE(combo->GetEnabled());
    cadre.Cliquer(BarrePiste, NomComboLargeur);
    EXPECT_FALSE(ctl->Focused());

    mdi.ChildMenu(1);
    Traiter();
    TChild* a = mdi.ChildActif();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(combo->GetEnabled());
    // "0.5 mm" chosen in the open list.
    ctl = ControleLargeur(cadre);
    ASSERT_NE(ctl, nullptr);
    TzbBarDropDownListBox* liste = OuvrirListe(cadre, combo, ctl);
    ASSERT_NE(liste, nullptr);
    {
        // The "Piste" bar with the width combo dropped down.
        TCustomzbBarWindow* piste = cadre.Barre(BarrePiste);
        const QImage b = piste->grab().toImage();
        const QPoint o = piste->mapToGlobal(QPoint(0, 0));
        // The grab of the bar does not contain the dropped list, so both are drawn into one image
        // covering their global rectangles. With the bar at (100, 50) and the list at (140, 80),
        // zone starts at (100, 50) and the list is drawn at (40, 30). The grey fill shows where
        // neither reaches.
        const QRect zone = QRect(o, b.size()).united(liste->geometry());
        QImage image(zone.size(), QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        QPainter peintre(&image);
        peintre.drawImage(o - zone.topLeft(), b);
        peintre.drawImage(liste->geometry().topLeft() - zone.topLeft(), liste->grab().toImage());
        // The painter has to finish before the image is read for the comparison.
        peintre.end();
        essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/layout/piste_largeur_ouverte.png", "layout_editor");
    }
    CliquerLigne(liste, 3);
    EXPECT_EQ(a->IndexLargeur, 3);
    EXPECT_EQ(combo->Text(), "0.5 mm");
    EXPECT_FALSE(liste->isVisible());

    // A second window keeps its own width; the combo follows the active window.
    mdi.ChildMenu(1);
    Traiter();
    TChild* b = mdi.ChildActif();
    ASSERT_NE(b, a);
    EXPECT_EQ(combo->ItemIndex(), b->IndexLargeur);
    // Setting the index from code must reach the active window just as a choice in the list does,
    // and leave the other window alone.
    combo->SetItemIndex(18);
    EXPECT_EQ(b->IndexLargeur, 18);
    EXPECT_EQ(a->IndexLargeur, 3);
    Activer(mdi, a);
    ASSERT_EQ(mdi.ChildActif(), a);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), "0.5 mm");
    Activer(mdi, b);
    EXPECT_EQ(combo->ItemIndex(), 18);

    // A typed width that is none of the 24 is not kept.
    ctl = ControleLargeur(cadre);
    cadre.Cliquer(BarrePiste, NomComboLargeur);
    ASSERT_TRUE(ctl->Focused());
    Ecrire(ctl->EditWindow(), "0.75 mm");
    // Return ends the typing and gives up the focus. The refused text must then be replaced by the
    // entry of the index still held, 18.
    Touche(ctl->EditWindow(), Qt::Key_Return);
    Traiter();
    EXPECT_FALSE(ctl->Focused());
    EXPECT_EQ(b->IndexLargeur, 18);
    EXPECT_EQ(combo->ItemIndex(), 18);
    EXPECT_EQ(combo->Text(), combo->Items()[18]);

    // The last window closed: disabled again.
    mdi.ChildMenu(7);
    Traiter();
    // Two windows were opened above, so this second close is the one that empties Childs().
    mdi.ChildMenu(7);
    Traiter();
    EXPECT_TRUE(mdi.Childs().empty());
    EXPECT_FALSE(combo->GetEnabled());
}

TEST(ComboLargeur, LaBarrePisteDeplaceeFlotteEtSonComboMarcheEncore)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    Traiter();
    TChild* a = mdi.ChildActif();
    ASSERT_NE(a, nullptr);
    auto* w = dynamic_cast<TzbBarControl*>(cadre.Barre(BarrePiste));
    ASSERT_NE(w, nullptr);
    // A bar already floating at the start would make the check after the drag meaningless.
    ASSERT_NE(w->DockingStyle(), dsNone);
    // Pressed on the grip, moved into the document area, released: the bar floats there.
    const QPoint prise = w->GetVertical() ? QPoint(w->width() / 2, 4) : QPoint(4, w->height() / 2);
    // Kept in global coordinates because the widget receiving the moves may not be the one that
    // was pressed.
    const QPoint g = w->mapToGlobal(prise);
    const QPoint lacher = mdi.ZoneMDI()->mapToGlobal(mdi.ZoneMDI()->rect().center());
    // Queued before the press is sent, so that the moves and the release can run even while the
    // press is still being handled. Code placed after the press would run only once that call had
    // returned.
    QTimer::singleShot(0, [&] {
        // Two moves, halfway and then the drop point: from (100, 20) to (500, 420) the first is at
        // (300, 220).
        for (const QPoint& p : {g + (lacher - g) / 2, lacher}) {
            // The grabber is asked for at each step, since a move may hand the mouse to another
            // widget, and the point is mapped into whichever holds it now.
            QWidget* t = QWidget::mouseGrabber();
            // A failed ASSERT leaves only this lambda, not the test, and the release below is then
            // not sent.
            ASSERT_NE(t, nullptr);
            Cadre::Souris(t, QEvent::MouseMove, t->mapFromGlobal(p), Qt::NoButton);
        }
        QWidget* t = QWidget::mouseGrabber();
        Cadre::Souris(t, QEvent::MouseButtonRelease, t->mapFromGlobal(lacher), Qt::LeftButton);
    });
    Cadre::Souris(w, QEvent::MouseButtonPress, prise, Qt::LeftButton);
    Traiter();
    w = dynamic_cast<TzbBarControl*>(cadre.Barre(BarrePiste));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DockingStyle(), dsNone);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->geometry().contains(lacher));
    // A grab left behind would swallow the clicks that follow.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The width combo of the floating bar: chosen in its list as before the move.
    auto* combo = dynamic_cast<TzbBarCombo*>(mdi.Item(NomComboLargeur));
    TzbBarComboControl* ctl = ControleLargeur(cadre);
    ASSERT_NE(ctl, nullptr);
    TzbBarDropDownListBox* liste = OuvrirListe(cadre, combo, ctl);
    ASSERT_NE(liste, nullptr);
    CliquerLigne(liste, 3);
    EXPECT_EQ(a->IndexLargeur, 3);
    EXPECT_EQ(combo->Text(), "0.5 mm");
}

TEST(ComboLargeur, SaPlaceDansLeFichierDesBarres)
{
    Monde monde;
    const std::string fichier = GetFichierIni(FichierIniBarres);
    {
        // Opening and closing a frame writes the bar file with the default layout, which is then
        // edited as text.
        Cadre cadre;
        cadre.Fermer();
    }
    // The links are stored by item name: a file written when the combo was a list
    // item reads the same. Here the user had put it first on the "Piste" bar.
    std::string texte = essai::LireTout(fichier);
    const std::string piste = ".Bar" + std::to_string(BarrePiste) + ".ItemLink";
    // Gives the range [d, f) of a section's body, without its header but with its last newline. In
    // "[.Bar4.ItemLink0]\nA=1\n[Z]" d is 18 and f is 22, so the body is "A=1\n". The last section
    // runs to the end of the text.
    auto corps = [&](int n) {
        // The closing bracket keeps link 1 from matching link 10.
        const std::string entete = piste + std::to_string(n) + "]";
        const size_t debut = texte.find(entete);
        // EXPECT is used because a fatal assertion returns no value, which a lambda returning a
        // pair cannot do.
        EXPECT_NE(debut, std::string::npos) << entete;
        const size_t d = texte.find('\n', debut) + 1;
        const size_t f = texte.find("\n[", d);
        return std::make_pair(d, f == std::string::npos ? texte.size() : f + 1);
    };
    const auto [d0, f0] = corps(0);
    const auto [d4, f4] = corps(4);
    const std::string premier = texte.substr(d0, f0 - d0), combo = texte.substr(d4, f4 - d4);
    ASSERT_NE(combo.find("ItemName=zbBarComboLargeur"), std::string::npos);
    // Swaps the bodies of links 0 and 4 and leaves the numbered headers in place, so bodies A B C
    // D E become E B C D A. This needs section 0 to come before section 4. All offsets refer to
    // the old text, which stays intact until the whole right side is built.
    texte = texte.substr(0, d0) + combo + texte.substr(f0, d4 - f0) + premier + texte.substr(f4);
    essai::EcrireTout(fichier, texte);

    std::string apres;
    {
        Cadre cadre;
        TCustomzbBarWindow* w = cadre.Barre(BarrePiste);
        ASSERT_NE(w, nullptr);
        TzbBarItemLink* l = w->ItemLinks()->Items(0);
        ASSERT_TRUE(l->Item());
        EXPECT_EQ(l->Item()->Name(), NomComboLargeur);
        EXPECT_NE(dynamic_cast<TzbBarComboControl*>(l->Control()), nullptr);
        cadre.Fermer();
        // The reference is what the frame itself wrote after reading the edited file, so a
        // difference in formatting from the hand-made text does not matter. The next run must
        // reproduce it exactly.
        apres = essai::LireTout(fichier);
    }
    {
        Cadre cadre;
        cadre.Fermer();
    }
    EXPECT_EQ(essai::LireTout(fichier), apres);
}
