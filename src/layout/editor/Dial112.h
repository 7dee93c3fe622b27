#pragma once
// "Titre du typon": the layout's title and its font. A font confirmed in the
// font dialog is the title's at once, whatever this dialog's answer.
#include <QDialog>
#include <functional>

#include "platform/qt/DeclarationsQt.h"

struct TTitreFeuille;

class TDlg112 : public QDialog {
    Q_OBJECT
public:
    TDlg112(TTitreFeuille& titre, QWidget* parent = nullptr);

    void Button1Click();
    void OK();
    bool PoliceChangee() const { return m_policeChangee; }

    // Runs the font dialog; tests replace it.
    std::function<int(QDialog&)> Executer;

    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QLabel* PPolice;

private:
    TTitreFeuille& m_titre;
    bool m_policeChangee = false;
};
