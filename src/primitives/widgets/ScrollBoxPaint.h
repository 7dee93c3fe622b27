#pragma once
// A scrolling surface that the document windows and the preview areas draw
// on: it keeps a back buffer the size of its visible area and a canvas on it.
// When the surface needs painting (first show, resize, scroll, Invalider),
// the buffer is cleared to the background and the OnPaint handler draws
// through the canvas; then the buffer is shown. Drawing done on the canvas
// outside OnPaint (ghosts of the tools) stays on the buffer and is shown by
// Afficher without a repaint. A paint given up for keys or wheel notches
// that came meanwhile (platform/Interruption.h) leaves the screen as it was
// and is begun again once the input pauses.
#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/Canvas.h"

namespace platform {
class TCanvasQt;
}

// The shift byte of the mouse handlers: 1 Shift, 2 Alt, 4 Ctrl, 8 left,
// 16 right, 32 middle button.
uint8_t EtatShift(Qt::KeyboardModifiers modificateurs, Qt::MouseButtons boutons);

class TScrollBoxPaint : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TScrollBoxPaint(QWidget* parent = nullptr);
    ~TScrollBoxPaint() override;

    // The canvas on the back buffer (valid until the next resize).
    platform::TCanvas* GetCanvas();
    // The back buffer as last painted.
    const QImage& Tampon() const { return m_tampon; }

    // Asks for a full repaint through OnPaint.
    void Invalider();
    // Shows the buffer as it is (after drawing on it outside OnPaint).
    void Afficher();

    // The paint handler, called with the box as sender.
    std::function<void(QObject* sender)> OnPaint;
    // Mouse handlers: shift byte and position in the visible area.
    std::function<void(uint8_t shift, int x, int y)> OnMouseDown;
    std::function<void(uint8_t shift, int x, int y)> OnMouseMove;
    std::function<void(uint8_t shift, int x, int y)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void PreparerTampon();
    void Peindre();

    QImage m_tampon;
    std::unique_ptr<platform::TCanvasQt> m_canvas;
    bool m_aPeindre = true;
    bool m_enPeinture = false;
    // The last paint was given up for input: the next waits for a pause in
    // the input (m_pause), so that a stream of keys or notches begins no
    // paint that the next one would give up.
    bool m_enReprise = false;
    QTimer m_pause;
};
