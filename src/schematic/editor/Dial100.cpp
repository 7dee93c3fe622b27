/*
 * Lets the user browse symbol files, previews one and hands it over for placing. A click on a file
 * leads through FLBClick, LireSymbole, SetInfo and Dessiner; the option boxes then alter the held
 * symbol m_s and redraw it. BtnOK enabled doubles as the sign that a symbol has been read, and
 * many handlers test it first. Lecture holds handlers off while a symbol is being loaded. OK
 * either passes m_s to the active schematic window or, outside ModePlacerSymbole, accepts the
 * dialog. OldFile with its date and size tells whether the file was saved again since.
 */
#include "schematic/editor/Dial100.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "editing/ControlesBibliotheque.h"
#include "editing/Glisser.h"
#include "editing/PreparationApercu.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/CadreMDI.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/uToolC.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/Symbole.h"

// Points to the dialog from the end of its constructor until its destructor, and is null
// otherwise.
TDlg100* Dlg100 = nullptr;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// m_s starts as an empty symbol, so it can be used before any file is read. The controls must all
// exist before LireDlgControle restores their state, and the grid values are derived from the
// buttons after that.
TDlg100::TDlg100(QWidget* parent) : TNavigateurBibliotheque(parent), m_s(std::make_unique<TSymbole>())
{
    setObjectName("Dlg100");
    setWindowTitle("Placer un symbole");
    // Above its own frame only: a tool window of the frame, not one over every
    // program of the desktop.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* principal = new QHBoxLayout(this);
    // The form takes the size of its controls: "Taille -" shrinks it.
    principal->setSizeConstraint(QLayout::SetFixedSize);
    auto* gauche = new QVBoxLayout;
    const TControlesBibliotheque b = CreerControlesDe(
        this, {"Cliquer dans la liste pour choisir", "un symbole", "", "Cliquer ensuite ici pour agrandir le dessin",
               "", "Les symboles peuvent se glisser-", "déposer de la liste sur le schéma"});
    // Without tracking, mouse moves arrive only while a button is held, and eventFilter could not
    // show the name under the pointer.
    FLB->setMouseTracking(true);
    LabFLB = new QLabel("[ Sélectionner un symbole]");
    b.LigneDossiers->addWidget(LabFLB, 1);
    gauche->addLayout(b.LigneDossiers);
    PageControl1 = Nomme(new TJppPageControl, "PageControl1");
    PageControl1->addTab(b.PageListes, "Symbole");
    {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        l->addWidget(new QLabel("Taille:"));
        const auto t = CreerTroisChoix(this, l, {{{"RB1", "Petite"}, {"RB2", "Normale"}, {"RB3", "Grande"}}});
        RB1 = t[0], RB2 = t[1], RB3 = t[2];
        RB2->setChecked(true);
        CBmH = Nomme(new QCheckBox("Miroir horizontal"), "CBmH");
        CBmV = Nomme(new QCheckBox("Miroir vertical"), "CBmV");
        l->addWidget(CBmH);
        l->addWidget(CBmV);
        l->addWidget(new QLabel("Afficher:"));
        CB2 = Nomme(new QCheckBox("Le nom"), "CB2");
        CB3 = Nomme(new QCheckBox("La valeur"), "CB3");
        CB4 = Nomme(new QCheckBox("L'riroreraz"), "CB4");
        CB5 = Nomme(new QCheckBox("Les numéros des broches"), "CB5");
        CB6 = Nomme(new QCheckBox("Les noms des broches"), "CB6");
        CB7 = Nomme(new QCheckBox("Les broches d'alimentation"), "CB7");
        for (QCheckBox* c : {CB2, CB3, CB4, CB5, CB6, CB7})
            l->addWidget(c);
        l->addStretch(1);
        PageControl1->addTab(page, "Affichage");
    }
    {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        Label16 = new QLabel("( Pas de portes logiques )");
        CBNum = Nomme(new QCheckBox("Choisir automatiquement la porte utilisée"), "CBNum");
        Label6 = new QLabel("Utiliser la porte:");
        CoB1 = Nomme(new QComboBox, "CoB1");
        for (QWidget* w : std::initializer_list<QWidget*>{Label16, CBNum, Label6, CoB1})
            l->addWidget(w);
        l->addStretch(1);
        PageControl1->addTab(page, "Porte");
    }
    {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        auto bouton = [this, l](const char* texte, int tag) {
            auto* b = Nomme(new QPushButton(QString::fromUtf8(texte)), QStringLiteral("Button%1").arg(tag));
            // In a dialog a push button is an automatic default, and Enter could then change the
            // pins.
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, tag] { ButtonClick(tag); });
            l->addWidget(b);
        };
        l->addWidget(new QLabel("Longueur des broches"));
        bouton("Toutes à 0 mm", 2);
        bouton("Toutes à 4 mm", 3);
        bouton("Toutes à 8 mm", 4);
        l->addWidget(new QLabel("Annulation"));
        bouton("Rétablir", 1);
        l->addStretch(1);
        PageControl1->addTab(page, "Autre");
    }
    {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        l->addWidget(new QLabel("Grille:"));
        const auto g = CreerTroisChoix(this, l,
                                       {{{"RB11", "Point"}, {"RB12", "Ligne continue"}, {"RB13", "Ligne pointillée"}}});
        RB11 = g[0], RB12 = g[1], RB13 = g[2];
        CB10 = Nomme(new QCheckBox("Afficher les champs dans l'apercu"), "CB10");
        CB11 = Nomme(new QCheckBox("Mémoriser les paramètres d'affichage "), "CB11");
        l->addWidget(CB10);
        l->addWidget(CB11);
        l->addStretch(1);
        PageControl1->addTab(page, "Préférences");
    }
    gauche->addWidget(PageControl1, 1);
    principal->addLayout(gauche);

    auto* droite = new QVBoxLayout;
    LabelMiroir = new QLabel("Effet Miroir");
    Label17 = new QLabel("Num. Auto:NON");
    AjouterNotesApercu(droite, {LabelMiroir, Label17});
    droite->addWidget(SBP);
    const TBoutonsTaille boutons = BoutonsTaille(principal, droite, "BtnFermer", "BtnAide", "Button5");
    BtnOK = boutons.OK;
    BtnFermer = boutons.Fermer;
    BtnAide = boutons.Aide;
    Button5 = boutons.Taille;

    RelierBibliotheque(this);
    connect(FLB, &QListWidget::itemDoubleClicked, this, [this] { FLBDblClick(); });
    // Mouse events of a list go to its viewport, so the filter has to sit there and not on the
    // list.
    FLB->viewport()->installEventFilter(this);
    new TGlisserListe(
        FLB,
        [this] {
            FLBClick();
            if (!BtnOK->isEnabled())
                return false;
            if (TChild* c = ActiveChild ? ActiveChild() : nullptr)
                c->FirstDragDrop = true;
            return true;
        },
        [this] {
            auto* drag = new QDrag(FLB);
            auto* donnees = new QMimeData;
            // The data is just a marker naming this dialog. The symbol does not travel with it.
            donnees->setData(MimeSymbole, "Dlg100");
            drag->setMimeData(donnees);
            // exec returns once the drag has ended. IgnoreAction means that nothing accepted the
            // drop, so the window told of the drag has to be told that it was not completed.
            if (drag->exec(Qt::CopyAction) == Qt::IgnoreAction)
                if (TChild* c = ActiveChild ? ActiveChild() : nullptr)
                    c->DragDropNonAcheve();
        });
    // The clicked and activated signals come from the user's actions, not from setChecked or
    // setCurrentIndex, so filling the controls from code does not run these handlers.
    connect(CBNum, &QCheckBox::clicked, this, [this] { CBNumClick(); });
    for (QCheckBox* c : {CB2, CB3, CB4, CB5, CB6, CB7})
        connect(c, &QCheckBox::clicked, this, [this] { CB_Click(); });
    connect(CoB1, &QComboBox::activated, this, [this] { CB_Click(); });
    connect(CBmH, &QCheckBox::clicked, this, [this] { CBmClick(CBmH); });
    connect(CBmV, &QCheckBox::clicked, this, [this] { CBmClick(CBmV); });
    for (QRadioButton* r : {RB1, RB2, RB3, RB11, RB12, RB13})
        connect(r, &QRadioButton::clicked, this, [this] { RBGrilleClick(); });
    connect(CB10, &QCheckBox::clicked, this, [this] {
        if (!Lecture)
            Dessiner();
    });
    RelierDossiersBibliotheque(this, &OptionDossier.RepSym1, &OptionDossier.RepSym2);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { OK(); });
    connect(BtnFermer, &QPushButton::clicked, this, [this] { Fermer(); });
    connect(BtnAide, &QPushButton::clicked, this, [] { OuvrirAide("Dlg_placer_Symbole"); });

    // May return null when no frame or no schematic window is there, so its callers test the
    // function and its result.
    ActiveChild = [] { return TMDI::Instance() ? TMDI::Instance()->ChildActif() : nullptr; };

    // FormCreate.
    DossierActuel = OptionDossier.RepSym1;
    AppliquerTaille();
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    ModeGrille = ModeGrilleChoisi({RB11, RB12, RB13});
    DimGrille = RB1->isChecked() ? 800 : RB3->isChecked() ? 200 : 400;
    // Mirrors are applied to each symbol read: their boxes come back with
    // their look.
    for (QCheckBox* c : {CBmH, CBmV})
        c->setStyleSheet(c->isChecked() ? "color: red; font-weight: bold" : "");
    LabelMiroir->setVisible(CBmH->isChecked() || CBmV->isChecked());
    SB1->setChecked(true);
    RemplirLBDir();
    Dlg100 = this;
}

