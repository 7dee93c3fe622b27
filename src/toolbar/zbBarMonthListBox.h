#pragma once
// The month list of the calendar: seven months from a top month, shown over the
// calendar's title while the button is held. The calendar forwards the pointer:
// inside, the row under it is selected; above or below, the list scrolls one
// month per tick, faster further away.
#include <memory>

#include <QWidget>

#include "toolbar/zbBarTimer.h"

namespace toolbar {

class TAMonthListBox : public QWidget {
public:
    TAMonthListBox();
    ~TAMonthListBox() override;

    // Row height and width from the calendar's metrics.
    void SetMetrics(const QFont& font, int rowHeight, int columnWidth);
    int TopDate() const { return m_topDate; }
    void SetTopDate(int date);
    int SelectedRow() const { return m_selected; }
    void SetSelectedRow(int row);
    // The first day of the selected month, or zbBarNullDate.
    int ChosenDate() const;
    // A mouse move in the list's client coordinates.
    void Track(const QPoint& p);
    // The running scroll timer's identifier (0: none).
    int TimerId() const { return m_timerId; }
    int RowHeight() const { return m_rowHeight; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void StopTimer();
    void Tick();
    QRect RowRect(int row) const;
    int m_topDate;
    int m_rowHeight = 16;
    int m_selected = 0;
    int m_timerId = 0;
    std::unique_ptr<TzbBarTimer> m_timer;
};

} // namespace toolbar
