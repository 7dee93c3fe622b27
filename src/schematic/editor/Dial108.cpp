/*
 * Edits a TTraitStyle held by reference: thickness, colour and line style on one page, fill on
 * another. FormShow copies the style into the controls and BitBtn1Click copies it back on OK, so
 * cancelling leaves the style unchanged. The action mode sets the title and decides whether the
 * title-block page is present; on that page, OK can also move the drawing between the schematic's
 * list and the active sheet's title-block list. The Show flags grey out the groups that don't
 * apply to the caller's drawing.
 */
#include "schematic/editor/Dial108.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Schema.h"

TDlg108::TDlg108(TTraitStyle& style, TSchema& sch, TDessinDsT* dst, int actionMode, QWidget* parent)
    : QDialog(parent), Style(style), Sch(sch), Dst(dst), ActionMode(actionMode)
{
    auto* l = ColonneDialogue(this, "Dlg108");
    Pages = OngletsDialogue<TJppPageControl>(this, l);

    auto* pContour = new QWidget;
    auto* g = new QGridLayout(pContour);
    SN1 = SaisieNumerique(pContour, "SN1", "Epaisseur", "mm", mReal, 5, 0, 10, 0.05);
    g->addWidget(SN1, 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Couleur"), pContour), 1, 0);
    ColorPanel1 = new TColorPanel(pContour);
    g->addWidget(ColorPanel1, 1, 1);
    // A QLabel without a buddy draws an ampersand as it stands, so the doubled one is reduced to a
    // single one.
    LabelStyleR = new QLabel(QStringLiteral("Style ( pour les rectangles && blocs fonctionnels )")
                                 .replace(QStringLiteral("&&"), QStringLiteral("&")),
                             pContour);
    g->addWidget(LabelStyleR, 2, 0, 1, 3);
    RB1 = new QRadioButton(QStringLiteral("Continu"), pContour);
    RB2 = new QRadioButton(QString::fromUtf8("Pointillé"), pContour);
    RB3 = new QRadioButton(QStringLiteral("Axe"), pContour);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB2->setObjectName(QStringLiteral("RB2"));
    g->addWidget(RB1, 3, 0);
    g->addWidget(RB2, 3, 1);
    g->addWidget(RB3, 3, 2);
    LabelStyleL = new QLabel(QStringLiteral("Style ( pour les lignes )"), pContour);
    g->addWidget(LabelStyleL, 4, 0, 1, 3);
    CoB1 = new QComboBox(pContour);
    // Entries are added in the order of the StyleL values, so the combo index is the stored value
    // itself. The same holds for the fill patterns and Rempli, from 0 to 7: inserting an entry in
    // the middle would change the meaning of existing styles.
    for (uint8_t i = 0; i <= 5; ++i)
        CoB1->addItem(QString::fromStdString(TexteStyloStyle(i)));
    g->addWidget(CoB1, 5, 0, 1, 3);
    Pages->addTab(pContour, QStringLiteral("Contour"));

    auto* pInterieur = new QWidget;
    auto* gi = new QGridLayout(pInterieur);
    LabelInterieur = new QLabel(QString::fromUtf8("Intérieur"), pInterieur);
    gi->addWidget(LabelInterieur, 0, 0, 1, 2);
    LabelMotif = new QLabel(QStringLiteral("Motif"), pInterieur);
    gi->addWidget(LabelMotif, 1, 0);
    CB = new QComboBox(pInterieur);
    CB->addItems({QStringLiteral("Plein"), QStringLiteral("Transparent"), QStringLiteral("Hachure horizontale"),
                  QStringLiteral("Hachure verticale"), QStringLiteral("Hachure sens \\\\\\\\"),
                  QStringLiteral("Hachure sens ////"), QString::fromUtf8("Quadrillage à 90°"),
                  QString::fromUtf8("Quadrillage à 45°")});
    gi->addWidget(CB, 1, 1);
    LabelCouleurI = new QLabel(QStringLiteral("Couleur"), pInterieur);
    gi->addWidget(LabelCouleurI, 2, 0);
    ColorPanel2 = new TColorPanel(pInterieur);
    gi->addWidget(ColorPanel2, 2, 1);
    gi->setRowStretch(3, 1);
    Pages->addTab(pInterieur, QString::fromUtf8("Intérieur"));

    // This page belongs to the dialog and is not yet in the tabs; FormShow adds or removes it
    // according to the mode.
    m_avance = new QWidget(this);
    auto* la = new QVBoxLayout(m_avance);
    CreerChoixCartouche(m_avance, la, CBCartouche, Label10, Label11);
    la->addStretch();
    // A thickness applies to solid outlines only.
    connect(RB1, &QRadioButton::toggled, this, [this](bool on) { SN1->SetEnabled(on); });
    AjouterBoutonsDialogue(this, l, "Dlg_Style_Trait", [this] { BitBtn1Click(); });
    // This first fill uses the default Show flags. A caller that changes them must call FormShow
    // again for them to take effect.
    FormShow();
}

void TDlg108::FormShow()
{
    switch (ActionMode) {
    case 1: setWindowTitle(QStringLiteral("Modifier un dessin")); break;
    case 2: setWindowTitle(QStringLiteral("Modifier un dessin [ Cartouche ]")); break;
    default: setWindowTitle(QStringLiteral("Style de trait")); break;
    }
    // The page is taken out rather than hidden: the tab bar would still paint its caption.
    const int page = Pages->indexOf(m_avance);
    // indexOf gives -1 while the page is out of the tabs, so repeated calls neither add it twice
    // nor remove it twice.
    if ((ActionMode == 1 || ActionMode == 2) && page < 0)
        Pages->addTab(m_avance, QString::fromUtf8("Avancé"));
    else if (ActionMode != 1 && ActionMode != 2 && page >= 0)
        Pages->removeTab(page);
    // Outside the tabs the page is still a child of the dialog with no layout to place it, and
    // would be drawn over the other controls.
    if (Pages->indexOf(m_avance) < 0)
        m_avance->hide();
    // Width is stored in hundredths of a millimetre: 35 is shown as 0.35 mm.
    SN1->SetValeurR(Style.Width / 100.0);
    ColorPanel1->SetColor(Style.ColorT);
    // The buttons stand for the values 0, 2 and 3. Value 1 has no button, and BitBtn1Click stores
    // 0 when neither RB2 nor RB3 is checked.
    RB1->setChecked(Style.StyleR == 0);
    RB2->setChecked(Style.StyleR == 2);
    RB3->setChecked(Style.StyleR == 3);
    // Set by hand because toggled is emitted only on a change: a style that opens with RB1
    // unchecked may send no signal at all.
    SN1->SetEnabled(RB1->isChecked());
    // A value beyond the list leaves the combo on its current entry, here and for the fill below.
    if (Style.StyleL <= 5)
        CoB1->setCurrentIndex(Style.StyleL);
    if (Style.Rempli <= 7)
        CB->setCurrentIndex(Style.Rempli);
    ColorPanel2->SetColor(Style.ColorI);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelInterieur, LabelMotif, LabelCouleurI, ColorPanel2, CB})
        w->setEnabled(ShowInterieur);
    CoB1->setEnabled(ShowStyleL);
    LabelStyleL->setEnabled(ShowStyleL);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelStyleR, RB1, RB2, RB3})
        w->setEnabled(ShowStyleR);
    static const TTextesCartouche textes{
        "Enlever ce dessin du cartouche",
        "( Le dessin ne sera pas effacé, mais",
        "ne sera plus intégré au cartouche de cette feuille )",
        "Intégrer ce dessin au cartouche",
        "( Le dessin sera intégré au cartouche de cette feuille,"};
    // Mode 2 means the drawing is already in the title block, so the box offers to take it out;
    // otherwise it offers to put it in.
    TexterChoixCartouche(CBCartouche, Label10, Label11, ActionMode == 2, textes);
}

