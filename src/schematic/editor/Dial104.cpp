/*
 * Edits page format, margins and frame model on a private TFolio, then copies it over the chosen
 * sheets. The constructor builds the controls, connects them and ends with FormShow, which loads
 * the copy from the active sheet and the controls from the copy. OKClick checks the numbers, then
 * ValeursValide writes the controls into the copy and compares the page with the printer. The
 * schematic's sheets are written only after both succeed. The frame settings dialog is handed the
 * same copy.
 */
#include "schematic/editor/Dial104.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/TypesDocuments.h"
#include "primitives/impression0.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial115.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/ImpressionDR.h"
#include "schematic/editor/dial124.h"
#include "schematic/model/Schema.h"

namespace {

// The frame models a sheet may take (TFolio::SetModele).
constexpr int NombreModeles = 5;
// The model pictures: an A4 landscape page.
constexpr int LargeurImageModele = 113, HauteurImageModele = 80;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

TDlg104::TDlg104(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch), FolioAct(std::make_unique<TFolio>())
{
    auto* principal = ColonneDialogue(this, "TDlg104", QStringLiteral("Mise en page"));
    PageControl1 = Nomme(new QTabWidget(this), "PageControl1");
    PageControl1->setUsesScrollButtons(false);
    principal->addWidget(PageControl1);

    // The inherited page controls used below (RB1 to RB5, SN1 to SN6, Button1 to Button4, CB1) are
    // not created in this constructor, so this call has to come before the connections and
    // FormShow.
    CreerPagesMiseEnPage(PageControl1, 1000, "Marges");

    auto* modele = new QWidget;
    auto* gmo = new QVBoxLayout(modele);
    LV1 = Nomme(new QListWidget, "LV1");
    LV1->setViewMode(QListView::IconMode);
    LV1->setMovement(QListView::Static);
    LV1->setResizeMode(QListView::Adjust);
    LV1->setWrapping(true);
    LV1->setIconSize(QSize(LargeurImageModele, HauteurImageModele));
    LV1->setGridSize(QSize(LargeurImageModele + 16, HauteurImageModele + 24));
    // Room for three cells by two, enough for the five models: 3 x 129 + 8 = 395 pixels wide, 2 x
    // 104 + 8 = 216 high.
    LV1->setMinimumSize(3 * (LargeurImageModele + 16) + 8, 2 * (HauteurImageModele + 24) + 8);
    for (int i = 0; i < NombreModeles; ++i) {
        // The chosen model shows its own picture: by default the style tints
        // a selected icon with the selection colour, which hides the frame.
        const QPixmap image = QPixmap::fromImage(ImageModele(i));
        QIcon icone(image);
        icone.addPixmap(image, QIcon::Selected);
        LV1->addItem(new QListWidgetItem(icone, QStringLiteral("Modèle %1").arg(i)));
    }
    Label2 = Nomme(new QLabel, "Label2");
    CBPerso = Nomme(new QCheckBox(QStringLiteral("modèle personnalisé")), "CBPerso");
    BtnPerso = Nomme(new QPushButton(QStringLiteral("Personnaliser...")), "BtnPerso");
    BtnPerso->setAutoDefault(false);
    gmo->addWidget(LV1);
    gmo->addWidget(Label2);
    auto* lignePerso = new QHBoxLayout;
    lignePerso->addWidget(CBPerso);
    lignePerso->addWidget(BtnPerso);
    lignePerso->addStretch(1);
    gmo->addLayout(lignePerso);
    PageControl1->addTab(modele, QStringLiteral("Modèle"));

    auto* feuille = new QWidget;
    auto* gfe = new QGridLayout(feuille);
    RB6 = Nomme(new QRadioButton(QStringLiteral("La feuille actuellement visible")), "RB6");
    RB7 = Nomme(new QRadioButton(QStringLiteral("Toutes les feuilles")), "RB7");
    RB8 = Nomme(new QRadioButton(QStringLiteral("Certaines feuilles...")), "RB8");
    Label4 = Nomme(new QLabel, "Label4");
    Label6 = Nomme(new QLabel, "Label6");
    Button6 = Nomme(new QPushButton(QStringLiteral("Sélectionner...")), "Button6");
    CBCart = Nomme(new QCheckBox(QStringLiteral("Effacer le cartouche déjà existant")), "CBCart");
    gfe->addWidget(RB6, 0, 0);
    gfe->addWidget(Label4, 0, 1);
    gfe->addWidget(RB7, 1, 0);
    gfe->addWidget(RB8, 2, 0);
    gfe->addWidget(Button6, 2, 1);
    gfe->addWidget(Label6, 3, 0, 1, 2);
    gfe->addWidget(CBCart, 4, 0, 1, 2);
    gfe->setRowStretch(5, 1);
    PageControl1->addTab(feuille, QStringLiteral("Feuille concernée"));

    AjouterBoutonsDialogue(this, principal, "Dlg_MiseEnPage", [this] { OKClick(); });

    for (QRadioButton* rb : {RB1, RB2, RB3})
        connect(rb, &QRadioButton::clicked, this, [this] {
            FolioAct->DimType = RB2->isChecked() ? ftA3 : RB3->isChecked() ? ftPerso : ftA4;
            SetDimFolio(FolioAct->DimType);
        });
    for (QRadioButton* rb : {RB4, RB5})
        connect(rb, &QRadioButton::clicked, this, [this] { RB4_5Click(); });
    // The lambda captures tag by value, so each button keeps its own number from 1 to 4 while the
    // loop goes on counting.
    int tag = 1;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, tag] { Button1Click(tag); });
        ++tag;
    }
    connect(CB1, &QCheckBox::clicked, this, [this] { CB1Click(); });
    connect(LV1, &QListWidget::itemClicked, this, [this] {
        Label2->setText(QStringLiteral("Modèle %1").arg(LV1->currentRow()));
    });
    connect(CBPerso, &QCheckBox::clicked, this, [this] { CBPersoClick(); });
    connect(BtnPerso, &QPushButton::clicked, this, [this] { BtnPersoClick(); });
    for (QRadioButton* rb : {RB6, RB7, RB8})
        connect(rb, &QRadioButton::clicked, this, [this] { RBFeuilleClick(); });
    Button6->setAutoDefault(false);
    connect(Button6, &QPushButton::clicked, this, [this] { BtnSetFClick(); });
    ChoisirFeuilles = [this](TSetFolio& set) { return SelectionnerFeuilles(this, *Sch, set); };
    ExecuterDialogue = [](QDialog& d) { return d.exec(); };
    // The frame dialog has two owners, this pointer and its Qt parent. Members are destroyed
    // before the QDialog base, so it leaves the parent's child list first and is deleted once.
    Dlg124 = std::make_unique<TDlg124>(this, *Sch, *FolioAct);
    FormShow();
}

