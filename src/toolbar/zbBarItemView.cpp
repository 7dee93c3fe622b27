#include "toolbar/zbBarItemView.h"

#include <QFontMetrics>
#include <QPainter>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
int LargeurTexte(const QWidget* w, const std::string& s)
{
    QFontMetrics fm(w ? w->font() : zbBarFont());
    return fm.horizontalAdvance(QString::fromStdString(GetTextOf(s)));
}
const QImage& ImageVide()
{
    static const QImage vide;
    return vide;
}
} // namespace

// ============================================================================
// TzbBarItemView
// ============================================================================

TzbBarItemView::TzbBarItemView(TzbBarItemControl* self)
    : m_self(self), m_alive(std::make_shared<bool>(true)),
      m_window(dynamic_cast<TCustomzbBarWindow*>(self->Parent()))
{
}

TzbBarItemView::~TzbBarItemView()
{
    *m_alive = false;
    TzbBarManager* m = Manager();
    if (m && m->SelectedItem() == m_self)
        m->ClearSelectedItem();
    if (m_window)
        m_window->ForgetControl(m_self);
}

TCustomzbBarWindow* TzbBarItemView::Window() const
{
    return dynamic_cast<TCustomzbBarWindow*>(m_self->Parent());
}

bool TzbBarItemView::InMenu() const
{
    TCustomzbBarControl* p = m_self->Parent();
    return p && !p->IsToolbar();
}

void TzbBarItemView::Click(bool byMouse)
{
    if (!GetEnabled())
        return;
    auto vivant = m_alive;
    TCustomzbBarWindow* w = Window();
    ControlClick(byMouse);
    if (*vivant && BarWindowExists(w) && w->ItemExists(m_self))
        ControlUnclick(byMouse);
}

void TzbBarItemView::ControlActivate(bool)
{
    m_self->ControlActivate();
}

void TzbBarItemView::ControlInactivate(bool)
{
    m_self->ControlInactivate();
}

void TzbBarItemView::ControlUnclick(bool)
{
    TCustomzbBarWindow* w = Window();
    if (IsButtonControl() && InMenu())
        zbBarPlaySound(1);
    TzbBarItemLink* reel = Link() ? Link()->RealItemLink() : nullptr;
    TzbBarItemLink* propre = Link();
    TzbBarItem* item = Item();
    const bool peutCliquer = CanClicked();
    const bool ferme = IsDestroyOnClick();
    auto vivant = m_alive;
    if (ferme) {
        try {
            if (reel)
                reel->BringToTopInRecentList(true);
            if (propre && propre != reel)
                propre->BringToTopInRecentList(true);
        } catch (...) {
        }
    }
    const bool garderEnfonce = GetUnclickAfterDoing() && (!ferme || CanVisuallyPressed());
    if (garderEnfonce)
        m_self->SetPressed(true);
    TzbBarItemLink* lien = reel ? reel : propre;
    if (ferme && w)
        w->HideAll();
    if (peutCliquer && item) {
        item->SetClickItemLink(*vivant ? lien : nullptr);
        item->DirectClick();
        item->SetClickItemLink(nullptr);
    }
    if (garderEnfonce && *vivant && BarWindowExists(w))
        m_self->SetPressed(false);
}

std::string TzbBarItemView::GetCaption() const
{
    return Link() ? Link()->Caption() : std::string();
}

bool TzbBarItemView::GetEnabled() const
{
    return Link() && Item() && Item()->GetEnabled();
}

const QImage& TzbBarItemView::GetGlyph() const
{
    return Link() ? Link()->Glyph().Image() : ImageVide();
}

int TzbBarItemView::GetImageIndex() const
{
    return Item() ? Item()->ImageIndex() : -1;
}

const TCustomImageList* TzbBarItemView::GetImages() const
{
    return Manager() ? Manager()->Images() : nullptr;
}

std::string TzbBarItemView::GetHint() const
{
    return Item() ? Item()->Hint() : std::string();
}

TShortCut TzbBarItemView::GetShortCut() const
{
    return Item() ? Item()->ShortCut() : 0;
}

int TzbBarItemView::GetTextAreaOffset() const
{
    TCustomzbBarWindow* w = Window();
    if (!w || w->IsToolbar())
        return 0;
    return w->TextSize() + (Flat() ? 3 : 1);
}

bool TzbBarItemView::HasHint() const
{
    return !GetHint().empty() && OnToolbar() && Window();
}

bool TzbBarItemView::HasShadow() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->ChildrenHaveShadows();
}

bool TzbBarItemView::IsSelected() const
{
    TCustomzbBarControl* w = m_self->Parent();
    return w && w->SelectedControl() == m_self && (GetEnabled() || !m_selectedByMouse);
}

int TzbBarItemView::GetRealHeight() const
{
    auto* t = dynamic_cast<TzbBarControl*>(Window());
    if (t && GetAlign() == iaClient && t->GetVertical())
        return t->IsVertical() ? GetMinWidth() : GetMinHeight();
    return GetHeight();
}

int TzbBarItemView::GetRealWidth() const
{
    auto* t = dynamic_cast<TzbBarControl*>(Window());
    if (t && GetAlign() == iaClient && t->GetHorizontal())
        return GetMinWidth();
    return GetWidth();
}

