/*
 * Asks how many routing trials to run and whether each one opens its own window. The constructor
 * sets starting values, FormShow replaces them with the stored ones, and the caller reads the
 * result through Options and NouvelleFenetre. The destructor stores the controls whichever way the
 * dialog was closed.
 */
#include "layout/output/widgets/Dial115.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "layout/output/widgets/BoutonsDialogue.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg115::TDlg115(QWidget* parent) : TDialoguePremierAffichage(parent)
{
    auto* principal = ColonneDialogue(this, "Dlg115", "Essais multiples de routage");

    auto* essayer = new QGroupBox("Essayer");
    auto* le = new QVBoxLayout(essayer);
    auto* ligne = new QHBoxLayout;
    RB1 = Nomme(new QRadioButton("Nombre d'essai limité à :"), "RB1");
    RB1->setChecked(true);
    SN1 = SaisieNommee("SN1", "", "", mLongint, 1, 200, 5, 0);
    SN1->SetAfficherT1(false);
    SN1->SetAfficherT2(false);
    SN1->SetValeurI(5);
    ligne->addWidget(RB1);
    ligne->addWidget(SN1);
    ligne->addStretch(1);
    le->addLayout(ligne);
    RB2 = Nomme(new QRadioButton("Jusqu 'à obtenir 100 % de reussite ( 500 max )"), "RB2");
    le->addWidget(RB2);
    principal->addWidget(essayer);

    // The last argument is the zero-based index of the button checked at first, here RB4.
    principal->addWidget(CadreRadios(this, "Visualisation",
                                     {{&RB3, "RB3", "Ouvrir une fenêtre à chaque essai"},
                                      {&RB4, "RB4", "Actualiser la fenêtre actuelle"}},
                                     1));
    principal->addWidget(new QLabel("IMPORTANT : Pour arrêter les essais --> touche ESC"));

    AjouterBoutonsDialogue(*this, *principal, "Dlg_Essais", [this] { OKClick(); });
}

TDlg115::~TDlg115()
{
    // The choices kept for next time are a convenience: memory running out
    // while writing them, as the series it ends is given back, must not end
    // the program from a destructor.
    try {
        EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
    } catch (...) {
    }
}

void TDlg115::FormShow()
{
    m_montre = true;
    // Reading after construction lets the stored values win over the ones set there.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg115::OKClick()
{
    // The count is checked only when it will be used; with RB2 chosen an invalid entry does not
    // hold the dialog open.
    if (RB1->isChecked() && !SN1->ValeurValide(true)) return;
    accept();
}

TOptionsEssais TDlg115::Options() const
{
    TOptionsEssais o;
    o.Limite = RB1->isChecked();
    // Without a limit the count is 500, the maximum announced in the text of RB2. A limited series
    // of 5 gives Limite true and Nombre 5.
    o.Nombre = o.Limite ? SN1->GetValeurI() : 500;
    return o;
}

bool TDlg115::NouvelleFenetre() const { return RB3->isChecked(); }
