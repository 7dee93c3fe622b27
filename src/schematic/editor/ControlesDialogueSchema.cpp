#include "schematic/editor/ControlesDialogueSchema.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

QToolButton* BoutonOutilDialogue(QWidget* parent, const char* nom, const char* texte, const char* aide)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setText(QString::fromUtf8(texte));
    b->setToolTip(QString::fromUtf8(aide));
    b->setAutoRaise(true);
    return b;
}

void AjouterLignePolice(QWidget* parent, QBoxLayout* l, QPushButton*& bouton, QLabel*& panneau)
{
    auto* police = new QHBoxLayout;
    bouton = new QPushButton(QStringLiteral("Police..."), parent);
    bouton->setAutoDefault(false);
    panneau = new QLabel(parent);
    panneau->setFrameShape(QFrame::Panel);
    police->addWidget(bouton);
    police->addWidget(panneau, 1);
    l->addLayout(police);
}
