/*
 * Previews the sheets of a schematic and prints them, with a choice of sheets, scale, colours and
 * kinds of object. A change of scope goes through ClickRB_1_2_3, which sets SetFolio and
 * FolioActif and redraws; the other options redraw directly. Preview and printing both work out a
 * scale and a shift, give them to ReglerDessinFolio and then draw through DessinerSurCanvas, so
 * the order of these two calls matters. BtnPrintClick goes through the set sheet by sheet, and
 * m_unJob and m_jobOuvert tell Imprimer1Folio whether to open, continue or close a job.
 */
#include "schematic/editor/Dial114.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/ApercuImpression.h"
#include "primitives/CanvasRecouvrement.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/Dial104.h"
#include "schematic/editor/Dial115.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/model/Schema.h"

using namespace platform;

using dialogue::Nomme;
using dialogue::Q;

TDlg114::TDlg114(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    setObjectName(QStringLiteral("TDlg114"));
    setWindowTitle(QStringLiteral("Imprimer"));
    // The sheet chooser and the page setup are both run through this member, so another function
    // can stand in for the modal loop.
    ExecuterDialogue = [](QDialog& d) { return d.exec(); };
    auto* principal = new QHBoxLayout(this);

    auto* gauche = new QVBoxLayout;
    principal->addLayout(gauche);
    // Widgets made without a parent are adopted by the dialog or their page when their layout is
    // installed on it, and are destroyed with it.
    LabelIm = Nomme(new QLabel, "Im");
    LabelIm->setFixedSize(CoteApercu, CoteApercu);
    gauche->addWidget(LabelIm);
    auto* navigation = new QHBoxLayout;
    SB1 = Nomme(new QToolButton, "SB1");
    SB1->setArrowType(Qt::LeftArrow);
    SB1->setToolTip(QStringLiteral("Feuille précédente"));
    SB2 = Nomme(new QToolButton, "SB2");
    SB2->setArrowType(Qt::RightArrow);
    SB2->setToolTip(QStringLiteral("Feuille suivante"));
    Label6 = Nomme(new QLabel, "Label6");
    navigation->addWidget(SB1);
    navigation->addWidget(Label6, 1, Qt::AlignCenter);
    navigation->addWidget(SB2);
    gauche->addLayout(navigation);
    Label7 = Nomme(new QLabel, "Label7");
    Label7->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label7->setVisible(false);
    gauche->addWidget(Label7);
    gauche->addStretch(1);

    auto* droite = new QVBoxLayout;
    principal->addLayout(droite);
    Pages = Nomme(new QTabWidget, "Pages");
    droite->addWidget(Pages);

    // The sheets.
    Portee = new TPorteeFeuilles(nullptr, sch, QStringLiteral("Toutes les feuilles"),
                                 QStringLiteral("Certaines feuilles"));
    RB100 = Portee->RB100;
    RB110 = Portee->RB110;
    RB120 = Portee->RB120;
    Btn120 = Portee->Btn120;
    Label100 = Portee->Label100;
    Label120 = Portee->Label120;
    // The chooser works on its own copy of the set; the selector's set changes on acceptance
    // alone, so cancelling keeps the earlier choice.
    Portee->ChoisirFeuilles = [this](TSetFolio& set) {
        TDlg115 dlg(this, *Sch);
        dlg.SetFolio = set;
        if (ExecuterDialogue(dlg) != QDialog::Accepted)
            return false;
        set = dlg.SetFolio;
        return true;
    };
    // The scope becomes a number: 1 for the visible sheet, 2 for all sheets, 3 for a chosen set.
    Portee->Change = [this] { ClickRB_1_2_3(RB100->isChecked() ? 1 : RB110->isChecked() ? 2 : 3); };
    Pages->addTab(Portee, QStringLiteral("Feuilles"));

    // The printer, the scale and the colours.
    auto* configuration = new QWidget;
    auto* gc = new QVBoxLayout(configuration);
    Label5 = Nomme(new QLabel, "Label5");
    Label5->setWordWrap(true);
    Button4 = Nomme(new QPushButton(QStringLiteral("Configurer")), "Button4");
    Button2 = Nomme(new QPushButton(QStringLiteral("Mise en page")), "Button2");
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Button4);
    boutons->addWidget(Button2);
    gc->addWidget(Label5);
    gc->addLayout(boutons);
    gc->addWidget(CadreRadios(configuration, {},
                              {{&RB4, "RB4", QStringLiteral("Respecter la mise en page définie")},
                               {&RB5, "RB5", QStringLiteral("Adapter l'échelle à l'imprimante")}},
                              0));
    auto* couleurs = new QGroupBox;
    auto* gco = new QGridLayout(couleurs);
    RB6 = Nomme(new QRadioButton(QStringLiteral("En noir et blanc")), "RB6");
    RB7 = Nomme(new QRadioButton(QStringLiteral("Avec les couleurs actuelles")), "RB7");
    RB6->setChecked(true);
    Button3 = Nomme(new QPushButton(QStringLiteral("Couleurs")), "Button3");
    gco->addWidget(RB6, 0, 0);
    gco->addWidget(RB7, 1, 0);
    gco->addWidget(Button3, 1, 1);
    gc->addWidget(couleurs);
    gc->addStretch(1);
    Pages->addTab(configuration, QStringLiteral("Configuration"));

    // The kinds of object.
    auto* objets = new QWidget;
    auto* go = new QGridLayout(objets);
    CB1 = Nomme(new QCheckBox(QStringLiteral("Symbole")), "CB1");
    CB2 = Nomme(new QCheckBox(QStringLiteral("Bus, fil, jonction, label, entrée de bus")), "CB2");
    CB3 = Nomme(new QCheckBox(QStringLiteral("Texte & zone de texte")), "CB3");
    CB4 = Nomme(new QCheckBox(QStringLiteral("Ligne et rectangle")), "CB4");
    CB5 = Nomme(new QCheckBox(QStringLiteral("Bloc fonctionnel")), "CB5");
    CB6 = Nomme(new QCheckBox(QStringLiteral("Tension")), "CB6");
    CB7 = Nomme(new QCheckBox(QStringLiteral("Courant")), "CB7");
    CB8 = Nomme(new QCheckBox(QStringLiteral("Extrémité carré des broches")), "CB8");
    CB20 = Nomme(new QCheckBox(QStringLiteral("Cadre repère")), "CB20");
    CB21 = Nomme(new QCheckBox(QStringLiteral("Cartouche")), "CB21");
    CB9 = Nomme(new QCheckBox(QStringLiteral("Image")), "CB9");
    int ligne = 0;
    for (QCheckBox* cb : {CB1, CB2, CB3, CB4, CB5, CB6, CB7, CB8}) {
        cb->setChecked(true);
        go->addWidget(cb, ligne++, 0, 1, 2);
    }
    Button6 = Nomme(new QPushButton(QStringLiteral("Tout")), "Button6");
    Button7 = Nomme(new QPushButton(QStringLiteral("Rien")), "Button7");
    go->addWidget(Button6, ligne, 0);
    go->addWidget(Button7, ligne++, 1);
    for (QCheckBox* cb : {CB20, CB21, CB9}) {
        cb->setChecked(true);
        go->addWidget(cb, ligne++, 0, 1, 2);
    }
    go->setRowStretch(ligne, 1);
    Pages->addTab(objets, QStringLiteral("Objets"));

    auto* bas = new QHBoxLayout;
    Button8 = Nomme(new QPushButton(QStringLiteral("Avancé...")), "Button8");
    BtnPrint = Nomme(new QPushButton(QStringLiteral("Imprimer")), "BtnPrint");
    BitBtn2 = Nomme(new QPushButton(QStringLiteral("Fermer")), "BitBtn2");
    BitBtn3 = Nomme(new QPushButton(QStringLiteral("Aide")), "BitBtn3");
    bas->addWidget(Button8);
    bas->addStretch(1);
    bas->addWidget(BtnPrint);
    bas->addWidget(BitBtn2);
    bas->addWidget(BitBtn3);
    droite->addLayout(bas);

    connect(RB120, &QRadioButton::clicked, this, [this] { ClickRB_1_2_3(3); });
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(); });
    connect(SB2, &QToolButton::clicked, this, [this] { SB2Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { ChangerStateAllCB(true); });
    connect(Button7, &QPushButton::clicked, this, [this] { ChangerStateAllCB(false); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    // Every option redraws the preview.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RB4, RB5, RB6, RB7, CB1, CB2, CB3, CB4, CB5,
                                                                     CB6, CB7, CB8, CB9, CB20, CB21})
        connect(b, &QAbstractButton::toggled, this, [this] {
            // Toggles made while the dialog is still hidden, such as those of the stored values,
            // draw nothing. FormShow draws once at its end instead.
            if (isVisible())
                DessinerApercu();
        });
    connect(BtnPrint, &QPushButton::clicked, this, [this] { BtnPrintClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("dlg_imprimer"); });
    FormShow();
}

