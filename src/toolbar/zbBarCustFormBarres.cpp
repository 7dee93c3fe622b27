// The " Barre " page of the customizing form: the bars with their check boxes,
// and new, rename, delete and reset.
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarCustLists.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarNameEd.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

// Shows the manager's bars as rows with a painted check box and carries out the actions offered on
// them. A row stores only the bar's address, and BarOfRow looks it up in the manager's collection
// before giving it back, so painting and handlers go through BarOfRow or SelectedBar. Mouse and
// Space lead to ToggleBar, and BarsListBoxClick then works out again which buttons the selected
// bar allows. m_updating is raised while rows are refilled, added or removed, and BarsListBoxClick
// is called by hand once it is lowered. After a dialog, the handlers compare the current form with
// their own before touching members again.
constexpr int RoleBarre = Qt::UserRole + 1;

} // namespace

// ---- The list ----

TCheckListBox::TCheckListBox(TzbBarCustomizingForm* form, QWidget* parent)
    : QListWidget(parent), m_form(form), m_rowHeight(QFontMetrics(form->font()).height() + 2)
{
    // The view does not own its delegate; the list frees it as its QObject parent, so the captured
    // pointer lives as long as it is needed. The focus flag is dropped, as this list draws no
    // focus mark.
    setItemDelegate(new TzbBarRowDelegate(
        this, [this](QPainter& p, int row, const QRect& r, bool selected, bool) { PaintRow(p, row, r, selected); },
        m_rowHeight));
}

TzbBarRowDelegate::TzbBarRowDelegate(QListWidget* list, Paint paint, int rowHeight)
    : QStyledItemDelegate(list), m_paint(std::move(paint)), m_rowHeight(rowHeight)
{
    // Holds because sizeHint gives the same height for every row.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TzbBarRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    m_paint(*p, i.row(), o.rect, o.state.testFlag(QStyle::State_Selected), o.state.testFlag(QStyle::State_HasFocus));
}

QSize TzbBarRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The width is nominal and independent of the text; painting relies on the rectangle the view
    // passes in.
    return QSize(10, m_rowHeight);
}

// Gives null for a row out of range, so currentRow() may be passed even when it is -1, and also
// without a manager. Callers test the result, not the row.
TzbBar* TCheckListBox::BarOfRow(int row) const
{
    QListWidgetItem* i = item(row);
    if (!i || !m_form->BarManager())
        return nullptr;
    auto* b = static_cast<TzbBar*>(i->data(RoleBarre).value<void*>());
    // A bar freed by the program meanwhile is no longer in the collection.
    return m_form->BarManager()->Bars()->IndexOf(b) >= 0 ? b : nullptr;
}

// Compares addresses only and never reads through bar. Gives -1 for a bar without a row, such as
// the hidden ones FillBars leaves out.
int TCheckListBox::RowOfBar(const TzbBar* bar) const
{
    for (int r = 0; r < count(); ++r)
        if (item(r)->data(RoleBarre).value<void*>() == bar)
            return r;
    return -1;
}

// The caption is copied into the row, so a later change shows only after the row's text is set
// again. Duplicates are not checked here.
void TCheckListBox::AddBarRow(TzbBar* bar)
{
    auto* i = new QListWidgetItem(QString::fromStdString(bar->Caption()));
    i->setData(RoleBarre, QVariant::fromValue<void*>(bar));
    addItem(i);
}

// The row is split into a square as wide as the row is high, for the box, and the text, which
// alone takes the highlight. With a height of 18 the box is 16 wide and sits 1 pixel in. A row
// whose bar is gone keeps its text but gets no box.
void TCheckListBox::PaintRow(QPainter& p, int row, const QRect& r, bool selected) const
{
    TzbBar* bar = BarOfRow(row);
    const int h = m_rowHeight;
    const QRect texte(r.left() + h, r.top(), r.width() - h, r.height());
    p.fillRect(QRect(r.left(), r.top(), h, r.height()), palette().base());
    p.fillRect(texte, selected ? palette().highlight() : palette().base());
    if (bar) {
        const int c = h - 2;
        QStyleOptionButton o;
        o.initFrom(this);
        o.rect = QRect(r.left() + (h - c) / 2, r.top() + (r.height() - c) / 2, c, c);
        // initFrom copied the state of the list itself; it is wiped so that the box reflects the
        // bar alone.
        o.state = QStyle::State_None;
        o.state |= bar->Visible() ? QStyle::State_On : QStyle::State_Off;
        // A bar that cannot close shows its box inactive.
        if (bar->CanClose())
            o.state |= QStyle::State_Enabled;
        else
            o.palette.setCurrentColorGroup(QPalette::Disabled);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, this);
    }
    p.setPen(selected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
    p.drawText(texte.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               item(row) ? item(row)->text() : QString());
}

