/*
 * Lists the holes in use and, once "Unifier" is checked, writes one hole to the pads of all
 * components. The constructor fills the memo from ListerTrou, restores control states and then
 * runs both change handlers. The controls feed DimTP through LireDim, and OKClick copies DimTP
 * straight into the pads of Zoduv. Validation comes before the first write, so a refused entry
 * leaves the board as it was.
 */
#include "layout/editor/Dial123.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/model/Composant.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/FormesPastille.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "platform/StringList.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg123::TDlg123(TTypon& zoduv, QWidget* parent) : QDialog(parent), Zoduv(zoduv)
{
    auto* v = ColonneDialogue(this, "Dlg123", "Trou de perçage");
    Memo = Nomme(new QPlainTextEdit, "Memo");
    Memo->setReadOnly(true);
    Memo->setMinimumSize(320, 150);
    platform::TStringList trous;
    ListerTrou(Zoduv, trous);
    QString texte = "Actuellement: ";
    for (int i = 0; i < trous.Count(); ++i)
        texte += "\n" + QString::fromStdString(trous[i]);
    Memo->setPlainText(texte);
    v->addWidget(Memo);
    CB1 = Nomme(new QCheckBox("Unifier les trous de perçage"), "CB1");
    v->addWidget(CB1);
    auto* g = new QGridLayout;
    Label1 = new QLabel("Forme:");
    CBox1 = Nomme(new QComboBox, "CBox1");
    RemplirCBoxForme(CBox1, false);
    CBox1->setCurrentIndex(0);
    g->addWidget(Label1, 0, 0);
    g->addWidget(CBox1, 0, 1);
    SN1 = EntreeNombre("SN1", "Diamètre", mReal, 0, 100, 0.1, 2, 0.8, "mm");
    SN2 = EntreeNombre("SN2", "Diamètre", mReal, 0, 100, 0.1, 2, 0.8, "mm");
    SN2->setVisible(false);
    g->addWidget(SN1, 1, 0, 1, 2);
    g->addWidget(SN2, 2, 0, 1, 2);
    v->addLayout(g);
    QPushButton* ok = BoutonsDialogue(this, v, "OK", "Dlg_TrouP");
    connect(ok, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(CB1, &QCheckBox::toggled, this, [this] { CB1Click(); });
    connect(CBox1, &QComboBox::currentIndexChanged, this, [this] { CBox1Change(); });

    // Restoring comes after the connections, but Qt emits a change signal only when a value really
    // changes. The two handlers are therefore called by hand below, so that the enabled state and
    // DimTP match the controls even when nothing was restored.
    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions)))
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    CBox1Change();
    CB1Click();
}

TDlg123::~TDlg123() { EcrireDlgControleEnFermant(this); }

void TDlg123::CB1Click()
{
    const bool actif = CB1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(CBox1), static_cast<QWidget*>(SN1),
                       static_cast<QWidget*>(SN2)})
        w->setEnabled(actif);
}

// Turns the entries, in millimetres, into hundredths of a millimetre: 0.8 mm gives L = 80.
void TDlg123::LireDim()
{
    // An empty selection is -1, which the cast to uint8_t would turn into 255; it is read as shape
    // 0 instead.
    DimTP.Forme = static_cast<uint8_t>(std::max(CBox1->currentIndex(), 0));
    DimTP.L = platform::Round(SN1->GetValeurR() * 100);
    // A shape of one size has no height of its own: the hidden entry's value
    // would give a round hole an oval's height.
    DimTP.H = FormeUneTaille(DimTP.Forme) ? DimTP.L : platform::Round(SN2->GetValeurR() * 100);
}

// DimTP has to be read again first, because InitDimSN receives the shape just chosen along with
// both entries.
void TDlg123::CBox1Change()
{
    LireDim();
    InitDimSN(DimTP, SN1, SN2);
}

void TDlg123::OKClick()
{
    if (!CB1->isChecked()) {
        // Nothing to change: the layout is left unmarked.
        reject();
        return;
    }
    if (!SN1->ValeurValide(true))
        return;
    // The second size is checked only for a shape that has two, since an error on an unused entry
    // would block OK for no reason.
    if (!FormeUneTaille(static_cast<uint8_t>(std::max(CBox1->currentIndex(), 0))) && !SN2->ValeurValide(true))
        return;
    LireDim();
    // Warnings are collected during the loop, so the journal is cleared and shown only when at
    // least one pad fails DimValide.
    std::vector<std::string> trop;
    for (int i = 0; i < Zoduv.LCom.Count(); ++i) {
        TComposant* c = Zoduv.LCom.GetComposant(i);
        for (int j = 0; j < c->LPa.Count(); ++j) {
            TPastille* p = c->GetPastille(j);
            p->DimTP = DimTP;
            if (!p->DimValide())
                trop.push_back("Pastille " + std::to_string(p->Numero) + " de " + c->Champ(1).Text);
        }
    }
    if (!trop.empty()) {
        IJournal& j = Journal();
        j.EffacerTout();
        j.SetEnTete("PLAVIREX", "Diamètre des trous de perçage");
        j.Texte("Avertissement: Trou de perçage > Taille: ", CouleurJournalRouge, fsBold);
        for (const std::string& l : trop)
            j.Texte(l);
        j.Afficher();
    }
    accept();
}