TDlg114::~TDlg114()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

// Looks for the printer anew and sets what depends on it. ImprimanteAbsente must be up to date
// before DessinerApercu, which tests it. The warning in Label7 is shown here when there is no
// printer, and DessinerApercu then leaves it alone; with a printer, the preview decides what
// Label7 says.
void TDlg114::AfficherImprimante()
{
    ImprimanteAbsente = !LireImprimante();
    if (!ImprimanteAbsente) {
        std::string nom;
        GetNomImprimante(nom);
        Label5->setText(Q("( " + nom + " )"));
        RB5->setEnabled(true);
        BtnPrint->setEnabled(true);
    } else {
        Label5->setText(QStringLiteral("( Aucune imprimante connectée )"));
        Label7->setText(Label5->text());
        Label7->setVisible(true);
        RB5->setEnabled(false);
        BtnPrint->setEnabled(false);
    }
    setWindowTitle(QStringLiteral("Imprimer le schéma ") + Label5->text());
}

void TDlg114::FormShow()
{
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    AfficherImprimante();
    // Fitting needs a printer.
    if (ImprimanteAbsente && RB5->isChecked())
        RB4->setChecked(true);
    Portee->Initialiser(TSetFolio{Sch->Dive.FActif});
    // With fewer than two sheets, a stored scope of all or chosen sheets goes back to the visible
    // one.
    if (Sch->ListFo.Count() < 2)
        RB100->setChecked(true);
    // Called whatever the read changed: it gives FolioActif and SetFolio their first values and
    // draws the first preview.
    ClickRB_1_2_3(RB110->isChecked() ? 2 : RB120->isChecked() ? 3 : 1);
}

