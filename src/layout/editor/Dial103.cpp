/*
 * Edits a placed component and, when it was opened on a pad, that pad's shape, placement and
 * Gerber property. FormShow copies the pad into m_modele and the field fonts into m_polices; the
 * handlers work on these copies, and OK writes them back once the entries are valid. Each of the
 * three pad changes has its own scope, from the one pad up to the whole layout. PastilleModifiee,
 * ComposantModifie and TyponModifie tell the caller how far the changes reached. Changing the
 * footprint takes a separate path that accepts at once without going through OK.
 */
#include "layout/editor/Dial103.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "layout/editor/Dial100.h"
#include "layout/editor/FormesPastilleDialogue.h"
#include "layout/editor/Dial127.h"
#include "layout/editor/Option.h"
#include "layout/model/Pastille.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/FormesPastille.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

// Short conversions between the model's UTF-8 std::string and Qt's QString.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Alignment codes of the fields and the items of their boxes.
int IndexAlign(int32_t code) { return code == 0 ? 0 : code == 6 ? 1 : code == 2 ? 2 : -1; }
// Inverse of IndexAlign for the codes 0, 6 and 2. Any other index, including the -1 of a box with
// no item selected, gives code 0.
int32_t CodeAlign(int index) { return index == 1 ? 6 : index == 2 ? 2 : 0; }

// Calls f on the pads whose Numero lies between min and max, both included: 3 to 5 reaches pads 3,
// 4 and 5. The test is on the pad's number and not on its place in LPa, so gaps in the numbering
// do no harm, and a range with min above max reaches nothing.
void PourPadsPlage(TComposant& c, int32_t min, int32_t max, const std::function<void(TPastille&)>& f)
{
    for (int i = 0; i < c.LPa.Count(); ++i)
        if (TPastille* p = c.GetPastille(i); p && p->Numero >= min && p->Numero <= max)
            f(*p);
}

// The row showing which pads a tab's change reaches (portee) and the button
// choosing them.
QHBoxLayout* RangeeAppliquerAPortee(QLabel*& portee, const char* nomPortee, QPushButton*& bouton,
                                    const char* nomBouton)
{
    auto* rangee = new QHBoxLayout;
    // Both widgets are handed back through the reference parameters, so the caller's members are
    // valid as soon as the row has been built.
    portee = Nomme(new QLabel, nomPortee);
    bouton = Nomme(new QPushButton("Modifier..."), nomBouton);
    rangee->addWidget(new QLabel("Appliquer à"));
    rangee->addWidget(portee, 1);
    rangee->addWidget(bouton);
    return rangee;
}

} // namespace

