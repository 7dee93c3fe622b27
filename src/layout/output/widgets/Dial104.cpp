#include "layout/output/widgets/Dial104.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "layout/model/Declarations.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/TypesDocuments.h"
#include "primitives/impression0.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/SaisieNombre.h"

using dialogue::Nomme;
using dialogue::Q;

namespace {

TSaisieNombre* Nombre(const char* nom, const char* texte, double min, double max, bool reel)
{
    auto* n = Nomme(new TSaisieNombre, nom);
    n->SetMode(reel ? mReal : mLongint);
    n->SetNbDecimale(2);
    n->SetMin(min);
    n->SetMax(max);
    n->SetInc(1);
    n->SetTexte1(texte);
    n->SetTexte2("mm");
    n->SetSizeText(70);
    return n;
}

} // namespace

TDlg104::TDlg104(T1Feuille& feuille, QWidget* parent) : QDialog(parent), Feuille(feuille)
{
    setObjectName("Dlg104");
    setWindowTitle("Mise en page");
    auto* principal = new QVBoxLayout(this);
    PageControl1 = Nomme(new QTabWidget(this), "PageControl1");
    principal->addWidget(PageControl1);

    auto* format = new QWidget;
    auto* gf = new QGridLayout(format);
    RB1 = Nomme(new QRadioButton("A4 ( 210 x 297 mm )"), "RB1");
    RB2 = Nomme(new QRadioButton("A3 ( 297 x 420 mm )"), "RB2");
    RB3 = Nomme(new QRadioButton("Taille personnelle:"), "RB3");
    gf->addWidget(RB1, 0, 0, 1, 3);
    gf->addWidget(RB2, 1, 0, 1, 3);
    gf->addWidget(RB3, 2, 0, 1, 3);
    SN1 = Nombre("SN1", "Largeur", 1, 100000, false);
    SN2 = Nombre("SN2", "Hauteur", 1, 100000, false);
    Button1 = Nomme(new QPushButton("/ 2"), "Button1");
    Button2 = Nomme(new QPushButton("x 2"), "Button2");
    Button3 = Nomme(new QPushButton("/ 2"), "Button3");
    Button4 = Nomme(new QPushButton("x 2"), "Button4");
    gf->addWidget(SN1, 3, 0);
    gf->addWidget(Button1, 3, 1);
    gf->addWidget(Button2, 3, 2);
    gf->addWidget(SN2, 4, 0);
    gf->addWidget(Button3, 4, 1);
    gf->addWidget(Button4, 4, 2);
    gf->setRowStretch(5, 1);
    PageControl1->addTab(format, "Format");

    auto* orientation = new QWidget;
    auto* go = new QGridLayout(orientation);
    RB4 = Nomme(new QRadioButton("Portrait"), "RB4");
    RB5 = Nomme(new QRadioButton("Paysage"), "RB5");
    Shape1 = Nomme(new QFrame, "Shape1");
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    Shape1->setStyleSheet("QFrame#Shape1 { background: white; border: 1px solid black; }");
    go->addWidget(RB4, 0, 0);
    go->addWidget(RB5, 1, 0);
    go->addWidget(Shape1, 0, 1, 3, 1, Qt::AlignCenter);
    go->setColumnMinimumWidth(1, 90);
    go->setRowMinimumHeight(2, 90);
    go->setRowStretch(3, 1);
    PageControl1->addTab(orientation, "Orientation");

    auto* marge = new QWidget;
    auto* gm = new QVBoxLayout(marge);
    SN3 = Nombre("SN3", "Haut", 0, 500, true);
    SN4 = Nombre("SN4", "Bas", 0, 500, true);
    SN5 = Nombre("SN5", "Droite", 0, 500, true);
    SN6 = Nombre("SN6", "Gauche", 0, 500, true);
    for (TSaisieNombre* n : {SN3, SN4, SN5, SN6}) gm->addWidget(n);
    CB1 = Nomme(new QCheckBox("Adapter à l'imprimante actuellement connectée"), "CB1");
    Label5 = Nomme(new QLabel, "Label5");
    gm->addWidget(CB1);
    gm->addWidget(Label5);
    gm->addStretch(1);
    PageControl1->addTab(marge, "Marge");

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);
    BitBtn1 = boutons.OK;
    BitBtn2 = boutons.Annuler;
    BitBtn3 = boutons.Aide;

    for (QRadioButton* rb : {RB1, RB2, RB3})
        connect(rb, &QRadioButton::clicked, this, [this] { RB1_2_3Click(); });
    for (QRadioButton* rb : {RB4, RB5})
        connect(rb, &QRadioButton::clicked, this, [this] { RB4_5Click(); });
    int tag = 1;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        connect(b, &QPushButton::clicked, this, [this, tag] { Button1Click(tag); });
        ++tag;
    }
    connect(CB1, &QCheckBox::clicked, this, [this] { CB1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("dlg_page"); });
    FormShow();
}

