/*
 * Runs the page setup dialog on a sheet held by reference. The constructor builds the pages,
 * connects the controls and then loads the sheet's values through FormShow. Format and orientation
 * clicks only refresh the size entries, while OKClick validates every entry, converts millimetres
 * to hundredths, asks about a sheet the printer may not suit and writes the record last.
 */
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
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"

using dialogue::Nomme;
using dialogue::Q;

TDlg104::TDlg104(T1Feuille& feuille, QWidget* parent) : QDialog(parent), Feuille(feuille)
{
    auto* principal = ColonneDialogue(this, "Dlg104", "Mise en page");
    PageControl1 = Nomme(OngletsDialogue(this, principal), "PageControl1");

    CreerPagesMiseEnPage(PageControl1, 100000, "Marge");
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);
    BitBtn1 = boutons.OK;
    BitBtn2 = boutons.Annuler;
    BitBtn3 = boutons.Aide;

    for (QRadioButton* rb : {RB1, RB2, RB3})
        connect(rb, &QRadioButton::clicked, this, [this] { RB1_2_3Click(); });
    for (QRadioButton* rb : {RB4, RB5})
        connect(rb, &QRadioButton::clicked, this, [this] { RB4_5Click(); });
    // Each handler captures its own copy of tag, so the four buttons keep 1 to 4 although the
    // variable goes on changing.
    int tag = 1;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        connect(b, &QPushButton::clicked, this, [this, tag] { Button1Click(tag); });
        ++tag;
    }
    connect(CB1, &QCheckBox::clicked, this, [this] { CB1Click(); });
    RelierOKAnnulerAide(this, boutons, "dlg_page", [this] { OKClick(); });
    FormShow();
}

void TDlg104::FormShow()
{
    // Remembered so that OKClick skips the comparison with the printer when there is none.
    SansImprimante = !MontrerImprimante(this);
    (Feuille.Tipe == ftA3 ? RB2 : Feuille.Tipe == ftPerso ? RB3 : RB1)->setChecked(true);
    (Feuille.Orient == 1 ? RB5 : RB4)->setChecked(true);
    // Setting a radio button from code emits no clicked signal, so the handler is called by hand
    // to show the orientation and fill the size entries.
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
    MontrerOrientation();
    ChampsFormat();
}

void TDlg104::ChampsFormat()
{
    RemplirTaillePage(FormatChoisi(), Feuille.DimPage.X, Feuille.DimPage.Y);
}

void TDlg104::Button1Click(int Tag)
{
    TSaisieNombre* n = Tag <= 2 ? SN1 : SN2;
    const int64_t v = n->GetValeurI();
    // Halving drops the remainder: 297 gives 148, and doubling that gives 296. The doubling is
    // done in 64 bits, then limited to 0..100000.
    const int64_t r = Tag % 2 == 1 ? v / 2 : v * 2;
    n->SetValeurI(static_cast<int32_t>(std::clamp<int64_t>(r, 0, 100000)));
}

void TDlg104::OKClick()
{
    for (TSaisieNombre* n : {SN1, SN2, SN3, SN4, SN5, SN6})
        if (!n->ValeurValide(true)) return;
    // The size entries are in whole millimetres and the sheet in hundredths, so 210 becomes 21000.
    const TPoint dim{platform::MultiplierVerifie(SN1->GetValeurI(), 100),
                     platform::MultiplierVerifie(SN2->GetValeurI(), 100)};
    const uint8_t orient = RB5->isChecked() ? 1 : 0;
    // Rounded, not truncated: 0.29 * 100 in double falls just below 29 and would be cut to 28.
    const int32_t mh = platform::Round(SN3->GetValeurR() * 100), mb = platform::Round(SN4->GetValeurR() * 100);
    const int32_t md = platform::Round(SN5->GetValeurR() * 100), mg = platform::Round(SN6->GetValeurR() * 100);
    if (!SansImprimante) {
        // An empty question means there is nothing to ask. Answering no leaves the dialog open and
        // the sheet untouched.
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
