/*
 * Edits the colour and inner style of one closed contour. FormShow loads the controls from Zone,
 * and OKClick writes them back, so Zone is unchanged until OK.
 */
#include "symbol_editor/Dial11.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg11::TDlg11(TZoneDessin& zone, QWidget* parent) : TDialogueMemorise(parent), Zone(zone)
{
    setObjectName("Dlg11");
    setWindowTitle("Modifier un contour fermé");
    auto* l = new QVBoxLayout(this);
    ColorPanel = PastilleCouleur("ColorPanel");
    CBc1 = Nomme(new QCheckBox("Appliquer au symbole entier"), "CBc1");
    CBc2 = Nomme(new QCheckBox("Appliquer à tous les contours fermés"), "CBc2");
    CadreEnColonne(l, "Couleur", {ColorPanel, CBc1, CBc2});
    CB1 = Nomme(new QComboBox, "CB1");
    for (uint8_t s = 0; s <= 7; ++s)
        CB1->addItem(QString::fromStdString(TexteBrushStyle(s)));
    CBs = Nomme(new QCheckBox("Appliquer à tous les contours fermés"), "CBs");
    CadreEnColonne(l, "Style intérieur", {CB1, CBs});
    BoutonsDialogue(this, l, "dlg_contour_ferme", [this] { OKClick(); });
    // Called from the constructor, this runs the version of this class; the controls it fills must
    // all exist by now.
    FormShow();
}

void TDlg11::FormShow()
{
    ColorPanel->SetColor(Zone.Color);
    // A style beyond the list shows no choice and is kept.
    CB1->setCurrentIndex(Zone.Style <= 7 ? Zone.Style : -1);
}

bool TDlg11::OneCBCheck() const
{
    // OKClick changes Zone alone. This tells whether at least one box asks for more contours to be
    // changed, whether for colour or for style.
    return CBc1->isChecked() || CBc2->isChecked() || CBs->isChecked();
}

void TDlg11::OKClick()
{
    Zone.Color = ColorPanel->Color();
    // With no choice shown, the index is -1 and the style stays as it was: a style of 9 survives
    // OK.
    if (CB1->currentIndex() >= 0)
        Zone.Style = static_cast<uint8_t>(CB1->currentIndex());
    accept();
}
