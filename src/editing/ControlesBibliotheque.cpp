/*
 * Builds and sizes the widgets of a library browser dialog: folder buttons, folder and file lists,
 * a preview with its help panel, and a page of grid choices. CreerControlesBibliotheque makes the
 * shared controls and hands them out as raw pointers; DisposerBibliotheque then puts them in the
 * dialog's layouts, which gives them their Qt parents. BoutonsTaille and DimensionnerNavigateur
 * serve a browser that switches between two sizes. Texts are fitted in both cases by
 * AjusterAuxTextes. The remaining functions fill the lists, read back the choice and keep the grid
 * mode and its radio buttons in step.
 */
#include "editing/ControlesBibliotheque.h"

#include <QApplication>
#include <QEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "editing/ApercuBibliotheque.h"
#include "platform/Canvas.h"
#include "platform/DossiersUtilisateur.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/ScrollBoxPaint.h"

namespace {

// Fits a browser to its texts when it is polished, just before it first
// shows (the program adds its pages after the common layout).
class TAjusterAuPolissage : public QObject {
public:
    // Owned by the dialog through QObject parenting, so a bare new is enough; the pages and help
    // panel are only borrowed and must live as long as the dialog can be polished.
    TAjusterAuPolissage(QDialog* d, TJppPageControl* pages, QWidget* aide)
        : QObject(d), m_pages(pages), m_aide(aide)
    {
        d->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Polish && o == parent())
            AjusterAuxTextes(m_pages, m_aide, m_aide->font());
        // The base filter returns false, so the dialog still receives its own polish event after
        // the fit.
        return QObject::eventFilter(o, e);
    }

private:
    TJppPageControl* m_pages;
    QWidget* m_aide;
};

} // namespace

