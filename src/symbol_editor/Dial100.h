#pragma once
// "Sélectionner un symbole": picks a symbol file of the symbol library (its
// sub-folder and name) with a preview on a grid. The caller sets Path and
// Name before showing it and reads them after OK.
#include <memory>
#include <string>

#include "editing/NavigateurBibliotheque.h"

#include "platform/qt/DeclarationsQt.h"

class TSymbole;
namespace platform {
class TCanvas;
}

class TDlg100 : public TNavigateurBibliotheque {
    Q_OBJECT
public:
    explicit TDlg100(QWidget* parent = nullptr);
    ~TDlg100() override;

    // The previewed symbol (empty until a file is read).
    TSymbole& S() const { return *m_s; }

    std::string Path;         // sub-folder
    std::string Name;         // file name without extension
    std::string FullPathName;
    int Old_Index_LBDir = -1;
    int32_t DimGrille = 400;
    // The scale of the last preview drawn (pixels per millimetre).
    double Pas = 0;

    void RemplirLBDir();
    void LBDirClick();
    void FLBClick();
    void FLBDblClick();
    void LireSymbole(const std::string& fichier);
    void Dessiner();
    void SBPPaint(platform::TCanvas& canvas);
    void SBPMouseDown(uint8_t shift);
    void FormShow();

    QRadioButton *RB11, *RB12, *RB13;
    QPushButton* BtnFermer;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ChoisirGrille(TModeGrille mode);
    void AjusterApercu();
    std::unique_ptr<TSymbole> m_s;
};
