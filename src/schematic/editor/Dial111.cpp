/*
 * Asks which list goes into the text file, detailed or symbols alone, and with which options.
 * Nothing is written to that file here: the answer stays in the public controls after OK.
 */
#include "schematic/editor/Dial111.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"

TDlg111::TDlg111(QWidget* parent, const std::string& feuilles) : QDialog(parent)
{
    auto* v = ColonneDialogue(this, "TDlg111", QStringLiteral("Sauver la liste dans un fichier TXT"));
    v->addWidget(new QLabel(QStringLiteral("Feuilles concernées: ") + QString::fromStdString(feuilles), this));
    RB1 = Nomme(new QRadioButton(QStringLiteral("Liste détaillée de tous les objets"), this), "RB1");
    RB2 = Nomme(new QRadioButton(QStringLiteral("Liste des symboles"), this), "RB2");
    CB1 = Nomme(new QCheckBox(QStringLiteral("Regrouper les portes d'un même circuit intégré"), this), "CB1");
    CB2 = Nomme(new QCheckBox(QStringLiteral("Ouvrir le bloc note ( pour voir le fichier TXT )"), this), "CB2");
    // The choice for a first use; the stored values read below may replace it.
    RB2->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(RB1), static_cast<QWidget*>(RB2), static_cast<QWidget*>(CB1),
                       static_cast<QWidget*>(CB2)})
        v->addWidget(w);
    // Grouping gates has a meaning for the list of symbols, so CB1 follows RB2.
    connect(RB2, &QRadioButton::toggled, CB1, &QCheckBox::setEnabled);
    AjouterBoutonsDialogue(this, v, "dlg_sauver_txt", [this] { accept(); });
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // Set once by hand, since toggled fires on a change alone: when the stored choice is RB2,
    // already checked above, no signal comes.
    CB1->setEnabled(RB2->isChecked());
}

TDlg111::~TDlg111()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}
