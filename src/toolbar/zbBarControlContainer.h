#pragma once
// The control container item: any widget of the program placed on a bar. The
// item owns a borderless host widget; a painted link makes the host a child of
// its bar window at the link's rectangle and puts the program's widget in it.
// While customizing, or without a widget, the link shows a hatched placeholder.
// The program's widget is never deleted by the framework: it is always taken out
// of the host before the host goes.
#include <QPointer>
#include <QWidget>

#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemView.h"

namespace toolbar {

class TzbBarControlContainerControl;

class TzbBarControlContainerItem : public TzbBarItem {
public:
    explicit TzbBarControlContainerItem(TComponent* owner);
    ~TzbBarControlContainerItem() override;

    QWidget* Control() const { return m_control; }
    // Raises EzbBarError (65260) when another container of the same manager holds the widget.
    void SetControl(QWidget* control);
    // The widget the item's links are placed into (created on demand; kept by the item).
    QWidget* Host();
    bool HostExists() const { return m_host != nullptr; }

    bool CanClicked() const override { return false; }
    bool GetHidden() const override { return true; }
    bool NeedToBeHidden() const override { return true; }
    void HideControl(TzbBarItemControl* control) override;
    void SetName(const std::string& name) override;

    // Seen by the event filter on the program's widget: a size change made elsewhere.
    void ControlResized();
    void ControlDestroyed();
    // A control of one of the links is placing the widget (its own size changes are not news).
    bool Placing() const;

private:
    class Filter;
    void Release();
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_host;
    Filter* m_filter = nullptr;
    QSize m_lastSize;
};

class TzbBarControlContainerControl : public TzbBarItemViewOf<TzbBarItemControl> {
public:
    explicit TzbBarControlContainerControl(TzbBarItemLink* link);
    ~TzbBarControlContainerControl() override;
    TzbBarControlContainerItem* Container() const;

    bool CanClicked() const override { return false; }
    bool CanMouseSelect() const override { return CanSelect(); }
    bool CanSelect() const override;
    bool IsDestroyOnClick() const override { return false; }
    int GetHeight() const override;
    int GetWidth() const override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;

    bool Busy() const { return m_busy; }
    // The host is a child of this control's bar window.
    bool PlacedHere() const;

private:
    bool Customizing() const;
    void PlaceControl(const QRect& r);
    bool m_busy = false;
};

} // namespace toolbar
