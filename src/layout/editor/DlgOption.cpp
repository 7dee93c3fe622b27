/*
 * Edits the layout editor's options on tabbed pages. The constructor builds the pages, connects
 * the handlers and calls FormShow, which fills the controls from the global records Option and
 * OptionDossier. BitBtn1Click makes the reverse trip: it checks the numeric entries, writes the
 * controls into the same records and saves them. CasesOptions and DossiersOptions pair controls
 * with fields and serve both directions, while the other fields are copied by hand in both
 * methods, which must therefore agree on units and offsets.
 */
#include "layout/editor/DlgOption.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "editing/ControlesOption.h"
#include "editing/PasZoom.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/Option.h"
#include "layout/editor/TableCommandes.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

// Takes the bytes as UTF-8, as fromStdString does.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// The base class receives the two operations specific to this editor: resetting its option record
// and writing it.
TDlgOption::TDlgOption(QWidget* owner)
    : TDialogueOptions(owner, {[] { RAZOptionPerso(Option); }, EcrireOptionPerso})
{
    AjouterPageColonne("Préférences", [this](QWidget* page, QVBoxLayout* v) {
        CB200 = Coche(page, "CB200", "Piste à 45 °", v);
        CB205 = Coche(page, "CB205", "Bordures de carte à 45 °", v);
        CB210 = Coche(page, "CB210", "Confirmer avant suppression d'un objet", v);
        CB235 = Coche(page, "CB235", "Afficher le menu flottant Action avec le bouton droit", v);
        CB225 = Coche(page, "CB225", "Interdire la juxtaposition", v);
        CB230 = Coche(page, "CB230", "Editer dès le placement", v);
        CB240 = Coche(page, "CB240", "Réduire le chevelu après chaque déplacement", v);
        GroupeEditeur(page, v, Edit1, Button8);
    });
    AjouterPageColonne("Dossiers", [this](QWidget* page, QVBoxLayout* v) {
        // The group helpers receive the addresses of the member pointers and fill them in, so
        // these members may not be used before their page is built.
        GroupeDossiers(page, v, "Zoduv ( *.pv5 )", {{&Ltyp, "Ltyp", &Button100, "Button100"}});
        GroupeDossiers(page, v, "Riroreraz Dossiers 1 et 2 ( *.cps )",
                       {{&LEmp1, "LEmp1", &Button110, "Button110"}, {&LEmp2, "LEmp2", &Button120, "Button120"}});
        GroupeDossiers(page, v, "Netlist ( *.tra, *.net, *.cmp )", {{&LNet, "LNet", &Button130, "Button130"}});
        GroupeDossiers(page, v, "Usinage ( *.fao )", {{&LFao, "LFao", &Button140, "Button140"}});
    });
    // ---- "Couleurs"
    {
        auto* page = new QWidget;
        auto* grille = new QGridLayout(page);
        // The number n is the index in ColorPanel, which is shown from and read into ncolor; the
        // row and column only place the panel. Colour 8, for instance, sits in row 5. The calls
        // below cover 0 to 15 once each, so moving a panel is harmless but renumbering it would
        // attach a stored colour to another label.
        auto panneau = [&](int n, const char* libelle, int ligne, int colonne) {
            ColorPanel[static_cast<size_t>(n)] =
                PanneauCouleur(page, grille, n, QString::fromUtf8(libelle), ligne, colonne);
        };
        panneau(0, "Fond", 0, 0);
        panneau(1, "Piste côté cuivre", 1, 0);
        panneau(2, "Piste côté composant", 2, 0);
        panneau(3, "Grille", 3, 0);
        panneau(4, "Origine", 4, 0);
        panneau(8, "Connexion", 5, 0);
        panneau(9, "Bordure", 6, 0);
        panneau(13, "Surbrillance", 7, 0);
        panneau(14, "Titre imprimé", 8, 0);
        panneau(15, "Routage manuel", 9, 0);
        grille->addWidget(new QLabel(QStringLiteral("<b>Contour composant</b>"), page), 0, 2, 1, 2);
        panneau(5, "Normal + CMS côté composant", 1, 2);
        panneau(7, "CMS côté cuivre", 2, 2);
        grille->addWidget(new QLabel(QStringLiteral("<b>Pastille</b>"), page), 3, 2, 1, 2);
        panneau(6, "Normale", 4, 2);
        panneau(11, "CMS côté cuivre", 5, 2);
        panneau(12, "CMS côté composant", 6, 2);
        panneau(10, "Numéro", 7, 2);
        Button1 = new QPushButton(QStringLiteral("Défaut"), page);
        Button1->setObjectName(QStringLiteral("Button1"));
        Button1->setToolTip(QStringLiteral("Rétablir les couleurs d'origine"));
        grille->addWidget(Button1, 10, 0, 1, 2, Qt::AlignLeft);
        // Row 11 lies below the last one used and takes the spare height, which keeps the panels
        // packed at the top.
        grille->setRowStretch(11, 1);
        grille->setColumnStretch(4, 1);
        Pages->addTab(page, QStringLiteral("Couleurs"));
    }
    AjouterPageColonne("Affichage", [this](QWidget* page, QVBoxLayout* v) {
        CB300 = Coche(page, "CB300", "Dessiner les pistes en mode filaire", v);
        CB305 = Coche(page, "CB305", "Marquer les angles de pistes par un carré jaune", v);
        CB310 = Coche(page, "CB310", "Afficher la barre d'information en bas de la fenètre", v);
        CB320 = Coche(page, "CB320", "Afficher les marges de l'imprimante en pointillé", v);
        // The doubled ampersand displays a single one; alone, Qt would take it as a shortcut
        // marker.
        CB325 = Coche(page, "CB325", "Encadrer && écrire normalement les textes avec effet miroir", v);
        CB335 = Coche(page, "CB335", "Afficher les bulles d'aide", v);
        auto* g = new QGroupBox(QStringLiteral("Epaisseur des traits"), page);
        auto* gv = new QVBoxLayout(g);
        SN1 = Nombre(g, "SN1", "Bordure", "mm", 0, 5, true, gv);
        SN2 = Nombre(g, "SN2", "Contour fermé", "mm", 0, 5, true, gv);
        v->addWidget(g);
    });
    // ---- "Ouverture"
    {
        auto* page = new QWidget;
        auto* grille = new QGridLayout(page);
        auto* gCouches = new QGroupBox(QStringLiteral("Couches visibles"), page);
        auto* vc = new QVBoxLayout(gCouches);
        CV1 = Coche(gCouches, "CV1", "Côté cuivre", vc);
        CV2 = Coche(gCouches, "CV2", "Côté composants", vc);
        CV3 = Coche(gCouches, "CV3", "Pastille", vc);
        CV5 = Coche(gCouches, "CV5", "Trou", vc);
        CV6 = Coche(gCouches, "CV6", "Numéro", vc);
        CV11 = Coche(gCouches, "CV11", "Contour: Normal+CMS côté cuivre", vc);
        CV12 = Coche(gCouches, "CV12", "Contour: Normal+CMS côté composants", vc);
        CV13 = Coche(gCouches, "CV13", "Champ ( Texte )", vc);
        CV14 = Coche(gCouches, "CV14", "Vide côté composants", vc);
        grille->addWidget(gCouches, 0, 0, 2, 1);
        auto* gVue = new QGroupBox(QStringLiteral("Affichage"), page);
        auto* f = new QFormLayout(gVue);
        // Creates an empty list. FormShow adds the rows, and their positions are what the options
        // store.
        auto combo = [&](const char* nom, const char* libelle) {
            auto* c = new QComboBox(gVue);
            c->setObjectName(QString::fromLatin1(nom));
            f->addRow(QString::fromUtf8(libelle), c);
            return c;
        };
        CBZ = combo("CBZ", "Zoom:");
        CBA = combo("CBA", "Accrochage:");
        CBL = combo("CBL", "Largeur de piste:");
        CBG = combo("CBG", "Grille:");
        grille->addWidget(gVue, 0, 1);
        auto* autres = new QWidget(page);
        auto* va = new QVBoxLayout(autres);
        CB400 = Coche(autres, "CB400", "Afficher les règles", va);
        CB410 = Coche(autres, "CB410", "Dessiner la grille avec des lignes", va);
        grille->addWidget(autres, 1, 1, Qt::AlignTop);
        Pages->addTab(page, QStringLiteral("Ouverture"));
    }
    AjouterPageColonne("Piste", [this](QWidget* page, QVBoxLayout* v) {
        CB510 = Coche(page, "CB510", "Considérer la connexion routée si la piste n'est pas terminée", v);
        CB500 = Coche(page, "CB500", "Rétablir la connexion lors de la suppression d'une piste", v);
        auto* gs = new QGroupBox(QStringLiteral("Strap"), page);
        auto* vs = new QVBoxLayout(gs);
        SN40 = Nombre(gs, "SN40", "Diamètre", "mm", 0, 10, true, vs);
        SN41 = Nombre(gs, "SN41", "DTP", "mm", 0, 10, true, vs);
        v->addWidget(gs);
        auto* gt = new QGroupBox(QStringLiteral("Traversée"), page);
        auto* vt = new QVBoxLayout(gt);
        SN42 = Nombre(gt, "SN42", "Diamètre", "mm", 0, 10, true, vt);
        SN43 = Nombre(gt, "SN43", "DTP", "mm", 0, 10, true, vt);
        CB511 = Coche(gt, "CB511", "Définir un contour en forme de X", vt);
        v->addWidget(gt);
    });
    AjouterPageColonne("Edition", [this](QWidget* page, QVBoxLayout* v) {
        CB100 = Coche(page, "CB100", "Confirmer les opérations de copie", v);
        auto* g = new QGroupBox(QStringLiteral("Copier dans le presse-papier"), page);
        auto* gv = new QVBoxLayout(g);
        CB101 = Coche(g, "CB101", "Créer un fichier au format WMF", gv);
        CB102 = Coche(g, "CB102", "Créer un fichier au format EMF", gv);
        CB103 = Coche(g, "CB103", "Exporter en noir et blanc", gv);
        CB104 = Coche(g, "CB104", "Ignorer les connexions", gv);
        CB105 = Coche(g, "CB105", "Forcer le trou des pastilles en blanc", gv);
        v->addWidget(g);
    });
    AjouterPageColonne("Souris", [this](QWidget* page, QVBoxLayout* v) {
        auto* g = new QGroupBox(QStringLiteral("Action de la molette"), page);
        auto* gv = new QVBoxLayout(g);
        RBWheel0 = Radio(g, "RBWheel0", "Aucune", gv);
        RBWheel1 = Radio(g, "RBWheel1", "Réglage du zoom écran", gv);
        RBWheel2 = Radio(g, "RBWheel2", "Défilement horizontal et vertical", gv);
        // A plain factor, stored as typed, unlike the millimetre entries, which are scaled by 100.
        SNZoom = Nombre(g, "SNZoom", "Facteur de zoom", "", 0.1, 10, true, gv);
        v->addWidget(g);
        CB520 = Coche(page, "CB520", "Centrer sur le curseur de la souris", v);
        auto* gm = new QGroupBox(QStringLiteral("Menu du bouton droit"), page);
        auto* gmv = new QVBoxLayout(gm);
        CB530 = Coche(gm, "CB530", "Rester afficher au relachement", gmv);
        v->addWidget(gm);
    });
    AjouterPageColonne("Avancé", [this](QWidget* page, QVBoxLayout* v) {
        GroupeTextesVerticaux(page, v, RB1, RB2, RB3);
        auto* gg = new QGroupBox(QStringLiteral("Grille personnalisée"), page);
        auto* ggv = new QVBoxLayout(gg);
        SNG1 = Nombre(gg, "SNG1", "Valeur 1", "mm", 0.1, 10, true, ggv);
        SNG2 = Nombre(gg, "SNG2", "Valeur 2", "mm", 0.1, 10, true, ggv);
        // The default half pitch is 0.635 mm: two decimals would turn it into
        // 0.64 at the first OK.
        v->addWidget(gg);
        auto* ga = new QGroupBox(QStringLiteral("Accrochage personnalisé"), page);
        auto* gav = new QVBoxLayout(ga);
        SNA1 = Nombre(ga, "SNA1", "Valeur 1", "mm", 0.1, 10, true, gav);
        SNA2 = Nombre(ga, "SNA2", "Valeur 2", "mm", 0.1, 10, true, gav);
        // Done before FormShow sets the values, so that 0.635 appears with its third decimal.
        for (TSaisieNombre* n : {SNG1, SNG2, SNA1, SNA2})
            n->SetNbDecimale(3);
        v->addWidget(ga);
    });
    // ---- "Sauvegarde"
    AjouterPageSauvegarde({"CB600", "SN600", "CB610", "CB620", "SN620", "CB630", "Button600"},
                          {&CB600, &SN600, &CB610, &CB620, &SN620, &CB630, &LBak, &Button600});

    BoutonsBas({"BitBtn1", "BitBtn2", "BitBtn3", "Button7"}, {&BitBtn1, &BitBtn2, &BitBtn3, &Button7});

    for (QCheckBox* c : {CB225, CB230, CB235})
        connect(c, &QCheckBox::clicked, this, &TDlgOption::CB600Click);
    connect(CB300, &QCheckBox::clicked, this, &TDlgOption::CB300Click);
    CasesOuverture().Relier(this);
    for (QRadioButton* r : {RBWheel0, RBWheel1, RBWheel2})
        connect(r, &QRadioButton::clicked, this, &TDlgOption::RBWheelClick);
    connect(Button1, &QPushButton::clicked, this, &TDlgOption::Button1Click);
    connect(Button8, &QPushButton::clicked, this, &TDlgOption::Button8Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TDlgOption::BitBtn1Click);

    // Comes last because it touches controls from every page.
    FormShow();
}

