// The static and progress items and their controls: measuring and painting.
#include "toolbar/zbBarStatic.h"

#include <QFontMetrics>
#include <QPainter>

#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

// ---- TzbBarStatic ----

TzbBarStatic::TzbBarStatic(TComponent* owner) : TzbBarItem(owner) {}

void TzbBarStatic::SetAlignment(TAlignment value)
{
    // zbBarChanger does the storing, so it has to stay first in the test: with IsLoading() in
    // front, a value set during loading would be lost.
    if (zbBarChanger(m_alignment, value) && !IsLoading())
        Update();
}

void TzbBarStatic::SetBorderStyle(TzbBarStaticBorderStyle value)
{
    if (!zbBarChanger(m_borderStyle, value))
        return;
    if (IsLoading())
        return;
    // With Width and Height both fixed, the measured size ignores the border and Update is enough.
    // If either is 0, that dimension includes 2 * BorderWidth() and changes with the style.
    if (Width() != 0 && Height() != 0)
        Update();
    else
        UpdateEx();
}

void TzbBarStatic::SetIndent(int index, int value)
{
    if (index < 1 || index > 4)
        return;
    // Clamped before the comparison, so setting -5 over a stored 0 counts as no change.
    if (value < 0)
        value = 0;
    if (m_indents[index - 1] == value)
        return;
    m_indents[index - 1] = value;
    if (!IsLoading())
        UpdateEx();
}

void TzbBarStatic::SetShowCaption(bool value)
{
    if (zbBarChanger(m_showCaption, value) && !IsLoading())
        UpdateEx();
}

// Both the measuring code and Paint rely on this width, so a new style needs the same thickness
// here and in the edges Paint draws.
int TzbBarStatic::BorderWidth() const
{
    switch (m_borderStyle) {
    case sbsLowered:
    case sbsRaised: return 1;
    case sbsEtched:
    case sbsBump: return 2;
    default: return 0;
    }
}

// ---- TzbBarProgressItem ----

TzbBarProgressItem::TzbBarProgressItem(TComponent* owner) : TzbBarStatic(owner)
{
    SetBorderStyle(sbsLowered);
}

void TzbBarProgressItem::SetPosition(int value)
{
    // std::clamp needs m_min <= m_max; SetMin and SetMax keep that order by moving the other bound
    // along.
    value = std::clamp(value, m_min, m_max);
    if (zbBarChanger(m_position, value))
        RepaintBars();
}

void TzbBarProgressItem::SetSmooth(bool value)
{
    if (zbBarChanger(m_smooth, value))
        RepaintBars();
}

void TzbBarProgressItem::SetRange(int min, int max)
{
    if (min == m_min && max == m_max)
        return;
    m_min = min;
    m_max = max;
    if (IsLoading())
        return;
    // A reversed range collapses onto its upper bound: SetRange(50, 20) ends as 20..20, an empty
    // range that shows no fill.
    if (m_max < m_min)
        m_min = m_max;
    // In the first two branches the position is sure to change, so SetPosition does the repaint
    // itself.
    if (m_position < m_min)
        SetPosition(m_min);
    else if (m_position > m_max)
        SetPosition(m_max);
    else
        RepaintBars();
}

int64_t TzbBarProgressItem::FilledLength(int length) const
{
    // 64 bits: with a range wider than 2^31 the 32-bit differences would wrap.
    const int64_t etendue = int64_t{m_max} - m_min;
    // Avoids a division by zero; PaintInterior clamps the -1 to the start of the bar.
    if (etendue == 0)
        return -1;
    const int64_t part = int64_t{m_position} - m_min;
    // For length 150, range 0..100 and position 33 the product is 4950; adding half the range
    // gives 5000, and dividing by 100 gives 50 pixels (49.5 rounded up).
    const int64_t produit = int64_t{length} * part;
    // Rounded to nearest, as MulDiv does.
    return (produit >= 0 ? produit + etendue / 2 : produit - etendue / 2) / etendue;
}

void TzbBarProgressItem::RepaintBars()
{
    if (IsLoading())
        return;
    // Only the bar's rectangle is invalidated, not the caption. Links without a control, with
    // another kind of control or without a window are skipped.
    for (int i = 0; i < LinkCount(); ++i)
        if (auto* c = dynamic_cast<TzbBarProgressControl*>(Links(i)->Control()))
            if (TCustomzbBarWindow* w = c->Window())
                w->update(c->BarRect(w->GetItemRect(c)).translated(w->ClientArea().topLeft()));
}

// ---- TzbBarStaticControl ----

