#pragma once
// "Nouveau fichier": how a new document starts: a blank schematic of the
// printer's size, a schematic from one of the templates of the template
// folder, or a blank template.
#include <QDialog>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TDlg119 : public QDialog {
    Q_OBJECT
public:
    explicit TDlg119(QWidget* parent);
    // Stores the control values.
    ~TDlg119() override;

    QRadioButton *RB1, *RB2, *RB3;
    QLabel *Label2, *Label3;
    QListWidget* FLB;

    // The template chosen in the list, with its folder; empty when none.
    std::string Modele() const;
};
