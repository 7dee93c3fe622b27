/*
 * Lets the user choose what to print of a layout, shows a small preview of the page and sends the
 * chosen faces to the printer. LireParametres copies the controls into the global records
 * ParamImpCAO and ParamImpPV, and both DessinerApercu and BtnPrintClick refresh them that way
 * before drawing. AfficherImprimante has to run before a full preview, because it sets
 * m_imprimante, PageImp and the printer margins. Centring shifts the layout itself, so the total
 * shift is kept in Decalage and undone by the destructor.
 */
#include "layout/output/widgets/Dial116.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

#include "foundation/EchecCommande.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/impression.h"
#include "layout/output/widgets/Dial104.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/ApercuImpression.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

using namespace platform;
using dialogue::Nomme;
using dialogue::Q;

namespace {

// The shapes of the board the preview draws, counted up to the number
// mode's threshold.
size_t FormesApercu(const TTypon& t)
{
    // The three board lists are counted whole, then components are added until the threshold is
    // reached. From there on the result only tells that the threshold is met, not the exact number
    // of shapes.
    size_t n = static_cast<size_t>(t.LSeg.Count()) + static_cast<size_t>(t.LTexte.Count())
               + static_cast<size_t>(t.LBor.Count());
    // A component counts as one plus its pads and its LCo and LAr entries: with 16 pads, 4 LCo and
    // no LAr it adds 21. A null entry adds nothing.
    for (int i = 0; i < t.LCom.Count() && n < FormesDessinEnNombre; ++i)
        if (const TComposant* k = t.LCom.GetComposant(i))
            n += 1 + static_cast<size_t>(k->LPa.Count()) + static_cast<size_t>(k->LCo.Count())
                 + static_cast<size_t>(k->LAr.Count());
    return n;
}

// Side in pixels of the square preview, shared by the label, the image and the page measurement so
// that they agree.
constexpr int TailleApercu = 297;

// W is a button class that can be built from a QString. The text is decoded as UTF-8, which the
// accented captions need.
template <class W>
W* Bouton(const char* texte, const char* nom)
{
    return Nomme(new W(QString::fromUtf8(texte)), nom);
}

} // namespace

