#pragma once
// "Placer une image" / "Modifier une image": the file and the size of a
// picture, and its move into or out of the visible sheet's title block.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TLogoDR;
class TSaisieNombre;
class TSchema;

class TDlg129 : public QDialog {
    Q_OBJECT
public:
    TDlg129(TLogoDR& logo, TSchema& sch, int actionMode, QWidget* parent = nullptr);
    ~TDlg129() override;

    TJppPageControl* Pages;
    QLineEdit* Edit1;
    QPushButton* SpeedButton1;
    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    QCheckBox* CB10;
    QCheckBox* CBCartouche;
    QLabel *Label10, *Label11;

    // The file chooser of "Parcourir..."; empty when cancelled. Tests replace it.
    std::function<std::string()> ChoisirFichier;

    void FormShow();
    void SpeedButton1Click();
    void SN1Change();
    void SN2Change();
    void BitBtn1Click();
    void reject() override;

private:
    TLogoDR& Lo;
    TSchema& Sch;
    int ActionMode;
    // The picture as it was when the dialog opened, put back by Cancel.
    std::unique_ptr<TLogoDR> m_avant;
};
