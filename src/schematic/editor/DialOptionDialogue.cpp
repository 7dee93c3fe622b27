// The options dialog of the schematic program.
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "editing/ControlesOption.h"
#include "editing/PasZoom.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/Dial100.h"
#include "schematic/model/Symbole.h"

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The tab of each page number the callers pass.
const char* const PagesParNumero[9] = {"Préférences", "Préférences", "Dossiers", "Couleurs", "Ouverture",
                                       "Menu Edition", "Affichage",   "Symbole",  "Avancée"};

} // namespace

// Builds the pages one after the other, then fills them through FormShow. The base class receives
// the two actions on the stored options, resetting and writing; the reset acts on the global
// Option itself, not on a copy held by the dialog.
TDlgOption::TDlgOption(QWidget* owner)
    : TDialogueOptions(owner, {[] { RAZOptionPerso(Option); }, EcrireOptionPerso})
{
    AjouterPageColonne("Préférences", [this](QWidget* page, QVBoxLayout* v) {
        CBConfDelete = Coche(page, "CBConfDelete", "Confirmer avant suppression d'un objet", v);
        CBJuxta = Coche(page, "CBJuxta", "Interdire la juxtaposition des symboles", v);
        CBPopup = Coche(page, "CBPopup", "Afficher le menu flottant Action avec le bouton droit", v);
        CBDetectS = Coche(page, "CBDetectS", "Détecter les symboles sur les contours uniquement", v);
        CBBrocheD = Coche(page, "CBBrocheD", "Ecrire les numéros des broches verticales à droite", v);
        CBModifier = Coche(page, "CBModifier", "Modifier dès le placement", v);
        CBBroAlim = Coche(page, "CBBroAlim",
                          "Afficher les broches d'alimentation uniquement pour la 1ère porte des CI", v);
        GroupeEditeur(page, v, Edit1, Button8);
    });
    AjouterPageColonne("Dossiers", [this](QWidget* page, QVBoxLayout* v) {
        // The address of each label is passed so that the group can set the member;
        // DossiersOptions later pairs that label with its stored folder.
        GroupeDossiers(page, v, "Schéma ( *.dr5 )", {{&LSch, "LSch", nullptr, "BLSch"}});
        QGridLayout* gs = GroupeDossiers(page, v, "Symbole Dossiers 1 et 2 ( *.kmg )",
                                         {{&LSym1, "LSym1", nullptr, "BLSym1"}, {&LSym2, "LSym2", nullptr, "BLSym2"}});
        BoutonEchange = new QPushButton(QStringLiteral("<-->"), page);
        BoutonEchange->setObjectName(QStringLiteral("BoutonEchange"));
        // Column 2 over rows 0 and 1, so the swap button stands beside both folders.
        gs->addWidget(BoutonEchange, 0, 2, 2, 1);
        connect(BoutonEchange, &QPushButton::clicked, this, &TDlgOption::EchangerSymboles);
        GroupeDossiers(page, v, "Netlist ( *.tra )", {{&LNet, "LNet", nullptr, "BLNet"}});
        GroupeDossiers(page, v, "Modèle de schéma ( *.dm5 )", {{&LMod, "LMod", nullptr, "BLMod"}});
        GroupeDossiers(page, v, "Riroreraz Dossiers 1 et 2 ( *.cps )",
                       {{&LEmp1, "LEmp1", nullptr, "BLEmp1"}, {&LEmp2, "LEmp2", nullptr, "BLEmp2"}});
    });
    // ---- "Couleurs"
    {
        auto* page = new QWidget;
        auto* grille = new QGridLayout(page);
        static const char* const libelles[12] = {
            "Fond",  "Symbole: Contour", "Symbole: Broche", "Symbole: Mini dessin", "Symbole: Nom && numéro",
            "Fil",   "Jonction",         "Grille",          "Label",                "Bus",
            "Entrée de bus: Texte",      "Surbrillance"};
        // `n` is both the colour's index in Couleur and its place on the page, so the labels must
        // follow the co… order. Six colours go to a column: n = 7 (coGrille) lands in row 1,
        // column 2, and n = 11 in row 5, column 2.
        for (int n = 0; n < 12; ++n) {
            QString texte = QString::fromUtf8(libelles[n]);
            // "Symbole: Nom && numéro" becomes "Symbole: Nom & numéro".
            texte.replace(QStringLiteral("&&"), QStringLiteral("&"));
            ColorPanel[static_cast<size_t>(n)] = PanneauCouleur(page, grille, n, texte, n % 6, (n / 6) * 2);
        }
        Button1 = new QPushButton(QStringLiteral("Défaut"), page);
        Button1->setObjectName(QStringLiteral("Button1"));
        // The colours fill rows 0 to 5; row 8 and column 4, both empty, take the spare room so
        // that the panels stay together at the top left.
        grille->addWidget(Button1, 7, 0, 1, 2, Qt::AlignLeft);
        grille->setRowStretch(8, 1);
        grille->setColumnStretch(4, 1);
        Pages->addTab(page, QStringLiteral("Couleurs"));
    }
    AjouterPageColonne("Affichage", [this](QWidget* page, QVBoxLayout* v) {
        CBStatus = Coche(page, "CBStatus", "Afficher la barre d'information en bas de la fenêtre", v);
        CBHint = Coche(page, "CBHint", "Afficher les bulles d'aide", v);
        CBMarge = Coche(page, "CBMarge", "Afficher les marges de l'imprimante en pointillé", v);
        CBIgnorerD = Coche(page, "CBIgnorerD", "Ignorer les dessins et les textes lors du zoom automatique", v);
        CBCarreBr = Coche(page, "CBCarreBr", "Afficher l'extrémité carrée des broches", v);
    });
    // ---- "Ouverture"
    {
        auto* page = new QWidget;
        auto* grille = new QGridLayout(page);
        CBZoom = new QComboBox(page);
        CBZoom->setObjectName(QStringLiteral("CBZoom"));
        // Items follow the order of PasZoom, because the position in the list is itself what
        // Demare.Zoom stores.
        for (double z : PasZoom)
            CBZoom->addItem(Q("x " + platform::FormatFloatFixe(z, 1)));
        CBAccro = new QComboBox(page);
        CBAccro->setObjectName(QStringLiteral("CBAccro"));
        // The steps are in hundredths of a millimetre: 400 shows as 4 mm, 50 as half a millimetre.
        // The position in the list is stored in Demare.Acro, so the order must stay that of
        // TabAccro.
        for (int32_t a : TabAccro)
            CBAccro->addItem(Q(platform::FormatFloatFixe(a / 100.0, 2) + " mm"));
        grille->addWidget(new QLabel(QStringLiteral("Zoom"), page), 0, 0);
        grille->addWidget(CBZoom, 0, 1);
        grille->addWidget(new QLabel(QStringLiteral("Accrochage"), page), 1, 0);
        grille->addWidget(CBAccro, 1, 1);
        // Created without a parent; addLayout below hands it over to the grid.
        auto* v = new QVBoxLayout;
        CBRegle = Coche(page, "CBRegle", "Afficher les règles", v);
        grille->addLayout(v, 2, 0, 1, 2);
        grille->setRowStretch(3, 1);
        grille->setColumnStretch(2, 1);
        Pages->addTab(page, QStringLiteral("Ouverture"));
    }
    // ---- "Symbole"
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        // One row for each entry of TOption::Btn, with Abr, Hint and Fichier as columns 0, 1 and
        // 2; FormShow and BitBtn1Click rely on this shape.
        Grille = new QTableWidget(11, 3, page);
        Grille->setObjectName(QStringLiteral("Grille"));
        Grille->setHorizontalHeaderLabels({QStringLiteral("Texte"), QStringLiteral("Bulles d'aide"),
                                           QStringLiteral("Fichier")});
        QStringList lignes;
        for (int i = 1; i <= 11; ++i)
            lignes << QStringLiteral("Bouton %1").arg(i);
        Grille->setVerticalHeaderLabels(lignes);
        // The widths are the least: a title wider in the desktop's font
        // widens its column or the row titles, never ends with "…".
        Grille->verticalHeader()->setMinimumWidth(70);
        const int largeurs[3] = {50, 80, 200};
        for (int c = 0; c < 3; ++c)
            Grille->setColumnWidth(c, std::max(largeurs[c], Grille->horizontalHeader()->sectionSizeHint(c)));
        Grille->horizontalHeader()->setStretchLastSection(true);
        v->addWidget(Grille);
        Pages->addTab(page, QStringLiteral("Symbole"));
        // The first column of a row chooses that button's symbol in the browser.
        Grille->setMouseTracking(true);
        // cellEntered is emitted only while mouse tracking is on. The cursor is set on the
        // viewport, the widget that lies under the mouse over the cells.
        connect(Grille, &QTableWidget::cellEntered, this, [this](int, int c) {
            Grille->viewport()->setCursor(c == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        });
        // Columns 1 and 2 do not open the browser; their text can still be edited in place.
        connect(Grille, &QTableWidget::cellClicked, this, [this](int l, int c) {
            if (c == 0)
                GrilleSymboleClick(l);
        });
    }
    AjouterPageColonne("Menu Edition", [this](QWidget* page, QVBoxLayout* v) {
        CBConfirmer = Coche(page, "CBConfirmer", "Confirmer les opérations de copie", v);
        CBNoirBlanc = Coche(page, "CBNoirBlanc", "Exporter en Noir & Blanc", v);
        CBCarre = Coche(page, "CBCarre", "Dessiner l'extrémité ( carré ) des broches", v);
        CBWMF = Coche(page, "CBWMF", "Créer un fichier au format WMF", v);
        CBEMF = Coche(page, "CBEMF", "Créer un fichier au format EMF", v);
        SNTrait = Nombre(page, "SNTrait", "Epaisseur des traits x", "", 0.1, 10, true, v);
        SNTrait->SetSizeText(150);
    });
    AjouterPageColonne("Avancée", [this](QWidget* page, QVBoxLayout* v) {
        // RB1, RB2 and RB3 stand for the values 1, 2 and 3 of MethodeV.
        GroupeTextesVerticaux(page, v, RB1, RB2, RB3);
    });
    AjouterPageColonne("Souris", [this](QWidget* page, QVBoxLayout* v) {
        auto* g = new QGroupBox(QStringLiteral("Molette"), page);
        auto* gv = new QVBoxLayout(g);
        RBWheel0 = Radio(g, "RBWheel0", "Aucune", gv);
        RBWheel1 = Radio(g, "RBWheel1", "Réglage du zoom écran", gv);
        SNZoom = Nombre(g, "SNZoom", "Facteur de zoom", "", 0.1, 10, true, gv);
        RBWheel2 = Radio(g, "RBWheel2", "Défilement horizontal et vertical", gv);
        v->addWidget(g);
        CBCentrer = Coche(page, "CBCentrer", "Centrer sur le curseur de la souris", v);
        CBAvertir = Coche(page, "CBAvertir", "Avertir si le curseur est en dehors de", v);
        // The box has no title because CBAvertir just above begins the sentence that its radio
        // buttons finish. Qt makes radio buttons exclusive among those sharing a parent, so this
        // choice needs a box apart from the wheel's.
        auto* ga = new QGroupBox(page);
        auto* gav = new QVBoxLayout(ga);
        RBAv0 = Radio(ga, "RBAv0", "De la feuille", gav);
        RBAv1 = Radio(ga, "RBAv1", "Des marges imprimantes", gav);
        RBAv2 = Radio(ga, "RBAv2", "Du cadre repère", gav);
        CBRouge = Coche(ga, "CBRouge", "Afficher la position sur fond rouge", gav);
        v->addWidget(ga);
        CBRelacher = Coche(page, "CBRelacher", "Rester afficher au relachement", v);
    });
    // ---- "Sauvegarde"
    AjouterPageSauvegarde({"CBAuto", "SNMinute", "CBSAuto", "CBCreer", "SNNombre", "CBUseRep", "ButtonBak"},
                          {&CBAuto, &SNMinute, &CBSAuto, &CBCreer, &SNNombre, &CBUseRep, &LBak, &ButtonBak});

    BoutonsBas({"BitBtn1", "BitBtn2", "BitBtn3", "Button7"}, {&BitBtn1, &BitBtn2, &BitBtn3, &Button7});

    // All three wheel buttons are connected, since choosing another one unchecks RBWheel1 without
    // a click on it, and SNZoom must then be disabled.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{CBAvertir, RBWheel0, RBWheel1, RBWheel2})
        connect(b, &QAbstractButton::clicked, this, &TDlgOption::ActiverControles);
    connect(Button1, &QPushButton::clicked, this, &TDlgOption::Button1Click);
    // The chosen editor goes into Edit1 only; Option.Editeur takes it on OK.
    connect(Button8, &QPushButton::clicked, this, [this] { ChoisirEditeur(this, Edit1); });
    connect(BitBtn1, &QPushButton::clicked, this, &TDlgOption::BitBtn1Click);

    // Must stay last, as it uses the controls of every page. Called from a constructor, it runs
    // this class's version even if a derived class overrides it.
    FormShow();
}

