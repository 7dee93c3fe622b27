#pragma once
// "Placer un texte" / "Modifier un texte": the content (or an automatic
// field), the font, the alignment of a free text, and its move into or out
// of the visible sheet's title block. One instance lives from start-up to
// exit: its face list and its last state (the face shown when a text names
// a face the screen lacks, its place on screen) serve every window.
#include <QDialog>
#include <functional>

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TJppPageControl;
class TSaisieNombre;
class TSchema;
class TTexte;

class TDlg105 : public QDialog {
    Q_OBJECT
public:
    // The instance created at start-up: it becomes Dlg105 and serves every
    // window, keeping its state between uses.
    explicit TDlg105(QWidget* parent);
    // A dialog for one use on that text. actionMode: 0 placing a new text,
    // 1 modifying a text of the document, 2 modifying a title-block text.
    TDlg105(TTexte& texte, TSchema& sch, int actionMode, QWidget* parent = nullptr);
    ~TDlg105() override;

    // Points the dialog at that text and shows its values.
    void Preparer(TTexte& texte, TSchema& sch, int actionMode);

    TJppPageControl* Pages;
    QLineEdit* Edit1;
    QCheckBox* CBChamp;
    QPushButton* BtnChamp;
    QComboBox* ComboBox1;
    TSaisieNombre* SN1;
    QCheckBox *CB1, *CB2, *CB3;
    QRadioButton *RB1, *RB2;
    TColorPanel* ColorPanel1;
    QComboBox* CBo2;
    QCheckBox* CBCartouche;
    QLabel *Label10, *Label11;

    // Runs the field dialog; tests replace it.
    std::function<int(QDialog&)> Executer = [](QDialog& d) { return d.exec(); };

    void FormShow();
    void BtnChampClick();
    void BitBtn1Click();

private:
    void Construire();
    TTexte* T = nullptr;
    TSchema* Sch = nullptr;
    int ActionMode = 0;
};

// The text dialog created at start-up (nullptr before and after).
extern TDlg105* Dlg105;

// Runs the text dialog on that text through `executer`: the start-up
// instance when there is one, else a dialog made for this use.
int ExecuterDialogueTexte(TTexte& texte, TSchema& sch, int actionMode, QWidget* parent,
                          const std::function<int(QDialog&)>& executer);
