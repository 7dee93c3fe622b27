#pragma once
// Small makers the layout dialogs share: a control named as the dialog
// control values store and the tests find it, a number entry set up in one
// call, and the OK, Cancel and Help row.
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <string>

#include "primitives/widgets/Aide.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

inline TSaisieNombre* EntreeNombre(const char* nom, const char* texte, TModeSN mode, double min, double max,
                                   double inc, uint8_t decimales, double valeur, const char* unite)
{
    auto* sn = Nomme(new TSaisieNombre, nom);
    sn->SetMode(mode);
    sn->SetNbDecimale(decimales);
    sn->SetMin(min);
    sn->SetMax(max);
    sn->SetInc(inc);
    sn->SetTexte1(texte);
    sn->SetTexte2(unite);
    if (mode == mReal)
        sn->SetValeurR(valeur);
    else
        sn->SetValeurI(static_cast<int32_t>(valeur));
    return sn;
}

// OK (named okNom), Annuler and Aide at the right; Annuler rejects, Aide opens
// the help at the topic. OK is returned for the dialog to connect.
inline QPushButton* BoutonsDialogue(QDialog* d, QBoxLayout* parent, const char* okNom, const char* sujetAide,
                                    const char* texteOK = "OK")
{
    auto* ligne = new QHBoxLayout;
    auto* ok = Nomme(new QPushButton(QString::fromUtf8(texteOK)), okNom);
    auto* annuler = Nomme(new QPushButton(QStringLiteral("Annuler")), "BitBtn2");
    auto* aide = Nomme(new QPushButton(QStringLiteral("Aide")), "BitBtn3");
    ligne->addStretch(1);
    for (QPushButton* b : {ok, annuler, aide})
        ligne->addWidget(b);
    parent->addLayout(ligne);
    ok->setDefault(true);
    aide->setAutoDefault(false);
    QObject::connect(annuler, &QPushButton::clicked, d, &QDialog::reject);
    const std::string sujet = sujetAide;
    QObject::connect(aide, &QPushButton::clicked, d, [sujet] { OuvrirAide(sujet); });
    return ok;
}
