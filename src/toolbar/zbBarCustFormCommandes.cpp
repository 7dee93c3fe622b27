// The " Commandes " page of the customizing form: the categories, their commands
// drawn as they look on a bar, the description, and the drag of a command onto a bar.
#include <algorithm>

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>

#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarCombo.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarCustLists.h"
#include "toolbar/zbBarEdit.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

// Lists the visible categories and the commands of the chosen one, draws each command as it looks
// on a bar, and starts the drag of one onto a bar. CategoryClick refills the command list; each
// row keeps its item's address, from which painting, description and drag all work. DrawItem sends
// edits and other items to separate painters, which share their colours and follow the manager's
// flat setting. Press, keys and focus each end in CommandClick, which updates the description.
// While m_activating is set, the rule that selects the first row on focus waits for the click that
// activated the form.
constexpr int HauteurLigne = 22;
constexpr int RoleItem = Qt::UserRole + 1;

// fondNonChoisi stays the unselected background even on a selected row, for the parts that do not
// take the highlight.
struct Couleurs {
    QColor texte, fond, fondNonChoisi;
};

// A null manager counts as not flat, so m is read only in the flat case. A flat selection keeps
// the normal text colour and changes only the background.
Couleurs CouleursLigne(const TzbBarManager* m, bool selected)
{
    const bool flat = m && m->Flat();
    Couleurs c;
    c.fondNonChoisi = flat ? SysColor(sc::WindowColor) : SysColor(sc::BtnFace);
    if (!selected) {
        c.texte = SysColor(sc::BtnText);
        c.fond = c.fondNonChoisi;
    } else if (flat) {
        c.texte = SysColor(sc::BtnText);
        c.fond = zbBarColor(m->FlatToolbarsSelColor());
    } else {
        c.texte = SysColor(sc::HighlightText);
        c.fond = SysColor(sc::Highlight);
    }
    return c;
}

// The right-pointing sub-menu arrow, 9 pixels from the row's right edge.
void FlecheSousMenu(QPainter& p, const QRect& r, const QColor& couleur)
{
    // With a right edge of 200 and a top of 0, the points are (191, 7), (191, 13) and the tip
    // (194, 10).
    const int x = RDroite(r) - 9, y = r.top() + 7;
    const QPoint pts[3] = {{x, y}, {x, y + 6}, {x + 3, y + 3}};
    p.setPen(couleur);
    p.setBrush(couleur);
    p.drawPolygon(pts, 3);
}

} // namespace

// ---- The list ----

TCommandsListBox::TCommandsListBox(TzbBarCustomizingForm* form, QWidget* parent) : QListWidget(parent), m_form(form)
{
    // The height is fixed instead of following the font, because the painters use fixed offsets
    // such as the arrow's 7 pixels from the top.
    setItemDelegate(new TzbBarRowDelegate(
        this,
        [this](QPainter& p, int row, const QRect& r, bool selected, bool focused) {
            DrawItem(p, row, r, selected, focused);
        },
        HauteurLigne));
}

// A container with HideWhenRun() set is shown in parentheses, so "Tools" becomes "(Tools)". This
// is only the painted text; the row's own text stays the raw caption.
std::string TCommandsListBox::RowText(const TzbBarItem* item)
{
    std::string texte = GetTextOf(item->Caption());
    if (auto* c = dynamic_cast<const TCustomzbBarContainerItem*>(item); c && c->HideWhenRun())
        texte = "(" + texte + ")";
    return texte;
}

// For a row from 0 to 200 and 22 high, the text starts at 32 when flat and at 26 otherwise. A
// drop-down button ends it at 187, leaving the 13 pixels its arrow part is drawn in.
QRect TCommandsListBox::ButtonTextRect(const TzbBarItem* item, const QRect& row, bool flat)
{
    const int H = row.height();
    int droite = RDroite(row);
    if (auto* b = dynamic_cast<const TzbBarButton*>(item); b && b->ButtonStyle() == bsDropDown)
        droite -= 13;
    return RectLTRB(flat ? row.left() + H + 10 : row.left() + 26, row.top(), droite, RBas(row));
}

// The first matching type decides: a button that is not a drop-down returns false without reaching
// the later tests.
bool TCommandsListBox::HasSubMenuArrow(const TzbBarItem* item)
{
    if (auto* b = dynamic_cast<const TzbBarButton*>(item))
        return b->ButtonStyle() == bsDropDown;
    if (auto* c = dynamic_cast<const TCustomzbBarContainerItem*>(item))
        return !c->HideWhenRun();
    return dynamic_cast<const TCustomzbBarSubItem*>(item) != nullptr;
}

