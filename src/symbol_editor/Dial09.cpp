/*
 * Edits the thickness, style and colour of one arc or one outline segment. FormShow loads the
 * object and OKClick writes it back once the thickness is accepted. The "Appliquer" boxes are not
 * acted on here: they only record the user's choice, and OneCBCheck tells whether there is one.
 */
#include "symbol_editor/Dial09.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

QCheckBox* Case(const char* nom, const char* texte, QLayout* l)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte));
    c->setObjectName(nom);
    l->addWidget(c);
    return c;
}

// Checking the first box checks the two others; unchecking it leaves them.
void Lier(QCheckBox* tous, QCheckBox* a, QCheckBox* b)
{
    // The signal also fires when code changes the first box, not just on a click. The link runs
    // one way: unchecking one of the two others afterwards leaves the first box checked.
    QObject::connect(tous, &QCheckBox::toggled, a, [a, b](bool coche) {
        if (coche) {
            a->setChecked(true);
            b->setChecked(true);
        }
    });
}

} // namespace

TDlg09::TDlg09(TContour* contour, TArc* arc, QWidget* parent) : TDialogueMemorise(parent), Contour(contour), Arc(arc)
{
    setObjectName("Dlg09");
    auto* l = new QVBoxLayout(this);
    auto* trait = new QGroupBox("Trait");
    auto* vt = new QVBoxLayout(trait);
    SN1 = EntreeNombre("SN1", "Epaisseur", "mm", 0, 10, 0.1, true);
    vt->addWidget(SN1);
    CBw1 = Case("CBw1", "Appliquer au symbole entier", vt);
    CBw2 = Case("CBw2", "Appliquer à tous les contours", vt);
    CBw3 = Case("CBw3", "Appliquer à tous les arcs", vt);
    l->addWidget(trait);
    auto* style = new QGroupBox("Style");
    auto* vs = new QVBoxLayout(style);
    CoB1 = Nomme(new QComboBox, "CoB1");
    vs->addWidget(CoB1);
    // The box names the kind of object being edited, so its meaning depends on whether arc was
    // given.
    CBs = Case("CBs", arc ? "Appliquer à tous les arcs" : "Appliquer à tous les contours", vs);
    l->addWidget(style);
    auto* couleur = new QGroupBox("Couleur");
    auto* vc = new QVBoxLayout(couleur);
    ColorPanel = PastilleCouleur("ColorPanel");
    vc->addWidget(ColorPanel);
    CBc1 = Case("CBc1", "Appliquer au symbole entier", vc);
    CBc2 = Case("CBc2", "Appliquer à tous les contours", vc);
    CBc3 = Case("CBc3", "Appliquer à tous les arcs", vc);
    l->addWidget(couleur);
    Lier(CBw1, CBw2, CBw3);
    Lier(CBc1, CBc2, CBc3);
    BoutonsDialogue(this, l, "Dlg_Modif_contour", [this] { OKClick(); });
    // FormShow is virtual, and a call from the base constructor would not reach this override; it
    // also needs the controls built above.
    FormShow();
}

void TDlg09::FormShow()
{
    MontrerTrait(this, Contour, Arc, SN1, CoB1);
    // The arc is tested first, here and in OKClick, so the colour is read from and written to the
    // same object.
    if (Arc)
        ColorPanel->SetColor(Arc->Color);
    else if (Contour)
        ColorPanel->SetColor(Contour->Color);
}

bool TDlg09::OneCBCheck() const
{
    for (const QCheckBox* c : {CBw1, CBw2, CBw3, CBs, CBc1, CBc2, CBc3})
        if (c->isChecked())
            return true;
    return false;
}

void TDlg09::OKClick()
{
    // A refused thickness returns before the object is touched and keeps the dialog open.
    if (!SN1->ValeurValide(true))
        return;
    LireTrait(Contour, Arc, SN1, CoB1);
    if (Arc)
        Arc->Color = ColorPanel->Color();
    else if (Contour)
        Contour->Color = ColorPanel->Color();
    accept();
}
