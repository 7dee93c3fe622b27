/*
 * Turns mouse and drag events into calls of the owner's functions. At the list end, an event
 * filter follows press, move and release, and starts at most one drag a press. At the drawing end,
 * a function without state of its own answers the four drag events and leaves the rest to its
 * caller.
 */
#include "editing/Glisser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

TGlisserListe::TGlisserListe(QAbstractItemView* liste, std::function<bool()> appui, std::function<void()> glisser)
    : QObject(liste), m_liste(liste), m_appui(std::move(appui)), m_glisser(std::move(glisser))
{
    // An item view gets its mouse events on the viewport, so a filter on the list itself would
    // miss them.
    liste->viewport()->installEventFilter(this);
}

bool TGlisserListe::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        m_depart = m->position().toPoint();
        m_arme = m->buttons() == Qt::LeftButton && m->modifiers() == Qt::NoModifier
                 && m_liste->indexAt(m_depart).isValid();
        break;
    }
    case QEvent::MouseMove: {
        if (!m_arme)
            break;
        auto* m = static_cast<QMouseEvent*>(e);
        if ((m->position().toPoint() - m_depart).manhattanLength() < QApplication::startDragDistance())
            break;
        // Disarmed before the calls, so that a refusal or a finished drag is not followed by
        // another try until the next press.
        m_arme = false;
        // The press itself has chosen the entry by now.
        if (!m_appui || m_appui()) {
            m_glisser();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: m_arme = false; break;
    default: break;
    }
    return false;
}

bool EvenementGlisser(QEvent* e, const char* mime, const std::function<bool(const QByteArray&, QPoint)>& survol,
                      const std::function<void(QPoint)>& depot, const std::function<void()>& quitter)
{
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDragMoveEvent*>(e);
        // Data without that MIME type comes back empty, so a foreign drag is refused without
        // asking survol.
        const QByteArray source = d->mimeData()->data(mime);
        if (!source.isEmpty() && survol(source, d->position().toPoint())) {
            d->setDropAction(Qt::CopyAction);
            d->accept();
        } else {
            d->ignore();
        }
        return true;
    }
    case QEvent::DragLeave: quitter(); return true;
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        depot(d->position().toPoint());
        d->setDropAction(Qt::CopyAction);
        d->accept();
        return true;
    }
    default: return false;
    }
}
