/*
 * Scrolls lines of text one pixel per timer tick through an off-screen image. Starting measures
 * the text, lays out the rectangles, paints the first step and starts the timer; a tick then
 * advances FScrollCnt towards FMaxScroll, redraws the image and schedules a repaint, in which
 * paintEvent merely copies it. UpdateMemoryImage must run before PaintText, which relies on its
 * rectangle, line pitch and image. Setters that change the look redo both while scrolling and
 * otherwise only store the value, since the next start measures afresh.
 */
#include "primitives/widgets/SecretPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "platform/Conversions.h"
#include "primitives/widgets/RxTimer.h"

namespace {

// Measuring and drawing both go through here, so a tab takes the same eight spaces in the computed
// width as on screen.
QString Ligne(const std::string& s)
{
    QString q = QString::fromStdString(s);
    q.replace(QLatin1Char('\t'), QStringLiteral("        "));
    return q;
}

} // namespace

TSecretPanel::TSecretPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    FTimer = new TRxTimer(this);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(30);
    FTimer->SetOnTimer([this] { TimerExpired(); });
}

TSecretPanel::~TSecretPanel()
{
    // The owners of these handlers may already be half gone.
    OnStopPlay = nullptr;
    OnStartPlay = nullptr;
    OnPaintClient = nullptr;
    // The timer is a child object, which Qt deletes only in the base destructor, so it can still
    // be stopped here.
    SetActive(false);
}

int TSecretPanel::Interval() const
{
    return FTimer->Interval();
}

void TSecretPanel::SetInterval(int ms)
{
    FTimer->SetInterval(ms);
}

// Keeps FScrollCnt, so a new font or size does not restart the text. If the new FMaxScroll is now
// below it, the next tick takes the end-of-text branch.
void TSecretPanel::MajSiActif()
{
    if (m_active) {
        UpdateMemoryImage();
        PaintText();
        update();
    }
}

void TSecretPanel::SetLines(std::vector<std::string> lignes)
{
    m_lines = std::move(lignes);
    if (m_active) {
        // Must come before the repaint, or the new text would first appear at the old text's
        // position.
        FScrollCnt = 0;
        MajSiActif();
    }
}

void TSecretPanel::SetAlignment(TAlignementLigne a)
{
    m_alignment = a;
    MajSiActif();
}

void TSecretPanel::SetTextStyle(TStyleTexte s)
{
    m_textStyle = s;
    MajSiActif();
}

void TSecretPanel::SetScrollDirection(TScrollDirection d)
{
    m_direction = d;
    MajSiActif();
}

void TSecretPanel::SetGlyph(const QImage& image)
{
    m_glyph = image;
    MajSiActif();
}

void TSecretPanel::SetGlyphLayout(TGlyphLayout l)
{
    m_glyphLayout = l;
    MajSiActif();
}

void TSecretPanel::SetActive(bool actif)
{
    if (actif == m_active)
        return;
    m_active = actif;
    if (actif) {
        FScrollCnt = 0;
        UpdateMemoryImage();
        PaintText();
        FTimer->SetEnabled(true);
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // isVisibleTo tells whether the child would show along with the panel, even if the
            // panel itself is not shown yet. Children hidden on purpose are thus left out of the
            // list and stay hidden after the stop.
            if (w && !w->isWindow() && w->isVisibleTo(this)) {
                FHiddenList.emplace_back(w);
                w->hide();
            }
        }
        if (OnStartPlay)
            OnStartPlay(this);
    } else {
        FTimer->SetEnabled(false);
        FScrollCnt = 0;
        FMemoryImage = QImage();
        if (OnStopPlay)
            OnStopPlay(this);
        // The list holds QPointers: a child deleted during the scrolling reads as null here.
        for (const auto& w : FHiddenList)
            if (w)
                w->show();
        FHiddenList.clear();
    }
    update();
}

