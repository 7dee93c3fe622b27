/*
 * Lists a layout's components twice, as an editable grid and as a grouped text, and writes grid
 * edits back to them. Edits stay in the grid until LireTable copies them, on OK or on turning to
 * the list page, so cancelling after a visit to that page does not undo them. Grid row i + 1
 * stands for component i, so the layout's component order must hold while the dialog is open.
 * ConstruireListe picks and sorts the components, then AfficherListe turns them into Lignes, from
 * which the screen, the full copy and the saved file are all made.
 */
#include "layout/editor/Dial117.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "foundation/ListeValeurs.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"
#include "platform/BoiteMessage.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/widgets/CAOGrid.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/dialjournal.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {

// The index in both arrays is the grid column. RemplirTable and LireTable use the same numbers
// directly, so a column moved here must move there too.
const char* const Titres[9] = {"Composant", "Vi.", "Nom", "Vi.", "Valeur", "Type", "Prix", "Fabricant", "Commentaire"};
const int Largeurs[9] = {80, 20, 64, 20, 64, 100, 50, 64, 100};

// round(texte × 100); 0 for what is not a number or does not fit a price.
int32_t Prix(const std::string& texte)
{
    double v = 0;
    if (!platform::TryStrToFloat(platform::Trim(texte), v) || !std::isfinite(v))
        return 0;
    const double c = v * 100;
    // The range is checked on the double, before conversion to an integer: 12.34 becomes 1234,
    // while 30,000,000 would give 3,000,000,000, above the int32_t maximum of 2,147,483,647, and
    // returns 0.
    if (c >= std::numeric_limits<int32_t>::max() || c <= std::numeric_limits<int32_t>::min())
        return 0;
    return platform::Round(c);
}

} // namespace

TDlg117::TDlg117(TTypon& zoduv, QWidget* parent) : QDialog(parent), Zoduv(zoduv)
{
    auto* v = ColonneDialogue(this, "Dlg117", "Editer tous les composants");
    resize(720, 460);
    JPP = Nomme(new TJppPageControl, "JPP");

    ST = Nomme(new TCAOGrid, "ST");
    ST->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    JPP->addTab(ST, "Edition");

    auto* liste = new QWidget;
    auto* vl = new QVBoxLayout(liste);
    RE = Nomme(new QTextEdit, "RE");
    RE->setReadOnly(true);
    vl->addWidget(RE, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(
        CadreRadios(liste, "Regrouper par:", {{&RB1, "RB1", "Valeur"}, {&RB2, "RB2", "Nom de fichier"}}, 1));
    auto* cases = new QVBoxLayout;
    CB1 = Nomme(new QCheckBox("Utiliser des tabulations"), "CB1");
    CB2 = Nomme(new QCheckBox("Séparer les changement de lettres"), "CB2");
    CB3 = Nomme(new QCheckBox("Ignorer les composants à 1 pastille"), "CB3");
    // These ticks stand when the options file holds no record of this dialog.
    for (QCheckBox* c : {CB1, CB2, CB3}) {
        c->setChecked(true);
        cases->addWidget(c);
    }
    options->addLayout(cases);
    auto* boutons = new QGridLayout;
    BitBtn4 = Nomme(new QPushButton("&Copier tout"), "BitBtn4");
    BitBtn7 = Nomme(new QPushButton("&Copier la sélection"), "BitBtn7");
    BitBtn5 = Nomme(new QPushButton("&Sauver ( format TXT )"), "BitBtn5");
    BitBtn6 = Nomme(new QPushButton("&Sauver ( format RTF )"), "BitBtn6");
    boutons->addWidget(BitBtn4, 0, 0);
    boutons->addWidget(BitBtn7, 1, 0);
    boutons->addWidget(BitBtn5, 0, 1);
    boutons->addWidget(BitBtn6, 1, 1);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would press the
    // one holding the focus, starting a copy or a save.
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn6, BitBtn7})
        b->setAutoDefault(false);
    options->addLayout(boutons);
    vl->addLayout(options);
    JPP->addTab(liste, "Liste");
    v->addWidget(JPP, 1);

    auto* bas = new QHBoxLayout;
    B1 = Nomme(new QPushButton("Copier vers un tableur"), "B1");
    B1->setAutoDefault(false);
    bas->addWidget(B1);
    v->addLayout(bas);
    QPushButton* ok = BoutonsDialogue(this, bas, "BitBtn1", "Dlg_Editer");

    connect(ok, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(B1, &QPushButton::clicked, this, [this] { ST->CopierVersTableur(); });
    connect(JPP, &QTabWidget::currentChanged, this, [this](int page) { PageChange(page); });
    // clicked, unlike toggled, is not emitted when code sets a button's state, so restoring stored
    // settings does not build the list early.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{CB1, CB2, CB3, RB1, RB2})
        connect(b, &QAbstractButton::clicked, this, [this] {
            ConstruireListe();
            AfficherListe();
        });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { CopierTout(); });
    connect(BitBtn7, &QPushButton::clicked, RE, &QTextEdit::copy);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Sauver(false); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { Sauver(true); });
    ChoisirFichier = [this](const std::string& filtre, const std::string& propose) {
        return QFileDialog::getSaveFileName(this, QString(), QString::fromStdString(propose),
                                            QString::fromStdString(filtre))
            .toStdString();
    };
    // Set before the first AfficherListe below, which calls it. A replacement given later shows
    // only when the list is next displayed.
    Date = [] { return DateDeCreation(); };

    // FormShow.
    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions)))
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // The settings are read first because the check boxes and radio buttons decide which
    // components are listed and how they are grouped.
    ConstruireListe();
    RemplirTable();
    AfficherListe();
}

