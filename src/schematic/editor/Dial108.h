#pragma once
// "Style de trait": the outline and the fill of drawings, as the default of
// new drawings or for one drawing, which it may move into or out of the
// visible sheet's title block.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TDessinDsT;
class TJppPageControl;
class TSaisieNombre;
class TSchema;
struct TTraitStyle;

class TDlg108 : public QDialog {
    Q_OBJECT
public:
    // dst: the drawing the title-block box moves (modes 1 and 2), or null.
    TDlg108(TTraitStyle& style, TSchema& sch, TDessinDsT* dst, int actionMode, QWidget* parent = nullptr);

    bool ShowInterieur = false;
    bool ShowStyleR = true;
    bool ShowStyleL = true;

    TJppPageControl* Pages;
    TSaisieNombre* SN1;
    TColorPanel* ColorPanel1;
    QLabel* LabelStyleR;
    QRadioButton *RB1, *RB2, *RB3;
    QLabel* LabelStyleL;
    QComboBox* CoB1;
    QLabel *LabelInterieur, *LabelMotif, *LabelCouleurI;
    QComboBox* CB;
    TColorPanel* ColorPanel2;
    QCheckBox* CBCartouche;
    QLabel *Label10, *Label11;

    // Fills the controls from the style (after the flags are set).
    void FormShow();
    void BitBtn1Click();

private:
    TTraitStyle& Style;
    TSchema& Sch;
    TDessinDsT* Dst;
    int ActionMode;
    QWidget* m_avance;
};