TzbBarStaticControl::TzbBarStaticControl(TzbBarItemLink* link) : TzbBarItemViewOf(link) {}

TzbBarStatic* TzbBarStaticControl::Static() const
{
    return dynamic_cast<TzbBarStatic*>(TzbBarItemControl::Item());
}

void TzbBarStaticControl::CaptionChanged()
{
    // A fixed Width makes the length independent of the text, so a repaint is enough; otherwise
    // the base class handles the change.
    if (TzbBarStatic* s = Static(); s && s->Width() != 0)
        Repaint();
    else
        TzbBarItemControl::CaptionChanged();
}

bool TzbBarStaticControl::CanClicked() const
{
    TzbBarStatic* s = Static();
    return s && s->AllowClick();
}

bool TzbBarStaticControl::IsDestroyOnClick() const
{
    return CanClicked();
}

bool TzbBarStaticControl::CanSelect() const
{
    // Selection needs customizing mode, whereas CanMouseSelect in the header asks the base class
    // alone.
    TzbBarManager* m = BarManager();
    return TzbBarItemControl::CanSelect() && m && m->IsCustomizing();
}

bool TzbBarStaticControl::Vertical() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->IsToolbar() && w->IsVertical();
}

int TzbBarStaticControl::TextHeight() const
{
    TCustomzbBarWindow* w = Window();
    return w ? QFontMetrics(w->font()).height() : 13;
}

// Length an automatic item needs. With a 40 pixel caption, no glyph, text height 16, a lowered
// border and no indents: 40 + 8 + 2 = 50.
int TzbBarStaticControl::ContentLength() const
{
    TzbBarStatic* s = Static();
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!s || !w || !m)
        return 0;
    int t = s->ShowCaption() ? TextWidth(w, GetCaption()) : 0;
    // A glyph takes one button length, plus a gap of 4 before a caption. An item with no glyph,
    // caption or content of its own gets that length too, so it does not shrink to its indents and
    // border.
    if (ImageExists() || (!s->ShowCaption() && !HasOwnContent()))
        t += (Vertical() ? m->ButtonHeight() : m->ButtonWidth()) + (s->ShowCaption() ? 4 : 0);
    else if (s->ShowCaption())
        t += TextHeight() / 2;
    return t + s->LeftIndent() + s->RightIndent() + 2 * s->BorderWidth();
}

int TzbBarStaticControl::GetSizeAlong() const
{
    TzbBarStatic* s = Static();
    // A fixed Width replaces the whole sum, borders and indents included.
    if (s && s->Width() != 0)
        return s->Width();
    return ContentLength();
}

int TzbBarStaticControl::GetSizeAcross() const
{
    TzbBarStatic* s = Static();
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!s || !w || !m)
        return 0;
    if (s->Height() != 0)
        return s->Height();
    int a = 0;
    if (w->IsToolbar()) {
        // A glyph, or an item with nothing to show, takes the button's cross size. A caption alone
        // leaves a at 0 and falls back to the text height, and a caption beside a glyph can only
        // enlarge the result.
        if (ImageExists() || (!s->ShowCaption() && !HasOwnContent()))
            a = Vertical() ? m->ButtonWidth() : m->ButtonHeight();
        if (a == 0)
            a = TextHeight() - 3;
        if (s->ShowCaption())
            a = std::max(a, TextHeight() - 3);
    } else {
        a = w->TextSize();
    }
    return a + 2 * s->BorderWidth();
}

int TzbBarStaticControl::GetHeight() const
{
    // Width is the length along the bar, so on a vertical toolbar it sets the height on screen.
    return Vertical() ? GetSizeAlong() : GetSizeAcross();
}

int TzbBarStaticControl::GetWidth() const
{
    return Vertical() ? GetSizeAcross() : GetSizeAlong();
}

TAlignment TzbBarStaticControl::GetTextAlignment() const
{
    TzbBarStatic* s = Static();
    return s ? s->Alignment() : taCenter;
}