// Gives null for a row out of range, -1 included. The address is returned as stored, with no
// lookup, so rows must be refilled before one of their items is freed.
TzbBarItem* TCommandsListBox::ItemOfRow(int row) const
{
    QListWidgetItem* i = item(row);
    return i ? static_cast<TzbBarItem*>(i->data(RoleItem).value<void*>()) : nullptr;
}

void TCommandsListBox::AddItemRow(TzbBarItem* it)
{
    auto* i = new QListWidgetItem(QString::fromStdString(it->Caption()));
    i->setData(RoleItem, QVariant::fromValue<void*>(it));
    addItem(i);
}

void TCommandsListBox::StyleChanged()
{
    const TzbBarManager* m = m_form->BarManager();
    QPalette pal = palette();
    // The same choice as fondNonChoisi, so the area below the last row matches the unselected
    // rows. The rows need only a repaint, as their colours are worked out while drawing.
    pal.setColor(QPalette::Base, m && m->Flat() ? SysColor(sc::WindowColor) : SysColor(sc::BtnFace));
    setPalette(pal);
    viewport()->update();
}

void TCommandsListBox::DrawItem(QPainter& p, int row, const QRect& r, bool selected, bool focused) const
{
    TzbBarItem* it = ItemOfRow(row);
    const TzbBarManager* m = m_form->BarManager();
    if (!it || !m)
        return;
    p.save();
    p.setFont(font());
    // Must come before the general case: combos are recognised inside DrawEditRow.
    if (dynamic_cast<TzbBarEdit*>(it))
        DrawEditRow(p, it, r, selected);
    else
        DrawButtonRow(p, it, r, selected);
    if (focused && selected && !m->Flat()) {
        p.setPen(QPen(SysColor(sc::HighlightText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // drawRect covers one pixel more than the rectangle's width and height, hence -3 against
        // 2: the dotted frame ends up 2 pixels inside the row on each side.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
    p.restore();
}

void TCommandsListBox::DrawButtonRow(QPainter& p, TzbBarItem* it, const QRect& r, bool selected) const
{
    const TzbBarManager* m = m_form->BarManager();
    const bool flat = m->Flat();
    const Couleurs c = CouleursLigne(m, selected);
    const int L = r.left(), T = r.top(), B = RBas(r), H = B - T;
    // Either the item has its own glyph or its index is linked to an image; the image list is read
    // below only in the second case.
    const bool aGlyphe = !it->Glyph().Empty() || it->ImageIndexLinked();
    auto* bouton = dynamic_cast<TzbBarButton*>(it);
    const bool deroulant = bouton && bouton->ButtonStyle() == bsDropDown;

    // Glyph column.
    QRect colonne;
    QColor fondColonne;
    if (flat) {
        colonne = RectLTRB(L, T, L + H, B);
        if (selected) {
            p.fillRect(r, c.fond);
            fondColonne = c.fond;
        } else {
            p.fillRect(RectLTRB(L + H, T, RDroite(r), B), c.fond);
            fondColonne = SysColor(sc::BtnFace);
            p.fillRect(colonne, fondColonne);
        }
    } else {
        colonne = RectLTRB(L, T, L + 23, B);
        // In the classic style a selected row without a glyph is highlighted across its full
        // width. With a glyph the column keeps the button colour and gets a raised edge instead.
        fondColonne = selected && !aGlyphe ? SysColor(sc::Highlight) : SysColor(sc::BtnFace);
        p.fillRect(colonne, fondColonne);
        p.fillRect(RectLTRB(L + 23, T, L + 24, B), fondColonne);
    }
    if (aGlyphe) {
        if (!flat && selected)
            DrawEdge(p, colonne, edge::RaisedInner, edge::Rect);
        const TCustomImageList* images = m->Images();
        // The item's own glyph wins over the image list. The size found here centres it: 16 pixels
        // in a column from 0 to 22 start at 3.
        const int w = !it->Glyph().Empty() ? it->Glyph().Width() : images->Width();
        const int h = !it->Glyph().Empty() ? it->Glyph().Height() : images->Height();
        const QRect g((colonne.left() + RDroite(colonne) - w) / 2, (T + B - h) / 2, w, h);
        TransparentDraw(p, QBrush(fondColonne), flat ? Inflate(g, 1, 1) : g, g, it->Glyph().Image(), images,
                        it->ImageIndex(), true, false, flat, selected, false, false, m->ImageListBkColor());
    }

    // Text.
    const QRect zoneTexte = ButtonTextRect(it, r, flat);
    // The flat style has already filled the whole row. Here the fill stops at the text area, as
    // the drop-down part paints its own background.
    if (!flat)
        p.fillRect(RectLTRB(L + 24, T, RDroite(zoneTexte), B), c.fond);
    p.setPen(c.texte);
    p.drawText(zoneTexte, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip,
               QString::fromStdString(RowText(it)));

    // The drop-down part of a drop-down button.
    if (deroulant) {
        // Drawn after the text, which is not clipped, so it covers the end of a caption that runs
        // into it.
        QRect d = RectLTRB(RDroite(r) - 13, T, RDroite(r), B);
        if (flat) {
            if (selected)
                FrameFlatSelRect(p, d);
            else
                FrameRect(p, d, QBrush(SysColor(sc::BtnShadow)));
            d = Inflate(d, -1, -1);
        } else if (selected) {
            DrawEdge(p, d, edge::RaisedInner, edge::Rect);
            d = Inflate(d, -1, -1);
        } else {
            DrawEdge(p, RectLTRB(d.left() - 1, T, RDroite(d), B), edge::Etched, edge::Left);
            d.setLeft(d.left() + 2);
        }
        // Only a flat selection colours this part; in the classic style it keeps the unselected
        // background, which is why its arrow uses the button text colour rather than the row's.
        p.fillRect(d, flat && selected ? c.fond : c.fondNonChoisi);
        FlecheSousMenu(p, r, SysColor(sc::BtnText));
    } else if (HasSubMenuArrow(it)) {
        FlecheSousMenu(p, r, c.texte);
    }
    if (flat && selected)
        FrameFlatSelRect(p, r);
}

void TCommandsListBox::DrawEditRow(QPainter& p, TzbBarItem* it, const QRect& r, bool selected) const
{
    const TzbBarManager* m = m_form->BarManager();
    const bool flat = m->Flat();
    const Couleurs c = CouleursLigne(m, selected);
    const int L = r.left(), T = r.top(), B = RBas(r), R = RDroite(r);
    const QString legende = QString::fromStdString(GetTextOf(it->Caption()));
    const int W = fontMetrics().horizontalAdvance(legende);

    // Caption part.
    const int X = flat ? L + W + 11 : L + W + 3;
    p.fillRect(RectLTRB(L, T, X, B), c.fond);
    // One pixel wider than the caption part, so its right side falls on the box's left border
    // instead of doubling it.
    if (flat && selected)
        FrameFlatSelRect(p, RectLTRB(L, T, X + 1, B));
    p.setPen(c.texte);
    p.drawText(RectLTRB(flat ? L + 5 : L + 2, T, X, B), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine
                                                            | Qt::TextDontClip,
               legende);

    // The box.
    int debut = X;
    if (!flat) {
        p.fillRect(RectLTRB(X, T, X + 4, B), c.fondNonChoisi);
        debut = X + 4;
    }
    QRect boite = RectLTRB(debut, T, R, B);
    if (flat) {
        if (selected)
            FrameFlatSelRect(p, boite);
        else
            FrameRect(p, boite, QBrush(SysColor(sc::BtnShadow)));
    } else if (selected) {
        DrawEdge(p, boite, edge::SunkenOuter, edge::Rect);
    } else {
        FrameRect(p, boite, QBrush(c.fondNonChoisi));
    }
    boite = Inflate(boite, -1, -1);
    // The classic box has a second border ring in the unselected colour, so its white area lies
    // one pixel further in.
    if (!flat) {
        FrameRect(p, boite, QBrush(c.fondNonChoisi));
        boite = Inflate(boite, -1, -1);
    }
    const bool combo = dynamic_cast<TCustomzbBarCombo*>(it) != nullptr;
    QRect blanc = boite;
    // Leaves 12 pixels at the right for the combo's button.
    if (combo)
        blanc.setRight(blanc.right() - 12);
    p.fillRect(blanc, SysColor(sc::WindowColor));
    if (!combo)
        return;

    // The combo's button.
    QRect b = RectLTRB(RDroite(blanc), boite.top(), RDroite(boite), RBas(boite));
    QColor trait;
    if (!selected) {
        FrameRect(p, b, QBrush(SysColor(sc::BtnHighlight)));
        trait = SysColor(sc::BtnHighlight);
    } else if (flat) {
        // Grown by one pixel so that its frame falls on the frame of the box.
        b = Inflate(b, 1, 1);
        FrameFlatSelRect(p, b);
    } else {
        DrawEdge(p, b, edge::RaisedInner, edge::Rect);
        trait = c.fondNonChoisi;
    }
    // A flat selected row has no separating line, and trait has no colour in that case.
    if (!(flat && selected))
        p.fillRect(RectLTRB(b.left() - 1, b.top(), b.left(), RBas(b)), trait);
    b = Inflate(b, -1, -1);
    p.fillRect(b, flat && selected ? zbBarColor(m->FlatToolbarsSelColor()) : c.fondNonChoisi);
    // Undoes the growth above, so the arrow gets the same rectangle as in the other cases.
    if (flat && selected)
        b = Inflate(b, -1, -1);
    b = b.adjusted(-2, 0, 2, 0);
    DrawItemArrow(p, b, true, true, false, flat);
}

void TCommandsListBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int row = indexAt(pos).row();
    // A press that reaches the form before its activation, or with it, is the click that
    // activates it: its row is the one selected, never the first row the focus would take.
    if (!isActiveWindow() || m_activating)
        MouseActivate(row);
    if (e->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        if (row >= 0)
            setCurrentRow(row);
        m_form->CommandClick();
        return;
    }
    if (e->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(e);
        return;
    }
    // The row is chosen before the focus is taken, so SelectFirstRow finds a current row and
    // leaves it alone.
    if (row >= 0)
        setCurrentRow(row);
    setFocus(Qt::MouseFocusReason);
    // Called on each left press, so pressing the row that is already current also clears the
    // manager's selected item.
    m_form->CommandClick();
    m_pressPoint = pos;
    // Depends on the current row, not on the one under the mouse: a press below the last row still
    // arms the drag of the selected command.
    m_dragArmed = currentRow() >= 0;
}

// A press outside the rows changes nothing, which leaves the choice to the focus rule.
void TCommandsListBox::MouseActivate(int row)
{
    if (row < 0)
        return;
    // Selected without the click handler: the press itself runs it.
    const QSignalBlocker sansClic(this);
    setCurrentRow(row);
}

void TCommandsListBox::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_dragArmed || !(e->buttons() & Qt::LeftButton))
        return;
    // The drag starts when the mouse leaves the 4 x 4 rectangle centred on the press, as on the bars.
    const QPoint d = e->position().toPoint() - m_pressPoint;
    // The upper bounds are excluded: after a press at x = 10, positions 8 to 11 stay inside, while
    // 7 and 12 start the drag.
    if (d.x() >= -2 && d.x() < 2 && d.y() >= -2 && d.y() < 2)
        return;
    // Cleared before the drag starts, so one press starts at most one drag.
    m_dragArmed = false;
    if (TzbBarItem* it = m_form->SelectedCommand())
        zbBarStartCommandDrag(m_form->BarManager(), it);
}

void TCommandsListBox::mouseReleaseEvent(QMouseEvent* e)
{
    m_dragArmed = false;
    (void)e;
}

void TCommandsListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press acts as a first one, so it can arm a drag too.
    mousePressEvent(e);
}