TDlg117::~TDlg117()
{
    // Runs however the dialog ended. The child widgets are destroyed by the base class after this
    // body, so their state can still be read here.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
    ListeListe.Clear();
}

void TDlg117::RemplirTable()
{
    const int n = Zoduv.LCom.Count();
    ST->ClearAll();
    ST->SetColCount(9);
    // One row more than the components, for the titles in row 0.
    ST->SetRowCount(n + 1);
    ST->SetFixedRows(1);
    ST->SetNombreColonne(9);
    for (int c = 0; c < 9; ++c) {
        ST->SetColonne(c, c == 1 || c == 3 ? nBool : nString);
        ST->SetCells(c, 0, Titres[c]);
        ST->setColumnWidth(c, Largeurs[c]);
    }
    ST->InitBoolCell();
    for (int i = 0; i < n; ++i) {
        const TComposant& k = *Zoduv.LCom.GetComposant(i);
        const int r = i + 1;
        // Column 0 repeats the name beside its row. LireTable takes the name from column 2 alone,
        // so text changed here is not written back.
        ST->SetCells(0, r, k.Champ(1).Text);
        ST->SetBoolCells(1, r, k.Champ(1).Visible);
        ST->SetCells(2, r, k.Champ(1).Text);
        ST->SetBoolCells(3, r, k.Champ(2).Visible);
        ST->SetCells(4, r, k.Champ(2).Text);
        ST->SetCells(5, r, k.Divers.NomType);
        // Prices are kept in hundredths: 1234 is shown as 12.34, and Prix turns it back into 1234.
        ST->SetCells(6, r, RealToStr(2, k.Divers.Prix / 100.0));
        ST->SetCells(7, r, k.Divers.Fabriquant);
        ST->SetCells(8, r, k.Divers.Commentaire);
    }
}

