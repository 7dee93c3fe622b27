#pragma once
// "Modifier un composant": the fields, the other data and the pads of one
// placed component; pad changes go to a scope of pads or components of the
// layout; the footprint can be replaced and the outline drawing deleted.
#include <array>
#include <functional>
#include <memory>

#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "primitives/widgets/DialoguePremierAffichage.h"

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TJppPageControl;
class TPastille;
class TSaisieNombre;
class TTypon;

class TDlg103 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    explicit TDlg103(QWidget* parent = nullptr);
    ~TDlg103() override;

    TTypon* Zoduv = nullptr;
    TPastille* Pastille = nullptr;
    TComposant* Composant = nullptr;
    int ChampActif = 0;
    TSetPastille SetForme, SetPlacement, SetGerber;
    bool RirorerazChangee = false;
    bool PastilleModifiee = false;
    bool ComposantModifie = false;
    bool TyponModifie = false;
    bool Pret = false;
    // Runs the modal dialogs it opens (the scope, font and footprint dialogs).
    std::function<int(QDialog&)> Executer;

    TPastille& ModelePastille() const { return *m_modele; }
    // "Inverser le composant ( effet miroir )" is ticked: the opener mirrors it.
    bool CBMiroirCoche() const;

    void FormShow() override;
    void LireControles();
    void SetPanelSelonFace();
    void CB10Click();
    void CBox11Change();
    void BtnPoliceClick(int i);
    void SB1Click();
    void Button5Click();
    void ChoisirPortee(int genre);
    void OK();

    TJppPageControl* PageControl1;
    std::array<QLineEdit*, 5> Edit{};       // Edit[1]..Edit[4] the fields
    std::array<QCheckBox*, 5> CBVisible{};  // CB1_3..CB4_3
    std::array<QComboBox*, 5> CBoxAlign{};  // CBox1..CBox4
    std::array<QPushButton*, 5> BtnPolice{};
    QToolButton* SB1;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLabel* Label31;
    QLabel* Label34;
    QCheckBox* CB10;
    QComboBox* CBox11;
    QComboBox* CBox12;
    QComboBox* CBox13;
    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    TSaisieNombre* SN3;
    TSaisieNombre* SN4;
    TSaisieNombre* SN5;
    TSaisieNombre* SN6;
    QLabel* Label21;
    QPushButton* Button6;
    QLabel* PanelCMS;
    QRadioButton* RB100;
    QRadioButton* RB101;
    QRadioButton* RB102;
    TColorPanel* Pan1;
    TColorPanel* Pan2;
    TColorPanel* Pan3;
    QCheckBox* CBForcer;
    QLabel* Label35;
    QPushButton* Button8;
    QCheckBox* CBMiroir;
    QRadioButton* RB200;
    QRadioButton* RB201;
    QRadioButton* RB202;
    TSaisieNombre* SNDGerber;
    QLabel* Label27;
    QPushButton* Button7;
    QLineEdit* Edit5;
    TSaisieNombre* SNPrix;
    QLineEdit* Edit6;
    QPushButton* Button5;
    QCheckBox* CB20;
    QLabel* LabelContours;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void InitDim();
    void ActualiserGerber();
    void PolicesDesEdits();
    std::unique_ptr<TPastille> m_modele;
    // The fonts chosen here reach the component on OK only.
    std::array<TPolice, 5> m_polices{};
    std::array<QWidget*, 4> m_coteCu{}, m_coteCo{};
    QWidget* m_dernierEdit = nullptr;
};
