#pragma once
// Delete by number: a kind of object and the number of one element of it.
#include <QDialog>
#include <array>

class QRadioButton;
class TSaisieNombre;

class TDlg110 : public QDialog {
    Q_OBJECT
public:
    // tabMax[1..10]: the number of elements of each kind.
    TDlg110(QWidget* parent, const std::array<int32_t, 11>& tabMax);
    ~TDlg110() override;

    std::array<int32_t, 11> TabMax;
    std::array<QRadioButton*, 11> RB{};
    TSaisieNombre* SN1;

    // The checked kind (1 to 10), 0 when none.
    int Genre() const;
    int32_t Numero() const;
    void OKClick();

private:
    void Choisir(int genre);
};

// The kinds' names in the confirmation ("le symbole" ...), by kind 1 to 10.
const char* NomGenreObjet(int genre);
