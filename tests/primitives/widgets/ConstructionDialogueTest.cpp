#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Aide.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The frame gives each button its text and name (or none), checks only the
// one asked for, and its buttons exclude each other but not those of a
// neighbouring frame.
TEST(ConstructionDialogue, CadreRadiosCocheNommeEtExclut)
{
    struct Cas {
        int coche;
        bool attendus[3];
    };
    const Cas cas[] = {{0, {true, false, false}}, {2, {false, false, true}}, {-1, {false, false, false}},
                       {3, {false, false, false}}};
    for (const Cas& c : cas) {
        QDialog d;
        auto* v = new QVBoxLayout(&d);
        QRadioButton* a = nullptr;
        QRadioButton* b = nullptr;
        QRadioButton* sansNom = nullptr;
        QGroupBox* cadre = CadreRadios(&d, QStringLiteral("Regrouper par:"),
                                       {{&a, "RBa", QStringLiteral("Première")},
                                        {&b, "RBb", QStringLiteral("Deuxième")},
                                        {&sansNom, {}, QStringLiteral("Troisième")}},
                                       c.coche);
        v->addWidget(cadre);
        ASSERT_TRUE(a && b && sansNom);
        EXPECT_EQ(cadre->title(), QStringLiteral("Regrouper par:"));
        EXPECT_EQ(a->objectName(), QStringLiteral("RBa"));
        EXPECT_EQ(b->text(), QStringLiteral("Deuxième"));
        EXPECT_TRUE(sansNom->objectName().isEmpty());
        EXPECT_EQ(a->isChecked(), c.attendus[0]);
        EXPECT_EQ(b->isChecked(), c.attendus[1]);
        EXPECT_EQ(sansNom->isChecked(), c.attendus[2]);
        // One under the other, in the order given.
        auto* l = qobject_cast<QVBoxLayout*>(cadre->layout());
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->count(), 3);
        EXPECT_EQ(l->itemAt(0)->widget(), a);
        EXPECT_EQ(l->itemAt(2)->widget(), sansNom);

        QRadioButton* voisin = nullptr;
        QRadioButton* voisin2 = nullptr;
        v->addWidget(CadreRadios(&d, {}, {{&voisin, "RBv", QStringLiteral("Voisin")},
                                          {&voisin2, "RBv2", QStringLiteral("Voisin 2")}},
                                 0));
        d.show();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        EXPECT_TRUE(b->isChecked());
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(sansNom->isChecked());
        EXPECT_TRUE(voisin->isChecked());
    }
}