// Widens the pages if their hint asks for more, then shrinks the help font until its longest line
// fits between the panel's margins. The font comes by value, so the caller's copy keeps its size.
void AjusterAuxTextes(TJppPageControl* pages, QWidget* aide, QFont f)
{
    // A fixed width is also the minimum width, so this only widens: pages fixed at 250 with a hint
    // of 280 go to 280, while a hint of 240 changes nothing. Hidden pages are left alone.
    if (const int besoin = pages->minimumSizeHint().width(); !pages->isHidden() && besoin > pages->minimumWidth())
        pages->setFixedWidth(besoin);
    const QMargins m = aide->layout() ? aide->layout()->contentsMargins() : QMargins();
    const int place = aide->width() - m.left() - m.right();
    for (;;) {
        int large = 0;
        for (const QLabel* l : aide->findChildren<QLabel*>())
            large = std::max(large, QFontMetrics(f).horizontalAdvance(l->text()));
        // The floor of 5 points ends the loop even when a line can never fit. A font sized in
        // pixels reports -1 here and so leaves at once, unshrunk.
        if (large <= place || f.pointSizeF() <= 5)
            break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    aide->setFont(f);
}

TControlesBibliotheque CreerControlesBibliotheque(QObject* proprietaire, std::initializer_list<const char*> aide)
{
    TControlesBibliotheque c{};
    c.LigneDossiers = new QHBoxLayout;
    c.SB1 = new QToolButton;
    c.SB2 = new QToolButton;
    c.SB1->setObjectName("SB1");
    c.SB2->setObjectName("SB2");
    c.SB1->setText("D1");
    c.SB2->setText("D2");
    // The group is exclusive by default: checking one folder button releases the other.
    auto* groupe = new QButtonGroup(proprietaire);
    for (QToolButton* b : {c.SB1, c.SB2}) {
        b->setCheckable(true);
        b->setAutoRaise(true);
        groupe->addButton(b);
        c.LigneDossiers->addWidget(b);
    }
    c.SB1->setChecked(true);

    c.PageListes = new QWidget;
    auto* l = new QVBoxLayout(c.PageListes);
    l->setContentsMargins(2, 2, 2, 2);
    c.LBDir = new QListWidget;
    c.FLB = new QListWidget;
    c.LBDir->setObjectName("LBDir");
    c.FLB->setObjectName("FLB");
    l->addWidget(c.LBDir, 1);
    l->addWidget(c.FLB, 2);

    c.SBP = new TScrollBoxPaint;
    c.SBP->setObjectName("SBP");
    c.SBP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.SBP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.SBP->setFrameShape(QFrame::NoFrame);
    // No layout manages this panel inside the viewport, so its geometry has to be set by hand,
    // here in DisposerBibliotheque or DimensionnerNavigateur.
    c.Panel1 = new QWidget(c.SBP->viewport());
    auto* a = new QVBoxLayout(c.Panel1);
    for (const char* ligne : aide)
        a->addWidget(new QLabel(QString::fromUtf8(ligne)));
    return c;
}

// Call it once per set of controls: it adds a stretch to LigneDossiers and installs the dialog's
// main layout.
TDispositionBibliotheque DisposerBibliotheque(QDialog* d, const TControlesBibliotheque& c, const char* ongletListes,
                                              std::pair<const char*, const char*> fermer, int largeur, int hauteur)
{
    TDispositionBibliotheque r{};
    auto* principal = new QHBoxLayout(d);
    // The dialog follows its size hint, so hiding or widening the pages resizes the window by
    // itself.
    principal->setSizeConstraint(QLayout::SetFixedSize);
    auto* gauche = new QVBoxLayout;
    c.LigneDossiers->addStretch(1);
    gauche->addLayout(c.LigneDossiers);
    r.Pages = new TJppPageControl;
    r.Pages->setObjectName("PageControl1");
    r.Pages->addTab(c.PageListes, QString::fromUtf8(ongletListes));
    r.Pages->setFixedWidth(250);
    c.LBDir->setFixedHeight(110);
    c.FLB->setFixedHeight(200);
    gauche->addWidget(r.Pages, 1);
    principal->addLayout(gauche);

    auto* droite = new QVBoxLayout;
    c.SBP->setFixedSize(largeur, hauteur);
    c.Panel1->setGeometry(0, 0, largeur, largeur);
    droite->addWidget(c.SBP);
    auto* boutons = new QHBoxLayout;
    r.BtnOK = new QPushButton(QStringLiteral("OK"));
    r.BtnOK->setObjectName("BtnOK");
    r.BtnFermer = new QPushButton(QString::fromUtf8(fermer.second));
    r.BtnFermer->setObjectName(fermer.first);
    r.BtnAide = new QPushButton(QStringLiteral("Aide"));
    r.BtnAide->setObjectName("BtnAide");
    for (QPushButton* b : {r.BtnOK, r.BtnFermer, r.BtnAide})
        boutons->addWidget(b);
    droite->addLayout(boutons);
    droite->addStretch(1);
    principal->addLayout(droite);
    r.BtnOK->setEnabled(false);
    r.BtnOK->setDefault(true);
    // The pages the program adds after this are known when it first shows.
    new TAjusterAuPolissage(d, r.Pages, c.Panel1);
    return r;
}

// Adds the right column to the main layout as its last step, so columns meant to stand to its left
// must already be there, and droite must not yet belong to a layout.
TBoutonsTaille BoutonsTaille(QBoxLayout* principal, QBoxLayout* droite, const char* nomFermer, const char* nomAide,
                             const char* nomTaille)
{
    TBoutonsTaille r{};
    auto bouton = [](const char* texte, const char* nom) {
        auto* b = new QPushButton(QString::fromUtf8(texte));
        b->setObjectName(nom);
        return b;
    };
    r.OK = bouton("OK", "BtnOK");
    r.Fermer = bouton("Fermer", nomFermer);
    r.Aide = bouton("Aide", nomAide);
    // The caption matches the large size, as DimensionnerNavigateur writes it when grand is true.
    r.Taille = bouton("Taille -", nomTaille);
    auto* boutons = new QGridLayout;
    boutons->addWidget(r.OK, 0, 0);
    boutons->addWidget(r.Fermer, 0, 1);
    boutons->addWidget(r.Taille, 1, 0);
    boutons->addWidget(r.Aide, 1, 1);
    droite->addLayout(boutons);
    droite->addStretch(1);
    principal->addLayout(droite);
    r.OK->setEnabled(false);
    r.OK->setDefault(true);
    return r;
}

QFont DimensionnerNavigateur(QDialog* d, TJppPageControl* pages, QListWidget* dossiers, QListWidget* fichiers,
                             TScrollBoxPaint* apercu, QWidget* aide, QPushButton* taille, bool grand,
                             const TTailleNavigateur& t)
{
    // Resets any widening AjusterAuxTextes made for the previous size.
    pages->setFixedWidth(t.LargeurPages);
    dossiers->setFixedHeight(grand ? 110 : 82);
    fichiers->setFixedHeight(grand ? 200 : 150);
    // With the pages hidden, the preview takes over their width: a Cote of 200 and pages of 250
    // give 450.
    apercu->setFixedSize(t.Cote + (pages->isHidden() ? pages->width() : 0), t.HauteurApercu);
    aide->setGeometry(0, 0, t.Cote, t.Cote);
    // Starts from the application's font, not the dialog's current one, so repeated switches don't
    // compound: 12 points become 9 when small and 12 again when large.
    QFont f = QApplication::font(d);
    if (!grand)
        f.setPointSizeF(f.pointSizeF() * 3 / 4);
    // Set before the fit, because the pages' hint is measured with the font they inherit from the
    // dialog.
    d->setFont(f);
    AjusterAuxTextes(pages, aide, f);
    taille->setText(QString::fromUtf8(grand ? "Taille -" : "Taille +"));
    d->adjustSize();
    return f;
}

void AjouterNotesApercu(QBoxLayout* droite, std::initializer_list<QLabel*> notes)
{
    auto* ligne = new QHBoxLayout;
    for (QLabel* l : notes) {
        l->setStyleSheet("color: red; font-weight: bold");
        // Hidden explicitly, so showing the dialog doesn't reveal the notes; each must be shown on
        // its own.
        l->hide();
        ligne->addWidget(l);
    }
    ligne->addStretch(1);
    droite->addLayout(ligne);
}

// Each pair holds the object name, then the caption. The returned order is the order of the
// choices, which ModeGrilleChoisi relies on.
std::array<QRadioButton*, 3> CreerTroisChoix(QObject* proprietaire, QBoxLayout* l,
                                             const std::array<std::pair<const char*, const char*>, 3>& choix)
{
    std::array<QRadioButton*, 3> r{};
    auto* g = new QButtonGroup(proprietaire);
    for (size_t i = 0; i < 3; ++i) {
        r[i] = new QRadioButton(QString::fromUtf8(choix[i].second));
        r[i]->setObjectName(choix[i].first);
        g->addButton(r[i]);
        l->addWidget(r[i]);
    }
    r[0]->setChecked(true);
    return r;
}

// Hands back the three radio buttons through grille and returns the check box, left unchecked. A
// null avantChamps omits the label above that box.
QCheckBox* CreerPageGrille(QObject* proprietaire, QTabWidget* pages, const char* onglet, const char* titre,
                           const std::array<const char*, 3>& noms, std::array<QRadioButton*, 3>& grille,
                           const char* avantChamps)
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    l->addWidget(new QLabel(QString::fromUtf8(titre)));
    grille = CreerTroisChoix(proprietaire, l,
                             {{{noms[0], "Point"}, {noms[1], "Ligne continue"}, {noms[2], "Ligne pointillée"}}});
    if (avantChamps)
        l->addWidget(new QLabel(QString::fromUtf8(avantChamps)));
    auto* cb = new QCheckBox(QStringLiteral("Afficher les champs dans l'apercu"));
    cb->setObjectName("CB10");
    l->addWidget(cb);
    l->addStretch(1);
    pages->addTab(page, QString::fromUtf8(onglet));
    return cb;
}

