/*
 * Assembles small dialogs in code: TDlgSaisir stacks a prompt over a text field, then hands its
 * layout to BoutonsDialogue for the buttons.
 */
#include "editing/Dialogues.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/SaisieNombre.h"

TSaisieNombre* EntreeNombre(const char* nom, const char* texte, const char* unite, double min, double max, double inc,
                            bool reel)
{
    // Created without a parent, so the caller owns it until a layout or parent widget takes it.
    auto* sn = new TSaisieNombre;
    sn->setObjectName(nom);
    sn->SetMode(reel ? mReal : mLongint);
    sn->SetNbDecimale(reel ? 2 : 0);
    sn->SetMin(min);
    sn->SetMax(max);
    sn->SetInc(inc);
    sn->SetTexte1(texte);
    sn->SetTexte2(unite);
    return sn;
}

void BoutonsDialogue(QDialog* d, QBoxLayout* disposition, const std::string& sujetAide, std::function<void()> ok)
{
    RelierOKAnnulerAide(d, LigneOKAnnulerAide(disposition, {"OK", "Annuler", "Aide"}), sujetAide, std::move(ok));
}

TDlgSaisir::TDlgSaisir(const char* nom, const std::string& aide, QWidget* parent) : QDialog(parent)
{
    setObjectName(nom);
    setWindowTitle("Saisir...");
    // Installed on the dialog, the layout makes it the parent of the label and field, which are
    // then deleted with it.
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel;
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit;
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(260);
    l->addWidget(Label1);
    l->addWidget(Edit1);
    // Accepts whatever was typed, even nothing; the caller checks Edit1.
    BoutonsDialogue(this, l, aide, [this] { accept(); });
}
