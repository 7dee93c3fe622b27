#pragma once
// Shows a tree of text lines in a tree view, with the node pictures taken
// from a list of icons by index. The view reads the tree where it lies: no
// item is made per line, so a list of millions of lines costs the tree alone,
// and a line's text is turned into Qt's only when it is painted.
#include <QIcon>
#include <QTreeView>
#include <memory>
#include <vector>

#include "foundation/ArbreTexte.h"

class TModeleArbre;

class TVueArbre : public QTreeView {
public:
    explicit TVueArbre(QWidget* parent = nullptr);
    ~TVueArbre() override;

    // Shows the root's children and theirs. The tree must stay as it is while
    // it is shown: Vider first, before it is changed or built again.
    void Afficher(const TNoeudArbre& racine, std::vector<QIcon> images = {});
    void Vider();

    // The index of the line reached by these rows from the top, invalid when none.
    QModelIndex Ligne(std::initializer_list<int> rangs) const;
    // The text of that line, empty when none.
    std::string Texte(std::initializer_list<int> rangs) const;
    int NombreHauts() const;

private:
    std::unique_ptr<TModeleArbre> m_modele;
};

// Replaces the view's lines by the root's children and theirs.
void RemplirVueArbre(TVueArbre* vue, const TNoeudArbre& racine, const std::vector<QIcon>& images = {});
