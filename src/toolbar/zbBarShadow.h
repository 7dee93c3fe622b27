#pragma once
// The drop shadow of a floating toolbar or a menu window in the flat style: up to
// five thin strips along the right and bottom edges, each a frameless top-level
// window that the mouse goes through. A menu joined to the item that opened it is
// shadowed together with that item as one outline. Where the windowing system
// composites translucent windows the strips are 4 pixels wide and fade out;
// elsewhere they are plain 2-pixel strips of the button-shadow colour.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace toolbar {

enum TzbBarShadowCorner : uint8_t { scLeft = 1, scRight = 2, scTop = 4 };
using TzbBarShadowCorners = uint8_t;
enum TzbBarShadowPartKind : uint8_t { spHorizontal, spVertical };

struct TzbBarShadowPartSpec {
    TzbBarShadowPartKind kind;
    TzbBarShadowCorners corners;
    QRect rect; // screen
    bool operator==(const TzbBarShadowPartSpec&) const = default;
};

// The strips of a window (screen rectangles) with the item it is joined to (empty when none),
// S pixels wide. horizontal (when given) tells whether the item lies above or below the window.
std::vector<TzbBarShadowPartSpec> zbBarShadowParts(const QRect& ownerRect, const QRect& windowRect, int S,
                                                   bool* horizontal = nullptr);
// The translucent image of one strip: black, its alpha falling by 15 a pixel from the window's
// edge outward, the ends named by corners fading in.
QImage zbBarShadowImage(TzbBarShadowPartKind kind, TzbBarShadowCorners corners, const QSize& size, int S);
// Whether the windowing system composites translucent windows (asked once).
bool zbBarShadowTransparent();
// Tests choose the kind of shadow (-1: back to asking the windowing system).
void zbBarSetShadowTransparent(int value);
// 4 pixels for translucent shadows, 2 for plain ones.
int zbBarShadowSize();

class TzbBarShadow;

class TzbBarShadowPart : public QWidget {
    Q_OBJECT
public:
    TzbBarShadowPart(TzbBarShadow* shadow, TzbBarShadowCorners corners, TzbBarShadowPartKind kind);
    TzbBarShadowCorners Corners() const { return m_corners; }
    TzbBarShadowPartKind Kind() const { return m_kind; }
    bool Transparent() const { return m_transparent; }
    const QImage& Image() const { return m_image; }
    void UpdateBounds(const QRect& r);
    void ShowPart();
    bool CanShow() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void UpdateImage();

    TzbBarShadow* m_owner;
    TzbBarShadowCorners m_corners;
    TzbBarShadowPartKind m_kind;
    bool m_transparent;
    QImage m_image;
};

class TzbBarShadow {
public:
    explicit TzbBarShadow(QWidget* owner);
    ~TzbBarShadow();
    TzbBarShadow(const TzbBarShadow&) = delete;
    TzbBarShadow& operator=(const TzbBarShadow&) = delete;

    QWidget* Owner() const { return m_owner.data(); }
    bool Horizontal() const { return m_horizontal; }
    bool Visible() const { return m_visible; }
    int Size() const { return m_size; }
    // Screen rectangles; ownerRect empty when the window is not joined to an item.
    void SetOwnerBounds(const QRect& ownerRect, const QRect& windowRect);
    void SetVisible(bool value);
    // Makes the parts again (the kind of shadow or the colours changed).
    void Refresh();
    // The part windows, in the order they were made.
    std::vector<TzbBarShadowPart*> Parts() const;

private:
    void CreateParts();
    void DestroyParts();

    QPointer<QWidget> m_owner;
    std::array<std::unique_ptr<TzbBarShadowPart>, 5> m_parts;
    bool m_horizontal = true;
    bool m_visible = false;
    int m_size = 2;
    QRect m_ownerRect, m_windowRect;
};

} // namespace toolbar