TDlg103::TDlg103(QWidget* parent) : TDialoguePremierAffichage(parent), m_modele(std::make_unique<TPastille>())
{
    setObjectName("Dlg103");
    setWindowTitle("Modifier un composant");
    auto* principal = new QVBoxLayout(this);
    PageControl1 = Nomme(new TJppPageControl, "PageControl1");
    principal->addWidget(PageControl1);

    // ---- "Champ"
    auto* champ = new QWidget;
    auto* lc = new QGridLayout(champ);
    // Fields are numbered from 1 as in TComposant::Champ, so entry 0 is only a filler and the
    // loops run from 1 to 4.
    const char* noms[] = {"", "Nom", "Valeur", "Champ 3", "Champ 4"};
    for (int i = 1; i <= 4; ++i) {
        lc->addWidget(new QLabel(noms[i]), i - 1, 0);
        Edit[i] = Nomme(new QLineEdit, QString("Edit%1").arg(i));
        // SB1Click reads this number back to find the font that belongs to the field.
        Edit[i]->setProperty("Tag", i);
        SuivrePoliceVarnosti(Edit[i]);
        // The filter notes which field last had the focus; SB1Click needs it to know where the Ohm
        // sign goes.
        Edit[i]->installEventFilter(this);
        CBVisible[i] = Nomme(new QCheckBox("Visible"), QString("CB%1_3").arg(i));
        CBoxAlign[i] = Nomme(new QComboBox, QString("CBox%1").arg(i));
        RemplirCBoxAlign(CBoxAlign[i]);
        BtnPolice[i] = Nomme(new QPushButton("Police..."), QString("Button%1").arg(i));
        lc->addWidget(Edit[i], i - 1, 1);
        lc->addWidget(CBVisible[i], i - 1, 2);
        lc->addWidget(CBoxAlign[i], i - 1, 3);
        lc->addWidget(BtnPolice[i], i - 1, 4);
        // textEdited, clicked and activated come from user action, not from setText, setChecked or
        // setCurrentIndex. Pret adds a second guard: nothing is flagged before FormShow has
        // finished filling the controls.
        connect(Edit[i], &QLineEdit::textEdited, this, [this] { if (Pret) ComposantModifie = true; });
        connect(CBVisible[i], &QCheckBox::clicked, this, [this] { if (Pret) ComposantModifie = true; });
        connect(CBoxAlign[i], &QComboBox::activated, this, [this] { if (Pret) ComposantModifie = true; });
        connect(BtnPolice[i], &QPushButton::clicked, this, [this, i] { BtnPoliceClick(i); });
    }
    auto* ohm = new QHBoxLayout;
    ohm->addWidget(new QLabel("Pour ajouter le symbole Ohm -->"));
    SB1 = Nomme(new QToolButton, "SB1");
    SB1->setText("Ω");
    SB1->setToolTip("Ajouter le symbole Ohm");
    // Without focus of its own, the button leaves the cursor in the field being edited when it is
    // clicked.
    SB1->setFocusPolicy(Qt::NoFocus);
    ohm->addWidget(SB1);
    ohm->addStretch(1);
    lc->addLayout(ohm, 4, 0, 1, 5);
    Edit7 = Nomme(new QLineEdit, "Edit7");
    // The file name is for display only; OK never writes it back, whereas the type in Edit8 is
    // stored.
    Edit7->setEnabled(false);
    Edit8 = Nomme(new QLineEdit, "Edit8");
    Label31 = Nomme(new QLabel, "Label31");
    Label34 = Nomme(new QLabel, "Label34");
    lc->addWidget(new QLabel("Fichier"), 5, 0);
    lc->addWidget(Edit7, 5, 1, 1, 4);
    lc->addWidget(new QLabel("Type"), 6, 0);
    lc->addWidget(Edit8, 6, 1, 1, 4);
    lc->addWidget(new QLabel("Spécial"), 7, 0);
    lc->addWidget(Label31, 7, 1);
    lc->addWidget(new QLabel("ID"), 7, 2);
    lc->addWidget(Label34, 7, 3, 1, 2);
    PageControl1->addTab(champ, "Champ");

    // ---- "Pastille"
    auto* pastille = new QWidget;
    auto* lp = new QGridLayout(pastille);
    CB10 = Nomme(new QCheckBox("Forme côté cuivre  = Forme côté composants"), "CB10");
    lp->addWidget(CB10, 0, 0, 1, 3);
    // Creates the boxes and entries that cote places below, so it must come first.
    CreerFormesPastille({&CBox11, &CBox12, &CBox13}, {&SN1, &SN2, &SN3, &SN4, &SN5, &SN6}, std::nullopt, std::nullopt);
    auto cote = [&](int col, const char* titre, QComboBox* forme, TSaisieNombre* a, TSaisieNombre* b,
                    std::array<QWidget*, 4>* controles) {
        auto* t = new QLabel(titre);
        auto* f = new QLabel("Forme:");
        lp->addWidget(t, 1, col);
        lp->addWidget(f, 2, col);
        lp->addWidget(forme, 3, col);
        lp->addWidget(a, 4, col);
        lp->addWidget(b, 5, col);
        // Slot 0 must stay the title, since SetPanelSelonFace casts it to QLabel to change its
        // text. The last slot is left null, which is why the loops over these arrays test each
        // pointer.
        if (controles)
            *controles = {t, f, forme, nullptr};
    };
    cote(0, "Côté cuivre", CBox11, SN1, SN2, &m_coteCu);
    cote(1, "Côté composant", CBox12, SN3, SN4, &m_coteCo);
    cote(2, "Trou de perçage", CBox13, SN5, SN6, nullptr);
    lp->addLayout(RangeeAppliquerAPortee(Label21, "Label21", Button6, "Button6"), 6, 0, 1, 3);
    auto* placementLigne = new QHBoxLayout;
    PanelCMS = Nomme(new QLabel, "PanelCMS");
    PanelCMS->setAutoFillBackground(true);
    PanelCMS->setAlignment(Qt::AlignCenter);
    PanelCMS->setMinimumWidth(80);
    placementLigne->addWidget(new QLabel("Placement"));
    placementLigne->addWidget(PanelCMS);
    placementLigne->addStretch(1);
    lp->addLayout(placementLigne, 7, 0, 1, 3);
    lp->setRowStretch(8, 1);
    PageControl1->addTab(pastille, "Pastille");

    // ---- "  Placement (CMS)  "
    auto* placement = new QWidget;
    auto* lpl = new QGridLayout(placement);
    RB100 = Nomme(new QRadioButton("Normal"), "RB100");
    RB101 = Nomme(new QRadioButton("CMS côté cuivre"), "RB101");
    RB102 = Nomme(new QRadioButton("CMS côté composants"), "RB102");
    Pan1 = Nomme(new TColorPanel, "Pan1");
    Pan2 = Nomme(new TColorPanel, "Pan2");
    Pan3 = Nomme(new TColorPanel, "Pan3");
    auto* groupePlacement = new QButtonGroup(this);
    QRadioButton* rbs[] = {RB100, RB101, RB102};
    TColorPanel* pans[] = {Pan1, Pan2, Pan3};
    for (int i = 0; i < 3; ++i) {
        groupePlacement->addButton(rbs[i]);
        pans[i]->setFixedSize(24, 16);
        // The colour panels act as part of their radio button: eventFilter turns a mouse release
        // on one into a choice of that button.
        pans[i]->installEventFilter(this);
        lpl->addWidget(pans[i], i, 0);
        lpl->addWidget(rbs[i], i, 1);
        connect(rbs[i], &QRadioButton::clicked, this, [this] { SetPanelSelonFace(); });
    }
    CBForcer = Nomme(new QCheckBox("Forcer les trous des pastilles à 0 mm"), "CBForcer");
    lpl->addWidget(CBForcer, 3, 0, 1, 2);
    lpl->addLayout(RangeeAppliquerAPortee(Label35, "Label35", Button8, "Button8"), 4, 0, 1, 2);
    auto* autre = new QGroupBox("Autre");
    auto* la = new QVBoxLayout(autre);
    CBMiroir = Nomme(new QCheckBox("Inverser le composant ( effet miroir )"), "CBMiroir");
    la->addWidget(CBMiroir);
    lpl->addWidget(autre, 5, 0, 1, 2);
    lpl->setRowStretch(6, 1);
    PageControl1->addTab(placement, "  Placement (CMS)  ");

    // ---- "Gerber"
    auto* lg = PageOnglet(PageControl1, "Gerber");
    auto* propriete = new QGroupBox("Propriété Gerber");
    auto* lpr = new QVBoxLayout(propriete);
    RB200 = Nomme(new QRadioButton("Aucune"), "RB200");
    RB201 = Nomme(new QRadioButton("Frein thermique 1 ( + ) "), "RB201");
    RB202 = Nomme(new QRadioButton("Frein thermique 2 ( x ) "), "RB202");
    GroupeRadios(this, lpr, {RB200, RB201, RB202}, [this] { ActualiserGerber(); });
    lg->addWidget(propriete);
    SNDGerber = SaisieNommee("SNDGerber", "Largeur des pattes", "mm", mReal, 0, 10, 1);
    lg->addWidget(SNDGerber);
    auto* attention = new QLabel("Attention:");
    auto* zero = new QLabel("0 = Diamètre du trou de perçage");
    // ActualiserGerber looks these two labels up by object name, so the names here and there must
    // stay the same.
    attention->setObjectName("LabelAttentionGerber");
    zero->setObjectName("LabelZeroGerber");
    lg->addWidget(attention);
    lg->addWidget(zero);
    lg->addLayout(RangeeAppliquerAPortee(Label27, "Label27", Button7, "Button7"));
    lg->addStretch(1);

    // ---- "Autre"
    auto* autres = new QWidget;
    auto* lo = new QGridLayout(autres);
    Edit5 = Nomme(new QLineEdit, "Edit5");
    Edit6 = Nomme(new QLineEdit, "Edit6");
    SNPrix = SaisieNommee("SNPrix", "Prix", "€", mReal, 0, 1000000, 1);
    lo->addWidget(new QLabel("Fabricant"), 0, 0);
    lo->addWidget(Edit5, 0, 1);
    lo->addWidget(SNPrix, 1, 0, 1, 2);
    lo->addWidget(new QLabel("Commentaire"), 2, 0);
    lo->addWidget(Edit6, 2, 1);
    lo->setRowStretch(3, 1);
    PageControl1->addTab(autres, "Autre");

    // ---- "Avancé"
    auto* lav = PageOnglet(PageControl1, "Avancé");
    auto* changement = new QGroupBox("Changement d'riroreraz");
    auto* lch = new QVBoxLayout(changement);
    Button5 = Nomme(new QPushButton("Sélectionner la nouvelle riroreraz..."), "Button5");
    lch->addWidget(Button5);
    for (const char* l : {"Attention:", "En cas de changement d'riroreraz:",
                          "- Les connexions sur des pastilles n'éxistant plus", "seront supprimées.",
                          "- Les pistes ne sont pas modifiées.", "- Les modifications déjà éffectuées dans ce",
                          "dialogue seront ignorées."})
        lch->addWidget(new QLabel(l));
    lav->addWidget(changement);
    auto* contours = new QGroupBox;
    auto* lct = new QVBoxLayout(contours);
    LabelContours = new QLabel("Suppression des contours");
    CB20 = Nomme(new QCheckBox("Supprimer les contours"), "CB20");
    lct->addWidget(LabelContours);
    lct->addWidget(CB20);
    lav->addWidget(contours);
    lav->addStretch(1);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    for (QComboBox* c : {CBox11, CBox12, CBox13})
        connect(c, &QComboBox::activated, this, [this] { CBox11Change(); });
    connect(CB10, &QCheckBox::clicked, this, [this] { CB10Click(); });
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(); });
    // The numbers are the genre of ChoisirPortee: 0 for the shape, 1 for the placement, 2 for the
    // Gerber property.
    connect(Button6, &QPushButton::clicked, this, [this] { ChoisirPortee(0); });
    connect(Button8, &QPushButton::clicked, this, [this] { ChoisirPortee(1); });
    connect(Button7, &QPushButton::clicked, this, [this] { ChoisirPortee(2); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    RelierOKAnnulerAide(this, boutons, "dlg_modif_composant", [this] { OK(); });
    // Child dialogs are run through this member and not by calling exec directly, so the way they
    // are run can be replaced from outside.
    Executer = [](QDialog& d) { return d.exec(); };
}

TDlg103::~TDlg103() = default;

bool TDlg103::CBMiroirCoche() const { return CBMiroir->isChecked(); }

// Serves two kinds of watched widget: a release on a colour panel selects the matching radio
// button, and a focus change records the last field entered.
bool TDlg103::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        QRadioButton* rb = o == Pan1 ? RB100 : o == Pan2 ? RB101 : o == Pan3 ? RB102 : nullptr;
        if (rb) {
            rb->setChecked(true);
            // setChecked does not emit clicked, so the refresh connected to the radio button would
            // not run by itself. Returning true then ends the handling of the event; focus events
            // are passed on, as the field still needs them.
            SetPanelSelonFace();
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        for (int i = 1; i <= 4; ++i)
            if (o == Edit[i])
                m_dernierEdit = Edit[i];
    }
    return QDialog::eventFilter(o, e);
}

