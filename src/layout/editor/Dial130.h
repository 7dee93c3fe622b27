#pragma once
// "Modifier un plan de masse": the type of one ordinary plane (full, empty,
// isolating); an isolating plane is computed on OK, the others lose what was
// computed.
#include <QDialog>
#include <functional>

#include "platform/qt/DeclarationsQt.h"

class TPlanMasse;
class TTypon;

class TDlg130 : public QDialog {
    Q_OBJECT
public:
    TDlg130(TTypon& zoduv, TPlanMasse& plan, QWidget* parent = nullptr);

    TTypon& Zoduv;
    TPlanMasse& PlanMasse;

    void Activer();
    void Button1Click();
    void OK();
    // The isolation parameters were confirmed: they stay even after Cancel.
    bool ParametresConfirmes() const { return m_parametres; }

    // Runs the parameters dialog; the opener routes it like its own dialogs.
    std::function<int(QDialog&)> Executer;

    QRadioButton *RB1, *RB2, *RB3;
    QPushButton* Button1;

private:
    bool m_parametres = false;
};