void TDlg114::ClickRB_1_2_3(int choix)
{
    // Each change of scope brings the preview back to the sheet visible in the editor. The arrows
    // are of use for scopes 2 and 3, as scope 1 holds one sheet.
    FolioActif = Sch->Dive.FActif;
    SB1->setEnabled(choix != 1);
    SB2->setEnabled(choix != 1);
    // The selector's buttons keep Portee's set in step with the choice.
    if (choix == 1)
        Portee->SetFolio = TSetFolio{FolioActif};
    else if (choix == 2)
        Portee->SetFolio = Sch->ListFo.SetFolioTous();
    // Printing and the arrows read this copy, so it has to be taken after Portee's set has been
    // adjusted.
    SetFolio = Portee->SetFolio;
    Label120->setText(QString::fromStdString("( " + TexteSetFolio(SetFolio) + " )"));
    DessinerApercu();
}

void TDlg114::Btn120Click()
{
    Portee->Btn120Click();
}

void TDlg114::SB1Click()
{
    FolioActif = GetFolioPrecedent(SetFolio, FolioActif);
    DessinerApercu();
}

void TDlg114::SB2Click()
{
    FolioActif = GetFolioSuivant(SetFolio, FolioActif);
    DessinerApercu();
}

void TDlg114::Button2Click()
{
    TDlg104 dlg(this, *Sch);
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    // The sheets' dimensions are worked out again before the preview, which measures the page from
    // them.
    Sch->CalculerDimFolio();
    // The print command itself never marks the document: without this the
    // new page setup would be lost without a question at closing.
    if (MarquerModifie)
        MarquerModifie();
    DessinerApercu();
}

void TDlg114::Button3Click()
{
    // Without a function in OuvrirOptions the button does nothing; the preview is redrawn when
    // that function returns true.
    if (OuvrirOptions && OuvrirOptions(3))
        DessinerApercu();
}

