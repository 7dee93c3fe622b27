#pragma once
// The controls the programs' options dialogs are made of: named check boxes,
// radio buttons, number entries, folder labels with their browse button. The
// names let tests and the dialog-values store find each control.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TSaisieNombre;
struct TOptionEdition;
struct TOptionSouris;

QCheckBox* Coche(QWidget* parent, const char* nom, const char* texte, QLayout* disposition);
QRadioButton* Radio(QWidget* parent, const char* nom, const char* texte, QLayout* disposition);
// A number entry between min and max, real (2 decimals) or integer.
TSaisieNombre* Nombre(QWidget* parent, const char* nom, const char* texte, const char* unite, double min, double max,
                      bool reel, QLayout* disposition);
// A sunken label showing a folder as it is stored (its case kept).
QLabel* EtiquetteDossier(QWidget* parent, const char* nom);
QPushButton* BoutonParcourir(QWidget* parent, const char* nom);
std::string Dossier(const QLabel* l);
// A folder label beside the suite folder it shows; like the check boxes
// below, one list fills the labels and stores them back.
struct TDossierOption {
    QLabel* Etiquette;
    std::string* Chemin;
};
void MontrerDossiers(std::span<const TDossierOption> dossiers);
void LireDossiers(std::span<const TDossierOption> dossiers);
// "Permutter": two folder labels swap their folders.
void EchangerDossiers(QLabel* un, QLabel* deux);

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
// The page from the options and back (the wheel's choice out of range shows
// as its nearest).
void MontrerSouris(const TPageSouris& p, const TOptionSouris& o);
void LireSouris(const TPageSouris& p, TOptionSouris& o);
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
void MontrerEdition(const TPageEdition& p, const TOptionEdition& o);
void LireEdition(const TPageEdition& p, TOptionEdition& o);
// The row of buttons under the pages: "Initialiser" on the left, "OK",
// "Annuler" and "Aide" on the right; OK is the default. Each program names
// them as its forms do (nullptr: no name).
struct TBoutonsOption {
    QPushButton* OK;
    QPushButton* Annuler;
    QPushButton* Aide;
    QPushButton* Initialiser;
};
struct TNomsBoutonsOption {
    const char* OK;
    const char* Annuler;
    const char* Aide;
    const char* Initialiser;
};
TBoutonsOption BoutonsOption(QBoxLayout* principal, const TNomsBoutonsOption& noms);

// ---- Pieces the layout and schematic programs' options dialogs share.
// "Editeur de texte": the path of the text editor ("Edit1") and its
// "Parcourir..." ("Button8"), which runs ChoisirEditeur.
void GroupeEditeur(QWidget* page, QBoxLayout* disposition, QLineEdit*& edit, QPushButton*& parcourir);
// The program file chooser, starting in the folder of the path shown.
void ChoisirEditeur(QWidget* parent, QLineEdit* edit);
// "Impression des textes verticaux": the three methods, "RB1" to "RB3".
void GroupeTextesVerticaux(QWidget* page, QBoxLayout* disposition, QRadioButton*& rb1, QRadioButton*& rb2,
                           QRadioButton*& rb3);
// "Sauvegarde": the automatic save every so many minutes and its
// confirmation, the number of BAK files, the other folder for them. Each
// program names the controls as its form does.
struct TNomsSauvegarde {
    const char* Auto;
    const char* Minute;
    const char* SAuto;
    const char* Creer;
    const char* Nombre;
    const char* UseRep;
    const char* Parcourir;
};
struct TPageSauvegarde {
    QWidget* Page;
    QCheckBox* CBAuto;
    TSaisieNombre* SNMinute;
    QCheckBox* CBSAuto;
    QCheckBox* CBCreer;
    TSaisieNombre* SNNombre;
    QCheckBox* CBUseRep;
    QLabel* LBak;
    QPushButton* Parcourir;
};
TPageSauvegarde PageSauvegarde(const TNomsSauvegarde& noms);
// The page's entries greyed as its boxes say: the minutes and their
// confirmation follow the automatic save, the number of BAK files the
// several files, the folder and its button the other folder.
void ActiverSauvegarde(const TPageSauvegarde& p);
// The page from the program's record, greyed to match.
struct TValeursSauvegarde {
    bool Auto;
    int32_t Minute;
    bool SAuto;
    bool Creer;
    int32_t Nombre;
    bool UseRep;
};
void MontrerSauvegarde(const TPageSauvegarde& p, const TValeursSauvegarde& v);

// ---- Any options dialog.
// The entries given (nullptr: none) checked in turn on OK: the first one out
// of its range is reported and the answer is false.
bool SaisiesValides(std::initializer_list<TSaisieNombre*> saisies);
// A colour panel "ColorPanel<n>" with its caption to the right, in a grid.
TColorPanel* PanneauCouleur(QWidget* page, QGridLayout* grille, int n, const QString& libelle, int ligne, int colonne);
// A choice of one among radio buttons, as an index: the button of that index
// checked, and back the first one checked (the last when none is).
void CocherUnParmi(std::initializer_list<QRadioButton*> boutons, int choix);
int ChoixUnParmi(std::initializer_list<QRadioButton*> boutons);
// The colour panels show the colours, panel i colour i; and back.
void MontrerCouleurs(std::span<TColorPanel* const> panneaux, std::span<const int32_t> couleurs);
void LireCouleurs(std::span<TColorPanel* const> panneaux, std::span<int32_t> couleurs);
// A check box beside the option it stands for. A dialog lists its boxes once:
// the same list fills the boxes and stores them back on OK, so an option
// shown is never one that OK forgets.
struct TCaseOption {
    QCheckBox* Case;
    bool* Valeur;
};
void MontrerCases(std::span<const TCaseOption> cases);
void LireCases(std::span<const TCaseOption> cases);
// A drop-down list of fixed lines.
QComboBox* ListeDeroulante(QWidget* parent, const char* nom, const std::vector<std::string>& lignes);
