/*
 * Builds the three-page pad dialog and carries values between its controls and Pref. The caller
 * sets Pref and Modification, with Pa and Co when modifying, then calls FormShow, which fills the
 * controls and ends in RBClick. After that, each choice of a shape, placement or relief goes into
 * Pref at once through RBClick, while the sizes and FaceIdem wait for OKClick. OKClick is the one
 * place that writes to the footprint, following the scope chosen for each page, so cancelling may
 * leave Pref changed but not the pads.
 */
#include "footprint_editor/Dial01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "footprint_editor/Dial09.h"
#include "footprint_editor/Option.h"
#include "layout/model/widgets/FormesPastille.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

// Colours are laid out as 0xBBGGRR, with red in the low byte: 0x008000 is green at 128 and
// 0x0000FF is red at 255.
inline constexpr int32_t Vert = 0x008000;
inline constexpr int32_t Rouge = 0x0000FF;

// The weights add up to 1000, so brightness is compared with 128 * 1000 and no division is needed.
// Rouge gives 299 * 255 = 76245, below 128000, hence white text; a white background gives 255000,
// hence black text.
void Colorer(QLabel* l, int32_t c)
{
    const int r = c & 0xFF;
    const int g = (c >> 8) & 0xFF;
    const int b = (c >> 16) & 0xFF;
    // The swatch's own text ("Normal", "CMS Cu") must stay readable on the
    // dark pad, green and red colours as well as on a light one.
    const bool sombre = 299 * r + 587 * g + 114 * b < 128 * 1000;
    l->setAutoFillBackground(true);
    l->setStyleSheet(QString("background-color: rgb(%1, %2, %3); color: %4;")
                         .arg(r)
                         .arg(g)
                         .arg(b)
                         .arg(sombre ? QStringLiteral("white") : QStringLiteral("black")));
}

} // namespace