// Builds the four tabs with their starting values first and connects the signals afterwards, so
// those values trigger no handler. FormShow comes last because it restores the controls, reads the
// printer and draws the preview, all of which need the finished dialog.
TDlg116::TDlg116(TTypon& typon, QWidget* parent) : QDialog(parent), Typon(typon)
{
    setObjectName("Dlg116");
    setWindowTitle("Imprimer le typon");
    FichierIni = GetFichierIni(FichierIniOptions);
    // Button2Click opens the page setup through this member, which by default blocks until that
    // dialog is closed.
    Executer = [](QDialog& d) { return d.exec(); };
    auto* principal = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    principal->addLayout(gauche);
    Apercu = Nomme(new QLabel, "Apercu");
    Apercu->setFixedSize(TailleApercu, TailleApercu);
    gauche->addWidget(Apercu);
    L7 = Nomme(new QLabel, "L7");
    L7->setStyleSheet("color: red; font-weight: bold;");
    Panel2 = Nomme(new QLabel, "Panel2");
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    gauche->addWidget(L7);
    gauche->addWidget(Panel2);
    gauche->addStretch(1);

    auto* droite = new QVBoxLayout;
    principal->addLayout(droite);
    PageControl1 = Nomme(new QTabWidget, "PageControl1");
    droite->addWidget(PageControl1);

    // "Sélection"
    auto* selection = new QWidget;
    auto* gs = new QVBoxLayout(selection);
    // The six radio buttons share one parent, where Qt would allow a single one to be checked. Two
    // groups keep the printed face and the surface-mount side as separate choices.
    auto* faces = new QButtonGroup(selection);
    RB1 = Bouton<QRadioButton>("Côté cuivre", "RB1");
    RB2 = Bouton<QRadioButton>("Côté composant", "RB2");
    RB3 = Bouton<QRadioButton>("Implantation", "RB3");
    RB4 = Bouton<QRadioButton>("Impression superposée", "RB4");
    RBCMSCu = Bouton<QRadioButton>("CMS côté cuivre", "RBCMSCu");
    RBCMSCo = Bouton<QRadioButton>("CMS côté composant", "RBCMSCo");
    for (QRadioButton* rb : {RB1, RB2, RB3, RB4}) faces->addButton(rb);
    auto* cms = new QButtonGroup(selection);
    cms->addButton(RBCMSCu);
    cms->addButton(RBCMSCo);
    RB1->setChecked(true);
    RBCMSCu->setChecked(true);
    // The choices that belong to the face above them stand set in under it.
    auto enRetrait = [gs](std::initializer_list<QAbstractButton*> boutons) {
        for (QAbstractButton* b : boutons) {
            auto* l = new QHBoxLayout;
            l->addSpacing(20);
            l->addWidget(b);
            gs->addLayout(l);
        }
    };
    gs->addWidget(RB1);
    gs->addWidget(RB2);
    gs->addWidget(RB3);
    enRetrait({RBCMSCu, RBCMSCo});
    gs->addWidget(RB4);
    CBsup1 = Bouton<QCheckBox>("Côté cuivre", "CBsup1");
    CBsup2 = Bouton<QCheckBox>("Côté composant", "CBsup2");
    CBSup3 = Bouton<QCheckBox>("Implantation côté cuivre", "CBSup3");
    CBSup4 = Bouton<QCheckBox>("Implantation côté composant", "CBSup4");
    enRetrait({CBsup1, CBsup2, CBSup3, CBSup4});
    gs->addStretch(1);
    PageControl1->addTab(selection, "Sélection");

    // "Configuration"
    auto* configuration = new QWidget;
    auto* gc = new QVBoxLayout(configuration);
    RB100 = Bouton<QRadioButton>("Respecter la mise en page définie", "RB100");
    RB100->setChecked(true);
    // An auto-exclusive radio button standing alone cannot be unchecked by a click; without the
    // property this one toggles like a check box.
    RB100->setAutoExclusive(false);
    Button2 = Bouton<QPushButton>("Mise en page", "Button2");
    Button4 = Bouton<QPushButton>("Configurer", "Button4");
    Label5 = Nomme(new QLabel, "Label5");
    gc->addWidget(RB100);
    gc->addWidget(Button2);
    gc->addWidget(Button4);
    gc->addWidget(Label5);
    auto* couleurs = new QButtonGroup(configuration);
    RB6 = Bouton<QRadioButton>("En noir et blanc", "RB6");
    RB7 = Bouton<QRadioButton>("Avec les couleurs actuelles", "RB7");
    couleurs->addButton(RB6);
    couleurs->addButton(RB7);
    RB6->setChecked(true);
    Button3 = Bouton<QPushButton>("Couleurs", "Button3");
    gc->addWidget(RB6);
    gc->addWidget(RB7);
    gc->addWidget(Button3);
    gc->addStretch(1);
    PageControl1->addTab(configuration, "Configuration");

    // "Titre"
    auto* titre = new QWidget;
    auto* gt = new QVBoxLayout(titre);
    auto* positions = new QButtonGroup(titre);
    RB8 = Bouton<QRadioButton>("Pas de titre", "RB8");
    RB9 = Bouton<QRadioButton>("Titre en haut", "RB9");
    RB10 = Bouton<QRadioButton>("Titre en bas", "RB10");
    for (QRadioButton* rb : {RB8, RB9, RB10}) {
        positions->addButton(rb);
        gt->addWidget(rb);
    }
    RB8->setChecked(true);
    CB11 = Bouton<QCheckBox>("Titre du typon", "CB11");
    CB12 = Bouton<QCheckBox>("Date", "CB12");
    CB13 = Bouton<QCheckBox>("Heure", "CB13");
    for (QCheckBox* cb : {CB11, CB12, CB13}) gt->addWidget(cb);
    Button5 = Bouton<QPushButton>("Changer le titre", "Button5");
    gt->addWidget(Button5);
    gt->addStretch(1);
    PageControl1->addTab(titre, "Titre");

    // "Avancé"
    auto* avance = new QWidget;
    auto* ga = new QVBoxLayout(avance);
    CB20 = Bouton<QCheckBox>("Lisser et arrondir les angles de piste", "CB20");
    CB21 = Bouton<QCheckBox>("Imprimer à l'échelle 1", "CB21");
    CB21->setChecked(true);
    SN1 = SaisieNommee("SN1", "Echelle d'impression", "", mReal, 0.1, 10, 1);
    SN1->SetAfficherT2(false);
    SN1->SetSizeText(130);
    SN1->SetValeurR(1);
    // The scale entry follows CB21: it is open only while printing at scale 1 is switched off.
    SN1->SetEnabled(false);
    ga->addWidget(CB20);
    ga->addWidget(CB21);
    ga->addWidget(SN1);
    auto* methode = new QGroupBox(QString::fromUtf8("Méthode d'impresssion des textes verticaux"));
    auto* gm = new QVBoxLayout(methode);
    RB400 = Bouton<QRadioButton>("1 -  Verticale directe", "RB400");
    RB401 = Bouton<QRadioButton>("2 - Surface virtuelle, transfert direct", "RB401");
    RB402 = Bouton<QRadioButton>("3 - Surface virtuelle, transfert pixel", "RB402");
    for (QRadioButton* rb : {RB400, RB401, RB402}) gm->addWidget(rb);
    RB400->setChecked(true);
    ga->addWidget(methode);
    CB22 = Bouton<QCheckBox>("Imprimer les bordures", "CB22");
    CB23 = Bouton<QCheckBox>("Imprimer les trous des pastilles", "CB23");
    CB25 = Bouton<QCheckBox>("Imprimer les plans de masse vides", "CB25");
    CB24 = Bouton<QCheckBox>("Imprimer les numéros des pastilles", "CB24");
    for (QCheckBox* cb : {CB22, CB23, CB25}) cb->setChecked(true);
    for (QCheckBox* cb : {CB22, CB23, CB25, CB24}) ga->addWidget(cb);
    Button1 = Bouton<QPushButton>("Centrer le typon dans la page", "Button1");
    ga->addWidget(Button1);
    ga->addStretch(1);
    PageControl1->addTab(avance, "Avancé");

    auto* boutons = new QHBoxLayout;
    BtnPrint = Bouton<QPushButton>("Imprimer", "BtnPrint");
    BtnFermer = Bouton<QPushButton>("Fermer", "BtnFermer");
    BitBtn3 = Bouton<QPushButton>("Aide", "BitBtn3");
    boutons->addStretch(1);
    boutons->addWidget(BtnPrint);
    boutons->addWidget(BtnFermer);
    boutons->addWidget(BitBtn3);
    droite->addLayout(boutons);

    // FormCreate
    ParamImpPV.Face = fCu;
    ParamImpPV.FaceCMS = fCu;
    CB20->setChecked(OptionDessinPV.arrondir_angle);

    // The toggled signal also reports changes made from code, unlike clicked. A change of choice
    // emits it twice, once for the button released and once for the one pressed; testing the state
    // keeps a single run.
    for (QRadioButton* rb : {RB1, RB2, RB3, RB4})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RB1_4Click();
        });
    for (QRadioButton* rb : {RBCMSCu, RBCMSCo})
        connect(rb, &QRadioButton::clicked, this, [this] {
            LireParametres();
            DessinerApercu();
        });
    // The list type is spelled out because check boxes and radio buttons have different pointer
    // types, from which the compiler could not deduce a common one.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{CBsup1, CBsup2, CBSup3, CBSup4, RB100, RB6, RB7,
                                                                     RB8, RB9, RB10, CB11, CB12, CB13, CB22, CB23,
                                                                     CB24, CB25})
        connect(b, &QAbstractButton::clicked, this, [this] { DessinerApercu(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { DessinerApercu(); });
    connect(CB21, &QCheckBox::clicked, this, [this] { CB21Click(); });
    SN1->OnChange = [this](QObject*) { SN1Change(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Btn_Titre(); });
    connect(BtnPrint, &QPushButton::clicked, this, [this] { BtnPrintClick(); });
    // Closing counts as accepting; the destructor stores the choices in either case.
    connect(BtnFermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("dlg_imprimer"); });
    FormShow();
}

