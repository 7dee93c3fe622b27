#pragma once
// A dialog's controls carry the names under which the dialog control values
// are stored and by which the tests find them.
#include <QString>

template <class W>
W* Nomme(W* w, const QString& nom)
{
    w->setObjectName(nom);
    return w;
}
