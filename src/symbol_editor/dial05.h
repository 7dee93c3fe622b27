#pragma once
// "Placer un mini dessin" / "Modifier un mini dessin": a pictogram or a short
// text in the suite's font, and its height; OK works out its width.
#include <QDialog>
#include <memory>

#include "platform/qt/DeclarationsQt.h"

class TMiniDessin;
class TSaisieNombre;

class TDlg05 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg05(QWidget* parent = nullptr);
    ~TDlg05() override;

    // The drawing edited: the window copies into it and takes it back after OK.
    std::unique_ptr<TMiniDessin> M;

    QRadioButton* RB1; // "Mini dessin"
    QRadioButton* RB2; // "Texte"
    TSaisieNombre* SN1;
    QLineEdit* Edit1;
    QComboBox* CB1;

    void FormShow();
    void OKClick();

private:
    void Activer();
    QGroupBox* m_texte;
    QGroupBox* m_dessin;
};

// The width of a text mini drawing of height h (1/100 mm): the text measured
// in the suite's font at the symbol scale of zoom 10; 0 for a height of 0.
int32_t LargeurTexteMiniDessin(const std::string& texte, int32_t h);
