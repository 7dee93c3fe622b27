#pragma once
// "Image d'arrière plan": the picture shown behind a layout, chosen from a
// file or scanned, placed and sized with a live preview in its window. The
// dialog is modeless and stays on top; it belongs to its document window.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TBmpFond;
class TJppPageControl;
class TSaisieNombre;
class TTypon;

class TDlg120 : public QDialog {
    Q_OBJECT
public:
    TDlg120(TTypon& zoduv, QWidget* parent = nullptr);
    ~TDlg120() override;

    TTypon& Zoduv;
    // Repaints the document's window.
    std::function<void()> Rafraichir;
    // Cancel has put the board's picture back; `change` when that changed
    // what the board saves (a save came between).
    std::function<void(bool change)> Annule;
    // The dialog has changed what the board saves of its picture.
    std::function<void()> Change;
    // The open dialog and the scanner's source list; tests replace them.
    std::function<std::string()> ChoisirFichier;
    std::function<std::string(const std::vector<std::string>&)> ChoisirSource;
    // Pixels per inch of the screen a loaded picture keeps its size on.
    std::function<int()> PixelsParPouce;

    void FormShow();
    bool Appliquer();
    void Apercu();
    void OK();
    void Annuler();
    void ChargerImage();
    void OnClickP();
    void SBtn1Click();
    void SBtn2Click();
    void Decaler(int tag);
    void AfficherValeurs();
    // A nudge button pressed (the timer repeats it), released, clicked.
    void SBMouseDown(int tag);
    void SBMouseUp();
    void G1Click(int tag);
    void Timer1Timer();

    QLineEdit* Edit1;
    QToolButton *SBtn1, *SBtn2, *SBtn3;
    QCheckBox* CB1;
    TSaisieNombre *SN1, *SN2, *SN3, *SN4;
    std::array<QToolButton*, 17> SB{}; // SB[1] .. SB[16], by Tag
    QPushButton* Button1;
    TJppPageControl* Pages;
    QTimer* Timer1;
    int BoutonRepete = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The window goes for good, OK or cancelled (modeless, it frees itself).
    void Fermer();
    // The path a picture name stands for: a relative name is the board's
    // own, in its folder.
    std::string CheminImage(const std::string& nom) const;
    // The picture of the name in the entry becomes the board's, its size
    // from its pixels when recalculer. A file that cannot be decoded is
    // refused with why, the board and the entry keeping their picture and
    // name: false then.
    bool LireImageSaisie(bool recalculer);
    bool AppliquerSaisie();
    // Calls Change when what the board saves of its picture is no longer
    // what it was at the last call.
    void NoterChangement();
    std::string m_ecrit;       // the picture's record at the last NoterChangement
    bool m_refusee = false;    // a picture was refused since OK was pressed
    std::unique_ptr<TBmpFond> m_sauvegarde;
    bool m_premier = true;
    bool m_fini = false;
};
