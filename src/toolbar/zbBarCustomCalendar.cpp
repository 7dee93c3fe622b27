// The calendar base: selection, dragging and cancelling.
#include "toolbar/zbBarCustomCalendar.h"

#include <QDate>
#include <QMouseEvent>

namespace toolbar {

int TzbBarCustomCalendar::Today()
{
    const QDate d = QDate::currentDate();
    return zbBarEncodeDate(d.year(), d.month(), d.day());
}

TzbBarCustomCalendar::TzbBarCustomCalendar(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_viewStart = m_anchor = m_end = Today();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TzbBarCustomCalendar::SetLook(int look)
{
    if (look == m_look)
        return;
    m_look = look;
    // The new look is stored before this call, so an override of LookChanged already reads it from
    // GetLook.
    LookChanged();
    update();
}

int TzbBarCustomCalendar::FirstSelectedDate() const
{
    // A selection dragged backwards has its end before the anchor: anchor 100 and end 95 give 95
    // here and 100 as the last date. With no end, both are the anchor.
    return m_end != zbBarNullDate && m_end <= m_anchor ? m_end : m_anchor;
}

int TzbBarCustomCalendar::LastSelectedDate() const
{
    return m_end == zbBarNullDate ? m_anchor : std::max(m_anchor, m_end);
}

void TzbBarCustomCalendar::SetViewStart(int date)
{
    if (date != m_viewStart) {
        m_viewStart = date;
        update();
    }
}

void TzbBarCustomCalendar::SelectDate(int date)
{
    m_anchor = date;
    // Clearing the end first keeps MoveSelectionEnd from returning early when the same day is
    // selected again, so the day is still scrolled into view.
    m_end = zbBarNullDate;
    MoveSelectionEnd(date);
}

void TzbBarCustomCalendar::MoveSelectionEnd(int date)
{
    if (date == m_end)
        return;
    m_end = date;
    MakeSelectionVisible();
    update();
}

void TzbBarCustomCalendar::CancelTracking()
{
    if (m_leftDown) {
        // Cleared before Release, so a second call finds nothing to cancel.
        m_leftDown = false;
        Release(QPoint(-1, -1), false);
    }
}

void TzbBarCustomCalendar::DateChosen()
{
    if (OnDateChosen)
        OnDateChosen(this);
}

void TzbBarCustomCalendar::BasePress(const QPoint& client)
{
    // Read before SelectDate overwrites the selection. With days 3 to 5 selected, a press on 10
    // keeps 3 here, and BaseMove moves the end back to 3 once the pointer leaves the client area;
    // the anchor stays at 10.
    m_dragBack = FirstSelectedDate();
    const int d = DateAtPoint(client);
    if (d != zbBarNullDate)
        SelectDate(d);
}

void TzbBarCustomCalendar::BaseMove(const QPoint& client)
{
    if (!m_leftDown)
        return;
    const int d = DateAtPoint(client);
    if (d != zbBarNullDate) {
        MoveSelectionEnd(d);
    } else if (!ClientRect().contains(client) && m_dragBack != zbBarNullDate && m_dragBack != LastSelectedDate()) {
        MoveSelectionEnd(m_dragBack);
        update();
    }
}

void TzbBarCustomCalendar::Release(const QPoint&, bool) {}

void TzbBarCustomCalendar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_leftDown = true;
    m_afterDouble = false;
    BasePress(ToClient(e->position().toPoint()));
}

void TzbBarCustomCalendar::mouseMoveEvent(QMouseEvent* e)
{
    BaseMove(ToClient(e->position().toPoint()));
}

void TzbBarCustomCalendar::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click selects nothing more.
    if (e->button() == Qt::LeftButton) {
        // BasePress is not called, so the selection of the first press stays, but the button
        // counts as down and the next release is reported as the second one.
        m_leftDown = true;
        m_afterDouble = true;
    }
}

void TzbBarCustomCalendar::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_leftDown)
        return;
    // Both flags are reset before Release, so an override that closes the calendar or cancels
    // tracking does not get a second release.
    m_leftDown = false;
    const bool second = m_afterDouble;
    m_afterDouble = false;
    Release(ToClient(e->position().toPoint()), second);
}

} // namespace toolbar
