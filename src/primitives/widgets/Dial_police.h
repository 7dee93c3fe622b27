#pragma once
// The font dialog of the text and field dialogs: face, size in millimetres,
// bold, italic, underline, orientation and colour of one font record, with a
// live sample. The caller decides whether orientation and colour may change.
#include <QDialog>
#include <string>

#include "foundation/Texte.h"

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TSaisieNombre;

// The faces offered: the screen's fonts and the faces the documents name,
// which the canvas draws with metric-compatible free faces.
QStringList FacesPolices();

class TDlgPolice : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPolice(QWidget* parent = nullptr);

    TPolice Police;               // in and out
    std::string Texte;            // sample text; empty: "Exemple Test Varnosti"
    bool ShowOrientation = false; // offer the angle
    bool ShowCouleur = true;      // offer the colour

    // What showing the dialog does: the controls take the record.
    void Preparer();
    void RafraichirExemple();
    // OK: refused (the dialog stays) while the size is not valid.
    void Valider();

    QComboBox* ComboBox1;
    TSaisieNombre* SN1;
    QCheckBox* CB1;
    QCheckBox* CB2;
    QCheckBox* CB3;
    QLabel* Label6;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QLabel* Label2;
    TColorPanel* ColorPanel1;
    QFrame* Panel2;
    QLabel* LabelP;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

protected:
    void showEvent(QShowEvent* e) override;
};

// Shows a font record on a panel: its description as the caption, in the
// record's face, style and colour (not its size).
void SetPanelPolice(QLabel* panel, const TPolice& police);
