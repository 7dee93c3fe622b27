#pragma once
// What the library editors' "Modifier un contour" / "Modifier un arc"
// dialogs share: the dialog whose boxes come back as the user left them (kept
// in the options file between uses; the renumbering dialogs are such ones
// too), and the thickness and style of the outline segment or arc being
// changed.
#include <QDialog>

#include "platform/qt/DeclarationsQt.h"

class TArc;
class TContour;
class TSaisieNombre;

// Its controls' values are read from the options file each time it shows and
// written back when it goes; FormShow then puts the object's own values over
// them (a dialog about no object keeps what was read).
class TDialogueMemorise : public QDialog {
    Q_OBJECT
public:
    ~TDialogueMemorise() override;
    virtual void FormShow() {}

protected:
    using QDialog::QDialog;
    void showEvent(QShowEvent* e) override;
};

// One of contour and arc is given, the other is null: the caption ("Modifier
// un contour" or "Modifier un arc"), the thickness in millimetres and the
// style list of that kind of object with its style selected (a style beyond
// the list shows no choice).
void MontrerTrait(QDialog* d, const TContour* contour, const TArc* arc, TSaisieNombre* epaisseur, QComboBox* styles);
// The entries back into the object; a style left unselected keeps its style.
void LireTrait(TContour* contour, TArc* arc, const TSaisieNombre* epaisseur, const QComboBox* styles);
