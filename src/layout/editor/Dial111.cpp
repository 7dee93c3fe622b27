#include "layout/editor/Dial111.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "layout/editor/ControlesDialogue.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg111::TDlg111(QWidget* parent) : QDialog(parent)
{
    auto* v = ColonneDialogue(this, "Dlg111", "Sauver la liste dans un fichier TXT");
    // "&&" shows one "&" in a button's caption.
    QGroupBox* choix = CadreRadios(this, {},
                                   {{&RB1, "RB1", "Liste détaillée de tous les éléments du typon"},
                                    {&RB2, "RB2", "Tous les composants"},
                                    {&RB3, "RB3", "Tous les composants, sauf les pastilles && traversées"}},
                                   2);
    for (QRadioButton* r : {RB1, RB2, RB3})
        connect(r, &QRadioButton::toggled, this, [this] { RBClick(); });
    CB1 = Nomme(new QCheckBox("Ajouter le nom du fichier Riroreraz aux composants"), "CB1");
    choix->layout()->addWidget(CB1);
    v->addWidget(choix);
    CB2 = Nomme(new QCheckBox("Ouvrir le bloc note ( pour voir le fichier TXT )"), "CB2");
    v->addWidget(CB2);
    QPushButton* ok = BoutonsDialogue(this, v, "BitBtn1", "Dlg_Sauver_TXT");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions)))
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    RBClick();
}

TDlg111::~TDlg111() { EcrireDlgControleEnFermant(this); }

void TDlg111::RBClick()
{
    CB1->setEnabled(RB2->isChecked() || RB3->isChecked());
}