void TCheckListBox::mousePressEvent(QMouseEvent* e)
{
    const int row = indexAt(e->position().toPoint()).row();
    // The base class moves the selection first, so the refresh below already sees the pressed row.
    QListWidget::mousePressEvent(e);
    // Same width as the painted square: at a row height of 18, x = 17 toggles and x = 18 only
    // selects.
    if (e->button() == Qt::LeftButton && row >= 0 && e->position().x() < m_rowHeight)
        m_form->ToggleBar(row);
    m_form->BarsListBoxClick();
}

void TCheckListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // In the square the second press toggles once as a press would; on the text a double click toggles.
    const int row = indexAt(e->position().toPoint()).row();
    // In the square the first press has already toggled, so a double click leaves the bar as it
    // was; on the text the first press only selected, so the bar changes once.
    if (e->button() == Qt::LeftButton && row >= 0)
        m_form->ToggleBar(row);
    m_form->BarsListBoxClick();
}

void TCheckListBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        if (currentRow() >= 0)
            m_form->ToggleBar(currentRow());
        return;
    }
    QListWidget::keyPressEvent(e);
    m_form->BarsListBoxClick();
}

// ---- The page ----

void TzbBarCustomizingForm::BuildBarsPage(QWidget* page)
{
    m_barsList = new TCheckListBox(this, page);
    m_barsList->setGeometry(4, 20, 227, 213);
    m_barsLabel = new QLabel(QString::fromStdString(zbBarLoadStr(39222)), page);
    m_barsLabel->move(4, 4);
    m_barsLabel->setBuddy(m_barsList);
    auto bouton = [page](int id, int top) {
        auto* b = new QPushButton(QString::fromStdString(zbBarLoadStr(id)), page);
        b->setGeometry(239, top, 104, 22);
        // Keeps Enter in a dialog from pressing one of these buttons as its default.
        b->setAutoDefault(false);
        return b;
    };
    m_new = bouton(39223, 21);
    m_rename = bouton(39224, 50);
    m_delete = bouton(39225, 79);
    m_reset = bouton(39226, 108);
    m_reset->setVisible(m_manager->CanReset());
    connect(m_new, &QPushButton::clicked, this, [this] { NewBar(); });
    connect(m_rename, &QPushButton::clicked, this, [this] { RenameBar(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { DeleteBar(); });
    connect(m_reset, &QPushButton::clicked, this, [this] { ResetBar(); });
    ConnectRowClick(m_barsList, [this] { BarsListBoxClick(); });
}

void TzbBarCustomizingForm::FillBars()
{
    m_updating = true;
    m_barsList->clear();
    // Counts rows, not collection indexes: with a hidden bar, a closed one and a visible one, the
    // rows are 0 and 1 and row 1 is chosen. It stays -1, meaning no current row, if none is
    // visible.
    int choisie = -1;
    TzbBars* barres = m_manager->Bars();
    for (int i = 0; i < barres->Count(); ++i) {
        TzbBar* b = barres->GetItem(i);
        if (b->Hidden())
            continue;
        m_barsList->AddBarRow(b);
        if (choisie < 0 && b->Visible())
            choisie = m_barsList->count() - 1;
    }
    m_barsList->setCurrentRow(choisie);
    m_updating = false;
    BarsListBoxClick();
}

TzbBar* TzbBarCustomizingForm::SelectedBar() const
{
    return m_barsList->BarOfRow(m_barsList->currentRow());
}

// Without a selected bar all three buttons are disabled. RenameBar and DeleteBar test the same
// conditions again before acting.
void TzbBarCustomizingForm::BarsListBoxClick()
{
    TzbBar* b = SelectedBar();
    m_rename->setEnabled(b && !b->IsPredefined());
    m_delete->setEnabled(b && !b->IsPredefined() && b->CanClose());
    m_reset->setEnabled(b && b->CanReset() && m_manager && m_manager->CanReset());
}

void TzbBarCustomizingForm::UpdateBarRow(TzbBar* bar)
{
    const int r = m_barsList->RowOfBar(bar);
    if (r < 0)
        return;
    QListWidgetItem* i = m_barsList->item(r);
    const QString texte = QString::fromStdString(bar->Caption());
    if (i->text() != texte)
        i->setText(texte);
    BarsListBoxClick();
    // The check mark is read from the bar while painting and is not stored in the item, so a
    // change of visibility needs an explicit repaint.
    m_barsList->update(m_barsList->model()->index(r, 0));
}

void TzbBarCustomizingForm::ToggleBar(int row)
{
    TzbBar* b = m_barsList->BarOfRow(row);
    if (!b)
        return;
    // Refuses both directions: a bar that cannot close is not shown from here either.
    if (!b->CanClose()) {
        zbBarBeep();
        return;
    }
    b->SetVisible(!b->Visible());
    m_barsList->viewport()->update();
}

void TzbBarCustomizingForm::NewBar()
{
    if (!m_manager)
        return;
    // Neither a bar's name nor a bar's caption: the dialog must not refuse its own proposal.
    const std::string base = zbBarLoadStr(res::NouvelleBarre);
    std::string nom;
    // If numbers 1 and 2 are taken, one as a name and the other as a caption, the loop stops at 3.
    for (int n = 1;; ++n) {
        nom = base + std::to_string(n);
        if (!m_manager->BarByName(nom) && !m_manager->BarByCaption(nom))
            break;
    }
    TzbBarCustomizingForm* moi = this;
    // The order of the tests matters: the dialog may outlive the form, so m_manager is read only
    // once the form is known to be the same.
    if (!zbBarEditName(nom, false, 0, nullptr, m_manager) || zbBarCustomizingForm() != moi || !m_manager)
        return;
    TzbBar* b = m_manager->Bars()->Add();
    b->SetCaption(nom);
    const QRect cadre = frameGeometry();
    const QRect zone = GetWorkArea(cadre.topLeft());
    // Tries 50 pixels left of the form, else 10 pixels to its right: a form at 30, 360 wide, in a
    // zone starting at 0 gives -20, so the bar goes to 400.
    int gauche = cadre.left() - 50;
    if (gauche < zone.left())
        gauche = cadre.left() + cadre.width() + 10;
    int haut = cadre.top();
    if (haut < zone.top() + 10)
        haut = zone.top() + 10;
    // Style and position are set before the bar is shown, so it appears floating in its final
    // place.
    b->SetDockingStyle(dsNone);
    b->SetFloatLeft(gauche);
    b->SetFloatTop(haut);
    b->SetVisible(true);
    m_updating = true;
    // Adds a row only if the calls above have not already led to one.
    if (m_barsList->RowOfBar(b) < 0)
        m_barsList->AddBarRow(b);
    m_barsList->setCurrentRow(m_barsList->RowOfBar(b));
    m_updating = false;
    BarsListBoxClick();
}

void TzbBarCustomizingForm::RenameBar()
{
    TzbBar* b = SelectedBar();
    if (!b || b->IsPredefined())
        return;
    std::string nom = b->Caption();
    TzbBarCustomizingForm* moi = this;
    // SelectedBar also gives null for a bar that left the collection during the dialog, so b is
    // not used after that.
    if (!zbBarEditName(nom, false, 1, b, m_manager) || zbBarCustomizingForm() != moi || SelectedBar() != b)
        return;
    b->SetCaption(nom);
    // Reads the caption back from the bar, so the row shows what the bar kept.
    if (QListWidgetItem* i = m_barsList->currentItem())
        i->setText(QString::fromStdString(b->Caption()));
}

void TzbBarCustomizingForm::DeleteBar()
{
    TzbBar* b = SelectedBar();
    if (!b || b->IsPredefined() || !b->CanClose())
        return;
    const int row = m_barsList->currentRow();
    TzbBarCustomizingForm* moi = this;
    if (!zbBarConfirm(zbBarFormatStr(res::ConfirmerEffacerBarre, m_barsList->item(row)->text().toStdString()), true)
        || zbBarCustomizingForm() != moi || SelectedBar() != b)
        return;
    m_updating = true;
    // takeItem hands the item over to the caller, who must delete it. The row goes before the bar,
    // so no row is left holding a freed address.
    delete m_barsList->takeItem(row);
    // Deleting row 3 of 4 selects row 2; deleting the only row gives -1, no selection.
    m_barsList->setCurrentRow(std::min(row, m_barsList->count() - 1));
    m_updating = false;
    b->SetIndex(m_manager->Bars()->Count() - 1);
    delete b;
    BarsListBoxClick();
}

void TzbBarCustomizingForm::ResetBar()
{
    if (TzbBar* b = SelectedBar())
        b->ResetWithConfirmation();
    // The confirmation may have closed the form; only the pointer is compared before any member is
    // used.
    if (zbBarCustomizingForm() == this)
        BarsListBoxClick();
}

} // namespace toolbar
