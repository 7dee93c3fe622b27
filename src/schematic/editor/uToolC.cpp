/*
 * Lists the symbols found on chosen sheets of one document and turns clicks, keys and drags on
 * that list into commands for the active window. Init sets the document, then RemplirListe
 * rebuilds ListS and the visible rows together, so that row i shows item i; the other methods rely
 * on this match. Commands on a symbol go through SymboleActif, which checks the selection against
 * the document first. Sorting and choosing sheets only change stored settings and refill the list.
 */
#include "schematic/editor/uToolC.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>

#include "editing/Glisser.h"
#include "editing/PaletteListe.h"
#include "schematic/editor/CadreMDI.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial115.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

TToolC* ToolC = nullptr;

void RafraichirPalette(TSchema* document)
{
    if (ToolC)
        ToolC->Init(document);
}

TToolC::TToolC(QWidget* parent) : TFenetreOutilBase("ToolC", parent)
{
    setWindowTitle("Symboles");
    SB1 = BoutonPalette("SB1", "F...", "Sélectionner les feuilles");
    SB2 = BoutonPalette("SB2", "F", "Sélectionner la feuille active");
    SB3 = BoutonPalette("SB3", "1..", "Trier par feuille");
    SB4 = BoutonPalette("SB4", "A..", "Trier par ordre alphabétique");
    SB5 = BoutonPalette("SB5", "#", "Trier par nombre de broches");
    LB = DisposerPalette(*this, {SB1, SB2, SB3, SB4, SB5});
    // A drag needs a valid row and an active window; the window's FirstDragDrop flag is raised
    // before the drag runs.
    new TGlisserListe(
        LB,
        [this] {
            if (!AllValide())
                return false;
            Actif()->FirstDragDrop = true;
            return true;
        },
        [this] { Glisser(); });
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(); });
    connect(SB2, &QToolButton::clicked, this, [this] { SB2Click(); });
    connect(SB3, &QToolButton::clicked, this, [this] { Trier(2); });
    connect(SB4, &QToolButton::clicked, this, [this] { Trier(1); });
    connect(SB5, &QToolButton::clicked, this, [this] { Trier(3); });
    connect(LB, &QListWidget::itemDoubleClicked, this, [this] { LBDblClick(); });
    ActiveChild = [] { return TMDI::Instance() ? TMDI::Instance()->ChildActif() : nullptr; };
    ChoisirFeuilles = [this](TSetFolio& set) { return Sch && SelectionnerFeuilles(this, *Sch, set); };
    resize(190, 260);
    Init(nullptr);
    // Published last, so that RafraichirPalette cannot reach a palette whose buttons and list are
    // not yet made.
    ToolC = this;
}

TToolC::~TToolC()
{
    // A palette built later may have taken over the global pointer, which then has to stay.
    if (ToolC == this)
        ToolC = nullptr;
}

void TToolC::Init(TSchema* document)
{
    Sch = document;
    if (!document) {
        LB->clear();
        ListS.Clear();
    } else {
        // A single-sheet document, or the mode that follows the active sheet, resets the set to
        // the active sheet. Otherwise the sheets chosen earlier stay in force, even for another
        // document.
        if (document->ListFo.Count() == 1 || ShowFolioActif)
            SetFolio = TSetFolio{document->Dive.FActif};
        RemplirListe();
    }
    const bool plusieurs = document && document->ListFo.Count() > 1;
    for (QToolButton* b : {SB1, SB2, SB3})
        b->setEnabled(plusieurs);
    for (QToolButton* b : {SB4, SB5})
        b->setEnabled(document != nullptr);
}