// Looks the tab up by title because page numbers do not follow the tab order: 5 means "Menu
// Edition", although "Affichage", number 6, is added before it. A tab title and its entry in
// PagesParNumero must therefore be changed together. "Souris" and "Sauvegarde" have no number.
void TDlgOption::SetPage(int page)
{
    // Entry 0 repeats "Préférences" and catches numbers outside 1 to 8: both 0 and 9 open the
    // first page.
    const QString titre = QString::fromUtf8(PagesParNumero[page >= 1 && page <= 8 ? page : 0]);
    for (int i = 0; i < Pages->count(); ++i)
        if (Pages->tabText(i) == titre)
            Pages->setCurrentIndex(i);
}

// Copies the stored options into the controls and changes none of them. It can run again at any
// time, and then discards whatever was typed since the last OK.
void TDlgOption::FormShow()
{
    const TOption& o = Option;
    // Passes Option rather than the const `o`, because CasesOptions hands out writable pointers
    // that serve for reading the boxes back too.
    MontrerCases(CasesOptions(Option));
    Edit1->setText(Q(o.Editeur));

    // The folders as they are stored: a path changed in case is not found here.
    MontrerDossiers(DossiersOptions(OptionDossier));

    MontrerCouleurs(ColorPanel, o.Couleur);

    CBZoom->setCurrentIndex(o.Demare.Zoom);
    CBAccro->setCurrentIndex(o.Demare.Acro);

    // setItem takes ownership of the new item and deletes the one it replaces, so filling the
    // table again leaks nothing.
    for (int i = 0; i < 11; ++i) {
        const TOptionBtn& b = o.Btn[static_cast<size_t>(i)];
        Grille->setItem(i, 0, new QTableWidgetItem(Q(b.Abr)));
        Grille->setItem(i, 1, new QTableWidgetItem(Q(b.Hint)));
        Grille->setItem(i, 2, new QTableWidgetItem(Q(b.Fichier)));
    }

    SNTrait->SetValeurR(o.Edition.CoefMulTrait);

    // MethodeV counts from 1 and the list from 0: a value of 2 checks RB2. BitBtn1Click adds the 1
    // back.
    CocherUnParmi({RB1, RB2, RB3}, o.MethodeV - 1);

    CocherUnParmi({RBWheel0, RBWheel1, RBWheel2}, o.Souris.ActionWheel);
    SNZoom->SetValeurR(o.Souris.KZoom);
    CocherUnParmi({RBAv0, RBAv1, RBAv2}, o.Souris.ActionAvertir);

    // The order here, with Auto first and Nombre after Creer, is not that of ChampsSauvegarde.
    MontrerSauvegarde(m_sauvegarde, {o.Bak.Auto, o.Bak.Minute, o.Bak.SAuto, o.Bak.Creer, o.Bak.Nombre, o.Bak.UseRep});
    // Needed because setting a button from code does not emit clicked, so the connections made in
    // the constructor do not react to the filling.
    ActiverControles();
}

