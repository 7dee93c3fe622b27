/*
 * Builds the recurring parts of dialogs: the main column, labelled edits, framed groups of
 * choices, tab pages and the button row. A typical helper creates its controls, adds them to a
 * layout the caller passes or to a new frame, and returns what the caller needs to go on. Some
 * controls are made without a parent and get one when their layout is attached to a widget. The
 * choice descriptions carry pointers through which the created buttons are handed back.
 */
#include "primitives/widgets/ConstructionDialogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "primitives/widgets/Aide.h"

QVBoxLayout* ColonneDialogue(QDialog* d, const char* nom, const QString& titre)
{
    d->setObjectName(QString::fromUtf8(nom));
    if (!titre.isEmpty())
        d->setWindowTitle(titre);
    // This becomes the dialog's own layout, and a widget accepts only one, so call the function
    // once per dialog.
    return new QVBoxLayout(d);
}

void LargeurAuMoins(QBoxLayout* colonne, int largeur)
{
    const QMargins marges = colonne->contentsMargins();
    // The strut counts only the space between the margins: a width of 400 with margins of 11 on
    // both sides gives 378. Margins changed afterwards are not taken into account.
    colonne->addStrut(largeur - marges.left() - marges.right());
}

QHBoxLayout* RangeeAGauche(QBoxLayout* colonne, std::initializer_list<QWidget*> controles)
{
    auto* rangee = new QHBoxLayout;
    for (QWidget* c : controles)
        rangee->addWidget(c);
    // The stretch keeps the controls at the left; a widget added later to the returned row lands
    // after it.
    rangee->addStretch();
    colonne->addLayout(rangee);
    return rangee;
}

QLineEdit* SaisieLibellee(QWidget* parent, QBoxLayout* colonne, const QString& libelle, const char* nom,
                          const QString& texte)
{
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(libelle, parent));
    auto* saisie = new QLineEdit(texte, parent);
    saisie->setObjectName(QString::fromUtf8(nom));
    ligne->addWidget(saisie);
    colonne->addLayout(ligne);
    return saisie;
}

TSaisieNombre* SaisieNumerique(QWidget* parent, const char* nom, const char* texte, const char* unite, TModeSN mode,
                               uint8_t decimales, double min, double max, double pas)
{
    auto* n = new TSaisieNombre(parent);
    n->setObjectName(QString::fromUtf8(nom));
    n->SetMode(mode);
    n->SetNbDecimale(decimales);
    n->SetMin(min);
    n->SetMax(max);
    n->SetInc(pas);
    // The text comes after the mode, the decimals and the limits, so SetTexte1 runs with them
    // already set.
    n->SetTexte1(texte);
    n->SetTexte2(unite);
    return n;
}

namespace {

QGroupBox* RemplirCadreRadios(QGroupBox* cadre, QBoxLayout* l, std::initializer_list<TChoixRadio> choix, int coche)
{
    int i = 0;
    for (const TChoixRadio& c : choix) {
        auto* b = new QRadioButton(c.Texte, cadre);
        if (!c.Nom.isEmpty())
            b->setObjectName(c.Nom);
        // coche counts from 0: with 1, the second button is checked; with -1 or a number past the
        // end, none is. The buttons exclude one another because they share the frame as parent.
        b->setChecked(i++ == coche);
        l->addWidget(b);
        *c.Bouton = b;
    }
    return cadre;
}

} // namespace

QGroupBox* CadreRadios(QWidget* parent, const QString& titre, std::initializer_list<TChoixRadio> choix, int coche)
{
    auto* cadre = new QGroupBox(titre, parent);
    return RemplirCadreRadios(cadre, new QVBoxLayout(cadre), choix, coche);
}

QDialogButtonBox* BoiteOKAnnulerAide(QDialog* d, QBoxLayout* colonne, const std::string& sujetAide,
                                     std::function<void()> ok)
{
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, d);
    boutons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    colonne->addWidget(boutons);
    // Nothing here accepts the dialog, so ok has to close it. It is connected without a test and
    // must therefore hold a function.
    QObject::connect(boutons, &QDialogButtonBox::accepted, d, std::move(ok));
    QObject::connect(boutons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    QObject::connect(boutons, &QDialogButtonBox::helpRequested, d, [sujetAide] { OuvrirAide(sujetAide); });
    return boutons;
}

QButtonGroup* GroupeRadios(QObject* proprietaire, QBoxLayout* rangee, std::initializer_list<QRadioButton*> boutons,
                           const std::function<void()>& clic)
{
    auto* groupe = new QButtonGroup(proprietaire);
    for (QRadioButton* b : boutons) {
        // The group makes the buttons exclusive even when their parents differ; added without a
        // number, they get negative ids, from -2 down.
        groupe->addButton(b);
        rangee->addWidget(b);
        // The clicked signal does not come from setChecked, so setting the initial choice does not
        // run clic.
        if (clic)
            QObject::connect(b, &QRadioButton::clicked, proprietaire, clic);
    }
    return groupe;
}

QGroupBox* CadreCases(QWidget* parent, const QString& titre, std::initializer_list<TChoixCase> cases)
{
    auto* cadre = new QGroupBox(titre, parent);
    auto* l = new QVBoxLayout(cadre);
    for (const TChoixCase& c : cases) {
        auto* b = new QCheckBox(c.Texte, cadre);
        if (!c.Nom.isEmpty())
            b->setObjectName(c.Nom);
        b->setChecked(c.Coche);
        l->addWidget(b);
        *c.Case = b;
    }
    return cadre;
}

QVBoxLayout* PageOnglet(QTabWidget* onglets, const QString& titre)
{
    auto* page = new QWidget;
    auto* colonne = new QVBoxLayout(page);
    // The tab widget takes ownership of the page; the returned column is still empty, for the
    // caller to fill.
    onglets->addTab(page, titre);
    return colonne;
}

int LignesGrille(QGridLayout* grille, int ligne, int colonnes, std::initializer_list<QWidget*> controles)
{
    // Two controls starting at row 3 fill rows 3 and 4, and 5 is returned as the next free row.
    for (QWidget* c : controles)
        grille->addWidget(c, ligne++, 0, 1, colonnes);
    return ligne;
}

QTableWidget* TableSansEntetes(const char* nom, int colonnes)
{
    // Made without a parent, so the caller must put it in a layout or own it.
    auto* t = new QTableWidget;
    t->setObjectName(QString::fromUtf8(nom));
    t->setColumnCount(colonnes);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    return t;
}

QGroupBox* CadreEnColonne(QBoxLayout* colonne, const QString& titre, std::initializer_list<QWidget*> controles)
{
    auto* cadre = new QGroupBox(titre);
    auto* l = new QVBoxLayout(cadre);
    // The layout already belongs to the frame, so the added controls become its children at once.
    for (QWidget* c : controles)
        l->addWidget(c);
    colonne->addWidget(cadre);
    return cadre;
}

QLineEdit* SaisieFormulaire(QFormLayout* formulaire, const QString& libelle, const char* nom)
{
    auto* saisie = new QLineEdit;
    saisie->setObjectName(QString::fromUtf8(nom));
    formulaire->addRow(libelle, saisie);
    return saisie;
}

QGroupBox* CadreRadiosEnLigne(QWidget* parent, const QString& titre, std::initializer_list<TChoixRadio> choix,
                              int coche)
{
    auto* cadre = new QGroupBox(titre, parent);
    return RemplirCadreRadios(cadre, new QHBoxLayout(cadre), choix, coche);
}