// Defined here because the header only forward-declares TFolio and TDlg124, and unique_ptr needs
// the complete types to delete them.
TDlg104::~TDlg104() = default;

void TDlg104::FormShow()
{
    // Without an active sheet the copy keeps the values TFolio was constructed with.
    if (const TFolio* actif = Sch->FolioActif())
        FolioAct->Assign(*actif);
    // Remembered for ValeursValide, which skips the comparison with the paper when there is no
    // printer.
    ImprimanteAbsente = !MontrerImprimante(this);
    (FolioAct->DimType == ftA3 ? RB2 : FolioAct->DimType == ftPerso ? RB3 : RB1)->setChecked(true);
    (FolioAct->Orient == platform::poLandscape ? RB5 : RB4)->setChecked(true);
    // setChecked does not emit clicked, so the orientation display and the page size are refreshed
    // by hand.
    RB4_5Click();
    // Margins are stored in hundredths of a millimetre and shown in millimetres: 1050 appears as
    // 10.5.
    SN3->SetValeurR(FolioAct->MargeH / 100.0);
    SN4->SetValeurR(FolioAct->MargeB / 100.0);
    SN5->SetValeurR(FolioAct->MargeD / 100.0);
    SN6->SetValeurR(FolioAct->MargeG / 100.0);
    CBPerso->setChecked(FolioAct->Perso);
    BtnPerso->setEnabled(FolioAct->Perso);
    // A custom frame or a model number outside 0 to 4 selects no row here.
    if (!FolioAct->Perso && FolioAct->Modele >= 0 && FolioAct->Modele < NombreModeles)
        LV1->setCurrentRow(FolioAct->Modele);
    SetCaptionLabel2();
    // The set starts with the active sheet alone, so "Certaines feuilles" has a usable choice
    // before the selector is opened.
    SetFolio = TSetFolio{Sch->Dive.FActif};
    RB6->setChecked(true);
    Label4->setText(Q("( " + FolioAct->TextePublic() + " )"));
    Label6->setText(Q(TexteSetFolio(SetFolio)));
    RBFeuilleClick();
}

