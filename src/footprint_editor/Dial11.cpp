/*
 * Edits the thickness and line style of one outline segment or one arc. The constructor builds the
 * controls and calls FormShow, which loads them from the object; OKClick writes them back once the
 * thickness is valid. The check boxes are only offered here: neither method reads them.
 */
#include "footprint_editor/Dial11.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

TDlg11::TDlg11(TContour* contour, TArc* arc, QWidget* parent) : TDialogueMemorise(parent), Contour(contour), Arc(arc)
{
    setObjectName("Dlg11");
    auto* l = new QVBoxLayout(this);
    SN1 = EntreeNombre("SN1", "Epaisseur", "mm", 0, 10, 0.1, true);
    l->addWidget(SN1);
    CoB1 = Nomme(new QComboBox, "CoB1");
    l->addWidget(CoB1);
    CB1 = Nomme(new QCheckBox("Appliquer à tous les contours"), "CB1");
    CB2 = Nomme(new QCheckBox("Appliquer à tous les arcs"), "CB2");
    // Its caption depends on the object, so FormShow sets it.
    CB3 = Nomme(new QCheckBox, "CB3");
    for (QCheckBox* c : {CB1, CB2, CB3})
        l->addWidget(c);
    BoutonsDialogue(this, l, "Dlg_contour", [this] { OKClick(); });
    FormShow();
}

void TDlg11::FormShow()
{
    MontrerTrait(this, Contour, Arc, SN1, CoB1);
    // An arc takes precedence; with neither object the caption stays empty.
    if (Arc || Contour)
        CB3->setText(Arc ? "Appliquer à tous les arcs" : "Appliquer à tous les contours");
}

void TDlg11::OKClick()
{
    if (!SN1->ValeurValide(true))
        return;
    LireTrait(Contour, Arc, SN1, CoB1);
    accept();
}
