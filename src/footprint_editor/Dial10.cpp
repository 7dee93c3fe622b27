/*
 * Fills the shared object-list dialog with the tree of one footprint. The constructor gives the
 * base class the title, the default folder and four small node pictures; Construire builds the
 * nodes when the list is wanted. The public pointer C must be set first for the footprint's branch
 * to appear.
 */
#include "footprint_editor/Dial10.h"

#include <QPainter>

#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "layout/model/DetailComposant.h"

namespace {

// The node pictures: 0 the footprint, 1 a pad, 2 an outline, 3 a closed contour.
void DessinerNoeud(QPainter& p, int genre)
{
    // These numbers must agree with the picture indexes Construire passes, and the count of 4
    // given to the constructor.
    switch (genre) {
    case 0: // COMPOSANT: an outline with two pads
        p.setPen(QPen(QColor(160, 0, 160), 1));
        p.drawRect(2, 3, 11, 9);
        p.setBrush(QColor(0, 0, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(5, 7), 2, 2);
        p.drawEllipse(QPoint(10, 7), 2, 2);
        break;
    case 1: // PASTILLE
        p.setBrush(QColor(0, 0, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(8, 8), 6, 6);
        // Painted after the blue disc, so the white centre shows as the hole.
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(8, 8), 2, 2);
        break;
    case 2: // CONTOUR
        p.setPen(QPen(QColor(160, 0, 160), 2));
        // The line stops at (13, 9) and doesn't return to its start, which sets an outline apart
        // from the filled closed contour.
        p.drawPolyline(QPolygon({QPoint(2, 13), QPoint(2, 3), QPoint(13, 3), QPoint(13, 9)}));
        break;
    default: // ZONE
        p.setBrush(QColor(160, 0, 160));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(8, 2), QPoint(14, 13)}));
        break;
    }
}

} // namespace

TDlg10::TDlg10(QWidget* parent) : TDlgListeObjetsBase(parent, "Liste des objets", "Dlg_Liste_Objet", ImagesNoeuds(4, DessinerNoeud))
{
    setObjectName("Dlg10");
    Titre = "Détail du composant";
    setWindowTitle(QString::fromStdString(Titre));
    DossierDefaut = OptionDossier.PV_RepEmp1;
}

TNoeudArbre TDlg10::Construire()
{
    TNoeudArbre racine = RacineFichier("RIRORERAZ", "Détail du composant");
    // With no footprint the list still shows the file's root node.
    if (!C) return racine;
    DetailComposant(racine.Ajouter("Composant", 0), *C, AfficherPointer, {1, 2, 3});
    return racine;
}
