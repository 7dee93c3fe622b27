/*
 * Edits the side, potential and gaps of one ground plane, either the main one or, when ModePlan is
 * set, another plane. The constructor builds the pages and has FormShow load the plane into them,
 * while Activer greys the controls that the chosen radio buttons make irrelevant. The plane is
 * untouched until OK has passed its checks. For an ordinary plane OK then just stores the
 * settings; for the main plane it also recomputes the copper under a snapshot that can restore it,
 * or turns the plane into an ordinary one.
 */
#include "layout/editor/Dial122.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "foundation/EchecCommande.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/model/Composant.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/RepriseTypon.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

TSaisieNombre* EcartPlanMasse(const char* nom, const char* texte)
{
    auto* sn = EntreeMillimetres(nom, texte, 0, 10, 0.1);
    // Both gap entries get the same text width, so their fields line up.
    sn->SetSizeText(200);
    return sn;
}

} // namespace

TDlg122::TDlg122(TTypon& zoduv, TPlanMasse& plan, bool modePlan, QWidget* parent)
    : QDialog(parent), Zoduv(zoduv), PlanMasse(plan), ModePlan(modePlan)
{
    auto* principal = ColonneDialogue(this, "Dlg122", "Paramètres d'isolation");
    Pages = Nomme(new TJppPageControl, "JppPageControl1");

    auto* v1 = PageOnglet(Pages, "Situation");
    RB1 = Nomme(new QRadioButton("Aucun"), "RB1");
    RB2 = Nomme(new QRadioButton("Sur le(s) côté(s):"), "RB2");
    CB1 = Nomme(new QCheckBox("Cuivre"), "CB1");
    CB2 = Nomme(new QCheckBox("Composant"), "CB2");
    v1->addWidget(RB1);
    v1->addWidget(RB2);
    for (QCheckBox* c : {CB1, CB2}) {
        auto* h = new QHBoxLayout;
        h->addSpacing(20);
        h->addWidget(c);
        v1->addLayout(h);
    }
    v1->addStretch(1);

    auto* v2 = PageOnglet(Pages, "Potentiel");
    // Qt makes radio buttons exclusive among those sharing a parent, so this pair needs a page
    // apart from RB1 and RB2.
    RB10 = Nomme(new QRadioButton("Libre"), "RB10");
    RB11 = Nomme(new QRadioButton("A partir de la pastille:"), "RB11");
    v2->addWidget(RB10);
    v2->addWidget(RB11);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel("Nom du composant:"));
    CBox1 = Nomme(new QComboBox, "CBox1");
    h->addWidget(CBox1, 1);
    v2->addLayout(h);
    SN3 = SaisieNommee("SN3", "Numéro de la pastille", "", mLongint, 0, 1000, 1);
    SN3->SetSizeText(150);
    v2->addWidget(SN3);
    v2->addStretch(1);

    auto* v3 = PageOnglet(Pages, "Isolation");
    SN1 = EcartPlanMasse("SN1", "Ecart Piste / Plan de masse");
    SN2 = EcartPlanMasse("SN2", "Ecart Pastille / Plan de masse");
    v3->addWidget(SN1);
    v3->addWidget(SN2);
    v3->addStretch(1);

    auto* v4 = PageOnglet(Pages, "Avancé");
    auto* rang = new QGroupBox("Rang");
    auto* vr = new QVBoxLayout(rang);
    CB20 = Nomme(new QCheckBox("Rétrograder le plan de masse principal"), "CB20");
    vr->addWidget(CB20);
    v4->addWidget(rang);
    v4->addStretch(1);
    principal->addWidget(Pages);
    LargeurAuMoins(principal, 440);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    for (QRadioButton* r : {RB1, RB2, RB10, RB11})
        connect(r, &QRadioButton::toggled, this, [this] { Activer(); });
    connect(Pages, &QTabWidget::currentChanged, this, [this] { Activer(); });
    RelierOKAnnulerAide(this, boutons, "Dlg_PlanMasse_Parametre", [this] { OK(); });
    // Comes last because it fills controls from every page.
    FormShow();
}