void TCommandsListBox::focusInEvent(QFocusEvent* e)
{
    // The view would make its first row current on its own, without selecting it: the
    // list's own rule below selects it and shows its description.
    QFocusEvent sansChoix(e->type(), Qt::MouseFocusReason);
    QListWidget::focusInEvent(&sansChoix);
    // When the focus comes with the form's activation, the rule waits for the input that
    // came with it: the click that activated the form chooses its own row.
    if (isActiveWindow() && !m_activating)
        SelectFirstRow();
}

bool TCommandsListBox::event(QEvent* e)
{
    // The flag also keeps a second activation from queuing another timer before the first has run.
    if (e->type() == QEvent::WindowActivate && !m_activating) {
        // The window system activates the form before it delivers the click that activated
        // it; both come in the same batch of input, so the rule runs once that batch is in.
        m_activating = true;
        // Passing the list as context drops the call if the list is destroyed first. Focus is
        // tested when the timer fires, as it may have moved by then.
        QTimer::singleShot(0, this, [this] {
            m_activating = false;
            if (hasFocus())
                SelectFirstRow();
        });
    }
    return QListWidget::event(e);
}

// Does nothing if a row is already current, so a click handled in the meantime keeps its own
// choice.
void TCommandsListBox::SelectFirstRow()
{
    if (currentRow() >= 0 || count() == 0)
        return;
    setCurrentRow(0);
    m_form->CommandClick();
}

