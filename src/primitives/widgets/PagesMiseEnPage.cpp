/*
 * Builds the format, orientation and margin tabs of a page setup dialog and keeps their controls
 * consistent with one another. CreerPagesMiseEnPage must run first, since it creates the controls
 * that the other methods use through the member pointers. After that, the orientation buttons
 * decide both the shape of the little sheet and the order of the standard sizes, while the printer
 * check box decides whether the margins are typed or filled in. Entries show millimetres, whereas
 * the sizes and margins exchanged with the rest of the program are in hundredths.
 */
#include "primitives/widgets/PagesMiseEnPage.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "primitives/TypesDocuments.h"
#include "primitives/impression0.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

TSaisieNombre* NombreMiseEnPage(const char* nom, const char* texte, double min, double max, bool reel)
{
    auto* n = Nomme(new TSaisieNombre, nom);
    n->SetMode(reel ? mReal : mLongint);
    n->SetNbDecimale(2);
    n->SetMin(min);
    n->SetMax(max);
    n->SetInc(1);
    n->SetTexte1(texte);
    n->SetTexte2("mm");
    n->SetSizeText(70);
    return n;
}

} // namespace

void TPagesMiseEnPage::CreerPagesMiseEnPage(QTabWidget* pages, double tailleMax, const char* titreMarges)
{
    // Controls are created without a parent: adding them to the layout gives them to the page, and
    // addTab gives the page to the tab widget, which then owns everything.
    auto* format = new QWidget;
    auto* gf = new QGridLayout(format);
    // Radio buttons exclude one another within the same parent, so RB1 to RB3 form one group here
    // and RB4 and RB5 another on the orientation page.
    RB1 = Nomme(new QRadioButton(QStringLiteral("A4 ( 210 x 297 mm )")), "RB1");
    RB2 = Nomme(new QRadioButton(QStringLiteral("A3 ( 297 x 420 mm )")), "RB2");
    RB3 = Nomme(new QRadioButton(QStringLiteral("Taille personnelle:")), "RB3");
    gf->addWidget(RB1, 0, 0, 1, 3);
    gf->addWidget(RB2, 1, 0, 1, 3);
    gf->addWidget(RB3, 2, 0, 1, 3);
    SN1 = NombreMiseEnPage("SN1", "Largeur", 1, tailleMax, false);
    SN2 = NombreMiseEnPage("SN2", "Hauteur", 1, tailleMax, false);
    Button1 = Nomme(new QPushButton(QStringLiteral("/ 2")), "Button1");
    Button2 = Nomme(new QPushButton(QStringLiteral("x 2")), "Button2");
    Button3 = Nomme(new QPushButton(QStringLiteral("/ 2")), "Button3");
    Button4 = Nomme(new QPushButton(QStringLiteral("x 2")), "Button4");
    gf->addWidget(SN1, 3, 0);
    gf->addWidget(Button1, 3, 1);
    gf->addWidget(Button2, 3, 2);
    gf->addWidget(SN2, 4, 0);
    gf->addWidget(Button3, 4, 1);
    gf->addWidget(Button4, 4, 2);
    gf->setRowStretch(5, 1);
    pages->addTab(format, QStringLiteral("Format"));

    auto* orientation = new QWidget;
    auto* go = new QGridLayout(orientation);
    RB4 = Nomme(new QRadioButton(QStringLiteral("Portrait")), "RB4");
    RB5 = Nomme(new QRadioButton(QStringLiteral("Paysage")), "RB5");
    Shape1 = Nomme(new QFrame, "Shape1");
    // The selector matches the object name, so the border depends on the name given to Shape1 just
    // above.
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; border: 1px solid black; }"));
    go->addWidget(RB4, 0, 0);
    go->addWidget(RB5, 1, 0);
    go->addWidget(Shape1, 0, 1, 3, 1, Qt::AlignCenter);
    // A 90 pixel cell holds the sheet both as 57 x 81 and as 81 x 57, so turning it does not shift
    // the page.
    go->setColumnMinimumWidth(1, 90);
    go->setRowMinimumHeight(2, 90);
    go->setRowStretch(3, 1);
    pages->addTab(orientation, QStringLiteral("Orientation"));

    auto* marge = new QWidget;
    auto* gm = new QVBoxLayout(marge);
    SN3 = NombreMiseEnPage("SN3", "Haut", 0, 500, true);
    SN4 = NombreMiseEnPage("SN4", "Bas", 0, 500, true);
    SN5 = NombreMiseEnPage("SN5", "Droite", 0, 500, true);
    SN6 = NombreMiseEnPage("SN6", "Gauche", 0, 500, true);
    for (TSaisieNombre* n : {SN3, SN4, SN5, SN6})
        gm->addWidget(n);
    CB1 = Nomme(new QCheckBox(QStringLiteral("Adapter à l'imprimante actuellement connectée")), "CB1");
    Label5 = Nomme(new QLabel, "Label5");
    gm->addWidget(CB1);
    gm->addWidget(Label5);
    gm->addStretch(1);
    pages->addTab(marge, QString::fromUtf8(titreMarges));
}

