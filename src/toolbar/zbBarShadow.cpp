/*
 * Works out the strips of a window's shadow, draws them and keeps one small window for each.
 * SetOwnerBounds stores the two rectangles and CreateParts turns them into specifications, which
 * are matched by position with the five slots of m_parts. UpdateBounds then moves a part, redraws
 * its image if needed and shows it when the shadow is visible. SetVisible only shows or hides
 * parts that exist already. A size of 4 also serves as the sign of a translucent shadow, so m_size
 * must be current before parts are made.
 */
#include "toolbar/zbBarShadow.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QPainter>

#include <xcb/xcb.h>

#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
// Alpha lost per pixel outward: a strip 4 pixels wide goes 60, 45, 30, 15.
constexpr int kPasAlpha = 15;
// Negative asks the windowing system; 0 forces plain strips and a positive value translucent ones.
int g_transparentForce = -1;

// Under X11 translucent windows are composited only while a compositing manager
// owns the _NET_WM_CM_S<screen> selection.
bool CompositeurX11()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    // Only the screen number matters here, and it stays 0 if the display name cannot be parsed.
    // The host string is allocated by xcb and has to be freed by the caller.
    int ecran = 0;
    char* hote = nullptr;
    int affichage = 0;
    if (xcb_parse_display(nullptr, &hote, &affichage, &ecran))
        std::free(hote);
    const std::string nom = "_NET_WM_CM_S" + std::to_string(ecran);
    // The argument 1 means "only if it exists": the query creates no atom, and an unknown name
    // comes back as XCB_ATOM_NONE, so no compositing manager is assumed.
    xcb_intern_atom_reply_t* atome
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(nom.size()), nom.c_str()), nullptr);
    if (!atome)
        return false;
    bool possede = false;
    if (atome->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* r
            = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atome->atom), nullptr);
        possede = r && r->owner != XCB_WINDOW_NONE;
        std::free(r);
    }
    std::free(atome);
    return possede;
}
} // namespace

bool zbBarShadowTransparent()
{
    // Tested before the cached answer, so a forced value can be set and withdrawn at any time.
    if (g_transparentForce >= 0)
        return g_transparentForce != 0;
    // Evaluated on the first unforced call and then kept: a compositing manager started or stopped
    // later does not change the answer.
    static const bool transparent = [] {
        const QString p = QGuiApplication::platformName();
        if (p.startsWith(QLatin1String("wayland")))
            return true;
        return p == QLatin1String("xcb") && CompositeurX11();
    }();
    return transparent;
}

void zbBarSetShadowTransparent(int value)
{
    g_transparentForce = value;
}

int zbBarShadowSize()
{
    return zbBarShadowTransparent() ? 4 : 2;
}

