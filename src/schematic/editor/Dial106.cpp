/*
 * Edits the text and the font of one TDessinDaT, which the dialog holds by reference. The font
 * dialog works straight on the drawing's own font, while the typed text stays in Edit1 until
 * BitBtn1Click copies it and accepts.
 */
#include "schematic/editor/Dial106.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/DessinDR.h"

TDlg106::TDlg106(TDessinDaT& dessin, const std::string& invite, QWidget* parent) : QDialog(parent), Dat(dessin)
{
    auto* l = ColonneDialogue(this, "Dlg106", QStringLiteral("Saisir..."));
    Label1 = new QLabel(QString::fromStdString(invite), this);
    l->addWidget(Label1);
    Edit1 = new QLineEdit(QString::fromStdString(Dat.Text), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setCursorPosition(Edit1->text().size());
    l->addWidget(Edit1);
    AjouterLignePolice(this, l, BtnPolice, PPolice);
    SetPanelPolice(PPolice, Dat.Police);
    connect(BtnPolice, &QPushButton::clicked, this, [this] {
        // The wording passed is the one being typed, since Dat.Text still holds the old text at
        // this point. The font panel is refreshed only after an accepted change.
        if (EditerPoliceObjet(this, Dat.Police, false, true, Edit1->text().toStdString()))
            SetPanelPolice(PPolice, Dat.Police);
    });
    AjouterBoutonsDialogue(this, l, "Dlg_Saisir", [this] { BitBtn1Click(); });
    Edit1->setFocus();
}

void TDlg106::BitBtn1Click()
{
    Dat.Text = Edit1->text().toStdString();
    accept();
}
