/*
 * Lets the user pick a footprint file for a symbol, with a live preview, and reports pins and pads
 * that do not match. ChoisirRirorerazPour sets S and Riroreraz on the single instance and runs it;
 * showing it calls FormShow, which loads the footprint already named. A click in the file list
 * goes through FLBClick and LireComposant to Dessiner, whose repaint ends in SBPPaint. BtnOK's
 * enabled state doubles as the flag that a footprint has been read, and OldFile holds its path,
 * from which Choix takes the answer. Both survive between uses.
 */
#include "schematic/editor/Dial120.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/ControlesBibliotheque.h"
#include "editing/PreparationApercu.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Composant.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/StringList.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/model/Symbole.h"

TDlg120* Dlg120 = nullptr;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The component exists from the start, so C() and Caption can dereference m_c before a file is
// read.
TDlg120::TDlg120(QWidget* parent) : TNavigateurBibliotheque(parent), m_c(std::make_unique<TComposant>())
{
    setObjectName("Dlg120");
    setWindowTitle("Choisir une riroreraz");
    const TControlesBibliotheque c = CreerControlesDe(
        this, {"Cliquer dans la liste pour", "choisir une riroreraz", "", "Cliquer ensuite ici pour agrandir le dessin"});
    DisposerBibliothequeDe(this, c, "Riroreraz", {"BtnAnnuler", "Annuler"}, BtnAnnuler, 233, 320);
    std::array<QRadioButton*, 3> g{};
    CB10 = CreerPageGrille(this, PageControl1, "Préférence", "Grille:", {"RB1", "RB2", "RB3"}, g, nullptr);
    RB1 = g[0], RB2 = g[1], RB3 = g[2];

    RelierBibliotheque(this);
    connect(FLB, &QListWidget::itemClicked, this, [this] { FLBClick(); });
    for (QRadioButton* r : {RB1, RB2, RB3})
        connect(r, &QRadioButton::clicked, this, [this] {
            ModeGrille = ModeGrilleChoisi({RB1, RB2, RB3});
            Dessiner(false);
        });
    connect(CB10, &QCheckBox::clicked, this, [this] {
        if (!Lecture)
            Dessiner(false);
    });
    RelierDossiersBibliotheque(this, &OptionDossier.PV_RepEmp1, &OptionDossier.PV_RepEmp2);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnAnnuler, &QPushButton::clicked, this, [this] { reject(); });
    connect(BtnAide, &QPushButton::clicked, this, [] { OuvrirAide("Dlg_ChoisirEmp"); });

    // FormCreate.
    DossierActuel = OptionDossier.PV_RepEmp1;
    // Lists the sub-folders of DossierActuel, which must therefore be set just before.
    RemplirLBDir();
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // Ticking a button from code does not emit clicked, so the grid mode is taken here from the
    // restored buttons.
    ModeGrille = ModeGrilleChoisi({RB1, RB2, RB3});
    Dlg120 = this;
}