TDlg116::~TDlg116()
{
    // Done while the child controls still exist, since Qt deletes them after this body has run.
    EcrireDlgControle(this, FichierIni);
    OptionDessinPV.arrondir_angle = CB20->isChecked();
    // Puts the layout back where it was before centring. After shifts of (500, -200) and (20, 0),
    // Decalage is (520, -200) and the layout moves by (-520, 200).
    if (Decalage.X != 0 || Decalage.Y != 0) Typon.Deplacer({-Decalage.X, -Decalage.Y});
}

void TDlg116::AfficherImprimante()
{
    // Read again at each call, because the page setup and the printer configuration can both
    // change what was measured before. The other members set below are used by the preview only
    // while this flag is true.
    m_imprimante = LireImprimante();
    if (m_imprimante) {
        std::string nom;
        GetNomImprimante(nom);
        Label5->setText(Q("( " + nom + " )"));
        setWindowTitle("Imprimer le typon " + Label5->text());
        BtnPrint->setEnabled(true);
        InitialiserPageImp(Typon.Div->Feuille->Orient == 1, PageImp);
        // The four values are in the order in which DessinerApercu copies them to mH, mB, mD and
        // mG.
        AffecterMargeImprimante(m_margesImp[0], m_margesImp[1], m_margesImp[2], m_margesImp[3], true);
    } else {
        setWindowTitle("Imprimer le typon  ( Aucune imprimante connectée )");
        Label5->setText("( Aucune imprimante connectée )");
        // This message stays on display because DessinerApercu leaves L7 alone while there is no
        // printer.
        L7->setText("( Aucune imprimante connectée )");
        L7->setVisible(true);
        BtnPrint->setEnabled(false);
    }
}

