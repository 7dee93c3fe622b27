#pragma once
// "Références croisées": the symbols linked to this one (a file and how many
// of it), how the cross-reference information is presented, and the
// symbol's own contact data. OK checks every row before the symbol changes.
#include <QDialog>
#include <functional>
#include <string>

#include "foundation/Texte.h"

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TJppPageControl;
class TSaisieNombre;
class TSymbole;

class TDlg15 : public QDialog {
    Q_OBJECT
public:
    TDlg15(TSymbole& symbole, QWidget* parent = nullptr);

    TSymbole& S;
    std::string OldPath;
    TPolice Police;
    TTraitStyle Trait;
    // A contact was added, changed or deleted (the symbol changed, even on Cancel).
    bool ContactsModifies = false;
    // Runs the dialogs this one opens (browser, font, contact); tests replace it.
    std::function<int(QDialog&)> ExecuterDialogue;

    // The browser opened on that sub-folder and name: the chosen
    // "sub-folder\name", or "path\name" as given when cancelled.
    std::string ChoisirUnSymbole(const std::string& path, const std::string& name, bool& choisi);

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void STMouseDown(int row, int col);
    void GererST();
    void SetControle();
    void SetBtn();
    void Btn1Click();
    void Btn2Click();
    void Btn3Click();
    // True when the symbol took the dialog's values.
    bool OKClick();

    TJppPageControl* Pages;
    QTableWidget* ST;
    QPushButton *Button1, *Button2, *Button3;
    QRadioButton *RB1, *RB2, *RB3;
    QLabel* PPolice;
    TSaisieNombre* SN1;
    TColorPanel* ColorPanel1;
    QComboBox* CoB1;
    QRadioButton *RB10, *RB20;
    QComboBox *CBox2, *CBox3;
    QLabel *LabelNoNc, *LabelType, *LabelLBc;
    QListWidget* LBc;
    QPushButton *Btn1, *Btn2, *Btn3;

private:
    void AjouterLigne(const std::string& fichier, const std::string& nombre);
    void RemplirContacts();
    int Executer(QDialog& d);
};