void TSecretPanel::RecalcDrawRect()
{
    const int w = frameWidth();
    FPaintRect = rect().adjusted(w, w, -w, -w);
    // With a frame 1 pixel wide the text area is inset by 4 on each side: a 289 x 185 panel leaves
    // 281 x 177. A 32-pixel picture at the left then takes 32 + 1 + 3 = 36 more from the width.
    FTxtRect = rect().adjusted(w + 3, w + 3, -(w + 3), -(w + 3));
    if (!m_glyph.isNull()) {
        const int gw = m_glyph.width(), gh = m_glyph.height();
        switch (m_glyphLayout) {
        case glGlyphLeft:
            FGlyphOrigin = QPoint(FTxtRect.left(), FTxtRect.top() + (FTxtRect.height() - gh) / 2);
            FTxtRect.setLeft(FTxtRect.left() + gw + w + 3);
            break;
        case glGlyphRight:
            // QRect::right() is the last column inside the rectangle, hence the + 1 to make the
            // picture end exactly on it; bottom() works likewise below.
            FGlyphOrigin = QPoint(FTxtRect.right() + 1 - gw, FTxtRect.top() + (FTxtRect.height() - gh) / 2);
            FTxtRect.setRight(FTxtRect.right() - gw - w - 3);
            break;
        case glGlyphTop:
            FGlyphOrigin = QPoint(FTxtRect.left() + (FTxtRect.width() - gw) / 2, FTxtRect.top());
            FTxtRect.setTop(FTxtRect.top() + gh + w + 9);
            break;
        case glGlyphBottom:
            FGlyphOrigin = QPoint(FTxtRect.left() + (FTxtRect.width() - gw) / 2, FTxtRect.bottom() + 1 - gh);
            FTxtRect.setBottom(FTxtRect.bottom() - gh - w - 9);
            break;
        }
    }
    // A panel too small for its text gets a null rectangle, which UpdateMemoryImage and PaintText
    // both take as nothing to draw.
    if (FTxtRect.width() <= 0 || FTxtRect.height() <= 0)
        FTxtRect = QRect();
}