// ---- The page ----

void TzbBarCustomizingForm::BuildCommandsPage(QWidget* page)
{
    // Sized first, because the positions below are worked out from the page's width and height.
    page->resize(m_pages->width() - 4, m_pages->height() - 24);
    // Keeps 66 pixels under the lists for the description: a page 300 high gives lists of 209, and
    // a description from 254 to 294.
    const int hauteurListes = page->height() - 25 - 66;
    auto* lCategories = new QLabel(QString::fromStdString(zbBarLoadStr(39229)), page);
    lCategories->move(6, 8);
    auto* lCommandes = new QLabel(QString::fromStdString(zbBarLoadStr(39230)), page);
    lCommandes->move(148, 8);
    m_categories = new QListWidget(page);
    m_categories->setGeometry(6, 25, 135, hauteurListes);
    m_categories->setSelectionMode(QAbstractItemView::SingleSelection);
    m_categories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_commands = new TCommandsListBox(this, page);
    // Never narrower than 194: a page of 340 would leave 184.
    m_commands->setGeometry(148, 25, std::max(194, page->width() - 148 - 8), hauteurListes);
    lCategories->setBuddy(m_categories);
    lCommandes->setBuddy(m_commands);
    const int bas = 25 + hauteurListes;
    auto* lDescription = new QLabel(QString::fromStdString(zbBarLoadStr(39231)), page);
    lDescription->move(6, bas + 4);
    // The line beside the label starts at the label's width, which must be final before it is
    // read.
    lDescription->adjustSize();
    auto* trait = new QFrame(page);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    trait->setGeometry(6 + lDescription->width(), bas + 10, page->width() - 12 - lDescription->width(), 2);
    m_description = new QLabel(page);
    m_description->setGeometry(6, bas + 20, 335, 40);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ConnectRowClick(m_categories, [this] { CategoryClick(); });
    // The keys move the selection as a click does: the description follows.
    ConnectRowClick(m_commands, [this] { CommandClick(); });
}

