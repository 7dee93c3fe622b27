/*
 * Lets the user rebuild the sheet order by moving sheets between two lists, then renumbers the
 * schematic to match. LAct and LFut hold the sheet pointers, and the two list widgets are views of
 * them, row for row. A button changes the pointer lists first and then calls RemplirListe. The
 * schematic's own order stays untouched until OKClick, which needs LFut to hold all the sheets.
 */
#include "schematic/editor/Dial127.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Schema.h"

namespace {
// The visible texts hold accents and must be read as UTF-8; the object name is plain Latin-1.
QToolButton* Bouton(QWidget* parent, const char* nom, const char* texte, const char* aide)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setText(QString::fromUtf8(texte));
    b->setToolTip(QString::fromUtf8(aide));
    b->setMinimumWidth(36);
    return b;
}
} // namespace

TDlg127::TDlg127(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg127", QStringLiteral("Classer les feuilles"));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Ordre actuel"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Ordre futur"), this), 0, 2);
    LBAct = new QListWidget(this);
    LBAct->setObjectName(QStringLiteral("LBAct"));
    LBFut = new QListWidget(this);
    LBFut->setObjectName(QStringLiteral("LBFut"));
    for (QListWidget* l : {LBAct, LBFut}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumSize(200, 240);
    }
    g->addWidget(LBAct, 1, 0);
    g->addWidget(LBFut, 1, 2);
    auto* boutons = new QVBoxLayout;
    SBAdd = Bouton(this, "SBAdd", ">", "Déplacer à droite");
    SBSup = Bouton(this, "SBSup", "<", "Déplacer à gauche");
    SBAddTout = Bouton(this, "SBAddTout", ">>", "Déplacer tout à droite");
    SBSupTout = Bouton(this, "SBSupTout", "<<", "Déplacer tout à gauche");
    SB4 = Bouton(this, "SB4", "A-Z", "Trier par ordre alphabétique");
    boutons->addStretch();
    for (QToolButton* b : {SBAdd, SBSup, SBAddTout, SBSupTout, SB4})
        boutons->addWidget(b);
    boutons->addStretch();
    g->addLayout(boutons, 1, 1);
    v->addLayout(g);
    AjouterBoutonsDialogue(this, v, "Dlg_ClasserFeuille", [this] { OKClick(); });

    connect(SBAdd, &QToolButton::clicked, this, [this] { Deplacer(LBAct, LAct, LFut, false), RemplirListe(); });
    connect(SBSup, &QToolButton::clicked, this, [this] { Deplacer(LBFut, LFut, LAct, false), RemplirListe(); });
    connect(SBAddTout, &QToolButton::clicked, this, [this] { Deplacer(LBAct, LAct, LFut, true), RemplirListe(); });
    connect(SBSupTout, &QToolButton::clicked, this, [this] { Deplacer(LBFut, LFut, LAct, true), RemplirListe(); });
    connect(SB4, &QToolButton::clicked, this, [this] {
        LFut.TrierSelonOrdre(1);
        RemplirListe();
    });

    for (int i = 0; i < sch.ListFo.Count(); ++i)
        LAct.Add(sch.ListFo.Folio(i));
    RemplirListe();
}

TDlg127::~TDlg127()
{
    // The sheets belong to the schematic, so the lists are emptied before they are destroyed.
    LAct.Clear();
    LFut.Clear();
}

void TDlg127::Deplacer(QListWidget* liste, TListFolio& de, TListFolio& vers, bool tout)
{
    // The choice is gathered first, because deleting from `de` while scanning would shift its
    // indices away from the widget's rows. With rows 0 and 2 of A, B, C chosen and D already in
    // `vers`, `de` ends as B and `vers` as D, A, C.
    std::vector<TFolio*> choisis;
    for (int i = 0; i < de.Count() && i < liste->count(); ++i)
        if (tout || liste->item(i)->isSelected())
            choisis.push_back(de.Folio(i));
    for (TFolio* f : choisis) {
        vers.Add(f);
        for (int i = de.Count() - 1; i >= 0; --i)
            if (de.Folio(i) == f)
                de.Delete(i);
    }
}

void TDlg127::RemplirListe()
{
    // The left list is sorted again at each refresh; the right one keeps the order given by the
    // moves or by SB4, as that order is the result.
    LAct.TrierSelonOrdre(2);
    LBAct->clear();
    for (int i = 0; i < LAct.Count(); ++i)
        LBAct->addItem(QString::fromStdString(LAct.Folio(i)->TextePublic()));
    LBFut->clear();
    for (int i = 0; i < LFut.Count(); ++i)
        LBFut->addItem(QString::fromStdString(Texte2Chiffre(i + 1) + " - " + LFut.Folio(i)->Nom));
}

void TDlg127::OKClick()
{
    const int32_t n = Sch->ListFo.Count();
    // A sheet sits in exactly one of the two lists, so equal counts mean none is left on the left.
    if (LFut.Count() != n) {
        platform::MessageAvertissement("La colonne \" Ordre actuel \" doit être vide.");
        return;
    }
    // Through indices beyond the last sheet, so that the objects of two
    // sheets never share an index while they move.
    NouvelIndice.assign(static_cast<size_t>(n), -1);
    // With sheets A, B, C at 0, 1, 2 and the future order C, A, B, the objects go from 2 to 3, 0
    // to 4 and 1 to 5, then from 3, 4, 5 to 0, 1, 2; NouvelIndice ends as {1, 2, 0}.
    for (int32_t i = 0; i < n; ++i) {
        NouvelIndice[static_cast<size_t>(LFut.Folio(i)->Indice())] = i;
        Sch->ChangerDeFolio(LFut.Folio(i)->Indice(), n + i);
    }
    for (int32_t i = 0; i < n; ++i)
        Sch->ChangerDeFolio(n + i, i);
    // LFut still holds the pointers while ListFo is emptied and refilled. The loops above read
    // Indice() as the old index, so the renumbering has to come after them.
    Sch->ListFo.Clear();
    for (int32_t i = 0; i < n; ++i)
        Sch->ListFo.Add(LFut.Folio(i));
    Sch->ListFo.InitIndiceFolio();
    Sch->ActualiserTexteChamp();
    accept();
}
