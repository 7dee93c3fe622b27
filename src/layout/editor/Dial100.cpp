/*
 * Lets the user browse folders of footprint files, preview one with its display and mounting
 * choices, and place it with OK, a double click or a drag. Choosing a folder fills the file list,
 * and choosing a file reads it into a new TComposant that replaces m_composant and refreshes the
 * controls and the preview. DernierChemin tells whether a footprint is loaded, and the actions
 * that need one test it through Charge. Chargement keeps handlers from acting while a file is
 * being read or the controls are being filled from it.
 */
#include "layout/editor/Dial100.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "editing/ControlesBibliotheque.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/dlg_sauve.h"

// Set at the end of the constructor, so it designates the window built last; the destructor clears
// it only if it still points to the window being destroyed.
TDlg100* Dlg100 = nullptr;

namespace {

inline constexpr int32_t Argent = 0xC0C0C0;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The file list starts a drag of its own: a left press alone on an entry
// chooses the file, moving past the start distance drags it.
class FiltreGlisser : public QObject {
public:
    explicit FiltreGlisser(TDlg100* dlg) : QObject(dlg), m_dlg(dlg) {}

protected:
    // Watches the list without taking its events: it returns true only once a drag has been run,
    // so presses and ordinary moves still reach the list.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            // The filter sees the press before the list does, so this is still the previous row.
            // The itemPressed handler compares it with the new one to recognise a press on the
            // entry already current.
            m_dlg->RangeeAvantPression = m_dlg->FLB->currentRow();
            m_glisser = m->buttons() == Qt::LeftButton && m->modifiers() == Qt::NoModifier
                        && m_dlg->FLB->itemAt(m->position().toPoint());
            m_depart = m->position().toPoint();
        } else if (e->type() == QEvent::MouseMove && m_glisser) {
            auto* m = static_cast<QMouseEvent*>(e);
            // The distance is the sum of both axes: with a start distance of 10, a move of 6
            // across and 4 down is enough.
            if ((m->position().toPoint() - m_depart).manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared before the drag runs, so that one press starts at most one drag.
                m_glisser = false;
                if (!m_dlg->Charge())
                    return false;
                auto* drag = new QDrag(m_dlg->FLB);
                auto* donnees = new QMimeData;
                // The data is only a marker naming this window; the footprint itself is not in it.
                donnees->setData(MimeComposant, "Dlg100");
                drag->setMimeData(donnees);
                // exec returns when the drag is over. IgnoreAction means that no target accepted
                // it, and the callback lets the owner clean up.
                if (drag->exec(Qt::CopyAction) == Qt::IgnoreAction && m_dlg->OnDragNonAcheve)
                    m_dlg->OnDragNonAcheve();
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_glisser = false;
        }
        return false;
    }

private:
    TDlg100* m_dlg;
    bool m_glisser = false;
    QPoint m_depart;
};

} // namespace

