/*
 * Carries values between a face number or a component and the check boxes and radio buttons that
 * dialogs hand over, without keeping any state: the controls themselves hold the choice.
 */
#include "layout/editor/ControlesDialogue.h"

#include <QCheckBox>
#include <QRadioButton>

#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"

void TCasesFaces::Montrer(uint8_t face) const
{
    Cuivre->setChecked(face & 1);
    Composant->setChecked(face & 2);
    Implantation->setChecked(face & 4);
}

// The inverse of Montrer: copper and silkscreen ticked give 1 | 4 = 5, and no box ticked gives 0,
// which UneAuMoins refuses.
uint8_t TCasesFaces::Face() const
{
    return static_cast<uint8_t>((Cuivre->isChecked() ? 1 : 0) | (Composant->isChecked() ? 2 : 0)
                                | (Implantation->isChecked() ? 4 : 0));
}

bool TCasesFaces::UneAuMoins(const std::string& quoi) const
{
    if (Face() != 0)
        return true;
    platform::BoiteMessage().Afficher(
        "", quoi + " doit être placé au moins sur le côté cuivre, le côté composant ou sur l'implantation.",
        platform::IconeMessage::Avertissement, platform::BoutonsMessage::Ok);
    return false;
}

void TRadiosMontage::Montrer(const TComposant& c) const
{
    // A placement on the silkscreen alone has no button: the buttons stay as
    // they were.
    switch (c.Divers.Face) {
    case 0: CMSCuivre->setChecked(true); break;
    case 1: CMSComposant->setChecked(true); break;
    case 3: Normal->setChecked(true); break;
    case 4: Mixte->setChecked(true); break;
    default: break;
    }
}

// ModifierFace is not given the numbers Montrer reads from Divers.Face: copper mounting is read as
// 0 but set with 1, component mounting read as 1 but set with 2. Do not pass one for the other.
void TRadiosMontage::Appliquer(TComposant& c) const
{
    if (Normal->isChecked())
        c.ModifierFace(3);
    else if (CMSCuivre->isChecked())
        c.ModifierFace(1);
    else if (CMSComposant->isChecked())
        c.ModifierFace(2);
}
