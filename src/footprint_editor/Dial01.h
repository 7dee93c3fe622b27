#pragma once
// "Placer une pastille" / "Modifier une pastille": the shape and size of a
// pad on each copper side and its drill (page "Forme + Dimensions"), its
// surface-mount side (page "CMS") and its Gerber thermal relief (page
// "Gerber"). Editing the prototype of the pad tool, it works on Pref only;
// modifying a pad of the footprint, each page applies to that pad, to every
// pad or to a range of numbers.
#include <QDialog>
#include <QString>
#include <array>
#include <memory>

#include "layout/model/Composant.h"

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;

class TDlg01 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg01(QWidget* parent = nullptr);
    ~TDlg01() override;

    TComposant* Co = nullptr;
    TPastille* Pa = nullptr;
    // The working copy the controls edit.
    std::unique_ptr<TPastille> Pref;
    bool Modification = false;
    bool Creation = false;
    TSetPastille SetPastilleDF, SetPastilleCMS, SetPastilleGerber;
    // Runs the scope dialog; tests answer it.
    std::function<int(QDialog&)> Executer;

    // The controls take Pref (the caller sets the mode and Pref first).
    void FormShow();
    // A shape list or a placement or Gerber button changed.
    void RBClick();
    void SetPanelSelonFace();
    void CB10Click();
    // "Modifier..." of page 1, 2 or 3.
    void ModifierPortee(int page);
    void OKClick();

    QTabWidget* PageControl1;
    QGroupBox* GB1; // "Côté cuivre"
    QGroupBox* GB2; // "Côté composants"
    QGroupBox* GB3; // "Trou de perçage"
    QComboBox* CBox11;
    QComboBox* CBox12;
    QComboBox* CBox3;
    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    TSaisieNombre* SN3;
    TSaisieNombre* SN4;
    TSaisieNombre* SN5;
    TSaisieNombre* SN6;
    QCheckBox* CB10;
    QLabel* PanelCMS;
    QLabel* Label2;
    QLabel* Label6;
    QLabel* Label13;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QRadioButton* RB100;
    QRadioButton* RB101;
    QRadioButton* RB102;
    QLabel* Pan1;
    QLabel* Pan2;
    QLabel* Pan3;
    QRadioButton* RB200;
    QRadioButton* RB201;
    QRadioButton* RB202;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MajTextesPortee();
    std::array<TSaisieNombre*, 6> Entrees() const { return {SN1, SN2, SN3, SN4, SN5, SN6}; }
    // The sizes as shown: an entry left as it was keeps the exact stored size.
    std::array<QString, 6> m_montre;
};