void TDlg122::FormShow()
{
    const TPlanMasse& p = PlanMasse;
    if (!ModePlan)
        setWindowTitle("Plan de masse principal");
    // Page 3 is the last one built above, so this index depends on the order of the pages. Only
    // the main plane can be demoted.
    Pages->setTabVisible(3, !ModePlan);
    (p.Face == 0 ? RB1 : RB2)->setChecked(true);
    // Face is a set of bits: 1 for the copper side, 2 for the component side, 3 for both and 0 for
    // none.
    CB1->setChecked(p.Face & 1);
    CB2->setChecked(p.Face & 2);
    (p.Mode == 2 ? RB11 : RB10)->setChecked(true);
    CBox1->clear();
    for (int i = 0; i < Zoduv.LCom.Count(); ++i)
        if (const TComposant* c = Zoduv.LCom.GetComposant(i))
            CBox1->addItem(QString::fromStdString(c->Champ(1).Text));
    // A component no longer on the board gives index -1 and an empty choice. When several share
    // the name, the first one is selected.
    CBox1->setCurrentIndex(CBox1->findText(QString::fromStdString(p.NomComposant), Qt::MatchExactly));
    SN3->SetValeurI(p.NumPastille);
    SN1->SetValeurR(p.IsolPi / 100.0);
    SN2->SetValeurR(p.IsolPa / 100.0);
    Activer();
}

void TDlg122::Activer()
{
    // Ticks and choices are only greyed, not cleared, so they come back when the radio button is
    // chosen again.
    CB1->setEnabled(RB2->isChecked());
    CB2->setEnabled(RB2->isChecked());
    CBox1->setEnabled(RB11->isChecked());
    SN3->SetEnabled(RB11->isChecked());
}

void TDlg122::OK()
{
    TPlanMasse& p = PlanMasse;
    // Demotion comes before everything else and returns early: other settings changed in the
    // dialog are not applied to either plane.
    if (!ModePlan && CB20->isChecked()) {
        // The main plane becomes one of the board's planes: not past their bound.
        if (!Zoduv.PeutAjouter({.PlansMasse = 1}))
            return;
        auto* ancien = new TPlanMasse;
        // The copy is made before Effacer empties the main plane. That plane is reset in place,
        // not replaced, since the dialog and the layout refer to this same object.
        p.DupliquerDans(*ancien);
        Zoduv.LPlanM.Add(ancien);
        Zoduv.LPlanM.TrierSelonType();
        p.Effacer();
        p.Initialiser();
        platform::MessageInformation(std::string("Le plan de masse principal est rétrogradé.") + "\n"
                                     + " Il est devenu un plan de masse classique." + "\n\n"
                                     + "Il n' y a donc plus de plan de masse principal.");
        accept();
        return;
    }
    // An empty plane is computed without asking. Answering no leaves the dialog open with nothing
    // written.
    if (!ModePlan && !p.EstVide() && !platform::QuestionOuiNon("Recalculer le plan de masse ?"))
        return;
    if (!SN1->ValeurValide(true) || !SN2->ValeurValide(true) || !SN3->ValeurValide(true))
        return;
    // A computation that stops on a failure gives the plane back with its
    // parameters, and the copper it tidied as it was.
    std::optional<TRepriseTypon> reprise;
    // The snapshot is taken before the fields below change, and covers the parts that both the old
    // mode and the new one can touch. It is built inside the command so that a failure while
    // copying is handled there too; the optional lets it outlive the lambda for the computation.
    if (!ModePlan && !ExecuterCommande([&] {
            reprise.emplace(Zoduv, PartiesCalculPlan(p.Mode) | PartiesCalculPlan(RB10->isChecked() ? 1 : 2));
        }))
        return;
    // Both sides ticked give 1 | 2 = 3. Choosing sides but ticking neither gives 0, the same as
    // none.
    p.Face = RB1->isChecked() ? 0 : static_cast<uint8_t>((CB1->isChecked() ? 1 : 0) | (CB2->isChecked() ? 2 : 0));
    p.Mode = RB10->isChecked() ? 1 : 2;
    // With no component selected the name is stored empty, whatever the mode.
    p.NomComposant = CBox1->currentIndex() >= 0 ? CBox1->currentText().toStdString() : std::string();
    p.NumPastille = SN3->GetValeurI();
    // A gap of 0.3 mm is stored as 30.
    p.IsolPi = platform::Round(SN1->GetValeurR() * 100);
    p.IsolPa = platform::Round(SN2->GetValeurR() * 100);
    // Memory running out in the computation is told; the dialog stays open.
    int32_t erreur = 0;
    // reprise is filled whenever this is reached with ModePlan false, so it can be dereferenced
    // here.
    if (!ModePlan && !ExecuterCommande([&] { erreur = CalculerEnEntier(*reprise, p, Zoduv); }))
        return;
    // An error code other than 0 keeps the dialog open. With ModePlan nothing is computed, the
    // code stays 0 and the dialog closes.
    if (erreur == 0)
        accept();
}
