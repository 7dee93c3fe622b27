#pragma once
// Lists rebuilt in one go: a bulk operation works out the new order (or the
// items that stay) in a vector, then gives it to the list.
#include <vector>

#include "foundation/u_objet.h"

// The list holds exactly `items`, in their order; nothing is freed.
inline void RemplacerElements(TListObjet& L, const std::vector<TObject*>& items)
{
    L.Clear();
    for (TObject* o : items) L.Add(o);
}
