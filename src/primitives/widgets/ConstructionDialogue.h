#pragma once
// The pieces most dialogs are built from, made in one place so that each
// dialog only says its names and texts: its opening, its tab control, a row
// of controls against the left edge, a labelled entry, a number entry, a
// frame of radio buttons and the standard OK, Cancel and Help box.
#include <QBoxLayout>
#include <QString>
#include <QTabWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "primitives/widgets/SaisieNombre.h"

#include "platform/qt/DeclarationsQt.h"

// Names the dialog (the dialog control values and the tests know it by that
// name), titles it and returns the column its content goes in. Without a
// title the dialog words its own when it knows what it is opened for.
QVBoxLayout* ColonneDialogue(QDialog* d, const char* nom, const QString& titre = {});

// The dialog of colonne at least largeur wide, wider when its controls need
// more (a tab row at a larger font): a minimum set on the dialog itself
// would win over its layout's and cut them at the right edge.
void LargeurAuMoins(QBoxLayout* colonne, int largeur);

// A tab control of parent (a QTabWidget or a kind of it) as the next row of
// colonne.
template <class Onglets = QTabWidget>
Onglets* OngletsDialogue(QWidget* parent, QBoxLayout* colonne)
{
    auto* onglets = new Onglets(parent);
    colonne->addWidget(onglets);
    return onglets;
}

// A row of the controls, left to right, the rest of the line left empty,
// added as the next row of colonne.
QHBoxLayout* RangeeAGauche(QBoxLayout* colonne, std::initializer_list<QWidget*> controles);

// A line of colonne: the label, then the entry named nom holding texte.
QLineEdit* SaisieLibellee(QWidget* parent, QBoxLayout* colonne, const QString& libelle, const char* nom,
                          const QString& texte);

// A number entry named nom, whole or decimal, from min to max stepping by
// pas, with its text before and its unit after.
TSaisieNombre* SaisieNumerique(QWidget* parent, const char* nom, const char* texte, const char* unite, TModeSN mode,
                               uint8_t decimales, double min, double max, double pas = 1);

// One radio button of a frame: where it is kept, its object name (none when
// empty) and its text.
struct TChoixRadio {
    QRadioButton** Bouton;
    QString Nom;
    QString Texte;
};

// A frame of parent holding the radio buttons one under the other; the one
// at index coche starts checked (none when coche is out of range). The caller
// places the frame.
QGroupBox* CadreRadios(QWidget* parent, const QString& titre, std::initializer_list<TChoixRadio> choix,
                       int coche);

// The standard OK, Cancel and Help box as the last row of colonne: OK (named
// "OK" for the tests) runs ok, which accepts the dialog or leaves it open;
// Cancel rejects it; Help opens the help at sujetAide.
QDialogButtonBox* BoiteOKAnnulerAide(QDialog* d, QBoxLayout* colonne, const std::string& sujetAide,
                                     std::function<void()> ok);

// The radio buttons made one exclusive group of proprietaire and added one
// after the other to rangee; clic, when given, runs on a click of any of them
// (with proprietaire as its context). The group is returned.
QButtonGroup* GroupeRadios(QObject* proprietaire, QBoxLayout* rangee, std::initializer_list<QRadioButton*> boutons,
                           const std::function<void()>& clic = {});

// One check box of a frame: where it is kept, its object name (none when
// empty), its text and whether it starts checked.
struct TChoixCase {
    QCheckBox** Case;
    QString Nom;
    QString Texte;
    bool Coche = false;
};

// A frame of parent holding the check boxes one under the other. The caller
// places the frame.
QGroupBox* CadreCases(QWidget* parent, const QString& titre, std::initializer_list<TChoixCase> cases);

// A new page of onglets under the tab titre, added at once; returns the
// column its content goes in (the page is the column's parentWidget()).
QVBoxLayout* PageOnglet(QTabWidget* onglets, const QString& titre);

class QGridLayout;

// The controls one under the other in grille from row ligne, each across the
// first colonnes columns; returns the row under the last one.
int LignesGrille(QGridLayout* grille, int ligne, int colonnes, std::initializer_list<QWidget*> controles);

class QTableWidget;

// A table named nom of colonnes columns showing neither row nor column
// headers: the dialog writes its titles in the table's first row.
QTableWidget* TableSansEntetes(const char* nom, int colonnes);

// A frame titled titre holding the controls one under the other, added as the
// next row of colonne.
QGroupBox* CadreEnColonne(QBoxLayout* colonne, const QString& titre, std::initializer_list<QWidget*> controles);

class QFormLayout;

// A row of formulaire: the label, then an empty entry named nom.
QLineEdit* SaisieFormulaire(QFormLayout* formulaire, const QString& libelle, const char* nom);

// The same frame with its radio buttons side by side, left to right.
QGroupBox* CadreRadiosEnLigne(QWidget* parent, const QString& titre, std::initializer_list<TChoixRadio> choix,
                              int coche);
