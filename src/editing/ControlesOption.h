#pragma once
// The controls the programs' options dialogs are made of: named check boxes,
// radio buttons, number entries, folder labels with their browse button. The
// names let tests and the dialog-values store find each control.
#include <string>

class QCheckBox;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QWidget;
class TSaisieNombre;

QCheckBox* Coche(QWidget* parent, const char* nom, const char* texte, QLayout* disposition);
QRadioButton* Radio(QWidget* parent, const char* nom, const char* texte, QLayout* disposition);
// A number entry between min and max, real (2 decimals) or integer.
TSaisieNombre* Nombre(QWidget* parent, const char* nom, const char* texte, const char* unite, double min, double max,
                      bool reel, QLayout* disposition);
// A sunken label showing a folder as it is stored (its case kept).
QLabel* EtiquetteDossier(QWidget* parent, const char* nom);
QPushButton* BoutonParcourir(QWidget* parent, const char* nom);
std::string Dossier(const QLabel* l);
