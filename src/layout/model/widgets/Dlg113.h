#pragma once
// "Importer une netlist": the dialog of the netlist import. The opener sets
// the format, whether a new layout is built or the layout updated, the layout
// and maybe the file names, then runs it; it ends with the OK result when
// the import reached the layout. The journal is its report.
#include <functional>
#include <string>

#include "layout/model/ImportNetlist.h"
#include "primitives/widgets/DialoguePremierAffichage.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;
class TTypon;

class TDlg113 : public TDialoguePremierAffichage {
    Q_OBJECT
public:
    explicit TDlg113(QWidget* parent = nullptr);
    ~TDlg113() override;

    int32_t Format = 1;     // 0 Calay, 1 transfer file
    int32_t Actualiser = 0; // 0 a new layout, 1 update
    TTypon* Zoduv = nullptr;
    int32_t ModePlacement = 2;
    bool PlacerBordure = true;
    bool RespecterPosition = false;

    // Where the dialog asks the user for a file (tests put their own):
    // the folder to start in and a filter "Text|*.EXT"; empty when cancelled.
    std::function<std::string(const std::string& dossier, const std::string& filtre)> ChoisirFichier;
    // Opens a file in the text editor.
    std::function<void(const std::string& chemin)> Editer;
    // Ends the whole program.
    std::function<void()> QuitterProgramme;

    // The event handlers.
    void FormShow() override;
    void AdapterFormat();
    void Combo1Change();
    void BitBtn1Click();
    void B3Click();
    void B5Click();
    void CB1Click();
    void RB1Click();
    void CB3Click();
    void CB4Click();
    void BtnExitClick();
    void BimpClick();

    // The engine, whose lists hold what is imported until it is applied.
    TImportNetlist& Import() { return m_import; }

    QTabWidget* Onglets;
    QComboBox* Combo1;
    QLabel* LNouveau;
    QLabel* LActualiser;
    QLabel* LSurCeTypon;
    QCheckBox* CB10;
    QCheckBox* CB11;
    QCheckBox* CB12;
    QCheckBox* CB13;
    QCheckBox* CB2;
    QLabel* L1;
    QLabel* L2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* B1;
    QPushButton* B3;
    QPushButton* B5;
    QPushButton* SB1;
    QPushButton* SB2;
    QPushButton* SB3;
    QCheckBox* CB1;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    QCheckBox* CB3;
    QCheckBox* CB4;
    QPushButton* Bimp;
    QPushButton* BAnnuler;
    QPushButton* BAide;
    QPushButton* BtnExit;

protected:
    void done(int r) override;

private:
    std::string NomTypon(const std::string& ext) const;
    TImportNetlist m_import;
};
