/*
 * Shows a document as a tree in a dialog and saves that tree as a text report. AfficherListe asks
 * the derived class for the tree through Construire, keeps it in Arbre and fills the view from it.
 * SB2Click writes Arbre rather than the view, so the report does not depend on which branches are
 * expanded. The constructor leaves the tree empty because Construire is not yet available there:
 * AfficherListe has to be called once the derived object exists.
 */
#include "editing/ListeObjetsBase.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "editing/Sablier.h"
#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/VueArbre.h"

std::vector<QIcon> ImagesNoeuds(int n, const std::function<void(QPainter&, int)>& dessiner)
{
    std::vector<QIcon> images;
    for (int i = 0; i < n; ++i) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        {
            // The block ends the painter before the pixmap is copied into an icon.
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            dessiner(p, i);
        }
        images.emplace_back(pm);
    }
    return images;
}

namespace {

QPushButton* Poussoir(const char* nom, const char* texte, const char* aide = nullptr)
{
    // Created without a parent; the layout it is added to gives it one.
    auto* b = new QPushButton(QString::fromUtf8(texte));
    b->setObjectName(nom);
    if (aide) b->setToolTip(QString::fromUtf8(aide));
    return b;
}

} // namespace

TDlgListeObjetsBase::TDlgListeObjetsBase(QWidget* parent, const std::string& titre, const std::string& sujetAide,
                                         std::vector<QIcon> images)
    : QDialog(parent), Titre(titre), m_images(std::move(images))
{
    setWindowTitle(QString::fromStdString(Titre));
    resize(640, 520);
    auto* v = new QVBoxLayout(this);
    // The top panel: a click on the panel itself, outside its buttons, shows the addresses.
    Panel1 = Poussoir("Panel1", "");
    Panel1->setFlat(true);
    auto* barre = new QHBoxLayout(Panel1);
    barre->setContentsMargins(2, 2, 2, 2);
    SB2 = new QToolButton;
    SB2->setObjectName("SB2");
    SB2->setText(QStringLiteral("Sauver dans un fichier TXT"));
    SB2->setToolTip(SB2->text());
    Button1 = Poussoir("Button1", "++", "Developper toute la vue");
    Button2 = Poussoir("Button2", "--", "Réduire toute la vue");
    BitBtn1 = Poussoir("BitBtn1", "&Fermer");
    BitBtn3 = Poussoir("BitBtn3", "&Aide");
    barre->addWidget(SB2);
    barre->addWidget(Button1);
    barre->addWidget(Button2);
    barre->addStretch(1);
    barre->addWidget(BitBtn1);
    barre->addWidget(BitBtn3);
    // A push button's size hint ignores the layout inside it, so without this minimum the panel
    // could be lower than its buttons.
    Panel1->setMinimumHeight(barre->sizeHint().height());
    v->addWidget(Panel1);
    TV = new TVueArbre;
    TV->setObjectName("TV");
    TV->setHeaderHidden(true);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV->setIndentation(19);
    TV->setFont(QFont(QStringLiteral("varnosti cao"), 8));
    v->addWidget(TV, 1);

    connect(Button1, &QPushButton::clicked, TV, &QTreeView::expandAll);
    connect(Button2, &QPushButton::clicked, TV, &QTreeView::collapseAll);
    connect(SB2, &QToolButton::clicked, this, [this] { SB2Click(); });
    connect(Panel1, &QPushButton::clicked, this, [this] { PanelClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, [sujetAide] { OuvrirAide(sujetAide); });

    // A default that callers may replace but not empty, since RacineFichier calls it without a
    // test.
    Date = [] { return DateDeCreation(); };
}

void TDlgListeObjetsBase::AfficherListe()
{
    TSablier sablier;
    TV->Vider();
    Arbre = Construire();
    RemplirVueArbre(TV, Arbre, m_images);
}

TNoeudArbre TDlgListeObjetsBase::RacineFichier(const std::string& programme, const std::string& detail) const
{
    TNoeudArbre racine;
    TNoeudArbre& fichier = racine.Ajouter("Fichier");
    fichier.Ajouter(programme);
    fichier.Ajouter(detail);
    fichier.Ajouter(FileName);
    // Called at each build, so the report carries the line made when the tree was built, not when
    // it is saved.
    fichier.Ajouter(Date());
    return racine;
}

void TDlgListeObjetsBase::PanelClick()
{
    // Set before the rebuild so that Construire can take it into account. Nothing here sets it
    // back, and the caption starts from Titre each time, so repeated clicks do not pile up the
    // suffix.
    AfficherPointer = true;
    setWindowTitle(QString::fromStdString(Titre + " avec pointeur"));
    AfficherListe();
}

std::string TDlgListeObjetsBase::FichierPropose() const
{
    // Only the last extension is replaced: "a.b.lib" gives "a.b.txt".
    return std::filesystem::path(FileName).replace_extension(".txt").string();
}

bool TDlgListeObjetsBase::SB2Click()
{
    std::string propose = FichierPropose();
    std::string dossier = std::filesystem::path(propose).parent_path().string();
    // A bare file name has no folder: with DossierDefaut "docs", "x.txt" becomes "docs/x.txt". If
    // DossierDefaut is empty too, the bare name is proposed.
    if (dossier.empty()) {
        dossier = DossierDefaut;
        if (!dossier.empty()) propose = (std::filesystem::path(dossier) / propose).string();
    }
    std::string chemin;
    // When set, this function stands in for the file dialog, so the save can run without a window.
    if (ChoisirFichier) {
        chemin = ChoisirFichier(dossier, propose);
    } else {
        QFileDialog dlg(this, QString(), QString::fromStdString(dossier), QString::fromStdString(FiltreRapport));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(QStringLiteral("txt"));
        dlg.selectFile(QString::fromStdString(propose));
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            chemin = dlg.selectedFiles().first().toStdString();
    }
    // An empty path means cancelled: nothing is written and no warning appears.
    if (chemin.empty()) return false;
    // Created after the dialog, so the wait cursor covers only the writing.
    TSablier sablier;
    platform::TStringList l;
    for (const std::string& s : LignesArbre(Arbre))
        l.Add(s);
    try {
        // Read by a person in an editor: UTF-8 keeps the accents.
        l.SaveToFile(chemin, platform::EncodageFichier::Utf8);
    } catch (const platform::Exception& e) {
        // Only platform::Exception becomes a warning; another exception type would leave this
        // method.
        platform::MessageAvertissement(e.what());
        return false;
    }
    return true;
}