// Shows each field in the family of its chosen font. Only the family is applied: the size and the
// other settings stay in m_polices and reach the component through OK.
void TDlg103::PolicesDesEdits()
{
    for (int i = 1; i <= 4; ++i) {
        QFont f = Edit[i]->font();
        f.setFamily(Q(m_polices[static_cast<size_t>(i)].Nom));
        Edit[i]->setFont(f);
    }
}

// Fills every tab from Composant and Pastille. The radio buttons and ticks must be set before
// SetPanelSelonFace and ActualiserGerber, which read them to decide what is enabled.
void TDlg103::FormShow()
{
    m_montre = true;
    if (!Composant)
        return;
    TComposant& c = *Composant;
    setWindowTitle(windowTitle() + ": " + Q(c.Champ(1).Text));
    for (int i = 1; i <= 4; ++i)
        m_polices[static_cast<size_t>(i)] = c.Champ(i).Police;
    PolicesDesEdits();
    for (int i = 1; i <= 4; ++i) {
        SetTexteVarnosti(Edit[i], c.Champ(i).Text);
        CBVisible[i]->setChecked(c.Champ(i).Visible);
        // A code outside 0, 6 and 2 has no item, so the box is left with nothing selected.
        if (const int index = IndexAlign(c.Champ(i).Align); index >= 0)
            CBoxAlign[i]->setCurrentIndex(index);
        else
            CBoxAlign[i]->setCurrentIndex(-1);
    }
    Edit7->setText(Q(c.Divers.NomFichier));
    Edit8->setText(Q(c.Divers.NomType));
    Label31->setText(Q(TexteSpecialPV(c.Divers.Special)));
    std::string id = std::to_string(c.Divers.ID);
    if (c.Divers.ReserveI != 0)
        id += ", resI: " + std::to_string(c.Divers.ReserveI);
    Label34->setText(Q(id));

    // Pastille may be null when the component was not opened on a pad. Then m_modele keeps its
    // initial values and the three pad tabs are hidden.
    if (Pastille) {
        // From here on the controls are filled from the copy, so cancelling leaves the real pad as
        // it was.
        m_modele->Assign(*Pastille);
        CB10->setChecked(m_modele->FaceIdem);
        CBox11->setCurrentIndex(m_modele->DimCu.Forme);
        CBox12->setCurrentIndex(m_modele->DimCo.Forme);
        CBox13->setCurrentIndex(m_modele->DimTP.Forme);
        // Sizes are held in hundredths of the unit shown: an L of 160 appears as 1.6, and
        // CentiemesSaisis brings it back to hundredths in OK.
        SN1->SetValeurR(m_modele->DimCu.L / 100.0);
        SN2->SetValeurR(m_modele->DimCu.H / 100.0);
        SN3->SetValeurR(m_modele->DimCo.L / 100.0);
        SN4->SetValeurR(m_modele->DimCo.H / 100.0);
        SN5->SetValeurR(m_modele->DimTP.L / 100.0);
        SN6->SetValeurR(m_modele->DimTP.H / 100.0);
        InitDim();
        // Every scope starts at kind 0, the clicked pad alone, so a wider change has to be chosen
        // on purpose through ChoisirPortee.
        SetForme = {Pastille, Composant, 0, 0, 0};
        Label21->setText(Q(TexteSetPastille(SetForme)));
    } else {
        // Without pads only the fields, the other data and the outline can change.
        for (int i = PageControl1->count() - 1; i >= 0; --i) {
            // Tabs are recognised by their title, so these strings must match those given to
            // addTab, down to the spaces around the placement title.
            const QString t = PageControl1->tabText(i);
            if (t == "Gerber" || t == "Pastille" || t == "  Placement (CMS)  ")
                PageControl1->setTabVisible(i, false);
        }
        SetForme = {nullptr, Composant, 0, 0, 0};
    }
    // Any Face other than 1 or 2 counts as normal placement; LireControles writes it back as 3.
    switch (m_modele->Face) {
    case 1: RB101->setChecked(true); break;
    case 2: RB102->setChecked(true); break;
    default: RB100->setChecked(true); break;
    }
    // The placement scope, like the Gerber one below, starts as a copy of the shape scope and can
    // then be changed on its own.
    SetPlacement = SetForme;
    Label35->setText(Q(TexteSetPastille(SetPlacement)));
    // The same three Option colours tint PanelCMS in SetPanelSelonFace, so the panels serve as its
    // legend.
    Pan1->SetColor(Option.ncolor[6]);
    Pan2->SetColor(Option.ncolor[11]);
    Pan3->SetColor(Option.ncolor[12]);
    SetPanelSelonFace();
    (m_modele->Gerber == 1 ? RB201 : m_modele->Gerber == 2 ? RB202 : RB200)->setChecked(true);
    ActualiserGerber();
    SNDGerber->SetValeurR(m_modele->DGerber / 100.0);
    SetGerber = SetForme;
    Label27->setText(Q(TexteSetPastille(SetGerber)));
    Edit5->setText(Q(c.Divers.Fabriquant));
    Edit6->setText(Q(c.Divers.Commentaire));
    SNPrix->SetValeurR(c.Divers.Prix / 100.0);
    CBMiroir->setChecked(false);
    CBForcer->setChecked(false);
    const int32_t contours = c.NombreContour();
    LabelContours->setEnabled(contours > 0);
    CB20->setEnabled(contours > 0);
    // The count goes into the caption: with three outlines it ends in " ( 3 )". With none, the box
    // and its label are greyed.
    if (contours > 0)
        CB20->setText(CB20->text() + " ( " + QString::number(contours) + " )");
    RirorerazChangee = false;
    if (ChampActif >= 1 && ChampActif <= 3) {
        Edit[static_cast<size_t>(ChampActif)]->setFocus();
        // Set directly as well, so SB1Click has a target even if no focus event has reached
        // eventFilter yet.
        m_dernierEdit = Edit[static_cast<size_t>(ChampActif)];
    }
    // Must come last: from now on the handlers take a change in the fields as the user's and set
    // ComposantModifie.
    Pret = true;
}

