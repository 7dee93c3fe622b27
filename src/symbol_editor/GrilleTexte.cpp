/*
 * Reads, writes and sizes text cells of a table widget; these functions take the column before the
 * row, the reverse of Qt's own calls.
 */
#include "symbol_editor/GrilleTexte.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

std::string TexteCellule(const QTableWidget& grille, int col, int row)
{
    const QTableWidgetItem* it = grille.item(row, col);
    return it ? it->text().toStdString() : std::string();
}

void DefinirCellule(QTableWidget& grille, int col, int row, const std::string& texte, bool fixe)
{
    auto* it = new QTableWidgetItem(QString::fromStdString(texte));
    if (fixe) {
        it->setFlags(it->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
        it->setBackground(QApplication::palette().button());
    }
    // The grid takes ownership of the new item and deletes the one it replaces, so pointers to the
    // old item become invalid.
    grille.setItem(row, col, it);
}

void LargeurColonne(QTableWidget& grille, int col, int largeur, const std::string& titre)
{
    // The item delegate leaves the focus margin and one pixel each side, the
    // grid line one more.
    const int marge = 2 * (grille.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grille) + 1) + 1;
    // With a focus margin of 2 the allowance is 2 * (2 + 1) + 1 = 7: a 60 pixel title widens a 50
    // pixel column to 67.
    grille.setColumnWidth(
        col, std::max(largeur, grille.fontMetrics().horizontalAdvance(QString::fromStdString(titre)) + marge));
}
