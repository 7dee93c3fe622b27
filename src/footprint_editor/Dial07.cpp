/*
 * Shows which copper faces the pads of a footprint use and applies another choice to the footprint
 * through ModifierFace. Each choice has a small colour square beside it, taken from the options or
 * fixed here. The constructor builds the rows and FormShow then checks the one that matches the
 * current face; only OKClick changes the footprint.
 */
#include "footprint_editor/Dial07.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "footprint_editor/Dialogues.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"

namespace {

// The colour holds red in its low byte, then green, then blue, while a style sheet wants red
// first. So 0x0000FF gives #ff0000, which is red; the padding to two digits keeps a zero byte as
// 00.
QLabel* Pastille(int32_t couleur)
{
    auto* l = new QLabel;
    l->setFixedSize(16, 16);
    l->setStyleSheet(QString("background-color: #%1%2%3;")
                         .arg(couleur & 0xFF, 2, 16, QChar('0'))
                         .arg((couleur >> 8) & 0xFF, 2, 16, QChar('0'))
                         .arg((couleur >> 16) & 0xFF, 2, 16, QChar('0')));
    return l;
}

} // namespace

TDlg07::TDlg07(TComposant& c, QWidget* parent) : QDialog(parent), C(c)
{
    setObjectName("Dlg07");
    setWindowTitle("Définir le placement");
    auto* l = new QVBoxLayout(this);
    // The button is taken by reference, so each call fills the member it is given.
    auto ligne = [&](QRadioButton*& rb, const char* nom, const char* texte, int32_t couleur) {
        auto* h = new QHBoxLayout;
        rb = new QRadioButton(texte);
        rb->setObjectName(nom);
        h->addWidget(Pastille(couleur));
        h->addWidget(rb, 1);
        l->addLayout(h);
    };
    ligne(RB1, "RB1", "Normal", Option.Couleur[coPastille]);
    ligne(RB2, "RB2", "CMS côté cuivre", 0x008000);
    ligne(RB3, "RB3", "CMS côté composant", 0x0000FF);
    ligne(RB4, "RB4", "Mixte", Option.Couleur[coFond]);
    // The user can't pick the mixed state, but FormShow can still check it.
    RB4->setEnabled(false);
    auto* note = new QLabel(QString::fromUtf8("Attention: Une modification s'appliquera à toutes les pastilles du composant."));
    note->setWordWrap(true);
    l->addWidget(note);
    BoutonsDialogue(this, l, "Dlg_CMS", [this] { OKClick(); });
    FormShow();
}

void TDlg07::FormShow()
{
    switch (C.Divers.Face) {
    case fCuCo: RB1->setChecked(true); break;
    case fCu: RB2->setChecked(true); break;
    case fCo: RB3->setChecked(true); break;
    default: RB4->setChecked(true); break;
    }
}

void TDlg07::OKClick()
{
    // With RB4 still checked no branch runs, so OK leaves mixed pads as they are.
    if (RB1->isChecked())
        C.ModifierFace(sfCuCo);
    else if (RB2->isChecked())
        C.ModifierFace(sfCu);
    else if (RB3->isChecked())
        C.ModifierFace(sfCo);
    accept();
}
