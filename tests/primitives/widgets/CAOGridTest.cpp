/*
 * Drives TCAOGrid, a table whose columns hold either text or check boxes, with simulated clicks
 * and keys. Cells are addressed column first, then row, and row 0 is the title row. A column's
 * type decides what input does: a box cell toggles, a text cell opens an editor. Table builds the
 * small grid shared by the interaction tests, and EditeurOuvert tells the two outcomes apart.
 */
#include "primitives/widgets/CAOGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The components table as the layout program fills it: a title row, the
// name, then a box column.
struct Table {
    Table()
    {
        g.SetRowCount(3);
        g.SetFixedCols(0);
        // The columns must exist before SetColonne, which ignores a column without a descriptor.
        // The boxes are set up once the row count and column type are known.
        g.SetNombreColonne(2);
        g.SetColonne(1, nBool);
        g.InitBoolCell();
        g.SetCells(0, 0, "Composant");
        g.SetCells(1, 0, "Vi.");
        g.SetCells(0, 1, "R1");
        g.SetCells(0, 2, "C3");
        g.resize(300, 200);
        g.show();
    }
    // Takes column then row like the grid's own calls, whereas the Qt model wants row first.
    QPoint Centre(int col, int row) { return g.visualRect(g.model()->index(row, col)).center(); }
    TCAOGrid g;
};

bool EditeurOuvert(const TCAOGrid& g)
{
    // The editor is a line edit inside the viewport. Hidden ones are skipped, as a closed editor
    // may linger until Qt deletes it.
    for (const QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return true;
    return false;
}

} // namespace

TEST(CAOGrid, ColonnesEtCases)
{
    TCAOGrid g;
    g.SetNombreColonne(5);
    // Growing from 5 to 9 must give the added columns a descriptor too; they start as text.
    g.SetNombreColonne(9);
    EXPECT_EQ(g.ColCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g.GetColonne(i), nString);
    g.SetColonne(8, nBool);
    EXPECT_TRUE(g.IsColonneBool(8));
    // Columns run from 0 to 8, so 9 is the first one past the end.
    EXPECT_EQ(g.GetColonne(9), nNone);
    g.SetColonne(12, nBool); // no descriptor: nothing happens
    EXPECT_EQ(g.GetColonne(12), nNone);

    g.SetRowCount(4);
    g.InitBoolCell();
    g.SetBoolCells(8, 2, true);
    EXPECT_TRUE(g.GetBoolCells(8, 2));
    EXPECT_FALSE(g.GetBoolCells(8, 3));
    EXPECT_FALSE(g.GetBoolCells(8, 10)); // past the cell list
    g.SetBoolCells(3, 2, true);          // a text column ignores writes
    EXPECT_FALSE(g.GetBoolCells(3, 2));
    EXPECT_FALSE(g.GetBoolCells(20, 2));
    g.ClearAll();
    EXPECT_FALSE(g.GetBoolCells(8, 2));
}

TEST(CAOGrid, UnClicBasculeLaCase)
{
    Table t;
    QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, t.Centre(1, 1));
    EXPECT_TRUE(t.g.GetBoolCells(1, 1));
    // CaseActive holds the column in x and the row in y.
    EXPECT_EQ(t.g.CaseActive, QPoint(1, 1));
    EXPECT_TRUE(t.g.CaseIsBool);
    QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, t.Centre(1, 1));
    EXPECT_FALSE(t.g.GetBoolCells(1, 1));
    // The title row does not toggle.
    QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, t.Centre(1, 0));
    EXPECT_FALSE(t.g.GetBoolCells(1, 0));
}

TEST(CAOGrid, ToucheSurUneCase)
{
    Table t;
    t.g.setFocus();
    t.g.setCurrentCell(1, 1);
    ASSERT_TRUE(t.g.CaseIsBool);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_X}) {
        const bool avant = t.g.GetBoolCells(1, 1);
        QTest::keyClick(&t.g, k);
        // Compared with the value before, since each key flips the box: false, true, false, true
        // over the three keys.
        EXPECT_NE(t.g.GetBoolCells(1, 1), avant) << k;
        EXPECT_FALSE(EditeurOuvert(t.g)) << k;
    }
    // The box is now checked, so the unchecked one below also shows that moving down neither
    // toggles nor copies it.
    const bool avant = t.g.GetBoolCells(1, 1);
    QTest::keyClick(&t.g, Qt::Key_Down);
    EXPECT_EQ(t.g.GetBoolCells(1, 1), avant);
    EXPECT_EQ(t.g.CaseActive, QPoint(1, 2));
    EXPECT_FALSE(t.g.GetBoolCells(1, 2));
    // Up twice stops below the title row.
    QTest::keyClick(&t.g, Qt::Key_Up);
    QTest::keyClick(&t.g, Qt::Key_Up);
    EXPECT_EQ(t.g.CaseActive, QPoint(1, 1));
    // On a text cell a key starts editing.
    QTest::keyClick(&t.g, Qt::Key_Left);
    EXPECT_FALSE(t.g.CaseIsBool);
    QTest::keyClick(&t.g, Qt::Key_Z);
    EXPECT_TRUE(EditeurOuvert(t.g));
}

// The modifier keys held for a shortcut, and Tab, leave a box as it was.
TEST(CAOGrid, LesTouchesDeModificationNeBasculentPasLaCase)
{
    Table t;
    t.g.setFocus();
    t.g.setCurrentCell(1, 1);
    ASSERT_TRUE(t.g.CaseIsBool);
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr, Qt::Key_Tab}) {
        // Only the press is sent, with no modifier flags, so the grid has to recognise these keys
        // by their code. Tab comes last because it may move the current cell.
        QKeyEvent appui(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&t.g, &appui);
        EXPECT_FALSE(t.g.GetBoolCells(1, 1)) << k;
        EXPECT_FALSE(EditeurOuvert(t.g)) << k;
    }
}

TEST(CAOGrid, CopierVersTableur)
{
    Table t;
    t.g.SetBoolCells(1, 1, true);
    t.g.CopierVersTableur();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "Composant\tVi.\t\rR1\tO\t\rC3\tN\t\r");
    EXPECT_EQ(t.g.Cells(1, 1), "O");
    EXPECT_EQ(t.g.Cells(1, 0), "Vi.");
}
