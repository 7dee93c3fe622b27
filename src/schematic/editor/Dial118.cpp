/*
 * Edits the symbols of the chosen sheets in a grid and derives a parts list from them on a second
 * tab. SetFolio selects the symbols of ListeTable, which fills the grid; ListePieces is the
 * filtered subset from which the text in Lignes is made, for display, copying and saving. Grid
 * edits stay in the grid until LireListeOnglet1 writes them to the symbols, which happens on OK,
 * but also on opening the list tab and on changing sheets. Any refill of ListeTable must therefore
 * come after that write.
 */
#include "schematic/editor/Dial118.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/Dial120.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/widgets/CAOGrid.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/dialjournal.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/ListeObjets.h"
#include "schematic/editor/PorteeFeuilles.h"

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Titles and widths run in parallel, one entry per grid column. The same column numbers index
// Textes and Coches of a table row and are tested in MajBoutonsCellule and AfficherListeOnglet1,
// so moving a column means changing all of these together.
const char* const Titres[13] = {"Feuille + Symbole", "Nom", "Vi.", "Valeur", "Vi.", "Riroreraz", "Vi.",
                                "Emp. CMS", "Vi.", "Val. Spice", "Vi.", "Prix", "Commentaire"};
const int Largeurs[13] = {130, 100, 20, 100, 20, 100, 20, 100, 20, 100, 20, 100, 120};

} // namespace

TDlg118::TDlg118(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg118", QStringLiteral("Editer tous les symboles"));
    resize(900, 520);
    Jpp = OngletsDialogue(this, v);

    auto* edition = new QWidget(Jpp);
    auto* pe = new QVBoxLayout(edition);
    SB4 = BoutonOutilDialogue(edition, "SB4", "Feuilles...", "Sélectionner les feuilles");
    SB2 = BoutonOutilDialogue(edition, "SB2", "Tableur", "Copier vers un tableur");
    SB3 = BoutonOutilDialogue(edition, "SB3", "Riroreraz...", "Sélectionner l'riroreraz");
    SB1 = BoutonOutilDialogue(edition, "SB1", "Coller", "Coller depuis Voir");
    RangeeAGauche(pe, {SB4, SB2, SB3, SB1});
    Grille = new TCAOGrid(edition);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    pe->addWidget(Grille, 1);
    Jpp->addTab(edition, QStringLiteral("Edition"));

    auto* liste = new QWidget(Jpp);
    auto* pl = new QHBoxLayout(liste);
    RE = new QTextEdit(liste);
    RE->setObjectName(QStringLiteral("RE"));
    RE->setReadOnly(true);
    RE->setLineWrapMode(QTextEdit::NoWrap);
    pl->addWidget(RE, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(CadreRadios(liste, QStringLiteral("Regrouper par:"),
                                   {{&RBValeur, "RBValeur", QStringLiteral("Valeur")},
                                    {&RBRiroreraz, "RBRiroreraz", QStringLiteral("Riroreraz")},
                                    {&RBFichier, "RBFichier", QStringLiteral("Nom de fichier")}},
                                   0));
    CB1 = Nomme(new QCheckBox(QStringLiteral("Utiliser des tabulations"), liste), "CB1");
    CB2 = Nomme(new QCheckBox(QStringLiteral("Séparer les changement de lettres"), liste), "CB2");
    CB3 = Nomme(new QCheckBox(QStringLiteral("Ignorer les symboles à 1 broche"), liste), "CB3");
    for (QCheckBox* c : {CB1, CB2, CB3}) {
        c->setChecked(true);
        options->addWidget(c);
    }
    BitBtn4 = new QPushButton(QStringLiteral("&Copier tout"), liste);
    BitBtn5 = new QPushButton(QStringLiteral("&Sauver ( format TXT )"), liste);
    BitBtn6 = new QPushButton(QStringLiteral("&Sauver ( format RTF )"), liste);
    BitBtn7 = new QPushButton(QStringLiteral("&Copier la sélection"), liste);
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn6, BitBtn7}) {
        b->setAutoDefault(false);
        options->addWidget(b);
    }
    options->addStretch();
    pl->addLayout(options);
    Jpp->addTab(liste, QStringLiteral("Liste"));

    AjouterBoutonsDialogue(this, v, "Dlg_Editer", [this] { OKClick(); });

    // The choices that need another dialogue go through callable members, set here before the
    // first Tout and replaceable by the caller. Date is called without a test in
    // AfficherListeOnglet2, so it must stay set.
    ChoisirFeuilles = [this](TSetFolio& set) { return SelectionnerFeuilles(this, *Sch, set); };
    ChoisirEmpreinte = [this](const std::string& actuel) {
        const int l = Grille->currentRow();
        // Grid row 0 holds the titles, so row 1 is ListeTable[0]; a row outside the table passes a
        // null symbol.
        return ChoisirRirorerazPour(l >= 1 && l <= int(ListeTable.size()) ? ListeTable[size_t(l - 1)] : nullptr,
                                    actuel);
    };
    ChoisirFichier = [this](const std::string& filtre, const std::string& propose) {
        QFileDialog d(this, QStringLiteral("Enregistrer sous"), Q(propose), Q(filtre));
        d.setAcceptMode(QFileDialog::AcceptSave);
        // An empty string stands for a cancelled choice, and SauverRichEdit relies on it.
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first().toStdString()
                                                                              : std::string();
    };
    Date = [] { return DateDeCreation(); };

    connect(Jpp, &QTabWidget::currentChanged, this, [this](int i) {
        // Tab 1 is the parts list. The grid is written to the symbols first so that the list shows
        // the latest edits; ListePieces points to the same symbols and needs no refill.
        if (i == 1) {
            LireListeOnglet1();
            AfficherListeOnglet2();
        }
    });
    // The clicked signal is used because it does not fire when the program sets a box, and a
    // change of radio gives one rebuild instead of two as toggled would.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(RBValeur), static_cast<QAbstractButton*>(RBRiroreraz),
                               static_cast<QAbstractButton*>(RBFichier), static_cast<QAbstractButton*>(CB1),
                               static_cast<QAbstractButton*>(CB2), static_cast<QAbstractButton*>(CB3)})
        connect(b, &QAbstractButton::clicked, this, [this] {
            RemplirListeSymbole2();
            AfficherListeOnglet2();
        });
    connect(SB4, &QToolButton::clicked, this, [this] {
        // The selector works on a copy, so a cancelled choice leaves SetFolio alone. The grid is
        // saved before Tout, which replaces ListeTable and the rows; in the other order the edits
        // on the former sheets would be lost.
        TSetFolio set = SetFolio;
        if (!ChoisirFeuilles || !ChoisirFeuilles(set))
            return;
        LireListeOnglet1();
        SetFolio = set;
        Tout();
    });
    connect(SB2, &QToolButton::clicked, this, [this] { Grille->CopierVersTableur(); });
    connect(SB3, &QToolButton::clicked, this, [this] {
        const int l = Grille->currentRow(), c = Grille->currentColumn();
        if (l < 1 || l > int(ListeTable.size()) || !ChoisirEmpreinte)
            return;
        const std::string nom = ChoisirEmpreinte(Grille->Cells(c, l));
        // An empty name means nothing was chosen, and the cell keeps its text.
        if (!nom.empty())
            Grille->SetCells(c, l, nom);
    });
    connect(SB1, &QToolButton::clicked, this, [this] {
        const QString t = QApplication::clipboard()->text();
        // Row 0 is the title row and -1 means no current cell; both are left alone, as is the cell
        // when the clipboard has no text.
        if (!t.isEmpty() && Grille->currentRow() >= 1)
            Grille->SetCells(Grille->currentColumn(), Grille->currentRow(), t.toStdString());
    });
    connect(Grille, &QTableWidget::currentCellChanged, this, [this] { MajBoutonsCellule(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        QString t;
        // Copies from Lignes and not from the text box, so each line, the last included, ends with
        // a carriage return.
        for (const TLigneRiche& l : Lignes)
            t += Q(l.Texte) + '\r';
        QApplication::clipboard()->setText(t);
    });
    connect(BitBtn7, &QPushButton::clicked, RE, &QTextEdit::copy);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { SauverRichEdit(false); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { SauverRichEdit(true); });

    // Read before Tout, because the list depends on the grouping radios and on the three boxes.
    // The sheet set is not kept between openings: it starts with every sheet.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    SetFolio = ToutesLesFeuilles(*Sch);
    Tout();
    MajBoutonsCellule();
}

