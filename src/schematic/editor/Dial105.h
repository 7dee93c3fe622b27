#pragma once
// "Placer un texte" / "Modifier un texte": the content (or an automatic
// field), the font, the alignment of a free text, and its move into or out
// of the visible sheet's title block. The face list and the last face chosen
// are kept for the whole run.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TColorPanel;
class TJppPageControl;
class TSaisieNombre;
class TSchema;
class TTexte;

class TDlg105 : public QDialog {
    Q_OBJECT
public:
    // actionMode: 0 placing a new text, 1 modifying a text of the document,
    // 2 modifying a title-block text.
    TDlg105(TTexte& texte, TSchema& sch, int actionMode, QWidget* parent = nullptr);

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
    TTexte& T;
    TSchema& Sch;
    int ActionMode;
};