TDlg120::~TDlg120()
{
    // A later instance may have taken over the global pointer; it must not be cleared by the end
    // of an older one.
    if (Dlg120 == this)
        Dlg120 = nullptr;
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

// Both fields are set before exec, because FormShow reads them while the dialog opens. A null
// symbol is accepted: the titles leave its name out and the pin check is skipped.
std::string ChoisirRirorerazPour(const TSymbole* s, const std::string& actuel)
{
    if (!Dlg120)
        return {};
    Dlg120->S = s;
    Dlg120->Riroreraz = actuel;
    if (Dlg120->exec() != QDialog::Accepted)
        return {};
    return Dlg120->Choix();
}

// For example "/lib/dip/DIP8.cps" gives "DIP8". After a failed read it still names the last
// footprint read, since OldFile has not moved.
std::string TDlg120::Choix() const
{
    return OldFile.empty() ? std::string() : EffacerExtension(ExtractFileName(OldFile));
}

// Folders are tried in list order, so when two hold the same name the earlier one wins. The name
// comes without extension, as Choix returns it.
std::string TDlg120::RirorerazExiste(const std::string& nom)
{
    if (nom.empty())
        return {};
    platform::TStringList dossiers;
    CreerListeDossiersRiroreraz(dossiers);
    for (int i = 0; i < dossiers.Count(); ++i) {
        const std::string chemin = TrouverFichierSansCasse(dossiers[i] + "/" + nom + ".cps");
        if (!chemin.empty())
            return chemin;
    }
    return {};
}

// The leading :: is needed: inside the class the method's own name hides the free function, which
// is given the lines of advice for the user.
void TDlg120::RemplirLBDir()
{
    ::RemplirLBDir(LBDir, DossierActuel,
                   {"Vérifier les options:", "- onglet Dossier", "- Dossier principal", "   des rirorerazs",
                    "et relancer DRAVENEL"});
}

void TDlg120::LBDirClick()
{
    RemplirFLB(FLB, DossierChoisi(LBDir, DossierActuel), ".cps");
}

void TDlg120::LireComposant(const std::string& chemin)
{
    // The footprint already shown is not read again, which keeps repeated clicks and reopenings
    // cheap.
    if (chemin.empty() || chemin == OldFile)
        return;
    // Read into a local first: on failure the previous component, its path and the button stay as
    // they were, and the same file can be tried again.
    auto lu = LireFichierApercu<TComposant>(chemin);
    if (!lu)
        return;
    OldFile = chemin;
    // While Lecture is set, CB10's handler does not redraw, so no drawing starts from there with
    // the component half replaced.
    Lecture = true;
    m_c = std::move(lu);
    Origine = m_c->Origine;
    Panel1->hide();
    BtnOK->setEnabled(true);
    Lecture = false;
}

void TDlg120::FLBClick()
{
    const QListWidgetItem* i = FLB->currentItem();
    if (!i)
        return;
    // The folder comes from the list's own property, not from the selection in LBDir; without it
    // no path can be built.
    const std::string dossier = FLB->property("dossier").toString().toStdString();
    if (dossier.empty())
        return;
    LireComposant(TrouverFichierSansCasse(dossier + "/" + i->text().toStdString() + ".cps"));
    Dessiner(true);
}

void TDlg120::Caption()
{
    const std::string nom = S ? S->Champ[1].Text : std::string();
    setWindowTitle(Q("Choisir une riroreraz pour " + nom + ":  " + m_c->TexteInfo()));
}

// Does nothing until a footprint has been read. The flag is kept in m_avecCaption because the
// title is set during painting; later repaints reuse it.
void TDlg120::Dessiner(bool avecCaption)
{
    if (!BtnOK->isEnabled())
        return;
    // A hidden side panel gives its width to the preview: with a panel 120 wide, 233 when shown
    // and 353 when hidden.
    SBP->setFixedWidth(233 + (PageControl1->isHidden() ? PageControl1->width() : 0));
    m_avecCaption = avecCaption;
    SBP->Invalider();
    // repaint() draws at once instead of waiting for the event loop, so a title set after Dessiner
    // returns is not overtaken by a delayed paint.
    SBP->viewport()->repaint();
}

void TDlg120::SBPPaint(platform::TCanvas& canvas)
{
    const int32_t w = SBP->viewport()->width(), h = SBP->viewport()->height();
    FondApercu(canvas, w, h);
    if (!BtnOK->isEnabled())
        return;
    // The preview centres a copy: the footprint read keeps its position.
    std::unique_ptr<TComposant> c(m_c->Dupliquer());
    // Centring moves the copy and returns the drawing scale, used below for the settings and the
    // grid step.
    const double k = c->CentrerDansControl(w, h, false);
    ParametrerApercu(k, false, 0xFF00FF, 15);
    ParamExtPV.Face = 3;
    ParamExtPV.FaceCMS = 1;
    ParamExtPV.Champ = CB10->isChecked();
    ParamExtPV.Pastille.Trou = false;
    ParamExtPV.Pastille.Numero = true;
    ParamExtPV.Pastille.ColorNo = 0xFF0000;
    ParamExtPV.Pastille.ColorCu = 0x008000;
    ParamExtPV.Pastille.ColorCo = 0x0000FF;
    ParamExtPV.Pastille.ColorTr = ArgentApercu;
    ParamExtPV.Pastille.ColorNu = 0x00FFFF;
    ParamExtPV.Contour.FaceCu = 0x008080;
    ParamExtPV.Contour.FaceCo = 0xFF00FF;
    // Drawn before the footprint, so it lies underneath, and from the copy's origin, so it follows
    // the centring. With k = 10 the last step is Round(25.4) = 25.
    DessinerGrilleApercu(canvas, ModeGrille, c->Origine, 254, platform::Round(k * 2.54), w, h);
    if (m_avecCaption)
        Caption();
    DessinerComposantExt(canvas, *c, true, 0);
}

void TDlg120::SBPMouseDown(uint8_t shift)
{
    if (!BtnOK->isEnabled())
        return;
    ClicApercu(shift, PageControl1, ModeGrille, {RB1, RB2, RB3});
    Dessiner(false);
}

void TDlg120::FormShow()
{
    IndiceDossier(SB1, OptionDossier.PV_RepEmp1);
    IndiceDossier(SB2, OptionDossier.PV_RepEmp2);
    const std::string nom = S ? S->Champ[1].Text : std::string();
    // When the name is found, Riroreraz changes from a bare name to a full path. When it is not,
    // the last footprint read stays on show and can still be accepted.
    if (const std::string chemin = RirorerazExiste(Riroreraz); !chemin.empty()) {
        Riroreraz = chemin;
        LireComposant(chemin);
        // Drawn without caption: Caption would otherwise replace the "Déjà affecté" title set
        // next.
        Dessiner(false);
        setWindowTitle(Q("Déjà affecté pour " + nom + ": " + EffacerExtension(ExtractFileName(chemin))));
        return;
    }
    if (BtnOK->isEnabled() && PageControl1->isHidden()) {
        PageControl1->show();
        Dessiner(false);
    }
    if (S)
        setWindowTitle(Q("Choisir une riroreraz pour " + nom + ": "));
}

void TDlg120::showEvent(QShowEvent* e)
{
    // Run before the base class handles the event, so the footprint and title are ready when the
    // dialog appears.
    FormShow();
    QDialog::showEvent(e);
}

void TDlg120::BtnOKClick()
{
    if (!BtnOK->isEnabled())
        return;
    // accept() closes the dialog but returns here, so the check runs after the choice is made: a
    // mismatch is reported and does not undo it.
    accept();
    if (!S)
        return;
    // The pad numbers, in the component's order, are what the symbol compares with its pins; it
    // fills the messages when they disagree.
    std::vector<int32_t> pastilles;
    for (int i = 0; i < m_c->LPa.Count(); ++i)
        pastilles.push_back(m_c->GetPastille(i)->Numero);
    std::vector<std::string> messages;
    if (S->RirorerazValide(pastilles, messages))
        return;
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("DRAVENEL", "Contrôle de validité de l'riroreraz");
    j.Titre("Vérification de l'riroreraz");
    j.SousTitre(m_c->Champ(1).Text + "-->" + S->Champ[1].Text);
    for (const std::string& m : messages)
        j.Texte(m);
    j.Afficher();
}
