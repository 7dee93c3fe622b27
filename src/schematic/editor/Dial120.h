#pragma once
// "Choisir une riroreraz": the footprint chooser of a symbol. One instance
// lives from start-up to exit and keeps its folder, lists, last footprint and
// grid between uses; shown modally, it previews the footprint named by the
// caller (found in the footprint folders) or the one clicked in its lists,
// and on OK checks the symbol's pins against the footprint's pads.
#include <memory>
#include <string>

#include "editing/NavigateurBibliotheque.h"

#include "platform/qt/DeclarationsQt.h"

class TComposant;
class TSymbole;
namespace platform {
class TCanvas;
}

class TDlg120 : public TNavigateurBibliotheque {
    Q_OBJECT
public:
    explicit TDlg120(QWidget* parent = nullptr);
    ~TDlg120() override;

    // The symbol the footprint is for (not owned), or none.
    const TSymbole* S = nullptr;
    // The caller's footprint name; its full path once found at show.
    std::string Riroreraz;
    TComposant& C() const { return *m_c; }

    // The footprint shown: its name without path and extension, empty while
    // none has been read. OK hands this back.
    std::string Choix() const;
    // The first footprint sub-folder (first folder, then second) holding
    // that name + ".cps"; empty when none does.
    static std::string RirorerazExiste(const std::string& nom);

    void RemplirLBDir();
    void LBDirClick();
    void FLBClick();
    void LireComposant(const std::string& chemin);
    void Dessiner(bool avecCaption);
    void SBPPaint(platform::TCanvas& canvas);
    void SBPMouseDown(uint8_t shift);
    void FormShow();
    void BtnOKClick();

    QRadioButton *RB1, *RB2, *RB3;
    QPushButton* BtnAnnuler;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Caption();
    std::unique_ptr<TComposant> m_c;
    bool m_avecCaption = false;
};

// The chooser created at start-up (nullptr before and after).
extern TDlg120* Dlg120;

// The chooser shown modally for that symbol from the name it has now: the
// footprint chosen, empty when cancelled or when there is no chooser.
std::string ChoisirRirorerazPour(const TSymbole* s, const std::string& actuel);
