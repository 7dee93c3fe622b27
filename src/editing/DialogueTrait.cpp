/*
 * Carries the width and style of an arc or outline segment to a dialog's controls and back, and
 * ties a dialog's entries to the options file. MontrerTrait fills the list that LireTrait later
 * reads by row number, so the rows must follow the numbering of the style types. An arc takes
 * precedence if both objects are given.
 */
#include "editing/DialogueTrait.h"

#include <QComboBox>

#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDialogueMemorise::~TDialogueMemorise()
{
    // Runs before QWidget's destructor deletes the child controls, and after a Cancel as well as
    // an OK.
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDialogueMemorise::showEvent(QShowEvent* e)
{
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    FormShow();
    QDialog::showEvent(e);
}

void MontrerTrait(QDialog* d, const TContour* contour, const TArc* arc, TSaisieNombre* epaisseur, QComboBox* styles)
{
    // Without this, a second showing would append the styles again.
    styles->clear();
    if (arc) {
        d->setWindowTitle("Modifier un arc");
        epaisseur->SetValeurR(arc->Width / 100.0);
        styles->addItems({"Extérieur", "Camembert", "Plein"});
        styles->setCurrentIndex(arc->Style <= asPle ? arc->Style : -1);
    } else if (contour) {
        d->setWindowTitle("Modifier un contour");
        epaisseur->SetValeurR(contour->Width / 100.0);
        for (uint8_t s = 0; s <= 5; ++s)
            styles->addItem(QString::fromStdString(TexteStyloStyle(s)));
        // A style beyond the list (drawn as nothing) shows no choice and is kept.
        styles->setCurrentIndex(contour->Style <= pDashDot ? contour->Style : -1);
    }
}

void LireTrait(TContour* contour, TArc* arc, const TSaisieNombre* epaisseur, const QComboBox* styles)
{
    // Rounding matters: 0.29 * 100 falls just under 29 in floating point, and truncation would
    // store 28.
    const int32_t largeur = platform::Round(epaisseur->GetValeurR() * 100);
    const int style = styles->currentIndex();
    if (arc) {
        arc->Width = largeur;
        if (style >= 0)
            arc->Style = static_cast<TArcStyle>(style);
    } else if (contour) {
        contour->Width = largeur;
        if (style >= 0)
            contour->Style = static_cast<TStyloStyle>(style);
    }
}
