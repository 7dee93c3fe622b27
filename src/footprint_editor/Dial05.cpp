/*
 * Lays out an empty label above a text entry at least 260 pixels wide; OK accepts whatever was
 * typed, an empty line included, without any check.
 */
#include "footprint_editor/Dial05.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"

TDlg05::TDlg05(QWidget* parent) : QDialog(parent)
{
    setObjectName("Dlg05");
    setWindowTitle("Saisir...");
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel;
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit;
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(260);
    l->addWidget(Label1);
    l->addWidget(Edit1);
    BoutonsDialogue(this, l, "dlg_Saisir", [this] { accept(); });
}
