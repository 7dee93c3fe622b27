#pragma once
// "Définir une résistance ou un condensateur": a two-pad footprint computed
// from its body and pad spacing in steps of 2.54 mm, with a live preview.
#include <QDialog>
#include <memory>

#include "platform/qt/DeclarationsQt.h"

class TComposant;
class TJppPageControl;
class TPastille;
class TSaisieNombre;
class TScrollBoxPaint;
namespace platform {
class TCanvas;
}

class TDlg106 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg106(QWidget* parent = nullptr);
    ~TDlg106() override;

    TComposant& Composant() const { return *m_composant; }
    // Half sizes in 1/100 mm: body width and height, pad spacing, round body radius.
    int32_t H = 508, V = 254, E = 508, R = 508;
    int Genre = 0;
    int StyleGrille = 1;

    void LireGenre();
    void LirePas();
    // The pad controls into the model pad and both pads.
    void LirePastilles();
    void Geometrie();
    void Redessiner();
    void ImPaint(platform::TCanvas& canvas);
    void ImClic();
    void RB5Click();
    void OK();

    TJppPageControl* PageControl1;
    QRadioButton* RB5;
    QRadioButton* RB6;
    QRadioButton* RB10;
    QRadioButton* RB11;
    QRadioButton* RB12;
    TSaisieNombre* SN100;
    TSaisieNombre* SN110;
    TSaisieNombre* SN120;
    QLabel* Label_C;
    QLabel* Label_P;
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
    QRadioButton* RB100;
    QRadioButton* RB101;
    QRadioButton* RB102;
    TScrollBoxPaint* Im;

private:
    void InitDim();
    std::unique_ptr<TComposant> m_composant;
    std::unique_ptr<TPastille> m_modele;
};