TzbBarItemAlign TzbBarItemView::GetAlign() const
{
    TzbBarItemAlign a = Item() ? Item()->Align() : iaLeft;
    TCustomzbBarWindow* w = Window();
    if (a != iaLeft && (!w || !w->CanAlignControl(m_self)))
        return iaLeft;
    return a;
}

bool TzbBarItemView::Flat() const
{
    return Manager() && Manager()->Flat();
}

int TzbBarItemView::GetNormalItemHeightInSubMenu() const
{
    auto* m = dynamic_cast<TzbBarSubMenuControl*>(Window());
    return m ? m->NormalItemHeight() : 20;
}

bool TzbBarItemView::GetUnclickAfterDoing() const
{
    if (auto* b = dynamic_cast<TzbBarButton*>(Item()))
        return b->UnclickAfterDoing();
    return true;
}

bool TzbBarItemView::CanVisuallyPressed() const
{
    TCustomzbBarWindow* w = Window();
    return w && !w->HideOnClick();
}

bool TzbBarItemView::ImageIndexLinked() const
{
    const TCustomImageList* im = GetImages();
    int i = GetImageIndex();
    return im && i >= 0 && i < im->Count();
}

bool TzbBarItemView::ImageExists() const
{
    const QImage& g = GetGlyph();
    return (!g.isNull() && g.width() > 0 && g.height() > 0) || ImageIndexLinked();
}

bool TzbBarItemView::MousePressed() const
{
    TCustomzbBarWindow* w = Window();
    if (!w || !GetEnabled() || !zbBarLeftButtonPressed())
        return false;
    return w->GetItemRect(m_self).contains(w->GlobalToClient(QCursor::pos()));
}

// ---- Painting ----

void TzbBarItemView::DrawGlyph(QPainter& p, const QRect& r, const QRect* fullRect, TzbBarPaintType pt, bool noImage,
                               bool selected, bool down, bool pressed, bool menuBackground, bool keepSize, bool owner)
{
    TzbBarManager* m = Manager();
    QRect cellule = r;
    if (!keepSize && m) {
        if (pt == ptHorz)
            cellule.setWidth(m->ButtonWidth());
        else if (pt == ptVert)
            cellule.setHeight(m->ButtonHeight());
    }
    QRect image;
    const bool avecImage = !noImage && ImageExists();
    if (avecImage) {
        const QImage& g = GetGlyph();
        int w, h;
        if (!g.isNull() && g.width() > 0) {
            w = g.width();
            h = g.height();
        } else {
            w = GetImages()->Width();
            h = GetImages()->Height();
        }
        if (pt == ptMenu && m && m->StretchGlyphs()) {
            int n = GetNormalItemHeightInSubMenu();
            w = zbBarMulDiv(w, keepSize ? cellule.height() : cellule.width(), n);
            h = zbBarMulDiv(h, cellule.height(), n);
        } else if (pt != ptMenu && m && m->LargeIcons()) {
            w *= 2;
            h *= 2;
        }
        int x = cellule.left() + (cellule.width() - w) / 2;
        int y = cellule.top() + (cellule.height() - h) / 2;
        if (!Flat()) {
            if (down) {
                ++x;
                ++y;
            }
            if (pressed) {
                ++x;
                ++y;
            }
        }
        image = QRect(x, y, w, h);
    }
    DrawGlyphAndBkgnd(p, fullRect ? *fullRect : cellule, image, !avecImage, selected, down, pressed, menuBackground,
                      owner, pt);
}

