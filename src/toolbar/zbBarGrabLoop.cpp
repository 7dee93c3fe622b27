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
    if (m_capture) {
        if (QWidget::mouseGrabber() == m_capture)
            m_capture->releaseMouse();
        if (QWidget::keyboardGrabber() == m_capture)
            m_capture->releaseKeyboard();
    }
}

bool TzbBarGrabLoop::StillGrabbed()
{
    if (m_capture && QWidget::mouseGrabber() == m_capture)
        return true;
    m_loop.quit();
    return false;
}

void TzbBarGrabLoop::QuitOnClose(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::Close && e->type() != QEvent::Quit)
        return;
    if (o == qApp || (m_capture && (o == m_capture || o == m_capture->window())))
        m_loop.quit();
}

} // namespace toolbar