// Peels the rectangle from outside in: indents filled with the background, then the border, then
// what remains goes to the virtual PaintInterior. On a vertical bar the left indent is at the top
// and the right one at the bottom.
void TzbBarStaticControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TzbBarStatic* s = Static();
    TCustomzbBarWindow* w = Window();
    if (r.width() <= 0 || !s || !w)
        return;
    QRect R = r;
    const bool vertical = pt == ptVert;
    if (const int g = s->LeftIndent(); g > 0) {
        QRect bout = vertical ? QRect(R.left(), R.top(), R.width(), g) : QRect(R.left(), R.top(), g, R.height());
        FillRect(p, bout, w->BkBrush());
        vertical ? R.setTop(R.top() + g) : R.setLeft(R.left() + g);
    }
    if (const int d = s->RightIndent(); d > 0) {
        QRect bout = vertical ? QRect(R.left(), RBas(R) - d, R.width(), d) : QRect(RDroite(R) - d, R.top(), d, R.height());
        FillRect(p, bout, w->BkBrush());
        vertical ? R.setBottom(R.bottom() - d) : R.setRight(R.right() - d);
    }
    if (s->BorderStyle() != sbsNone) {
        if (Flat()) {
            // The flat look nests one frame per border pixel, so the interior is the same size as
            // with the 3D edges.
            for (int i = 0; i < s->BorderWidth(); ++i) {
                FrameRect(p, R, QBrush(SysColor(sc::BtnShadow)));
                R.adjust(1, 1, -1, -1);
            }
        } else if (s->BorderStyle() == sbsBump) {
            // A bump is two edges, raised outside and sunken inside, with R shrunk by 1 after each
            // to match its BorderWidth of 2.
            DrawEdge(p, R, edge::RaisedInner, edge::Rect);
            R.adjust(1, 1, -1, -1);
            DrawEdge(p, R, edge::SunkenOuter, edge::Rect);
            R.adjust(1, 1, -1, -1);
        } else {
            const int bord = s->BorderStyle() == sbsLowered ? edge::SunkenOuter
                : s->BorderStyle() == sbsRaised                ? edge::RaisedInner
                                                               : edge::Etched;
            DrawEdge(p, R, bord, edge::Rect);
            const int b = s->BorderWidth();
            R.adjust(b, b, -b, -b);
        }
    }
    PaintInterior(p, R, pt);
}

void TzbBarStaticControl::PaintInterior(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    PaintStaticInterior(p, r, true, pt);
}

void TzbBarStaticControl::PaintStaticInterior(QPainter& p, QRect r, bool g, TzbBarPaintType pt)
{
    TzbBarStatic* s = Static();
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!s || !w || !m || r.isEmpty())
        return;
    const bool legende = s->ShowCaption() && !GetCaption().empty();
    QRect texte = r;
    int retrait;
    if (ImageExists()) {
        retrait = 2;
        QRect boite = r;
        if (pt == ptMenu) {
            // In a menu the glyph gets a square at the left as wide as the row is high, and the
            // rest is background. It takes the whole rectangle only when g is set and there is no
            // caption.
            if (!(g && !legende)) {
                boite = QRect(r.left(), r.top(), r.height(), r.height());
                texte.setLeft(RDroite(boite));
                FillRect(p, texte, w->BkBrush());
            }
        } else if (legende) {
            if (pt == ptHorz) {
                boite = QRect(r.left(), r.top(), m->ButtonWidth(), r.height());
                texte.setLeft(RDroite(boite));
            } else {
                boite = QRect(r.left(), r.top(), r.width(), m->ButtonHeight());
                texte.setTop(RBas(boite));
            }
            FillRect(p, texte, w->BkBrush());
        }
        DrawGlyph(p, boite, nullptr, pt, false, false, false, false, pt == ptMenu, false, false);
    } else {
        FillRect(p, r, w->BkBrush());
        // A quarter of the text height as margin; ContentLength reserves half of it, enough for
        // both ends.
        retrait = TextHeight() / 4;
    }
    if (!legende)
        return;
    const TAlignment a = GetTextAlignment();
    // Centred text needs no margin when g is set. With g false, a centred caption takes the else
    // branch and is inset at the right or bottom.
    if (!(g && a == taCenter)) {
        if (a == taLeftJustify)
            pt == ptVert ? texte.setTop(texte.top() + retrait) : texte.setLeft(texte.left() + retrait);
        else
            pt == ptVert ? texte.setBottom(texte.bottom() - retrait) : texte.setRight(texte.right() - retrait);
    }
    p.setFont(w->font());
    // The alignment is mapped by hand because TAlignment numbers right as 1 and centre as 2, while
    // centre is passed here as 1 and right as 2.
    DrawItemText(p, GetCaption(), Flat(), true, pt == ptVert, false, GetEnabled(),
                 a == taLeftJustify ? 0 : a == taRightJustify ? 2 : 1, texte);
}

// ---- TzbBarProgressControl ----

TzbBarProgressItem* TzbBarProgressControl::Progress() const
{
    return dynamic_cast<TzbBarProgressItem*>(TzbBarItemControl::Item());
}

