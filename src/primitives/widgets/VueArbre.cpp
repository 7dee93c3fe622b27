#include "primitives/widgets/VueArbre.h"

#include <QAbstractItemModel>
#include <unordered_map>

// The model's index of a line holds the node above it (the line is the
// row-th child of that node): the parent of a line is found through the
// table of each node that has children, made once per tree.
class TModeleArbre : public QAbstractItemModel {
public:
    void Afficher(const TNoeudArbre* racine, std::vector<QIcon> images)
    {
        beginResetModel();
        m_racine = racine;
        m_images = std::move(images);
        m_parents.clear();
        if (m_racine)
            Indexer(*m_racine);
        endResetModel();
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        const TNoeudArbre* p = Noeud(parent);
        Developper(p);
        if (!p || column != 0 || row < 0 || size_t(row) >= p->Enfants.size())
            return {};
        return createIndex(row, 0, const_cast<TNoeudArbre*>(p));
    }

    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid())
            return {};
        const auto* p = static_cast<const TNoeudArbre*>(child.internalPointer());
        if (p == m_racine)
            return {};
        const auto it = m_parents.find(p);
        if (it == m_parents.end())
            return {};
        return createIndex(it->second.rang, 0, const_cast<TNoeudArbre*>(it->second.parent));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        const TNoeudArbre* n = Noeud(parent);
        Developper(n);
        return n ? int(n->Enfants.size()) : 0;
    }

    // Without making deferred children: the view asks it of every line it lays out.
    bool hasChildren(const QModelIndex& parent = {}) const override
    {
        const TNoeudArbre* n = Noeud(parent);
        return n && n->AEnfants();
    }

    int columnCount(const QModelIndex& = {}) const override { return 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const TNoeudArbre* n = index.isValid() ? Noeud(index) : nullptr;
        if (!n)
            return {};
        if (role == Qt::DisplayRole)
            return QString::fromStdString(n->Texte);
        if (role == Qt::DecorationRole && n->Image >= 0 && size_t(n->Image) < m_images.size())
            return m_images[size_t(n->Image)];
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    struct Place {
        const TNoeudArbre* parent;
        int rang;
    };

    // The node of an index; the root for the invalid one.
    const TNoeudArbre* Noeud(const QModelIndex& i) const
    {
        if (!i.isValid())
            return m_racine;
        const auto* p = static_cast<const TNoeudArbre*>(i.internalPointer());
        return &p->Enfants[size_t(i.row())];
    }

    // A node's deferred children are made when the view first reads them,
    // and those that have children of their own are indexed then.
    void Developper(const TNoeudArbre* n) const
    {
        if (!n || !n->Differes)
            return;
        auto* m = const_cast<TNoeudArbre*>(n);
        m->Developper();
        const_cast<TModeleArbre*>(this)->Indexer(*m);
    }

    // Iterative: a tree may be deep and long.
    void Indexer(const TNoeudArbre& racine)
    {
        std::vector<const TNoeudArbre*> pile{&racine};
        while (!pile.empty()) {
            const TNoeudArbre* n = pile.back();
            pile.pop_back();
            for (size_t i = 0; i < n->Enfants.size(); ++i) {
                const TNoeudArbre& e = n->Enfants[i];
                if (!e.AEnfants())
                    continue;
                m_parents.emplace(&e, Place{n, int(i)});
                pile.push_back(&e);
            }
        }
    }

    const TNoeudArbre* m_racine = nullptr;
    std::vector<QIcon> m_images;
    // Our own addresses, never a file's content: the standard hash serves.
    std::unordered_map<const TNoeudArbre*, Place> m_parents;
};

TVueArbre::TVueArbre(QWidget* parent) : QTreeView(parent), m_modele(std::make_unique<TModeleArbre>())
{
    setModel(m_modele.get());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

TVueArbre::~TVueArbre()
{
    setModel(nullptr);
}

void TVueArbre::Afficher(const TNoeudArbre& racine, std::vector<QIcon> images)
{
    m_modele->Afficher(&racine, std::move(images));
}

void TVueArbre::Vider()
{
    m_modele->Afficher(nullptr, {});
}

QModelIndex TVueArbre::Ligne(std::initializer_list<int> rangs) const
{
    QModelIndex i;
    for (int r : rangs) {
        i = m_modele->index(r, 0, i);
        if (!i.isValid())
            return {};
    }
    return i;
}

std::string TVueArbre::Texte(std::initializer_list<int> rangs) const
{
    const QModelIndex i = Ligne(rangs);
    return i.isValid() ? i.data().toString().toStdString() : std::string();
}

int TVueArbre::NombreHauts() const
{
    return m_modele->rowCount();
}

void RemplirVueArbre(TVueArbre* vue, const TNoeudArbre& racine, const std::vector<QIcon>& images)
{
    vue->Afficher(racine, images);
}
