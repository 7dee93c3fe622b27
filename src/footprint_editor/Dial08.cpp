/*
 * Edits the colour and fill style of one closed contour, held by reference. FormShow copies the
 * zone into the controls at the end of construction, and OKClick copies them back, so cancelling
 * leaves the zone untouched. The default and own-colour buttons exclude each other, and RB1 alone
 * decides what is stored.
 */
#include "footprint_editor/Dial08.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "foundation/Texte.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/NommeControle.h"

TDlg08::TDlg08(TZoneDessin& zone, QWidget* parent) : QDialog(parent), Zone(zone)
{
    setObjectName("Dlg08");
    setWindowTitle("Modifier un contour fermé");
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    RB1 = Nomme(new QRadioButton("Défaut"), "RB1");
    RB2 = Nomme(new QRadioButton("Particulière:"), "RB2");
    ColorPanel1 = PastilleCouleur("ColorPanel1");
    // Choosing a colour means a colour of its own.
    ColorPanel1->OnChange = [this](QObject*) { RB2->setChecked(true); };
    CB1 = Nomme(new QComboBox, "CB1");
    // The row number is the style value itself, 0 to 7, which both FormShow and OKClick rely on.
    // The bound here and the one in FormShow must change together.
    for (uint8_t s = 0; s <= 7; ++s)
        CB1->addItem(QString::fromStdString(TexteBrushStyle(s)));
    g->addWidget(RB1, 0, 0);
    g->addWidget(RB2, 1, 0);
    g->addWidget(ColorPanel1, 1, 1);
    g->addWidget(new QLabel("Style intérieur"), 2, 0);
    g->addWidget(CB1, 2, 1);
    l->addLayout(g);
    BoutonsDialogue(this, l, "dlg_contour_ferme", [this] { OKClick(); });
    FormShow();
}

void TDlg08::FormShow()
{
    RB1->setChecked(Zone.ColorDef);
    RB2->setChecked(!Zone.ColorDef);
    // A zone with the default colour has none of its own to show, so the panel is left alone.
    if (!Zone.ColorDef)
        ColorPanel1->SetColor(Zone.Color);
    // A style beyond the list shows no choice and is kept.
    CB1->setCurrentIndex(Zone.Style <= 7 ? Zone.Style : -1);
}

void TDlg08::OKClick()
{
    Zone.ColorDef = RB1->isChecked();
    // Going back to the default stores 0 as the colour, so the zone's earlier own colour is not
    // kept.
    Zone.Color = Zone.ColorDef ? 0 : ColorPanel1->Color();
    // An index of -1 must not reach the cast, which would turn it into style 255.
    if (CB1->currentIndex() >= 0)
        Zone.Style = static_cast<uint8_t>(CB1->currentIndex());
    accept();
}
