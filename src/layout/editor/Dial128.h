#pragma once
// "Modifier le placement & la position": the placement side and holes of
// every pad of a component, its position by one of its pads (applied at
// once), and a turn about one of its pads.
#include <functional>

#include "primitives/widgets/DialoguePremierAffichage.h"

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TComposant;
struct TRadiosMontage;
class TJppPageControl;
class TSaisieNombre;
class TTypon;

class TDlg128 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    explicit TDlg128(QWidget* parent = nullptr);

    TTypon* Zoduv = nullptr;
    TComposant* Composant = nullptr;
    // The position page moved the component (the document is then modified
    // even when the dialog is cancelled).
    bool Deplace = false;
    // Repaints the layout window after a move.
    std::function<void()> Repeindre;

    void FormShow() override;
    void CB1Change();
    void SB1Click();
    void OK();

    TJppPageControl* JppPageControl1;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    QRadioButton* RB4;
    TColorPanel* Pan1;
    TColorPanel* Pan2;
    TColorPanel* Pan3;
    QCheckBox* CBox10;
    QComboBox* CB1;
    TSaisieNombre* SNX;
    TSaisieNombre* SNY;
    QCheckBox* CBox20;
    QToolButton* SB1;
    TSaisieNombre* SNRot;
    QComboBox* CB2;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TRadiosMontage Montage() const;
};
