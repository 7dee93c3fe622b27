#pragma once
// What the layout program's two tool windows share: the tool window of the
// editors, whose keys go to the active layout window.
#include <functional>

#include "editing/FenetreOutil.h"

class TChild;

class TFenetreOutil : public TFenetreOutilBase {
public:
    using TFenetreOutilBase::TFenetreOutilBase;

    // The active layout window of the frame (the program installs it).
    std::function<TChild*()> ActiveChild;
    TChild* Actif() const { return ActiveChild ? ActiveChild() : nullptr; }

protected:
    bool TransmettreTouche(QKeyEvent* e) override;
};
