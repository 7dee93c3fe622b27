#pragma once
// "Placer un symbole": the symbol library browser. One instance lives from
// start-up to exit, on top of the windows. Shown modeless, its OK (or a double
// click, or a drag of a file onto a drawing area) hands the prepared symbol to
// the active schematic window; shown modally by the options dialog, it only
// chooses the symbol of a quick-palette button.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "editing/NavigateurBibliotheque.h"
#include "foundation/Types.h"

#include "platform/qt/DeclarationsQt.h"

class TChild;
class TSymbole;
namespace platform {
class TCanvas;
}

class TDlg100 : public TNavigateurBibliotheque {
    Q_OBJECT
public:
    explicit TDlg100(QWidget* parent = nullptr);
    ~TDlg100() override;

    // The symbol read from the chosen file, as the dialog changed it.
    TSymbole& S() const { return *m_s; }
    // The active document window that OK and a drag hand the symbol to.
    std::function<TChild*()> ActiveChild;

    std::string Abreviation;
    bool UseNumPorteAuto = true;
    bool ModePlacerSymbole = true;
    int IndiceBouton = 0;
    bool TailleNormale = true;
    // The date and size OldFile had when it was read: a file saved since
    // (by the symbol editor) is read again.
    std::filesystem::file_time_type DateOldFile{};
    std::uintmax_t TailleOldFile = 0;
    int Old_Index_LBDir = -1;
    int32_t DimGrille = 400;

    // -1 small, 0 normal, 1 large: the size of RB1 / RB2 / RB3.
    int Taille() const;
    // The symbol's folder as the palette stores it: sub-folder "\" name.
    std::string NomBibliotheque() const;

    void RemplirLBDir();
    // The sub-folders and files listed again (folders made meanwhile show),
    // the folder and the file chosen kept chosen.
    void ActualiserListes();
    // OldFile is still there but no longer as it was read (date or size).
    bool OldFileChange() const;
    void LBDirClick();
    void FLBClick();
    void FLBDblClick();
    void SetInfo();
    void CBNumClick();
    void CB_Click();
    void CBmClick(QCheckBox* cb);
    void ButtonClick(int tag);
    void Button5Click();
    void RBGrilleClick();
    void SBPMouseDown(uint8_t shift);
    void Dessiner();
    void SBPPaint(platform::TCanvas& canvas);
    void SetCaption(int kind);
    void OK();
    void Fermer();
    void FormShow();
    // The scale of the preview for that size (pixels per millimetre).
    double EchelleApercu(int32_t w, int32_t h) const;

    QRadioButton *RB1, *RB2, *RB3;
    QCheckBox *CBmH, *CBmV;
    QCheckBox *CB2, *CB3, *CB4, *CB5, *CB6, *CB7;
    QLabel *Label16, *Label6, *Label17, *LabelMiroir, *LabFLB;
    QCheckBox* CBNum;
    QComboBox* CoB1;
    QRadioButton *RB11, *RB12, *RB13;
    QCheckBox* CB11;
    QPushButton *BtnFermer, *Button5;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void LireSymbole(const std::string& chemin);
    void AppliquerTaille();
    // The boxes that show or hide parts of the symbol, each with the flag of
    // the symbol it stands for.
    std::array<std::pair<QCheckBox*, bool*>, 6> CasesAffichage(TSymbole& s) const;
    std::unique_ptr<TSymbole> m_s;
};

// The browser created at start-up (nullptr before and after).
extern TDlg100* Dlg100;