void TDlg104::SetDimFolio(uint8_t format)
{
    RemplirTaillePage(format, FolioAct->DimPage.X, FolioAct->DimPage.Y);
}

void TDlg104::RB4_5Click()
{
    MontrerOrientation();
    SetDimFolio(FolioAct->DimType);
}

// Odd tags halve and even tags double, with integer division: 297 becomes 148. A result outside 1
// to 1000 is dropped and the field stays as it was, so 600 is not doubled and 1 is not halved. The
// 64-bit type keeps the doubling from overflowing before the test.
void TDlg104::Button1Click(int tag)
{
    TSaisieNombre* n = tag <= 2 ? SN1 : SN2;
    const int64_t v = n->GetValeurI();
    const int64_t r = tag % 2 == 1 ? v / 2 : v * 2;
    if (r >= 1 && r <= 1000)
        n->SetValeurI(static_cast<int32_t>(r));
}

void TDlg104::SetCaptionLabel2()
{
    Label2->setText(CBPerso->isChecked() ? QStringLiteral("Modèle personnalisé")
                                         : QStringLiteral("Modèle %1").arg(FolioAct->Modele));
}

void TDlg104::CBPersoClick()
{
    BtnPerso->setEnabled(CBPerso->isChecked());
    SetCaptionLabel2();
}

void TDlg104::BtnPersoClick()
{
    // The dialog is built once and reused, so it is reloaded before each run.
    Dlg124->FormShow();
    ExecuterDialogue(*Dlg124);
}

