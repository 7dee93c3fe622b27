/*
 * Edits the mounting, position and rotation of one component. The caller sets Composant and Zoduv,
 * and may set Repeindre, before FormShow fills the controls. The position tab acts at once:
 * SB1Click moves the component and sets Deplace, and cancelling does not undo it. Mounting, hole
 * removal and rotation wait for OK. Both pad lists follow the order of LPa, so a list index is
 * used directly as a pad index.
 */
#include "layout/editor/Dial128.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "layout/editor/ControlesDialogue.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"


TDlg128::TDlg128(QWidget* parent) : TDialoguePremierAffichage(parent)
{
    setObjectName("Dlg128");
    setWindowTitle("Modifier le placement & la position");
    auto* principal = new QVBoxLayout(this);
    JppPageControl1 = Nomme(new TJppPageControl, "JppPageControl1");
    principal->addWidget(JppPageControl1);

    auto* placement = new QWidget;
    auto* lp = new QGridLayout(placement);
    RB1 = Nomme(new QRadioButton("Normal"), "RB1");
    RB2 = Nomme(new QRadioButton("CMS côté cuivre"), "RB2");
    RB3 = Nomme(new QRadioButton("CMS côté composant"), "RB3");
    RB4 = Nomme(new QRadioButton("Mixte"), "RB4");
    // The user cannot pick this one.
    RB4->setEnabled(false);
    Pan1 = Nomme(new TColorPanel, "Pan1");
    Pan2 = Nomme(new TColorPanel, "Pan2");
    Pan3 = Nomme(new TColorPanel, "Pan3");
    QRadioButton* rbs[] = {RB1, RB2, RB3};
    TColorPanel* pans[] = {Pan1, Pan2, Pan3};
    for (int i = 0; i < 3; ++i) {
        pans[i]->setFixedSize(24, 16);
        lp->addWidget(pans[i], i, 0);
        lp->addWidget(rbs[i], i, 1);
        // The panels pick the placement beside them, not a colour.
        pans[i]->OnChange = nullptr;
        // The panels have no click handler here, so their mouse events are caught by eventFilter.
        pans[i]->installEventFilter(this);
    }
    lp->addWidget(RB4, 3, 1);
    CBox10 = Nomme(new QCheckBox("Forcer les trous des pastilles à 0 mm"), "CBox10");
    lp->addWidget(CBox10, 4, 0, 1, 2);
    lp->addWidget(new QLabel("Attention: Une modification s'appliquera à "), 5, 0, 1, 2);
    lp->addWidget(new QLabel("toutes les pastilles du composant."), 6, 0, 1, 2);
    lp->setRowStretch(7, 1);
    JppPageControl1->addTab(placement, " Placement ");

    auto* position = new QWidget;
    auto* lpo = new QVBoxLayout(position);
    CB1 = Nomme(new QComboBox, "CB1");
    lpo->addWidget(CB1);
    SNX = EntreeMillimetres("SNX", "Position X", -100000, 100000, 1);
    SNY = EntreeMillimetres("SNY", "Position Y", -100000, 100000, 1);
    lpo->addWidget(SNX);
    lpo->addWidget(SNY);
    CBox20 = Nomme(new QCheckBox("Déplacer les pistes avec le composant"), "CBox20");
    lpo->addWidget(CBox20);
    SB1 = Nomme(new QToolButton, "SB1");
    SB1->setText("Modifier la position");
    lpo->addWidget(SB1);
    lpo->addWidget(new QLabel("( Par rapport à l'origine 1 du repère )"));
    lpo->addStretch(1);
    JppPageControl1->addTab(position, " Position ");

    auto* rotation = new QWidget;
    auto* lr = new QVBoxLayout(rotation);
    SNRot = SaisieNommee("SNRot", "Angle de rotation", "degrés", mLongint, -360, 360, 90);
    SNRot->SetValeurI(0);
    lr->addWidget(SNRot);
    lr->addWidget(new QLabel("Axe de rotation "));
    CB2 = Nomme(new QComboBox, "CB2");
    lr->addWidget(CB2);
    lr->addWidget(new QLabel("- Les pastilles non rondes ne tournent pas."));
    lr->addWidget(new QLabel("- Les pistes ne sont pas modifiées."));
    lr->addStretch(1);
    JppPageControl1->addTab(rotation, "Rotation");

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    connect(CB1, &QComboBox::currentIndexChanged, this, [this] { CB1Change(); });
    connect(CB2, &QComboBox::currentIndexChanged, this, [this] { CB1Change(); });
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(); });
    RelierOKAnnulerAide(this, boutons, "Dlg_Modif_Placement", [this] { OK(); });
}

// Makes a click on a colour panel check the radio button beside it. The release is consumed for
// these three panels, so their own handling does not see it; everything else goes on to the base
// class.
bool TDlg128::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Pan1) RB1->setChecked(true);
        else if (o == Pan2) RB2->setChecked(true);
        else if (o == Pan3) RB3->setChecked(true);
        else return QDialog::eventFilter(o, e);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Bundles the four buttons so that FormShow and OK show and apply the mounting through the same