// Greys out the fields that depend on a choice made elsewhere: the zoom factor counts only while
// the wheel zooms, the limits and the red background only while the warning is on. BitBtn1Click
// tests RBWheel1 in the same way before it checks or reads SNZoom.
void TDlgOption::ActiverControles()
{
    SNZoom->setEnabled(RBWheel1->isChecked());
    const bool avertir = CBAvertir->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{RBAv0, RBAv1, RBAv2, CBRouge})
        w->setEnabled(avertir);
    ActiverSauvegarde(m_sauvegarde);
}

// One table for both directions, showing and reading back, so a new check box needs a single line
// here. The pointers lead into `o`, which must outlive the result. Field names do not always match
// the box: CBCentrer, about centring on the cursor, is stored in Souris.Zoom.
std::vector<TCaseOption> TDlgOption::CasesOptions(TOption& o) const
{
    return {{CBConfDelete, &o.ConfirmerDelete}, {CBJuxta, &o.Sym.Juxta},
            {CBPopup, &o.PopupAction},          {CBDetectS, &o.Sym.DetectS},
            {CBBrocheD, &o.Sym.BrocheD},        {CBModifier, &o.Sym.ModifierNow},
            {CBBroAlim, &o.Sym.BroAlimAuto},    {CBStatus, &o.AfficherStatus},
            {CBHint, &o.Hint},                  {CBMarge, &o.Marge},
            {CBIgnorerD, &o.IgnorerD},          {CBCarreBr, &o.CarreBr},
            {CBRegle, &o.Regle},                {CBConfirmer, &o.Edition.Confirmer},
            {CBNoirBlanc, &o.Edition.NoirBlanc}, {CBCarre, &o.Edition.Carre},
            {CBWMF, &o.ExportWMF},              {CBEMF, &o.ExportEMF},
            {CBCentrer, &o.Souris.Zoom},        {CBAvertir, &o.Souris.Avertir},
            {CBRouge, &o.Souris.Rouge},         {CBRelacher, &o.Souris.Relacher}};
}

