#pragma once
// "Supprimer un élément": a kind of object and its number in the layout's
// list of that kind. A kind without objects cannot be chosen, and the number
// is held to the kind's count.
#include <QDialog>
#include <array>
#include <cstdint>

class QRadioButton;
class TSaisieNombre;

class TDlg110 : public QDialog {
    Q_OBJECT
public:
    // Counts of components, track segments, connections, texts, ground
    // planes, borders and pictures.
    TDlg110(const std::array<int32_t, 7>& comptes, QWidget* parent = nullptr);
    ~TDlg110() override;

    std::array<int32_t, 7> Comptes;
    // The kind checked (0 to 6, in the order of the counts), -1 none.
    int Genre() const;
    int32_t Numero() const;
    void RBClick();
    void OKClick();

    std::array<QRadioButton*, 7> RB;
    TSaisieNombre* SN1;
};
