/*
 * Shows the objects of the chosen sheets as a tree and lets the user delete, sort or export them.
 * SetFolio is the shared filter: the tree, the counts given to the delete dialog and the search in
 * Supprimer all go through it, which keeps their numbering in step. Each action that changes the
 * document or the filter ends in AfficherListe, which empties the view, rebuilds Arbre and fills
 * the view again. The sheet selector, the sub-dialogs and the date are reached through replaceable
 * hooks set in the constructor.
 */
#include "schematic/editor/Dial107.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/ListeTexte.h"
#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/VueArbre.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/Dial110.h"
#include "schematic/editor/Dial111.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/Schema.h"

namespace {

// The document's list of a kind (1 to 10, as in the delete dialog).
TListObjet* ListeDuGenre(TSchema& s, int genre)
{
    switch (genre) {
    case 1: return &s.ListS;
    case 2: return &s.ListF;
    case 3: return &s.ListJ;
    case 4: return &s.ListLa;
    case 5: return &s.ListE;
    case 6: return &s.ListT;
    case 7: return &s.ListDst;
    case 8: return &s.ListDat;
    case 9: return &s.ListLo;
    case 10: return &s.ListZt;
    // Any other number, 0 included, has no list. Supprimer tests for this, while Comptes stays
    // within 1 to 10 and doesn't need to.
    default: return nullptr;
    }
}

} // namespace

TDlg107::TDlg107(QWidget* parent, TSchema& sch, std::string fichier)
    : QDialog(parent), Sch(&sch), Fichier(std::move(fichier))
{
    auto* v = ColonneDialogue(this, "TDlg107", QStringLiteral("Liste des objets"));
    resize(620, 520);
    Panel1 = new QPushButton(QStringLiteral("Liste des objets du schéma"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFlat(true);
    // Auto-default is turned off on the push buttons other than Fermer, so that Enter keeps
    // closing the dialog instead of firing whichever button has the focus.
    Panel1->setAutoDefault(false);
    v->addWidget(Panel1);
    SB1 = BoutonOutilDialogue(this, "SB1", "Supprimer...", "Supprimer un objet");
    SB2 = BoutonOutilDialogue(this, "SB2", "TXT...", "Sauver dans un fichier TXT");
    SB3 = BoutonOutilDialogue(this, "SB3", "Feuilles...", "Sélectionner les feuilles");
    SB4 = BoutonOutilDialogue(this, "SB4", "A-Z", "Trier par ordre alphabétique");
    Button1 = new QPushButton(QStringLiteral("++"), this);
    Button2 = new QPushButton(QStringLiteral("--"), this);
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    RangeeAGauche(v, {SB1, SB2, SB3, SB4, Button1, Button2});
    TV = new TVueArbre(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setHeaderHidden(true);
    TV->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    v->addWidget(TV, 1);
    auto* bas = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Fermer"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Aide"), this);
    BitBtn3->setAutoDefault(false);
    BitBtn1->setDefault(true);
    bas->addStretch();
    bas->addWidget(BitBtn1);
    bas->addWidget(BitBtn3);
    v->addLayout(bas);

    connect(SB1, &QToolButton::clicked, this, &TDlg107::SB1Click);
    connect(SB2, &QToolButton::clicked, this, &TDlg107::SB2Click);
    connect(SB3, &QToolButton::clicked, this, [this] {
        // The selector works on a copy, so a cancelled choice leaves the filter and the tree as
        // they were.
        TSetFolio set = SetFolio;
        if (ChoisirFeuilles && ChoisirFeuilles(set)) {
            SetFolio = set;
            AfficherListe();
        }
    });
    connect(SB4, &QToolButton::clicked, this, &TDlg107::SB4Click);
    connect(Button1, &QPushButton::clicked, TV, &QTreeView::expandAll);
    connect(Button2, &QPushButton::clicked, TV, &QTreeView::collapseAll);
    connect(Panel1, &QPushButton::clicked, this, &TDlg107::Panel1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("dlg_liste_objets"); });

    // The hooks must be set before the first AfficherListe, which calls Date: calling an empty
    // std::function throws.
    ChoisirFeuilles = [this](TSetFolio& set) { return SelectionnerFeuilles(this, *Sch, set); };
    ExecuterDialogue = [](QDialog& d) { return d.exec(); };
    Date = [] { return DateDeCreation(); };
    // The list opens on the active sheet alone.
    SetFolio = TSetFolio{Sch->Dive.FActif};
    AfficherListe();
}

