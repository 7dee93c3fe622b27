// The month list of the calendar.
#include "toolbar/zbBarMonthListBox.h"

#include <QLocale>
#include <QPainter>

#include "toolbar/zbBarDates.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarPaint.h"

namespace toolbar {

TAMonthListBox::TAMonthListBox()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint),
      m_topDate(zbBarNullDate)
{
    // The list must appear without taking activation, since the calendar goes on forwarding the
    // pointer to it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt no longer clears the background, so paintEvent has to cover every pixel: the frame and
    // the seven rows do.
    setAttribute(Qt::WA_OpaquePaintEvent);
    zbBarMarkDropDownWindow(this);
    m_timer = std::make_unique<TzbBarTimer>([this] { Tick(); });
}

TAMonthListBox::~TAMonthListBox()
{
    StopTimer();
}

void TAMonthListBox::SetMetrics(const QFont& font, int rowHeight, int columnWidth)
{
    setFont(font);
    m_rowHeight = std::max(1, rowHeight);
    // Seven rows and six columns plus a one-pixel frame on each side: rows of 16 and columns of 20
    // give 122 by 114.
    resize(2 + 6 * columnWidth, 2 + 7 * m_rowHeight);
}

void TAMonthListBox::SetTopDate(int date)
{
    if (date == m_topDate)
        return;
    m_topDate = date;
    update();
}

QRect TAMonthListBox::RowRect(int row) const
{
    return QRect(1, 1 + row * m_rowHeight, width() - 2, m_rowHeight);
}

void TAMonthListBox::SetSelectedRow(int row)
{
    if (row == m_selected)
        return;
    // Only the row losing the selection and the one gaining it are repainted; -1 stands for no
    // row.
    if (m_selected >= 0)
        update(RowRect(m_selected));
    m_selected = row;
    if (row >= 0)
        update(RowRect(row));
}

// Row 0 is the top month itself, so with November on top, row 3 gives 1 February of the next year.
// With no row selected, as when the pointer is outside, the result is the null date.
int TAMonthListBox::ChosenDate() const
{
    if (m_selected < 0 || m_topDate == zbBarNullDate)
        return zbBarNullDate;
    int y, m, d;
    zbBarDecodeDate(m_topDate, y, m, d);
    zbBarChangeMonth(y, m, m_selected);
    return zbBarEncodeDate(y, m, 1);
}

void TAMonthListBox::StopTimer()
{
    if (m_timer)
        m_timer->Stop();
    m_timerId = 0;
}

void TAMonthListBox::Track(const QPoint& p)
{
    const int client = height() - 2;
    if (rect().contains(p)) {
        StopTimer();
        // The clamp puts the frame's pixels in the nearest row: the bottom line would otherwise
        // give row 7.
        SetSelectedRow(std::clamp((p.y() - 1) / m_rowHeight, 0, 6));
        return;
    }
    SetSelectedRow(-1);
    const int id = zbBarMonthListTimerId(p.y() - 1, client);
    // An unchanged identifier leaves the timer running; restarting it on each mouse move would
    // keep putting off the next tick.
    if (id == 0 || id == m_timerId)
        return;
    StopTimer();
    m_timerId = id;
    m_timer->Start(zbBarMonthListInterval(id));
}

void TAMonthListBox::Tick()
{
    if (m_topDate == zbBarNullDate)
        return;
    int y, m, d;
    zbBarDecodeDate(m_topDate, y, m, d);
    // Identifiers below 6 scroll back a month, the others forward.
    zbBarChangeMonth(y, m, m_timerId < 6 ? -1 : 1);
    SetTopDate(zbBarEncodeDate(y, m, 1));
}

void TAMonthListBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    FrameRect(p, rect(), QBrush(SysColor(sc::WindowText)));
    const QLocale locale;
    p.setFont(font());
    for (int i = 0; i < 7; ++i) {
        const QRect r = RowRect(i);
        const bool sel = i == m_selected;
        p.fillRect(r, SysColor(sel ? sc::WindowText : sc::WindowColor));
        // The row's background is already filled, so an unset date shows blank rows.
        if (m_topDate == zbBarNullDate)
            continue;
        int y, m, d;
        zbBarDecodeDate(m_topDate, y, m, d);
        zbBarChangeMonth(y, m, i);
        p.setPen(SysColor(sel ? sc::WindowColor : sc::WindowText));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, locale.standaloneMonthName(m) + ' ' + QString::number(y));
    }
}

} // namespace toolbar
