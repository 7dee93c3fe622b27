#pragma once
// The framework's mouse loops (moving a bar, tearing a menu off): a local event
// loop that runs while one window holds the mouse and the keys, and ends when
// that grab is lost or the form or the application is asked to close.
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace toolbar {

class TzbBarGrabLoop : public QObject {
protected:
    explicit TzbBarGrabLoop(QWidget* capture) : m_capture(capture) {}

    // Grabs the mouse and the keys on the capture window, filters every event of the
    // application through eventFilter until Quit, then lets the grab go.
    void Exec();
    void Quit() { m_loop.quit(); }
    bool Running() const { return m_loop.isRunning(); }
    // The capture window still holds the mouse; otherwise the loop ends, as lost.
    bool StillGrabbed();

    // What the loop does with the mouse and the keys; presses are swallowed, a close
    // request of the capture window, its form or the application ends the loop as Esc
    // does (the close goes on afterwards).
    virtual void MouseMove(QMouseEvent* e) = 0;
    virtual void MouseRelease() { Quit(); }
    virtual void Key(QKeyEvent* e) = 0;
    bool eventFilter(QObject* o, QEvent* e) override;

    QPointer<QWidget> m_capture;

private:
    QEventLoop m_loop;
    bool m_lost = false;
};

} // namespace toolbar
