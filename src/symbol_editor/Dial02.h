#pragma once
// "Définir les champs": the first four text fields of the symbol (name,
// value, footprint, SMD footprint) and its abbreviation.
#include <QDialog>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QToolButton;
class TLigneChampEdition;
class TSymbole;

class TDlg02 : public QDialog {
    Q_OBJECT
public:
    // champInitial: the field (1 to 4) whose text edit takes the focus.
    TDlg02(TSymbole& s, int champInitial, QWidget* parent = nullptr);
    ~TDlg02() override;

    std::array<std::unique_ptr<TLigneChampEdition>, 4> Lignes;
    QLineEdit* Edit20;
    QToolButton *SB1, *SB2;
    QPushButton* SpeedButton1;
    int ChampInitial;

    void FormShow();
    void OKClick();
    // The clipboard's text into field 3 (SB1) or 4 (SB2); nothing without text.
    void CollerChamp(int champ);
    // Appends the ohm sign to the focused field edit (the edit given in tests).
    void SpeedButton1Click(QLineEdit* edit = nullptr);

private:
    TSymbole& S;
    // The focused text edit of the dialog, null when the focus is elsewhere.
    QLineEdit* EditActif() const;
};