TModeGrille ModeGrilleChoisi(const std::array<QRadioButton*, 3>& grille)
{
    // The first button needs no test: mPoint is also the answer when none is checked.
    return grille[1]->isChecked() ? mLigneC : grille[2]->isChecked() ? mLigneP : mPoint;
}

// Returns true only when the lists were shown or hidden; a change of grid mode is reported through
// mode, with false.
bool ClicApercu(uint8_t shift, QWidget* listes, TModeGrille& mode, const std::array<QRadioButton*, 3>& grille)
{
    // Bit 8 must be set with 16 and 32 clear. A shift of 24 (8 + 16) fails this test and steps the
    // grid instead.
    if ((shift & (8 | 16 | 32)) == 8) {
        listes->setVisible(listes->isHidden());
        return true;
    }
    if (shift & 16) {
        // Wraps from 2 back to 0. The value also indexes the buttons, so the enum's numbering must
        // agree with their order. Mode is updated before setChecked, whose signals may run
        // handlers.
        mode = static_cast<TModeGrille>((mode + 1) % 3);
        grille[mode]->setChecked(true);
    }
    return false;
}

void RemplirLBDir(QListWidget* lbdir, const std::string& dossier, std::initializer_list<const char*> conseils)
{
    // Keeps clearing and refilling from firing the list's selection handlers.
    const QSignalBlocker bloque(lbdir);
    lbdir->clear();
    const std::vector<std::string> noms = SousDossiersTries(dossier);
    if (noms.empty()) {
        for (const char* l : conseils)
            lbdir->addItem(QString::fromUtf8(l));
        return;
    }
    for (const std::string& n : noms) {
        auto* i = new QListWidgetItem(QString::fromStdString(n));
        // Marks a real folder. The advice lines lack this mark, which is how DossierChoisi tells
        // them apart.
        i->setData(Qt::UserRole, true);
        lbdir->addItem(i);
    }
}

