#pragma once
// The options dialog of the footprint editor: seven pages over the options
// record and, read-only, the suite's two footprint folders. OK stores the
// controls and writes the options file; "Initialiser" resets the options and
// the suite folders, both files included.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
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
    void RBWheel1Click();

    // The confirmation of "Initialiser"; tests replace it.
    std::function<bool(const std::string&)> Question;

    TJppPageControl* Pages;
    // "Préférences"
    QCheckBox *CBHint, *CBConfirmer;
    // "Dossier"
    QLabel *LEmp1, *LEmp2;
    // "Couleurs"
    std::array<TColorPanel*, 6> ColorPanel{};
    // "Ouverture"
    QComboBox *CBoxGrille, *CBoxZoom, *CBoxAccro;
    QCheckBox* CBRegle;
    // "Souris"
    std::array<QRadioButton*, 3> RBWheel{};
    TSaisieNombre* SNKZoom;
    QCheckBox *CBCentrer, *CBRelacher;
    // "Menu Edition"
    QCheckBox *CBConfirmerCopie, *CBNoirBlanc;
    TSaisieNombre* SNCoef;
    // "Avancé"
    TSaisieNombre *SNGrille1, *SNGrille2, *SNAccro1, *SNAccro2;
};
