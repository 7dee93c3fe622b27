#pragma once
// "Placer une image" / "Modifier une image": the file, size, faces and
// proportions of a picture. The dialog works on its own copy: the picture
// given changes only on OK.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TLogoPV;
class TSaisieNombre;
struct TCasesFaces;

class TDlg129 : public QDialog {
    Q_OBJECT
public:
    TDlg129(TLogoPV& logo, QWidget* parent = nullptr);
    ~TDlg129() override;

    void FormShow();
    void SpeedButton1Click();
    void SN1Change();
    void SN2Change();
    void CB10Click();
    void OK();

    // The open dialog: the chosen file, empty when cancelled. Tests replace it.
    std::function<std::string()> ChoisirFichier;

    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    TSaisieNombre* SN1;
    TSaisieNombre* SN2;
    QCheckBox* CB10;
    QCheckBox* CB1;
    QCheckBox* CB2;
    QCheckBox* CB3;

private:
    TCasesFaces Faces() const;
    TLogoPV& m_logo;
    std::unique_ptr<TLogoPV> m_copie;
};