// Sets up the size entries from the shapes and sizes in m_modele, not from the boxes, so the model
// has to be up to date before the call.
void TDlg103::InitDim()
{
    InitDimSN(m_modele->DimCu, SN1, SN2);
    InitDimSN(m_modele->DimCo, SN3, SN4);
    InitDimSN(m_modele->DimTP, SN5, SN6);
}

// The leg width means something only for the two thermal reliefs, so the entry and its two notes
// are greyed when RB200 is chosen.
void TDlg103::ActualiserGerber()
{
    const bool frein = RB201->isChecked() || RB202->isChecked();
    SNDGerber->SetEnabled(frein);
    for (const char* n : {"LabelAttentionGerber", "LabelZeroGerber"})
        if (auto* l = findChild<QLabel*>(n))
            l->setEnabled(frein);
}

// Adapts the pad tab to the chosen placement. A surface-mounted component uses one face only, so
// the other side is greyed and marked unused, and CB10, which ties the two faces together, is
// disabled. In normal placement the copper side is always open and the component side follows
// CB10.
void TDlg103::SetPanelSelonFace()
{
    auto cote = [](const std::array<QWidget*, 4>& controles, TSaisieNombre* a, TSaisieNombre* b, bool actif) {
        for (QWidget* w : controles)
            if (w)
                w->setEnabled(actif);
        a->SetEnabled(actif);
        b->SetEnabled(actif);
    };
    auto* titreCu = static_cast<QLabel*>(m_coteCu[0]);
    auto* titreCo = static_cast<QLabel*>(m_coteCo[0]);
    QPalette pal = PanelCMS->palette();
    if (RB101->isChecked()) {
        titreCu->setText("Côté cuivre");
        titreCo->setText("Côté composant ( n.u. car CMS )");
        pal.setColor(QPalette::Window, VersQColor(Option.ncolor[11]));
        PanelCMS->setText("CMS Cu");
        CB10->setEnabled(false);
        cote(m_coteCu, SN1, SN2, true);
        cote(m_coteCo, SN3, SN4, false);
    } else if (RB102->isChecked()) {
        titreCu->setText("Côté cuivre ( n.u. car CMS )");
        titreCo->setText("Côté composant");
        pal.setColor(QPalette::Window, VersQColor(Option.ncolor[12]));
        PanelCMS->setText("CMS Co");
        CB10->setEnabled(false);
        cote(m_coteCu, SN1, SN2, false);
        cote(m_coteCo, SN3, SN4, true);
    } else {
        titreCu->setText("Côté cuivre");
        titreCo->setText("Côté composant");
        pal.setColor(QPalette::Window, VersQColor(Option.ncolor[6]));
        PanelCMS->setText("Normal");
        CB10->setEnabled(true);
        cote(m_coteCu, SN1, SN2, true);
        // Same rule as CB10Click, so returning to normal placement does not reopen a side that
        // CB10 holds equal to the copper side.
        cote(m_coteCo, SN3, SN4, !CB10->isChecked());
    }
    PanelCMS->setPalette(pal);
}