std::vector<TzbBarShadowPartSpec> zbBarShadowParts(const QRect& ownerRect, const QRect& windowRect, int S,
                                                   bool* horizontal)
{
    QRect R1 = ownerRect, R2 = windowRect;
    const bool vide = R1.isEmpty();
    // Joined above or below means that one rectangle's bottom equals the other's top; otherwise
    // they are taken as side by side. An item with its bottom at 20 and a window with its top at
    // 20 give horiz. Without an item the same branch is used, and the parts that belong to the
    // item are skipped.
    const bool horiz = vide || RBas(R1) == R2.top() || R1.top() == RBas(R2);
    // R1 is always the upper (or left) rectangle.
    if (!vide && ((horiz && R1.top() == RBas(R2)) || (!horiz && R1.left() == RDroite(R2))))
        std::swap(R1, R2);
    if (horizontal)
        *horizontal = horiz;
    std::vector<TzbBarShadowPartSpec> v;
    auto ajouter = [&v](TzbBarShadowPartKind k, TzbBarShadowCorners c, int l, int t, int r, int b) {
        v.push_back({k, c, RectLTRB(l, t, r, b)});
    };
    const int l1 = R1.left(), t1 = R1.top(), r1 = RDroite(R1), b1 = RBas(R1);
    const int l2 = R2.left(), t2 = R2.top(), r2 = RDroite(R2), b2 = RBas(R2);
    // Upper over lower. Free ends start S pixels in and fade, while ends that continue a
    // neighbouring strip do not.
    if (horiz) {
        if (!vide)
            ajouter(spVertical, scTop, r1, t1 + S, r1 + S, b1);
        ajouter(spHorizontal, scLeft | scRight, l2 + S, b2, r2 + S, b2 + S);
        if (!vide) {
            // The upper rectangle juts out on the left. With S = 4, l1 = 0 and l2 = 10 the strip
            // runs from 4 to 10; an overhang of S or less gets none.
            if (l1 + S < l2)
                ajouter(spHorizontal, scLeft, l1 + S, b1, l2, b1 + S);
            if (r2 < r1)
                ajouter(spHorizontal, scRight, r2, b1, r1 + S, b1 + S);
        }
        // When the lower rectangle juts out on the right, its side has a free top. When r1 equals
        // r2, the upper side strip ends at b1 and this one starts at t2, the same row, so the two
        // read as one line without a fade.
        if (vide || r1 < r2)
            ajouter(spVertical, scTop, r2, t2 + S, r2 + S, b2);
        else
            ajouter(spVertical, 0, r2, t2, r2 + S, b2);
    } else {
        // Left beside right. At most five strips come out of either branch, which is the number of
        // slots in m_parts.
        ajouter(spVertical, scTop, r2, t2 + S, r2 + S, b2);
        if (t1 + S < t2)
            ajouter(spVertical, scTop, r1, t1 + S, r1 + S, t2);
        // A left rectangle that reaches lower has its own bottom right corner and a piece of side
        // below its neighbour. Otherwise its bottom strip stops at r1, where the right one's may
        // carry on: with b1 equal to b2 they form one line.
        if (b2 < b1) {
            ajouter(spHorizontal, scLeft | scRight, l1 + S, b1, r1 + S, b1 + S);
            ajouter(spVertical, 0, r1, b2, r1 + S, b1);
        } else {
            ajouter(spHorizontal, scLeft, l1 + S, b1, r1, b1 + S);
        }
        if (b1 < b2)
            ajouter(spHorizontal, scLeft | scRight, l2 + S, b2, r2 + S, b2 + S);
        else
            ajouter(spHorizontal, scRight, l2, b2, r2 + S, b2 + S);
    }
    return v;
}