void TzbBarItemView::DrawGlyphAndBkgnd(QPainter& p, const QRect& r, const QRect& glyphRect, bool noImage,
                                       bool selected, bool down, bool pressed, bool menuBackground, bool owner,
                                       TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return;
    const bool flat = Flat();
    const bool enabled = GetEnabled();
    QBrush brosse;
    if (flat) {
        if (selected && (down || pressed))
            brosse = down && owner ? w->GetBarControlOwnerBrush() : w->GetToolbarDownedSelBrush();
        else if (selected)
            brosse = w->GetToolbarSelBrush();
        else if (down)
            brosse = w->GetToolbarDownedBrush();
        else if (pt != ptMenu || menuBackground)
            brosse = w->BkBrush();
        else
            brosse = QBrush(zbBarColor(m->FlatToolbarsColor()));
    } else {
        if (down && enabled)
            brosse = selected ? w->GetToolbarDownedSelBrush() : w->GetToolbarDownedBrush();
        else if (selected && noImage && pt == ptMenu && !down)
            brosse = w->GetToolbarSelBrush();
        else
            brosse = w->BkBrush();
    }
    const int gw = noImage ? m->GlyphSize() : glyphRect.width();
    const int gh = noImage ? m->GlyphSize() : glyphRect.height();
    const bool place = r.width() >= gw + 2 && r.height() >= gh + 2;
    const QRect dedans = place ? r.adjusted(1, 1, -1, -1) : r;
    if (noImage) {
        FillRect(p, dedans, brosse);
        if (pt == ptMenu && down) {
            int u = QFontInfo(w->font()).pointSize() < 16 ? 1 : 2;
            int x = dedans.left() + (dedans.width() - 9 * u) / 2;
            int y = dedans.top() + (dedans.height() - 7 * u) / 2;
            DrawCheckMark(p, x, y, u, enabled, flat);
        }
    } else {
        TransparentDraw(p, brosse, dedans, glyphRect, GetGlyph(), GetImages(), GetImageIndex(), enabled, false, flat,
                        selected, down, pressed, m->ImageListBkColor());
    }
    if (down || (selected && (pt != ptMenu || (!noImage && !flat)))) {
        if (!flat)
            DrawEdge(p, r, down || pressed ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
        else if (down && owner && GetOwnedBarControl())
            w->DrawBarControlOwnerBorder(p, r);
        else
            FrameFlatSelRect(p, r);
    } else if (place) {
        FrameRect(p, r, brosse);
    }
}

void TzbBarItemView::DrawGlyphAndTextInSubMenu(QPainter& p, QRect r, bool down, bool showGlyph, bool selected)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return;
    const bool flat = Flat();
    const QBrush colonne(zbBarColor(m->FlatToolbarsColor()));
    if (flat) {
        if (!selected) {
            const int finColonne = r.left() + r.height() + 1;
            QRect c = RectLTRB(r.left(), r.top(), std::min(finColonne, RDroite(r)), RBas(r));
            FillRect(p, QRect(c.left(), c.top(), c.width(), 1), colonne);
            FillRect(p, QRect(c.left(), RBas(c) - 1, c.width(), 1), colonne);
            FillRect(p, QRect(c.left(), c.top(), 1, c.height()), colonne);
            QRect reste = RectLTRB(finColonne, r.top(), RDroite(r), RBas(r));
            FillRect(p, QRect(reste.left(), reste.top(), reste.width(), 1), w->BkBrush());
            FillRect(p, QRect(reste.left(), RBas(reste) - 1, reste.width(), 1), w->BkBrush());
            FillRect(p, QRect(RDroite(reste) - 1, reste.top(), 1, reste.height()), w->BkBrush());
        } else {
            FrameFlatSelRect(p, r);
        }
        r.adjust(1, 1, -1, -1);
    }
    const QRect cellule(r.left(), r.top(), r.height(), r.height());
    const bool image = ImageExists() && showGlyph;
    DrawGlyph(p, cellule, nullptr, ptMenu, !image, selected, down, false, false, false, false);
    const int ecart = flat ? 2 : 1;
    QBrush b;
    if (selected && (flat || (!image && !down)))
        b = w->GetToolbarSelBrush();
    else if (flat)
        b = colonne;
    else
        b = w->BkBrush();
    FillRect(p, RectLTRB(RDroite(cellule), r.top(), RDroite(cellule) + ecart, RBas(r)), b);
    QRect reste = RectLTRB(RDroite(cellule) + ecart, r.top(), RDroite(r), RBas(r));
    FillRect(p, reste, selected ? w->GetToolbarSelBrush() : w->BkBrush());
    reste.setLeft(reste.left() + (flat ? 8 : 2));
    DrawItemText(p, GetCaption(), flat, false, false, selected, GetEnabled(), 0, reste);
}

void TzbBarItemView::DrawLowered(QPainter& p, QRect& r)
{
    if (Flat())
        FrameRect(p, r, SysColor(sc::BtnShadow));
    else
        DrawEdge(p, r, edge::SunkenOuter, edge::Rect);
    r.adjust(1, 1, -1, -1);
}

