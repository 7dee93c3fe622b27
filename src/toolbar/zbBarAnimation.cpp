// The menu opening animation: the menu is painted once into an image, then its
// window grows to its place one step per 15 ms tick, sliding out of the edge it
// opens from or unfolding diagonally, each step showing a part of that image.
// It runs on the GUI thread's timer, so ending it is immediate.
#include <algorithm>
#include <random>

#include <QPainter>

#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarShadow.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
// One tick of the system clock the steps are paced on.
constexpr int kPasMs = 15;
constexpr int kPasGlissade = 17;
constexpr int kPasDepliage = 8;

TzbBarSubMenuControl* g_animant = nullptr;

std::mt19937& Hasard()
{
    static std::mt19937 g{std::random_device{}()};
    return g;
}
} // namespace

void zbBarSeedAnimationRandom(uint32_t seed)
{
    Hasard().seed(seed);
}

TzbBarSubMenuControl* TzbBarSubMenuControl::AnimatingMenu()
{
    return g_animant;
}

bool TzbBarSubMenuControl::HasShadow() const
{
    return !m_animating && TCustomzbBarWindow::HasShadow();
}

bool TzbBarSubMenuControl::PrepareAnimation()
{
    if (!m_animate || IsCustomizing() || !m_itemLinks || m_itemLinks->VisibleItemCount() == 0)
        return false;
    // The menu chain's root toolbar says how menus open.
    TCustomzbBarWindow* racine = RootWindow();
    TzbBarManager* m = racine && racine->IsToolbar() && racine->BarManager() ? racine->BarManager() : m_manager;
    TzbBarMenuAnimations kind = m ? m->MenuAnimations() : maNone;
    if (kind == maNone)
        return false;
    if (g_animant && g_animant != this)
        g_animant->TerminateAnimation();
    m_animFinal = geometry();
    m_animClient = ClientArea().size();
    m_animBorder = size() - m_animClient;
    m_growLeft = (XDirection == xdLeft) != m_flippedH;
    m_growUp = (YDirection == ydTop) != m_flippedV;
    if (kind == maRandom)
        kind = std::uniform_int_distribution<int>(0, 99)(Hasard()) >= 50 ? maSlide : maUnfold;
    m_animKind = kind;
    if (kind == maUnfold) {
        m_animDiff = m_animClient.height() - m_animClient.width();
        m_animTotal = m_animDiff <= 0 ? m_animClient.height() : m_animClient.width();
        m_animStepPx = kPasDepliage;
    } else {
        m_animDiff = 0;
        m_animTotal = m_animClient.height();
        m_animStepPx = kPasGlissade;
    }
    m_animN = m_animTotal / m_animStepPx;
    m_animK = 0;
    // Too small to animate: it shows at once.
    if (m_animN == 0)
        return false;
    m_animImage = grab(ClientArea()).toImage();
    m_animating = true;
    g_animant = this;
    AnimationTick();
    if (m_animating)
        m_animTimer.Start(kPasMs);
    return true;
}

void TzbBarSubMenuControl::AnimationTick()
{
    if (!m_animating)
        return;
    if (m_animK >= m_animN) {
        TerminateAnimation();
        return;
    }
    DoOneStepOfAnimation(++m_animK);
}

void TzbBarSubMenuControl::DoOneStepOfAnimation(int k)
{
    int w, h;
    if (m_animKind == maUnfold) {
        if (m_animDiff < 0) {
            h = k * m_animStepPx;
            w = -m_animDiff + k * m_animStepPx;
        } else {
            w = k * m_animStepPx;
            h = m_animDiff + k * m_animStepPx;
        }
    } else {
        w = m_animClient.width();
        h = k * m_animStepPx;
    }
    const int x = m_growLeft ? m_animFinal.left() + m_animFinal.width() - m_animBorder.width() - w : m_animFinal.left();
    const int y = m_growUp ? m_animFinal.top() + m_animFinal.height() - m_animBorder.height() - h : m_animFinal.top();
    m_animFrame = QSize(w, h);
    setGeometry(x, y, w + m_animBorder.width(), h + m_animBorder.height());
    if (!isVisible()) {
        show();
        zbBarRaise(this);
    }
    update();
}

void TzbBarSubMenuControl::PaintAnimationFrame(QPainter& p)
{
    const int W = m_animClient.width(), H = m_animClient.height();
    const int w = m_animFrame.width(), h = m_animFrame.height();
    // Growing upwards the top of the menu shows first; otherwise its bottom, so the
    // menu comes out of the edge it opens from.
    QRect source;
    if (m_growUp)
        source = QRect(0, 0, w, h);
    else if (m_growLeft)
        source = QRect(W - w, H - h, w, h);
    else
        source = QRect(0, H - h, w, h);
    p.drawImage(ClientArea().topLeft(), m_animImage, source);
}

void TzbBarSubMenuControl::TerminateAnimation()
{
    if (g_animant != this)
        return;
    g_animant = nullptr;
    m_animTimer.Stop();
    m_animating = false;
    m_animImage = QImage();
    m_animK = m_animN;
    if (m_freed || m_destroying)
        return;
    // A menu shown whole unrolls: its items are seen under the pointer from now on.
    if (m_relais.actif)
        m_relais.depuis = std::max(m_relais.depuis, zbBarEventClockNow());
    setGeometry(m_animFinal);
    if (!isVisible()) {
        show();
        zbBarRaise(this);
    }
    update();
    UpdateShadow();
}

QPoint TzbBarSubMenuControl::AfterAnimation(const QPoint& client)
{
    if (g_animant != this)
        return client;
    const QPoint global = ClientToGlobal(client);
    TerminateAnimation();
    return GlobalToClient(global);
}

} // namespace toolbar