void TSecretPanel::UpdateMemoryImage()
{
    // Blank lines at the top are skipped. When no line has text the index stays at the line count,
    // so nb is 0 and no line is drawn.
    FFirstLine = static_cast<int>(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (!platform::Trim(m_lines[i]).empty()) {
            FFirstLine = static_cast<int>(i);
            break;
        }
    const QFontMetrics fm(font());
    FTxtDivider = std::min(fm.height() + fm.leading(), 255);
    // The relief copy is shifted by one pixel, so lines need one more. This comes after the clamp:
    // the pitch can reach 256.
    if (m_textStyle != TStyleTexte::Aucun)
        ++FTxtDivider;
    RecalcDrawRect();
    const int nb = static_cast<int>(m_lines.size()) - FFirstLine;
    if (m_direction == sdVertical) {
        // The distance from the first line just below the area to the last one just above it: 5
        // lines of 16 pixels in a height of 100 give 180, where the first top is at 100 - 180 =
        // -80 and the last line ends at 0.
        FMaxScroll = FTxtRect.height() + nb * FTxtDivider;
    } else {
        int large = 0;
        for (const auto& l : m_lines)
            large = std::max(large, fm.horizontalAdvance(Ligne(l)));
        FMaxScroll = large + FTxtRect.width();
    }
    FMemoryImage = FTxtRect.isEmpty() ? QImage() : QImage(FTxtRect.size(), QImage::Format_RGB32);
    // PaintText returns early when there are no lines, so the fresh image needs its background
    // already.
    if (!FMemoryImage.isNull())
        FMemoryImage.fill(palette().color(QPalette::Window));
}

void TSecretPanel::TimerExpired()
{
    // FMaxScroll itself is still painted; the tick after it starts over or stops.
    if (FScrollCnt < FMaxScroll) {
        ++FScrollCnt;
    } else if (Cycled) {
        FScrollCnt = 0;
    } else {
        SetActive(false);
        return;
    }
    PaintText();
}

void TSecretPanel::PaintText()
{
    if (m_lines.empty() || FTxtRect.isEmpty() || FMemoryImage.isNull())
        return;
    QPainter p(&FMemoryImage);
    const QRect zone(QPoint(0, 0), FTxtRect.size());
    // The handler serves two surfaces: here the image, with its origin at the text area's corner,
    // and in paintEvent the whole inside of the panel in panel coordinates.
    if (OnPaintClient)
        OnPaintClient(p, zone);
    else
        p.fillRect(zone, palette().color(QPalette::Window));
    p.setFont(font());
    const int h = zone.height(), l = zone.width();
    int flags = Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignTop;
    switch (m_alignment) {
    case TAlignementLigne::Gauche: flags |= Qt::AlignLeft; break;
    case TAlignementLigne::Droite: flags |= Qt::AlignRight; break;
    case TAlignementLigne::Centre: flags |= Qt::AlignHCenter; break;
    }
    // The light copy goes first so that the text covers it, one pixel down and right for Grave, up
    // and left for Releve.
    auto dessiner = [&](const QRect& r, const QString& texte) {
        if (m_textStyle != TStyleTexte::Aucun) {
            const int d = m_textStyle == TStyleTexte::Grave ? 1 : -1;
            p.setPen(palette().color(QPalette::Light));
            p.drawText(r.translated(d, d), flags, texte);
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, flags, texte);
    };
    const int n = static_cast<int>(m_lines.size());
    if (m_direction == sdVertical) {
        QRect r(0, h - FScrollCnt, l, FTxtDivider);
        // At a height of 100, a pitch of 16 and FScrollCnt 20, tops fall at 80 and 96; the next,
        // 112, ends the loop. Lines already above the area are passed over without drawing.
        for (int i = FFirstLine; i <= n && r.top() < h; ++i) {
            if (r.bottom() >= 0 && i < n)
                dessiner(r, Ligne(m_lines[static_cast<size_t>(i)]));
            r.translate(0, FTxtDivider);
        }
    } else {
        // The rows keep their height and move left together, starting from the right edge. The
        // rectangle is FMaxScroll wide, enough for the longest line.
        QRect r(l - FScrollCnt, 0, FMaxScroll, FTxtDivider);
        for (int i = FFirstLine; i < n && r.top() < h; ++i) {
            dessiner(r, Ligne(m_lines[static_cast<size_t>(i)]));
            r.translate(0, FTxtDivider);
        }
    }
    p.end();
    update(FTxtRect);
}

void TSecretPanel::paintEvent(QPaintEvent* e)
{
    {
        // The inner block ends this painter before QFrame::paintEvent opens its own: Qt allows one
        // painter at a time on a widget. The frame is thus drawn last.
        QPainter p(this);
        const QRect interieur = contentsRect();
        if (OnPaintClient)
            OnPaintClient(p, interieur);
        else
            p.fillRect(interieur, palette().color(QPalette::Window));
        if (m_active) {
            if (!m_glyph.isNull()) {
                // The picture's transparent colour is its bottom-left pixel.
                QImage masque = m_glyph.convertToFormat(QImage::Format_ARGB32);
                const QRgb transparent = m_glyph.pixel(0, m_glyph.height() - 1);
                for (int y = 0; y < masque.height(); ++y)
                    for (int x = 0; x < masque.width(); ++x)
                        if (masque.pixel(x, y) == transparent)
                            masque.setPixel(x, y, 0);
                p.drawImage(FGlyphOrigin, masque);
            }
            if (!FMemoryImage.isNull())
                p.drawImage(FTxtRect.topLeft(), FMemoryImage);
        }
    }
    QFrame::paintEvent(e);
}

void TSecretPanel::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    MajSiActif();
}

void TSecretPanel::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
        MajSiActif();
}

void TSecretPanel::mouseReleaseEvent(QMouseEvent* e)
{
    QFrame::mouseReleaseEvent(e);
    // A release outside the panel is not a click, so a press can be cancelled by dragging away.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick(this);
}
