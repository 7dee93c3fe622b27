#include "primitives/widgets/VueArbre.h"

#include <QTreeWidget>

namespace {

// Items are built away from the view and handed over whole: a view told of
// each of tens of thousands of insertions takes seconds.
QTreeWidgetItem* Item(const TNoeudArbre& n, const std::vector<QIcon>& images)
{
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(n.Texte)});
    if (n.Image >= 0 && size_t(n.Image) < images.size())
        item->setIcon(0, images[size_t(n.Image)]);
    QList<QTreeWidgetItem*> enfants;
    enfants.reserve(qsizetype(n.Enfants.size()));
    for (const TNoeudArbre& e : n.Enfants)
        enfants.append(Item(e, images));
    item->addChildren(enfants);
    return item;
}

} // namespace

void RemplirVueArbre(QTreeWidget* vue, const TNoeudArbre& racine, const std::vector<QIcon>& images)
{
    vue->clear();
    QList<QTreeWidgetItem*> hauts;
    hauts.reserve(qsizetype(racine.Enfants.size()));
    for (const TNoeudArbre& n : racine.Enfants)
        hauts.append(Item(n, images));
    vue->addTopLevelItems(hauts);
}
