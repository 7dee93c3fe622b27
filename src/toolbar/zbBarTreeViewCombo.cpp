// The tree-view combo: current node, drop-down and selection dialog.
#include "toolbar/zbBarTreeViewCombo.h"

#include <QDialog>
#include <QPushButton>
#include <QResizeEvent>

#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarTreeView.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
// Lower bound for both sides of the drop-down window, equal to the minimum size the window sets
// for itself.
constexpr int TailleMinimale = 100;
// Sizes that depend on each other (a minimum, a scroll bar) may never agree: three tries are enough.
constexpr int Essais = 3;

// The clone includes the child nodes, so copying the top-level items copies the whole tree.
QTreeWidgetItem* Copie(const QTreeWidgetItem* n)
{
    return n->clone();
}

// Lays out the selection dialog's tree and buttons on every resize.
class DispositionDialogue : public QObject {
public:
    DispositionDialogue(QDialog* d, QWidget* arbre, QWidget* ok, QWidget* annuler, int cw, int ch, int g)
        : QObject(d), m_d(d), m_arbre(arbre), m_ok(ok), m_annuler(annuler), m_cw(cw), m_ch(ch), m_g(g)
    {
        // The dialog is this object's parent as well as the filtered widget, so both go together.
        d->installEventFilter(this);
    }
    // The tree fills the left part and the two buttons stand one above the other on the right,
    // with a gap of m_g around each. The lower bound of 1 keeps the tree's size positive when the
    // dialog is smaller than its buttons and gaps.
    void Placer()
    {
        const QSize c = m_d->size();
        m_arbre->setGeometry(m_g, m_g, std::max(1, c.width() - m_cw - 3 * m_g), std::max(1, c.height() - 2 * m_g));
        m_ok->setGeometry(c.width() - m_g - m_cw, m_g, m_cw, m_ch);
        m_annuler->setGeometry(c.width() - m_g - m_cw, m_g + m_ch + m_g, m_cw, m_ch);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_d && e->type() == QEvent::Resize)
            Placer();
        // The event is not consumed, so the dialog still handles its own resize.
        return false;
    }

private:
    QDialog* m_d;
    QWidget* m_arbre;
    QWidget* m_ok;
    QWidget* m_annuler;
    int m_cw, m_ch, m_g;
};
} // namespace

TzbBarTreeViewCombo::TzbBarTreeViewCombo(TComponent* owner) : TCustomzbBarCombo(owner)
{
    SetGlyph(zbBarExtGlyph("ZBBARTREEVIEWCOMBO"));
    SetShowEditor(false);
    m_enterToDropDown = true;
    // The tree starts without a parent; the window built on the next line adopts it and owns it
    // from then on.
    m_tree = new TzbBarTreeView(this, true);
    m_window = std::make_unique<TzbBarTreeViewWindow>(this, m_tree);
}

TzbBarTreeViewCombo::~TzbBarTreeViewCombo()
{
    // The window and its tree go first, while the combo they point to still has its members.
    m_window.reset();
}

int TzbBarTreeViewCombo::DropDownHeight() const
{
    return m_window->height();
}

void TzbBarTreeViewCombo::SetDropDownHeight(int value)
{
    // The value is the height of the whole window, frame and strip included, not that of the tree.
    m_window->resize(m_window->width(), std::max(TailleMinimale, value));
}

int TzbBarTreeViewCombo::DropDownWidth() const
{
    return m_window->width();
}

void TzbBarTreeViewCombo::SetDropDownWidth(int value)
{
    m_window->resize(std::max(TailleMinimale, value), m_window->height());
}

void TzbBarTreeViewCombo::SetShowImageInEdit(bool value)
{
    if (value == m_showImageInEdit)
        return;
    m_showImageInEdit = value;
    // A tree has no valid icon size until one is set, and then no picture is shown that this
    // switch could change.
    if (m_tree->iconSize().isValid())
        UpdateEx();
}

bool TzbBarTreeViewCombo::ShowsImages() const
{
    return m_showImageInEdit && m_tree->iconSize().isValid() && !m_tree->iconSize().isEmpty();
}

void TzbBarTreeViewCombo::DrawInterior(QPainter& p, const QRect& r, TzbBarItemLink* link)
{
    if (!ShowsImages()) {
        TCustomzbBarCombo::DrawInterior(p, r, link);
        return;
    }
    // The focused link draws the tree's current node and the edit's text, which may not be chosen
    // yet; other links draw the combo's current node and Text.
    const bool focalise = link && link == FocusedItemLink();
    QTreeWidgetItem* n = focalise ? m_tree->currentItem() : CurrentNode();
    FillRect(p, r, p.brush());
    QRect reste = r.adjusted(1, 0, 0, 0);
    const QSize taille = m_tree->iconSize();
    if (n && !n->icon(0).isNull())
        n->icon(0).paint(&p, QRect(reste.left(), reste.top() + (reste.height() - taille.height()) / 2, taille.width(),
                                   taille.height()));
    // The room for the picture is kept even when the node has none, so the texts line up. With a
    // 16 pixel icon the text starts at 1 + 16 + 3 + 2 = 22 pixels from the left edge.
    reste.setLeft(reste.left() + taille.width() + 3);
    const std::string texte = focalise ? CurText() : Text();
    p.drawText(reste.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromStdString(texte));
}

