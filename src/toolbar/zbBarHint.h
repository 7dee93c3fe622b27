#pragma once
// Toolbar hints: one hint window for the whole application, shown 1000 ms after
// the mouse rests on a toolbar item, hidden after 10000 ms, with a 400 ms grace
// period in which the next item's hint shows at once.
#include <string>

#include <QWidget>

#include "toolbar/zbBarFwd.h"

namespace toolbar {

class TzbBarHintWindow : public QWidget {
    Q_OBJECT
public:
    TzbBarHintWindow();
    // Sizes, places (at Pos, kept in the work area) and shows the window without activating it.
    void ActivateHint(const QPoint& pos, const std::string& text, TzbBarManager* manager);
    const std::string& Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string m_text;
};

// Called by the bar windows when their selection changes, when they become active
// or inactive, and for special texts (the more-buttons mark).
void zbBarHintActivate(TzbBarManager* manager, bool show, const std::string& hintText);
void zbBarDisplayHint(TzbBarManager* manager);
// The shared hint window (nullptr before the first manager); visible while a hint shows.
TzbBarHintWindow* zbBarHintWindow();
void zbBarCreateHintWindow();
void zbBarFreeHintWindow();
// The manager goes: its pending hint is dropped.
void zbBarHintManagerRemoved(TzbBarManager* manager);

} // namespace toolbar
