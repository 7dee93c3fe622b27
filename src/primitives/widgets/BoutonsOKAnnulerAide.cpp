/*
 * Builds the row of OK, Annuler and Aide buttons, then connects it in a separate call.
 * LigneOKAnnulerAide makes and places the buttons and returns pointers to them;
 * RelierOKAnnulerAide takes those pointers and attaches the actions.
 */
#include "primitives/widgets/BoutonsOKAnnulerAide.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "primitives/widgets/Aide.h"

namespace {
QPushButton* BoutonLigneOKAnnulerAide(const char* texte, const char* nom)
{
    auto* b = new QPushButton(QString::fromUtf8(texte));
    if (nom)
        b->setObjectName(QString::fromUtf8(nom));
    return b;
}
} // namespace

TBoutonsOKAnnulerAide LigneOKAnnulerAide(QBoxLayout* parent, const TNomsOKAnnulerAide& noms, bool okParDefaut)
{
    TBoutonsOKAnnulerAide b;
    b.OK = BoutonLigneOKAnnulerAide("OK", noms.OK);
    b.Annuler = BoutonLigneOKAnnulerAide("Annuler", noms.Annuler);
    b.Aide = BoutonLigneOKAnnulerAide("Aide", noms.Aide);
    auto* ligne = new QHBoxLayout;
    ligne->addStretch(1);
    for (QPushButton* bouton : {b.OK, b.Annuler, b.Aide})
        ligne->addWidget(bouton);
    parent->addLayout(ligne);
    if (okParDefaut)
        b.OK->setDefault(true);
    return b;
}

void RelierOKAnnulerAide(QDialog* d, const TBoutonsOKAnnulerAide& b, const std::string& sujetAide,
                         std::function<void()> ok)
{
    // Nothing here closes the dialog on OK, so ok has to accept it when it should close.
    if (ok)
        QObject::connect(b.OK, &QPushButton::clicked, d, std::move(ok));
    QObject::connect(b.Annuler, &QPushButton::clicked, d, &QDialog::reject);
    // The topic is copied into the handler, which runs after this call has returned.
    QObject::connect(b.Aide, &QPushButton::clicked, d, [sujetAide] { OuvrirAide(sujetAide); });
}