QTreeWidgetItem* TzbBarTreeViewCombo::CurrentNode() const
{
    // The persistent index follows its node through insertions and sorting and turns invalid when
    // the node is removed, which then reads as no current node.
    return m_current.isValid() ? m_tree->NodeAt(m_current) : nullptr;
}

void TzbBarTreeViewCombo::SetCurrentNode(QTreeWidgetItem* node)
{
    if (node == CurrentNode())
        return;
    m_current = node ? m_tree->IndexOf(node) : QPersistentModelIndex();
    NodeChanged();
}

// Brings the combo's text in line with its current node, after a new choice and after the tree
// reports that node's text as edited.
void TzbBarTreeViewCombo::NodeChanged()
{
    const bool avant = m_updating;
    // The flag keeps SetText from searching the node by its text, which would switch to the first
    // of several nodes sharing it.
    m_updating = true;
    QTreeWidgetItem* n = CurrentNode();
    const std::string texte = n ? n->text(0).toStdString() : std::string();
    if (texte != Text())
        SetText(texte);
    else
        Change();
    // The earlier value is restored rather than false, so a nested call does not end the outer
    // one's protection.
    m_updating = avant;
    Update();
}

bool TzbBarTreeViewCombo::CanSelectNode(QTreeWidgetItem* node)
{
    bool peut = true;
    if (OnCanSelectNode)
        OnCanSelectNode(this, node, peut);
    return peut;
}

void TzbBarTreeViewCombo::SetText(const std::string& value)
{
    if (value == Text())
        return;
    // The tree may not have its nodes yet during loading, so the text waits for Loaded.
    if (IsLoading()) {
        m_loadedText = value;
        return;
    }
    // A text set from outside selects the first node that matches it, ignoring case. Without a
    // match the text is still taken and the combo has no current node.
    if (!m_updating) {
        QTreeWidgetItem* n = m_tree->FindNode(QString::fromStdString(value));
        m_current = n ? m_tree->IndexOf(n) : QPersistentModelIndex();
    }
    TzbBarWindowItem::SetText(value);
}

void TzbBarTreeViewCombo::Loaded()
{
    TCustomzbBarCombo::Loaded();
    if (!m_loadedText.empty()) {
        // The stored text is taken out before it is applied, so it is used once.
        const std::string t = std::move(m_loadedText);
        m_loadedText.clear();
        SetText(t);
    }
}

void TzbBarTreeViewCombo::DropDown(int x, int y)
{
    if (auto* c = dynamic_cast<TzbBarWinControl*>(ActiveComboControl()))
        if (TCustomzbBarWindow* w = c->Window())
            m_tree->setFont(w->font());
    if (m_fullExpand)
        m_tree->expandAll();
    // An edit text that differs from Text is looked up in the tree. When both agree the current
    // node is used directly, which keeps the right one among nodes of equal text.
    const std::string montre = CurText();
    if (montre != Text()) {
        if (QTreeWidgetItem* n = m_tree->FindNode(QString::fromStdString(montre)))
            m_tree->setCurrentItem(n);
    } else if (QTreeWidgetItem* n = CurrentNode()) {
        m_tree->setCurrentItem(n);
    }
    // With nothing to show, the first node becomes current so that the arrow keys have a start.
    // Through the tree's Changed, a focused combo then shows that node's text. An empty tree stays
    // without a current node.
    if (!m_tree->currentItem() && m_tree->FirstNode()) {
        m_tree->setCurrentItem(m_tree->FirstNode());
        m_tree->scrollToItem(m_tree->FirstNode());
    }
    // The strip is laid out again once the window's place is known.
    m_window->SetCorner(3);
    TCustomzbBarCombo::DropDown(x, y);
}

void TzbBarTreeViewCombo::AfterDropDown()
{
    TCustomzbBarCombo::AfterDropDown();
    auto* c = dynamic_cast<TzbBarWinControl*>(ActiveComboControl());
    TCustomzbBarWindow* w = c ? c->Window() : nullptr;
    if (!w || !m_allowResizing)
        return;
    // The window's geometry is in screen coordinates, so the control's rectangle is moved there
    // before the two are compared.
    QRect r = w->GetItemRect(c);
    r.moveTopLeft(w->ClientToGlobal(r.topLeft()));
    m_window->SetCorner(TzbBarTreeViewWindow::GripCorner(r, m_window->geometry()));
}

