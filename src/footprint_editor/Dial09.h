#pragma once
// "Appliquer les modifications": which pads a page of the pad dialog changes,
// this pad only, every pad, or a range of pad numbers.
#include <QDialog>
#include <string>

#include "layout/model/Composant.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;

class TDlg09 : public QDialog {
    Q_OBJECT
public:
    TDlg09(const TSetPastille& set, const std::string& titre, QWidget* parent = nullptr);

    TSetPastille SetPastille;

    QLabel* Label1;
    QRadioButton* RB10;
    QRadioButton* RB11;
    QRadioButton* RB12;
    TSaisieNombre* SN10;
    TSaisieNombre* SN11;

    void FormShow();
    void OKClick();

private:
    void ActiverPlage();
    std::string m_titre;
};