void TDlg103::CB10Click()
{
    // Both conditions are needed: the component side has sizes of its own only if the faces differ
    // and the placement is normal.
    const bool actif = !CB10->isChecked() && RB100->isChecked();
    for (QWidget* w : m_coteCo)
        if (w)
            w->setEnabled(actif);
    SN3->SetEnabled(actif);
    SN4->SetEnabled(actif);
}

// Handles all three shape boxes. The new shapes must be in m_modele before InitDim, which takes
// them from there.
void TDlg103::CBox11Change()
{
    LireControles();
    InitDim();
}

// Reads the shapes, the placement and the Gerber data, but not the six pad sizes. OK reads those
// after they have been checked, so after a change of shape InitDim still works with the sizes
// loaded by FormShow.
void TDlg103::LireControles()
{
    TPastille& m = *m_modele;
    m.FaceIdem = CB10->isChecked();
    m.DimCu.Forme = FormeChoisie(CBox11);
    m.DimCo.Forme = FormeChoisie(CBox12);
    m.DimTP.Forme = FormeChoisie(CBox13);
    // 1 is surface-mounted on the copper side, 2 on the component side and 3 normal, matching the
    // switch in FormShow.
    m.Face = RB101->isChecked() ? 1 : RB102->isChecked() ? 2 : 3;
    m.Gerber = RB201->isChecked() ? 1 : RB202->isChecked() ? 2 : 0;
    m.DGerber = CentiemesSaisis(SNDGerber);
}

