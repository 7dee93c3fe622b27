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
        fixe->setFlags(fixe->flags() & ~Qt::ItemIsEditable);
        g->setItem(i, 0, fixe);
        g->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(lignes[static_cast<size_t>(i)].second)));
    }
    return g;
}

std::vector<std::string> LireGrilleValeurs(QTableWidget* grille)
{
    // Leaving the cell being typed in commits it.
    grille->setCurrentIndex(QModelIndex());
    std::vector<std::string> r;
    for (int i = 0; i < grille->rowCount(); ++i) {
        const QTableWidgetItem* item = grille->item(i, 1);
        r.push_back(item ? item->text().toStdString() : std::string());
    }
    return r;
}
