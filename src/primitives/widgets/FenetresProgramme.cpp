#include "primitives/widgets/FenetresProgramme.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Windows the window manager never stacks (menus, hints, drag shadows) have
// no owner to be given.
bool FenetreSecondaire(const QWidget* w)
{
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    if (w->windowFlags() & Qt::X11BypassWindowManagerHint)
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return true;
    }
}

class TGardeCadre : public QObject {
public:
    QPointer<QWidget> cadre;
    std::function<void()> aLaFin;
    bool fermeture = false;
    bool termine = false;

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == cadre) {
            Cadre(e);
        } else if (e->type() == QEvent::Show && objet->isWidgetType()) {
            Rattacher(static_cast<QWidget*>(objet));
        }
        return false;
    }

private:
    void Cadre(QEvent* e)
    {
        switch (e->type()) {
        case QEvent::Close:
            // Whether the close is accepted (the documents' questions) is
            // known only when the frame hides.
            fermeture = true;
            break;
        case QEvent::Show:
            fermeture = false;
            break;
        case QEvent::Hide:
            if (fermeture && !e->spontaneous())
                Terminer();
            break;
        default:
            break;
        }
    }

    void Rattacher(QWidget* w)
    {
        if (!cadre || w == cadre || w->parentWidget() || !FenetreSecondaire(w))
            return;
        QWindow* fenetre = w->windowHandle();
        QWindow* proprietaire = cadre->windowHandle();
        if (fenetre && proprietaire && !fenetre->transientParent())
            fenetre->setTransientParent(proprietaire);
    }

    void Terminer()
    {
        if (termine)
            return;
        termine = true;
        if (aLaFin)
            aLaFin();
        // A help or journal window left open would stay on the screen until
        // the last destructor has run.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != cadre && w->isVisible() && FenetreSecondaire(w))
                w->hide();
        // Not quit(): it would ask every window again, and a window that
        // refuses would keep the program.
        QCoreApplication::exit(0);
    }
};

TGardeCadre* g_garde = nullptr;

} // namespace

void DefinirCadreProgramme(QWidget* cadre, std::function<void()> aLaFin)
{
    if (!g_garde) {
        g_garde = new TGardeCadre;
        g_garde->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(g_garde);
    }
    g_garde->cadre = cadre;
    g_garde->aLaFin = std::move(aLaFin);
    g_garde->fermeture = false;
    g_garde->termine = false;
}

QWidget* CadreProgramme()
{
    return g_garde ? g_garde->cadre.data() : nullptr;
}

QWidget* CadreDe(const QWidget* sauf)
{
    if (QWidget* cadre = CadreProgramme())
        return cadre;
    QWidget* choisi = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == sauf || !w->isVisible() || !FenetreSecondaire(w) || w->windowType() == Qt::Dialog
            || w->windowType() == Qt::Tool)
            continue;
        if (!choisi || w->width() * w->height() > choisi->width() * choisi->height())
            choisi = w;
    }
    return choisi;
}

QRect ZoneTravailCadre(const QWidget* sauf)
{
    const QWidget* cadre = CadreDe(sauf);
    if (!cadre || !cadre->isVisible())
        return {};
    if (const auto* mdi = cadre->findChild<QMdiArea*>(); mdi && mdi->isVisible())
        return QRect(mdi->mapToGlobal(QPoint(0, 0)), mdi->size());
    return QRect(cadre->mapToGlobal(QPoint(0, 0)), cadre->size());
}

void AfficherDevant(QWidget* fenetre, bool activer)
{
    if (fenetre->isMinimized())
        fenetre->showNormal();
    else
        fenetre->show();
    fenetre->raise();
    if (activer)
        fenetre->activateWindow();
}

QPoint PlaceOutilDansCadre(const QWidget* fenetre)
{
    const QRect zone = ZoneTravailCadre(fenetre);
    if (zone.isEmpty())
        return fenetre->pos();
    // The window frame the window manager adds is not known before the first
    // showing: a margin keeps its borders inside the area.
    constexpr int Marge = 10;
    const QSize taille = fenetre->frameGeometry().size().expandedTo(fenetre->size() + QSize(Marge, 3 * Marge));
    const int x = std::max(zone.left(), zone.right() + 1 - taille.width() - Marge);
    int y = zone.bottom() + 1 - taille.height() - Marge;
    // Up along the edge, past the windows of the program already there (the
    // other palette, the journal).
    for (bool deplace = true; deplace;) {
        deplace = false;
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (w == fenetre || w == CadreProgramme() || !w->isVisible() || !FenetreSecondaire(w))
                continue;
            const QRect autre = w->frameGeometry();
            if (autre.intersects(QRect(QPoint(x, y), taille)) && autre.top() - taille.height() < y) {
                y = autre.top() - taille.height();
                deplace = true;
            }
        }
    }
    return {x, std::max(zone.top(), y)};
}

int LargeurPourTitre(const QWidget* fenetre)
{
    QFont gras = QApplication::font();
    gras.setBold(true);
    const QFontMetrics m(gras);
    // Openbox, measured: its bar takes about five line heights besides the
    // text (the icon, three buttons and the paddings around the label).
    return m.horizontalAdvance(fenetre->windowTitle()) + 5 * (m.height() + 8);
}

namespace {

class TGardeTitres : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Sent before the window is mapped: the window manager sees the
        // width it will keep.
        if (e->type() == QEvent::Show && objet->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objet);
            if (w->isWindow() && w->windowType() == Qt::Dialog && !w->windowTitle().isEmpty()) {
                // A caption longer than the screen (a long file name) is
                // left to the window manager to cut: the dialog stays on it.
                int besoin = LargeurPourTitre(w);
                if (const QScreen* ecran = w->screen())
                    besoin = std::min(besoin, ecran->availableGeometry().width());
                if (w->width() < besoin) {
                    if (w->maximumWidth() < besoin)
                        w->setMaximumWidth(besoin);
                    w->setMinimumWidth(besoin);
                }
            }
        }
        return false;
    }
};

TGardeTitres* g_titres = nullptr;

} // namespace

void GarderTitresEntiers(bool garder)
{
    if (garder && !g_titres) {
        g_titres = new TGardeTitres;
        g_titres->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(g_titres);
    } else if (!garder && g_titres) {
        delete g_titres;
        g_titres = nullptr;
    }
}