// Draws a throwaway sheet with the ordinary frame routine. The order matters: the page size
// follows from format and orientation, and the frame is computed once size and model are set.
QImage TDlg104::ImageModele(int modele)
{
    TFolio f;
    f.DimType = ftA4;
    f.Orient = platform::poLandscape;
    f.AffecterDimPage();
    f.Perso = false;
    f.Modele = modele;
    f.CalculerCadreRepere();
    QImage im(LargeurImageModele, HauteurImageModele, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    im.fill(Qt::white);
    {
        // The inner block destroys the canvas before the image it paints on is returned.
        platform::TCanvasQt c(&im);
        // The page edge, then the frame at the scale of the picture.
        c.Pen = platform::TPen{platform::clBlack, 1, platform::psSolid, platform::pmCopy};
        const int32_t d = LargeurImageModele - 1, b = HauteurImageModele - 1;
        c.MoveTo(0, 0);
        c.LineTo(d, 0);
        c.LineTo(d, b);
        c.LineTo(0, b);
        c.LineTo(0, 0);
        // Pixels per millimetre; the page corner (OrigineFolio) on pixel (0, 0).
        const double pas = double(LargeurImageModele - 1) * 100 / f.DimPage.X;
        // An A4 landscape page is 29700 hundredths wide, so pas is 112 x 100 / 29700, about 0.377.
        // The origin is scaled the same way and negated to cancel its offset.
        const int32_t decal = -platform::Round(OrigineFolio.X * pas / 100);
        // DessinerCadreRepereExt receives no scale or offset, so they have to be set by this call
        // first.
        ReglerDessinFolio(pas, {decal, decal}, true, cvPP, 1, true);
        DessinerCadreRepereExt(c, f);
    }
    return im;
}

void TDlg104::RBFeuilleClick()
{
    Label4->setEnabled(RB6->isChecked());
    Label6->setEnabled(RB8->isChecked());
    Button6->setEnabled(RB8->isChecked());
    // Choosing every sheet also fills the set, so a later switch to "Certaines feuilles" starts
    // from all of them. Indexes beyond the existing sheets do no harm, since OKClick walks only
    // the sheets in the list.
    if (RB7->isChecked())
        for (int32_t i = 0; i <= NombreFolioMax; ++i)
            SetFolio.Inclure(i);
}

void TDlg104::BtnSetFClick()
{
    // Checking the button from code emits no clicked signal, hence the explicit call that enables
    // the matching controls.
    RB8->setChecked(true);
    RBFeuilleClick();
    // The selector works on a local set, so a cancelled selection leaves SetFolio unchanged.
    TSetFolio set = SetFolio;
    if (ChoisirFeuilles && ChoisirFeuilles(set))
        SetFolio = set;
    Label6->setText(Q("( " + TexteSetFolio(SetFolio) + " )"));
}

// Writes to the working copy even when the user then declines the printer question; the document's
// sheets are not touched here.
bool TDlg104::ValeursValide()
{
    TFolio& f = *FolioAct;
    f.DimType = RB2->isChecked() ? ftA3 : RB3->isChecked() ? ftPerso : ftA4;
    f.DimPage = {SN1->GetValeurI() * 100, SN2->GetValeurI() * 100};
    f.Orient = RB5->isChecked() ? platform::poLandscape : platform::poPortrait;
    // Rounding matters because a decimal such as 0.29 times 100 comes out just under 29 and would
    // be truncated to 28.
    f.MargeH = platform::Round(SN3->GetValeurR() * 100);
    f.MargeB = platform::Round(SN4->GetValeurR() * 100);
    f.MargeD = platform::Round(SN5->GetValeurR() * 100);
    f.MargeG = platform::Round(SN6->GetValeurR() * 100);
    f.Perso = CBPerso->isChecked();
    // With no current row (-1) the copy keeps the model number it had.
    if (LV1->currentRow() >= 0)
        f.Modele = LV1->currentRow();
    if (ImprimanteAbsente)
        return true;
    // An empty question means there is nothing to ask; otherwise the user's yes or no decides.
    const std::string question = QuestionPageHorsImprimante(f.DimPage, f.Orient == platform::poLandscape, f.MargeH,
                                                            f.MargeB, f.MargeD, f.MargeG);
    return question.empty() || platform::QuestionOuiNon(question, platform::IconeMessage::Avertissement);
}

void TDlg104::OKClick()
{
    // Stops at the first field that fails, leaving the dialog open.
    for (TSaisieNombre* n : {SN1, SN2, SN3, SN4, SN5, SN6})
        if (!n->ValeurValide(true))
            return;
    // A sheet without a working area cannot be drawn on, nor fitted to paper.
    const int64_t largeur = int64_t(SN1->GetValeurI()) * 100, hauteur = int64_t(SN2->GetValeurI()) * 100;
    // Opposite margins are added before rounding, and equality is refused too: on a 210 mm width,
    // margins of 100 and 110 give 21000 >= 21000, which leaves no width at all.
    if (platform::Round((SN5->GetValeurR() + SN6->GetValeurR()) * 100) >= largeur
        || platform::Round((SN3->GetValeurR() + SN4->GetValeurR()) * 100) >= hauteur) {
        platform::MessageAvertissement("Les marges ne laissent aucune surface de travail.");
        return;
    }
    if (!ValeursValide())
        return;
    // Assign would carry over the active sheet's name, so each target's own name is saved and put
    // back. The frame is then recalculated from the new page, margins and model.
    auto appliquer = [this](TFolio& f) {
        const std::string nom = f.Nom;
        f.Assign(*FolioAct);
        f.Nom = nom;
        f.CalculerCadreRepere();
        if (CBCart->isChecked())
            f.EffacerCartouche();
    };
    // The radio button decides, not the set alone: SetFolio counts only under RB8, while RB6 goes
    // by the active index.
    for (int32_t i = 0; i < Sch->ListFo.Count(); ++i)
        if (RB7->isChecked() || (RB8->isChecked() && SetFolio.Contient(i))
            || (RB6->isChecked() && i == Sch->Dive.FActif))
            appliquer(*Sch->ListFo.Folio(i));
    accept();
}
