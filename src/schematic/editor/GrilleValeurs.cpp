/*
 * Builds a two-column grid of labels and values and later reads the values back by row, so the
 * caller must keep its own items in the order of the rows it supplied.
 */
#include "schematic/editor/GrilleValeurs.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* CreerGrilleValeurs(QWidget* parent, const char* nom, const char* titreFixe, const char* titreValeur,
                                 const std::vector<std::pair<std::string, std::string>>& lignes)
{
    auto* g = new QTableWidget(static_cast<int>(lignes.size()), 2, parent);
    g->setObjectName(QString::fromLatin1(nom));
    g->setHorizontalHeaderLabels({QString::fromUtf8(titreFixe), QString::fromUtf8(titreValeur)});
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->setMinimumSize(420, 240);
    for (int i = 0; i < static_cast<int>(lignes.size()); ++i) {
        auto* fixe = new QTableWidgetItem(QString::fromStdString(lignes[static_cast<size_t>(i)].first));
        // Only the label loses its editable flag; the value item keeps the default ones.
        fixe->setFlags(fixe->flags() & ~Qt::ItemIsEditable);
        g->setItem(i, 0, fixe);
        g->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(lignes[static_cast<size_t>(i)].second)));
    }
    return g;
}

void EcrireGrilleValeurs(QTableWidget* grille, int n, const std::function<void(int, const std::string&)>& ecrire)
{
    // Leaving the cell being typed in commits it.
    grille->setCurrentIndex(QModelIndex());
    // The loop stops at the shorter of n and the grid's rows, and a cell without an item is handed
    // on as an empty string.
    for (int i = 0; i < n && i < grille->rowCount(); ++i) {
        const QTableWidgetItem* item = grille->item(i, 1);
        ecrire(i, item ? item->text().toStdString() : std::string());
    }
}
