#pragma once
// The text of a layout text object: its words, faces, alignment, mirror,
// background and font. One dialog serves the whole program; its opener sets
// the caption ("Placer un texte" or "Modifier un texte") and the text.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TTexteT;
struct TCasesFaces;

class TDlg105 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg105(QWidget* parent = nullptr);
    ~TDlg105() override;

    // The text edited: the controls take it now, OK writes into it.
    void Charger(TTexteT& texte);
    // Set after Charger: the refusal of the text OK would write (empty when
    // admitted); refused, OK says it and the dialog stays open, the text as
    // it was. Charger clears it.
    std::function<std::string(const std::string& texte)> Refus;
    // The font was changed since Charger: it is already in the text, even after Cancel.
    bool PoliceChangee() const { return m_policeChangee; }

    void SpeedButton1Click();
    void Button1Click();
    void OK();

    // Runs the font dialog; tests replace it.
    std::function<int(QDialog&)> Executer;

    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QCheckBox* CB10;
    QCheckBox* CB11;
    QCheckBox* CB12;
    QComboBox* CBo2;
    QCheckBox* CBm;
    QCheckBox* CBt;
    QPushButton* Button1;
    QLabel* PPolice;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TCasesFaces Faces() const;
    TTexteT* m_texte = nullptr;
    bool m_policeChangee = false;
};

// The program's one text dialog (created at start-up), null before.
extern TDlg105* Dlg105;
