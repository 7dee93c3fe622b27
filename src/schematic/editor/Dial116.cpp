/*
 * Edits the settings of the electrical rules check and of the transfers, which live in ParamVRE,
 * Option and the schematic's ParamT. The constructor loads the controls from these three, and
 * OKClick writes them back in one go before calling EcrireOptionPerso. The sheet set is the
 * exception: a change goes into ParamT.SetF at once and raises PorteeModifiee, so the caller has
 * to look at that flag after Cancel too.
 */
#include "schematic/editor/Dial116.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"

namespace {

// Adds a tab holding one titled frame and returns the frame's layout through v; the stretch keeps
// the frame at the top. Each call redirects the caller's layout pointer, so the controls of a tab
// must be added before the next call.
QWidget* Page(QTabWidget* onglets, const QString& titre, const QString& cadre, QVBoxLayout*& v)
{
    auto* page = new QWidget(onglets);
    auto* p = new QVBoxLayout(page);
    auto* g = new QGroupBox(cadre, page);
    v = new QVBoxLayout(g);
    p->addWidget(g);
    p->addStretch();
    onglets->addTab(page, titre);
    return page;
}

} // namespace

TDlg116::TDlg116(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg116", QStringLiteral("Paramètres VRE & Transfert"));
    Onglets = OngletsDialogue(this, v);
    Onglets->setUsesScrollButtons(false);

    QVBoxLayout* l = nullptr;
    Page(Onglets, QStringLiteral("Paramètres VRE"), QStringLiteral("Lors de Vérification des Règles Electriques:"), l);
    // The radios are exclusive among those sharing a parent: the frame that receives them keeps
    // this pair independent of the PV pair.
    VRE_RB1 = Nomme(new QRadioButton(QStringLiteral("Simuler un transfert vers Plavirex")), "VRE_RB1");
    VRE_RB2 = Nomme(new QRadioButton(QStringLiteral("Simuler un transfert vers Hestrun ( ou Spice )")), "VRE_RB2");
    VRE_CB1 = Nomme(new QCheckBox(QStringLiteral("Ne pas signaler les broches non reliées")), "VRE_CB1");
    VRE_CB2 = Nomme(new QCheckBox(QStringLiteral("Ne pas signaler les sorties non reliées")), "VRE_CB2");
    for (QWidget* w : {static_cast<QWidget*>(VRE_RB1), static_cast<QWidget*>(VRE_RB2),
                       static_cast<QWidget*>(VRE_CB1), static_cast<QWidget*>(VRE_CB2)})
        l->addWidget(w);

    Page(Onglets, QStringLiteral("Transfert vers Plavirex"), QStringLiteral("Rirorerazs"), l);
    PV_RB3 = Nomme(new QRadioButton(QStringLiteral("Utiliser les rirorerazs classiques")), "PV_RB3");
    PV_RB4 = Nomme(new QRadioButton(QStringLiteral("Utiliser les rirorerazs CMS")), "PV_RB4");
    l->addWidget(PV_RB3);
    l->addWidget(PV_RB4);

    Page(Onglets, QStringLiteral("Transfert vers Hestrun / Spice"),
         QStringLiteral("Lors de la génération d'un fichier CIR"), l);
    CB600 = Nomme(new QCheckBox(QStringLiteral("Ne pas inclure \"N\" dans les noeuds")), "CB600");
    CB601 = Nomme(new QCheckBox(QStringLiteral("Générer le fichier CIR au format Hestrun")), "CB601");
    CB602 = Nomme(new QCheckBox(QStringLiteral("Ouvrir l'éditeur après la création du fichier CIR")), "CB602");
    CB603 = Nomme(new QCheckBox(QStringLiteral("Utiliser les valeurs au lieu des paramètres Hestrun")), "CB603");
    CB604 = Nomme(new QCheckBox(QStringLiteral("Utiliser un fichier de commande CHX")), "CB604");
    for (QCheckBox* c : {CB600, CB601, CB602, CB603, CB604})
        l->addWidget(c);

    Page(Onglets, QStringLiteral("Feuille"), QStringLiteral("Feuille concernée"), l);
    Portee = new TPorteeFeuilles(this, sch, QStringLiteral("Toutes les feuilles, comme un seul schéma"),
                                 QStringLiteral("Plusieurs feuilles, comme un seul schéma"));
    l->addWidget(Portee);

    BoiteOKAnnulerAide(this, v, "dlg_transfert", [this] { OKClick(); });

    // Show-time values.
    (ParamVRE.Action == VRE_TRA ? VRE_RB1 : VRE_RB2)->setChecked(true);
    VRE_CB1->setChecked(ParamVRE.IgnorerBrocheNonRelie);
    // Ignoring unconnected pins includes the outputs, so VRE_CB1 forces VRE_CB2 ticked and greyed.
    // Unticking VRE_CB1 makes VRE_CB2 editable again but leaves its tick.
    VRE_CB2->setChecked(ParamVRE.IgnorerSortieNonRelie || ParamVRE.IgnorerBrocheNonRelie);
    VRE_CB2->setEnabled(!VRE_CB1->isChecked());
    connect(VRE_CB1, &QCheckBox::toggled, this, [this](bool coche) {
        if (coche)
            VRE_CB2->setChecked(true);
        VRE_CB2->setEnabled(!coche);
    });
    // Runs before ParamT is first read, so the controls show the values as this call leaves them.
    Sch->VerifierParamTransfert();
    (Sch->ParamT.EmpCMS ? PV_RB4 : PV_RB3)->setChecked(true);
    CB600->setChecked(Option.CIR_notN);
    CB601->setChecked(Option.CIR_ForHestrun);
    CB602->setChecked(Option.CIR_Editeur);
    CB603->setChecked(Option.CIR_UseValeur);
    CB604->setChecked(Option.CIR_UseCHX);
    // The signal is not connected yet, so the rule is applied once by hand. With CIR_notN and
    // CIR_ForHestrun both true, CB600 is ticked above, then cleared and greyed here, and OK stores
    // CIR_notN as false.
    MajCB601();
    connect(CB601, &QCheckBox::toggled, this, [this] { MajCB601(); });

    Portee->Initialiser(Sch->ParamT.SetF);
    Portee->CocherSelon(Sch->ParamT.FUnique, Sch->ParamT.SetF);
    // Assigned after the two calls above, so that filling the control cannot raise PorteeModifiee.
    Portee->Change = [this] {
        Sch->ParamT.SetF = Portee->SetFolio;
        PorteeModifiee = true;
    };
}

void TDlg116::MajCB601()
{
    const bool hestrun = CB601->isChecked();
    // The clearing is one-way: unticking CB601 enables the two boxes again without bringing back
    // their former ticks.
    if (hestrun) {
        CB600->setChecked(false);
        CB603->setChecked(false);
    }
    CB600->setEnabled(!hestrun);
    CB603->setEnabled(!hestrun);
}

void TDlg116::OKClick()
{
    ParamVRE.Action = VRE_RB1->isChecked() ? VRE_TRA : VRE_CIR;
    ParamVRE.IgnorerBrocheNonRelie = VRE_CB1->isChecked();
    ParamVRE.IgnorerSortieNonRelie = VRE_CB2->isChecked();
    Sch->ParamT.EmpCMS = PV_RB4->isChecked();
    Option.CIR_notN = CB600->isChecked();
    Option.CIR_ForHestrun = CB601->isChecked();
    Option.CIR_Editeur = CB602->isChecked();
    Option.CIR_UseValeur = CB603->isChecked();
    Option.CIR_UseCHX = CB604->isChecked();
    Sch->ParamT.FUnique = Portee->RB100->isChecked();
    // Must follow the assignments to Option, so that it works on the new values.
    EcrireOptionPerso();
    accept();
}
