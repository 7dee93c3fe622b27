#pragma once
// "Modifier le typon": whole-layout operations. The mirrors, the turn, the
// centring and the face operations run once OK got one question; saving
// every component as a footprint file and the routing-step check and
// forcing act at once and report in the journal.
#include <QDialog>
#include <functional>
#include <string>

#include "layout/model/Faces.h"

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TObject;
class TTypon;

class TDlg124 : public QDialog {
    Q_OBJECT
public:
    TDlg124(TTypon& zoduv, const TCV& calques, QWidget* parent = nullptr);
    ~TDlg124() override;

    TTypon& Zoduv;
    TCV Calques;
    double PasRoutage = 0;
    // Components were moved onto the routing step: the layout changed,
    // whatever the dialog's end.
    bool ComposantsDeplaces = false;
    // The folder chooser (tests replace it): the folder chosen, or the start unchanged.
    std::function<std::string(const std::string& depart)> ChoisirDossier;

    // The operations checked, as the question lists them.
    std::string TexteQuestion() const;
    // OK: the question; the operations are left to Appliquer, which the
    // window runs so that a failure half-way gives the board back.
    void BitBtn1Click();
    // The operations checked; LibererPlan takes the planes a face deletion
    // removes (freed when not given).
    void Appliquer(const std::function<void(TObject*)>& LibererPlan = {});
    void BitBtn4Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();

    TJppPageControl* Pages;
    QCheckBox *CB1, *CB2, *CB3, *CB4, *CB10, *CB11, *CB12, *CB13, *CB14, *CB20;
    QLineEdit* Edit1;
    QRadioButton *RB1, *RB2, *RB3;
    QComboBox* CBox1;

private:
    void LirePas();
};