QImage zbBarShadowImage(TzbBarShadowPartKind kind, TzbBarShadowCorners corners, const QSize& size, int S)
{
    const int W = size.width(), H = size.height();
    QImage image(std::max(0, W), std::max(0, H), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // Alphas are kept as plain integers so that the fades can scale them before the final clamp to
    // 0..255.
    std::vector<int> alpha(static_cast<size_t>(W) * H);
    auto A = [&](int x, int y) -> int& { return alpha[static_cast<size_t>(y) * W + x]; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            A(x, y) = (kind == spHorizontal ? H - y : W - x) * kPasAlpha;
    // Fades the S pixels at each named end by (i + 1) / (S + 1). With S = 4, a row of alpha 60
    // starts 12, 24, 36, 48 and then stays at 60. The bounds test in fondre covers strips shorter
    // than S; a pixel near two fading ends is scaled twice.
    for (int i = 0; i < S; ++i)
        for (int j = 0; j < S; ++j) {
            auto fondre = [&](int x, int y) {
                if (x >= 0 && x < W && y >= 0 && y < H)
                    A(x, y) = zbBarMulDiv(A(x, y), i + 1, S + 1);
            };
            if (corners & scLeft)
                fondre(i, j);
            if (corners & scRight)
                fondre(W - 1 - i, j);
            if (corners & scTop)
                fondre(j, i);
        }
    // Black with that alpha, premultiplied or not: both are zero in colour.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, std::clamp(A(x, y), 0, 255)));
    return image;
}

// ---- Part window ----

TzbBarShadowPart::TzbBarShadowPart(TzbBarShadow* shadow, TzbBarShadowCorners corners, TzbBarShadowPartKind kind)
    : QWidget(shadow->Owner(),
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus
                  | Qt::BypassWindowManagerHint | Qt::NoDropShadowWindowHint
                  | (shadow->Owner() && shadow->Owner()->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                         ? Qt::WindowStaysOnTopHint
                         : Qt::WindowFlags())),
      m_owner(shadow), m_corners(corners), m_kind(kind), m_transparent(shadow->Size() == 4)
{
    setObjectName(QStringLiteral("zbBarShadowPart"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    // Translucency has to be chosen before the native window exists, so it is fixed here; a part
    // of the other sort is replaced, not converted.
    if (m_transparent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

bool TzbBarShadowPart::CanShow() const
{
    // A fading end needs S pixels both ways: with S = 4 a strip of 4 by 3 with a corner is not
    // shown. A strip without corners has no such minimum.
    const int S = m_owner->Size();
    return m_corners == 0 || (width() >= S && height() >= S);
}

void TzbBarShadowPart::UpdateImage()
{
    if (!CanShow() || !m_transparent) {
        m_image = QImage();
        return;
    }
    m_image = zbBarShadowImage(m_kind, m_corners, size(), m_owner->Size());
}

void TzbBarShadowPart::UpdateBounds(const QRect& r)
{
    // Compared before setGeometry, which changes size(). A pure move keeps the image; a plain
    // strip has none, so it passes through UpdateImage each time at no real cost.
    const bool taille = r.size() != size() || m_image.isNull();
    setGeometry(r);
    if (taille)
        UpdateImage();
    if (!CanShow())
        hide();
    if (m_owner->Visible())
        ShowPart();
}

void TzbBarShadowPart::ShowPart()
{
    if (!CanShow() || width() <= 0 || height() <= 0)
        return;
    // The strip goes right under its window: shown, then the window raised over it
    // (once: moving both keeps that order).
    const bool montree = isVisible();
    show();
    update();
    if (!montree)
        zbBarRaise(m_owner->Owner());
}

void TzbBarShadowPart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_transparent) {
        // Source mode replaces the pixels instead of blending, so repeated paints do not darken
        // the strip.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_image);
    } else {
        p.fillRect(rect(), SysColor(sc::BtnShadow));
    }
}

// ---- Shadow ----

TzbBarShadow::TzbBarShadow(QWidget* owner) : m_owner(owner), m_size(zbBarShadowSize()) {}

TzbBarShadow::~TzbBarShadow()
{
    DestroyParts();
}

void TzbBarShadow::SetOwnerBounds(const QRect& ownerRect, const QRect& windowRect)
{
    m_ownerRect = ownerRect;
    m_windowRect = windowRect;
    CreateParts();
}

void TzbBarShadow::SetVisible(bool value)
{
    // m_visible is already updated when the parts are shown or hidden, and UpdateBounds reads it
    // for parts made later.
    if (!zbBarChanger(m_visible, value))
        return;
    for (auto& p : m_parts)
        if (p) {
            if (value)
                p->ShowPart();
            else
                p->hide();
        }
}

void TzbBarShadow::Refresh()
{
    // Dropping the parts first forces new images; CreateParts alone would keep a part whose kind,
    // corners and size still match.
    DestroyParts();
    CreateParts();
}

void TzbBarShadow::DestroyParts()
{
    for (auto& p : m_parts)
        p.reset();
}

void TzbBarShadow::CreateParts()
{
    // Without an owner or a window rectangle nothing is touched: parts made earlier stay as they
    // are.
    if (!m_owner || m_windowRect.isEmpty())
        return;
    // Read again before the specifications and the parts, since both depend on it and the part
    // constructor derives its translucency from Size().
    m_size = zbBarShadowSize();
    const auto specs = zbBarShadowParts(m_ownerRect, m_windowRect, m_size, &m_horizontal);
    // A window that only moves keeps its part windows: making them anew on every
    // step of a move would cost more than the move itself.
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (i >= specs.size()) {
            m_parts[i].reset();
            continue;
        }
        const TzbBarShadowPartSpec& s = specs[i];
        auto& p = m_parts[i];
        if (p && (p->Kind() != s.kind || p->Corners() != s.corners || p->Transparent() != (m_size == 4)))
            p.reset();
        if (!p)
            p = std::make_unique<TzbBarShadowPart>(this, s.corners, s.kind);
        p->UpdateBounds(s.rect);
    }
}

std::vector<TzbBarShadowPart*> TzbBarShadow::Parts() const
{
    std::vector<TzbBarShadowPart*> v;
    for (const auto& p : m_parts)
        if (p)
            v.push_back(p.get());
    return v;
}

} // namespace toolbar
