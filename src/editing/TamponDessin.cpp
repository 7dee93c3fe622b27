/*
 * Keeps a scrollable drawing area whose canvas carries the document and, on top, one optional
 * ghost. The ghost is a stored routine drawn with an inverting pen: a first call shows it and a
 * second identical call removes it. Whatever the routine reads must therefore stay unchanged
 * between AfficherFantome and EffacerFantome. Both draw on the canvas at once, then call Afficher.
 */
#include "editing/TamponDessin.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/CanvasQt.h"

TTamponDessin::TTamponDessin(QWidget* parent) : TScrollBoxPaint(parent)
{
    // Fixed scroll bars keep the client size, hence the view, independent of
    // the scroll ranges.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    OnPaint = [this](QObject*) {
        platform::TCanvas* c = GetCanvas();
        if (!c)
            return;
        if (OnPaintDocument)
            OnPaintDocument(*c);
        // A repaint draws the ghost again over the document, so that the later erasing call still
        // finds it there to invert.
        if (m_fantome)
            m_fantome(*c);
    };
}

void TTamponDessin::SetScroller(int32_t rangeH, int32_t rangeV, int32_t increment)
{
    m_rangeH = std::max(0, rangeH);
    m_rangeV = std::max(0, rangeV);
    m_increment = std::clamp(increment, 1, 32767);
    AppliquerRanges();
}

void TTamponDessin::AppliquerRanges()
{
    const QSize c = viewport()->size();
    // The scroll range excludes what is already visible: 2000 units in an 800-pixel viewport
    // scroll from 0 to 1200, and a smaller drawing does not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, m_rangeH - c.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_rangeV - c.height()));
    horizontalScrollBar()->setPageStep(std::max(1, c.width()));
    verticalScrollBar()->setPageStep(std::max(1, c.height()));
    horizontalScrollBar()->setSingleStep(m_increment);
    verticalScrollBar()->setSingleStep(m_increment);
}

int32_t TTamponDessin::PositionH() const
{
    return horizontalScrollBar()->value();
}

int32_t TTamponDessin::PositionV() const
{
    return verticalScrollBar()->value();
}

void TTamponDessin::SetPositionH(int32_t p)
{
    horizontalScrollBar()->setValue(p);
}

void TTamponDessin::SetPositionV(int32_t p)
{
    verticalScrollBar()->setValue(p);
}

int32_t TTamponDessin::ClientLargeur() const
{
    return viewport()->width();
}

int32_t TTamponDessin::ClientHauteur() const
{
    return viewport()->height();
}

void TTamponDessin::AfficherFantome(std::function<void(platform::TCanvas&)> dessin)
{
    // Drawn before the move empties the parameter. A ghost already shown is not removed here, so
    // callers erase it first.
    if (platform::TCanvas* c = GetCanvas())
        dessin(*c);
    m_fantome = std::move(dessin);
    Afficher();
}

void TTamponDessin::AfficherFantomeGroupe(std::function<void(platform::TCanvas&)> dessin)
{
    // The wrapper itself becomes the stored ghost, so showing, repainting and erasing all use the
    // same group. A canvas of another type draws without one.
    AfficherFantome([dessin = std::move(dessin)](platform::TCanvas& c) {
        auto* qt = dynamic_cast<platform::TCanvasQt*>(&c);
        if (qt)
            qt->DebutGroupeInverse();
        dessin(c);
        if (qt)
            qt->FinGroupeInverse();
    });
}

void TTamponDessin::EffacerFantome()
{
    if (!m_fantome)
        return;
    auto f = std::move(m_fantome);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a second
    // call then returns early.
    m_fantome = nullptr;
    if (platform::TCanvas* c = GetCanvas())
        f(*c);
    Afficher();
}

void TTamponDessin::Dessiner(const std::function<void(platform::TCanvas&)>& dessin)
{
    // The ghost is left alone, so a caller drawing beneath it must erase it beforehand.
    if (platform::TCanvas* c = GetCanvas())
        dessin(*c);
    Afficher();
}

void TTamponDessin::SetCouleurFond(platform::TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c)));
    setPalette(pal);
    Invalider();
}

void TTamponDessin::wheelEvent(QWheelEvent* e)
{
    if (!OnMouseWheel) {
        TScrollBoxPaint::wheelEvent(e);
        return;
    }
    const QPoint p = e->position().toPoint();
    // The horizontal delta serves when there is no vertical one.
    OnMouseWheel(e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x(), p.x(), p.y());
    e->accept();
}

void TTamponDessin::resizeEvent(QResizeEvent* e)
{
    TScrollBoxPaint::resizeEvent(e);
    // The ranges depend on the viewport size, so they are recomputed after the base class has
    // handled the resize.
    AppliquerRanges();
}

bool TTamponDessin::HorsZone(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t marge) const
{
    if (MesureEntiere)
        return false;
    // Corners may come in either order, and 64 bits keep the margin from overflowing. With a width
    // of 800 and a margin of 10, a box starting at x = 811 is outside and one at 810 is not.
    const int64_t l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    return r + marge < 0 || b + marge < 0 || l - marge > ClientLargeur() || t - marge > ClientHauteur();
}
