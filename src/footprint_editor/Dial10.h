#pragma once
// The footprint's object list ("Détail du composant"): the file lines, the
// footprint's fields, origin and miscellany, and every pad, segment, arc and
// closed contour with its own info text.
#include "editing/ListeObjetsBase.h"

class TComposant;

class TDlg10 : public TDlgListeObjetsBase {
    Q_OBJECT
public:
    explicit TDlg10(QWidget* parent = nullptr);

    TComposant* C = nullptr;

protected:
    TNoeudArbre Construire() override;
};
