/*
 * Builds and words the controls that schematic dialogs have in common, and moves an object between
 * a sheet and its title block. The creating functions hand their widgets back through the return
 * value or reference parameters, and Qt's parent owns them. CreerChoixCartouche leaves the box and
 * lines without text, so TexterChoixCartouche has to follow it. When the dialog is accepted,
 * RangerSelonCartouche acts on the choice.
 */
#include "schematic/editor/ControlesDialogueSchema.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "foundation/u_objet.h"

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

void CreerChoixCartouche(QWidget* parent, QBoxLayout* l, QCheckBox*& caseCartouche, QLabel*& ligne1, QLabel*& ligne2)
{
    caseCartouche = new QCheckBox(parent);
    caseCartouche->setObjectName(QStringLiteral("CBCartouche"));
    ligne1 = new QLabel(parent);
    ligne2 = new QLabel(parent);
    l->addWidget(caseCartouche);
    l->addWidget(ligne1);
    l->addWidget(ligne2);
}

void TexterChoixCartouche(QCheckBox* caseCartouche, QLabel* ligne1, QLabel* ligne2, bool enlever,
                          const TTextesCartouche& textes)
{
    // The box is cleared with every new wording, so a tick given for taking out cannot carry over
    // to putting in.
    caseCartouche->setChecked(false);
    if (enlever) {
        caseCartouche->setText(QString::fromUtf8(textes.Enlever));
        ligne1->setText(QString::fromUtf8(textes.PasEfface));
        ligne2->setText(QString::fromUtf8(textes.PlusIntegre));
    } else {
        caseCartouche->setText(QString::fromUtf8(textes.Integrer));
        ligne1->setText(QString::fromUtf8(textes.SeraIntegre));
        ligne2->setText(QStringLiteral("donc peut se dupliquer sur une nouvelle feuille )"));
    }
}

bool RangerSelonCartouche(int actionMode, TListObjet& feuille, TListObjet& cartouche, TObject& objet)
{
    // Membership is tested before the move, so an object already gone from its list is not added
    // to the other one. A move back out also returns false, like no move at all.
    if (actionMode == 1 && feuille.IndexOf(&objet) >= 0) {
        feuille.Remove(&objet);
        cartouche.Add(&objet);
        return true;
    }
    if (actionMode == 2 && cartouche.IndexOf(&objet) >= 0) {
        cartouche.Remove(&objet);
        feuille.Add(&objet);
    }
    return false;
}