void TDlg114::Button4Click()
{
    // The set-up keeps the scale mode chosen, and a PDF file keeps the
    // orientation the page had: Qt's set-up gives a file's page back in
    // portrait, and an A4 landscape sheet then printed at half its size.
    const platform::TPrinterOrientation orientation = Printer().Orientation();
    ConfigurerImprimante(this);
    if (Printer().VersFichier())
        Printer().DefinirOrientation(orientation);
    // The set-up may have changed the printer, so its state is read again before the preview
    // relies on it.
    AfficherImprimante();
    DessinerApercu();
}

void TDlg114::Button8Click()
{
    if (OuvrirOptions && OuvrirOptions(8))
        DessinerApercu();
}

void TDlg114::ChangerStateAllCB(bool coche)
{
    // CB20, CB21 and CB9 stand below the two buttons and keep their state.
    for (QCheckBox* cb : {CB1, CB2, CB3, CB4, CB5, CB6, CB7, CB8})
        cb->setChecked(coche);
    // Draws even when no box changed or the dialog is hidden, cases in which the toggled handlers
    // draw nothing.
    DessinerApercu();
}

// Fills PageV with the page to preview: the sheet's own page and margins under RB4, the printer's
// page when fitting or when the sheet does not exist.
void TDlg114::AffecterDimPageV(int32_t folio)
{
    const TFolio* f = Sch->GetFolio(folio);
    if (RB4->isChecked() && f) {
        PageV.X = f->DimPage.X;
        PageV.Y = f->DimPage.Y;
        PageV.mH = f->MargeH;
        PageV.mB = f->MargeB;
        PageV.mD = f->MargeD;
        PageV.mG = f->MargeG;
        // The sheet and the printer have separate enumerations with the same value names, so each
        // is qualified and converted by hand.
        PageV.Orient = f->Orient == ::poLandscape ? platform::poLandscape : platform::poPortrait;
    } else {
        ValeurImprimante(Printer().Orientation() == platform::poLandscape, true, PageV);
    }
}

// CB8 has no place here: it goes to ReglerDessinFolio, as a way of drawing and not a kind of
// object.
TChoixImpression TDlg114::Choix() const
{
    TChoixImpression c;
    c.Symbole = CB1->isChecked();
    c.Fil = CB2->isChecked();
    c.Texte = CB3->isChecked();
    c.Dessin = CB4->isChecked();
    c.Bloc = CB5->isChecked();
    c.Tension = CB6->isChecked();
    c.Courant = CB7->isChecked();
    c.Image = CB9->isChecked();
    c.CadreRepere = CB20->isChecked();
    c.Cartouche = CB21->isChecked();
    return c;
}

// The avant callback lets printing step in during the drawing; the preview leaves it out.
void TDlg114::DessinerSurCanvas(TCanvas& canvas, int32_t folio, const TAvantObjet& avant) const
{
    DessinerFolioExt(canvas, *Sch, folio, Choix(), avant);
}

namespace {

// A sheet is fitted by its working area; one read from a file without any
// is shown and printed at true scale instead.
bool AvecTravail(const TFolio* f)
{
    return f && f->DimTravail.X > 0 && f->DimTravail.Y > 0;
}

} // namespace