TDlg118::~TDlg118()
{
    // Runs after OK and Cancel alike, while the child controls still exist: they are destroyed
    // only after this body.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

// Rebuilds everything from SetFolio. The order matters: the second list filters the first, and
// both displays read the lists. Grid edits not yet written to the symbols are overwritten.
void TDlg118::Tout()
{
    RemplirListeSymbole1();
    RemplirListeSymbole2();
    AfficherListeOnglet1();
    AfficherListeOnglet2();
}

void TDlg118::MajBoutonsCellule()
{
    // The two cell buttons write a footprint name: only in the footprint columns.
    const int c = Grille->currentColumn();
    const bool empreinte = Grille->currentRow() >= 1 && (c == 5 || c == 7);
    SB3->setEnabled(empreinte);
    SB1->setEnabled(empreinte);
}

void TDlg118::RemplirListeSymbole1()
{
    ListeTable = SymbolesTable(*Sch, SetFolio);
}

void TDlg118::RemplirListeSymbole2()
{
    ListePieces.clear();
    // The filter acts on the parts list alone: with CB3 ticked, a symbol with one pin is left out
    // here but still has its row in the grid.
    for (const TSymbole* s : ListeTable)
        if (!(CB3->isChecked() && NombreBroches(*s) == 1))
            ListePieces.push_back(s);
}

void TDlg118::AfficherListeOnglet1()
{
    Grille->ClearAll();
    Grille->SetColCount(13);
    Grille->SetRowCount(int(ListeTable.size()) + 1);
    Grille->SetFixedRows(1);
    Grille->SetNombreColonne(13);
    for (int c = 0; c < 13; ++c) {
        // The even columns 2, 4, 6, 8 and 10 are the tick boxes beside the text on their left; 0
        // and 12 are even too but hold text, hence the two bounds.
        Grille->SetColonne(c, c >= 2 && c <= 10 && c % 2 == 0 ? nBool : nString);
        Grille->SetCells(c, 0, Titres[c]);
        Grille->setColumnWidth(c, Largeurs[c]);
    }
    // Comes after the loop that sets the column kinds and before the ticks are filled in.
    Grille->InitBoolCell();
    for (size_t i = 0; i < ListeTable.size(); ++i) {
        const TLigneTable ligne = LireLigneTable(*ListeTable[i]);
        for (int c = 0; c < 13; ++c) {
            if (Grille->IsColonneBool(c))
                Grille->SetBoolCells(c, int(i) + 1, ligne.Coches[size_t(c)]);
            else
                Grille->SetCells(c, int(i) + 1, ligne.Textes[size_t(c)]);
        }
    }
}

// Writes each grid row back to its symbol, row i + 1 to ListeTable[i]. The grid must still match
// ListeTable, so call it before any refill. Both the text and the tick are read for every column.
void TDlg118::LireListeOnglet1()
{
    for (size_t i = 0; i < ListeTable.size(); ++i) {
        TLigneTable ligne;
        for (int c = 0; c < 13; ++c) {
            ligne.Textes[size_t(c)] = Grille->Cells(c, int(i) + 1);
            ligne.Coches[size_t(c)] = Grille->GetBoolCells(c, int(i) + 1);
        }
        EcrireLigneTable(*ListeTable[i], ligne);
    }
    // Records that a write took place, not that a value changed: it is set even when the grid is
    // as it was displayed.
    EcritureFaite = true;
}

void TDlg118::AfficherListeOnglet2()
{
    // Lignes is rebuilt from nothing at each call, and the copy and save buttons use it as well,
    // so they give the same lines as the last display.
    Lignes = {{"DRAVENEL"}, {"Liste des symboles"}, {Date()}, {""}};
    const int32_t bleu = CouleurJournalBleu;
    Lignes.push_back({"Fichier:", bleu, true});
    Lignes.push_back({NomDocument(*Sch), bleu, true});
    Lignes.push_back({"Feuille: " + TexteSetFolio(SetFolio), bleu, true});
    Lignes.push_back({""});
    // The grouping code is 0 by value, 1 by Riroreraz and 2 by file name; 0 also serves when no
    // radio is ticked.
    const int regrouper = RBRiroreraz->isChecked() ? 1 : RBFichier->isChecked() ? 2 : 0;
    for (std::string& l : LignesPieces(ListePieces, regrouper, CB1->isChecked(), CB2->isChecked()))
        Lignes.push_back({std::move(l)});
    RE->clear();
    for (const TLigneRiche& l : Lignes)
        RE_Texte(RE, l.Texte, l.Couleur, l.Gras ? fsBold : 0);
}

// Cancel skips this last write only. What an earlier tab or sheet change wrote stays in the
// symbols, which the caller can tell from EcritureFaite.
void TDlg118::OKClick()
{
    LireListeOnglet1();
    accept();
}

bool TDlg118::SauverRichEdit(bool rtf)
{
    const std::string propose = EffacerExtension(NomDocument(*Sch)) + (rtf ? ".rtf" : ".txt");
    // Without a chooser, the proposed name is written to directly: the document's name with its
    // extension replaced by .rtf or .txt.
    const std::string chemin = ChoisirFichier ? ChoisirFichier(rtf ? "Fichier formaté RTF (*.rtf)"
                                                                    : "Fichier texte TXT (*.txt)",
                                                               propose)
                                              : propose;
    // Cancelling returns false without a message; a failed write also returns false, but after a
    // warning with the path and the cause.
    if (chemin.empty())
        return false;
    try {
        EcrireLignes(chemin, Lignes, rtf);
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement("Erreur lors de l'écriture du fichier\n" + chemin + "\n" + e.what());
        return false;
    }
    return true;
}

std::string TDlg118::Cellule(int col, int ligne) const
{
    return Grille->Cells(col, ligne);
}

// Changes the grid only; the symbol follows at the next LireListeOnglet1. Row 0 is the titles, so
// the first symbol is at row 1.
void TDlg118::SetCellule(int col, int ligne, const std::string& texte)
{
    Grille->SetCells(col, ligne, texte);
}

void TDlg118::SetCoche(int col, int ligne, bool coche)
{
    Grille->SetBoolCells(col, ligne, coche);
}

// Takes the row first, unlike the cell accessors above. Moving the current cell also updates the
// two footprint buttons through currentCellChanged.
void TDlg118::ChoisirCellule(int ligne, int col)
{
    Grille->setCurrentCell(ligne, col);
}

// Counts the title row: 5 symbols give 6.
int TDlg118::NombreLignesGrille() const
{
    return Grille->RowCount();
}