void TzbBarTreeViewCombo::CloseUp()
{
    // A grab still held by the hidden window would keep the mouse from other widgets.
    if (QWidget::mouseGrabber() == m_window.get())
        m_window->releaseMouse();
    TCustomzbBarCombo::CloseUp();
}

void TzbBarTreeViewCombo::DoClick()
{
    TCustomzbBarCombo::DoClick();
    // A click handler replaces the dialog, and a read-only combo does not open it.
    if (OnClick || ReadOnly())
        return;
    QDialog forme;
    if (!m_allowResizing)
        forme.setSizeGripEnabled(false);
    forme.setWindowFlags(forme.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    zbBarPrepareDialog(forme, 39455);
    // The false marks a tree outside the drop-down: its Choose hands over text and closes the
    // dialog.
    auto* arbre = new TzbBarTreeView(this, false, &forme);
    arbre->setIconSize(m_tree->iconSize());
    arbre->setIndentation(m_tree->indentation());
    arbre->setRootIsDecorated(m_tree->rootIsDecorated());
    arbre->setSortingEnabled(m_tree->isSortingEnabled());
    // An item belongs to one tree at a time, so the dialog works on copies and the drop-down keeps
    // its own nodes.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        arbre->addTopLevelItem(Copie(m_tree->topLevelItem(i)));
    const auto [cw, ch, g] = zbBarDialogMetrics(forme);
    const auto [ok, annuler] = zbBarDialogOKCancel(forme);
    auto* disposition = new DispositionDialogue(&forme, arbre, ok, annuler, cw, ch, g);
    const QSize voulu = m_tree->size();
    // The dialog is sized from the tree outward. With a gap of 10 and buttons 80 wide, a 150 x 200
    // tree needs 260 x 220, from which Placer gets 150 x 200 back. Placer is called directly
    // because Qt holds back the resize event of a hidden dialog.
    for (int i = 0; i < Essais && arbre->size() != voulu; ++i) {
        forme.resize(g + voulu.width() + g + cw + g, g + voulu.height() + g);
        disposition->Placer();
    }
    if (!m_allowResizing)
        forme.setFixedSize(forme.size());
    if (m_fullExpand)
        arbre->expandAll();
    // The search goes by text because the combo's current node lives in the other tree.
    if (QTreeWidgetItem* n = arbre->FindNode(QString::fromStdString(Text()))) {
        arbre->setCurrentItem(n);
    } else if (QTreeWidgetItem* p = arbre->FirstNode()) {
        arbre->setCurrentItem(p);
        arbre->scrollToItem(p);
    }
    // Set before the dialog runs, since the tree's Choose closes it through Dialog().
    m_dialog = &forme;
    m_dialogTree = arbre;
    const int resultat = zbBarRunDialog(forme);
    // This serves the OK button. After Choose the text is already set, and SetText returns on the
    // equal value.
    if (resultat == QDialog::Accepted && arbre->currentItem())
        SetText(arbre->currentItem()->text(0).toStdString());
    // The size the user gave the dialog carries over to the drop-down.
    const QSize taille = arbre->size();
    for (int i = 0; i < Essais && m_tree->size() != taille; ++i) {
        // This runs after Cancel as well. LayOut is called directly because the hidden window's
        // resize event would come too late for the size test.
        m_window->resize(m_window->WindowSizeFor(taille).expandedTo(QSize(TailleMinimale, TailleMinimale)));
        m_window->LayOut();
    }
    m_dialog = nullptr;
}

// ---- TzbBarTreeViewComboControl ----

int TzbBarTreeViewComboControl::GetHeight() const
{
    int h = TCustomzbBarComboControl::GetHeight();
    auto* c = dynamic_cast<TzbBarTreeViewCombo*>(Combo());
    TCustomzbBarWindow* w = Window();
    // On a bar that is not vertical the picture gets 6 extra pixels: 32 high icons ask for at
    // least 38.
    if (c && c->ShowsImages() && !(w && w->IsVertical()))
        h = std::max(h, c->Tree()->iconSize().height() + 6);
    return h;
}

void TzbBarTreeViewComboControl::SetFocused(bool value)
{
    const bool avant = Focused();
    TCustomzbBarComboControl::SetFocused(value);
    auto* c = dynamic_cast<TzbBarTreeViewCombo*>(Combo());
    // Only the step from unfocused to focused goes on, so a repeated call does not undo the user's
    // move in the tree.
    if (!c || !value || avant)
        return;
    QTreeWidgetItem* n = c->CurrentNode();
    if (!n)
        n = c->Tree()->FindNode(QString::fromStdString(c->Text()));
    // A focused DrawInterior draws the tree's current node, so it must match the combo's first. A
    // null node leaves the tree without a current one.
    c->Tree()->setCurrentItem(n);
}

} // namespace toolbar