// Works on the stored font of field i. Cancelling changes nothing; accepting changes only
// m_polices, and the component receives the font in OK.
void TDlg103::BtnPoliceClick(int i)
{
    TDlgPolice dlg(this);
    dlg.Police = m_polices[static_cast<size_t>(i)];
    dlg.Texte = TexteVarnosti(Edit[static_cast<size_t>(i)]);
    dlg.ShowOrientation = true;
    if (Executer(dlg) != QDialog::Accepted)
        return;
    m_polices[static_cast<size_t>(i)] = dlg.Police;
    PolicesDesEdits();
    ComposantModifie = true;
}

// Adds the Ohm sign to the field last entered, or failing that to the line edit that has the
// focus. With neither, it shows a warning and stops.
void TDlg103::SB1Click()
{
    auto* edit = qobject_cast<QLineEdit*>(m_dernierEdit);
    if (!edit)
        edit = qobject_cast<QLineEdit*>(focusWidget());
    if (!edit) {
        platform::BoiteMessage().Afficher("", "Aucun champ actif.", platform::IconeMessage::Avertissement,
                                          platform::BoutonsMessage::Ok);
        return;
    }
    if (!IsPoliceCAOVarnosti(edit))
        return;
    const int tag = edit->property("Tag").toInt();
    // The stored font is switched along with the display, so OK saves the field with the family in
    // which the sign was inserted.
    m_polices[static_cast<size_t>(tag)].Nom = "varnosti cao";
    PolicesDesEdits();
    AjouterSigneOhm(edit);
    edit->setFocus();
    if (Pret)
        ComposantModifie = true;
}