void TzbBarItemView::FrameAndFillRect(QPainter& p, QRect& r, bool sunken, bool selected)
{
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    QBrush remplissage = w->BkBrush();
    if (!selected)
        FrameRect(p, r, w->BkBrush());
    else if (Flat()) {
        FrameFlatSelRect(p, r);
        remplissage = w->GetToolbarSelBrush();
    } else
        DrawEdge(p, r, sunken ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
    r.adjust(1, 1, -1, -1);
    FillRect(p, r, remplissage);
}

// ============================================================================
// TzbBarButtonView
// ============================================================================

TzbBarButtonView::TzbBarButtonView(TzbBarItemLink* link) : TzbBarButtonControl(link), TzbBarItemView(this) {}

TzbBarButtonView::~TzbBarButtonView()
{
    if (m_droppedDown)
        if (TzbBarButton* b = Button(); b && b->DropDownMenu())
            if (TCustomzbBarControl* menu = b->DropDownMenu()->SubMenuControl())
                if (auto* mw = dynamic_cast<TzbBarSubMenuControl*>(menu))
                    mw->m_dropDownButton = nullptr;
}

TzbBarButton* TzbBarButtonView::Button() const
{
    return dynamic_cast<TzbBarButton*>(TzbBarButtonControl::Item());
}

TzbBarButtonStyle TzbBarButtonView::GetButtonStyle() const
{
    TzbBarButton* b = Button();
    return b ? b->ButtonStyle() : bsDefault;
}

bool TzbBarButtonView::GetDown() const
{
    TzbBarButton* b = Button();
    return b && b->Down();
}

bool TzbBarButtonView::GetDropDownEnabled() const
{
    TzbBarButton* b = Button();
    return b && b->DropDownEnabled();
}

bool TzbBarButtonView::GetLowered() const
{
    TzbBarButton* b = Button();
    return b && b->Lowered();
}

TCustomzbBarWindow* TzbBarButtonView::GetDropDownMenuControl() const
{
    TzbBarButton* b = Button();
    if (!b || !b->DropDownMenu())
        return nullptr;
    return dynamic_cast<TCustomzbBarWindow*>(b->DropDownMenu()->SubMenuControl());
}

bool TzbBarButtonView::GetDroppedDownFlat() const
{
    return Flat() && m_droppedDown && GetDropDownMenuControl();
}

bool TzbBarButtonView::MouseOverArrow() const
{
    if (GetButtonStyle() != bsDropDown)
        return false;
    TCustomzbBarWindow* w = Window();
    if (!w)
        return false;
    QRect r = w->GetItemRect(this);
    QPoint c = w->GlobalToClient(QCursor::pos());
    return r.contains(c) && c.x() >= RDroite(r) - ArrowWidth();
}

bool TzbBarButtonView::ArrowPressed() const
{
    return MousePressed() && MouseOverArrow();
}

bool TzbBarButtonView::IsFlatTextSelected(bool pressed) const
{
    return Flat() && (pressed || (GetDown() && IsSelected()));
}

int TzbBarButtonView::ArrowWidth() const
{
    TCustomzbBarWindow* w = Window();
    if (w && !w->IsToolbar())
        return w->MenuArrowWidth();
    return Manager() ? Manager()->RealButtonArrowWidth() : 11;
}

int TzbBarButtonView::GetDefaultHeight() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return 0;
    int h = w->TextSize();
    if (w->IsToolbar()) {
        TzbBarPaintStyle ps = GetPaintStyle();
        int bouton = w->IsVertical() ? m->ButtonWidth() : m->ButtonHeight();
        if (ps == psCaption || ps == psCaptionGlyph)
            h = std::max(h, bouton);
        else
            h = bouton;
    } else if (Flat()) {
        h = w->TextSize() + 2;
    }
    if (GetLowered())
        h += 2;
    return h;
}

int TzbBarButtonView::GetDefaultWidth() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (!w || !m)
        return 0;
    int largeur;
    if (!w->IsToolbar()) {
        largeur = LargeurTexte(w, GetCaption()) + 2 * w->TextSize() + 6;
        if (TShortCut sc = GetShortCut())
            largeur += LargeurTexte(w, ShortCutToText(sc)) + w->TextSize() - 6;
        if (Flat())
            largeur += 9;
    } else {
        TzbBarPaintStyle ps = GetPaintStyle();
        if (ps == psCaption)
            largeur = LargeurTexte(w, GetCaption()) + QFontInfo(w->font()).pixelSize();
        else if (ps == psCaptionGlyph)
            largeur = LargeurTexte(w, GetCaption()) + (w->IsVertical() ? m->ButtonHeight() : m->ButtonWidth());
        else
            largeur = m->ButtonWidth();
    }
    if (GetLowered())
        largeur += 2;
    return largeur;
}

int TzbBarButtonView::GetHeight() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarPaintStyle ps = GetPaintStyle();
    if (w && w->IsToolbar() && w->IsVertical() && (ps == psCaption || ps == psCaptionGlyph))
        return GetDefaultWidth();
    return GetDefaultHeight();
}

int TzbBarButtonView::GetWidth() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarPaintStyle ps = GetPaintStyle();
    int largeur = (w && w->IsToolbar() && w->IsVertical() && (ps == psCaption || ps == psCaptionGlyph))
        ? GetDefaultHeight()
        : GetDefaultWidth();
    if (w && w->IsToolbar() && GetButtonStyle() == bsDropDown)
        largeur += ArrowWidth();
    return largeur;
}

void TzbBarButtonView::ControlClick(bool byMouse)
{
    if (GetButtonStyle() == bsDropDown && (byMouse ? ArrowPressed() : false)) {
        DoDropDown(byMouse);
        return;
    }
    if (OnToolbar() || GetButtonStyle() == bsDropDown)
        TzbBarItemView::Repaint();
}

void TzbBarButtonView::ControlUnclick(bool byMouse)
{
    if (m_droppedDown)
        return;
    if (GetButtonStyle() == bsChecked)
        if (TzbBarButton* b = Button())
            b->SetDown(!b->Down());
    ControlInactivate(false);
    TzbBarItemView::ControlUnclick(byMouse);
}

void TzbBarButtonView::ControlInactivate(bool immediately)
{
    TzbBarItemView::ControlInactivate(immediately);
    if (m_droppedDown && GetButtonStyle() == bsDropDown)
        if (auto* menu = dynamic_cast<TzbBarSubMenuControl*>(GetDropDownMenuControl()))
            menu->Hide();
}

void TzbBarButtonView::KeyDown(uint16_t key)
{
    if (key == vk::Up || key == vk::Right || key == vk::Down)
        DoDropDown(false);
}

bool TzbBarButtonView::WantsKey(uint16_t key) const
{
    if (GetButtonStyle() != bsDropDown)
        return false;
    if (OnToolbar())
        return key == vk::Up || key == vk::Down;
    return key == vk::Right;
}