// Empty when nothing is current or the current row is an advice line.
std::string DossierChoisi(const QListWidget* lbdir, const std::string& dossier)
{
    const QListWidgetItem* i = lbdir->currentItem();
    if (!i || !i->data(Qt::UserRole).toBool())
        return {};
    return platform::AvecSeparateurFinal(dossier) + i->text().toStdString();
}

bool RemplirFLB(QListWidget* flb, const std::string& dossier, const std::string& extension)
{
    std::vector<std::string> fichiers;
    // Read before the list is touched, so a failure leaves the old names and their folder in
    // place. An empty dossier is accepted even if the reading fails.
    if (!FichiersSansExtension(dossier, extension, fichiers) && !dossier.empty())
        return false;
    const QSignalBlocker bloque(flb);
    flb->clear();
    for (const std::string& f : fichiers)
        flb->addItem(QString::fromStdString(f));
    // Records which folder the names came from, updated together with them.
    flb->setProperty("dossier", QString::fromStdString(dossier));
    return true;
}

void IndiceDossier(QToolButton* b, const std::string& dossier)
{
    b->setToolTip(QString::fromStdString(dossier.empty() ? std::string("(vide)") : dossier));
}

void FondApercu(platform::TCanvas& canvas, int32_t largeur, int32_t hauteur)
{
    canvas.Brush.Style = platform::bsSolid;
    canvas.Brush.Color = ArgentApercu;
    // Starting from a default pen drops the width and style left by earlier drawing; brush and pen
    // stay in the background colour afterwards.
    canvas.Pen = platform::TPen{};
    canvas.Pen.Color = ArgentApercu;
    canvas.FillRect({0, 0, largeur, hauteur});
}
