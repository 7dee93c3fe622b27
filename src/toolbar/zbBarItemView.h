#pragma once
// The window side of the item controls: how a control measures, paints and
// handles one link inside a bar or menu window. TzbBarItemView is joined to the
// model's control classes (TzbBarItemControl and its kinds), which keep receiving
// the items' notifications; the windows talk to the view.
#include <memory>
#include <string>

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>

#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarTypes.h"

class QPainter;

namespace toolbar {

class TCustomzbBarWindow;
class TzbBarSubMenuControl;

class TzbBarItemView {
public:
    explicit TzbBarItemView(TzbBarItemControl* self);
    virtual ~TzbBarItemView();
    TzbBarItemView(const TzbBarItemView&) = delete;
    TzbBarItemView& operator=(const TzbBarItemView&) = delete;

    TzbBarItemControl* Self() const { return m_self; }
    TzbBarItemLink* Link() const { return m_self->ItemLink(); }
    TzbBarItem* Item() const { return m_self->Item(); }
    TzbBarManager* Manager() const { return m_self->BarManager(); }
    // The bar or menu window holding the control (nullptr when it is not one of ours).
    TCustomzbBarWindow* Window() const;
    bool InMenu() const;
    bool OnToolbar() const { return !InMenu(); }
    // True while the control exists: copy it before anything that may free the control.
    std::shared_ptr<bool> Alive() const { return m_alive; }
    // The pixel width of a caption without its accelerator marks, in the window's font.
    static int TextWidth(const QWidget* w, const std::string& s);

    // ---- State written by the windows ----
    bool m_selectedByMouse = false;
    bool m_showAnimation = false;
    QRect m_beginGroupRect;
    bool m_breakingRow = false;
    bool m_lastInRow = false;
    bool m_nonRecent = false;
    bool m_changeRecentGroup = false;

    // ---- Behaviour ----
    virtual bool CanClicked() const { return true; }
    virtual bool CanMouseSelect() const { return m_self->CanSelect(); }
    void Click(bool byMouse);
    virtual void ControlActivate(bool immediately);
    virtual void ControlInactivate(bool immediately);
    virtual void ControlClick(bool byMouse) { (void)byMouse; }
    virtual void ControlUnclick(bool byMouse);
    virtual bool DrawSelected() const { return IsSelected(); }
    virtual void KeyDown(uint16_t key) { (void)key; }
    virtual bool WantsKey(uint16_t key) const { (void)key; return false; }
    virtual std::string GetCaption() const;
    bool GetEnabled() const;
    const QImage& GetGlyph() const;
    int GetImageIndex() const;
    const TCustomImageList* GetImages() const;
    virtual std::string GetHint() const;
    virtual TShortCut GetShortCut() const;
    int GetTextAreaOffset() const;
    virtual int GetHeight() const { return 0; }
    virtual int GetMinHeight() const { return 1; }
    virtual int GetMinWidth() const { return 1; }
    virtual int GetWidth() const { return 0; }
    // The window this control opened (a drop-down or a sub-menu), or nullptr.
    virtual TCustomzbBarWindow* GetOwnedBarControl() const { return nullptr; }
    virtual bool HasHint() const;
    virtual bool HasShadow() const;
    virtual bool IsDestroyOnClick() const { return true; }
    virtual bool IsExpandable() const { return false; }
    virtual bool NeedCaptureMouse() const { return false; }
    virtual void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) { (void)p; (void)r; (void)pt; }
    virtual void DblClick() {}
    virtual bool WantsDblClick() const { return IsExpandable(); }
    // A sub-item control (opens a menu of its own).
    virtual bool IsSubItemControl() const { return false; }
    virtual bool IsButtonControl() const { return false; }
    // A button whose drop-down is open.
    virtual bool DroppedDown() const { return false; }

    // A control selected with the mouse reads as selected only while enabled.
    bool IsSelected() const;
    int GetRealHeight() const;
    int GetRealWidth() const;
    TzbBarItemAlign GetAlign() const;
    bool Flat() const;
    int GetNormalItemHeightInSubMenu() const;
    bool GetUnclickAfterDoing() const;
    bool CanVisuallyPressed() const;
    bool ImageIndexLinked() const;
    bool ImageExists() const;
    bool MousePressed() const;
    bool WantMouse() const { return m_self->CanSelect() || CanClicked(); }
    void Repaint() { m_self->Repaint(); }

    // ---- Painting shared by the kinds ----
    void DrawGlyph(QPainter& p, const QRect& r, const QRect* fullRect, TzbBarPaintType pt, bool noImage, bool selected,
                   bool down, bool pressed, bool menuBackground, bool keepSize, bool owner);
    // picture: drawn in place of the link's glyph (a large button's), grey with grayscale.
    void DrawGlyphAndBkgnd(QPainter& p, const QRect& r, const QRect& glyphRect, bool noImage, bool selected,
                           bool down, bool pressed, bool menuBackground, bool owner, TzbBarPaintType pt,
                           const QImage* picture = nullptr, bool grayscale = false);
    void DrawGlyphAndTextInSubMenu(QPainter& p, QRect r, bool down, bool showGlyph, bool selected);
    void DrawLowered(QPainter& p, QRect& r);
    void FrameAndFillRect(QPainter& p, QRect& r, bool sunken, bool selected);

protected:
    TzbBarItemControl* m_self;
    std::shared_ptr<bool> m_alive;
    // The window the control was made for: a link forgets its window before its control goes.
    QPointer<TCustomzbBarWindow> m_window;
};