void TDlg116::FormShow()
{
    // The restore comes first, since the enabled states below depend on the restored choices.
    LireDlgControle(this, FichierIni);
    // Set again after the restore, so the program's drawing option wins over the value stored with
    // the dialog.
    CB20->setChecked(OptionDessinPV.arrondir_angle);
    RBCMSCu->setEnabled(RB3->isChecked());
    RBCMSCo->setEnabled(RB3->isChecked());
    for (QCheckBox* cb : {CBsup1, CBsup2, CBSup3, CBSup4}) cb->setEnabled(RB4->isChecked());
    SN1->SetEnabled(!CB21->isChecked());
    // The printer has to be read before the parameters and the preview, which depends on
    // m_imprimante and the measured margins.
    AfficherImprimante();
    LireParametres();
    DessinerApercu();
}

std::string TDlg116::TexteTitre() const
{
    // A part that is not ticked becomes an empty string, and separators are placed only between
    // parts that hold text. "Carte" with the time alone gives "Carte / 14h05"; a ticked but empty
    // title gives just "14h05".
    const std::string titre = CB11->isChecked() ? Typon.Div->Feuille->Titre.Text : std::string();
    const std::string date =
        CB12->isChecked() ? QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()
                          : std::string();
    // The quoted h is literal text and not an hour field, so five past nine is written 09h05.
    const std::string heure = CB13->isChecked() ? QTime::currentTime().toString("hh'h'mm").toStdString() : std::string();
    std::string r = titre;
    if (!titre.empty() && (!date.empty() || !heure.empty())) r += " / ";
    r += date;
    if (!date.empty() && !heure.empty()) r += " / ";
    return r + heure;
}