void TDlg108::BitBtn1Click()
{
    // The thickness is checked and stored for a solid outline only. With the other two styles its
    // box is disabled and Width keeps its previous value. A refused number leaves the dialog open
    // with the style untouched.
    if (RB1->isChecked() && !SN1->ValeurValide(true))
        return;
    // Rounding matters because decimal fractions are inexact: in double arithmetic 0.29 * 100
    // falls just below 29, and truncation would store 28.
    if (RB1->isChecked())
        Style.Width = platform::Round(SN1->GetValeurR() * 100);
    Style.ColorT = ColorPanel1->Color();
    Style.StyleR = RB2->isChecked() ? 2 : RB3->isChecked() ? 3 : 0;
    // currentIndex is -1 when nothing is selected, which the cast would turn into 255; the lower
    // bound of 0 prevents that.
    Style.StyleL = static_cast<uint8_t>(std::max(0, CoB1->currentIndex()));
    Style.ColorI = ColorPanel2->Color();
    Style.Rempli = static_cast<uint8_t>(std::max(0, CB->currentIndex()));
    // Without a drawing, or without an active sheet, there is nothing to move, but the state of
    // the box is still recorded in AvecCartouche below.
    if (CBCartouche->isChecked() && Dst) {
        TFolio* f = Sch.FolioActif();
        if (f)
            RangerSelonCartouche(ActionMode, Sch.ListDst, f->LCartoucheDst, *Dst);
    }
    AvecCartouche = CBCartouche->isChecked();
    accept();
}