// Like CasesOptions, used both to show and to read back. LBak sits on the "Sauvegarde" page but is
// handled with the other folders, so the backup code in BitBtn1Click does not deal with it.
std::vector<TDossierOption> TDlgOption::DossiersOptions(TOptionDossier& d) const
{
    return {{LSch, &d.DR_RepSch},   {LSym1, &d.RepSym1},     {LSym2, &d.RepSym2},
            {LNet, &d.PV_RepNet},   {LMod, &d.DR_RepMod},    {LEmp1, &d.PV_RepEmp1},
            {LEmp2, &d.PV_RepEmp2}, {LBak, &d.PV_RepBak}};
}

// Works on the two labels alone; OptionDossier receives the exchanged folders when BitBtn1Click
// reads the labels, so Cancel drops the swap.
void TDlgOption::EchangerSymboles()
{
    EchangerDossiers(LSym1, LSym2);
}

void TDlgOption::Button1Click()
{
    // Shown at once; the record takes them only on OK.
    TOption defaut;
    // Only the colours of this temporary are given their defaults; its palette and editor stay
    // empty and must not be shown.
    RAZOptionCouleur(defaut);
    MontrerCouleurs(ColorPanel, defaut.Couleur);
}

// Checks the entries first and returns before anything is stored if one is refused, which leaves
// the dialog open with Option and OptionDossier intact. After that it reads each page back, the
// mirror of FormShow.
void TDlgOption::BitBtn1Click()
{
    // A null entry stands for a number that is not in use, so a bad value left in a switched-off
    // field does not block OK. The line thickness has no switch and is checked every time.
    if (!SaisiesValides({SNTrait, CBAuto->isChecked() ? SNMinute : nullptr, CBCreer->isChecked() ? SNNombre : nullptr,
                         RBWheel1->isChecked() ? SNZoom : nullptr}))
        return;

    TOption& o = Option;
    LireCases(CasesOptions(o));
    o.Editeur = Edit1->text().toStdString();

    LireDossiers(DossiersOptions(OptionDossier));

    LireCouleurs(ColorPanel, o.Couleur);

    // currentIndex is -1 when nothing is selected; without the max, the cast to uint8_t would
    // store 255.
    o.Demare.Zoom = static_cast<uint8_t>(std::max(0, CBZoom->currentIndex()));
    o.Demare.Acro = static_cast<uint8_t>(std::max(0, CBAccro->currentIndex()));

    // A cell without an item yields a null pointer, read here as an empty text.
    auto texte = [this](int l, int c) {
        const QTableWidgetItem* i = Grille->item(l, c);
        return i ? i->text().toStdString() : std::string();
    };
    for (int i = 0; i < 11; ++i)
        o.Btn[static_cast<size_t>(i)] = {texte(i, 0), texte(i, 1), texte(i, 2)};

    o.Edition.CoefMulTrait = SNTrait->GetValeurR();

    o.MethodeV = ChoixUnParmi({RB1, RB2, RB3}) + 1;

    o.Souris.ActionWheel = ChoixUnParmi({RBWheel0, RBWheel1, RBWheel2});
    // Read only when it was checked above. With the wheel set to scroll, a factor of 1.1 stays in
    // the record and is there again when zooming is chosen.
    if (RBWheel1->isChecked())
        o.Souris.KZoom = SNZoom->GetValeurR();
    o.Souris.ActionAvertir = ChoixUnParmi({RBAv0, RBAv1, RBAv2});

    o.Bak.Auto = CBAuto->isChecked();
    o.Bak.SAuto = CBSAuto->isChecked();
    o.Bak.Creer = CBCreer->isChecked();
    o.Bak.UseRep = CBUseRep->isChecked();
    // Same rule as the zoom factor: with autosave off, a stored period of 5 stays 5 whatever the
    // field holds. The number of backups likewise follows Creer.
    if (o.Bak.Auto)
        o.Bak.Minute = SNMinute->GetValeurI();
    if (o.Bak.Creer)
        o.Bak.Nombre = SNNombre->GetValeurI();

    // Comes after every field has been read, because EcrireOptionPerso, the writer given to the
    // base class, saves the global Option as it stands.
    Enregistrer(true);
}