// Copies the controls into the global printing records. AvecMessage decides whether an invalid
// scale is reported to the user; the preview reads silently, as it is redrawn while the user is
// still typing.
void TDlg116::LireParametres(bool AvecMessage)
{
    ParamImpPV.Lisser = CB20->isChecked();
    ParamImpCAO.NB = RB6->isChecked();
    ParamImpCAO.MethodeV = RB401->isChecked() ? 2 : RB402->isChecked() ? 3 : 1;
    // Neutral values come first, so that an invalid scale leaves 1 and a missing printer leaves no
    // offset, with nothing carried over from an earlier reading.
    ParamImpCAO.Zoom = 1;
    ParamImpCAO.Decal = {0, 0};
    if (LireImprimante()) {
        // The page is shifted by 7.62 mm (three pitches) up and left, and
        // the printer's canvas starts at its printable area.
        const int32_t decalage = Conversion_100mm_Imp(false, 762);
        TPointCanvas physique{0, 0};
        // If the printer cannot give its physical offset, physique stays at zero and only the 7.62
        // mm shift is applied.
        try {
            physique = Printer().DecalagePhysique();
        } catch (const EPrinterError&) {
        }
        // Both parts are in printer dots. At 600 dots per inch 7.62 mm is 180 dots, so a physical
        // offset of 100 gives -280.
        ParamImpCAO.Decal = {-decalage - physique.X, -decalage - physique.Y};
    }
    if (!CB21->isChecked() && SN1->ValeurValide(AvecMessage)) ParamImpCAO.Zoom = SN1->GetValeurR();
    ParamImpPV.Bordure = CB22->isChecked();
    ParamImpPV.PMVide = CB25->isChecked();
    // Superposed printing also ends up with fCu here; BtnPrintClick then sets the face of each
    // layer itself.
    ParamImpPV.Face = RB2->isChecked() ? fCo : RB3->isChecked() ? fIm : fCu;
    ParamImpPV.FaceCMS = RBCMSCu->isChecked() ? fCu : fCo;
    ParamImpPV.Pastille.Trou = CB23->isChecked();
    ParamImpPV.Pastille.Num = CB24->isChecked();
    ParamImpPV.Pastille.ColorNo = OptionDessinPV.ncolor[6];
    ParamImpPV.Pastille.ColorCu = OptionDessinPV.ncolor[11];
    ParamImpPV.Pastille.ColorCo = OptionDessinPV.ncolor[12];
    ParamImpPV.Pastille.ColorNu = OptionDessinPV.ncolor[10];
    ParamImpPV.Titre.Text = TexteTitre();
    ParamImpPV.Titre.Pos = RB9->isChecked() ? tHaut : RB10->isChecked() ? tBas : tNone;
}