// m_composant starts as an empty component, so it can be dereferenced before any file is read;
// whether it holds a real footprint is for Charge to say. Controls are built and connected first,
// then the saved settings are read, and the lists are filled last because loading a file already
// uses those settings.
TDlg100::TDlg100(QWidget* parent) : QDialog(parent), m_composant(std::make_unique<TComposant>())
{
    setObjectName("Dlg100");
    setWindowTitle("Placer un composant");
    // Above its own frame only: a tool window of the frame, not one over every
    // program of the desktop.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* principal = new QHBoxLayout(this);
    // The form takes the size of its controls: "Taille -" shrinks it.
    principal->setSizeConstraint(QLayout::SetFixedSize);
    auto* gauche = new QVBoxLayout;
    // The help panel lies over the empty preview until a footprint is loaded.
    const TControlesBibliotheque controles = CreerControlesDe(
        this, {"Cliquer dans la liste pour", "choisir un composant", "", "Cliquer ensuite ici pour agrandir le dessin",
               "", "Les composants peuvent se glisser-", "déposer de la liste sur le typon"});
    controles.LigneDossiers->addStretch(1);
    gauche->addLayout(controles.LigneDossiers);

    PageControl1 = Nomme(new TJppPageControl, "PageControl1");
    PageControl1->addTab(controles.PageListes, "Composant");

    auto* lp = PageOnglet(PageControl1, "Placement");
    CB1 = Nomme(new QCheckBox("Miroir"), "CB1");
    lp->addWidget(CB1);
    lp->addWidget(new QLabel("Afficher:"));
    CB2 = Nomme(new QCheckBox("Le nom"), "CB2");
    CB3 = Nomme(new QCheckBox("La valeur"), "CB3");
    CB4 = Nomme(new QCheckBox("Le champ 3"), "CB4");
    CB5 = Nomme(new QCheckBox("Le champ 4"), "CB5");
    for (QCheckBox* c : {CB2, CB3, CB4, CB5}) lp->addWidget(c);
    lp->addWidget(new QLabel("Placement:"));
    RB20 = Nomme(new QRadioButton("Normal"), "RB20");
    RB21 = Nomme(new QRadioButton("CMS côté cuivre"), "RB21");
    RB22 = Nomme(new QRadioButton("CMS côté composant"), "RB22");
    RB23 = Nomme(new QRadioButton("Mixte"), "RB23");
    // Mixed mounting can be shown for a footprint that has it but not chosen, which is why this
    // button gets no click handler below.
    RB23->setEnabled(false);
    GroupeRadios(this, lp, {RB20, RB21, RB22, RB23});
    RB20->setChecked(true);
    lp->addStretch(1);

    auto* lf = PageOnglet(PageControl1, "Préférence");
    lf->addWidget(new QLabel("Grille:"));
    const auto grille =
        CreerTroisChoix(this, lf, {{{"RB1", "Point"}, {"RB2", "Ligne continue"}, {"RB3", "Ligne pointillée"}}});
    RB1 = grille[0], RB2 = grille[1], RB3 = grille[2];
    CB10 = Nomme(new QCheckBox("Afficher les champs dans l'apercu"), "CB10");
    CB11 = Nomme(new QCheckBox("Dessiner les trous des pastilles"), "CB11");
    CB12 = Nomme(new QCheckBox("Dessiner les numéros des pastilles"), "CB12");
    for (QCheckBox* c : {CB10, CB11, CB12}) lf->addWidget(c);
    lf->addStretch(1);
    gauche->addWidget(PageControl1, 1);
    principal->addLayout(gauche);

    auto* droite = new QVBoxLayout;
    Label5 = new QLabel("Effet Miroir");
    Label12 = new QLabel("CMS");
    AjouterNotesApercu(droite, {Label5, Label12});
    droite->addWidget(SBP);
    const TBoutonsTaille boutons = BoutonsTaille(principal, droite, "BitBtn2", "BitBtn3", "Button1");
    BtnOK = boutons.OK;
    BitBtn2 = boutons.Fermer;
    BitBtn3 = boutons.Aide;
    Button1 = boutons.Taille;

    RelierBibliotheque(this);
    // A press on another entry changes the row; one on the current entry
    // only presses it.
    connect(FLB, &QListWidget::itemPressed, this, [this] {
        if (FLB->currentRow() == RangeeAvantPression)
            FLBClick();
    });
    connect(FLB, &QListWidget::itemDoubleClicked, this, [this] { FLB_DoubleClic(); });
    // Mouse events of a Qt item view arrive at its viewport, not at the list itself. The filter is
    // a child of the dialog, which frees it.
    FLB->viewport()->installEventFilter(new FiltreGlisser(this));
    // clicked is used throughout, as it answers the user only: setChecked does not emit it, so
    // filling the controls from a footprint does not write back into it.
    connect(CB1, &QCheckBox::clicked, this, [this] { CB1Click(); });
    for (QCheckBox* c : {CB2, CB3, CB4, CB5, CB10, CB11, CB12})
        connect(c, &QCheckBox::clicked, this, [this] { CB_Click(); });
    for (QRadioButton* r : {RB20, RB21, RB22})
        connect(r, &QRadioButton::clicked, this, [this] { CB_Click(); });
    for (QRadioButton* r : {RB1, RB2, RB3})
        connect(r, &QRadioButton::clicked, this, [this] { RB1Click(); });
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(); });
    connect(SB2, &QToolButton::clicked, this, [this] { SB2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { OK(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("dlg_placer_comp"); });

    // FormCreate.
    Dossier = OptionDossier.PV_RepEmp1;
    AppliquerTaille();
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // Restoring a button does not emit clicked, so the grid style and the mirror note have to be
    // derived from the controls here.
    StyleGrille = RB2->isChecked() ? 1 : RB3->isChecked() ? 2 : 0;
    Label5->setVisible(CB1->isChecked());
    SB1->setChecked(true);
    RemplirDossiers();
    LBDirClick();
    Dlg100 = this;
}

TDlg100::~TDlg100()
{
    if (Dlg100 == this)
        Dlg100 = nullptr;
    // Writes the control values to the same file the constructor reads, so the next window opens
    // with the same settings.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

// FLB_DoubleClic empties the path to force a new read, so a read that fails there leaves the
// window without a loaded footprint.
bool TDlg100::Charge() const { return !DernierChemin.empty(); }

void TDlg100::AppliquerTaille()
{
    const TTailleNavigateur t = Grand ? TTailleNavigateur{260, 233, 233} : TTailleNavigateur{195, 174, 174};
    DimensionnerNavigateurDe(this, Button1, Grand, t);
}

void TDlg100::RemplirDossiers()
{
    // Row 0 of the new main folder is not row 0 of the old one: without this reset, LBDirClick
    // would take the equal number for the same folder and keep the old files.
    DernierIndexDossier = -1;
    RemplirLBDir(LBDir, Dossier,
                 {"Vérifier les options:", "- onglet Dossier", "- Dossier principal", "   des rirorerazs",
                  "et relancer PLAVIREX"});
}

// Lists the files of the chosen folder, unless it is the one already listed, then loads the first
// file if none is current.
void TDlg100::LBDirClick()
{
    const int index = LBDir->currentRow();
    if (index != DernierIndexDossier) {
        // A line of advice lists nothing and leaves the files shown.
        const std::string dossier = DossierChoisi(LBDir, Dossier);
        if (dossier.empty() || !RemplirFLB(FLB, dossier, ".cps"))
            return;
        // Remembered only after the list has been filled, so a folder that could not be listed is
        // tried again at the next click.
        DernierIndexDossier = index;
    }
    if (!FLB->currentItem() && FLB->count() > 0) {
        {
            // Signals are held back while the row is set, so that the file is loaded by the
            // explicit call below and not by a row change as well.
            const QSignalBlocker bloque(FLB);
            FLB->setCurrentRow(0);
        }
        FLBClick();
    }
}

// Loads the current file. It does nothing without a current entry, during another load, when the
// file is not found or when it is the one already loaded.
void TDlg100::FLBClick()
{
    const QListWidgetItem* i = FLB->currentItem();
    if (!i || Chargement)
        return;
    // Taken from the file list and not from the folder list, whose current line may be advice
    // while the files of an earlier folder are still shown.
    const std::string dossier = FLB->property("dossier").toString().toStdString();
    const std::string chemin = TrouverFichierSansCasse(dossier + "/" + i->text().toStdString() + ".cps");
    if (chemin.empty() || chemin == DernierChemin)
        return;
    Chargement = true;
    // Read into a separate object: if LireFichier throws, the previous footprint, its path and its
    // preview remain in use, and Chargement is released before the message is shown.
    auto lu = std::make_unique<TComposant>();
    try {
        lu->LireFichier(chemin);
    } catch (const std::exception& e) {
        Chargement = false;
        platform::BoiteMessage().Afficher("", e.what(), platform::IconeMessage::Erreur, platform::BoutonsMessage::Ok);
        return;
    }
    m_composant = std::move(lu);
    const QListWidgetItem* d = LBDir->currentItem();
    NomCourt = (d ? d->text().toStdString() : std::string()) + "\\" + i->text().toStdString();
    DernierChemin = chemin;
    // Kept as read from the file, before the mirror below can change the component.
    PositionLue = m_composant->Origine;
    Panel1->hide();
    // A file is read unmirrored, so the ticked box is applied to each new footprint; CB1Click then
    // only has to follow the changes.
    if (CB1->isChecked())
        m_composant->Inverser();
    Label12->setVisible(m_composant->Divers.Face != 3);
    ControlesSelonComposant();
    BtnOK->setEnabled(true);
    Redessiner();
    Chargement = false;
}

void TDlg100::FLB_DoubleClic()
{
    // Makes FLBClick read the file again even if it is the one loaded, so the placement starts
    // from the file's own state. If that read fails, Charge is false and OK is not called.
    DernierChemin.clear();
    FLBClick();
    if (Charge())
        OK();
}

TRadiosMontage TDlg100::Montage() const
{
    return {RB20, RB21, RB22, RB23};
}

// Copies the footprint's state to the controls, the reverse of CB_Click.
void TDlg100::ControlesSelonComposant()
{
    // FLBClick calls this with Chargement already true; restoring the former value instead of
    // writing false keeps its protection in force until it has finished.
    const bool avant = Chargement;
    Chargement = true;
    const TComposant& c = *m_composant;
    CB2->setChecked(c.Champ(1).Visible);
    CB3->setChecked(c.Champ(2).Visible);
    CB4->setChecked(c.Champ(3).Visible);
    CB5->setChecked(c.Champ(4).Visible);
    Montage().Montrer(c);
    Chargement = avant;
}

// Shared by the field boxes, the mounting buttons and the preview options. The options need only
// the redraw, since SBPPaint reads them itself; without a footprint, or during a load, nothing
// else is done.
void TDlg100::CB_Click()
{
    if (!Charge() || Chargement) {
        Redessiner();
        return;
    }
    TComposant& c = *m_composant;
    c.Champ(1).Visible = CB2->isChecked();
    c.Champ(2).Visible = CB3->isChecked();
    c.Champ(3).Visible = CB4->isChecked();
    c.Champ(4).Visible = CB5->isChecked();
    Montage().Appliquer(c);
    Label12->setVisible(RB21->isChecked() || RB22->isChecked());
    Redessiner();
}

void TDlg100::CB1Click()
{
    const bool miroir = CB1->isChecked();
    CB1->setStyleSheet(miroir ? "color: #ff0000; font-weight: bold" : "");
    Label5->setVisible(miroir);
    // Called when the box is unticked as well as when it is ticked: the footprint already carries
    // the former state of the box, so each change calls for one more inversion.
    if (Charge())
        m_composant->Inverser();
    Redessiner();
}

void TDlg100::RB1Click()
{
    StyleGrille = RB2->isChecked() ? 1 : RB3->isChecked() ? 2 : 0;
    Redessiner();
}

void TDlg100::Redessiner()
{
    if (Charge())
        setWindowTitle(Q(PrefixeCaption + m_composant->TexteInfo()));
    SBP->Invalider();
    // repaint draws at once instead of waiting for the event loop, so the preview is up to date
    // when this returns.
    SBP->viewport()->repaint();
}

void TDlg100::SBPPaint(platform::TCanvas& canvas)
{
    const int32_t w = SBP->viewport()->width(), h = SBP->viewport()->height();
    FondApercu(canvas, w, h);
    if (!Charge())
        return;
    // The preview centres (and may turn) a copy: the footprint placed keeps
    // its position and orientation.
    std::unique_ptr<TComposant> c(m_composant->Dupliquer());
    // z is the scale in pixels per millimetre that makes the footprint fit the preview; the grid
    // step and the drawing parameters both follow from it.
    const double z = c->CentrerDansControl(w, h, true);
    // These parameters are shared variables outside this window, so they are set anew at each
    // paint, before anything is converted or drawn with them.
    ParamExtCAO = ParamExtCAOOrigine(z, Argent);
    ParamExtCAO.Contour.Couleur = Option.ncolor[5];
    ParamExtCAO.Contour.Largeur = Option.largeur1;
    ParamExtPV.Face = 3;
    ParamExtPV.FaceCMS = 3;
    ParamExtPV.Champ = CB10->isChecked();
    ParamExtPV.Pastille.Trou = CB11->isChecked();
    ParamExtPV.Pastille.Numero = CB12->isChecked();
    ParamExtPV.Pastille.ColorNo = Option.ncolor[6];
    ParamExtPV.Pastille.ColorCu = Option.ncolor[11];
    ParamExtPV.Pastille.ColorCo = Option.ncolor[12];
    ParamExtPV.Pastille.ColorTr = Argent;
    ParamExtPV.Pastille.ColorNu = Option.ncolor[10];
    ParamExtPV.Contour.FaceCu = Option.ncolor[7];
    ParamExtPV.Contour.FaceCo = Option.ncolor[5];

    // A scale of 10 gives 25.4, rounded to 25 pixels between grid points. At 2 pixels or less the
    // grid would cover the preview and is left out.
    const int32_t pas = platform::Round(z * 2.54);
    if (pas > 2) {
        // Grid points on the reference point modulo 2.54 mm, from the top left corner.
        auto debut = [](int32_t o) { return ((o % 254) + 254) % 254 - 254; };
        // The result lies between -254 and -1, so the grid starts just before the corner: 600
        // gives 92 - 254 = -162. Adding 254 before the second modulo handles negative origins, as
        // % keeps the sign in C++: -100 gives 154 - 254 = -100.
        const int32_t x0 = debut(c->Origine.X), y0 = debut(c->Origine.Y);
        // The two extra steps make up for the start before the corner and for the remainder of the
        // division: 260 pixels at 25 give 10 + 2 = 12.
        const int nx = w / pas + 2, ny = h / pas + 2;
        if (StyleGrille == 0) {
            for (int i = 0; i <= nx; ++i)
                for (int j = 0; j <= ny; ++j) {
                    const TPoint p = GrilleExt({x0 + 254 * i, y0 + 254 * j});
                    if (p.X >= 0 && p.Y >= 0 && p.X < w && p.Y < h)
                        canvas.SetPixel(p.X, p.Y, platform::clBlack);
                }
        } else {
            canvas.Pen.Color = 0x808080;
            canvas.Pen.Width = 1;
            canvas.Pen.Style = StyleGrille == 1 ? platform::psSolid : platform::psDot;
            canvas.Brush.Style = platform::bsClear;
            for (int i = 0; i <= nx; ++i) {
                const TPoint p = GrilleExt({x0 + 254 * i, 0});
                canvas.MoveTo(p.X, 0);
                canvas.LineTo(p.X, h);
            }
            for (int j = 0; j <= ny; ++j) {
                const TPoint p = GrilleExt({0, y0 + 254 * j});
                canvas.MoveTo(0, p.Y);
                canvas.LineTo(w, p.Y);
            }
            // The footprint is drawn on the same canvas afterwards and must not inherit the dotted
            // style.
            canvas.Pen.Style = platform::psSolid;
        }
    }
    setWindowTitle(Q(PrefixeCaption + m_composant->TexteInfo()));
    DessinerComposantExt(canvas, *c, true, 0);
}

// Bit 8 of shift hides or shows the tabs, which changes the size of the preview, and bit 16 moves
// to the next grid style; bit 8 wins if both are set. Neither acts before a footprint is loaded.
void TDlg100::SBPMouseDown(uint8_t shift)
{
    if (!Charge())
        return;
    if (shift & 8) {
        PageControl1->setVisible(PageControl1->isHidden());
        AppliquerTaille();
        Redessiner();
    } else if (shift & 16) {
        // Runs through points, solid and dotted lines and back: (2 + 1) % 3 = 0. The matching
        // button is checked too, because the setting is saved from the buttons and not from
        // StyleGrille.
        StyleGrille = (StyleGrille + 1) % 3;
        (StyleGrille == 1 ? RB2 : StyleGrille == 2 ? RB3 : RB1)->setChecked(true);
        Redessiner();
    }
}

void TDlg100::SB1Click()
{
    Dossier = OptionDossier.PV_RepEmp1;
    RemplirDossiers();
}

void TDlg100::SB2Click()
{
    Dossier = OptionDossier.PV_RepEmp2;
    RemplirDossiers();
}

void TDlg100::Button1Click()
{
    Grand = !Grand;
    AppliquerTaille();
    Redessiner();
}

void TDlg100::FormShow()
{
    // Tabs hidden by a click on the preview come back when the window is shown again; otherwise it
    // would reopen without its lists.
    if (BtnOK->isEnabled() && PageControl1->isHidden()) {
        PageControl1->show();
        AppliquerTaille();
        Redessiner();
    }
    if (Charge())
        ControlesSelonComposant();
    setWindowTitle(Q(PrefixeCaption));
    auto indice = [](const std::string& d) { return d.empty() ? std::string("(vide)") : d; };
    SB1->setToolTip(Q(indice(OptionDossier.PV_RepEmp1)));
    SB2->setToolTip(Q(indice(OptionDossier.PV_RepEmp2)));
    // availableGeometry leaves out the areas the desktop reserves, such as a task bar.
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TDlg100::showEvent(QShowEvent* e)
{
    FormShow();
    // FormShow has just put the bare prefix in the title, so the footprint's text is added after
    // it.
    if (Charge())
        setWindowTitle(Q(PrefixeCaption + m_composant->TexteInfo()));
    QDialog::showEvent(e);
}

void TDlg100::closeEvent(QCloseEvent* e)
{
    // The close event is refused and handled as the close button, so OnFermer is called whichever
    // way the user closes the window.
    e->ignore();
    BitBtn2Click();
}

void TDlg100::OK()
{
    if (!Charge())
        return;
    // The window is hidden before OnPlacer runs. When PlacerSurOK is false, the accepted result is
    // all the caller gets.
    accept();
    if (PlacerSurOK && OnPlacer)
        OnPlacer();
}

void TDlg100::BitBtn2Click()
{
    reject();
    if (PlacerSurOK && OnFermer)
        OnFermer();
}
