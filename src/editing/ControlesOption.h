#pragma once
// The controls the programs' options dialogs are made of: named check boxes,
// radio buttons, number entries, folder labels with their browse button. The
// names let tests and the dialog-values store find each control.
#include <array>
#include <functional>
#include <string>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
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

// ---- The pages the two library editors' options dialogs share.
// "Souris": the wheel's use (any change runs `roulette`), the zoom factor
// and centring, the right-button menu.
struct TPageSouris {
    QWidget* Page;
    std::array<QRadioButton*, 3> RBWheel;
    TSaisieNombre* SNKZoom;
    QCheckBox* CBCentrer;
    QCheckBox* CBRelacher;
};
TPageSouris PageSouris(QDialog* dialogue, const std::function<void()>& roulette);
// "Menu Edition": the note on the Copy and Cut menus (in each program's own
// words), the copy confirmation, the line width factor, the black and white
// export. The caller adds its own rows to `Disposition`, then the stretch.
struct TPageEdition {
    QWidget* Page;
    QVBoxLayout* Disposition;
    QCheckBox* CBConfirmerCopie;
    TSaisieNombre* SNCoef;
    QCheckBox* CBNoirBlanc;
};
TPageEdition PageEdition(const char* note);
// The row of buttons under the pages: "Initialiser" on the left, "OK",
// "Annuler" and "Aide" on the right; OK is the default.
struct TBoutonsOption {
    QPushButton* OK;
    QPushButton* Annuler;
    QPushButton* Aide;
    QPushButton* Initialiser;
};
TBoutonsOption BoutonsOption(QBoxLayout* principal);
