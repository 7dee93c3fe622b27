/*
 * Keeps one help window for the process and moves it between owners. FenetreAide finds or creates
 * it and gives it to the active modal dialog, else to the program's frame; an event filter on that
 * dialog hands it back when the dialog hides. Afficher loads a file and scrolls to the topic,
 * after which the text browser's signals drive the rest: clicked links go through LienClique,
 * history changes update the buttons and a new source retitles the window. Sujet and the contents
 * button read the current page back from the browser's source.
 */
#include "primitives/widgets/FenetreAide.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/FenetresProgramme.h"

namespace {

QPointer<TFenetreAide>& FenetreAideUnique()
{
    // A QPointer turns null by itself when the window is destroyed along with its owner, so the
    // next request makes a new one instead of using a dead pointer.
    static QPointer<TFenetreAide> fenetre;
    return fenetre;
}

} // namespace

TFenetreAide::TFenetreAide(QWidget* parent) : QWidget(parent, GenreFenetreSecondaire)
{
    setObjectName(QStringLiteral("FenetreAide"));
    // Closing only hides the window: its page and history are there when help is asked for again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* barre = new QHBoxLayout;
    auto bouton = [&](const QString& texte, QStyle::StandardPixmap icone, const QString& nom) {
        auto* b = new QToolButton(this);
        b->setObjectName(nom);
        b->setText(texte);
        b->setIcon(style()->standardIcon(icone));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        barre->addWidget(b);
        return b;
    };
    BoutonPrecedent = bouton(QStringLiteral("Précédent"), QStyle::SP_ArrowBack, QStringLiteral("Precedent"));
    BoutonSuivant = bouton(QStringLiteral("Suivant"), QStyle::SP_ArrowForward, QStringLiteral("Suivant"));
    BoutonSommaire = bouton(QStringLiteral("Sommaire"), QStyle::SP_DirHomeIcon, QStringLiteral("Sommaire"));
    barre->addStretch();

    m_texte = new QTextBrowser(this);
    // Links are followed here: the help's own pages and anchors stay in this
    // window, the web goes to the browser.
    m_texte->setOpenLinks(false);
    m_texte->setOpenExternalLinks(false);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addLayout(barre);
    l->addWidget(m_texte);

    connect(BoutonPrecedent, &QToolButton::clicked, m_texte, &QTextBrowser::backward);
    connect(BoutonSuivant, &QToolButton::clicked, m_texte, &QTextBrowser::forward);
    // The contents are the top of the file shown, whatever page was opened first.
    connect(BoutonSommaire, &QToolButton::clicked, this, [this] {
        QUrl debut = m_texte->source();
        if (debut.isEmpty())
            return;
        // Without its fragment the address means the start of the same file. The scroll bar is
        // also reset, for a reader who had scrolled down a page already shown without an anchor.
        debut.setFragment(QString());
        m_texte->setSource(debut);
        m_texte->verticalScrollBar()->setValue(0);
    });
    connect(m_texte, &QTextBrowser::anchorClicked, this, &TFenetreAide::LienClique);
    connect(m_texte, &QTextBrowser::historyChanged, this, &TFenetreAide::MettreAJourBoutons);
    connect(m_texte, &QTextBrowser::sourceChanged, this, [this] {
        // A page titled "Aide de ..." names itself: no "Aide - Aide de ...".
        const QString titre = m_texte->documentTitle();
        if (titre.isEmpty()) setWindowTitle(QStringLiteral("Aide"));
        else if (titre.startsWith(QStringLiteral("Aide"))) setWindowTitle(titre);
        else setWindowTitle(QStringLiteral("Aide - ") + titre);
    });
    MettreAJourBoutons();
    resize(760, 600);
}

bool TFenetreAide::Afficher(const std::string& fichier, const std::string& sujet)
{
    const QString chemin = QString::fromStdString(fichier);
    // Checked before the window is touched, so a failure leaves it, and the page it may be
    // showing, as they were.
    if (!QFileInfo(chemin).isReadable())
        return false;
    QUrl url = QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath());
    if (!sujet.empty())
        url.setFragment(QString::fromStdString(sujet));
    if (!isVisible()) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            const QRect zone = ecran->availableGeometry();
            // Centred only when it was hidden; a visible window stays where the user put it. On a
            // free area of 1920 by 1080 at the origin, a 760 by 600 window goes to (959, 539) -
            // (379, 299) = (580, 240).
            move(zone.center() - rect().center());
        }
    }
    // Shown first: the anchor is found in the page laid out at its width.
    AfficherDevant(this, true);
    // The same address is not loaded again. The scrolling below is done in both cases, since the
    // reader may have moved away from the topic.
    if (m_texte->source() != url)
        m_texte->setSource(url);
    if (sujet.empty())
        m_texte->verticalScrollBar()->setValue(0);
    else
        m_texte->scrollToAnchor(url.fragment());
    return true;
}

std::string TFenetreAide::Sujet() const
{
    return m_texte->source().fragment().toStdString();
}

void TFenetreAide::LienClique(const QUrl& lien)
{
    // Links in the pages may be relative: "#x" becomes the current file with the fragment x, which
    // then counts as local.
    const QUrl cible = m_texte->source().resolved(lien);
    if (cible.isLocalFile() || cible.scheme().isEmpty()) {
        m_texte->setSource(cible);
        return;
    }
    if (OuvrirLienExterne)
        OuvrirLienExterne(cible.toString().toStdString());
}

void TFenetreAide::MettreAJourBoutons()
{
    BoutonPrecedent->setEnabled(m_texte->isBackwardAvailable());
    BoutonSuivant->setEnabled(m_texte->isForwardAvailable());
}

void TFenetreAide::Rattacher(QWidget* parent)
{
    if (QWidget* ancien = parentWidget())
        ancien->removeEventFilter(this);
    // Read before setParent, which hides the window and can recreate its native one; place and
    // visibility are restored afterwards.
    const QRect place = geometry();
    const bool visible = isVisible();
    setParent(parent, GenreFenetreSecondaire);
    setGeometry(place);
    if (visible)
        show();
}

bool TFenetreAide::eventFilter(QObject* objet, QEvent* e)
{
    // The dialog it was opened from closes: the help stays open, a window of
    // the frame again.
    if (objet == parentWidget() && objet != CadreProgramme() && e->type() == QEvent::Hide)
        Rattacher(CadreProgramme());
    // The filter only watches: the dialog still receives its events.
    return false;
}

TFenetreAide* FenetreAideExistante()
{
    return FenetreAideUnique().data();
}

TFenetreAide* FenetreAide()
{
    QPointer<TFenetreAide>& f = FenetreAideUnique();
    // Under a modal dialog only that dialog and its own windows take input.
    QWidget* modal = QApplication::activeModalWidget();
    // The help window cannot become its own parent, should it be the active modal one.
    if (modal && f && f.data() == modal)
        modal = nullptr;
    // Else it belongs to the frame, as the program's other windows do.
    QWidget* proprietaire = modal ? modal : CadreProgramme();
    if (!f) {
        f = new TFenetreAide(proprietaire);
    } else if (f->parentWidget() != proprietaire) {
        f->Rattacher(proprietaire);
    }
    // Asking for help twice from the same dialog is harmless: Qt keeps one registration of a given
    // filter. Rattacher removes it when the owner changes.
    if (modal)
        modal->installEventFilter(f.data());
    return f.data();
}
