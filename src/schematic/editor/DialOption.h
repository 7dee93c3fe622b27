#pragma once
// The schematic program's options: one record read at start-up from the
// program's options file, written back after the options dialog and at exit,
// and the options dialog with its ten pages. The rules-check switches of the
// model (ParamVRE) are stored in the same file.
//
// Values read from the file are brought into the ranges the dialog allows and
// a missing key takes its default, so a hand-edited file never hands the
// program a zero wheel factor, a zero autosave period or black colours.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editing/DialogueOptions.h"

namespace platform {
class TMemIniFile;
}
struct TOptionDossier;

// One button of the quick symbol palette.
struct TOptionBtn {
    std::string Abr;
    std::string Hint;
    std::string Fichier; // relative to the first symbol folder, without extension
};

struct TOption {
    std::array<int32_t, 12> Couleur{};
    std::array<std::string, 3> Liste; // recent files, the most recent first
    bool AfficherStatus = true;
    bool PopupAction = true;
    bool ConfirmerDelete = false;
    bool Hint = true;
    bool Regle = false;
    bool IgnorerD = true;
    bool Marge = true;
    bool ExportWMF = false;
    bool ExportEMF = false;
    bool CIR_notN = false;
    bool CIR_ForHestrun = true;
    bool CIR_Editeur = true;
    bool CIR_UseValeur = false;
    bool CIR_UseCHX = false;
    bool CarreBr = true;
    struct {
        bool Juxta = true;
        bool DetectS = true;
        bool BrocheD = true;
        bool ModifierNow = false;
        bool BroAlimAuto = false;
    } Sym;
    struct {
        int32_t Minute = 5;
        int32_t Nombre = 5;
        bool Auto = false;
        bool SAuto = false;
        bool Creer = true;
        bool UseRep = false;
    } Bak;
    struct {
        bool Zoom = true;
        bool Avertir = true;
        bool Rouge = true;
        bool Relacher = true;
        int32_t ActionWheel = 1;   // 0 nothing, 1 zoom, 2 scroll
        int32_t ActionAvertir = 1; // 0 sheet, 1 printer margins, 2 reference frame
        double KZoom = 1.1;
    } Souris;
    struct {
        bool Confirmer = true;
        bool NoirBlanc = false;
        bool Carre = true;
        double CoefMulTrait = 1.0;
    } Edition;
    struct {
        uint8_t Zoom = 3; // index in the zoom steps
        uint8_t Acro = 1; // index in the snap steps
    } Demare;
    int32_t TailleSymbole = 2;
    int32_t Wait_left = 100;
    int32_t Wait_top = 100;
    int32_t MethodeV = 1;
    std::string Editeur;
    std::array<TOptionBtn, 11> Btn;
};

extern TOption Option;

// Colour indexes of Couleur.
enum : int {
    coFond = 0,
    coSymbole = 1,
    coBroche = 2,
    coMiniDessin = 3,
    coNomBroche = 4,
    coFil = 5,
    coJonction = 6,
    coGrille = 7,
    coLabel = 8,
    coBus = 9,
    coTexteEntreBus = 10,
    coSurbrillance = 11,
};

// The snap steps (1/100 mm) of the window's snap index.
inline constexpr std::array<int32_t, 4> TabAccro = {400, 200, 100, 50};

void RAZOptionCouleur(TOption& R);
// Every default, the colours included, and the rules-check switches.
void RAZOptionPerso(TOption& R);
// Reads the options file; without one, the defaults are set and written.
void LireOptionPerso();
// The record and the rules-check switches into the options file (other
// sections of the file are kept).
void EcrireOptionPerso();
// Brings every field into the range the dialog allows.
void BornerOption(TOption& R);

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TSaisieNombre;

class TDlgOption : public TDialogueOptions {
    Q_OBJECT
public:
    explicit TDlgOption(QWidget* owner = nullptr);

    // 1 "Préférences", 2 "Dossiers", 3 "Couleurs", 4 "Ouverture", 5 "Menu
    // Edition", 6 "Affichage", 7 "Symbole", 8 "Avancée"; any other: the first.
    void SetPage(int page);
    // Fills every control from the record and the suite folders.
    void FormShow() override;
    void BitBtn3Click() override;
    void ActiverControles();

    void Button1Click();  // "Défaut" colours
    void BitBtn1Click();  // OK
    void EchangerSymboles();
    // The quick-palette row's symbol chosen in the library browser.
    void GrilleSymboleClick(int ligne);
    // Runs the browser modally; tests replace it.
    std::function<int(QDialog&)> ExecuterDlg100;

    // "Préférences"
    QCheckBox *CBConfDelete, *CBJuxta, *CBPopup, *CBDetectS, *CBBrocheD, *CBModifier, *CBBroAlim;
    QLineEdit* Edit1;
    QPushButton* Button8;
    // "Dossiers"
    QLabel *LSch, *LSym1, *LSym2, *LNet, *LMod, *LEmp1, *LEmp2;
    QPushButton* BoutonEchange;
    // "Couleurs"
    std::array<TColorPanel*, 12> ColorPanel{};
    QPushButton* Button1;
    // "Affichage"
    QCheckBox *CBStatus, *CBHint, *CBMarge, *CBIgnorerD, *CBCarreBr;
    // "Ouverture"
    QComboBox *CBZoom, *CBAccro;
    QCheckBox* CBRegle;
    // "Symbole"
    QTableWidget* Grille;
    // "Menu Edition"
    QCheckBox *CBConfirmer, *CBNoirBlanc, *CBCarre, *CBWMF, *CBEMF;
    TSaisieNombre* SNTrait;
    // "Avancée"
    QRadioButton *RB1, *RB2, *RB3;
    // "Souris"
    QRadioButton *RBWheel0, *RBWheel1, *RBWheel2;
    TSaisieNombre* SNZoom;
    QCheckBox *CBCentrer, *CBAvertir, *CBRouge, *CBRelacher;
    QRadioButton *RBAv0, *RBAv1, *RBAv2;
    // "Sauvegarde"
    QCheckBox *CBAuto, *CBSAuto, *CBCreer, *CBUseRep;
    TSaisieNombre *SNMinute, *SNNombre;
    QLabel* LBak;
    QPushButton* ButtonBak;
    // Below the pages.
    QPushButton *Button7, *BitBtn1, *BitBtn2, *BitBtn3;

private:
    // Every page's check boxes but the backup's, each beside its field of
    // the record.
    std::vector<TCaseOption> CasesOptions(TOption& o) const;
    // The "Dossiers" page's folders and the backup folder.
    std::vector<TDossierOption> DossiersOptions(TOptionDossier& d) const;
};
