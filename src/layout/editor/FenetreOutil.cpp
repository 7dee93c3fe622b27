/*
 * Passes keys to the active layout window; returns false without one.
 */
#include "layout/editor/FenetreOutil.h"

#include <QKeyEvent>

#include "layout/editor/Child.h"

bool TFenetreOutil::TransmettreTouche(QKeyEvent* e)
{
    TChild* c = Actif();
    if (!c)
        return false;
    c->Touche(e);
    return true;
}