void TDlg103::ChoisirPortee(int genre)
{
    // s is a reference to the member, so assigning to it after acceptance updates the scope that
    // OK will use. TDlg127 works on its own copy, and cancelling keeps the old scope and label.
    TSetPastille& s = genre == 0 ? SetForme : genre == 1 ? SetPlacement : SetGerber;
    QLabel* l = genre == 0 ? Label21 : genre == 1 ? Label35 : Label27;
    TDlg127 dlg(this);
    dlg.SetP = s;
    dlg.Libelle = genre == 0 ? "Forme + dimensions" : genre == 1 ? "Placement CMS" : "Propriété Gerber";
    if (Executer(dlg) != QDialog::Accepted)
        return;
    s = dlg.SetP;
    l->setText(Q(TexteSetPastille(s)));
}

// Swaps the footprint for one picked in the browser while the component keeps its four fields, ID
// and position. It then accepts directly without calling OK, so edits made elsewhere in this
// dialog are dropped, as the note on the tab announces.
void TDlg103::Button5Click()
{
    if (!Dlg100 || !Composant)
        return;
    TComposant& c = *Composant;
    // The browser is long-lived and may already be open beside the layout:
    // a dialog already shown does not become modal, so it is hidden first
    // and put back as it was afterwards.
    const bool visible = Dlg100->isVisible();
    const QRect place = Dlg100->geometry();
    const std::string prefixe = Dlg100->PrefixeCaption;
    Dlg100->hide();
    Dlg100->PrefixeCaption = "Changer " + c.Champ(1).Text + " par: ";
    // Makes the browser's OK only confirm the choice instead of placing a copy on the layout.
    Dlg100->PlacerSurOK = false;
    const int r = Executer(*Dlg100);
    // Accepting is not enough: a footprint must also be loaded. The browser's state is put back
    // before this result is tested, so a cancelled choice restores it too.
    const bool choisi = r == QDialog::Accepted && Dlg100->Charge();
    Dlg100->PlacerSurOK = true;
    Dlg100->PrefixeCaption = prefixe;
    if (visible) {
        Dlg100->setGeometry(place);
        Dlg100->show();
    }
    if (!choisi)
        return;
    // What must survive is copied by value before ClearFreeObjet empties the component.
    std::array<TChamp, 5> champs;
    for (int i = 1; i <= 4; ++i)
        champs[static_cast<size_t>(i)] = c.Champ(i);
    const TPoint origine = c.Origine;
    const int32_t id = c.Divers.ID;
    const TPastille* ancien1 = c.PastilleExiste(1);
    const bool avait1 = ancien1 != nullptr;
    // The position is copied now because ancien1 points into the old footprint and must not be
    // used after it has been cleared.
    const TPoint pos1 = avait1 ? ancien1->Pos : TPoint{};
    c.ClearFreeObjet(false);
    Dlg100->Composant().DupliquerDans(c);
    // Puts the new footprint at the old origin first; this is the final position if either
    // footprint has no pad 1.
    c.Positionner(origine);
    // Then lines up pad 1 with its old place, so that tracks ending there still meet it. If it was
    // at X = 100 and the new one lands at X = 120, the component moves by -20.
    if (const TPastille* nouveau1 = c.PastilleExiste(1); avait1 && nouveau1)
        c.Deplacer({pos1.X - nouveau1->Pos.X, pos1.Y - nouveau1->Pos.Y});
    // The copy brought in the browser's own fields, so the saved ones go back over them, and the
    // ID after them.
    for (int i = 1; i <= 4; ++i)
        c.Champ(i) = champs[static_cast<size_t>(i)];
    c.Divers.ID = id;
    RirorerazChangee = true;
    // The pad this dialog was opened on went with the old footprint.
    Pastille = nullptr;
    // Pastille is null by now, so the caller has to go by RirorerazChangee and not count on the
    // pad it passed in.
    accept();
}