void TDlg104::FormShow()
{
    SansImprimante = !LireImprimante();
    if (!SansImprimante) {
        std::string nom;
        GetNomImprimante(nom);
        Label5->setText(Q("( " + nom + " )"));
    } else {
        CB1->setEnabled(false);
        Label5->setText("( Aucune imprimante connectée )");
        setWindowTitle(windowTitle() + Label5->text());
    }
    (Feuille.Tipe == ftA3 ? RB2 : Feuille.Tipe == ftPerso ? RB3 : RB1)->setChecked(true);
    (Feuille.Orient == 1 ? RB5 : RB4)->setChecked(true);
    RB4_5Click();
    SN3->SetValeurR(Feuille.MargeH / 100.0);
    SN4->SetValeurR(Feuille.MargeB / 100.0);
    SN5->SetValeurR(Feuille.MargeD / 100.0);
    SN6->SetValeurR(Feuille.MargeG / 100.0);
}

uint8_t TDlg104::FormatChoisi() const
{
    return RB2->isChecked() ? ftA3 : RB3->isChecked() ? ftPerso : ftA4;
}

void TDlg104::RB1_2_3Click()
{
    // The format reaches the sheet with the other values, on OK.
    ChampsFormat();
}

void TDlg104::RB4_5Click()
{
    if (RB5->isChecked())
        Shape1->setFixedSize(81, 57);
    else
        Shape1->setFixedSize(57, 81);
    ChampsFormat();
}

void TDlg104::ChampsFormat()
{
    const bool perso = FormatChoisi() == ftPerso;
    SN1->SetEnabled(perso);
    SN2->SetEnabled(perso);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->setEnabled(perso);
    const bool paysage = RB5->isChecked();
    switch (FormatChoisi()) {
    case ftA4:
        SN1->SetValeurI(paysage ? 297 : 210);
        SN2->SetValeurI(paysage ? 210 : 297);
        break;
    case ftA3:
        SN1->SetValeurI(paysage ? 420 : 297);
        SN2->SetValeurI(paysage ? 297 : 420);
        break;
    default:
        SN1->SetValeurI(Feuille.DimPage.X / 100);
        SN2->SetValeurI(Feuille.DimPage.Y / 100);
        break;
    }
}

void TDlg104::Button1Click(int Tag)
{
    TSaisieNombre* n = Tag <= 2 ? SN1 : SN2;
    const int64_t v = n->GetValeurI();
    const int64_t r = Tag % 2 == 1 ? v / 2 : v * 2;
    n->SetValeurI(static_cast<int32_t>(std::clamp<int64_t>(r, 0, 100000)));
}

void TDlg104::CB1Click()
{
    const bool adapter = CB1->isChecked();
    if (adapter) {
        int32_t h, b, d, g;
        AffecterMargeImprimante(h, b, d, g, false);
        SN3->SetValeurR(h / 100.0);
        SN4->SetValeurR(b / 100.0);
        SN5->SetValeurR(d / 100.0);
        SN6->SetValeurR(g / 100.0);
    }
    for (TSaisieNombre* n : {SN3, SN4, SN5, SN6}) n->SetEnabled(!adapter);
}

void TDlg104::OKClick()
{
    for (TSaisieNombre* n : {SN1, SN2, SN3, SN4, SN5, SN6})
        if (!n->ValeurValide(true)) return;
    const TPoint dim{platform::MultiplierVerifie(SN1->GetValeurI(), 100),
                     platform::MultiplierVerifie(SN2->GetValeurI(), 100)};
    const uint8_t orient = RB5->isChecked() ? 1 : 0;
    const int32_t mh = platform::Round(SN3->GetValeurR() * 100), mb = platform::Round(SN4->GetValeurR() * 100);
    const int32_t md = platform::Round(SN5->GetValeurR() * 100), mg = platform::Round(SN6->GetValeurR() * 100);
    if (!SansImprimante) {
        const std::string question = QuestionPageHorsImprimante(dim, orient == 1, mh, mb, md, mg);
        if (!question.empty() && !platform::QuestionOuiNon(question, platform::IconeMessage::Avertissement)) return;
    }
    Feuille.Tipe = FormatChoisi();
    Feuille.DimPage = dim;
    Feuille.Orient = orient;
    Feuille.MargeH = mh;
    Feuille.MargeB = mb;
    Feuille.MargeD = md;
    Feuille.MargeG = mg;
    accept();
}
