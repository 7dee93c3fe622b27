/*
 * Finds a symbol or a label of the schematic and leaves it in S or L for the caller. RemplirListe
 * rebuilds ListS from the chosen sheets, sorts it and mirrors it row for row in LB; each change of
 * sheets or sort order goes through it. OKClick relies on that match to turn the selected row into
 * a symbol, while the label tab looks its text up directly in the schematic. The highlighting
 * boxes are not acted on here.
 */
#include "schematic/editor/Dial121.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

TDlg121DR::TDlg121DR(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg121", QStringLiteral("Chercher un objet"));
    Onglets = OngletsDialogue(this, v);

    auto* symbole = new QWidget(Onglets);
    auto* ps = new QVBoxLayout(symbole);
    SB1 = BoutonOutilDialogue(symbole, "SB1", "Feuilles...", "Sélectionner les feuilles");
    SB2 = BoutonOutilDialogue(symbole, "SB2", "Feuille active", "Sélectionner la feuille active");
    SB3 = BoutonOutilDialogue(symbole, "SB3", "Par feuille", "Trier par feuille");
    SB4 = BoutonOutilDialogue(symbole, "SB4", "A-Z", "Trier par ordre alphabétique");
    SB5 = BoutonOutilDialogue(symbole, "SB5", "Broches", "Trier par nombre de broches");
    RangeeAGauche(ps, {SB1, SB2, SB3, SB4, SB5});
    LB = Nomme(new QListWidget(symbole), "LB");
    LB->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    LB->setMinimumSize(380, 240);
    ps->addWidget(LB);
    CBSym = Nomme(new QCheckBox(QStringLiteral("Effacer les symboles déjà en surbrillance"), symbole), "CBSym");
    ps->addWidget(CBSym);
    Onglets->addTab(symbole, QStringLiteral("Symbole"));

    auto* label = new QWidget(Onglets);
    auto* pl = new QVBoxLayout(label);
    pl->addWidget(new QLabel(QStringLiteral("Label à chercher"), label));
    Edit1 = Nomme(new QLineEdit(label), "Edit1");
    pl->addWidget(Edit1);
    CB10 = Nomme(new QCheckBox(QStringLiteral("Mettre en surbrillance le réseau de fil associé"), label), "CB10");
    CBLab = Nomme(new QCheckBox(QStringLiteral("Effacer les réseaux déjà en surbrillance"), label), "CBLab");
    pl->addWidget(CB10);
    pl->addWidget(CBLab);
    pl->addStretch();
    Onglets->addTab(label, QStringLiteral("Label"));

    AjouterBoutonsDialogue(this, v, "Dlg_Chercher", [this] { OKClick(); });

    // A replaceable hook, which the SB1 handler looks up at each click, so one assigned after
    // construction is used.
    ChoisirFeuilles = [this](TSetFolio& set) { return SelectionnerFeuilles(this, *Sch, set); };
    connect(SB1, &QToolButton::clicked, this, [this] {
        // The selector works on a copy, so cancelling leaves the present sheets and list
        // untouched.
        TSetFolio set = SetFolio;
        if (ChoisirFeuilles && ChoisirFeuilles(set)) {
            SetFolio = set;
            RemplirListe();
        }
    });
    connect(SB2, &QToolButton::clicked, this, [this] {
        SetFolio = TSetFolio{Sch->Dive.FActif};
        RemplirListe();
    });
    // The codes are those TrierSelonOrdre takes: 2 by sheet, 1 alphabetical, 3 by number of pins.
    // They do not follow the buttons' order.
    const std::pair<QToolButton*, int32_t> tris[] = {{SB3, 2}, {SB4, 1}, {SB5, 3}};
    for (const auto& [b, code] : tris)
        connect(b, &QToolButton::clicked, this, [this, c = code] {
            CodeDeTri = c;
            RemplirListe();
        });
    connect(LB, &QListWidget::itemDoubleClicked, this, [this] { OKClick(); });

    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // Set after the stored controls are read: each opening starts with the active sheet in
    // alphabetical order.
    SetFolio = TSetFolio{Sch->Dive.FActif};
    CodeDeTri = 1;
    RemplirListe();
}

TDlg121DR::~TDlg121DR()
{
    // The symbols belong to the schematic; the list lets go of them before it is destroyed.
    ListS.Clear();
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

// Row i of LB must stay ListS.Symbole(i). Sorting therefore comes before the rows are added, and
// LB must not be sorted or filtered by itself.
void TDlg121DR::RemplirListe()
{
    ListS.Clear();
    Sch->ListS.GarderSelonFolio(ListS, SetFolio);
    ListS.TrierSelonOrdre(CodeDeTri);
    // The sheet is worth showing unless the list is the visible sheet's alone.
    const bool prefixe = NombreElement(SetFolio) > 1 || !SetFolio.Contient(Sch->Dive.FActif);
    LB->clear();
    for (int i = 0; i < ListS.Count(); ++i) {
        const TSymbole* s = ListS.Symbole(i);
        // Folio counts from 0 and the user sees sheets from 1, so folio 0 is shown as sheet 1.
        const std::string p = prefixe ? Texte2Chiffre(s->Folio + 1) + " - " : "";
        LB->addItem(QString::fromStdString(p + s->Champ[1].Text + " - " + s->Champ[2].Text + " - " + s->Divers.Name));
    }
}

// Also reached by a double click in the list. On failure it warns and returns without accept(), so
// the dialog stays open for another try.
void TDlg121DR::OKClick()
{
    // Index 0 is the symbol tab because it is added first; changing the order of the tabs breaks
    // this test.
    if (Onglets->currentIndex() == 0) {
        const int i = LB->currentRow();
        // currentRow() is -1 when no row is current, as in an empty list.
        if (i < 0 || i >= ListS.Count()) {
            platform::MessageAvertissement("Aucun symbole sélectionné.");
            return;
        }
        S = ListS.Symbole(i);
        accept();
        return;
    }
    const std::string texte = Edit1->text().toStdString();
    // A null result means that no label has this text; L then stays null.
    L = Sch->ListLa.LabelExiste(texte);
    if (!L) {
        platform::MessageAvertissement("Le label \" " + texte + " \" est introuvable.");
        return;
    }
    accept();
}
