#pragma once
// The options dialog of the layout program: ten pages over the options record
// and the suite folders. It writes the options file and the suite-wide file
// itself on OK; "Initialiser" resets both files at once.
#include <array>
#include <vector>

#include "editing/DialogueOptions.h"
#include "layout/editor/CasesCouches.h"

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TSaisieNombre;
struct TOption;
struct TOptionDossier;

class TDlgOption : public TDialogueOptions {
    Q_OBJECT
public:
    explicit TDlgOption(QWidget* owner = nullptr);

    // 1 "Préférences", 2 "Dossiers", 3 "Couleurs"; any other value: the first page.
    void SetPage(int page);
    // Fills every control from the options and the suite folders.
    void FormShow() override;
    void BitBtn3Click() override;

    // ---- Handlers
    // The "Sauvegarde" page greyed as its boxes say.
    void CB600Click();
    void CB300Click();
    void RBWheelClick();
    void Button1Click();
    void Button8Click();
    void BitBtn1Click();

    // "Préférences"
    QCheckBox *CB200, *CB205, *CB210, *CB235, *CB225, *CB230, *CB240;
    QLineEdit* Edit1;
    QPushButton* Button8;
    // "Dossiers"
    QLabel *Ltyp, *LEmp1, *LEmp2, *LNet, *LFao;
    QPushButton *Button100, *Button110, *Button120, *Button130, *Button140;
    // "Couleurs"
    std::array<TColorPanel*, 16> ColorPanel{};
    QPushButton* Button1;
    // "Affichage"
    QCheckBox *CB300, *CB305, *CB310, *CB320, *CB325, *CB335;
    TSaisieNombre *SN1, *SN2;
    // "Ouverture"
    QCheckBox *CV1, *CV2, *CV3, *CV5, *CV6, *CV11, *CV12, *CV13, *CV14;
    QComboBox *CBZ, *CBA, *CBL, *CBG;
    QCheckBox *CB400, *CB410;
    // "Piste"
    QCheckBox *CB510, *CB500, *CB511;
    TSaisieNombre *SN40, *SN41, *SN42, *SN43;
    // "Edition"
    QCheckBox *CB100, *CB101, *CB102, *CB103, *CB104, *CB105;
    // "Souris"
    QRadioButton *RBWheel0, *RBWheel1, *RBWheel2;
    TSaisieNombre* SNZoom;
    QCheckBox *CB520, *CB530;
    // "Avancé"
    QRadioButton *RB1, *RB2, *RB3;
    TSaisieNombre *SNG1, *SNG2, *SNA1, *SNA2;
    // "Sauvegarde"
    QCheckBox *CB600, *CB610, *CB620, *CB630;
    TSaisieNombre *SN600, *SN620;
    QLabel* LBak;
    QPushButton* Button600;
    // Below the pages.
    QPushButton *Button7, *BitBtn1, *BitBtn2, *BitBtn3;

private:
    // The "Ouverture" page's visible-layer boxes.
    TCasesCouches CasesOuverture() const;
    // Every page's check boxes but the layers' and the backup's, each beside
    // its field of the record.
    std::vector<TCaseOption> CasesOptions(TOption& o) const;
    // The "Dossiers" page's folders and the backup folder.
    std::vector<TDossierOption> DossiersOptions(TOptionDossier& d) const;
};
