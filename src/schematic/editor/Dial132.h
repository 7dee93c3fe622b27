#pragma once
// The simulator-commands dialog: the commands of one sheet, typed one per
// line, stored in the schematic for the netlist or kept in a ".chx" command
// file handed to the simulator instead.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TSchema;

class TDlg132 : public QDialog {
    Q_OBJECT
public:
    // chx: the default command file (the document's path with ".chx").
    TDlg132(QWidget* parent, TSchema& sch, int32_t folioActif, std::string chx);

    TSchema* Sch;
    int32_t FolioActif;
    std::string FichierCHX;
    // The text box changed since the command file was last saved.
    bool FichierSale = false;
    // The stored commands were removed or added: the document changed, even
    // when the dialog ends with Cancel.
    bool CommandesModifiees = false;

    QLabel* Label1;
    QToolButton *SB1, *SB2, *SB3, *SB4, *SB5, *SB10, *SB11, *SB12;
    QPlainTextEdit* Memo;
    QRadioButton *RB1, *RB2;

    // The file dialogs and the sheet chooser; tests replace them (empty path
    // or false: cancelled).
    std::function<std::string(const std::string& dossier)> ChoisirFichierOuvrir;
    std::function<std::string(const std::string& propose)> ChoisirFichierSauver;
    std::function<bool(int32_t& folio)> ChoisirFeuille;

    // The show-time filling; called by showEvent, once.
    void Preparer();
    void RemplirMemo();
    bool LireFichierCHX(const std::string& chemin);
    bool SauverFichierCHX();
    void SB1Click();
    void SB10Click();
    void SB12Click();
    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SetButtonFile();
    bool m_prepare = false;
    bool m_remplissage = false;
};
