/*
 * Collects the options for numbering the wires of a schematic and starts the numbering. The
 * constructor builds three tabs with default values, then restores the controls from the options
 * file, and the destructor saves them again. SetControle keeps the position options consistent
 * with the chosen mode. OKClick checks the input, erases existing labels on the chosen sheets if
 * asked, then fills ONum and hands it to PlacerLabel.
 */
#include "schematic/editor/dial133.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/model/Schema.h"

namespace {

// Creates a number field with its limits and starting value. In real mode it shows two decimals;
// in the other mode the starting value is cut to an integer, so whole numbers should be passed.
TSaisieNombre* Nombre(QWidget* parent, const char* nom, TModeSN mode, double min, double max, double valeur)
{
    auto* n = Nomme(new TSaisieNombre(parent), nom);
    n->SetMode(mode);
    n->SetMin(min);
    n->SetMax(max);
    n->SetInc(1);
    if (mode == mReal) {
        n->SetNbDecimale(2);
        n->SetValeurR(valeur);
    } else {
        n->SetValeurI(static_cast<int32_t>(valeur));
    }
    return n;
}

} // namespace

TDlg133::TDlg133(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg133", QStringLiteral("Numéroter le schéma"));
    Onglets = OngletsDialogue(this, v);
    Onglets->setUsesScrollButtons(false);

    auto* page = new QWidget(Onglets);
    auto* p = new QVBoxLayout(page);
    p->addWidget(CadreRadios(page, QStringLiteral("Labels"),
                             {{&RB1, "RB1", QStringLiteral("Utiliser uniquement des chiffres: 1, 2, 3...")},
                              {&RB2, "RB2", QStringLiteral("Utiliser les labels suivants: N1, N2, N3...")}},
                             1));
    auto* g2 = new QGroupBox(QStringLiteral("Position"), page);
    auto* l2 = new QGridLayout(g2);
    RB10 = Nomme(new QRadioButton(QStringLiteral("Au milieu des fils"), g2), "RB10");
    RB11 = Nomme(new QRadioButton(QStringLiteral("A l'extrémité des fils"), g2), "RB11");
    // The values given while building are those of a first use; LireDlgControle runs later and may
    // replace them.
    RB10->setChecked(true);
    CB1 = Nomme(new QCheckBox(QStringLiteral("Horizontaux"), g2), "CB1");
    CB2 = Nomme(new QCheckBox(QStringLiteral("Verticaux"), g2), "CB2");
    CB1->setChecked(true);
    CB2->setChecked(true);
    CB3 = Nomme(new QCheckBox(QStringLiteral("Ignorer les fils de"), g2), "CB3");
    CB3->setChecked(true);
    // A length in millimetres, from 5 to 1000 and starting at 20; it serves only with the mode
    // that places labels at the wire ends.
    SN10 = Nombre(g2, "SN10", mReal, 5, 1000, 20);
    SN10->SetTexte1("longueur < à");
    SN10->SetTexte2("mm");
    l2->addWidget(RB10, 0, 0);
    l2->addWidget(CB1, 1, 1);
    l2->addWidget(CB2, 2, 1);
    l2->addWidget(RB11, 3, 0);
    l2->addWidget(CB3, 4, 1);
    l2->addWidget(SN10, 5, 1);
    p->addWidget(g2);
    auto* police = new QHBoxLayout;
    Button2 = Nomme(new QPushButton(QStringLiteral("Police..."), page), "Button2");
    Button2->setAutoDefault(false);
    PPolice = new QLabel(page);
    PPolice->setFrameShape(QFrame::Panel);
    police->addWidget(Button2);
    police->addWidget(PPolice, 1);
    p->addLayout(police);
    p->addStretch();
    Onglets->addTab(page, QStringLiteral("Paramètre"));

    auto* feuille = new QWidget(Onglets);
    auto* pf = new QVBoxLayout(feuille);
    Portee = new TPorteeFeuilles(feuille, sch, QStringLiteral("Toutes les feuilles, comme un seul schéma"),
                                 QStringLiteral("Plusieurs feuilles, comme un seul schéma"));
    pf->addWidget(Portee);
    Onglets->addTab(feuille, QStringLiteral("Feuille"));

    auto* avance = new QWidget(Onglets);
    auto* pa = new QVBoxLayout(avance);
    CB400 = Nomme(new QCheckBox(QStringLiteral("Effacer tous les numéros déjà existants, puis renuméroter"), avance),
                  "CB400");
    CB410 = Nomme(
        new QCheckBox(QStringLiteral("Effacer tous les numéros déjà existants, puis ne pas renuméroter"), avance),
        "CB410");
    SN400 = Nombre(avance, "SN400", mLongint, 0, 100000, 1);
    SN400->SetTexte1("Numéro initial");
    pa->addWidget(CB400);
    pa->addWidget(CB410);
    pa->addWidget(SN400);
    pa->addStretch();
    Onglets->addTab(avance, QStringLiteral("Avancé"));

    AjouterBoutonsDialogue(this, v, "dlg_num_schema", [this] { OKClick(); });

    // Listening to RB10 alone is enough: RB10 and RB11 have the same parent and exclude each
    // other, so choosing either one toggles RB10.
    connect(RB10, &QRadioButton::toggled, this, [this] { SetControle(); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        // The font is edited in ONum, so the schematic does not see it until PlacerLabel is
        // called.
        if (EditerPoliceObjet(this, ONum.Police, false, true, "N1"))
            SetPanelPolice(PPolice, ONum.Police);
    });
    // Both erasing options in OKClick go through this member. The schematic is reached through
    // this, so Sch is read at the time of the call.
    EffacerLabels = [this](const TSetFolio& set) { Sch->ListLa.EffacerFolio(set); };

    // The font is never remembered: every use starts from the default one, in blue.
    ONum.Police = TPolice{};
    ONum.Police.Color = platform::clBlue;
    ONum.Police.Haut = 300;
    SetPanelPolice(PPolice, ONum.Police);
    // Starts from the active sheet alone. This has to come before the restore below, or it would
    // undo the scope read from the file.
    Portee->Initialiser(TSetFolio{Sch->Dive.FActif});
    // The restored scope button sets the sheets as the user's click would.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // If the restored RB10 has the state it already had, toggled is not emitted, so the enabled
    // states are set here by hand.
    SetControle();
}

