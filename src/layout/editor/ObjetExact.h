#pragma once
// The object at i of a list, for the paint's loops over every object of the
// board: the lists hold objects of their own class, which the exact type
// tells at once, before the general cast's walk through the class tree (the
// same answer and the same error for anything else).
#include <typeinfo>

#include "foundation/u_objet.h"

template <class T>
const T* ObjetExact(const TListObjet& liste, int i)
{
    TObject* o = liste.Items(i);
    if (o && typeid(*o) == typeid(T))
        return static_cast<const T*>(o);
    return liste.Objet<T>(i);
}