// The opening, the tab control, a row of controls and a labelled entry land
// where the dialog expects them: the tab control first in the column, the
// row's controls at the left in their order with the room left after them.
TEST(ConstructionDialogue, OuvertureOngletsEtRangee)
{
    QDialog d;
    QVBoxLayout* v = ColonneDialogue(&d, "TDlgEssai", QStringLiteral("Numéroter le schéma"));
    EXPECT_EQ(d.objectName(), QStringLiteral("TDlgEssai"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Numéroter le schéma"));
    EXPECT_EQ(d.layout(), v);
    QTabWidget* onglets = OngletsDialogue(&d, v);
    EXPECT_EQ(onglets->parentWidget(), &d);
    ASSERT_EQ(v->count(), 1);
    EXPECT_EQ(v->itemAt(0)->widget(), onglets);

    auto* un = new QLabel(QStringLiteral("1"), &d);
    auto* deux = new QLabel(QStringLiteral("2"), &d);
    QHBoxLayout* rangee = RangeeAGauche(v, {un, deux});
    ASSERT_EQ(v->count(), 2);
    EXPECT_EQ(v->itemAt(1)->layout(), rangee);
    ASSERT_EQ(rangee->count(), 3);
    EXPECT_EQ(rangee->itemAt(0)->widget(), un);
    EXPECT_EQ(rangee->itemAt(1)->widget(), deux);
    EXPECT_NE(rangee->itemAt(2)->spacerItem(), nullptr);

    // A labelled entry: the label then the named entry, on the next line.
    QLineEdit* saisie = SaisieLibellee(&d, v, QStringLiteral("Nom"), "Edit1", QStringLiteral("D0"));
    ASSERT_EQ(v->count(), 3);
    auto* ligne = v->itemAt(2)->layout();
    ASSERT_NE(ligne, nullptr);
    ASSERT_EQ(ligne->count(), 2);
    auto* libelle = qobject_cast<QLabel*>(ligne->itemAt(0)->widget());
    ASSERT_NE(libelle, nullptr);
    EXPECT_EQ(libelle->text(), QStringLiteral("Nom"));
    EXPECT_EQ(ligne->itemAt(1)->widget(), saisie);
    EXPECT_EQ(saisie->objectName(), QStringLiteral("Edit1"));
    EXPECT_EQ(saisie->text(), QStringLiteral("D0"));

    // Without a title the dialog keeps the one it words itself.
    QDialog sansTitre;
    sansTitre.setWindowTitle(QStringLiteral("Placer un texte"));
    ColonneDialogue(&sansTitre, "Dlg105");
    EXPECT_EQ(sansTitre.objectName(), QStringLiteral("Dlg105"));
    EXPECT_EQ(sansTitre.windowTitle(), QStringLiteral("Placer un texte"));
}


// The box's buttons each do their one thing: OK leaves the closing to the
// dialog's own routine, Cancel rejects, Help opens the dialog's topic.
TEST(ConstructionDialogue, BoiteOKAnnulerAide)
{
    std::vector<std::string> sujets;
    DefinirOuvreurAide([&sujets](const std::string& s) { sujets.push_back(s); });
    QDialog d;
    auto* v = new QVBoxLayout(&d);
    int oks = 0;
    QDialogButtonBox* b = BoiteOKAnnulerAide(&d, v, "dlg_essai", [&oks] { ++oks; });
    ASSERT_EQ(v->count(), 1);
    EXPECT_EQ(v->itemAt(0)->widget(), b);
    QPushButton* ok = d.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_EQ(ok, b->button(QDialogButtonBox::Ok));
    d.show();
    QTest::mouseClick(b->button(QDialogButtonBox::Help), Qt::LeftButton);
    EXPECT_EQ(sujets, std::vector<std::string>{"dlg_essai"});
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(b->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(oks, 1);
    DefinirOuvreurAide(nullptr);
}

// Two groups of radio buttons on one page each keep their own choice, their
// buttons land in the row in order, and a click on any button of a group runs
// that group's routine only.
TEST(ConstructionDialogue, GroupeRadiosExclusifsEntreEuxSeulement)
{
    QDialog d;
    auto* v = new QVBoxLayout(&d);
    auto* resistance = new QRadioButton(QStringLiteral("Résistance"), &d);
    auto* condensateur = new QRadioButton(QStringLiteral("Condensateur"), &d);
    auto* axiale = new QRadioButton(QStringLiteral("Axiale"), &d);
    auto* radiale = new QRadioButton(QStringLiteral("Radiale"), &d);
    int modeles = 0;
    QButtonGroup* modele = GroupeRadios(&d, v, {resistance, condensateur}, [&modeles] { ++modeles; });
    QButtonGroup* forme = GroupeRadios(&d, v, {axiale, radiale});
    EXPECT_EQ(modele->parent(), &d);
    EXPECT_EQ(modele->buttons(), (QList<QAbstractButton*>{resistance, condensateur}));
    EXPECT_EQ(forme->buttons(), (QList<QAbstractButton*>{axiale, radiale}));
    ASSERT_EQ(v->count(), 4);
    EXPECT_EQ(v->itemAt(0)->widget(), resistance);
    EXPECT_EQ(v->itemAt(3)->widget(), radiale);

    resistance->setChecked(true);
    axiale->setChecked(true);
    d.show();
    QTest::mouseClick(radiale, Qt::LeftButton, {}, QPoint(6, radiale->height() / 2));
    EXPECT_TRUE(radiale->isChecked());
    EXPECT_FALSE(axiale->isChecked());
    EXPECT_TRUE(resistance->isChecked());
    EXPECT_EQ(modeles, 0);
    QTest::mouseClick(condensateur, Qt::LeftButton, {}, QPoint(6, condensateur->height() / 2));
    EXPECT_TRUE(condensateur->isChecked());
    EXPECT_FALSE(resistance->isChecked());
    EXPECT_TRUE(radiale->isChecked());
    EXPECT_EQ(modeles, 1);
}

// The frame of check boxes names and checks each box as asked, one under the
// other in the order given, and its boxes stay independent of each other.
TEST(ConstructionDialogue, CadreCasesNommeEtCoche)
{
    QDialog d;
    auto* v = new QVBoxLayout(&d);
    QCheckBox* cuivre = nullptr;
    QCheckBox* composant = nullptr;
    QCheckBox* sansNom = nullptr;
    QGroupBox* cadre = CadreCases(&d, QStringLiteral("Placer sur"),
                                  {{&cuivre, "CB10", QStringLiteral("Côté cuivre"), true},
                                   {&composant, "CB11", QStringLiteral("Côté composant")},
                                   {&sansNom, {}, QStringLiteral("Implantation"), true}});
    v->addWidget(cadre);
    ASSERT_TRUE(cuivre && composant && sansNom);
    EXPECT_EQ(cadre->title(), QStringLiteral("Placer sur"));
    EXPECT_EQ(cuivre->objectName(), QStringLiteral("CB10"));
    EXPECT_EQ(composant->text(), QStringLiteral("Côté composant"));
    EXPECT_TRUE(sansNom->objectName().isEmpty());
    EXPECT_TRUE(cuivre->isChecked());
    EXPECT_FALSE(composant->isChecked());
    EXPECT_TRUE(sansNom->isChecked());
    auto* l = qobject_cast<QVBoxLayout*>(cadre->layout());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(l->itemAt(0)->widget(), cuivre);
    EXPECT_EQ(l->itemAt(1)->widget(), composant);
    EXPECT_EQ(l->itemAt(2)->widget(), sansNom);

    d.show();
    QTest::mouseClick(composant, Qt::LeftButton, {}, QPoint(6, composant->height() / 2));
    EXPECT_TRUE(composant->isChecked());
    EXPECT_TRUE(cuivre->isChecked());
    EXPECT_TRUE(sansNom->isChecked());
}

// Each page joins the tab control at once, in the order made, and its
// column lays out that page.
TEST(ConstructionDialogue, PageOngletAjouteeEnOrdre)
{
    QTabWidget onglets;
    QVBoxLayout* composant = PageOnglet(&onglets, QStringLiteral("Composant"));
    QVBoxLayout* percage = PageOnglet(&onglets, QStringLiteral("Perçage"));
    ASSERT_EQ(onglets.count(), 2);
    EXPECT_EQ(onglets.tabText(0), QStringLiteral("Composant"));
    EXPECT_EQ(onglets.tabText(1), QStringLiteral("Perçage"));
    EXPECT_EQ(composant->parentWidget(), onglets.widget(0));
    EXPECT_EQ(percage->parentWidget(), onglets.widget(1));
    EXPECT_EQ(onglets.widget(1)->layout(), percage);
}

// Each control takes the next row, across the columns asked for, and the row
// returned is free, so that two runs follow each other without a gap.
TEST(ConstructionDialogue, LignesGrilleEnchainees)
{
    QWidget page;
    auto* g = new QGridLayout(&page);
    auto* a = new QLabel(QStringLiteral("a"));
    auto* b = new QLabel(QStringLiteral("b"));
    auto* c = new QLabel(QStringLiteral("c"));
    EXPECT_EQ(LignesGrille(g, 3, 2, {}), 3);
    EXPECT_EQ(LignesGrille(g, LignesGrille(g, 3, 2, {a, b}), 3, {c}), 6);
    struct Attendu {
        QWidget* w;
        int ligne, colonnes;
    };
    for (const Attendu& e : {Attendu{a, 3, 2}, Attendu{b, 4, 2}, Attendu{c, 5, 3}}) {
        int ligne = -1, colonne = -1, lignes = 0, colonnes = 0;
        g->getItemPosition(g->indexOf(e.w), &ligne, &colonne, &lignes, &colonnes);
        EXPECT_EQ(ligne, e.ligne);
        EXPECT_EQ(colonne, 0);
        EXPECT_EQ(lignes, 1);
        EXPECT_EQ(colonnes, e.colonnes);
        EXPECT_EQ(e.w->parentWidget(), &page);
    }
}

// The frame keeps the controls in the order given, one under the other, and
// takes the next row of the column; the table hides both its headers.
TEST(ConstructionDialogue, CadreEnColonneEtTableSansEntetes)
{
    QDialog d;
    auto* colonne = new QVBoxLayout(&d);
    colonne->addWidget(new QLabel(QStringLiteral("avant")));
    auto* a = new QLineEdit;
    auto* b = new QLabel(QStringLiteral("b"));
    QGroupBox* cadre = CadreEnColonne(colonne, QStringLiteral("Couleur"), {a, b});
    EXPECT_EQ(cadre->title(), QStringLiteral("Couleur"));
    EXPECT_EQ(colonne->indexOf(cadre), 1);
    auto* l = qobject_cast<QVBoxLayout*>(cadre->layout());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(l->itemAt(0)->widget(), a);
    EXPECT_EQ(l->itemAt(1)->widget(), b);
    EXPECT_EQ(a->parentWidget(), cadre);
    EXPECT_EQ(cadre->parentWidget(), &d);

    for (int colonnes : {0, 4}) {
        std::unique_ptr<QTableWidget> t(TableSansEntetes("ST", colonnes));
        EXPECT_EQ(t->objectName(), QStringLiteral("ST"));
        EXPECT_EQ(t->columnCount(), colonnes);
        EXPECT_TRUE(t->horizontalHeader()->isHidden());
        EXPECT_TRUE(t->verticalHeader()->isHidden());
    }
}

// Side by side, the frame names, orders and checks its buttons as the
// column one does.
TEST(ConstructionDialogue, CadreRadiosEnLigne)
{
    QDialog d;
    QRadioButton* a = nullptr;
    QRadioButton* b = nullptr;
    QGroupBox* cadre = CadreRadiosEnLigne(&d, QStringLiteral("Unité"),
                                          {{&a, QStringLiteral("RBmm"), QStringLiteral("mm")},
                                           {&b, QStringLiteral("RBPouce"), QStringLiteral("Pouce")}},
                                          1);
    auto* l = qobject_cast<QHBoxLayout*>(cadre->layout());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(l->itemAt(0)->widget(), a);
    EXPECT_EQ(l->itemAt(1)->widget(), b);
    EXPECT_EQ(a->objectName(), QStringLiteral("RBmm"));
    EXPECT_EQ(b->text(), QStringLiteral("Pouce"));
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(a->parentWidget(), cadre);
}

} // namespace
