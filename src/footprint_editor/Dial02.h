#pragma once
// "Définir les champs": the four text fields of the footprint, its
// abbreviation and its type.
#include "editing/DialogueChamps.h"

class TComposant;

class TDlg02 : public TDialogueChamps {
    Q_OBJECT
public:
    TDlg02(TComposant& c, QWidget* parent = nullptr);
    ~TDlg02() override;

    QLineEdit* Edit21;

    void FormShow();

protected:
    TChamp& Champ(int numero) override;
    void LireDivers() override;
    QLineEdit* EditActif() const override;

private:
    TComposant& C;
};