void TDlg107::AfficherListe()
{
    setWindowTitle(QString::fromStdString(TitreAvecInfoFolio("Liste des objets", SetFolio)) +
                   (Pointeurs ? QStringLiteral(" avec pointeur") : QString()));
    IProgression& p = Progression();
    p.ShowWithBar("Création de la liste", false);
    // The view shows the tree where it lies: it lets go of it before it is built again.
    TV->Vider();
    // Arbre is a member because the view reads it in place for as long as it is shown, and because
    // SB2Click exports it without building it again.
    Arbre = ArbreObjets(*Sch, Fichier, SetFolio, Pointeurs, Date());
    RemplirVueArbre(TV, Arbre);
    p.Hide();
}

std::array<int32_t, 11> TDlg107::Comptes() const
{
    // The kind is used directly as the index, so slot 0 stays at zero and 11 slots serve 10 kinds.
    std::array<int32_t, 11> n{};
    for (int g = 1; g <= 10; ++g) {
        const TListObjet* l = ListeDuGenre(*Sch, g);
        for (int i = 0; i < l->Count(); ++i)
            if (SetFolio.Contient(FolioObjetSchema(l->Items(i))))
                ++n[size_t(g)];
    }
    return n;
}

bool TDlg107::Supprimer(int genre, int32_t index)
{
    TListObjet* l = ListeDuGenre(*Sch, genre);
    if (!l)
        return false;
    // k numbers only the objects on the chosen sheets, from 0. With objects on sheets 1, 2, 1 and
    // only sheet 1 chosen, index 1 skips the first (k goes from 0 to 1), passes over the second
    // without counting it, and deletes the third, at i = 2.
    int32_t k = 0;
    for (int i = 0; i < l->Count(); ++i) {
        if (!SetFolio.Contient(FolioObjetSchema(l->Items(i))) || k++ != index)
            continue;
        // The hook runs while the object still exists, so that its receiver can drop any reference
        // to it before FreeDelete. The loop must end after that, as the positions in the list have
        // shifted.
        TObject* objet = l->Items(i);
        if (AvantSuppression)
            AvantSuppression(objet);
        l->FreeDelete(i);
        Supprime = true;
        return true;
    }
    return false;
}

void TDlg107::SB1Click()
{
    // The counts come from the same filter as Supprimer, so a number picked here designates the
    // same object there.
    TDlg110 dlg(this, Comptes());
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    const int genre = dlg.Genre();
    const int32_t index = dlg.Numero();
    if (!platform::QuestionOuiNon("Supprimer " + std::string(NomGenreObjet(genre)) + " n° " + std::to_string(index) +
                                  " ?"))
        return;
    // The tree is rebuilt because the objects after the deleted one move down by one number.
    if (Supprimer(genre, index))
        AfficherListe();
}

void TDlg107::SB2Click()
{
    TDlg111 dlg(this, TexteSetFolio(SetFolio));
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    // RB1 exports the tree as it was last built; otherwise the symbol list is computed afresh from
    // the schematic for the same sheets, with CB1 as its option.
    const std::vector<std::string> lignes = dlg.RB1->isChecked()
                                                ? LignesArbre(Arbre)
                                                : ListeSymboles(*Sch, Fichier, SetFolio, dlg.CB1->isChecked());
    // The text file takes the document's name with .txt in place of its extension, so plan.abc
    // gives plan.txt.
    const std::string chemin = EffacerExtension(Fichier) + ".txt";
    // After a failed write nothing is opened or announced, and the list stays on screen.
    if (!EcrireListeTexte(lignes, chemin, "Impossible d'écrire le fichier " + chemin + "\n"))
        return;
    if (dlg.CB2->isChecked())
        EditerFichier(Option.Editeur, chemin);
    else
        platform::MessageInformation("Création du fichier: " + chemin);
}

void TDlg107::SB4Click()
{
    // This sorts the document's own symbol list, not just the display, so the symbol numbers used
    // for deletion change too and the tree has to be rebuilt.
    Sch->ListS.TrierSelonOrdre(1);
    AfficherListe();
}

void TDlg107::Panel1Click()
{
    // Nothing in the dialog sets this back to false: once switched on, pointers stay in every
    // later rebuild.
    Pointeurs = true;
    AfficherListe();
}