// set.
TRadiosMontage TDlg128::Montage() const
{
    return {RB1, RB2, RB3, RB4};
}

void TDlg128::FormShow()
{
    m_montre = true;
    Deplace = false;
    if (!Composant)
        return;
    TComposant& c = *Composant;
    setWindowTitle(windowTitle() + ": " + QString::fromStdString(c.Champ(1).Text));
    Montage().Montrer(c);
    Pan1->SetColor(Option.ncolor[6]);
    Pan2->SetColor(Option.ncolor[11]);
    Pan3->SetColor(Option.ncolor[12]);
    // Qt selects the first item added to an empty list and signals it, which would run CB1Change
    // while the lists are half filled. The blockers last to the end of the method, hence the
    // direct call on its last line.
    const QSignalBlocker b1(CB1), b2(CB2);
    CB1->clear();
    CB2->clear();
    // With no pad there is no position to show or edit, and the only axis left is the component's
    // own origin. OK makes the same choice when it finds LPa empty.
    if (c.LPa.Count() == 0) {
        CB1->setEnabled(false);
        SNX->SetEnabled(false);
        SNY->SetEnabled(false);
        CB2->addItem("Axe= Origine du composant");
        CB2->setCurrentIndex(0);
        CB2->setEnabled(false);
        return;
    }
    for (int i = 0; i < c.LPa.Count(); ++i) {
        const QString t = QString::fromStdString(c.GetPastille(i)->TexteInfoBref());
        CB1->addItem(t);
        CB2->addItem(t);
    }
    CB1->setCurrentIndex(0);
    CB2->setCurrentIndex(0);
    CB1Change();
}

// Shows the chosen pad's position relative to the layout origin, in millimetres. A pad at X = 1270
// with the origin at 254 reads 10.16. The conversion to double comes before the subtraction, so
// distant coordinates cannot overflow an integer.
void TDlg128::CB1Change()
{
    if (!Composant || !Zoduv || Composant->LPa.Count() == 0 || CB1->currentIndex() < 0)
        return;
    const TPoint p = Composant->GetPastille(CB1->currentIndex())->Pos;
    const TPoint o = Zoduv->Div->Origine;
    SNX->SetValeurR((double(p.X) - o.X) / 100.0);
    SNY->SetValeurR((double(p.Y) - o.Y) / 100.0);
}

// Moves the whole component so that the chosen pad lands on the entered position; the other pads
// keep their place relative to it.
void TDlg128::SB1Click()
{
    if (!Composant || !Zoduv || Composant->LPa.Count() == 0 || CB1->currentIndex() < 0)
        return;
    if (!SNX->ValeurValide(true) || !SNY->ValeurValide(true))
        return;
    const TPoint o = Zoduv->Div->Origine;
    // The reverse of CB1Change: 10.16 mm with the origin at 254 gives 1016 + 254 = 1270.
    const TPoint cible{platform::AjouterVerifie(platform::Round(SNX->GetValeurR() * 100), o.X),
                       platform::AjouterVerifie(platform::Round(SNY->GetValeurR() * 100), o.Y)};
    const TPoint p = Composant->GetPastille(CB1->currentIndex())->Pos;
    // An unchanged target causes no move and no repaint, and Deplace stays as it was.
    if (p == cible)
        return;
    // The shift is the target minus the pad's present place: from 1270 to 1500 the component moves
    // by 230.
    Zoduv->DeplacerComposant(*Composant,
                             {platform::SoustraireVerifie(cible.X, p.X), platform::SoustraireVerifie(cible.Y, p.Y)},
                             CBox20->isChecked());
    // The entries are read back from the pad, so they show the position after rounding to a
    // hundredth of a millimetre.
    CB1Change();
    if (Repeindre)
        Repeindre();
    Deplace = true;
}

void TDlg128::OK()
{
    if (!Composant)
        return;
    // Checked before the first change, so a refused angle leaves the component untouched and the
    // dialog open.
    if (!SNRot->ValeurValide(true))
        return;
    TComposant& c = *Composant;
    Montage().Appliquer(c);
    // Comes after the mounting is applied, so the zero holes are what remains whatever that step
    // wrote.
    if (CBox10->isChecked())
        c.ModifierDimTP({0, 0, 0});
    if (const int32_t angle = SNRot->GetValeurI(); angle != 0) {
        // The centre is a copy, because the pad it comes from belongs to the component being
        // turned. With no pad or no selection the component's origin serves instead.
        const TPoint centre = c.LPa.Count() > 0 && CB2->currentIndex() >= 0
                                  ? c.GetPastille(CB2->currentIndex())->Pos
                                  : c.Origine;
        c.Tourner(centre, angle);
    }
    accept();
}