bool TzbBarButtonView::DrawSelected() const
{
    TCustomzbBarWindow* w = Window();
    if (w && w->IsCustomizing())
        return Pressed();
    return IsSelected();
}

bool TzbBarButtonView::IsDestroyOnClick() const
{
    if (OnToolbar())
        return true;
    TzbBarButton* b = Button();
    return !b || b->CloseSubMenuOnClick();
}

void TzbBarButtonView::GlyphChanged()
{
    if (Link() && Link()->PaintStyle() != psStandard)
        TzbBarItemView::Repaint();
    else
        RepaintBar();
}

void TzbBarButtonView::DoDropDown(bool byMouse)
{
    TzbBarButton* b = Button();
    if (m_droppedDown || !GetEnabled() || !GetDropDownEnabled() || !b || !b->DropDownMenu())
        return;
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    m_droppedDown = true;
    if (!Active())
        TzbBarButtonControl::ControlActivate();
    TzbBarItemView::Repaint();
    QRect r = w->GetItemRect(this);
    auto* t = dynamic_cast<TzbBarControl*>(w);
    QPoint ancre;
    int largeur = 0, hauteur = 0;
    if (!w->IsToolbar() || (t && t->IsRealVertical())) {
        int bord = (!Flat() || !w->IsToolbar()) ? (Flat() ? 2 : 3) : 0;
        ancre = QPoint(RDroite(r), r.top() - bord);
        largeur = r.width();
    } else {
        ancre = QPoint(r.left(), RBas(r));
        hauteur = r.height();
    }
    ancre = w->ClientToGlobal(ancre);
    TzbBarPopupMenu* menu = b->DropDownMenu();
    QRect exclusion = HasShadow() ? w->GetItemScreenRect(this) : QRect();
    auto vivant = m_alive;
    const bool sansBoucle = menu->DontUseMessageLoop;
    menu->DontUseMessageLoop = true;
    menu->SetDropDownButton(b);
    menu->PopupEx(ancre.x(), ancre.y(), largeur, hauteur, byMouse, exclusion);
    menu->SetDropDownButton(nullptr);
    menu->DontUseMessageLoop = sansBoucle;
    if (!*vivant)
        return;
    if (auto* mw = dynamic_cast<TzbBarSubMenuControl*>(menu->SubMenuControl())) {
        mw->m_dropDownButton = this;
        if (!byMouse)
            if (TzbBarItemLink* premier = mw->ItemLinks()->First(); premier && premier->Control())
                mw->SetKeySelectedItem(premier->Control());
    } else {
        m_droppedDown = false;
    }
    if (Flat())
        TzbBarItemView::Repaint();
}

void TzbBarButtonView::DoCloseUp()
{
    if (m_droppedDown)
        m_droppedDown = false;
}

void TzbBarButtonView::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    if (r.isEmpty() || !w || !m)
        return;
    QRect R = r;
    if (GetLowered())
        DrawLowered(p, R);
    const TzbBarPaintStyle ps = GetPaintStyle();
    const bool dropDown = GetButtonStyle() == bsDropDown;
    if (pt == ptMenu) {
        const bool selection = DrawSelected();
        DrawGlyphAndTextInSubMenu(p, R, GetDown(), ps == psStandard || ps == psCaptionGlyph, selection);
        if (TShortCut sc = GetShortCut()) {
            QRect t = R.adjusted(0, 0, -(R.height() + 5), 0);
            DrawItemText(p, ShortCutToText(sc), Flat(), false, false, selection, GetEnabled(), 2, t);
        }
        if (dropDown)
            DrawArrow(p, R, selection, pt);
        return;
    }
    QRect R1 = R;
    if (dropDown)
        R1.setWidth(R1.width() - ArrowWidth());
    const bool selection = DrawSelected();
    const bool tenu = w->ClickedControl() == this && w->MouseOverClickedControl();
    const bool enfonce = (selection && w->IsActive() && tenu && !MouseOverArrow() && !m_droppedDown)
        || (Pressed() && GetButtonStyle() != bsChecked);
    const bool enBas = GetDown() || (m_droppedDown && Flat());
    const QRect* plein = nullptr;
    if (m_droppedDown && Flat())
        plein = &R;
    else if (ps == psCaption || ps == psCaptionGlyph)
        plein = &R1;
    DrawGlyph(p, R1, plein, pt, ps == psCaption, selection, enBas, enfonce, false, false, dropDown);
    if (ps == psCaption || ps == psCaptionGlyph) {
        QRect t = R1;
        if (ps == psCaption)
            t.setLeft(t.left() + QFontInfo(w->font()).pixelSize() / 2);
        else
            t.setLeft(t.left() + (pt == ptVert ? m->ButtonHeight() : m->ButtonWidth()));
        if (!Flat()) {
            if (GetDown())
                t.translate(1, 1);
            if (enfonce)
                t.translate(1, 1);
        }
        DrawItemText(p, GetCaption(), !IsFlatTextSelected(enfonce), false, pt == ptVert, IsFlatTextSelected(enfonce),
                     GetEnabled(), 0, t);
    }
    if (dropDown)
        DrawArrow(p, R, selection, pt);
}

