#pragma once
// The symbol's object list ("Liste des objets"): the file lines, the symbol's
// origin, sheet, gate, miscellany and fields, and every pin, segment, arc,
// closed contour, mini drawing, gate, simulator parameter, linked symbol and
// contact with its own info text.
#include "editing/ListeObjetsBase.h"

class TSymbole;

class TDlg12 : public TDlgListeObjetsBase {
    Q_OBJECT
public:
    explicit TDlg12(QWidget* parent = nullptr);

    TSymbole* S = nullptr;

protected:
    TNoeudArbre Construire() override;
};