void TDlg114::DessinerApercu()
{
    Im = QImage(CoteApercu, CoteApercu, QImage::Format_RGB32);
    Im.fill(QColor(0xC0, 0xC0, 0xC0));
    {
        // The canvas has its own block, so that it is gone before Im is turned into a pixmap.
        TCanvasQt c(&Im);
        if (ImprimanteAbsente) {
            c.Font.Color = clBlack;
            c.Brush.Style = bsClear;
            c.TextOut(10, 20, "Aucune imprimante connectée");
        } else {
            // Sheets are counted from 0 inside and from 1 on screen.
            Label6->setText(QStringLiteral("Feuille %1").arg(FolioActif + 1));
            AffecterDimPageV(FolioActif);
            const TApercuPage a = MesurerApercu(PageV, CoteApercu);
            c.Pen = TPen{clBlack, 1, psSolid, pmCopy};
            c.Brush = TBrush{clWhite, bsSolid};
            c.Rectangle(0, 0, a.W, a.H);
            const TFolio* f = Sch->GetFolio(FolioActif);
            double s = 0;
            TPoint decal;
            if (RB5->isChecked() && AvecTravail(f)) {
                const int32_t mHp = a.Px(PageV.mH), mBp = a.Px(PageV.mB), mDp = a.Px(PageV.mD),
                              mGp = a.Px(PageV.mG);
                // The scale s is the number of pixels for 100 drawing units. With 400 pixels of
                // width, margins of 20 on each side and a working area of 18000, the width gives
                // 360 * 100 / 18000 = 2. The smaller of the two ratios is kept, so that both
                // directions fit.
                s = std::min(double(a.W - mGp - mDp) * 100 / f->DimTravail.X,
                             double(a.H - mHp - mBp) * 100 / f->DimTravail.Y);
                // Brings the start of the working area onto the preview's margin. With MargeG at
                // 1000, s at 2 and a margin of 20 pixels, the shift is 20 - 28 = -8, and a point
                // at 1400 lands on 28 - 8 = 20.
                decal = {mGp + Round((-f->MargeG - 400) * s / 100), mHp + Round((-f->MargeH - 400) * s / 100)};
            } else {
                // At true scale the page width fills the preview: 297 pixels for 29700 units give
                // s = 1. The lower bound of 1 keeps a page without width from dividing by zero.
                s = double(a.W) * 100 / std::max(1, PageV.X);
                decal = {-Round(4 * s), -Round(4 * s)};
            }
            // DessinerSurCanvas receives neither scale, shift nor colour mode, so they have to be
            // set before it is called.
            ReglerDessinFolio(s, decal, RB6->isChecked(), cvPP, 1, CB8->isChecked());
            {
                // A sheet of shapes by the hundred thousand on a picture a
                // few hundred pixels wide: filled by the canvas's own scan
                // converter, each pixel once, not stroked shape by shape.
                const TDessinEnNombre enNombre(c, FormesDuFolio(*Sch, FolioActif));
                // enNombre lives for this call alone; its block ends before FinirApercu draws on
                // the same canvas.
                DessinerSurCanvas(c, FolioActif);
            }
            // The printer's page is asked for in the orientation of the previewed page, so that
            // FinirApercu compares like with like.
            ValeurImprimante(PageV.Orient == platform::poLandscape, true, PageI);
            const TControleApercu r = FinirApercu(c, a, CoteApercu, CoteApercu, PageV, PageI, PageI, PageI);
            FeuilleTropPetite = r.FeuilleTropPetite;
            MargesTropPetites = r.MargesTropPetites;
            const std::string texte = TexteControleApercu(r);
            Label7->setText(Q(texte));
            // An empty text means nothing to report, and hides a warning left by an earlier
            // preview.
            Label7->setVisible(!texte.empty());
        }
    }
    LabelIm->setPixmap(QPixmap::fromImage(Im));
}

void TDlg114::AbandonnerJob()
{
    if (!m_jobOuvert)
        return;
    // Cleared before Abort, so that a failure there does not leave the job marked as open, and a
    // second call does nothing.
    m_jobOuvert = false;
    try {
        Printer().Abort();
    } catch (const std::exception&) {
        // The job is gone either way; what stopped it is told.
    }
}

