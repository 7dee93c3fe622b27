#pragma once
// The options dialog of the symbol editor: six pages over the options record
// and the suite's two symbol folders. OK stores the controls and writes the
// options and the suite folders; "Initialiser" resets both, files included.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TColorPanel;
class TJppPageControl;
class TSaisieNombre;

class TDlgOption : public QDialog {
    Q_OBJECT
public:
    explicit TDlgOption(QWidget* owner = nullptr);

    void FormShow();
    void OKClick();
    void Button7Click();
    void BitBtn3Click();
    void RBWheel0Click();
    // "Parcourir..." beside folder 1 or 2.
    void Parcourir(QLabel* dossier);
    // "Permutter les 2 dossiers".
    void Button2Click();

    // The confirmation of "Initialiser"; tests replace it.
    std::function<bool(const std::string&)> Question;
    // The folder chooser from a start folder; empty when cancelled. Tests replace it.
    std::function<std::string(const std::string&)> ChoisirDossier;

    TJppPageControl* Pages;
    // "Préférences"
    QCheckBox *CBHint, *CBConfirmer;
    // "Dossier"
    QLabel *LSym1, *LSym2;
    QPushButton *Button100, *Button1, *Button2;
    // "Couleurs"
    std::array<TColorPanel*, 7> ColorPanel{};
    // "Ouverture"
    QComboBox *CBoxAccro, *CBoxZoom;
    QCheckBox* CBRegle;
    // "Souris"
    std::array<QRadioButton*, 3> RBWheel{};
    TSaisieNombre* SNKZoom;
    QCheckBox *CBCentrer, *CBRelacher;
    // "Menu Edition"
    QCheckBox *CBConfirmerCopie, *CBNoirBlanc, *CBCarre;
    TSaisieNombre* SNCoef;
};
