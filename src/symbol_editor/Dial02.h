#pragma once
// "Définir les champs": the first four text fields of the symbol (name,
// value, footprint, SMD footprint) and its abbreviation.
#include "editing/DialogueChamps.h"

class QToolButton;
class TSymbole;

class TDlg02 : public TDialogueChamps {
    Q_OBJECT
public:
    // champInitial: the field (1 to 4) whose text edit takes the focus.
    TDlg02(TSymbole& s, int champInitial, QWidget* parent = nullptr);
    ~TDlg02() override;

    QToolButton *SB1, *SB2;
    int ChampInitial;

    void FormShow();
    // The clipboard's text into field 3 (SB1) or 4 (SB2); nothing without text.
    void CollerChamp(int champ);

protected:
    TChamp& Champ(int numero) override;
    void LireDivers() override;

private:
    TSymbole& S;
};
