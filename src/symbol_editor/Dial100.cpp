/*
 * Lets the user pick a folder, then a symbol file in it, and previews that symbol on a grid before
 * OK hands the choice back. A folder click fills the file list; a file click goes through
 * FLBClick, LireSymbole and Dessiner, after which SBPPaint scales, centres and draws the symbol
 * held in m_s. The enabled state of BtnOK doubles as the flag that a symbol has been read: without
 * it the preview shows its background alone and ignores the mouse. FormShow starts from Path and
 * Name, so they must be set before the window is shown.
 */
#include "symbol_editor/Dial100.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "editing/ControlesBibliotheque.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Option.h"

namespace {

constexpr int CoteApercu = 225;
constexpr int HauteurApercu = 300;

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TDlg100::TDlg100(QWidget* parent) : TNavigateurBibliotheque(parent), m_s(std::make_unique<TSymbole>())
{
    setObjectName("Dlg100");
    setWindowTitle("Sélectionner un symbole");
    const TControlesBibliotheque c = CreerControlesDe(
        this, {"Cliquer dans la liste pour choisir", "un symbole", "", "Cliquer ensuite ici pour agrandir le dessin"});
    DisposerBibliothequeDe(this, c, "Symbole", {"BtnFermer", "Fermer"}, BtnFermer, CoteApercu, HauteurApercu);
    std::array<QRadioButton*, 3> g{};
    CB10 = CreerPageGrille(this, PageControl1, "Préférences", "Affichage de la grille:", {"RB11", "RB12", "RB13"}, g,
                           "Champs");
    RB11 = g[0], RB12 = g[1], RB13 = g[2];
    AjusterApercu();

    RelierBibliotheque(this);
    connect(FLB, &QListWidget::itemClicked, this, [this] { FLBClick(); });
    connect(FLB, &QListWidget::itemDoubleClicked, this, [this] { FLBDblClick(); });
    connect(RB11, &QRadioButton::clicked, this, [this] { ChoisirGrille(mPoint); });
    connect(RB12, &QRadioButton::clicked, this, [this] { ChoisirGrille(mLigneC); });
    connect(RB13, &QRadioButton::clicked, this, [this] { ChoisirGrille(mLigneP); });
    connect(CB10, &QCheckBox::clicked, this, [this] { Dessiner(); });
    RelierDossiersBibliotheque(this, &OptionDossier.RepSym1, &OptionDossier.RepSym2);
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        if (BtnOK->isEnabled())
            accept();
    });
    connect(BtnFermer, &QPushButton::clicked, this, [this] { reject(); });
    connect(BtnAide, &QPushButton::clicked, this, [] { OuvrirAide("Dlg_Selection_Symbole"); });

    // FormCreate.
    DossierActuel = OptionDossier.RepSym1;
    // The folder lines must exist before the stored selection is read back below, or there would
    // be no line to select.
    RemplirLBDir();
    {
        // The stored lines are selected without reading anything: the folder click below fills the files.
        const QSignalBlocker b1(LBDir), b2(FLB);
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    }
    // Taken from the buttons only after their stored state is back, so the first preview uses the
    // remembered grid.
    ModeGrille = ModeGrilleChoisi({RB11, RB12, RB13});
    SB1->setChecked(true);
    LBDirClick();
}

