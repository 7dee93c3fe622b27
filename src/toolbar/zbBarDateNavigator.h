#pragma once
// The one-month calendar of the date combo: a header with the month title (a
// press on it opens the month list) and two arrows (held, they repeat every
// 170 ms), a row of week-day letters and six weeks of days. In pop-up mode it is
// the combo's drop-down (a frameless top-level tool window shown without
// activation, with optional "today" and "clear" buttons and keyboard
// navigation); embedded in the date dialog it has look 0 and a double click
// confirms the dialog.
#include <memory>

#include <QDialog>
#include <QPointer>

#include "toolbar/zbBarCustomCalendar.h"
#include "toolbar/zbBarTimer.h"


namespace toolbar {

class TAMonthListBox;
class TzbBarDateCombo;

class TzbBarDateNavigator : public TzbBarCustomCalendar {
public:
    // parent: the dialog holding an embedded navigator (none in pop-up mode).
    TzbBarDateNavigator(TzbBarDateCombo* combo, bool popup, QWidget* parent = nullptr);
    ~TzbBarDateNavigator() override;

    struct Metrics {
        int columnWidth = 0, sideWidth = 0, rowHeight = 0, headerHeight = 0, dayRowHeight = 0;
        int todayWidth = 0, clearWidth = 0, buttonOffset = 0, buttonHeight = 0, stripHeight = 0;
    };
    const Metrics& M() const { return m_m; }
    // Computes the metrics from the font and sizes the window.
    void FontChanged();

    TzbBarDateCombo* Combo() const { return m_combo; }
    bool Popup() const { return m_popup; }
    bool ShowTodayButton() const { return m_showToday; }
    bool ShowClearButton() const { return m_showClear; }
    void SetButtons(bool today, bool clear);
    // The dialog an embedded navigator's double click confirms.
    void SetDialog(QDialog* dialog) { m_dialog = dialog; }

    int GetLook() const override;
    int GetLastDate() const override;
    int GetFirstVisibleDate() const override;
    int GetLastVisibleDate() const override;
    void SetViewStart(int date) override;
    void MoveSelectionEnd(int date) override;
    void MakeSelectionVisible() override;
    int DateAtPoint(const QPoint& p) const override;
    void CancelTracking() override;

    // Layout rectangles, in client coordinates.
    QRect HeaderRect() const;
    QRect DaysRect() const;
    QRect TitleRect() const;
    QRect ArrowRect(bool right) const;
    QRect TodayButtonRect() const;
    QRect ClearButtonRect() const;
    // Client coordinates to the widget's.
    QPoint FromClient(const QPoint& p) const { return p + QPoint(Margin(), Margin()); }
    TAMonthListBox* MonthList() const { return m_monthList.get(); }
    bool ArrowTimerRuns() const { return m_arrowTimer && m_arrowTimer->Active(); }

protected:
    QPoint ToClient(const QPoint& p) const override { return p - QPoint(Margin(), Margin()); }
    QRect ClientRect() const override;
    void Release(const QPoint& p, bool secondOfDouble) override;
    void LookChanged() override { FontChanged(); }
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Frame pixels on each side, outside the client area.
    int Margin() const;
    bool StripShown() const { return m_popup && (m_showToday || m_showClear); }
    void PaintButton(QPainter& p, QRect r, const QString& text, bool pressed);
    void ArrowTick();
    void StepMonth(int n);
    void CloseMonthList();
    TzbBarDateCombo* m_combo;
    bool m_popup;
    bool m_showToday = true;
    bool m_showClear = false;
    // 1 today, 2 clear: the button held; pressed while the pointer is over it.
    int m_activeButton = 0;
    bool m_buttonPressed = false;
    int m_arrow = 0;
    // Where the pointer was last seen (the arrow repeat steps only while it stays on the arrow).
    QPoint m_lastPos;
    std::unique_ptr<TzbBarTimer> m_arrowTimer;
    std::unique_ptr<TAMonthListBox> m_monthList;
    QPointer<QDialog> m_dialog;
    Metrics m_m;
};

} // namespace toolbar