// Redraws the whole preview from the current controls. It also updates the enabled state of the
// title controls, the warning and the title panel, so handlers need only this one call.
void TDlg116::DessinerApercu()
{
    const bool titre = RB9->isChecked() || RB10->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{CB11, CB12, CB13}) w->setEnabled(titre);
    // The title can be edited only if a position is chosen and the owner of the dialog has
    // supplied the callback.
    Button5->setEnabled(titre && ChangerTitre);
    Im = QImage(TailleApercu, TailleApercu, QImage::Format_RGB32);
    Im.fill(QColor(192, 192, 192));
    FeuilleTropPetite = MargesTropPetites = false;
    {
        // The canvas lives in this block so that it is finished with Im before the image is turned
        // into a pixmap below.
        TCanvasQt c(&Im);
        if (!m_imprimante) {
            c.Font.Color = clBlack;
            c.Brush.Style = bsClear;
            c.TextOut(10, 20, "Aucune imprimante connectée");
        } else {
            // Needed before the scale and the title text are used, since both are taken from the
            // global records.
            LireParametres();
            const T1Feuille& f = *Typon.Div->Feuille;
            TPage page;
            // A sheet dimension of zero or less is raised to 1 so that the page can be measured.
            page.X = std::max(1, f.DimPage.X);
            page.Y = std::max(1, f.DimPage.Y);
            page.mH = f.MargeH;
            page.mB = f.MargeB;
            page.mD = f.MargeD;
            page.mG = f.MargeG;
            page.Orient = f.Orient == 1 ? poLandscape : poPortrait;
            const TApercuPage a = MesurerApercu(page, TailleApercu);
            const int32_t wpx = a.W, hpx = a.H;
            // K is in pixels per hundredth of a millimetre: with K at 0.01, one millimetre takes
            // one pixel and the three-pitch shift below is Round(7.62), that is 8 pixels.
            const double pas = a.K * 100; // pixels per millimetre at scale 1

            c.Pen = TPen{clBlack, 1, psSolid, pmCopy};
            c.Brush = TBrush{clWhite, bsSolid};
            c.Rectangle(0, 0, wpx, hpx);

            // The global drawing records are replaced whole, so settings left by another drawing
            // cannot leak into the preview.
            ParamExtCAO = TParamExtCAO{};
            // The print scale enlarges the drawing but not the page shift on the next line, just
            // as LireParametres leaves Decal independent of Zoom.
            ParamExtCAO.Pas = pas * ParamImpCAO.Zoom;
            ParamExtCAO.Decal = {-Round(pas * 3 * 2.54), -Round(pas * 3 * 2.54)};
            ParamExtCAO.NB = RB6->isChecked();
            ParamExtCAO.CVdest = cvPP;
            ParamExtCAO.Trait = 1;
            // The preview uses method 1 for vertical texts whatever is chosen; the choice of RB400
            // to RB402 goes only to ParamImpCAO.
            ParamExtCAO.MethodeV = 1;
            ParamExtCAO.Fond_Color = clWhite;
            ParamExtCAO.Contour.Couleur = OptionDessinPV.ncolor[5];
            ParamExtCAO.Contour.Largeur = OptionDessinPV.largeur1;
            ParamExtPV = TParamExtPV{};
            if (RB4->isChecked()) {
                // Faces are combined as bits, so several layers show in one drawing. With CBsup1
                // and CBSup4 ticked, Face is sfCu | sfIm and FaceCMS is sfCo: either silkscreen
                // box turns sfIm on, and FaceCMS tells which sides' components go with it.
                ParamExtPV.Face = static_cast<TSetFace>((CBsup1->isChecked() ? sfCu : 0) |
                                                        (CBsup2->isChecked() ? sfCo : 0) |
                                                        (CBSup3->isChecked() || CBSup4->isChecked() ? sfIm : 0));
                ParamExtPV.FaceCMS = static_cast<TSetFace>((CBSup3->isChecked() ? sfCu : 0) |
                                                           (CBSup4->isChecked() ? sfCo : 0));
            } else {
                // Turns the single face into a set of one by using its number as a bit position: a
                // face numbered 1 gives the set 2.
                ParamExtPV.Face = static_cast<TSetFace>(1u << ParamImpPV.Face);
                ParamExtPV.FaceCMS = static_cast<TSetFace>(1u << ParamImpPV.FaceCMS);
            }
            ParamExtPV.Bordure = CB22->isChecked();
            ParamExtPV.PmVide = CB25->isChecked();
            ParamExtPV.Champ = true;
            ParamExtPV.Pastille.Trou = CB23->isChecked();
            ParamExtPV.Pastille.Numero = CB24->isChecked();
            ParamExtPV.Pastille.ColorNo = OptionDessinPV.ncolor[6];
            ParamExtPV.Pastille.ColorCu = OptionDessinPV.ncolor[11];
            ParamExtPV.Pastille.ColorCo = OptionDessinPV.ncolor[12];
            ParamExtPV.Pastille.ColorNu = OptionDessinPV.ncolor[10];
            ParamExtPV.Pastille.ColorTr = clWhite;
            ParamExtPV.Contour.FaceCu = OptionDessinPV.ncolor[7];
            ParamExtPV.Contour.FaceCo = OptionDessinPV.ncolor[5];
            // Keeps parts of the board lying beyond the sheet from being drawn on the grey around
            // it.
            c.SetClipRect({0, 0, wpx, hpx});
            {
                // A board of a million tracks fits in the preview's few
                // hundred pixels: drawn as the window draws such a board.
                const TDessinEnNombre enNombre(c, FormesApercu(Typon));
                // Read while enNombre is alive, because that object sets the canvas's mode from
                // the shape count.
                ParamExtPV.Pastille.ParChiffres = c.DessinEnNombre();
                DessinerTyponExt(c, Typon);
            }
            // The clip is lifted before the page is finished and the title written.
            c.ResetClip();

            TPage margesImp;
            margesImp.mH = m_margesImp[0];
            margesImp.mB = m_margesImp[1];
            margesImp.mD = m_margesImp[2];
            margesImp.mG = m_margesImp[3];
            const TControleApercu controle =
                FinirApercu(c, a, TailleApercu, TailleApercu, page, page, PageImp, margesImp);
            // Kept in members so that the warning text can be set after the canvas block has
            // ended.
            FeuilleTropPetite = controle.FeuilleTropPetite;
            MargesTropPetites = controle.MargesTropPetites;
            if (titre) {
                const TPolice& police = f.Titre.Police;
                // At preview scale a small title can round to a height of 0, so it gets at least
                // one pixel.
                const int32_t h = std::max(1, a.Px(police.Haut));
                c.Font.Name = police.Nom;
                c.Font.Style = police.Style;
                c.Font.Height = h;
                c.Font.Escapement = 0;
                c.Font.Color = RB6->isChecked() ? clBlack : police.Color;
                c.Brush.Style = bsClear;
                c.TextAlign = AlignCentre | AlignHaut;
                // The text is anchored at its top, so a bottom title starts one text height above
                // the edge: a page 297 pixels high with a height of 5 puts it at 292.
                c.TextOut(wpx / 2, RB9->isChecked() ? 0 : hpx - h, ParamImpPV.Titre.Text);
            }
        }
    }
    // Without a printer this is skipped, which leaves the message set by AfficherImprimante in
    // place.
    if (m_imprimante) {
        L7->setText(Q(TexteControleApercu({FeuilleTropPetite, MargesTropPetites})));
        L7->setVisible(FeuilleTropPetite || MargesTropPetites);
    }
    Panel2->setText(titre ? Q(ParamImpPV.Titre.Text) : QString());
    Apercu->setPixmap(QPixmap::fromImage(Im));
}

