/*
 * Combines a text table with columns of check boxes whose values live outside the table's items.
 * FColonne gives each column's kind and FBoolColonne holds, at the same index, its list of boxes,
 * so the calls go in order: the number of columns, their kinds, the row count, then InitBoolCell.
 * The delegate draws the boxes from these lists, while the mouse and keyboard handlers change them
 * through InverseBoolCell, which acts on CaseActive. For export, the boxes are first written into
 * the text cells as letters.
 */
#include "primitives/widgets/CAOGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <array>

// ---- TListBoolCell

void TListBoolCell::SetCell(int ligne, bool valeur)
{
    if (ligne >= 0 && ligne < Count())
        m_cases[static_cast<size_t>(ligne)] = valeur;
}

bool TListBoolCell::GetCell(int ligne) const
{
    return ligne >= 0 && ligne < Count() && m_cases[static_cast<size_t>(ligne)];
}

const QImage& ImageCB(bool coche)
{
    // Both images are drawn once, at the first call; later calls return references to the same
    // two.
    static const std::array<QImage, 2> images = [] {
        QImage vide(12, 12, QImage::Format_RGB32);
        vide.fill(Qt::white);
        {
            // The inner block ends the painter before the image is copied.
            QPainter p(&vide);
            p.setPen(Qt::black);
            // A one-pixel outline reaches one pixel past the given width, so 11 covers the
            // 12-pixel image from 0 to 11.
            p.drawRect(0, 0, 11, 11);
        }
        QImage cochee = vide.copy();
        {
            QPainter p(&cochee);
            p.setPen(QPen(Qt::black, 1));
            // A tick two pixels thick.
            for (int d = 0; d < 2; ++d) {
                p.drawLine(3, 5 + d, 5, 7 + d);
                p.drawLine(5, 7 + d, 9, 3 + d);
            }
        }
        return std::array<QImage, 2>{vide, cochee};
    }();
    return images[coche ? 1 : 0];
}

namespace {

// Draws fixed cells grey, box cells as their image, and edits only the text
// cells that are not fixed.
class TDelegueCAO : public QStyledItemDelegate {
public:
    explicit TDelegueCAO(TCAOGrid* grille) : QStyledItemDelegate(grille), m_grille(grille) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int col = index.column(), row = index.row();
        const QRect r = option.rect;
        // Fixed cells are tested first, so the title of a box column is drawn as text and not as a
        // box.
        if (m_grille->EstFixe(col, row)) {
            p->fillRect(r, option.palette.color(QPalette::Button));
            p->setPen(option.palette.color(QPalette::Light));
            p->drawLine(r.topLeft(), r.topRight());
            p->drawLine(r.topLeft(), r.bottomLeft());
            p->setPen(option.palette.color(QPalette::ButtonText));
            p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        index.data(Qt::DisplayRole).toString());
            return;
        }
        if (m_grille->IsColonneBool(col)) {
            const bool selection = option.state & QStyle::State_Selected;
            p->fillRect(r, selection ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base));
            const QImage& im = ImageCB(m_grille->GetBoolCells(col, row));
            // The box is centred in the cell: with left 64 and width 64, the middle is 96 and the
            // 12-pixel image starts at 90.
            const int x = (2 * r.left() + r.width()) / 2 - im.width() / 2;
            const int y = (2 * r.top() + r.height()) / 2 - im.height() / 2;
            p->drawImage(x, y, im);
            return;
        }
        QStyledItemDelegate::paint(p, option, index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Returning no editor keeps these cells closed whatever edit triggers are set.
        if (m_grille->EstFixe(index.column(), index.row()) || m_grille->IsColonneBool(index.column()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    TCAOGrid* m_grille;
};

} // namespace

// ---- TCAOGrid

TCAOGrid::TCAOGrid(QWidget* parent) : QTableWidget(5, 5, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TDelegueCAO(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    // The scroll bar follows the thumb while it is dragged.
    verticalScrollBar()->setTracking(true);
    // Keeps CaseActive and CaseIsBool in step with the table's current cell; the signal gives the
    // row first.
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { Selectionner(col, row); });
}

TCAOGrid::~TCAOGrid() = default;

void TCAOGrid::SetFixedCols(int n)
{
    m_fixedCols = std::max(n, 0);
    viewport()->update();
}

void TCAOGrid::SetFixedRows(int n)
{
    m_fixedRows = std::max(n, 0);
    viewport()->update();
}

std::string TCAOGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text().toStdString() : std::string();
}

void TCAOGrid::SetCells(int col, int row, const std::string& texte)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    QTableWidgetItem* it = item(row, col);
    // A cell may have no item until something is written; setItem hands the new one to the table.
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(QString::fromStdString(texte));
}

void TCAOGrid::SetNombreColonne(int n)
{
    n = std::max(n, 0);
    // The box lists go first, since they match the old columns; InitBoolCell has to be called
    // again after the kinds are set.
    ClearAll();
    FColonne.assign(static_cast<size_t>(n), nString);
    setColumnCount(n);
}

