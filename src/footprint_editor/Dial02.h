#pragma once
// "Définir les champs": the four text fields of the footprint, its
// abbreviation and its type.
#include <QDialog>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class TComposant;
class TLigneChampEdition;

class TDlg02 : public QDialog {
    Q_OBJECT
public:
    TDlg02(TComposant& c, QWidget* parent = nullptr);
    ~TDlg02() override;

    std::array<std::unique_ptr<TLigneChampEdition>, 4> Lignes;
    QLineEdit* Edit20;
    QLineEdit* Edit21;
    QPushButton* SpeedButton1;

    void FormShow();
    void OKClick();
    // Appends the ohm sign to the focused field edit (the edit given in tests).
    void SpeedButton1Click(QLineEdit* edit = nullptr);

private:
    TComposant& C;
    // The focused text edit of the dialog, null when the focus is elsewhere.
    QLineEdit* EditActif() const;
};