void TzbBarButtonView::DrawArrow(QPainter& p, const QRect& r, bool selected, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    QRect zone = RectLTRB(RDroite(r) - ArrowWidth(), r.top(), RDroite(r), RBas(r));
    const bool flat = Flat();
    const bool menu = pt == ptMenu;
    QBrush brosse = w->BkBrush();
    bool texteSel = false;
    if (flat && selected) {
        if (GetDown() || m_droppedDown) {
            brosse = w->GetToolbarDownedSelBrush();
            texteSel = true;
        } else {
            brosse = w->GetToolbarSelBrush();
        }
    }
    if (flat) {
        if (!menu)
            zone.setLeft(zone.left() - 1);
        if (!(m_droppedDown && !menu)) {
            if (!selected && !menu)
                FrameRect(p, zone, w->BkBrush());
            else if (selected)
                FrameFlatSelRect(p, zone);
            else
                FrameRect(p, zone, SysColor(sc::BtnShadow));
            FillRect(p, zone.adjusted(1, 1, -1, -1), brosse);
        }
    } else {
        FillRect(p, zone, brosse);
        if (selected)
            DrawEdge(p, zone, m_droppedDown ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
        else if (menu)
            DrawEdge(p, QRect(zone.left(), zone.top(), 2, zone.height()), edge::Etched, edge::Left | edge::Right);
    }
    const bool actif = GetEnabled() && GetDropDownEnabled();
    QRect a = zone;
    if (!flat && m_droppedDown && (menu || zone.width() > 9))
        a.translate(1, 1);
    if (menu)
        DrawLargeItemArrow(p, a, false, w->MenuArrowHeight(), texteSel, actif, flat);
    else
        DrawItemArrow(p, a, true, actif, texteSel, flat);
}

// ============================================================================
// TzbBarSubItemView
// ============================================================================

namespace {
struct Attente {
    TzbBarSubItemView* controle = nullptr;
    bool ouvrir = false;
    std::unique_ptr<TzbBarTimer> minuterie;
};
Attente& EnAttente()
{
    static Attente a;
    return a;
}
void TopAttente()
{
    Attente& a = EnAttente();
    a.minuterie->Stop();
    TzbBarSubItemView* c = a.controle;
    bool ouvrir = a.ouvrir;
    a.controle = nullptr;
    if (!c)
        return;
    try {
        if (ouvrir)
            c->ControlActivate(true);
        else
            c->ControlInactivate(true);
    } catch (...) {
    }
}
void Attendre(TzbBarSubItemView* c, bool ouvrir)
{
    Attente& a = EnAttente();
    if (!a.minuterie)
        a.minuterie = std::make_unique<TzbBarTimer>(TopAttente);
    a.controle = c;
    a.ouvrir = ouvrir;
    a.minuterie->Start(400);
}
} // namespace

void TzbBarSubItemView::CancelPending(TzbBarSubItemView* c)
{
    Attente& a = EnAttente();
    if (a.controle && (!c || a.controle == c)) {
        a.controle = nullptr;
        if (a.minuterie)
            a.minuterie->Stop();
    }
}

TzbBarSubItemView* TzbBarSubItemView::PendingControl()
{
    return EnAttente().controle;
}

void TzbBarSubItemView::FreePendingTimer()
{
    Attente& a = EnAttente();
    a.controle = nullptr;
    a.minuterie.reset();
}

TzbBarSubItemView::TzbBarSubItemView(TzbBarItemLink* link) : TzbBarSubItemControl(link), TzbBarItemView(this) {}

TzbBarSubItemView::~TzbBarSubItemView()
{
    CancelPending(this);
    TzbBarItem* item = TzbBarSubItemControl::Item();
    if (item && !item->IsDestroying())
        if (TzbBarSubMenuControl* menu = GetSubMenuControl(); menu && menu->m_subItem == this) {
            menu->m_subItem = nullptr;
            menu->Hide();
        }
}

TCustomzbBarSubItem* TzbBarSubItemView::SubItem() const
{
    return dynamic_cast<TCustomzbBarSubItem*>(TzbBarSubItemControl::Item());
}

TzbBarSubMenuControl* TzbBarSubItemView::GetSubMenuControl() const
{
    TCustomzbBarSubItem* s = SubItem();
    if (!s || !s->ItemLinks())
        return nullptr;
    auto* m = dynamic_cast<TzbBarSubMenuControl*>(s->ItemLinks()->BarControl());
    return BarWindowExists(m) ? m : nullptr;
}

TzbBarSubMenuControl* TzbBarSubItemView::CreateSubMenuControl()
{
    TCustomzbBarSubItem* s = SubItem();
    if (!s)
        return nullptr;
    return dynamic_cast<TzbBarSubMenuControl*>(s->ItemLinks()->CreateBarControl());
}

TCustomzbBarWindow* TzbBarSubItemView::GetOwnedBarControl() const
{
    TzbBarSubMenuControl* m = GetSubMenuControl();
    return m && m->m_subItem == this ? m : nullptr;
}

int TzbBarSubItemView::GetDefaultHeight() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    TCustomzbBarSubItem* s = SubItem();
    if (!w || !m || !s)
        return 0;
    if (!w->IsToolbar())
        return w->TextSize() + (Flat() ? 2 : 0);
    const bool image = ImageExists();
    int h = 0;
    if (image || !s->ShowCaption())
        h = w->IsVertical() ? m->ButtonWidth() : m->ButtonHeight();
    if (!image || s->ShowCaption())
        h = std::max(h, w->TextSize());
    return h;
}

