/*
 * Changes the type of one ground plane held by reference, so edits reach the model directly.
 * Activer keeps the parameters button in step with the isolating choice, and Button1Click opens
 * the parameters dialog on the same plane. OK either stores a simple type and drops the computed
 * result, or recomputes the plane under a guarded command.
 */
#include "layout/editor/Dial130.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "foundation/EchecCommande.h"

#include "layout/editor/Dial122.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/RepriseTypon.h"
#include "layout/model/Typon.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"

TDlg130::TDlg130(TTypon& zoduv, TPlanMasse& plan, QWidget* parent) : QDialog(parent), Zoduv(zoduv), PlanMasse(plan)
{
    auto* principal = ColonneDialogue(this, "Dlg130", "Modifier un plan de masse");
    Executer = [](QDialog& d) { return d.exec(); };
    auto* type = new QGroupBox("Type");
    auto* vt = new QVBoxLayout(type);
    RB1 = new QRadioButton("Plein");
    RB1->setObjectName("RB1");
    RB2 = new QRadioButton("Vide");
    RB2->setObjectName("RB2");
    RB3 = new QRadioButton("Isolant");
    RB3->setObjectName("RB3");
    Button1 = new QPushButton("Paramètres...");
    Button1->setObjectName("Button1");
    vt->addWidget(RB1);
    vt->addWidget(RB2);
    auto* h = new QHBoxLayout;
    h->addWidget(RB3);
    h->addWidget(Button1);
    vt->addLayout(h);
    principal->addWidget(type);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    (plan.Type == 1 ? RB1 : plan.Type == 2 ? RB2 : RB3)->setChecked(true);
    // Called by hand because the toggled signals are connected only afterwards.
    Activer();
    for (QRadioButton* r : {RB1, RB2, RB3})
        connect(r, &QRadioButton::toggled, this, [this] { Activer(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    RelierOKAnnulerAide(this, boutons, "Dlg_PlanMasse_Type", [this] { OK(); });
}

void TDlg130::Activer() { Button1->setEnabled(RB3->isChecked()); }

void TDlg130::Button1Click()
{
    TDlg122 d(Zoduv, PlanMasse, true, this);
    if (Executer(d) == QDialog::Accepted)
        m_parametres = true;
}

void TDlg130::OK()
{
    // RB3 stands for type 0, matching the constructor, which shows anything other than 1 or 2 as
    // RB3.
    const int32_t type = RB1->isChecked() ? 1 : RB2->isChecked() ? 2 : 0;
    if (type != 0) {
        PlanMasse.Type = type;
        // A full or empty plane must not keep the result of an earlier isolating computation.
        PlanMasse.EffacerCalcul();
        accept();
        return;
    }
    // A computation that stops on a failure is told and leaves the plane, its
    // type included, and the copper as they were; the dialog stays open.
    std::optional<TRepriseTypon> reprise;
    // The optional is declared outside the lambda but filled inside it, so a failure while
    // building it is handled too, and it lasts until OK returns. It is built before Type is
    // overwritten, since a failure must leave the old type.
    if (!ExecuterCommande([&] {
            reprise.emplace(Zoduv, PartiesCalculPlan(PlanMasse.Mode));
            PlanMasse.Type = 0;
            CalculerEnEntier(*reprise, PlanMasse, Zoduv);
        }))
        return;
    accept();
}
