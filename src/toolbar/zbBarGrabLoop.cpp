/*
 * Runs a nested event loop while one widget holds the mouse and the keyboard. Exec filters the
 * whole application's events and blocks until the loop quits; eventFilter turns them into calls of
 * MouseMove, MouseRelease and Key, checking the grab through StillGrabbed. A lost grab is final,
 * since m_lost is not set back.
 */
#include "toolbar/zbBarGrabLoop.h"

#include <QApplication>

namespace toolbar {

void TzbBarGrabLoop::Exec()
{
    qApp->installEventFilter(this);
    m_capture->grabMouse();
    m_capture->grabKeyboard();
    m_loop.exec();
    qApp->removeEventFilter(this);
    // The capture widget may have been deleted during the loop, and another may have taken a grab
    // meanwhile; only a grab that is still ours is released.
    if (m_capture) {
        if (QWidget::mouseGrabber() == m_capture)
            m_capture->releaseMouse();
        if (QWidget::keyboardGrabber() == m_capture)
            m_capture->releaseKeyboard();
    }
}

bool TzbBarGrabLoop::StillGrabbed()
{
    if (!m_lost && m_capture && QWidget::mouseGrabber() == m_capture)
        return true;
    m_lost = true;
    m_loop.quit();
    return false;
}

bool TzbBarGrabLoop::eventFilter(QObject* o, QEvent* e)
{
    // Once the mouse is lost, what is still on its way belongs to whoever holds it now.
    if (!Running() || m_lost)
        return false;
    switch (e->type()) {
    case QEvent::MouseMove:
        if (!StillGrabbed())
            return false;
        MouseMove(static_cast<QMouseEvent*>(e));
        return true;
    case QEvent::MouseButtonRelease:
        if (!StillGrabbed())
            return false;
        MouseRelease();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return StillGrabbed();
    case QEvent::ApplicationDeactivate:
        // The window system takes the mouse from an application that loses the activation.
        m_lost = true;
        m_loop.quit();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        Key(static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::Close:
    case QEvent::Quit:
        // A close of some other window does not end the loop.
        if (o == qApp || (m_capture && (o == m_capture || o == m_capture->window())))
            m_loop.quit();
        return false;
    default:
        // Every other event serves as a chance to notice that the grab has gone.
        StillGrabbed();
        return false;
    }
}

} // namespace toolbar