int TzbBarSubItemView::GetDefaultWidth() const
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    TCustomzbBarSubItem* s = SubItem();
    if (!w || !m || !s)
        return 0;
    const int texte = LargeurTexte(w, DisplayCaption());
    if (!w->IsToolbar())
        return texte + 2 * w->TextSize() + 3 + (Flat() ? 9 : 0);
    auto* t = dynamic_cast<TzbBarControl*>(w);
    const bool menuPrincipal = t && t->IsMainMenu();
    const int decalage = Flat() && menuPrincipal ? 8 : QFontMetrics(w->font()).height() / 2;
    const bool image = ImageExists();
    int largeur;
    if (image || !s->ShowCaption())
        largeur = (s->ShowCaption() ? texte : 0) + (w->IsVertical() ? m->ButtonHeight() : m->ButtonWidth()) + 4;
    else
        largeur = texte + 2 * decalage;
    if (!menuPrincipal)
        largeur += w->TextSize() / 2;
    return largeur;
}

int TzbBarSubItemView::GetHeight() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->IsToolbar() && w->IsVertical() ? GetDefaultWidth() : GetDefaultHeight();
}

int TzbBarSubItemView::GetWidth() const
{
    TCustomzbBarWindow* w = Window();
    return w && w->IsToolbar() && w->IsVertical() ? GetDefaultHeight() : GetDefaultWidth();
}

void TzbBarSubItemView::ControlActivate(bool immediately)
{
    if (!HasSubMenu())
        return;
    TzbBarItem* item = TzbBarSubItemControl::Item();
    if (!item)
        return;
    if (GetSubMenuControl()) {
        TzbBarItemLink* cur = item->CurItemLink();
        if (!cur || cur == Link()) {
            CancelPending(this);
            return;
        }
        if (auto* autre = dynamic_cast<TzbBarSubItemView*>(cur->Control()))
            autre->ControlInactivate(true);
    }
    TzbBarSubItemControl::ControlActivate();
    const bool customizing = Manager() && Manager()->IsCustomizing();
    if (!GetEnabled() && !customizing)
        return;
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    if (w->IsToolbar()) {
        if (!customizing && !w->IsActive())
            return;
        immediately = true;
    }
    if (!immediately && !customizing) {
        TzbBarSubItemView* attente = PendingControl();
        if (attente && attente != this && attente->Window() != w) {
            try {
                attente->ControlInactivate(true);
            } catch (...) {
            }
        }
        Attendre(this, true);
        return;
    }
    OpenImmediately();
}

void TzbBarSubItemView::OpenImmediately()
{
    TCustomzbBarSubItem* s = SubItem();
    TCustomzbBarWindow* w = Window();
    if (!s || !w || GetSubMenuControl())
        return;
    CancelPending(this);
    auto vivant = m_alive;
    if (auto* si = dynamic_cast<TzbBarSubItem*>(s); si && si->OnPopup)
        si->OnPopup(si);
    if (!*vivant)
        return;
    s->DirectClick();
    if (!*vivant || !BarWindowExists(w))
        return;
    TzbBarSubMenuControl* menu = CreateSubMenuControl();
    if (!menu)
        return;
    if (HasShadow())
        menu->SetOwnerBounds(w->GetItemScreenRect(this));
    const QRect r = w->GetItemRect(this);
    auto* t = dynamic_cast<TzbBarControl*>(w);
    QPoint pos;
    if (!w->IsToolbar()) {
        auto* parent = dynamic_cast<TzbBarSubMenuControl*>(w);
        pos = QPoint(RDroite(r), r.top() - (parent ? parent->GetBorderSize() : 0));
        menu->OwnerWidth = r.width();
    } else if (t && t->IsRealVertical()) {
        pos = QPoint(RDroite(r), r.top());
        menu->OwnerWidth = r.width();
    } else {
        pos = QPoint(r.left(), RBas(r));
        menu->OwnerHeight = r.height();
    }
    menu->m_subItem = this;
    menu->SetPosition(w->ClientToGlobal(pos));
    w->SetChildBar(menu);
    menu->SetParentWindow(w);
    if (w->IsToolbar())
        TzbBarItemView::Repaint();
    menu->m_animate = m_showAnimation;
    m_showAnimation = false;
    menu->Show();
    if (*vivant && Flat())
        TzbBarItemView::Repaint();
}

void TzbBarSubItemView::ControlInactivate(bool immediately)
{
    if (!HasSubMenu())
        return;
    TCustomzbBarWindow* w = Window();
    const bool customizing = Manager() && Manager()->IsCustomizing();
    if (w && !w->IsToolbar() && !immediately && !PendingControl() && BarWindowExists(w) && !w->IsDestroying()
        && !customizing) {
        Attendre(this, false);
        return;
    }
    CloseImmediately();
}