TDlg100::~TDlg100()
{
    // Runs however the window was closed, so Cancel also remembers the controls. The child widgets
    // still exist here: the base destructors delete them later.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg100::RemplirLBDir()
{
    // The files of the folder shown before go with it.
    FLB->clear();
    // No row has this index, so the next LBDirClick reads the folder even when the selected row
    // number is the same as before. With no row selected the two are equal and nothing is read.
    Old_Index_LBDir = -1;
    ::RemplirLBDir(LBDir, DossierActuel,
                   {"Vérifier les options:", "- Onglet Dossier", "- Dossier principal", "   des symboles",
                    "et relancer KOLMERIG"});
}

void TDlg100::LBDirClick()
{
    const int index = LBDir->currentRow();
    if (index == Old_Index_LBDir)
        return;
    // A folder that cannot be read keeps the list as it was and is tried again on the next click.
    if (!RemplirFLB(FLB, DossierChoisi(LBDir, DossierActuel), ".kmg"))
        return;
    Old_Index_LBDir = index;
}

void TDlg100::LireSymbole(const std::string& fichier)
{
    if (fichier.empty() || fichier == OldFile)
        return;
    OldFile = fichier;
    // FLBClick ignores clicks while this is set, so every way out of the read has to clear it.
    Lecture = true;
    // The file is read into a fresh object, so m_s never holds a half-read symbol.
    auto lu = std::make_unique<TSymbole>();
    try {
        lu->LireFichier(fichier);
    } catch (const std::exception& e) {
        // Nothing to preview and nothing to choose: OK would hand back a file that cannot be read.
        // OldFile stays: the same click does not warn twice, a double click tries again.
        m_s = std::make_unique<TSymbole>();
        BtnOK->setEnabled(false);
        Panel1->show();
        Lecture = false;
        SBP->Invalider();
        platform::MessageAvertissement(e.what());
        return;
    }
    // The previous symbol is freed here: a reference obtained from S() does not outlive the next
    // read.
    m_s = std::move(lu);
    Origine = m_s->Origine;
    Panel1->hide();
    BtnOK->setEnabled(true);
    Lecture = false;
}

void TDlg100::FLBClick()
{
    const QListWidgetItem* i = FLB->currentItem();
    if (!i || Lecture)
        return;
    const QListWidgetItem* d = LBDir->currentItem();
    if (!d || DossierChoisi(LBDir, DossierActuel).empty()) {
        platform::MessageAvertissement("Sélectionner un dossier.");
        return;
    }
    Path = d->text().toStdString();
    Name = i->text().toStdString();
    // With DossierActuel "/lib", Path "relais" and Name "bobine" this gives
    // "/lib/relais/bobine.kmg".
    FullPathName = platform::AvecSeparateurFinal(DossierActuel) + Path + "/" + Name + ".kmg";
    // The list shows names without their extension, whatever its case: the file is read by its real name.
    LireSymbole(TrouverFichierSansCasse(FullPathName));
    Dessiner();
    setWindowTitle(Q("Sélectionner un symbole: " + Path + "\\" + Name));
}

void TDlg100::FLBDblClick()
{
    // LireSymbole skips a file equal to OldFile; forgetting it forces a new read, which also picks
    // up a file changed on disk.
    OldFile.clear();
    FLBClick();
}

void TDlg100::AjusterApercu()
{
    // A hidden options page gives its width to the preview: with a page 200 pixels wide, the
    // preview is 225 x 300 beside it and 425 x 300 without it.
    SBP->setFixedSize(CoteApercu + (PageControl1->isHidden() ? PageControl1->width() : 0), HauteurApercu);
}

void TDlg100::Dessiner()
{
    if (!BtnOK->isEnabled())
        return;
    AjusterApercu();
    SBP->Invalider();
    // Paints at once instead of waiting for the event loop.
    SBP->viewport()->repaint();
}

void TDlg100::SBPPaint(platform::TCanvas& canvas)
{
    const int32_t w = SBP->viewport()->width(), h = SBP->viewport()->height();
    FondApercu(canvas, w, h);
    if (!BtnOK->isEnabled())
        return;
    TTaille t;
    m_s->CalculerTaille(t, true);
    // The scale comes first: the drawing settings, the centring and the grid step below all depend
    // on it.
    Pas = EchelleApercu(t, w, h);
    // These settings live outside the window, so each paint sets them again before the symbol is
    // drawn.
    ParamExtCAO.Pas = Pas;
    ParamExtCAO.NB = false;
    ParamExtCAO.Decal = {0, 0};
    ParamExtCAO.CVdest = cvIM;
    ParamExtCAO.Trait = 1.0;
    ParamExtCAO.MethodeV = 1;
    ParamExtCAO.Fond_Color = Option.Couleur[coFond];
    ParamExtCAO.UseColorDuContour = true;
    ParamExtCAO.Contour.Couleur = Option.Couleur[coContour];
    ParamExtCAO.Contour.Largeur = 20;
    ParamExtQBDR.Mini_Color = Option.Couleur[coMiniDessin];
    ParamExtQBDR.Broche.Color = Option.Couleur[coBroche];
    // Pixels become hundredths of a millimetre: at 5 pixels per millimetre, a width of 225 gives
    // 225 * 100 / 5 = 4500, or 45 mm. The grid step goes the other way: 400 * 5 / 100 = 20 pixels.
    m_s->Centrer(0, 0, platform::Round(w * 100 / Pas), platform::Round(h * 100 / Pas));
    DessinerGrilleApercu(canvas, ModeGrille, m_s->Origine, DimGrille, platform::Round(DimGrille * Pas / 100), w, h);
    DessinerSymboleExt(canvas, *m_s, CB10->isChecked(), false);
}

void TDlg100::ChoisirGrille(TModeGrille mode)
{
    // Any mode other than the two line modes checks RB11. Checking a button from code does not
    // emit clicked, so this does not call itself again.
    ModeGrille = mode;
    (mode == mLigneC ? RB12 : mode == mLigneP ? RB13 : RB11)->setChecked(true);
    Dessiner();
}

void TDlg100::SBPMouseDown(uint8_t shift)
{
    if (!BtnOK->isEnabled())
        return;
    // The click is handed the options page as well as the grid mode; Dessiner follows so that the
    // preview width matches the page's visibility.
    ClicApercu(shift, PageControl1, ModeGrille, {RB11, RB12, RB13});
    Dessiner();
}

void TDlg100::FormShow()
{
    IndiceDossier(SB1, OptionDossier.RepSym1);
    IndiceDossier(SB2, OptionDossier.RepSym2);
    // The preset choice is looked up under RepSym1, whatever DossierActuel holds. An empty folder
    // or name leaves existant empty, which means there is nothing to preview.
    FullPathName = platform::AvecSeparateurFinal(OptionDossier.RepSym1) + Path + "/" + Name + ".kmg";
    const std::string existant =
        OptionDossier.RepSym1.empty() || Name.empty() ? std::string() : TrouverFichierSansCasse(FullPathName);
    // This match ignores case, so a stored folder name still finds its line if only the case
    // differs.
    const QList<QListWidgetItem*> dossiers =
        Path.empty() ? QList<QListWidgetItem*>() : LBDir->findItems(Q(Path), Qt::MatchFixedString);
    if (!dossiers.isEmpty())
        LBDir->setCurrentItem(dossiers.first());
    else if (existant.empty() && LBDir->count() > 0 && LBDir->item(0)->data(Qt::UserRole).toBool())
        LBDir->setCurrentRow(0);
    LBDirClick();
    if (!existant.empty()) {
        LireSymbole(existant);
        Dessiner();
        setWindowTitle(Q("Déjà sélectionné: " + Path + "\\" + Name));
        const QList<QListWidgetItem*> fichiers = FLB->findItems(Q(Name), Qt::MatchFixedString);
        if (!fichiers.isEmpty()) {
            // The symbol is already read and drawn; selecting its line must not trigger anything
            // more.
            const QSignalBlocker bloque(FLB);
            FLB->setCurrentItem(fichiers.first());
        }
        return;
    }
    // Reached without a preset file. A symbol from an earlier showing may still be previewed: the
    // options page comes back and the preview is narrowed to make room.
    if (BtnOK->isEnabled() && PageControl1->isHidden()) {
        PageControl1->show();
        Dessiner();
    }
}

void TDlg100::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}