bool TPagesMiseEnPage::MontrerImprimante(QDialog* d)
{
    // The name is asked for only once LireImprimante has succeeded.
    if (LireImprimante()) {
        std::string nom;
        GetNomImprimante(nom);
        Label5->setText(QString::fromStdString("( " + nom + " )"));
        return true;
    }
    CB1->setEnabled(false);
    Label5->setText(QStringLiteral("( Aucune imprimante connectée )"));
    // The message is appended to the current title, so a second call without a printer would add
    // it twice.
    d->setWindowTitle(d->windowTitle() + Label5->text());
    return false;
}

void TPagesMiseEnPage::MontrerOrientation()
{
    if (RB5->isChecked())
        Shape1->setFixedSize(81, 57);
    else
        Shape1->setFixedSize(57, 81);
}

void TPagesMiseEnPage::RemplirTaillePage(uint8_t format, int32_t largeurPerso, int32_t hauteurPerso)
{
    // Only the custom format leaves the size entries and their "/ 2" and "x 2" buttons usable.
    const bool perso = format == ftPerso;
    SN1->SetEnabled(perso);
    SN2->SetEnabled(perso);
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        b->setEnabled(perso);
    // The orientation is read from RB5, so the button must be set before this call, and the call
    // repeated when it changes.
    const bool paysage = RB5->isChecked();
    int32_t court = 210, long_ = 297;
    switch (format) {
    case ftA3:
        court = 297;
        long_ = 420;
        // A3 replaces the two lengths, then shares the A4 code: in landscape it shows 420 wide and
        // 297 high.
        [[fallthrough]];
    case ftA4:
        SN1->SetValeurI(paysage ? long_ : court);
        SN2->SetValeurI(paysage ? court : long_);
        break;
    default:
        // Integer division drops fractions of a millimetre: 21050 shows as 210. The custom size is
        // shown as given, without being turned.
        SN1->SetValeurI(largeurPerso / 100);
        SN2->SetValeurI(hauteurPerso / 100);
        break;
    }
}

void TPagesMiseEnPage::CB1Click()
{
    const bool adapter = CB1->isChecked();
    if (adapter) {
        int32_t h, b, d, g;
        // The four results are top, bottom, right and left, in the order of SN3 to SN6; 423
        // hundredths show as 4.23 mm.
        AffecterMargeImprimante(h, b, d, g, false);
        SN3->SetValeurR(h / 100.0);
        SN4->SetValeurR(b / 100.0);
        SN5->SetValeurR(d / 100.0);
        SN6->SetValeurR(g / 100.0);
    }
    // Unchecking the box unlocks the entries but leaves the printer's values in them as a starting
    // point.
    for (TSaisieNombre* n : {SN3, SN4, SN5, SN6})
        n->SetEnabled(!adapter);
}