TDlg100::~TDlg100()
{
    // A later dialog may have taken the global over; it is cleared only if it still points here.
    if (Dlg100 == this)
        Dlg100 = nullptr;
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

// Gives -1 for small, 0 for normal and 1 for large, the form in which FermetureDlg100 receives it.
int TDlg100::Taille() const
{
    return RB1->isChecked() ? -1 : RB3->isChecked() ? 1 : 0;
}

// Joins folder and symbol name with a backslash. Without a current folder the result starts with
// the backslash.
std::string TDlg100::NomBibliotheque() const
{
    const QListWidgetItem* d = LBDir->currentItem();
    return (d ? d->text().toStdString() : std::string()) + "\\" + m_s->Divers.Name;
}

void TDlg100::AppliquerTaille()
{
    const TTailleNavigateur t = TailleNormale ? TTailleNavigateur{250, 225, 325} : TTailleNavigateur{188, 168, 243};
    DimensionnerNavigateurDe(this, Button5, TailleNormale, t);
}

void TDlg100::RemplirLBDir()
{
    // After a refill the same row may be another folder. With -1 the next click on a row fills the
    // file list again.
    Old_Index_LBDir = -1;
    ::RemplirLBDir(LBDir, DossierActuel,
                   {"Vérifier les options:", "- Onglet Dossier", "- Dossier principal", "   des symboles",
                    "et relancer DRAVENEL"});
}

void TDlg100::LBDirClick()
{
    const int index = LBDir->currentRow();
    if (index != Old_Index_LBDir) {
        // A failed fill leaves before the row is recorded, so another click on the same folder
        // tries again.
        if (!RemplirFLB(FLB, DossierChoisi(LBDir, DossierActuel), ".kmg"))
            return;
        Old_Index_LBDir = index;
    }
    if (!FLB->currentItem() && FLB->count() > 0) {
        {
            // Signals are held while the first file is selected, so that connected handlers do not
            // run on the change; FLBClick is then called directly, once.
            const QSignalBlocker bloque(FLB);
            FLB->setCurrentRow(0);
        }
        FLBClick();
    }
}

// Replaces m_s with the symbol of the file, fitted to the current mirror and display boxes.
// Earlier edits of pins or gate are lost, which is what the restore button relies on.
void TDlg100::LireSymbole(const std::string& chemin)
{
    // An unreadable file leaves the dialog with the symbol it had.
    auto lu = LireFichierApercu<TSymbole>(chemin);
    if (!lu)
        return;
    OldFile = chemin;
    // The error_code forms do not throw if the file vanishes between reading it and asking for its
    // date and size.
    std::error_code ec;
    DateOldFile = std::filesystem::last_write_time(chemin, ec);
    TailleOldFile = std::filesystem::file_size(chemin, ec);
    Lecture = true;
    m_s = std::move(lu);
    Origine = m_s->Origine;
    Panel1->hide();
    // The file holds the unmirrored symbol, so ticked boxes are applied anew at each read. With
    // both ticked it is mirrored along both axes.
    if (CBmH->isChecked())
        m_s->Miroir(m_s->Origine, true);
    if (CBmV->isChecked())
        m_s->Miroir(m_s->Origine, false);
    SetInfo();
    // Must come before Dessiner, which does nothing while this button is disabled.
    BtnOK->setEnabled(true);
    Lecture = false;
    Dessiner();
    CB7->setEnabled(m_s->NombreBrocheAlim() > 0);
}

void TDlg100::FLBClick()
{
    const QListWidgetItem* i = FLB->currentItem();
    if (!i || Lecture)
        return;
    const std::string dossier = FLB->property("dossier").toString().toStdString();
    Abreviation = GetMajuscule(i->text().toStdString());
    const std::string chemin = TrouverFichierSansCasse(dossier + "/" + i->text().toStdString() + ".kmg");
    // The same unchanged file is not read again, so clicking it once more keeps the edits made to
    // the symbol.
    if (!chemin.empty() && (chemin != OldFile || OldFileChange()))
        LireSymbole(chemin);
    UseNumPorteAuto = true;
}

// Compares date and size, as either may change alone. No file read yet counts as unchanged.
bool TDlg100::OldFileChange() const
{
    if (OldFile.empty())
        return false;
    // A file gone keeps the symbol read, as a missing file does on a click.
    std::error_code ec1, ec2;
    const auto date = std::filesystem::last_write_time(OldFile, ec1);
    const auto taille = std::filesystem::file_size(OldFile, ec2);
    return !ec1 && !ec2 && (date != DateOldFile || taille != TailleOldFile);
}

void TDlg100::ActualiserListes()
{
    const QListWidgetItem* d = LBDir->currentItem();
    const QListWidgetItem* f = FLB->currentItem();
    // The names are copied because the list items may not survive the refill. The selection is
    // then found again by exact text.
    const QString dossier = d ? d->text() : QString(), fichier = f ? f->text() : QString();
    RemplirLBDir();
    const auto dossiers = dossier.isEmpty() ? QList<QListWidgetItem*>() : LBDir->findItems(dossier, Qt::MatchExactly);
    // Holds the signals of the file list to the end of the method, so that clearing it or
    // restoring its selection does not set off a reading.
    const QSignalBlocker bloqueFLB(FLB);
    if (dossiers.isEmpty()) {
        FLB->clear();
        return;
    }
    {
        const QSignalBlocker bloque(LBDir);
        LBDir->setCurrentItem(dossiers.first());
    }
    if (!RemplirFLB(FLB, DossierChoisi(LBDir, DossierActuel), ".kmg"))
        return;
    // Records the row as already filled; otherwise the next click on this folder would refill the
    // list and lose the selection.
    Old_Index_LBDir = LBDir->currentRow();
    const auto fichiers = FLB->findItems(fichier, Qt::MatchExactly);
    if (!fichiers.isEmpty())
        FLB->setCurrentItem(fichiers.first());
}

void TDlg100::FLBDblClick()
{
    // An empty OldFile differs from any path found, so FLBClick reads the file afresh and the
    // symbol is placed without earlier edits.
    OldFile.clear();
    FLBClick();
    if (BtnOK->isEnabled())
        OK();
}

void TDlg100::SetInfo()
{
    TSymbole& s = *m_s;
    // LireSymbole calls this with Lecture already set, FormShow without it, so the former value is
    // put back at the end.
    const bool avant = Lecture;
    Lecture = true;
    CB7->setEnabled(!s.HasPorte() || !Option.Sym.BroAlimAuto);
    for (const auto& [c, drapeau] : CasesAffichage(s)) {
        // CB11 decides the direction: ticked, the boxes keep their state and impose it on the
        // symbol; unticked, they take on the symbol's own flags.
        if (CB11->isChecked())
            *drapeau = c->isChecked();
        else
            c->setChecked(*drapeau);
    }
    CoB1->clear();
    if (!s.HasPorte()) {
        CBNum->setEnabled(false);
        CoB1->setEnabled(false);
        Label6->setEnabled(false);
        Label16->setText("( Pas de portes logiques )");
    } else {
        Label16->setText(Q("( " + std::to_string(s.NombrePorte()) + " portes logiques )"));
        // The gate choice goes back to automatic for this symbol, so the note on manual numbering
        // and the gate list are switched off.
        Label17->hide();
        UseNumPorteAuto = true;
        CBNum->setEnabled(true);
        CBNum->setChecked(true);
        Label6->setEnabled(false);
        CoB1->setEnabled(false);
        for (int32_t g = 0; g < s.NombrePorte(); ++g)
            CoB1->addItem(Q(s.TextePorte(g)));
        CoB1->setCurrentIndex(s.Divers.PorteActive);
    }
    Lecture = avant;
}

// The one table pairing boxes with flags, used in both directions by SetInfo and CB_Click. Its
// pointers lead into s and must not be kept once m_s is replaced.
std::array<std::pair<QCheckBox*, bool*>, 6> TDlg100::CasesAffichage(TSymbole& s) const
{
    return {{{CB2, &s.Champ[1].Visible},
             {CB3, &s.Champ[2].Visible},
             {CB4, &s.Champ[3].Visible},
             {CB5, &s.Divers.AfficherNumeroBroche},
             {CB6, &s.Divers.AfficherNomBroche},
             {CB7, &s.Divers.AfficherAlim}}};
}

void TDlg100::CBNumClick()
{
    UseNumPorteAuto = CBNum->isChecked();
    Label17->setVisible(!UseNumPorteAuto);
    Label6->setEnabled(!UseNumPorteAuto);
    CoB1->setEnabled(!UseNumPorteAuto);
}

void TDlg100::CB_Click()
{
    if (!BtnOK->isEnabled() || Lecture)
        return;
    TSymbole& s = *m_s;
    for (const auto& [c, drapeau] : CasesAffichage(s))
        *drapeau = c->isChecked();
    // Label6 is enabled only while the gate is chosen by hand, so it serves as the test. The list
    // row is the gate number, and choosing the active gate again changes nothing.
    if (Label6->isEnabled() && CoB1->currentIndex() >= 0 && CoB1->currentIndex() != s.Divers.PorteActive)
        s.ChangerPorte(CoB1->currentIndex());
    Dessiner();
    UseNumPorteAuto = false;
}

void TDlg100::CBmClick(QCheckBox* cb)
{
    cb->setStyleSheet(cb->isChecked() ? "color: red; font-weight: bold" : "");
    LabelMiroir->setVisible(CBmH->isChecked() || CBmV->isChecked());
    // Checking and unchecking both mirror: twice is the symbol as it was.
    m_s->Miroir(m_s->Origine, cb == CBmH);
    if (BtnOK->isEnabled())
        Dessiner();
}

void TDlg100::ButtonClick(int tag)
{
    if (!BtnOK->isEnabled())
        return;
    if (tag == 1) {
        // LireSymbole takes its path by reference, so a copy is needed once OldFile is cleared.
        const std::string chemin = OldFile;
        OldFile.clear();
        LireSymbole(chemin);
        return;
    }
    // Tags 2, 3 and 4 give 0, 400 and 800 document units, the 0, 4 and 8 mm on the buttons.
    m_s->ChangerBrocheLongueur(tag == 2 ? 0 : tag == 3 ? 400 : 800);
    Dessiner();
}

void TDlg100::Button5Click()
{
    TailleNormale = !TailleNormale;
    AppliquerTaille();
    Dessiner();
}

// Serves the size buttons as well as the grid style buttons, so both values are derived again
// whichever was clicked.
void TDlg100::RBGrilleClick()
{
    DimGrille = RB1->isChecked() ? 800 : RB3->isChecked() ? 200 : 400;
    ModeGrille = ModeGrilleChoisi({RB11, RB12, RB13});
    Dessiner();
}

void TDlg100::SBPMouseDown(uint8_t shift)
{
    if (!BtnOK->isEnabled())
        return;
    if (ClicApercu(shift, PageControl1, ModeGrille, {RB11, RB12, RB13}))
        AppliquerTaille();
    Dessiner();
}

void TDlg100::Dessiner()
{
    if (!BtnOK->isEnabled())
        return;
    SBP->Invalider();
    // repaint paints a visible preview at once and does not queue it, so SBPPaint has run before
    // the caller goes on.
    SBP->viewport()->repaint();
}

double TDlg100::EchelleApercu(int32_t w, int32_t h) const
{
    TTaille t;
    m_s->CalculerTaille(t, true);
    return ::EchelleApercu(t, w, h);
}

void TDlg100::SBPPaint(platform::TCanvas& canvas)
{
    const int32_t w = SBP->viewport()->width(), h = SBP->viewport()->height();
    // The background is painted before the test, so a preview without a symbol is still an empty
    // area and not leftover pixels.
    FondApercu(canvas, w, h);
    if (!BtnOK->isEnabled())
        return;
    const double k = EchelleApercu(w, h);
    ParametrerApercu(k, true, Option.Couleur[1], 20);
    ParamExtQBDR.Mini_Color = Option.Couleur[3];
    ParamExtQBDR.Broche.Color = Option.Couleur[2];
    ParamExtQBDR.Broche.Carre = true;
    // The preview centres a copy: the symbol handed over keeps its origin.
    TSymbole copie;
    m_s->DupliquerDans(copie);
    // k is in pixels per 100 document units, so the viewport is converted back to units for
    // centring: 300 pixels at k = 5 are 6000 units.
    copie.Centrer(0, 0, platform::Round(w * 100 / k), platform::Round(h * 100 / k));
    // The same scale gives the grid step in pixels: 400 units at k = 5 are 20 pixels.
    const int32_t pas = platform::Round(DimGrille * k / 100);
    DessinerGrilleApercu(canvas, ModeGrille, copie.Origine, DimGrille, pas, w, h);
    DessinerSymboleExt(canvas, copie, CB10->isChecked(), false);
    SetCaption(2);
}

void TDlg100::SetCaption(int kind)
{
    const std::string bouton = "Sélectionner un symbole - Bouton n° " + std::to_string(IndiceBouton);
    if (kind == 1)
        setWindowTitle(Q(bouton));
    else if (ModePlacerSymbole)
        setWindowTitle(Q("Placer un symbole: " + m_s->TexteInfo(3)));
    else
        setWindowTitle(Q(bouton + ": " + m_s->TexteInfo(3)));
}

void TDlg100::OK()
{
    if (!BtnOK->isEnabled())
        return;
    if (!ModePlacerSymbole) {
        accept();
        return;
    }
    // A symbol saved again since it was read is placed as it is now.
    if (OldFileChange()) {
        const std::string chemin = OldFile;
        LireSymbole(chemin);
        // Unreadable now: its warning was shown and nothing is placed.
        if (OldFileChange())
            return;
    }
    // The dialog is hidden, not closed, and keeps its symbol and settings for the next placing.
    hide();
    if (TChild* c = ActiveChild ? ActiveChild() : nullptr)
        c->FermetureDlg100(*m_s, Taille());
}

void TDlg100::Fermer()
{
    if (ModePlacerSymbole)
        hide();
    else
        reject();
}

// Brings a dialog that may have been hidden for a while up to date: folder and file lists, the
// symbol if its file changed, the control pages if they were put away, and the symbol size from
// the options.
void TDlg100::FormShow()
{
    ActualiserListes();
    if (BtnOK->isEnabled() && OldFileChange()) {
        const std::string chemin = OldFile;
        LireSymbole(chemin);
    }
    if (BtnOK->isEnabled() && PageControl1->isHidden()) {
        PageControl1->show();
        AppliquerTaille();
        Dessiner();
    }
    IndiceDossier(SB1, OptionDossier.RepSym1);
    IndiceDossier(SB2, OptionDossier.RepSym2);
    // Sizes 1 to 3 of the options replace the button restored or chosen before; other values leave
    // it alone.
    switch (Option.TailleSymbole) {
    case 1: RB1->setChecked(true); break;
    case 2: RB2->setChecked(true); break;
    case 3: RB3->setChecked(true); break;
    default: break;
    }
    // setChecked does not emit clicked, so RBGrilleClick has not run and the step must be derived
    // here.
    DimGrille = RB1->isChecked() ? 800 : RB3->isChecked() ? 200 : 400;
    if (BtnOK->isEnabled())
        SetInfo();
}

void TDlg100::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TDlg100::closeEvent(QCloseEvent* e)
{
    // The close event is refused and Fermer decides instead: hide while placing symbols, reject
    // when a caller awaits a choice.
    e->ignore();
    Fermer();
}

bool TDlg100::eventFilter(QObject* o, QEvent* e)
{
    if (o == FLB->viewport() && e->type() == QEvent::MouseMove) {
        // The event comes from the viewport, so its position is already in the coordinates itemAt
        // expects. The event is passed on below, and the list still handles the move.
        const QListWidgetItem* i = FLB->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        LabFLB->setVisible(i != nullptr);
        if (i)
            LabFLB->setText(i->text());
    }
    return QDialog::eventFilter(o, e);
}