// Borrows the shared symbol browser to choose the symbol of one button, then gives it back to its
// usual placement role. Without a browser, or with a row outside the table, nothing happens.
void TDlgOption::GrilleSymboleClick(int ligne)
{
    if (!Dlg100 || ligne < 0 || ligne >= Grille->rowCount())
        return;
    TDlg100& d = *Dlg100;
    // The browser is modeless while it places symbols: hidden first, it
    // comes back modal, and leaves in its placement mode whatever the answer.
    d.hide();
    d.ModePlacerSymbole = false;
    // Buttons count from 1 here, as in the options file: the top row, 0, is button 1.
    d.IndiceBouton = ligne + 1;
    d.SetCaption(1);
    const bool ok = (ExecuterDlg100 ? ExecuterDlg100(d) : d.exec()) == QDialog::Accepted;
    d.ModePlacerSymbole = true;
    if (!ok)
        return;
    // Only the table changes; Option.Btn takes the three texts on OK, so Cancel keeps the former
    // symbol.
    Grille->setItem(ligne, 0, new QTableWidgetItem(QString::fromStdString(d.Abreviation)));
    Grille->setItem(ligne, 1, new QTableWidgetItem(QString::fromStdString(d.S().Divers.Name)));
    Grille->setItem(ligne, 2, new QTableWidgetItem(QString::fromStdString(d.NomBibliotheque())));
}

void TDlgOption::BitBtn3Click()
{
    OuvrirAide("Options");
}
