/*
 * Collects the settings of a routing run and keeps them between sessions. The constructor builds
 * four pages, sets starting values, lets the stored ones replace them, then fills lists left
 * without a choice and works out which controls are enabled. Parametres converts the controls into
 * a parameter record on demand, while OKClick sorts the connections of the document in Zoduv and
 * saves the choices. Dlg114 points to the dialog built last until that one is destroyed.
 */
#include "layout/output/widgets/Dial114.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "foundation/OptionDossier.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "layout/output/widgets/BoutonsDialogue.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "foundation/Texte.h"
#include "layout/model/Typon.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg114* Dlg114 = nullptr;

namespace {

QWidget* Page(QTabWidget* pages, const char* titre)
{
    auto* p = new QWidget;
    pages->addTab(p, titre);
    new QVBoxLayout(p);
    return p;
}

// A frame of radio buttons, the first one checked, as the next row of page.
QGroupBox* GroupeRadios(QWidget* page, const char* titre, std::initializer_list<TChoixRadio> choix)
{
    QGroupBox* g = CadreRadios(page, titre, choix, 0);
    page->layout()->addWidget(g);
    return g;
}

} // namespace

TDlg114::TDlg114(QWidget* parent) : QDialog(parent)
{
    setObjectName("Dlg114");
    setWindowTitle("Paramètres de routage");
    auto* principal = new QVBoxLayout(this);
    Pages = new QTabWidget;
    principal->addWidget(Pages);

    QWidget* p1 = Page(Pages, "Paramètre");
    p1->layout()->addWidget(new QLabel("Largeur des pistes à router, en mm"));
    CB1 = Nomme(new QComboBox, "CB1");
    // The table is in hundredths of a millimetre, so an entry of 80 is offered as 0.8. Parametres
    // hands on only the chosen index, so the items must stay in table order.
    for (int32_t l : TableLargeurPiste) CB1->addItem(QString::fromStdString(RealToStr(1, l / 100.0)));
    p1->layout()->addWidget(CB1);
    p1->layout()->addWidget(new QLabel("Pas de routage"));
    CB2 = Nomme(new QComboBox, "CB2");
    // Only the position in the list is read back, by PasRoutage, so reordering these texts would
    // change the step that is routed. The same holds for CB3 and EcartRoutage.
    CB2->addItems({" Pas entier   (2.54 mm)", " Demi pas     (1.27 mm)", " Quart de pas (0.635mm)"});
    p1->layout()->addWidget(CB2);
    p1->layout()->addWidget(new QLabel("Ecart Piste/Piste\net Piste/Pastille"));
    CB3 = Nomme(new QComboBox, "CB3");
    CB3->addItems({" un pas     (2.54 mm)", " un 1/2 pas (1.27 mm)", " un 1/4 pas (0.635mm)", " un 1/8 pas (0.317mm)"});
    p1->layout()->addWidget(CB3);
    static_cast<QVBoxLayout*>(p1->layout())->addStretch(1);

    QWidget* p2 = Page(Pages, "Router sur");
    GroupeRadios(p2, "Router sur", {{&RB1, "RB1", "Côté cuivre"}, {&RB2, "RB2", "Côté composant"}});
    ChB1 = Nomme(new QCheckBox("Effectuer une 2ème passe sur le coté composant"), "ChB1");
    p2->layout()->addWidget(ChB1);
    static_cast<QVBoxLayout*>(p2->layout())->addStretch(1);

    QWidget* p3 = Page(Pages, "Option");
    ChB10 = Nomme(new QCheckBox("Autoriser les segments à 45°"), "ChB10");
    ChB10->setChecked(true);
    p3->layout()->addWidget(ChB10);
    GroupeRadios(p3, "Ordre de routage",
                 {{&RB20, "RB20", "Ordre de création"},
                  {&RB21, "RB21", "Les connexions les plus courtes en premier"},
                  {&RB22, "RB22", "Les connexions les plus longues en premier"}});
    static_cast<QVBoxLayout*>(p3->layout())->addStretch(1);

    QWidget* p4 = Page(Pages, "Avancé");
    QGroupBox* g4 = GroupeRadios(p4, "Composants non au pas de routage",
                                 {{&RB10, "RB10", "Stopper le routage"}, {&RB11, "RB11", "Ignorer ces composants"}});
    SN1 = SaisieNommee("SN1", "Laisser autour un espace libre de", "mm", mReal, 0, 100, 1);
    SN1->SetSizeText(215);
    // Parametres falls back to the same 5 when the entry is not valid.
    SN1->SetValeurR(5);
    g4->layout()->addWidget(SN1);
    GroupeRadios(p4, "Structure", {{&RB3, "RB3", "1 piste = 1 réseau"}, {&RB4, "RB4", "1 piste = 1 connexion"}});
    static_cast<QVBoxLayout*>(p4->layout())->addStretch(1);

    AjouterBoutonsDialogue(*this, *principal, "Dlg_ParamRoutage", [this] { OKClick(); });
    for (QRadioButton* rb : {RB10, RB11}) connect(rb, &QRadioButton::clicked, this, [this] { RB11Click(); });
    for (QRadioButton* rb : {RB1, RB2}) connect(rb, &QRadioButton::clicked, this, [this] { RB2Click(); });

    // Set before the restore so that a stored choice can replace it; ChoixParDefaut then handles a
    // list the restore left with nothing selected.
    CB1->setCurrentIndex(IndexLargeurDefaut);
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    ChoixParDefaut();
    // The restore may have changed the radio buttons without a click, so both dependent states are
    // computed once here.
    RB11Click();
    RB2Click();
    Dlg114 = this;
}

