#include "layout/output/widgets/Dial114.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "layout/output/widgets/BoutonsDialogue.h"
#include "foundation/Texte.h"
#include "layout/model/Typon.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg114* Dlg114 = nullptr;

namespace {

template <class T>
T* Nomme(T* w, const char* nom)
{
    w->setObjectName(nom);
    return w;
}

QWidget* Page(QTabWidget* pages, const char* titre)
{
    auto* p = new QWidget;
    pages->addTab(p, titre);
    new QVBoxLayout(p);
    return p;
}

QGroupBox* Groupe(QWidget* page, const char* titre)
{
    auto* g = new QGroupBox(titre);
    new QVBoxLayout(g);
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
    for (int32_t l : TableLargeurPiste) CB1->addItem(QString::fromStdString(RealToStr(1, l / 100.0)));
    p1->layout()->addWidget(CB1);
    p1->layout()->addWidget(new QLabel("Pas de routage"));
    CB2 = Nomme(new QComboBox, "CB2");
    CB2->addItems({" Pas entier   (2.54 mm)", " Demi pas     (1.27 mm)", " Quart de pas (0.635mm)"});
    p1->layout()->addWidget(CB2);
    p1->layout()->addWidget(new QLabel("Ecart Piste/Piste\net Piste/Pastille"));
    CB3 = Nomme(new QComboBox, "CB3");
    CB3->addItems({" un pas     (2.54 mm)", " un 1/2 pas (1.27 mm)", " un 1/4 pas (0.635mm)", " un 1/8 pas (0.317mm)"});
    p1->layout()->addWidget(CB3);
    static_cast<QVBoxLayout*>(p1->layout())->addStretch(1);

    QWidget* p2 = Page(Pages, "Router sur");
    QGroupBox* g2 = Groupe(p2, "Router sur");
    RB1 = Nomme(new QRadioButton("Côté cuivre"), "RB1");
    RB2 = Nomme(new QRadioButton("Côté composant"), "RB2");
    RB1->setChecked(true);
    g2->layout()->addWidget(RB1);
    g2->layout()->addWidget(RB2);
    ChB1 = Nomme(new QCheckBox("Effectuer une 2ème passe sur le coté composant"), "ChB1");
    p2->layout()->addWidget(ChB1);
    static_cast<QVBoxLayout*>(p2->layout())->addStretch(1);

    QWidget* p3 = Page(Pages, "Option");
    ChB10 = Nomme(new QCheckBox("Autoriser les segments à 45°"), "ChB10");
    ChB10->setChecked(true);
    p3->layout()->addWidget(ChB10);
    QGroupBox* g3 = Groupe(p3, "Ordre de routage");
    RB20 = Nomme(new QRadioButton("Ordre de création"), "RB20");
    RB21 = Nomme(new QRadioButton("Les connexions les plus courtes en premier"), "RB21");
    RB22 = Nomme(new QRadioButton("Les connexions les plus longues en premier"), "RB22");
    RB20->setChecked(true);
    for (QRadioButton* rb : {RB20, RB21, RB22}) g3->layout()->addWidget(rb);
    static_cast<QVBoxLayout*>(p3->layout())->addStretch(1);

    QWidget* p4 = Page(Pages, "Avancé");
    QGroupBox* g4 = Groupe(p4, "Composants non au pas de routage");
    RB10 = Nomme(new QRadioButton("Stopper le routage"), "RB10");
    RB11 = Nomme(new QRadioButton("Ignorer ces composants"), "RB11");
    RB10->setChecked(true);
    g4->layout()->addWidget(RB10);
    g4->layout()->addWidget(RB11);
    SN1 = SaisieNommee("SN1", "Laisser autour un espace libre de", "mm", mReal, 0, 100, 1);
    SN1->SetSizeText(215);
    SN1->SetValeurR(5);
    g4->layout()->addWidget(SN1);
    QGroupBox* g5 = Groupe(p4, "Structure");
    RB3 = Nomme(new QRadioButton("1 piste = 1 réseau"), "RB3");
    RB4 = Nomme(new QRadioButton("1 piste = 1 connexion"), "RB4");
    RB3->setChecked(true);
    g5->layout()->addWidget(RB3);
    g5->layout()->addWidget(RB4);
    static_cast<QVBoxLayout*>(p4->layout())->addStretch(1);

    AjouterBoutonsDialogue(*this, *principal, "Dlg_ParamRoutage", [this] { OKClick(); });
    for (QRadioButton* rb : {RB10, RB11}) connect(rb, &QRadioButton::clicked, this, [this] { RB11Click(); });
    for (QRadioButton* rb : {RB1, RB2}) connect(rb, &QRadioButton::clicked, this, [this] { RB2Click(); });

    CB1->setCurrentIndex(IndexLargeurDefaut);
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    ChoixParDefaut();
    RB11Click();
    RB2Click();
    Dlg114 = this;
}

TDlg114::~TDlg114()
{
    if (Dlg114 == this) Dlg114 = nullptr;
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg114::ChoixParDefaut()
{
    if (CB1->currentIndex() < 0) CB1->setCurrentIndex(IndexLargeurDefaut);
    if (CB2->currentIndex() < 0) CB2->setCurrentIndex(0);
    if (CB3->currentIndex() < 0) CB3->setCurrentIndex(0);
}

void TDlg114::RB11Click() { SN1->SetEnabled(RB11->isChecked()); }

void TDlg114::RB2Click() { ChB1->setEnabled(!RB2->isChecked()); }

TParamRoutage TDlg114::Parametres() const
{
    TParamRoutage p;
    p.Largeur = LargeurRoutage(CB1->currentIndex());
    p.Pas = PasRoutage(CB2->currentIndex());
    p.Ecart = EcartRoutage(CB3->currentIndex());
    p.Permettre45 = ChB10->isChecked();
    p.IgnorerHorsPas = RB11->isChecked();
    p.EspaceLibre = SN1->ValeurValide(false) ? SN1->GetValeurR() : 5;
    p.PisteParReseau = !RB4->isChecked();
    p.Face = RB2->isChecked() ? 1 : 0;
    p.DeuxiemePasse = ChB1->isChecked();
    return p;
}

void TDlg114::OKClick()
{
    if (RB11->isChecked() && !SN1->ValeurValide(true)) return;
    if (Zoduv) {
        if (RB21->isChecked()) Zoduv->LGui.TrierSelonLongueur(true);
        else if (RB22->isChecked()) Zoduv->LGui.TrierSelonLongueur(false);
    }
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
    accept();
}