// Runs however the dialog was closed, so the choices are remembered after Cancel too. The child
// controls still exist at this point, because Qt deletes them in the base destructor.
TDlg133::~TDlg133()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

// Directions apply to labels in the middle of wires, and the short-wire limit to labels at the
// ends. The options of the other mode are greyed but keep their values.
void TDlg133::SetControle()
{
    const bool milieu = RB10->isChecked();
    CB1->setEnabled(milieu);
    CB2->setEnabled(milieu);
    CB3->setEnabled(!milieu);
    SN10->SetEnabled(!milieu);
}

void TDlg133::OKClick()
{
    // Placing in the middle needs at least one direction, otherwise no wire could be chosen. In
    // the other mode the two boxes are greyed and not tested.
    if (RB10->isChecked() && !CB1->isChecked() && !CB2->isChecked()) {
        platform::BoiteMessage().Afficher("", "Il faut sélectionner les fils horizontaux ou verticaux",
                                          platform::IconeMessage::Confirmation, platform::BoutonsMessage::OuiNon);
        return;
    }
    // Done before any erasing, so a refused number leaves the schematic as it was and the dialog
    // open.
    if (!SN10->ValeurValide(true) || !SN400->ValeurValide(true))
        return;
    const TSetFolio set = Portee->SetFolio;
    // Tested before CB400, so with both boxes ticked a yes here erases the labels and ends without
    // numbering.
    if (CB410->isChecked()
        && platform::QuestionOuiNon("Supprimer tous les numéros déjà éxistants, puis ne pas renuméroter ?")) {
        EffacerLabels(set);
        accept();
        return;
    }
    if (CB400->isChecked()) {
        // A no closes the dialog with nothing erased and nothing numbered.
        if (!platform::QuestionOuiNon("Supprimer tous les numéros déjà éxistants, puis renuméroter ?")) {
            accept();
            return;
        }
        // The old labels go before PlacerLabel runs; erasing afterwards would take the new ones as
        // well.
        EffacerLabels(set);
    }
    ONum.LabelN = RB2->isChecked();
    ONum.MilieuFil = RB10->isChecked();
    ONum.FilH = CB1->isChecked();
    ONum.FilV = CB2->isChecked();
    ONum.FilCourt.Ignorer = CB3->isChecked();
    // Converts millimetres to hundredths: 20 becomes 2000.
    ONum.FilCourt.Longueur = platform::Round(SN10->GetValeurR()) * 100;
    ONum.NbInitial = SN400->GetValeurI();
    ONum.SetFolio = set;
    // ONum must be complete by now, including the font set earlier by the constructor or the font
    // button.
    Sch->PlacerLabel(ONum);
    accept();
}
