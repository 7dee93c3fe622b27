/*
 * Builds the tree of text lines that describes a symbol, with a small picture for each kind of
 * node. Construire starts from the file lines, adds one node for the symbol and hangs its general
 * data, object lists, linked symbols and contacts under it. The picture numbers given to the nodes
 * are the cases of DessinerNoeud, so the two must change together. S has to be set before the tree
 * is built; without it only the file lines appear.
 */
#include "symbol_editor/Dial12.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "schematic/model/DetailSymbole.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/Symbole.h"

namespace {

// The node pictures: 0 the symbol, 1 a pin, 2 an outline, 3 a mini drawing,
// 4 a gate, 5 a simulator parameter, 6 a linked symbol, 7 a contact.
void DessinerNoeud(QPainter& p, int genre)
{
    // The shapes are laid out on a square of 16 by 16, with y growing downwards.
    const QColor bleu(0, 0, 128), rouge(200, 0, 0), vert(0, 128, 0);
    switch (genre) {
    case 0: // SYMBOLE: a body with a pin on each side
        p.setPen(QPen(bleu, 1));
        p.drawRect(4, 2, 8, 12);
        p.setPen(QPen(rouge, 1));
        p.drawLine(0, 5, 4, 5);
        p.drawLine(0, 11, 4, 11);
        p.drawLine(12, 8, 16, 8);
        break;
    case 1: // BROCHE: a pin with its connection point
        p.setPen(QPen(rouge, 2));
        p.drawLine(3, 8, 14, 8);
        p.setBrush(rouge);
        p.drawRect(1, 6, 3, 3);
        break;
    case 2: // CONTOUR
        p.setPen(QPen(bleu, 2));
        p.drawPolyline(QPolygon({QPoint(2, 13), QPoint(2, 3), QPoint(13, 3), QPoint(13, 9)}));
        break;
    case 3: // MINIDESSIN: a small sine
        p.setPen(QPen(QColor(128, 0, 0), 1.5));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // first arc is the upper half from x = 1 to 8, the second the lower half from 8 to 15;
        // they meet at (8, 8), which makes the wave continuous.
        p.drawArc(QRect(1, 4, 7, 8), 0, 180 * 16);
        p.drawArc(QRect(8, 4, 7, 8), 180 * 16, 180 * 16);
        break;
    case 4: { // PORTE: an AND gate
        p.setPen(QPen(bleu, 1.5));
        QPainterPath c;
        c.moveTo(2, 2);
        c.lineTo(8, 2);
        // The circle has its centre at (8, 8) and a radius of 6. Starting at 90 degrees, at (8, 2)
        // where the line above ended, and turning clockwise by 180, the arc ends at (8, 14), ready
        // for the bottom edge.
        c.arcTo(QRectF(2, 2, 12, 12), 90, -180);
        c.lineTo(2, 14);
        c.closeSubpath();
        p.drawPath(c);
        break;
    }
    case 5: // HESTRUN: a resistor of the simulator
        p.setPen(QPen(vert, 1.5));
        p.drawLine(0, 8, 3, 8);
        p.drawRect(3, 5, 10, 6);
        p.drawLine(13, 8, 16, 8);
        break;
    case 6: // LIAISON: two linked boxes
        p.setPen(QPen(bleu, 1));
        p.drawRect(1, 1, 6, 6);
        p.drawRect(9, 9, 6, 6);
        p.setPen(QPen(rouge, 1, Qt::DashLine));
        p.drawLine(7, 4, 12, 9);
        break;
    default: // CONTACT: an open switch
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(0, 12, 4, 12);
        p.drawLine(4, 12, 12, 5);
        p.drawLine(12, 12, 16, 12);
        break;
    }
}

std::string N(int64_t n)
{
    return std::to_string(n);
}

} // namespace

// The 8 is the number of pictures, 0 to 7: a new case in DessinerNoeud needs a higher count here.
TDlg12::TDlg12(QWidget* parent) : TDlgListeObjetsBase(parent, "Liste des objets", "Dlg_ListeObjet", ImagesNoeuds(8, DessinerNoeud))
{
    setObjectName("Dlg12");
    Button1->setToolTip("Developper toute la liste");
    Button2->setToolTip("Réduire la liste");
    FiltreRapport = "Fichier Texte (*.txt)";
    DossierDefaut = OptionDossier.RepSym1;
}

TNoeudArbre TDlg12::Construire()
{
    TNoeudArbre racine = RacineFichier("KOLMERIG", "Détail du symbole");
    if (!S)
        return racine;
    const TSymbole& s = *S;
    TNoeudArbre& sym = racine.Ajouter("Symbole", 0);
    if (AfficherPointer)
        sym.Ajouter("Pointeur=" + TextePtr(S));
    sym.Ajouter("Origine: " + TextePoint(s.Origine));
    sym.Ajouter("Folio: " + N(s.Folio));
    sym.Ajouter("Porte active: " + N(s.Divers.PorteActive));
    sym.Ajouter("Divers: " + s.TextDivers());
    sym.Ajouter(s.TexteSpecial());
    // Fields are numbered from 1, unlike the references and contacts below, which show their index
    // from 0.
    for (int i = 1; i <= 8; ++i)
        sym.Ajouter("Champ:" + N(i) + ": " + s.TextChamp(i));
    // These numbers line up with pictures 1 to 5 of DessinerNoeud; 6 and 7 go to the two nodes
    // added below.
    DetailListesSymbole(sym, s, {1, 2, 3, 4, 5});
    TNoeudArbre& lies = sym.Ajouter(N(s.LRe.Count()) + " symboles liés:", 6);
    // The display settings are listed only when there are linked symbols; otherwise the node shows
    // just its count of 0.
    if (s.LRe.Count() > 0) {
        lies.Ajouter("Affichage: " + TexteAffRefCroise(s.RefCroise.Affichage));
        lies.Ajouter("Police: " + TextePolice(s.RefCroise.Tableau.Police));
        lies.Ajouter("Trait: " + TexteTraitStyle(s.RefCroise.Tableau.Trait));
        for (int i = 0; i < s.LRe.Count(); ++i)
            lies.Ajouter("Réf. croisée " + N(i) + ": " + s.Ref(i)->TexteInfo());
    }
    TNoeudArbre& contacts = sym.Ajouter(N(s.LCt.Count()) + " contacts:", 7);
    if (s.LCt.Count() > 0) {
        contacts.Ajouter("Plusieurs: " + TexteBoolean(s.RefCroise.Contact.Plusieur, 1));
        // An entry that is not a contact is passed over, and the others keep their index in the
        // list as their number.
        for (int i = 0; i < s.LCt.Count(); ++i)
            if (const auto* c = s.LCt.Objet<TContact>(i))
                contacts.Ajouter("Contact " + N(i) + ": " + c->TexteInfo());
    }
    return racine;
}
