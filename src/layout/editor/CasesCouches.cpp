/*
 * Ties the layer boxes to a TCV record: Montrer writes the record into them, Lire builds a new one
 * from them, and Relier makes clicks refresh which dependent boxes are enabled.
 */
#include "layout/editor/CasesCouches.h"

#include <QCheckBox>

void TCasesCouches::Relier(QObject* contexte) const
{
    // The slots capture a copy of the pointers, not this, so they go on working after the struct
    // Relier was called on is gone.
    const TCasesCouches cases = *this;
    QObject::connect(Past, &QCheckBox::clicked, contexte, [cases] { cases.ActiverPastille(); });
    for (QCheckBox* contour : {ContourCu, ContourCo})
        QObject::connect(contour, &QCheckBox::clicked, contexte, [cases] { cases.ActiverChamp(); });
}

void TCasesCouches::Montrer(const TCV& cv) const
{
    Cu->setChecked(FaceDans(fCu, cv.Face));
    Co->setChecked(FaceDans(fCo, cv.Face));
    ContourCu->setChecked(cv.ContourCu);
    ContourCo->setChecked(cv.ContourCo);
    Champ->setChecked(cv.Champ);
    Past->setChecked(cv.Past);
    Trou->setChecked(cv.Past_Trou);
    Num->setChecked(cv.Past_Num);
    PmVideCo->setChecked(cv.PmVideCo);
    // setChecked does not emit clicked, so the slot set by Relier does not run here and the call
    // must be explicit.
    ActiverPastille();
}

TCV TCasesCouches::Lire() const
{
    TCV cv;
    // Both boxes off give 0, no visible face; both on give the two bits joined.
    cv.Face = static_cast<TSetFace>((Cu->isChecked() ? sfCu : 0) | (Co->isChecked() ? sfCo : 0));
    cv.ContourCu = ContourCu->isChecked();
    cv.ContourCo = ContourCo->isChecked();
    cv.Champ = Champ->isChecked();
    cv.Past = Past->isChecked();
    cv.Past_Trou = Trou->isChecked();
    cv.Past_Num = Num->isChecked();
    cv.PmVideCo = PmVideCo->isChecked();
    return cv;
}

void TCasesCouches::ActiverPastille() const
{
    Trou->setEnabled(Past->isChecked());
    Num->setEnabled(Past->isChecked());
}

void TCasesCouches::ActiverChamp() const
{
    Champ->setEnabled(ContourCu->isChecked() || ContourCo->isChecked());
}