void TDlg117::LireTable()
{
    // Both bounds are needed: row 0 holds titles, so component i needs row i + 1, and components
    // beyond the last row keep their values.
    for (int i = 0; i < Zoduv.LCom.Count() && i + 1 < ST->RowCount(); ++i) {
        TComposant& k = *Zoduv.LCom.GetComposant(i);
        const int r = i + 1;
        k.Champ(1).Visible = ST->GetBoolCells(1, r);
        k.Champ(1).Text = ST->Cells(2, r);
        k.Champ(2).Visible = ST->GetBoolCells(3, r);
        k.Champ(2).Text = ST->Cells(4, r);
        k.Divers.NomType = ST->Cells(5, r);
        k.Divers.Prix = Prix(ST->Cells(6, r));
        k.Divers.Fabriquant = ST->Cells(7, r);
        k.Divers.Commentaire = ST->Cells(8, r);
    }
    // Set on each write, even when no cell differs from its component.
    EcritureFaite = true;
}

void TDlg117::ConstruireListe()
{
    ListeListe.Clear();
    for (int i = 0; i < Zoduv.LCom.Count(); ++i) {
        TComposant* k = Zoduv.LCom.GetComposant(i);
        // Exactly one pad is skipped; a component without pads stays in the list.
        if (!(CB3->isChecked() && k->LPa.Count() == 1))
            ListeListe.Add(k);
    }
    // Only ListeListe is sorted. LCom keeps its order, on which the match between grid rows and
    // components rests.
    ListeListe.TrierSelonOrdre(1);
}

void TDlg117::AfficherListe()
{
    Lignes = {{"PLAVIREX"}, {"Liste des composants"}, {Date()}, {""}};
    Lignes.push_back({"Fichier:", CouleurJournalBleu, true});
    Lignes.push_back({Zoduv.NomFichier, CouleurJournalBleu, true});
    Lignes.push_back({""});
    TListEnr groupes;
    for (int i = 0; i < ListeListe.Count(); ++i) {
        const TComposant& k = *ListeListe.GetComposant(i);
        // Each component brings its name and the key it is grouped under: its value, or its file
        // name without extension, so that the extension plays no part in the grouping.
        groupes.AddNewSimple(k.Champ(1).Text,
                             RB1->isChecked() ? k.Champ(2).Text : EffacerExtension(k.Divers.NomFichier));
    }
    for (std::string& l : groupes.Lignes(CB1->isChecked(), CB2->isChecked()))
        Lignes.push_back({std::move(l)});
    // Called once the lines have been taken from the groups.
    groupes.FreeObjetPointe();
    RE->clear();
    for (const TLigneRiche& l : Lignes)
        RE_Texte(RE, l.Texte, l.Couleur, l.Gras ? fsBold : 0);
}

void TDlg117::PageChange(int page)
{
    // Only the list page, index 1, needs work. Going back to the grid does not refill it, since
    // its cells already hold what was written.
    if (page != 1)
        return;
    // The table's edits reach the components before they are listed.
    LireTable();
    ConstruireListe();
    AfficherListe();
}

void TDlg117::OKClick()
{
    LireTable();
    accept();
}

void TDlg117::CopierTout()
{
    QString t;
    // Built from Lignes, not from the text widget, so a selection there has no effect. Each line,
    // the last included, ends in a carriage return.
    for (const TLigneRiche& l : Lignes)
        t += QString::fromStdString(l.Texte) + '\r';
    QApplication::clipboard()->setText(t);
}

bool TDlg117::Sauver(bool rtf)
{
    // A layout named carte.abc is proposed as carte.rtf or carte.txt.
    const std::string propose = EffacerExtension(Zoduv.NomFichier) + (rtf ? ".rtf" : ".txt");
    const std::string chemin =
        ChoisirFichier(rtf ? "Fichier formaté RTF (*.rtf)" : "Fichier texte TXT (*.txt)", propose);
    if (chemin.empty())
        return false;
    try {
        // Lignes is written as last displayed; grid edits made since then are not in it.
        EcrireLignes(chemin, Lignes, rtf);
    } catch (const platform::Exception&) {
        platform::MessageAvertissement("Erreur lors de l'écriture du fichier\r" + chemin);
        return false;
    }
    return true;
}