void TToolC::RemplirListe()
{
    LB->clear();
    ListS.Clear();
    if (!Sch)
        return;
    // ListS receives pointers to the document's own symbols, not copies, so they are valid only
    // while the document keeps those symbols.
    Sch->ListS.GarderSelonFolio(ListS, SetFolio);
    // Sorting has to precede the loop that adds the rows, or rows and items would no longer match.
    ListS.TrierSelonOrdre(CodeDeTri);
    const int32_t visible = Sch->Dive.FActif;
    const int n = NombreElement(SetFolio);
    // The sheet is shown when the rows could be mistaken for those of the visible sheet. With only
    // index 3 chosen, rows start with "04 - " while another sheet is visible and have no prefix
    // while sheet 3 is.
    const bool avecFolio = n > 1 || (n == 1 && !SetFolio.Contient(visible));
    for (int i = 0; i < ListS.Count(); ++i) {
        const TSymbole* s = ListS.Symbole(i);
        std::string ligne = s->Champ[1].Text + " - " + s->Champ[2].Text;
        if (avecFolio)
            ligne = TexteFolio(s->Folio, 0) + " - " + ligne;
        LB->addItem(QString::fromStdString(ligne));
    }
}

bool TToolC::AllValide() const
{
    // Without a current row Qt returns -1, which the lower bound rejects.
    const int i = LB->currentRow();
    return Sch && i >= 0 && i < ListS.Count() && Actif();
}

TSymbole* TToolC::SymboleActif()
{
    if (!AllValide())
        return nullptr;
    // The symbol may have left the document since the list was filled, so the entry is checked
    // before its pointer is handed out.
    if (!EntreeDansDocument(ListS, LB->currentRow(), Sch->ListS)) {
        RemplirListe();
        return nullptr;
    }
    return ListS.Symbole(LB->currentRow());
}

void TToolC::LBDblClick()
{
    TSymbole* s = SymboleActif();
    TChild* c = Actif();
    // The palette changes its own document only.
    if (!s || &c->Sch() != Sch || !c->TerminerPourCommande())
        return;
    c->ModifierSymbole(*s, 1);
}

void TToolC::LBSuppr()
{
    TSymbole* s = SymboleActif();
    TChild* c = Actif();
    if (!s || &c->Sch() != Sch || !c->TerminerPourCommande())
        return;
    c->SupprimerSymbole(*s);
}

void TToolC::LBEndDrag()
{
    if (TChild* c = Actif())
        c->DragDropNonAcheve();
}

void TToolC::Glisser()
{
    GlisserDepuisPalette(*LB, MimeSymbole, [this] { LBEndDrag(); });
}

void TToolC::SB1Click()
{
    // The dialog edits a copy, so cancelling leaves the current set as it was.
    TSetFolio set = SetFolio;
    if (!Sch || !ChoisirFeuilles || !ChoisirFeuilles(set))
        return;
    SetFolio = set;
    // Without this, the next Init would replace the chosen sheets by the active one.
    ShowFolioActif = false;
    RemplirListe();
}

void TToolC::SB2Click()
{
    if (!Sch)
        return;
    ShowFolioActif = true;
    SetFolio = TSetFolio{Sch->Dive.FActif};
    RemplirListe();
}

void TToolC::Trier(int code)
{
    // 1 sorts alphabetically, 2 by sheet and 3 by number of pins; the code is kept for later
    // refills.
    CodeDeTri = code;
    RemplirListe();
}

bool TToolC::TransmettreTouche(QKeyEvent* e)
{
    TChild* c = Actif();
    if (!c)
        return false;
    // The key itself goes first; its text follows only if the window has not marked the key as
    // handled and the key produces text.
    c->FormKeyDown(e->key(), e->modifiers());
    if (!c->ToucheOK() && !e->text().isEmpty())
        c->FormKeyPress(e->text());
    return true;
}

bool TToolC::eventFilter(QObject* o, QEvent* e)
{
    if (o == LB && e->type() == QEvent::KeyPress)
        return ToucheListePalette(
            static_cast<QKeyEvent*>(e), [this] { LBSuppr(); }, [this](QKeyEvent* k) { keyPressEvent(k); });
    return TFenetreOutilBase::eventFilter(o, e);
}
