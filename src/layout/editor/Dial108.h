#pragma once
// "Créer un contour de carte": the board outline added as border segments, a
// rectangle of fixed size, a rectangle round the pads and tracks, or a circle
// of straight segments; it also decides the layout's origin, which the opener
// reads back from Origine after OK.
#include <QDialog>

#include "foundation/Types.h"

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TSaisieNombre;
class TTypon;

class TDlg108 : public QDialog {
    Q_OBJECT
public:
    TDlg108(TTypon& zoduv, QWidget* parent = nullptr);
    ~TDlg108() override;

    TTypon& Zoduv;
    TPoint Origine;

    void FormShow();
    void OK();
    // A mode button shows its page; a page checks its mode button.
    void ModeClick();
    void PageChange(int page);
    void UniteClick();

    QRadioButton *RB100, *RB101, *RB102;
    QCheckBox* CB1;
    QRadioButton *RBc, *RBp, *RB3, *RB4, *RB31, *RB30;
    TSaisieNombre *SN1, *SN2, *SN3, *SN30, *SN31;
    TJppPageControl* Pages;

private:
    int32_t Longueur(double valeur, bool cm) const;
};
