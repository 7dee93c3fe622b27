#pragma once
// "Placer une pastille": a lone pad (shapes and sizes of both faces and of
// its hole) that the window then places as a one-pad component.
#include <memory>

#include "primitives/widgets/DialoguePremierAffichage.h"

#include "platform/qt/DeclarationsQt.h"

class TPastille;
class TSaisieNombre;

class TDlg101 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    explicit TDlg101(QWidget* parent = nullptr);
    ~TDlg101() override;

    TPastille& Pastille() const { return *m_pastille; }

    void FormShow() override;
    // The controls into the pad.
    void LireControles();
    void CB10Click();
    void CBoxChange();
    void OK();

    QCheckBox* CB20;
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

private:
    void InitDim();
    std::unique_ptr<TPastille> m_pastille;
    QLabel* m_titreCo;
    QLabel* m_formeCo;
};
