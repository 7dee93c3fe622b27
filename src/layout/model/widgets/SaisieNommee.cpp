/*
 * Makes and configures a number entry without a parent widget: the caller must place it in a
 * layout or give it a parent, or delete it.
 */
#include "layout/model/widgets/SaisieNommee.h"

TSaisieNombre* SaisieNommee(const char* nom, const std::string& texte, const std::string& unite, TModeSN mode,
                            double min, double max, double pas, uint8_t decimales)
{
    auto* sn = new TSaisieNombre;
    sn->setObjectName(nom);
    sn->SetMode(mode);
    sn->SetNbDecimale(decimales);
    sn->SetNegatif(min < 0);
    sn->SetMin(min);
    sn->SetMax(max);
    sn->SetInc(pas);
    sn->SetTexte1(texte);
    sn->SetTexte2(unite);
    return sn;
}