// Checks everything first and writes afterwards: each early return leaves the dialog open with the
// component untouched. Then come the fields, the three pad changes with their own scopes, and the
// remaining data. Composant must be set.
void TDlg103::OK()
{
    LireControles();
    if (!SNDGerber->ValeurValide(true))
        return;
    // Without a pad the size entries are hidden and were never filled, so they are not checked.
    if (Pastille && !DimSNValide(CB10->isChecked(), SN1, SN2, SN3, SN4, SN5, SN6))
        return;
    if (!SNPrix->ValeurValide(true))
        return;
    TPastille& m = *m_modele;
    // The entries are known to be valid here, so the sizes can now go into the model.
    m.DimCu.L = CentiemesSaisis(SN1);
    m.DimCu.H = CentiemesSaisis(SN2);
    m.DimCo.L = CentiemesSaisis(SN3);
    m.DimCo.H = CentiemesSaisis(SN4);
    m.DimTP.L = CentiemesSaisis(SN5);
    m.DimTP.H = CentiemesSaisis(SN6);

    TComposant& c = *Composant;
    for (int i = 1; i <= 4; ++i) {
        TChamp& ch = c.Champ(i);
        ch.Text = TexteVarnosti(Edit[static_cast<size_t>(i)]);
        ch.Visible = CBVisible[static_cast<size_t>(i)]->isChecked();
        ch.Align = CodeAlign(CBoxAlign[static_cast<size_t>(i)]->currentIndex());
        ch.Police = m_polices[static_cast<size_t>(i)];
    }
    c.Divers.NomType = S(Edit8->text());

    // The components of the layout a scope of kind 3 to 5 reaches.
    auto selection = [&](int32_t aQui) {
        std::vector<TComposant*> r;
        if (!Zoduv)
            return r;
        for (int i = 0; i < Zoduv->LCom.Count(); ++i) {
            TComposant* x = Zoduv->LCom.GetComposant(i);
            if (!x)
                continue;
            if (aQui == 5 || (aQui == 3 && x->Divers.NomType == c.Divers.NomType)
                || (aQui == 4 && x->Divers.NomFichier == c.Divers.NomFichier))
                r.push_back(x);
        }
        return r;
    };
    const TDimPastille trouNul{0, 0, 0};
    const bool forcer = CBForcer->isChecked();
    if (Pastille) {
        // Kind 0 changes the clicked pad, 1 the whole component, 2 a range of pad numbers, and the
        // rest go through selection. The flag set grows with the reach: pad, component, then
        // layout. The two switches below follow the same scheme.
        switch (SetForme.AQui) {
        case 0:
            Pastille->AssignForme(m);
            PastilleModifiee = true;
            break;
        case 1:
            c.ModifierPastilleForme(m);
            ComposantModifie = true;
            break;
        case 2:
            c.ModifierPastilleForme(m, SetForme.Min, SetForme.Max);
            ComposantModifie = true;
            break;
        default:
            for (TComposant* x : selection(SetForme.AQui))
                x->ModifierPastilleForme(m);
            TyponModifie = true;
            break;
        }
        // Comes after the shape change, so with CBForcer ticked the pads in this scope end with a
        // zero hole whatever hole size was entered on the pad tab.
        switch (SetPlacement.AQui) {
        case 0:
            Pastille->Face = m.Face;
            if (forcer)
                Pastille->DimTP = trouNul;
            c.SetDiversFace();
            PastilleModifiee = true;
            break;
        case 1:
            c.ModifierFace(m.Face);
            if (forcer)
                c.ModifierDimTP(trouNul);
            ComposantModifie = true;
            break;
        case 2:
            PourPadsPlage(c, SetPlacement.Min, SetPlacement.Max, [&](TPastille& p) {
                p.Face = m.Face;
                if (forcer)
                    p.DimTP = trouNul;
            });
            c.SetDiversFace();
            ComposantModifie = true;
            break;
        default:
            for (TComposant* x : selection(SetPlacement.AQui)) {
                x->ModifierFace(m.Face);
                if (forcer)
                    x->ModifierDimTP(trouNul);
            }
            TyponModifie = true;
            break;
        }
    }
    // The flip is not carried out here: the layout is only flagged as changed, and the caller can
    // read the request through CBMiroirCoche.
    if (CBMiroir->isChecked())
        TyponModifie = true;
    if (Pastille) {
        switch (SetGerber.AQui) {
        case 0:
            Pastille->Gerber = m.Gerber;
            Pastille->DGerber = m.DGerber;
            PastilleModifiee = true;
            break;
        case 1:
            c.ModifierGerber(m);
            ComposantModifie = true;
            break;
        case 2: {
            // Records whether the range met at least one pad; if not, the component is not
            // reported as changed.
            bool un = false;
            PourPadsPlage(c, SetGerber.Min, SetGerber.Max, [&](TPastille& p) {
                p.Gerber = m.Gerber;
                p.DGerber = m.DGerber;
                un = true;
            });
            if (un)
                ComposantModifie = true;
            break;
        }
        default:
            for (TComposant* x : selection(SetGerber.AQui))
                x->ModifierGerber(m);
            TyponModifie = true;
            break;
        }
    }
    c.Divers.Fabriquant = S(Edit5->text());
    c.Divers.Commentaire = S(Edit6->text());
    // Rounding matters: 1.15 * 100 falls just below 115 in binary floating point, and truncation
    // would store 114.
    c.Divers.Prix = platform::Round(SNPrix->GetValeurR() * 100);
    if (CB20->isChecked()) {
        c.SupprimerContour();
        ComposantModifie = true;
    }
    c.VerifChamp();
    // Called once more at the end, after the outlines may have gone and whichever scopes were
    // used.
    c.SetDiversFace();
    accept();
}
