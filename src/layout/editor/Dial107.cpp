#include "layout/editor/Dial107.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "editing/ListeTexte.h"
#include "editing/Sablier.h"
#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/editor/Dial110.h"
#include "layout/editor/Dial111.h"
#include "layout/editor/Glyphes.h"
#include "layout/editor/ListeObjetsPV.h"
#include "layout/editor/Option.h"
#include "layout/model/Typon.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/VueArbre.h"

namespace {

QToolButton* Bouton(const char* nom, const char* texte, const char* aide)
{
    auto* b = Nomme(new QToolButton, nom);
    b->setText(QString::fromUtf8(texte));
    b->setToolTip(QString::fromUtf8(aide));
    b->setAutoRaise(true);
    return b;
}

QPushButton* Poussoir(const char* nom, const char* texte, const char* aide = nullptr)
{
    auto* b = Nomme(new QPushButton(QString::fromUtf8(texte)), nom);
    if (aide)
        b->setToolTip(QString::fromUtf8(aide));
    b->setAutoDefault(false);
    return b;
}

const std::vector<QIcon>& Images()
{
    static const std::vector<QIcon> images = [] {
        std::vector<QIcon> r;
        for (int i = 0; i <= 10; ++i)
            r.emplace_back(QPixmap::fromImage(ImageArbre(i)));
        return r;
    }();
    return images;
}

// The layout's list of a kind, in the order of the delete dialog.
TListObjet& ListeDuGenre(TTypon& t, int genre)
{
    switch (genre) {
    case 0: return t.LCom;
    case 1: return t.LSeg;
    case 2: return t.LGui;
    case 3: return t.LTexte;
    case 4: return t.LPlanM;
    case 5: return t.LBor;
    default: return t.LLogo;
    }
}

const char* const Quoi[7] = {"le composant", "le segment", "la connexion", "le texte",
                             "le plan de masse", "la bordure", "l'image"};

} // namespace

TDlg107::TDlg107(TTypon& zoduv, QWidget* parent) : QDialog(parent), Zoduv(zoduv)
{
    auto* v = ColonneDialogue(this, "Dlg107", "Liste des composants");
    resize(900, 560);
    // The top panel: a click on the panel itself turns the pointer mode on.
    Panel = Poussoir("Panel1", "");
    Panel->setFlat(true);
    auto* barre = new QHBoxLayout(Panel);
    barre->setContentsMargins(2, 2, 2, 2);
    Button1 = Poussoir("Button1", "++", "Developper toute la vue");
    Button2 = Poussoir("Button2", "--", "Réduire toute la vue");
    SB2 = Bouton("SB2", "Sauver dans un fichier TXT", "Sauver dans un fichier TXT");
    BitBtn4 = Poussoir("BitBtn4", "Trier par type", "Trier les composants par type");
    BitBtn2 = Poussoir("BitBtn2", "Trier alphabétiquement", "Trier les composants par ordre alphabétique");
    SB1 = Bouton("SB1", "Supprimer...", "Supprimer un objet");
    BitBtn1 = Poussoir("BitBtn1", "&Fermer");
    BitBtn3 = Poussoir("BitBtn3", "&Aide");
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, SB2, BitBtn4, BitBtn2, SB1})
        barre->addWidget(w);
    barre->addStretch(1);
    barre->addWidget(BitBtn1);
    barre->addWidget(BitBtn3);
    // The whole row of buttons, whatever the font: the dialog widens rather
    // than cut their captions.
    Panel->setMinimumSize(barre->sizeHint());
    v->addWidget(Panel);
    TV = Nomme(new TVueArbre, "TV");
    TV->setHeaderHidden(true);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    v->addWidget(TV, 1);

    connect(Button1, &QPushButton::clicked, TV, &QTreeView::expandAll);
    connect(Button2, &QPushButton::clicked, TV, &QTreeView::collapseAll);
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(); });
    connect(SB2, &QToolButton::clicked, this, [this] { SB2Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(Panel, &QPushButton::clicked, this, [this] { PanelClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OuvrirAide("dlg_liste"); });

    ExecuterDialogue = [](QDialog& d) { return d.exec(); };
    Date = [] { return DateDeCreation(); };
    Editer = [](const std::string& f) { EditerFichier(Option.editeur, f); };
}

void TDlg107::AfficherListe()
{
    TSablier sablier;
    IProgression& p = Progression();
    p.SetMax(NombreEtapesArbre(Zoduv));
    p.ShowWithBar("Création de la liste", false);
    // The view shows the tree where it lies: it lets go of it before it is built again.
    TV->Vider();
    Arbre = ArbreTypon(Zoduv, AvecPointeur, Date(), [&p] { p.Inc(); });
    RemplirVueArbre(TV, Arbre, Images());
    p.Hide();
}

std::array<int32_t, 7> TDlg107::Comptes() const
{
    std::array<int32_t, 7> n{};
    for (int g = 0; g < 7; ++g)
        n[size_t(g)] = ListeDuGenre(Zoduv, g).Count();
    return n;
}

bool TDlg107::Supprimer(int genre, int32_t index)
{
    TListObjet& l = ListeDuGenre(Zoduv, genre);
    if (index < 0 || index >= l.Count())
        return false;
    TObject* o = l.Items(index);
    if (AvantSuppression)
        AvantSuppression(o);
    l.FreeDelete(index);
    Supprime = true;
    return true;
}

void TDlg107::SB1Click()
{
    if (RefuserSuppression && RefuserSuppression())
        return;
    TDlg110 d(Comptes(), this);
    if (ExecuterDialogue(d) != QDialog::Accepted)
        return;
    const int genre = d.Genre();
    const int32_t n = d.Numero();
    if (!platform::QuestionOuiNon("Supprimer " + std::string(Quoi[genre]) + " n° " + std::to_string(n) + "?"))
        return;
    if (Supprimer(genre, n))
        AfficherListe();
}

std::string TDlg107::FichierListe() const
{
    std::string chemin = EffacerExtension(Zoduv.NomFichier) + ".txt";
    if (ExtractFilePath(chemin).empty())
        chemin = (std::filesystem::path(OptionDossier.PV_RepTyp) / chemin).string();
    return chemin;
}

void TDlg107::SB2Click()
{
    TDlg111 d(this);
    if (ExecuterDialogue(d) != QDialog::Accepted)
        return;
    const std::string chemin = FichierListe();
    {
        TSablier sablier;
        const std::vector<std::string> lignes =
            d.RB1->isChecked() ? LignesArbre(Arbre)
                               : ListeComposantsTexte(Zoduv, chemin, d.RB3->isChecked(),
                                                      d.CB1->isChecked() && d.CB1->isEnabled(), Date());
        if (!EcrireListeTexte(lignes, chemin, "Erreur lors de l'écriture du fichier\r" + chemin + "\r"))
            return;
    }
    // The editor opens only when asked: unticked, the message says where the file went.
    if (d.CB2->isChecked())
        Editer(chemin);
    else
        platform::MessageInformation("Création du fichier: " + chemin);
}

void TDlg107::BitBtn2Click()
{
    Zoduv.LCom.TrierSelonOrdre(1);
    AfficherListe();
}

void TDlg107::BitBtn4Click()
{
    Zoduv.LCom.Renumeroter(false);
    AfficherListe();
}

void TDlg107::PanelClick()
{
    AvecPointeur = true;
    setWindowTitle(QStringLiteral("Liste des composants avec pointeur"));
    AfficherListe();
}
