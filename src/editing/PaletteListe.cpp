/*
 * Builds a palette's button row and object list, and handles what the user does in that list.
 * DisposerPalette makes the palette the list's event filter, from which keys can be sorted by
 * ToucheListePalette. EntreeDansDocument tests a row against the document, and
 * GlisserDepuisPalette runs the drag.
 */
#include "editing/PaletteListe.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/u_objet.h"

QToolButton* BoutonPalette(const char* nom, const char* texte, const char* indice, bool bascule)
{
    auto* b = new QToolButton;
    b->setObjectName(nom);
    b->setText(QString::fromUtf8(texte));
    b->setToolTip(QString::fromUtf8(indice));
    b->setCheckable(bascule);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QListWidget* DisposerPalette(QWidget& palette, std::initializer_list<QToolButton*> boutons)
{
    auto* principal = new QVBoxLayout(&palette);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    auto* haut = new QHBoxLayout;
    haut->setSpacing(0);
    for (QToolButton* b : boutons)
        haut->addWidget(b);
    // The stretch takes the spare width, which keeps the buttons packed at the start of the row.
    haut->addStretch(1);
    principal->addLayout(haut);
    auto* liste = new QListWidget;
    liste->setObjectName("LB");
    QFont f = liste->font();
    f.setFamily("varnosti cao");
    liste->setFont(f);
    principal->addWidget(liste, 1);
    // The palette sees each event before the list does; one that its filter reports as handled
    // never reaches the list.
    liste->installEventFilter(&palette);
    return liste;
}

bool ToucheListePalette(QKeyEvent* k, const std::function<void()>& supprimer,
                        const std::function<void(QKeyEvent*)>& transmettre)
{
    if (k->key() == Qt::Key_Delete) {
        supprimer();
        return true;
    }
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
        return false;
    transmettre(k);
    return true;
}

bool EntreeDansDocument(const TListObjet& entrees, int rangee, const TListObjet& document)
{
    return document.IndexOf(entrees.Items(rangee)) >= 0;
}

void GlisserDepuisPalette(QListWidget& liste, const char* mime, const std::function<void()>& nonAcheve)
{
    auto* drag = new QDrag(&liste);
    auto* donnees = new QMimeData;
    donnees->setData(mime, "ToolC");
    drag->setMimeData(donnees);
    // exec returns only when the drag has ended, so nonAcheve runs before this function returns.
    // Qt deletes the drag object itself.
    if (drag->exec(Qt::CopyAction) == Qt::IgnoreAction)
        nonAcheve();
}
