#pragma once
// "Placer un composant": the footprint browser. One instance lives from
// start-up to exit; it is shown modeless and on top while the user places
// copies of the chosen footprint, or modally when a placed component changes
// its footprint. A footprint may also be dragged from its file list onto a
// layout window.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Types.h"

#include "platform/qt/DeclarationsQt.h"

class TComposant;
struct TRadiosMontage;
class TJppPageControl;
class TScrollBoxPaint;
namespace platform {
class TCanvas;
}

// The MIME type of a footprint or palette entry dragged onto a layout window;
// its data names the source: "Dlg100" or "ToolC".
inline constexpr const char* MimeComposant = "application/x-plavirex-composant";

class TDlg100 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg100(QWidget* parent = nullptr);
    ~TDlg100() override;

    // The footprint shown and placed.
    TComposant& Composant() const { return *m_composant; }
    bool Charge() const;
    std::string Dossier;         // PV_RepEmp1 or PV_RepEmp2
    std::string DernierChemin;   // the file now in the footprint
    std::string NomCourt;        // sub-folder "\" file name
    TPoint PositionLue;          // the footprint's reference point as read
    bool Chargement = false;
    int StyleGrille = 0;         // 0 dots, 1 solid lines, 2 dotted lines
    bool Grand = true;
    bool PlacerSurOK = true;
    std::string PrefixeCaption = "Placer un composant: ";
    int DernierIndexDossier = -1;
    // The file list's current row when the mouse was last pressed on it.
    int RangeeAvantPression = -1;

    // The active layout window places the footprint (OK with PlacerSurOK),
    // ends its tool (Fermer), or cancels a drag that ended over nothing.
    std::function<void()> OnPlacer;
    std::function<void()> OnFermer;
    std::function<void()> OnDragNonAcheve;

    // The sub-folders of the base folder (or the advice lines).
    void RemplirDossiers();
    void LBDirClick();
    void FLBClick();
    void FLB_DoubleClic();
    void CB_Click();
    void CB1Click();
    void RB1Click();
    void SBPMouseDown(uint8_t shift);
    void SBPPaint(platform::TCanvas& canvas);
    void SB1Click();
    void SB2Click();
    void Button1Click();
    void OK();
    void BitBtn2Click();
    void FormShow();
    // Redraws the preview now.
    void Redessiner();

    QToolButton* SB1;
    QToolButton* SB2;
    QPushButton* BtnOK;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* Button1;
    TJppPageControl* PageControl1;
    QListWidget* LBDir;
    QListWidget* FLB;
    QCheckBox* CB1;
    QCheckBox* CB2;
    QCheckBox* CB3;
    QCheckBox* CB4;
    QCheckBox* CB5;
    QRadioButton* RB20;
    QRadioButton* RB21;
    QRadioButton* RB22;
    QRadioButton* RB23;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    QCheckBox* CB10;
    QCheckBox* CB11;
    QCheckBox* CB12;
    TScrollBoxPaint* SBP;
    QWidget* Panel1;
    QLabel* Label5;
    QLabel* Label12;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TRadiosMontage Montage() const;
    void ControlesSelonComposant();
    void AppliquerTaille();
    std::unique_ptr<TComposant> m_composant;
};

// The browser created at start-up (nullptr before and after).
extern TDlg100* Dlg100;
