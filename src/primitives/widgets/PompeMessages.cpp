/*
 * Runs the pending Qt events during a long computation while a temporary application-wide filter
 * swallows user input. The filter lets other events through, such as painting and timers, and a
 * depth counter tells callers whether such a run is in progress.
 */
#include "primitives/widgets/PompeMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include "foundation/Progression.h"

bool TFiltreCalcul::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        // Esc raises the flag and is then swallowed like any other key, so no dialog reacts to it.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            ArretCalcul = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

namespace {
// A counter rather than a flag, because a timer may start a nested run: when the inner one ends,
// the outer one still counts.
int g_profondeurCalcul = 0;
}

bool MessagesCalculEnCours()
{
    return g_profondeurCalcul > 0;
}

void TraiterMessagesCalcul()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    TFiltreCalcul filtre;
    app->installEventFilter(&filtre);
    ++g_profondeurCalcul;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --g_profondeurCalcul;
    app->removeEventFilter(&filtre);
}