// Prints one sheet, as a job of its own or as a page of the shared job when m_unJob is set. False
// tells BtnPrintClick to stop, after a failure or a cancellation. A sheet that does not exist
// returns true, so the others still go out.
bool TDlg114::Imprimer1Folio(int32_t folio)
{
    const TFolio* f = Sch->GetFolio(folio);
    if (!f)
        return true;
    TImprimante& p = Printer();
    try {
        LireImprimante();
        TPage page;
        ValeurImprimante(p.Orientation() == platform::poLandscape, false, page);
        double s = 0;
        TPoint decal;
        if (RB5->isChecked() && AvecTravail(f)) {
            const TPointCanvas papier = p.TaillePhysique(), bord = p.DecalagePhysique();
            // The unprintable border is taken off both sides: 4960 pixels with a border of 100
            // leave 4760, and a working area of 23800 gives s = 20. The smaller ratio is kept, as
            // in the preview.
            s = std::min(double(papier.X - 2 * bord.X) * 100 / f->DimTravail.X,
                         double(papier.Y - 2 * bord.Y) * 100 / f->DimTravail.Y);
            // The working area starts at the printer's origin: with MargeG at 1000 and s at 20 the
            // shift is -280, which brings a point at 1400 to 0.
            decal = {-Round((f->MargeG + 400) * s / 100), -Round((f->MargeH + 400) * s / 100)};
        } else {
            // The page's corner falls on the paper's, one unprintable margin
            // before the printer's origin (margins read before turning).
            p.DefinirOrientation(f->Orient == ::poLandscape ? platform::poLandscape : platform::poPortrait);
            // An inch holds 2540 hundredths of a millimetre, so a resolution of 600 gives 60000 /
            // 2540, about 23.6 pixels for 100 units.
            s = ResolutionImprimante * 100.0 / 2540;
            decal = {-Conversion_100mm_Imp(false, 400) - Conversion_100mm_Imp(false, page.mG),
                     -Conversion_100mm_Imp(false, 400) - Conversion_100mm_Imp(false, page.mH)};
        }
        ReglerDessinFolio(s, decal, RB6->isChecked(), cvIM, Option.MethodeV, CB8->isChecked());
        // The first sheet gives the job its title and opens it; later sheets of a shared job add a
        // page. The flag is set after CommencerImpression returns, so if that call throws,
        // AbandonnerJob has no job to abort.
        if (!m_jobOuvert) {
            p.DefinirTitre(f->Nom);
            p.DefinirDocument(Sch->FileName, "");
            CommencerImpression(p);
            m_jobOuvert = true;
        } else {
            p.NewPage();
        }
        TArretImpression arret;
        std::optional<TCanvasRecouvrement> recouvrement;
        // From SeuilRecouvrement shapes on, the sheet is drawn through a TCanvasRecouvrement, if
        // RecouvrementImprimante supplies the means; otherwise it goes straight to the printer's
        // canvas.
        if (FormesDuFolio(*Sch, folio) >= SeuilRecouvrement)
            if (const std::optional<TRecouvrement> feuille = RecouvrementImprimante(150))
                recouvrement.emplace(p.Canvas(), *feuille);
        DessinerSurCanvas(recouvrement ? static_cast<TCanvas&>(*recouvrement) : p.Canvas(), folio,
                          [&arret] { arret(); });
        // A sheet with its own job closes it here. A shared job stays open for the next sheet, and
        // BtnPrintClick closes it.
        if (!m_unJob) {
            m_jobOuvert = false;
            p.EndDoc();
        }
    } catch (const Exception& e) {
        // A job cut short is dropped, never put out half drawn.
        AbandonnerJob();
        Progression().Hide();
        // No PDF file chosen: the user's own choice, nothing to report.
        if (dynamic_cast<const EImpressionAnnulee*>(&e))
            return false;
        std::string nom;
        GetNomImprimante(nom);
        MessageAvertissement("Impression impossible sur l'imprimante " + nom + " :\n" + e.Message());
        return false;
    } catch (...) {
        // Other kinds of exception are not reported here: the job is dropped, the wait window
        // hidden, and the exception passed on to the caller.
        AbandonnerJob();
        Progression().Hide();
        throw;
    }
    // The sheets of one job share its wait window, up until the job is closed.
    if (!m_jobOuvert)
        Progression().Hide();
    return true;
}

void TDlg114::BtnPrintClick()
{
    int n = 0;
    // Counts the sheets of the set that exist, since the set may hold numbers without a sheet; the
    // upper bound itself is included.
    for (int32_t i = 0; i <= NombreFolioMax; ++i)
        if (SetFolio.Contient(i) && Sch->FolioValide(i))
            ++n;
    // Separate jobs would overwrite each other's file: one job, a page per sheet.
    m_unJob = Printer().VersFichier() && n > 1;
    // Sheets 0, 2 and 3 sent to a file make one job of three pages; sent to a printer they make
    // three jobs. The first sheet that returns false ends the loop.
    for (int32_t i = 0; i <= NombreFolioMax; ++i)
        if (SetFolio.Contient(i) && Sch->FolioValide(i) && !Imprimer1Folio(i))
            break;
    // Still open only for a shared job whose sheets all went through, as a failure has already
    // dropped the job in Imprimer1Folio.
    if (m_jobOuvert) {
        m_jobOuvert = false;
        try {
            Printer().EndDoc();
        } catch (const Exception& e) {
            Progression().Hide();
            // Stopped while its pages were written: the user's own choice.
            if (!dynamic_cast<const EImpressionAnnulee*>(&e))
                MessageAvertissement(e.Message());
        }
        Progression().Hide();
    }
    m_unJob = false;
}