// The page numbers are not tab positions: 2 opens the second tab, \"Dossiers\", 3 opens the third,
// \"Couleurs\", and any other value opens the first. Inserting a page before these shifts the tabs
// and requires a change here.
void TDlgOption::SetPage(int page)
{
    Pages->setCurrentIndex(page == 2 ? 1 : page == 3 ? 2 : 0);
}

// Fills every page from the records. The lists are cleared before being filled, so that calling
// this again does not double their rows, and the enabled states are worked out at the end, once
// the boxes they depend on are set.
void TDlgOption::FormShow()
{
    const TOption& o = Option;
    // Option is passed rather than o, because the table holds writable pointers to the fields and
    // o is const.
    MontrerCases(CasesOptions(Option));
    Edit1->setText(Q(o.editeur));

    // The folders keep their case: on this system two names that differ in
    // case are two folders.
    MontrerDossiers(DossiersOptions(OptionDossier));

    MontrerCouleurs(ColorPanel, o.ncolor);

    // The pairing is crossed: SN1 goes with largeur2 and SN2 with largeur1. BitBtn1Click reads
    // them back the same way, so both places must change together.
    SN1->SetValeurR(o.largeur2 / 100.0);
    SN2->SetValeurR(o.largeur1 / 100.0);

    CasesOuverture().Montrer(CouchesDemarrage(o));
    CBZ->clear();
    for (double z : PasZoom)
        CBZ->addItem(Q("x " + platform::FloatToStr(z)));
    CBL->clear();
    // Rows follow TabLargeur, so dem9 is an index into that table; TDlg132 uses it the same way
    // for its initial choice.
    for (int32_t l : TabLargeur)
        CBL->addItem(Q(platform::FloatToStr(l / 100.0) + " " + "mm"));
    CBA->clear();
    // Row i carries the caption of snapping choice i, which lets dem8 select it directly. The grid
    // list below does the same for dem10.
    for (int i = 0; i < 14; ++i) {
        std::string c;
        GetCaptionAccroFixe(i, c);
        CBA->addItem(Q(c));
    }
    CBG->clear();
    for (int i = 0; i < 13; ++i) {
        std::string c;
        GetCaptionGrilleFixe(i, c);
        CBG->addItem(Q(c));
    }
    // The rows must exist by now: an index cannot be selected in an empty list.
    CBZ->setCurrentIndex(o.dem7);
    CBA->setCurrentIndex(o.dem8);
    CBL->setCurrentIndex(o.dem9);
    CBG->setCurrentIndex(o.dem10);

    SN40->SetValeurR(o.strap_dia / 100.0);
    SN41->SetValeurR(o.strap_dtp / 100.0);
    SN42->SetValeurR(o.tra_dia / 100.0);
    SN43->SetValeurR(o.tra_dtp / 100.0);

    CocherUnParmi({RBWheel0, RBWheel1, RBWheel2}, o.Sou_Aw);
    SNZoom->SetValeurR(o.Sou_Kz);

    // methv counts from 1 and the list of buttons from 0, so a methv of 2 checks RB2, at position
    // 1.
    CocherUnParmi({RB1, RB2, RB3}, o.methv - 1);
    SNG1->SetValeurR(o.grille1 / 100.0);
    SNG2->SetValeurR(o.grille2 / 100.0);
    SNA1->SetValeurR(o.accro1 / 100.0);
    SNA2->SetValeurR(o.accro2 / 100.0);

    // The values follow the controls of the page from CB600 to CB630: flag, number, flag, flag,
    // number, flag.
    MontrerSauvegarde(m_sauvegarde, {o.bak_auto, o.bak_min, o.bak_sauto, o.bak_creer, o.bak_nom, o.bak_userep});

    // The handlers listen to clicked, which Qt does not emit for setChecked, so the dependent
    // controls are updated by hand here.
    CB305->setEnabled(!CB300->isChecked());
    CasesOuverture().ActiverChamp();
    RBWheelClick();
}

