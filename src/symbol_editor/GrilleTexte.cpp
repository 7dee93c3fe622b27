#include "symbol_editor/GrilleTexte.h"

#include <QApplication>
#include <QPalette>
#include <QTableWidget>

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
    grille.setItem(row, col, it);
}
