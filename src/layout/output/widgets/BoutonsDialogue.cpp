#include "layout/output/widgets/BoutonsDialogue.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "primitives/widgets/Aide.h"

void AjouterBoutonsDialogue(QDialog& dialogue, QBoxLayout& layout, const std::string& sujetAide,
                            const std::function<void()>& ok)
{
    auto* boutons = new QHBoxLayout;
    auto* bOk = new QPushButton("OK");
    auto* annuler = new QPushButton("Annuler");
    auto* aide = new QPushButton("Aide");
    boutons->addStretch(1);
    for (QPushButton* b : {bOk, annuler, aide}) boutons->addWidget(b);
    layout.addLayout(boutons);
    bOk->setDefault(true);
    QObject::connect(bOk, &QPushButton::clicked, &dialogue, ok);
    QObject::connect(annuler, &QPushButton::clicked, &dialogue, &QDialog::reject);
    QObject::connect(aide, &QPushButton::clicked, &dialogue, [sujetAide] { OuvrirAide(sujetAide); });
}