// Only creates and connects the controls. Modification and Pref are set by the caller later, so
// whatever depends on them is left to FormShow or read at the moment of a click.
TDlg01::TDlg01(QWidget* parent) : QDialog(parent), Pref(std::make_unique<TPastille>())
{
    setObjectName("Dlg01");
    auto* l = new QVBoxLayout(this);
    PageControl1 = Nomme(new QTabWidget, "PageControl1");
    l->addWidget(PageControl1);

    // ---- "Forme + Dimensions"
    auto* p1 = new QWidget;
    auto* l1 = new QGridLayout(p1);
    // The list and the two size entries are handed back through reference parameters, which is how
    // the members get their values. The first entry holds L and the second H, the order FormShow
    // and OKClick rely on.
    auto groupe = [](const char* titre, const char* nom, QComboBox*& cb, const char* nomCb, TSaisieNombre*& a,
                     const char* nomA, TSaisieNombre*& b, const char* nomB, bool tout) {
        auto* g = Nomme(new QGroupBox(titre), nom);
        auto* gl = new QVBoxLayout(g);
        cb = Nomme(new QComboBox, nomCb);
        RemplirCBoxForme(cb, tout);
        a = EntreeTaillePastille(nomA);
        b = EntreeTaillePastille(nomB);
        gl->addWidget(cb);
        gl->addWidget(a);
        gl->addWidget(b);
        gl->addStretch(1);
        return g;
    };
    GB1 = groupe("Côté cuivre", "GB1", CBox11, "CBox11", SN1, "SN1", SN2, "SN2", true);
    GB2 = groupe("Côté composants", "GB2", CBox12, "CBox12", SN3, "SN3", SN4, "SN4", true);
    // The drill passes false for its list; FormShow accepts drill shapes only up to fOcto, against
    // fExcRaH for the copper sides.
    GB3 = groupe("Trou de perçage", "GB3", CBox3, "CBox3", SN5, "SN5", SN6, "SN6", false);
    l1->addWidget(GB1, 0, 0);
    l1->addWidget(GB2, 0, 1);
    l1->addWidget(GB3, 0, 2);
    CB10 = Nomme(new QCheckBox("Forme côté cuivre  = Forme côté composants"), "CB10");
    l1->addWidget(CB10, 1, 0, 1, 2);
    PanelCMS = Nomme(new QLabel, "PanelCMS");
    PanelCMS->setAlignment(Qt::AlignCenter);
    PanelCMS->setMinimumWidth(80);
    l1->addWidget(PanelCMS, 1, 2);
    Label2 = Nomme(new QLabel, "Label2");
    Button1 = Nomme(new QPushButton("Modifier..."), "Button1");
    l1->addWidget(Label2, 2, 0, 1, 2);
    l1->addWidget(Button1, 2, 2);
    PageControl1->addTab(p1, "  Forme + Dimensions  ");

    // The CMS and Gerber pages: their group over the row naming the pads the
    // page applies to.
    auto pagePortee = [this](const char* titre, QGroupBox* groupe, QLabel*& portee, const char* nomPortee,
                             QPushButton*& modifier, const char* nomModifier) {
        // The label and button also come back by reference, so they must be created here before
        // the connections further down use them.
        auto* page = new QWidget;
        auto* lp = new QGridLayout(page);
        lp->addWidget(groupe, 0, 0, 1, 2);
        portee = Nomme(new QLabel, nomPortee);
        modifier = Nomme(new QPushButton("Modifier..."), nomModifier);
        lp->addWidget(portee, 1, 0);
        lp->addWidget(modifier, 1, 1);
        lp->setRowStretch(2, 1);
        PageControl1->addTab(page, titre);
    };

    // ---- "CMS"
    auto* g2 = new QGroupBox("Placement CMS");
    auto* gl2 = new QGridLayout(g2);
    RB100 = Nomme(new QRadioButton("Normal"), "RB100");
    RB101 = Nomme(new QRadioButton("CMS côté cuivre ( vert )"), "RB101");
    RB102 = Nomme(new QRadioButton("CMS côté composants ( rouge )"), "RB102");
    Pan1 = Nomme(new QLabel, "Pan1");
    Pan2 = Nomme(new QLabel, "Pan2");
    Pan3 = Nomme(new QLabel, "Pan3");
    int ligne = 0;
    for (auto [rb, pan] : {std::pair{RB100, Pan1}, std::pair{RB101, Pan2}, std::pair{RB102, Pan3}}) {
        pan->setFixedSize(24, 16);
        // A QLabel has no clicked signal, so the swatches report mouse presses through
        // eventFilter.
        pan->installEventFilter(this);
        gl2->addWidget(pan, ligne, 0);
        // The row advances only here, after the swatch has been placed, so swatch and button share
        // a row.
        gl2->addWidget(rb, ligne++, 1);
    }
    // Pan1 is left uncoloured here because its colour comes from the options, which FormShow reads
    // at each showing.
    Colorer(Pan2, Vert);
    Colorer(Pan3, Rouge);
    pagePortee("CMS", g2, Label6, "Label6", Button2, "Button2");

    // ---- "Gerber"
    auto* g3 = new QGroupBox("Propriété Gerber");
    auto* gl3 = new QVBoxLayout(g3);
    RB200 = Nomme(new QRadioButton("Aucune"), "RB200");
    RB201 = Nomme(new QRadioButton("Frein thermique 1 ( + )"), "RB201");
    RB202 = Nomme(new QRadioButton("Frein thermique 2 ( x )"), "RB202");
    for (QRadioButton* rb : {RB200, RB201, RB202})
        gl3->addWidget(rb);
    pagePortee("Gerber", g3, Label13, "Label13", Button3, "Button3");

    // ---- buttons
    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(l, {"OK", "Annuler", "Aide"});
    connect(boutons.OK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(boutons.Annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(boutons.Aide, &QPushButton::clicked, this,
            [this] { OuvrirAide(Modification ? "Dlg_ModifPastille" : "Dlg_NewPastille"); });

    // activated and clicked fire on user action only, not on setCurrentIndex or setChecked.
    // FormShow can therefore fill the controls one after another without RBClick copying a
    // half-filled dialog into Pref.
    for (QComboBox* cb : {CBox11, CBox12, CBox3})
        connect(cb, &QComboBox::activated, this, [this] { RBClick(); });
    for (QRadioButton* rb : {RB100, RB101, RB102, RB200, RB201, RB202})
        connect(rb, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(CB10, &QCheckBox::clicked, this, [this] { CB10Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ModifierPortee(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { ModifierPortee(2); });
    connect(Button3, &QPushButton::clicked, this, [this] { ModifierPortee(3); });
}

TDlg01::~TDlg01() = default;

// Pref, Modification, Pa and Co must be set before this call, since the controls and the scopes
// are initialised from them.
void TDlg01::FormShow()
{
    CB10->setChecked(Pref->FaceIdem);
    // The list index is the shape value itself, so the order of the list must match the shape
    // constants. A shape beyond the list selects nothing (-1), and RBClick then leaves the one in
    // Pref alone.
    CBox11->setCurrentIndex(Pref->DimCu.Forme <= fExcRaH ? Pref->DimCu.Forme : -1);
    CBox12->setCurrentIndex(Pref->DimCo.Forme <= fExcRaH ? Pref->DimCo.Forme : -1);
    CBox3->setCurrentIndex(Pref->DimTP.Forme <= fOcto ? Pref->DimTP.Forme : -1);
    const std::array<int32_t, 6> tailles{Pref->DimCu.L, Pref->DimCu.H, Pref->DimCo.L,
                                         Pref->DimCo.H, Pref->DimTP.L, Pref->DimTP.H};
    for (size_t i = 0; i < 6; ++i) {
        // Sizes are stored in 0.01 mm and shown in mm: 160 becomes 1.6.
        Entrees()[i]->SetValeurR(tailles[i] * 0.01);
        m_montre[i] = Entrees()[i]->E->text();
    }
    InitDimSN(Pref->DimCu, SN1, SN2);
    InitDimSN(Pref->DimCo, SN3, SN4);
    InitDimSN(Pref->DimTP, SN5, SN6);
    if (Modification) {
        setWindowTitle("Modifier une pastille");
        // Each page starts with zeros in its scope, so AQui is 0 and the change goes to Pa alone
        // until ModifierPortee picks another scope.
        SetPastilleDF = SetPastilleCMS = SetPastilleGerber = TSetPastille{Pa, Co, 0, 0, 0};
        MajTextesPortee();
    } else {
        setWindowTitle("Placer une pastille");
        for (QLabel* l : {Label2, Label6, Label13})
            l->setText("A cette nouvelle pastille");
    }
    // A pad being placed has no other pads to extend the change to, so the scope buttons work only
    // when modifying.
    for (QPushButton* b : {Button1, Button2, Button3})
        b->setEnabled(Modification);
    Colorer(Pan1, Option.Couleur[coPastille]);
    (Pref->Face == sfCu ? RB101 : Pref->Face == sfCo ? RB102 : RB100)->setChecked(true);
    (Pref->Gerber == gFreinT1 ? RB201 : Pref->Gerber == gFreinT2 ? RB202 : RB200)->setChecked(true);
    // Setting the controls by code did not run their handlers, so the panel, titles and enabled
    // groups are brought into line here.
    RBClick();
}

void TDlg01::MajTextesPortee()
{
    Label2->setText(QString::fromStdString(TexteSetPastille(SetPastilleDF)));
    Label6->setText(QString::fromStdString(TexteSetPastille(SetPastilleCMS)));
    Label13->setText(QString::fromStdString(TexteSetPastille(SetPastilleGerber)));
}

// One handler serves every list and radio button: it reads all of them again whichever one
// changed, so it can be called at any time after FormShow.
void TDlg01::RBClick()
{
    SetPanelSelonFace();
    if (CBox11->currentIndex() >= 0)
        Pref->DimCu.Forme = static_cast<uint8_t>(CBox11->currentIndex());
    if (CBox12->currentIndex() >= 0)
        Pref->DimCo.Forme = static_cast<uint8_t>(CBox12->currentIndex());
    if (CBox3->currentIndex() >= 0)
        Pref->DimTP.Forme = static_cast<uint8_t>(CBox3->currentIndex());
    // Comes after the shapes are stored, because the entries are set up from the dimensions with
    // their new shape.
    InitDimSN(Pref->DimCu, SN1, SN2);
    InitDimSN(Pref->DimCo, SN3, SN4);
    InitDimSN(Pref->DimTP, SN5, SN6);
    // With neither surface-mount button checked the pad is on both sides, sfCuCo.
    Pref->Face = RB101->isChecked() ? sfCu : RB102->isChecked() ? sfCo : sfCuCo;
    Pref->Gerber = RB201->isChecked() ? gFreinT1 : RB202->isChecked() ? gFreinT2 : gNone;
}

// A surface-mount pad uses one copper side, so the other group is disabled. This also protects
// data: OKClick skips disabled entries, so the unused side's sizes are not overwritten from them.
void TDlg01::SetPanelSelonFace()
{
    if (RB101->isChecked()) {
        GB1->setTitle("Côté cuivre");
        GB2->setTitle("Côté composant ( n.u. car CMS )");
        Colorer(PanelCMS, Vert);
        PanelCMS->setText("CMS Cu");
        CB10->setEnabled(false);
        GB1->setEnabled(true);
        GB2->setEnabled(false);
    } else if (RB102->isChecked()) {
        GB1->setTitle("Côté cuivre ( n.u. car CMS )");
        GB2->setTitle("Côté composant");
        Colorer(PanelCMS, Rouge);
        PanelCMS->setText("CMS Co");
        CB10->setEnabled(false);
        GB1->setEnabled(false);
        GB2->setEnabled(true);
    } else {
        GB1->setTitle("Côté cuivre");
        GB2->setTitle("Côté composant");
        Colorer(PanelCMS, Option.Couleur[coPastille]);
        PanelCMS->setText("Normal");
        CB10->setEnabled(true);
        GB1->setEnabled(true);
        // On a normal pad the component side can be edited only while it is not declared identical
        // to the copper side.
        GB2->setEnabled(!CB10->isChecked());
    }
}

void TDlg01::CB10Click()
{
    GB2->setEnabled(!CB10->isChecked());
}

bool TDlg01::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // Any other watched object or event falls through to the base class.
        QRadioButton* rb = o == Pan1 ? RB100 : o == Pan2 ? RB101 : o == Pan3 ? RB102 : nullptr;
        if (rb) {
            rb->setChecked(true);
            // setChecked does not emit clicked, so the handler has to be called explicitly.
            RBClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TDlg01::ModifierPortee(int page)
{
    // A reference to the member, so the assignment after acceptance updates the page's scope
    // directly; a cancelled dialog leaves it as it was.
    TSetPastille& set = page == 1 ? SetPastilleDF : page == 2 ? SetPastilleCMS : SetPastilleGerber;
    const char* titre = page == 1 ? "Forme + dimensions" : page == 2 ? "Placement CMS" : "Propriété Gerber";
    TDlg09 dlg(set, titre, this);
    const int r = Executer ? Executer(dlg) : dlg.exec();
    if (r != QDialog::Accepted)
        return;
    set = dlg.SetPastille;
    MajTextesPortee();
}

void TDlg01::OKClick()
{
    Pref->FaceIdem = CB10->isChecked();
    // Only what the user sees and may edit is read: a hidden or disabled entry
    // keeps the pad's value.
    auto lue = [this](TSaisieNombre* sn) { return sn->isVisibleTo(this) && sn->isEnabledTo(this); };
    // Every entry to be read is checked before the first size is written, so a refused value
    // returns to the dialog with the sizes in Pref unchanged.
    for (TSaisieNombre* sn : Entrees())
        if (lue(sn) && !sn->ValeurValide(true))
            return;
    std::array<int32_t*, 6> champs{&Pref->DimCu.L, &Pref->DimCu.H, &Pref->DimCo.L,
                                   &Pref->DimCo.H, &Pref->DimTP.L, &Pref->DimTP.H};
    // For example 254 shows as 2.5 and would come back as 250; comparing with the text remembered
    // by FormShow avoids that loss.
    for (size_t i = 0; i < 6; ++i) {
        TSaisieNombre* sn = Entrees()[i];
        // Sizes show with one decimal: an untouched entry keeps the exact size.
        if (lue(sn) && sn->E->text() != m_montre[i])
            *champs[i] = platform::Round(sn->GetValeurR() * 100);
    }
    // Must follow the sizes and precede DimValide, so that the check and the copies below work on
    // the synchronised pad.
    Pref->Synchronise();
    if (!Pref->DimValide()
        && !platform::QuestionOuiNon("Le diamètre du trou de perçage est égale ou supérieur aux dimensions de la "
                                     "pastille.\n\nPoursuivre  ?",
                                     platform::IconeMessage::Avertissement))
        return;
    // When placing a pad this block is skipped and Pref alone carries the result to the caller.
    if (Modification && Pa && Co) {
        auto dansPlage = [](const TSetPastille& s, const TPastille& p) {
            return p.Numero >= s.Min && p.Numero <= s.Max;
        };
        // Each page changes its own properties only, so that a page applied
        // to a range never reaches the modified pad through another page.
        switch (SetPastilleDF.AQui) {
        // AQui is 0 for the pad Pa, 1 for all pads, and otherwise a range of pad numbers with both
        // ends included: 3 to 5 changes pads 3, 4 and 5.
        case 0: Pa->AssignForme(*Pref); break;
        case 1: Co->ModifierPastilleForme(*Pref); break;
        default: Co->ModifierPastilleForme(*Pref, SetPastilleDF.Min, SetPastilleDF.Max); break;
        }
        switch (SetPastilleCMS.AQui) {
        case 0: Pa->Face = Pref->Face; break;
        case 1: Co->ModifierFace(Pref->Face); break;
        default:
            // The range applies to Numero, not to the position in the list, so the whole list is
            // searched.
            for (int i = 0; i < Co->LPa.Count(); ++i)
                if (TPastille* p = Co->GetPastille(i); p && dansPlage(SetPastilleCMS, *p))
                    p->Face = Pref->Face;
            break;
        }
        // Runs once the faces are final, whichever scope was used.
        Co->SetDiversFace();
        switch (SetPastilleGerber.AQui) {
        case 0: Pa->Gerber = Pref->Gerber; break;
        case 1: Co->ModifierGerber(*Pref); break;
        default:
            for (int i = 0; i < Co->LPa.Count(); ++i)
                if (TPastille* p = Co->GetPastille(i); p && dansPlage(SetPastilleGerber, *p))
                    p->Gerber = Pref->Gerber;
            break;
        }
    }
    accept();
}