void TzbBarCustomizingForm::FillCategories()
{
    m_updating = true;
    m_categories->clear();
    // Hidden categories get no row, so row numbers and category indexes can differ: if category 1
    // of three is hidden, row 1 stands for category 2. CategoryClick converts back through
    // GetCategoryRealIndex.
    for (int i = 0; i < m_manager->Categories()->Count(); ++i)
        if (m_manager->CategoryVisible(i))
            m_categories->addItem(QString::fromStdString(m_manager->Categories()->Strings(i)));
    m_categories->setCurrentRow(m_categories->count() > 0 ? 0 : -1);
    // Called by hand, so the commands are filled whether or not setting the row triggered anything
    // while m_updating was raised.
    CategoryClick();
    m_updating = false;
}

void TzbBarCustomizingForm::CategoryClick()
{
    // Cleared before the test, so the list is left empty without a manager or a chosen category.
    m_commands->clear();
    if (m_manager && m_categories->currentRow() >= 0) {
        std::vector<TzbBarItem*> items;
        m_manager->GetItemsByCategory(m_manager->GetCategoryRealIndex(m_categories->currentRow()), items);
        for (TzbBarItem* it : items)
            m_commands->AddItemRow(it);
    }
    // The new rows come with none selected, so the description of the previous command must go.
    m_description->clear();
}

TzbBarItem* TzbBarCustomizingForm::SelectedCommand() const
{
    return m_commands->ItemOfRow(m_commands->currentRow());
}

void TzbBarCustomizingForm::CommandClick()
{
    // Choosing a command here drops the item selected in the manager, even when no row is current.
    if (m_manager)
        m_manager->SetSelectedItem(nullptr);
    TzbBarItem* it = SelectedCommand();
    m_description->setText(it ? QString::fromStdString(it->Description()) : QString());
}

} // namespace toolbar
