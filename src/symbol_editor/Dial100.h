#pragma once
// "Sélectionner un symbole": picks a symbol file of the symbol library (its
// sub-folder and name) with a preview on a grid. The caller sets Path and
// Name before showing it and reads them after OK.
#include <QDialog>
#include <memory>
#include <string>

#include "editing/ApercuBibliotheque.h"
#include "foundation/Types.h"

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TScrollBoxPaint;
class TSymbole;
namespace platform {
class TCanvas;
}

class TDlg100 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg100(QWidget* parent = nullptr);
    ~TDlg100() override;

    // The previewed symbol (empty until a file is read).
    TSymbole& S() const { return *m_s; }

    std::string Path;         // sub-folder
    std::string Name;         // file name without extension
    std::string FullPathName;
    bool Lecture = false;
    TPoint Origine;
    std::string OldFile;
    std::string DossierActuel;
    TModeGrille ModeGrille = mPoint;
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

    QToolButton *SB1, *SB2;
    TJppPageControl* PageControl1;
    QListWidget* LBDir;
    QListWidget* FLB;
    QRadioButton *RB11, *RB12, *RB13;
    QCheckBox* CB10;
    TScrollBoxPaint* SBP;
    QWidget* Panel1;
    QPushButton *BtnOK, *BtnFermer, *BtnAide;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ChoisirGrille(TModeGrille mode);
    void AjusterApercu();
    std::unique_ptr<TSymbole> m_s;
};