// A kind of the model's controls joined to its window side. Both halves answer to
// some of the same names; the windows speak to the view, so the view's answers are
// the ones the joined class shows.
template <typename TControl>
class TzbBarItemViewOf : public TControl, public TzbBarItemView {
public:
    using TzbBarItemView::ControlActivate;
    using TzbBarItemView::ControlInactivate;
    using TzbBarItemView::IsSelected;
    using TzbBarItemView::Item;
    using TzbBarItemView::Repaint;
    explicit TzbBarItemViewOf(TzbBarItemLink* link) : TControl(link), TzbBarItemView(this) {}
};

// ---- Buttons ----

class TzbBarButtonView : public TzbBarItemViewOf<TzbBarButtonControl> {
public:
    explicit TzbBarButtonView(TzbBarItemLink* link);
    ~TzbBarButtonView() override;

    TzbBarButton* Button() const;
    TzbBarButtonStyle GetButtonStyle() const;
    bool GetDown() const;
    bool GetDropDownEnabled() const;
    bool GetLowered() const;
    bool DroppedDown() const override { return m_droppedDown; }
    bool IsButtonControl() const override { return true; }
    TCustomzbBarWindow* GetDropDownMenuControl() const;
    bool GetDroppedDownFlat() const;
    TCustomzbBarWindow* GetOwnedBarControl() const override { return GetDropDownMenuControl(); }
    bool MouseOverArrow() const;
    bool ArrowPressed() const;
    bool IsFlatTextSelected(bool pressed) const;

    int ArrowWidth() const;
    int GetDefaultHeight() const;
    int GetDefaultWidth() const;
    int GetHeight() const override;
    int GetWidth() const override;

    void ControlClick(bool byMouse) override;
    void ControlUnclick(bool byMouse) override;
    void ControlInactivate(bool immediately) override;
    void KeyDown(uint16_t key) override;
    bool WantsKey(uint16_t key) const override;
    bool NeedCaptureMouse() const override { return !m_droppedDown; }
    bool DrawSelected() const override;
    bool IsDestroyOnClick() const override;
    void GlyphChanged() override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;
    void DrawArrow(QPainter& p, const QRect& r, bool selected, TzbBarPaintType pt);
    void DoDropDown(bool byMouse);
    void DoCloseUp();

private:
    bool m_droppedDown = false;
};

// ---- Sub-items ----

class TzbBarSubItemView : public TzbBarItemViewOf<TzbBarSubItemControl> {
public:
    explicit TzbBarSubItemView(TzbBarItemLink* link);
    ~TzbBarSubItemView() override;

    TCustomzbBarSubItem* SubItem() const;
    virtual TzbBarSubMenuControl* GetSubMenuControl() const;
    virtual TzbBarSubMenuControl* CreateSubMenuControl();
    virtual bool HasSubMenu() const { return true; }
    int GetDefaultHeight() const;
    int GetDefaultWidth() const;
    int GetHeight() const override;
    int GetWidth() const override;
    TCustomzbBarWindow* GetOwnedBarControl() const override;
    bool IsSubItemControl() const override { return true; }

    bool CanClicked() const override { return false; }
    void ControlActivate(bool immediately) override;
    void ControlInactivate(bool immediately) override;
    void ControlClick(bool byMouse) override;
    void KeyDown(uint16_t key) override;
    bool WantsKey(uint16_t key) const override;
    bool IsDestroyOnClick() const override { return false; }
    bool IsExpandable() const override { return true; }
    void GlyphChanged() override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;

    // The pending 400 ms opening or closing of a menu entry (one for the whole framework).
    static void CancelPending(TzbBarSubItemView* c);
    static TzbBarSubItemView* PendingControl();
    // The delay timer goes with the last manager.
    static void FreePendingTimer();

protected:
    void OpenImmediately();
    void CloseImmediately();
    virtual std::string DisplayCaption() const { return GetCaption(); }

private:
    // The widest of the sub-item's width texts, measured again only when the font or the
    // texts change: a bar being moved lays its dock out at every mouse move, and a zoom
    // or aperture list holds dozens of texts.
    int WidestText(const QWidget* w, const TCustomzbBarSubItem* s) const;
    mutable QFont m_widestFont;
    mutable unsigned m_widestVersion = 0;
    mutable int m_widest = -1;
};

// A container or list item: on a toolbar it opens a drop-down of the entries it stands for.
class TzbBarContainerItemControl : public TzbBarSubItemView {
public:
    using TzbBarSubItemView::TzbBarSubItemView;
    TzbBarSubMenuControl* CreateSubMenuControl() override;
    bool IsExpandable() const override;
    bool WantsDblClick() const override { return false; }
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;

protected:
    std::string DisplayCaption() const override;
};

} // namespace toolbar