void TDlg116::RB1_4Click()
{
    LireParametres();
    // The surface-mount side applies to the silkscreen alone and the four layer boxes to
    // superposed printing alone.
    RBCMSCu->setEnabled(RB3->isChecked());
    RBCMSCo->setEnabled(RB3->isChecked());
    for (QCheckBox* cb : {CBsup1, CBsup2, CBSup3, CBSup4}) cb->setEnabled(RB4->isChecked());
    DessinerApercu();
}

void TDlg116::CB21Click()
{
    SN1->SetEnabled(!CB21->isChecked());
    DessinerApercu();
}

void TDlg116::SN1Change()
{
    DessinerApercu();
}

void TDlg116::Button1Click()
{
    TPoint d;
    Typon.Centrer(d);
    // Shifts add up over repeated clicks, since the destructor undoes them all in one move. The
    // additions are the checked ones.
    Decalage = {AjouterVerifie(Decalage.X, d.X), AjouterVerifie(Decalage.Y, d.Y)};
    DessinerApercu();
}

void TDlg116::Button2Click()
{
    T1Feuille& f = *Typon.Div->Feuille;
    TDlg104 dlg(f, this);
    // The page setup writes into the document's own sheet on OK, so only an accepted dialog marks
    // the document as modified.
    if (Executer(dlg) != QDialog::Accepted) return;
    if (MarquerModifie) MarquerModifie();
    // The new sheet may have another orientation, on which the printer's page and margins depend.
    AfficherImprimante();
    DessinerApercu();
}