void TCAOGrid::SetColonne(int i, TNatureCol nature)
{
    if (i >= 0 && i < NombreColonne())
        FColonne[static_cast<size_t>(i)] = nature;
}

TNatureCol TCAOGrid::GetColonne(int i) const
{
    return i >= 0 && i < NombreColonne() ? FColonne[static_cast<size_t>(i)] : nNone;
}

void TCAOGrid::ClearAll()
{
    FBoolColonne.clear();
}

void TCAOGrid::InitBoolCell()
{
    ClearAll();
    // The other columns get a null entry so that the index stays the column number. The lists keep
    // the row count of this moment: rows added later read false and ignore writes until the next
    // call, which also clears the boxes.
    for (TNatureCol nature : FColonne)
        FBoolColonne.push_back(nature == nBool ? std::make_unique<TListBoolCell>(rowCount()) : nullptr);
    viewport()->update();
}

void TCAOGrid::SetBoolCells(int col, int row, bool valeur)
{
    if (col >= 0 && col < static_cast<int>(FBoolColonne.size()) && FBoolColonne[static_cast<size_t>(col)]) {
        FBoolColonne[static_cast<size_t>(col)]->SetCell(row, valeur);
        viewport()->update(visualRect(model()->index(row, col)));
    }
}

bool TCAOGrid::GetBoolCells(int col, int row) const
{
    if (col >= 0 && col < static_cast<int>(FBoolColonne.size()) && FBoolColonne[static_cast<size_t>(col)])
        return FBoolColonne[static_cast<size_t>(col)]->GetCell(row);
    return false;
}

void TCAOGrid::InverseBoolCell()
{
    const int col = CaseActive.x(), row = CaseActive.y();
    SetBoolCells(col, row, !GetBoolCells(col, row));
}

std::string TCAOGrid::TexteTableur()
{
    // The letters replace the text under the boxes, which the delegate does not draw outside the
    // fixed cells; the fixed rows keep their titles.
    for (int col = 0; col < columnCount(); ++col)
        if (IsColonneBool(col))
            for (int row = m_fixedRows; row < rowCount(); ++row)
                SetCells(col, row, GetBoolCells(col, row) ? "O" : "N");
    std::string texte;
    for (int row = 0; row < rowCount(); ++row) {
        // Each cell is followed by a tab, the last one too: "Nom" and a ticked box give "Nom",
        // tab, "O", tab, carriage return.
        for (int col = 0; col < columnCount(); ++col)
            texte += Cells(col, row) + "\t";
        texte += "\r";
    }
    return texte;
}

void TCAOGrid::CopierVersTableur()
{
    const std::string texte = TexteTableur();
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte));
}

void TCAOGrid::Selectionner(int col, int row)
{
    CaseActive = QPoint(col, row);
    // With no current cell the table reports -1, which has no kind, so CaseIsBool becomes false.
    CaseIsBool = col >= m_fixedCols && IsColonneBool(col);
}

void TCAOGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex index = indexAt(e->position().toPoint());
    if (index.isValid() && !EstFixe(index.column(), index.row())) {
        if (IsColonneBool(index.column())) {
            // The click does not reach the base class, so the table's current cell and selection
            // stay put; CaseActive is set by hand for InverseBoolCell and for the next key.
            CaseActive = QPoint(index.column(), index.row());
            CaseIsBool = true;
            InverseBoolCell();
            return;
        }
    } else if (index.isValid()) {
        return; // fixed cells are not selected
    }
    QTableWidget::mousePressEvent(e);
}

void TCAOGrid::keyPressEvent(QKeyEvent* e)
{
    if (!CaseIsBool) {
        // Flipping a box by key turns the edit triggers off, so they are restored before a key
        // goes to a text cell; otherwise typing would not open its editor.
        setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                        | QAbstractItemView::EditKeyPressed);
        QTableWidget::keyPressEvent(e);
        return;
    }
    // On a yes/no cell the arrows, Tab and the modifier keys keep their
    // ordinary meaning; any other key flips the cell.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        QTableWidget::keyPressEvent(e);
        return;
    default:
        // Enter, Home and Page Down also come here and flip the box.
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        InverseBoolCell();
        e->accept();
    }
}

QModelIndex TCAOGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex index = QTableWidget::moveCursor(action, modifiers);
    if (!index.isValid())
        return index;
    // The selection never enters the fixed rows and columns.
    const int row = std::max(index.row(), std::min(m_fixedRows, rowCount() - 1));
    // With 5 columns and 1 fixed, column 0 becomes 1. The inner minimum keeps the index inside the
    // table when all columns are fixed: with 1 column and 1 fixed, it stays 0. The row is worked
    // out the same way.
    const int col = std::max(index.column(), std::min(m_fixedCols, columnCount() - 1));
    return model()->index(row, col);
}
