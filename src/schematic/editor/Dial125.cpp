/*
 * Lists the automatic fields by description and previews the chosen one with its present value.
 * The row number is the field code, so selection, preview and result need no lookup table. Index
 * refers to the caller's variable, which must outlive the dialog and is written only on OK.
 */
#include "schematic/editor/Dial125.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Schema.h"
#include "schematic/model/TexteSchema.h"

// Codes 0 to 13 are evaluated through a temporary TTexte against the active sheet, 14 and up
// through TexteChampStat; a negative code gives an empty text.
std::string TexteDuChamp(const TSchema& sch, int32_t code)
{
    if (code < 0)
        return {};
    if (code <= 13) {
        TTexte t(sch.Dive.FActif);
        t.IsChamp = code;
        return sch.TexteChampDyn(t, code, sch.Dive.FActif);
    }
    return TSchema::TexteChampStat(code);
}

TDlg125::TDlg125(int32_t& index, const TSchema& sch, QWidget* parent) : QDialog(parent), Index(index), Sch(sch)
{
    auto* l = ColonneDialogue(this, "Dlg125", QStringLiteral("Insérer un champ"));
    l->addWidget(new QLabel(QStringLiteral("Champ disponible"), this));
    LB = new QListWidget(this);
    LB->setObjectName(QStringLiteral("LB"));
    LB->setMinimumWidth(380);
    for (int32_t code = 0; code < NombreCodeChamp; ++code)
        LB->addItem(QString::fromStdString(DescriptionChamp(code)));
    l->addWidget(LB);
    Panel1 = new QLabel(QStringLiteral("Varnosti"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAlignment(Qt::AlignCenter);
    l->addWidget(Panel1);
    connect(LB, &QListWidget::currentRowChanged, this, [this] { Previsualiser(); });
    AjouterBoutonsDialogue(this, l, "Dlg_Inserer_Champ", [this] { BitBtn1Click(); });
    // A code out of range, such as -1, selects no row here; the direct call below then sets the
    // preview, since no row change signals it.
    if (Index >= 0 && Index < NombreCodeChamp)
        LB->setCurrentRow(Index);
    Previsualiser();
}

void TDlg125::Previsualiser()
{
    const int r = LB->currentRow();
    Panel1->setText(r < 0 ? QStringLiteral("Varnosti") : QString::fromStdString(TexteDuChamp(Sch, r)));
}

void TDlg125::BitBtn1Click()
{
    if (LB->currentRow() < 0) {
        platform::MessageAvertissement("Aucun champ sélectionné.");
        return;
    }
    Index = LB->currentRow();
    accept();
}
