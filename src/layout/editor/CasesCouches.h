#pragma once
// The nine visible-layer boxes of the layers dialog and of the options'
// opening page. Each dialog builds, words and lays out its own boxes; showing
// a layer record in them, reading it back and keeping the dependent boxes
// enabled are written here once.
#include "layout/model/Faces.h"

#include "platform/qt/DeclarationsQt.h"

struct TCasesCouches {
    QCheckBox* Cu;
    QCheckBox* Co;
    QCheckBox* Past;
    QCheckBox* Trou;
    QCheckBox* Num;
    QCheckBox* ContourCu;
    QCheckBox* ContourCo;
    QCheckBox* Champ;
    QCheckBox* PmVideCo;

    // A click on the pads box or on an outline box enables the boxes that
    // depend on it; the connections live as long as contexte.
    void Relier(QObject* contexte) const;
    // Checks the boxes as the record says; the hole and number boxes follow
    // the pads box at once (the field box only on a click or ActiverChamp).
    void Montrer(const TCV& cv) const;
    // A disabled box keeps its state and is read as it stands.
    TCV Lire() const;
    void ActiverPastille() const;
    void ActiverChamp() const;
};