// ---- Handlers

void TDlgOption::CB600Click()
{
    ActiverSauvegarde(m_sauvegarde);
}

// Wireframe tracks exclude the marking of corners: checking CB300 clears and greys CB305.
// Unchecking it makes CB305 available again but does not bring its tick back.
void TDlgOption::CB300Click()
{
    if (CB300->isChecked())
        CB305->setChecked(false);
    CB305->setEnabled(!CB300->isChecked());
}

// Built from nine positional pointers in the same order as TDlg102::Cases, so both dialogs share
// the logic of TCasesCouches.
TCasesCouches TDlgOption::CasesOuverture() const
{
    return {CV1, CV2, CV3, CV5, CV6, CV11, CV12, CV13, CV14};
}

// One table for both directions: MontrerCases reads through the pointers and LireCases writes
// through them, so a new option needs a single entry here. The pointers lead into o, which must
// outlive the returned vector. The opening layers and the backup boxes are not in it, as they are
// handled separately.
std::vector<TCaseOption> TDlgOption::CasesOptions(TOption& o) const
{
    return {{CB200, &o.piste45},       {CB205, &o.bordure45},       {CB210, &o.conf_delete},
            {CB235, &o.popup},         {CB225, &o.juxtaposition},   {CB230, &o.modifier},
            {CB240, &o.chevelu},       {CB300, &o.segment_filaire}, {CB305, &o.angle},
            {CB310, &o.aff_status},    {CB320, &o.marge},           {CB325, &o.texte_rapide},
            {CB335, &o.hint},          {CB400, &o.regle},           {CB410, &o.dem11},
            {CB510, &o.guide_fait},    {CB500, &o.btn_connexion},   {CB511, &o.tra_contour},
            {CB100, &o.exp_confi},     {CB101, &o.exp_wmf},         {CB102, &o.exp_emf},
            {CB103, &o.exp_nb},        {CB104, &o.exp_con},         {CB105, &o.exp_bla},
            {CB520, &o.Sou_Zo},        {CB530, &o.Sou_Re}};
}