void TDlg116::Button3Click()
{
    // The callback is optional, and a false result means there is nothing to redraw.
    if (ChoisirCouleurs && ChoisirCouleurs()) DessinerApercu();
}

void TDlg116::Button4Click()
{
    ConfigurerImprimante(this);
    // The configuration may have changed the printer or its paper, so everything measured from it
    // is read again.
    AfficherImprimante();
    DessinerApercu();
}

void TDlg116::Btn_Titre()
{
    if (!ChangerTitre || !ChangerTitre()) return;
    if (MarquerModifie) MarquerModifie();
    DessinerApercu();
}

void TDlg116::BtnPrintClick()
{
    // This reading reports an invalid scale; the later ones are silent, so the user is told once.
    LireParametres(true);
    TImprimante& imprimante = Printer();
    imprimante.DefinirOrientation(Typon.Div->Feuille->Orient == 1 ? poLandscape : poPortrait);
    // The orientation may move the printable area.
    LireParametres();
    struct TCouche {
        QCheckBox* Case;
        TFace Face;
        TFace FaceCMS;
    };
    // One row for each layer box, in printing order: the copper and component sides, then the two
    // silkscreens. FaceCMS is used only in the fIm rows.
    const TCouche couches[] = {
        {CBsup1, fCu, fCu}, {CBsup2, fCo, fCu}, {CBSup3, fIm, fCu}, {CBSup4, fIm, fCo}};
    const bool superpose = RB4->isChecked();
    // Checked before a job is opened, so an empty choice produces no blank page.
    if (superpose && !CBsup1->isChecked() && !CBsup2->isChecked() && !CBSup3->isChecked() && !CBSup4->isChecked()) {
        MessageAvertissement("Précisez ce qu'il faut imprimer.");
        return;
    }
    try {
        if (superpose) {
            // With NewPage false, ImprimerTypon draws into the job opened here, which puts all the
            // ticked layers on the same sheet.
            ParamImpCAO.NewPage = false;
            imprimante.DefinirTitre(Typon.NomFichier);
            imprimante.DefinirDocument(Typon.NomFichier, "-superposition");
            // Opened outside the inner try: if opening fails or is cancelled, there is no job of
            // this method to abort.
            CommencerImpression(imprimante);
            try {
                for (const TCouche& c : couches) {
                    if (!c.Case->isChecked()) continue;
                    ParamImpPV.Face = c.Face;
                    if (c.Face == fIm) ParamImpPV.FaceCMS = c.FaceCMS;
                    ImprimerTypon(Typon);
                }
            } catch (...) {
                // A failed layer drops the whole job, including layers already drawn; the
                // exception then goes on to the outer handlers, which inform the user.
                imprimante.Abort();
                throw;
            }
            imprimante.EndDoc();
        } else {
            // Here ImprimerTypon opens and closes the job itself, and drops it on failure, so no
            // cleanup is needed at this level.
            ParamImpCAO.NewPage = true;
            ImprimerTypon(Typon);
        }
    } catch (const EImpressionAnnulee&) {
        // No PDF file chosen: the user's own choice, nothing to report.
        Progression().Hide();
        // The layer loop may have changed the face in ParamImpPV, so the records are set back to
        // what the controls show on this way out too.
        LireParametres();
        return;
    } catch (...) {
        // Anything else, memory running out included, is told.
        Progression().Hide();
        // The current exception is passed on as such, so that one handler can word the message for
        // different kinds of failure.
        MessageAvertissement(TexteEchec(std::current_exception()));
        LireParametres();
        return;
    }
    Progression().Hide();
    // The face and surface-mount choice as the controls show them.
    LireParametres();
}