void TzbBarSubItemView::CloseImmediately()
{
    TzbBarSubMenuControl* menu = GetSubMenuControl();
    if (menu && menu->m_subItem != this)
        menu = nullptr;
    if (menu)
        menu->m_subItem = nullptr;
    TzbBarSubItemControl::ControlInactivate();
    CancelPending(this);
    auto vivant = m_alive;
    if (menu)
        menu->Hide();
    if (!*vivant)
        return;
    TCustomzbBarWindow* w = Window();
    if (w && w->IsToolbar())
        TzbBarItemView::Repaint();
    if (menu)
        if (auto* si = dynamic_cast<TzbBarSubItem*>(SubItem()); si && si->OnCloseUp)
            si->OnCloseUp(si);
}

void TzbBarSubItemView::ControlClick(bool byMouse)
{
    TCustomzbBarWindow* w = Window();
    const bool customizing = Manager() && Manager()->IsCustomizing();
    if (GetOwnedBarControl()) {
        if (customizing || (Manager() && Manager()->Style() == bmsStandard))
            ControlInactivate(true);
        return;
    }
    auto vivant = m_alive;
    ControlActivate(true);
    if (!*vivant || byMouse)
        return;
    if (TzbBarSubMenuControl* menu = GetSubMenuControl(); menu && w)
        if (TzbBarItemLink* premier = menu->ItemLinks()->First(); premier && premier->Control())
            menu->SetKeySelectedItem(premier->Control());
}

void TzbBarSubItemView::KeyDown(uint16_t key)
{
    if (key == vk::Right)
        Click(false);
}

bool TzbBarSubItemView::WantsKey(uint16_t key) const
{
    return key == vk::Right && InMenu();
}

void TzbBarSubItemView::GlyphChanged()
{
    RepaintBar();
}

void TzbBarSubItemView::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    TCustomzbBarWindow* w = Window();
    TzbBarManager* m = Manager();
    TCustomzbBarSubItem* s = SubItem();
    if (r.isEmpty() || !w || !m || !s)
        return;
    const bool selection = DrawSelected();
    if (pt == ptMenu) {
        DrawGlyphAndTextInSubMenu(p, r, false, true, selection);
        int h = w->MenuArrowHeight();
        int x = RDroite(r) - w->TextSize() + h;
        DrawLargeItemArrow(p, RectLTRB(x - h / 2, r.top(), x + h / 2 + 1, RBas(r)), false, h, selection && !Flat(),
                           GetEnabled(), Flat());
        return;
    }
    auto* t = dynamic_cast<TzbBarControl*>(w);
    const bool menuPrincipal = t && t->IsMainMenu();
    const bool ouvert = GetOwnedBarControl() != nullptr;
    const bool image = ImageExists();
    DrawGlyph(p, r, &r, pt, !image, selection, ouvert, false, false, false, true);
    QRect texte = r;
    const int decalage = Flat() && menuPrincipal ? 8 : QFontMetrics(w->font()).height() / 2;
    if (image || !s->ShowCaption())
        texte.setLeft(r.left() + (pt == ptVert ? m->ButtonHeight() : m->ButtonWidth()));
    else
        texte.setLeft(r.left() + decalage);
    if (ouvert && !Flat())
        texte.translate(1, 1);
    if (!menuPrincipal)
        texte.setRight(texte.right() - w->TextSize() / 2);
    if (s->ShowCaption())
        DrawItemText(p, DisplayCaption(), true, false, pt == ptVert, false, GetEnabled(), 0, texte);
    if (!menuPrincipal) {
        QRect fleche = RectLTRB(RDroite(r) - w->TextSize() / 2 - 4, r.top(), RDroite(r), RBas(r));
        DrawItemArrow(p, fleche, true, GetEnabled(), false, Flat());
    }
}

// ============================================================================
// TzbBarContainerItemControl
// ============================================================================

TzbBarSubMenuControl* TzbBarContainerItemControl::CreateSubMenuControl()
{
    auto* c = dynamic_cast<TCustomzbBarContainerItem*>(SubItem());
    TCustomzbBarWindow* w = Window();
    if (!c || !w)
        return nullptr;
    if (w->IsToolbar() && !w->IsCustomizing()) {
        c->AddListedItemLinks(c->ItemLinks(), 0, Link(), true);
        auto* menu = dynamic_cast<TzbBarSubMenuControl*>(c->ItemLinks()->CreateBarControl());
        if (menu)
            menu->m_containerItem = c;
        return menu;
    }
    return TzbBarSubItemView::CreateSubMenuControl();
}

bool TzbBarContainerItemControl::IsExpandable() const
{
    return !(Manager() && Manager()->IsCustomizing());
}

std::string TzbBarContainerItemControl::DisplayCaption() const
{
    auto* c = dynamic_cast<TCustomzbBarContainerItem*>(SubItem());
    if (OnToolbar() || !c || !c->HideWhenRun())
        return GetCaption();
    return "(" + GetCaption() + ")";
}

void TzbBarContainerItemControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType pt)
{
    if (pt == ptMenu) {
        DrawGlyphAndTextInSubMenu(p, r, false, true, false);
        return;
    }
    TzbBarSubItemView::Paint(p, r, pt);
}

} // namespace toolbar
