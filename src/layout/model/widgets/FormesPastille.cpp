/*
 * Makes the pad dialogs' size entries, fills their shape box and turns what they hold into a
 * TDimPastille. The entries work in millimetres and the dimensions in hundredths, so every reading
 * goes through CentiemesSaisis.
 */
#include "layout/model/widgets/FormesPastille.h"

#include <QComboBox>
#include <algorithm>

#include "layout/model/Pastille.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "platform/Conversions.h"
#include "primitives/widgets/SaisieNombre.h"

TSaisieNombre* EntreeTaillePastille(const char* nom)
{
    return SaisieNommee(nom, "", "mm", mReal, 0, 255, 0.1, 1);
}

TSaisieNombre* EntreeTaillePastille(const char* nom, double valeur)
{
    auto* sn = EntreeTaillePastille(nom);
    sn->SetValeurR(valeur);
    return sn;
}

void RemplirCBoxForme(QComboBox* combo, bool tout)
{
    for (const std::string& n : NomsFormes(tout))
        combo->addItem(QString::fromStdString(n));
}

// Rounding matters: 2.3 * 100 gives 229.99999999999997 in floating point, which truncation would
// turn into 229 instead of 230.
int32_t CentiemesSaisis(const TSaisieNombre* sn) { return platform::Round(sn->GetValeurR() * 100); }

// Qt gives -1 when nothing is chosen, and the cast alone would turn that into shape 255.
uint8_t FormeChoisie(const QComboBox* combo) { return static_cast<uint8_t>(std::max(0, combo->currentIndex())); }

TDimPastille DimPastilleSaisie(const QComboBox* forme, const TSaisieNombre* premier, const TSaisieNombre* second)
{
    return {CentiemesSaisis(premier), CentiemesSaisis(second), FormeChoisie(forme)};
}

void InitDimSN(const TDimPastille& d, TSaisieNombre* premier, TSaisieNombre* second)
{
    const TLibellesDimSN l = LibellesDimSN(d);
    if (!l.Change)
        return;
    premier->SetTexte1(l.Premier);
    if (l.SecondVisible)
        second->SetTexte1(l.Second);
    second->setVisible(l.SecondVisible);
}

bool DimSNValide(bool faceIdem, TSaisieNombre* sn1, TSaisieNombre* sn2, TSaisieNombre* sn3, TSaisieNombre* sn4,
                 TSaisieNombre* sn5, TSaisieNombre* sn6)
{
    // isVisibleTo the parent, not isVisible: an entry on a tab page not currently shown is still
    // checked.
    auto valide = [](TSaisieNombre* sn) { return !sn->isVisibleTo(sn->parentWidget()) || sn->ValeurValide(true); };
    if (!valide(sn1) || !valide(sn2))
        return false;
    if (!faceIdem && (!valide(sn3) || !valide(sn4)))
        return false;
    return valide(sn5) && valide(sn6);
}
