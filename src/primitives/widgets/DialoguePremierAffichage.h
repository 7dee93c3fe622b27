#pragma once
// A dialog whose controls are filled from its data when it first appears,
// not when it is built: its opener sets that data (the object edited, the
// file names) between the two. FormShow fills them and sets m_montre; an
// opener that ran it itself before the show keeps what it then changed.
#include <QDialog>

class TDialoguePremierAffichage : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* e) override;

    // FormShow has run: a later show leaves the controls as they are.
    bool m_montre = false;
};
