#include "primitives/widgets/ScrollBoxPaint.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

#include <exception>

#include "platform/Interruption.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/MaColorDialog.h"

namespace {

// Longer than the gap between the notches of a turned wheel or the repeats
// of a held key, short beside a paint.
constexpr int PauseEntree = 50;

} // namespace

uint8_t EtatShift(Qt::KeyboardModifiers modificateurs, Qt::MouseButtons boutons)
{
    uint8_t s = 0;
    if (modificateurs & Qt::ShiftModifier) s |= 1;
    if (modificateurs & Qt::AltModifier) s |= 2;
    if (modificateurs & Qt::ControlModifier) s |= 4;
    if (boutons & Qt::LeftButton) s |= 8;
    if (boutons & Qt::RightButton) s |= 16;
    if (boutons & Qt::MiddleButton) s |= 32;
    return s;
}

TScrollBoxPaint::TScrollBoxPaint(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseEntree);
    connect(&m_pause, &QTimer::timeout, this, [this] { Invalider(); });
}

TScrollBoxPaint::~TScrollBoxPaint()
{
    m_canvas.reset();
}

void TScrollBoxPaint::PreparerTampon()
{
    const QSize taille = viewport()->size().expandedTo(QSize(1, 1));
    if (m_canvas && m_tampon.size() == taille)
        return;
    m_canvas.reset();
    m_tampon = QImage(taille, QImage::Format_RGB32);
    m_tampon.fill(palette().color(QPalette::Window));
    m_canvas = std::make_unique<platform::TCanvasQt>(&m_tampon);
    m_aPeindre = true;
}

platform::TCanvas* TScrollBoxPaint::GetCanvas()
{
    PreparerTampon();
    return m_canvas.get();
}

void TScrollBoxPaint::Invalider()
{
    m_aPeindre = true;
    viewport()->update();
}

void TScrollBoxPaint::Afficher()
{
    viewport()->update();
}

void TScrollBoxPaint::Peindre()
{
    PreparerTampon();
    m_canvas->ResetClip();
    m_canvas->Brush = platform::TBrush{DeQColor(palette().color(QPalette::Window)), platform::bsSolid};
    m_canvas->FillRect({0, 0, m_tampon.width(), m_tampon.height()});
    m_aPeindre = false;
    if (!OnPaint || m_enPeinture)
        return;
    m_enPeinture = true;
    platform::DebutPeinture();
    try {
        OnPaint(this);
    } catch (const std::exception& e) {
        // An error must not escape into the event loop; what was drawn stays.
        qWarning("Erreur pendant le dessin: %s", e.what());
    } catch (...) {
        qWarning("Erreur pendant le dessin");
    }
    platform::FinPeinture();
    m_enPeinture = false;
    // A paint given up for a request to end or close (see Interruption.h)
    // left the buffer half drawn: the next paint draws it whole.
    if (platform::InterruptionDemandee())
        m_aPeindre = true;
}

void TScrollBoxPaint::paintEvent(QPaintEvent*)
{
    if (m_aPeindre || !m_canvas || m_tampon.size() != viewport()->size().expandedTo(QSize(1, 1))) {
        if (m_enReprise && !m_enPeinture && platform::EntreeRecente(PauseEntree)) {
            m_aPeindre = true;
            if (!m_pause.isActive())
                m_pause.start();
            return;
        }
        m_enReprise = false;
        Peindre();
        // Given up for a wheel notch or a key: the screen keeps the last
        // whole paint, and the next one, queued behind the input that came
        // meanwhile, draws the last view. (An update asked from within a
        // paint may be dropped with the region just painted.)
        if (!m_enPeinture && platform::RepriseFaite()) {
            m_aPeindre = true;
            m_enReprise = true;
            QMetaObject::invokeMethod(this, [this] { Invalider(); }, Qt::QueuedConnection);
            return;
        }
    }
    QPainter p(viewport());
    p.drawImage(0, 0, m_tampon);
}

void TScrollBoxPaint::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    m_aPeindre = true;
}

void TScrollBoxPaint::scrollContentsBy(int, int)
{
    Invalider();
}

void TScrollBoxPaint::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(EtatShift(e->modifiers(), e->buttons() | e->button()), e->position().toPoint().x(),
                    e->position().toPoint().y());
}

void TScrollBoxPaint::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(EtatShift(e->modifiers(), e->buttons()), e->position().toPoint().x(), e->position().toPoint().y());
}

void TScrollBoxPaint::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(EtatShift(e->modifiers(), e->buttons() | e->button()), e->position().toPoint().x(),
                  e->position().toPoint().y());
}
