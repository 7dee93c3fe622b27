#pragma once
// "Imprimer": prints the visible sheet, every sheet or a chosen set, each
// sheet one print job, true to scale on the sheet's page or fitted to the
// printer's printable area, in black and white or in colours, with a choice
// of object kinds. The preview draws the sheet with the same walk as the
// printer (DessinerFolioExt) and checks the paper and margins.
#include <QDialog>
#include <QImage>
#include <cstddef>
#include <functional>

#include "platform/qt/DessinEnNombre.h"
#include "primitives/impression0.h"
#include "schematic/editor/ImpressionDR.h"
#include "schematic/model/AvecFolio.h"

#include "platform/qt/DeclarationsQt.h"

class TPorteeFeuilles;
class TSchema;

class TDlg114 : public QDialog {
    Q_OBJECT
public:
    // The long side of the preview page, in pixels.
    static constexpr int CoteApercu = 273;

    TDlg114(QWidget* parent, TSchema& sch);
    // Stores the control values.
    ~TDlg114() override;

    TSchema* Sch;
    int32_t FolioActif = 0;
    TSetFolio SetFolio;
    TPage PageV, PageI;
    bool ImprimanteAbsente = false;
    // The preview as last drawn, and what its checks found.
    QImage Im;
    bool FeuilleTropPetite = false, MargesTropPetites = false;

    // Hooks of the window: the page setup and the sheet selector run
    // through ExecuterDialogue; the options at a page (true on OK);
    // the document changed (page setup accepted).
    std::function<int(QDialog&)> ExecuterDialogue;
    std::function<bool(int page)> OuvrirOptions;
    std::function<void()> MarquerModifie;
    // From this many shapes on a sheet (FormesDuFolio), the shapes painted
    // over by shapes of their colour are not sent to the printer
    // (TCanvasRecouvrement): a sheet of ordinary size prints every shape.
    size_t SeuilRecouvrement = platform::FormesDessinEnNombre;

    QTabWidget* Pages;
    TPorteeFeuilles* Portee;
    QRadioButton *RB100, *RB110, *RB120;
    QPushButton* Btn120;
    QLabel *Label100, *Label120, *Label5, *Label6, *Label7, *LabelIm;
    QPushButton *Button2, *Button3, *Button4, *Button6, *Button7, *Button8;
    QRadioButton *RB4, *RB5, *RB6, *RB7;
    QCheckBox *CB1, *CB2, *CB3, *CB4, *CB5, *CB6, *CB7, *CB8, *CB9, *CB20, *CB21;
    QToolButton *SB1, *SB2;
    QPushButton *BtnPrint, *BitBtn2, *BitBtn3;

    void FormShow();
    // 1 the visible sheet, 2 every sheet, 3 the chosen set.
    void ClickRB_1_2_3(int choix);
    void Btn120Click();
    void SB1Click();
    void SB2Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button8Click();
    void ChangerStateAllCB(bool coche);
    void BtnPrintClick();

    // The page the preview shows for that sheet: its own page, or the
    // printer's paper when fitting.
    void AffecterDimPageV(int32_t folio);
    void DessinerApercu();
    // The kinds of object the boxes ask for.
    TChoixImpression Choix() const;
    void DessinerSurCanvas(platform::TCanvas& canvas, int32_t folio, const TAvantObjet& avant = {}) const;
    // One sheet to the printer; false after a printer error (reported) or
    // a stop (Esc in the wait window: the job dropped, nothing said).
    bool Imprimer1Folio(int32_t folio);

private:
    void AfficherImprimante();
    // Drops the job open, if any (Abort).
    void AbandonnerJob();
    // While several sheets go into one file, the job stays open between them.
    bool m_unJob = false;
    bool m_jobOuvert = false;
};
