#pragma once
// Small makers the layout dialogs share: a control named as the dialog
// control values store and the tests find it, a number entry set up in one
// call, the face boxes of a text or a picture, the mounting choice of a
// component, and the OK, Cancel and Help row.
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <cstdint>
#include <string>

#include "layout/model/widgets/SaisieNommee.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

// A real entry of two decimals in millimetres, empty until the dialog fills
// it; below zero only where min is.
inline TSaisieNombre* EntreeMillimetres(const char* nom, const char* texte, double min, double max, double inc)
{
    return SaisieNommee(nom, texte, "mm", mReal, min, max, inc);
}

inline TSaisieNombre* EntreeNombre(const char* nom, const char* texte, TModeSN mode, double min, double max,
                                   double inc, uint8_t decimales, double valeur, const char* unite)
{
    auto* sn = SaisieNommee(nom, texte, unite, mode, min, max, inc, decimales);
    if (mode == mReal)
        sn->SetValeurR(valeur);
    else
        sn->SetValeurI(static_cast<int32_t>(valeur));
    return sn;
}

class QCheckBox;
class QRadioButton;
class TComposant;

// The boxes of the faces a text or a picture is placed on: copper (bit 1),
// component (bit 2) and silkscreen (bit 4) of its Face.
struct TCasesFaces {
    QCheckBox* Cuivre;
    QCheckBox* Composant;
    QCheckBox* Implantation;

    void Montrer(uint8_t face) const;
    uint8_t Face() const;
    // False, after telling that quoi ("Le texte") must be placed on one of
    // them, when none is ticked.
    bool UneAuMoins(const std::string& quoi) const;
};

// The radio buttons of a component's mounting: through the holes, surface
// mounted on the copper or on the component side, or mixed (shown only).
struct TRadiosMontage {
    QRadioButton* Normal;
    QRadioButton* CMSCuivre;
    QRadioButton* CMSComposant;
    QRadioButton* Mixte;

    void Montrer(const TComposant& c) const;
    // The component turned to the mounting checked; mixed changes nothing.
    void Appliquer(TComposant& c) const;
};

// OK (named okNom), Annuler and Aide at the right; Annuler rejects, Aide opens
// the help at the topic. OK is returned for the dialog to connect.
inline QPushButton* BoutonsDialogue(QDialog* d, QBoxLayout* parent, const char* okNom, const char* sujetAide,
                                    const char* texteOK = "OK")
{
    const TBoutonsOKAnnulerAide b = LigneOKAnnulerAide(parent, {okNom, "BitBtn2", "BitBtn3"});
    b.OK->setText(QString::fromUtf8(texteOK));
    b.Aide->setAutoDefault(false);
    RelierOKAnnulerAide(d, b, sujetAide, nullptr);
    return b.OK;
}