// Works like CasesOptions, but for the folder record. LBak belongs here although it sits on the
// backup page.
std::vector<TDossierOption> TDlgOption::DossiersOptions(TOptionDossier& d) const
{
    return {{Ltyp, &d.PV_RepTyp}, {LEmp1, &d.PV_RepEmp1}, {LEmp2, &d.PV_RepEmp2},
            {LNet, &d.PV_RepNet}, {LFao, &d.PV_RepFAO},   {LBak, &d.PV_RepBak}};
}

// The zoom factor matters only when the wheel controls the zoom, so the entry is greyed for the
// other two choices.
void TDlgOption::RBWheelClick()
{
    SNZoom->SetEnabled(RBWheel1->isChecked());
}

void TDlgOption::Button1Click()
{
    // The record's colours are reset at once: Cancel does not bring them back.
    RAZOptionCouleur(Option);
    // The panels must follow the reset, because OK reads them back and would otherwise store the
    // old colours again.
    MontrerCouleurs(ColorPanel, Option.ncolor);
}

void TDlgOption::Button8Click()
{
    ChoisirEditeur(this, Edit1);
}

// Works in three steps: check, store, save. A refused entry returns before any field has changed
// and leaves the dialog open. SN600 and SN620 are checked only while their box is ticked, since a
// greyed entry cannot be corrected by the user.
void TDlgOption::BitBtn1Click()
{
    // The entries that reach the zoom, the grid and the snapping are checked
    // too: a value typed out of range there would otherwise be stored as the
    // range's minimum without a word.
    if (!SaisiesValides({SN1, SN2, CB600->isChecked() ? SN600 : nullptr, CB620->isChecked() ? SN620 : nullptr, SN40,
                         SN41, SN42, SN43, SNZoom, SNG1, SNG2, SNA1, SNA2}))
        return;

    // This is the live record, not a copy, so each assignment below takes effect at once.
    TOption& o = Option;
    LireCases(CasesOptions(o));
    o.editeur = Edit1->text().toStdString();

    // Crossed as in FormShow. Lengths go back to hundredths of a millimetre: 0.8 becomes 80.
    o.largeur2 = platform::Round(SN1->GetValeurR() * 100);
    o.largeur1 = platform::Round(SN2->GetValeurR() * 100);

    // The counterpart of CouchesDemarrage in FormShow: the layer boxes become the startup fields
    // of the record.
    DefinirCouchesDemarrage(o, CasesOuverture().Lire());
    o.dem7 = CBZ->currentIndex();
    o.dem8 = CBA->currentIndex();
    o.dem9 = CBL->currentIndex();
    o.dem10 = CBG->currentIndex();

    o.strap_dia = platform::Round(SN40->GetValeurR() * 100);
    o.strap_dtp = platform::Round(SN41->GetValeurR() * 100);
    o.tra_dia = platform::Round(SN42->GetValeurR() * 100);
    o.tra_dtp = platform::Round(SN43->GetValeurR() * 100);

    o.Sou_Aw = ChoixUnParmi({RBWheel0, RBWheel1, RBWheel2});
    o.Sou_Kz = SNZoom->GetValeurR();

    // Back to counting from 1: the first button, position 0, is stored as 1.
    o.methv = ChoixUnParmi({RB1, RB2, RB3}) + 1;
    // Not rounded, unlike the lengths above: 0.635 mm is 63.5 hundredths, and rounding to 64 would
    // turn it into 0.64 mm.
    o.grille1 = SNG1->GetValeurR() * 100;
    o.grille2 = SNG2->GetValeurR() * 100;
    o.accro1 = SNA1->GetValeurR() * 100;
    o.accro2 = SNA2->GetValeurR() * 100;

    o.bak_auto = CB600->isChecked();
    o.bak_sauto = CB610->isChecked();
    o.bak_creer = CB620->isChecked();
    o.bak_userep = CB630->isChecked();
    // A greyed entry may hold anything: its field keeps its value unless the
    // entry reads as a number of its range.
    auto entier = [](const TSaisieNombre* n, int32_t& champ) {
        int32_t v = 0;
        // Text that is not an integer, or a number outside Min to Max, leaves champ alone. This
        // matters when the box is unticked, as the check at the top then skipped the entry.
        if (platform::TryStrToInt(n->E->text().toStdString(), v) && v >= n->Min() && v <= n->Max())
            champ = v;
    };
    entier(SN600, o.bak_min);
    entier(SN620, o.bak_nom);

    LireDossiers(DossiersOptions(OptionDossier));

    LireCouleurs(ColorPanel, o.ncolor);

    // Comes last, so that the options, folders and colours are all in their records before they
    // are saved.
    Enregistrer(true);
}

void TDlgOption::BitBtn3Click()
{
    OuvrirAide("LesOptions");
}
