/*
 * Shows the visible-layer record as check boxes and reads it back on OK. The owner sets Couches,
 * calls Montrer, and takes Couches back once the dialog is accepted.
 */
#include "layout/editor/DlgCouches.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"

TDlg102::TDlg102(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Couches visibles à l'écran"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(CadreCases(this, "Piste", {{&CB1, "CB1", "Côté cuivre"}, {&CB2, "CB2", "Côté composants"}}));
    l->addWidget(CadreCases(this, "Composant",
                            {{&CB11, "CB11", "Contour: Normal + CMS côté cuivre"},
                             {&CB12, "CB12", "Contour: Normal + CMS côté composants"},
                             {&CB13, "CB13", "Champ ( Texte )"}}));
    l->addWidget(CadreCases(this, "Pastille",
                            {{&CB3, "CB3", "Pastille"}, {&CB5, "CB5", "Trou"}, {&CB6, "CB6", "Numéro"}}));
    l->addWidget(CadreCases(this, "Plan de masse", {{&CB14, "CB14", "Vide côté composants"}}));
    BoiteOKAnnulerAide(this, l, "dlg_couche", [this] { accept(); });
    // Must follow the four groups, since Cases copies the box pointers they fill in.
    Cases().Relier(this);
}

TCasesCouches TDlg102::Cases() const
{
    // The order is positional and differs from the order on screen.
    return {CB1, CB2, CB3, CB5, CB6, CB11, CB12, CB13, CB14};
}

void TDlg102::Montrer()
{
    Cases().Montrer(Couches);
}

// Couches is read before the base class closes the dialog, so it is current when exec returns.
void TDlg102::accept()
{
    Couches = Cases().Lire();
    QDialog::accept();
}