TDlg114::~TDlg114()
{
    // Cleared only if it still points here, since a dialog built later takes the pointer over.
    if (Dlg114 == this) Dlg114 = nullptr;
    // The child controls still exist at this point: Qt deletes them in the base class destructor,
    // after this body.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg114::ChoixParDefaut()
{
    // An index of -1 means no selection, which the conversions in Parametres would otherwise
    // receive.
    if (CB1->currentIndex() < 0) CB1->setCurrentIndex(IndexLargeurDefaut);
    if (CB2->currentIndex() < 0) CB2->setCurrentIndex(0);
    if (CB3->currentIndex() < 0) CB3->setCurrentIndex(0);
}

void TDlg114::RB11Click() { SN1->SetEnabled(RB11->isChecked()); }

// The second pass goes over the component side, so it is not offered when that side is already the
// one routed.
void TDlg114::RB2Click() { ChB1->setEnabled(!RB2->isChecked()); }

TParamRoutage TDlg114::Parametres() const
{
    TParamRoutage p;
    p.Largeur = LargeurRoutage(CB1->currentIndex());
    p.Pas = PasRoutage(CB2->currentIndex());
    p.Ecart = EcartRoutage(CB3->currentIndex());
    p.Permettre45 = ChB10->isChecked();
    p.IgnorerHorsPas = RB11->isChecked();
    // An invalid entry is replaced by 5 without a message; OKClick is where the user is told.
    p.EspaceLibre = SN1->ValeurValide(false) ? SN1->GetValeurR() : 5;
    p.PisteParReseau = !RB4->isChecked();
    p.Face = RB2->isChecked() ? 1 : 0;
    p.DeuxiemePasse = ChB1->isChecked();
    return p;
}

void TDlg114::OKClick()
{
    // The free space matters only when off-grid components are ignored, so a bad value in the
    // disabled entry does not block OK.
    if (RB11->isChecked() && !SN1->ValeurValide(true)) return;
    if (Zoduv) {
        // True goes with the shortest connections first, false with the longest. With RB20 the
        // list is left as it stands.
        if (RB21->isChecked()) Zoduv->LGui.TrierSelonLongueur(true);
        else if (RB22->isChecked()) Zoduv->LGui.TrierSelonLongueur(false);
    }
    // The dialog outlives its closing, so the choices are saved at OK as well as in the
    // destructor.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
    accept();
}