int TzbBarProgressControl::GetSizeAlong() const
{
    TzbBarStatic* s = Static();
    const int base = TzbBarStaticControl::GetSizeAlong();
    if (s && s->Width() != 0)
        return base;
    // Room for the 150 pixel bar and its gap. With a fixed Width nothing is added, and BarRect
    // gives the bar what the content leaves.
    return base + 150 + 2 + (s && s->ShowCaption() ? 0 : 2);
}

QBrush TzbBarProgressControl::GetBarBrush() const
{
    return QBrush(SysColor(sc::Highlight));
}

QRect TzbBarProgressControl::BarRect(const QRect& L) const
{
    TzbBarProgressItem* s = Progress();
    TCustomzbBarWindow* w = Window();
    if (!s || !w)
        return QRect();
    const bool vertical = Vertical();
    const int bw = s->BorderWidth();
    const int e = vertical ? L.width() : L.height();
    // Two thirds of the inner thickness, made to leave an even remainder so the bar is centred: 22
    // pixels with a border of 1 give 13, raised to 14, with 4 on either side.
    int th = (e - 2 * bw) * 2 / 3;
    if ((e - th) % 2 != 0)
        ++th;
    int n;
    if (s->Width() == 0 && GetAlign() != iaClient) {
        n = 150;
    } else {
        int total = !w->IsToolbar() ? L.width() : GetAlign() == iaClient ? (vertical ? L.height() : L.width()) : s->Width();
        // Width 300 with a caption and a content length of 60 leaves 300 - 60 - 2 = 238. Content
        // longer than the item gives 0, and PaintInterior then draws no bar.
        n = std::max(0, total - ContentLength() - (s->ShowCaption() ? 2 : 4));
    }
    // The bar is anchored to the far end of the link, inside the border, right indent and a 2
    // pixel gap.
    const int d = bw + n + 2 + s->RightIndent();
    if (vertical)
        return QRect((L.left() + RDroite(L) - th) / 2, RBas(L) - d, th, n);
    return QRect(RDroite(L) - d, (L.top() + RBas(L) - th) / 2, n, th);
}

void TzbBarProgressControl::PaintInterior(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TzbBarProgressItem* s = Progress();
    TCustomzbBarWindow* w = Window();
    if (!s || !w)
        return;
    // Uses the full link rectangle, not r, because BarRect subtracts border and indent itself;
    // RepaintBars invalidates the same area.
    const QRect B = BarRect(w->GetItemRect(this));
    p.save();
    if (!B.isEmpty()) {
        // Cuts the bar out of the current clip, so the background and a long caption cannot paint
        // over it. The restore below must come before the bar is drawn, or this clip would hide
        // it.
        QRegion zone = p.hasClipping() ? p.clipRegion() : QRegion(r);
        p.setClipRegion(zone.subtracted(QRegion(B)));
    }
    PaintStaticInterior(p, r, false, pt);
    p.restore();
    if (B.isEmpty())
        return;
    const bool vertical = pt == ptVert;
    const int debut = vertical ? B.top() : B.left();
    const int longueur = vertical ? B.height() : B.width();
    const int epaisseur = vertical ? B.width() : B.height();
    // Kept inside the bar: the fill end of a wrong range never leaves it.
    const int64_t f = s->FilledLength(longueur);
    const int E = static_cast<int>(std::clamp<int64_t>(debut + f, debut, debut + longueur));
    auto bande = [&](int a, int b, const QBrush& brosse) {
        if (b <= a)
            return;
        FillRect(p, vertical ? QRect(B.left(), a, B.width(), b - a) : QRect(a, B.top(), b - a, B.height()), brosse);
    };
    if (s->Smooth()) {
        bande(debut, E, GetBarBrush());
    } else {
        // A bar 1 pixel thick would give blocks of 0, leaving only gaps, hence the minimum of 1.
        const int bloc = std::max(1, epaisseur * 2 / 3);
        // Blocks alternate with 2 pixel gaps, both cut at E. From 10 to 30 with blocks of 9:
        // filled 10..19, gap 19..21, filled 21..30, end coordinates excluded.
        for (int x = debut; x < E;) {
            const int e1 = std::min(x + bloc, E);
            bande(x, e1, GetBarBrush());
            const int e2 = std::min(e1 + 2, E);
            bande(e1, e2, w->BkBrush());
            x = e2;
        }
    }
    // The unfilled rest has to be painted here, since the clip kept the static background out of
    // the bar.
    bande(E, debut + longueur, w->BkBrush());
}

} // namespace toolbar
