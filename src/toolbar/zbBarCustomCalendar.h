#pragma once
// The calendar base: the selection model (an anchor and an end over whole-day
// numbers, zbBarNullDate for none), the mouse dragging of the selection with its
// way back when the pointer leaves, cancelling, the look (0 plain, 1 raised, 2 flat)
// and the DateChosen notification. TzbBarDateNavigator draws and lays it out.
#include <functional>

#include <QWidget>

#include "toolbar/zbBarDates.h"

namespace toolbar {

class TzbBarCustomCalendar : public QWidget {
public:
    explicit TzbBarCustomCalendar(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Day number of today (local time).
    static int Today();

    virtual int GetLook() const { return m_look; }
    void SetLook(int look);
    virtual int GetFirstVisibleDate() const { return m_viewStart; }
    virtual int GetLastVisibleDate() const { return GetLastDate(); }
    virtual int GetLastDate() const = 0;
    virtual int FirstSelectedDate() const;
    virtual int LastSelectedDate() const;
    virtual void SetViewStart(int date);
    virtual void SelectDate(int date);
    virtual void MoveSelectionEnd(int date);
    virtual void MakeSelectionVisible() = 0;
    // The date of the day cell under a client point, or zbBarNullDate.
    virtual int DateAtPoint(const QPoint& p) const = 0;
    // Ends every tracking as if the button were released outside.
    virtual void CancelTracking();
    void DateChosen();

    int ViewStart() const { return m_viewStart; }
    int Anchor() const { return m_anchor; }
    int SelectionEnd() const { return m_end; }

    std::function<void(TzbBarCustomCalendar*)> OnDateChosen;

protected:
    // Widget points to client points (the frame of the look is outside the client area).
    virtual QPoint ToClient(const QPoint& p) const { return p; }
    virtual QRect ClientRect() const { return rect(); }
    // The button release at a client point; secondOfDouble for the release after a double click.
    virtual void Release(const QPoint& p, bool secondOfDouble);
    virtual void LookChanged() {}
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // The base handling, called by the overrides of the navigator.
    void BasePress(const QPoint& client);
    void BaseMove(const QPoint& client);

    int m_viewStart;
    int m_anchor;
    int m_end;
    int m_dragBack = zbBarNullDate;
    int m_look = 1;
    bool m_leftDown = false;
    bool m_afterDouble = false;
};

} // namespace toolbar
