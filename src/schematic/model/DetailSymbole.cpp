/*
 * Fills a tree node with a symbol's lists, in a fixed order. Pins and mini drawings go through
 * SousListeArbre with a lambda that makes the line of one item, the contours go to DetailDessin,
 * and the gates and simulator parameters are added here one by one.
 */
#include "schematic/model/DetailSymbole.h"

#include <string>

#include "primitives/DetailDessin.h"
#include "schematic/model/Broche.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"

void DetailListesSymbole(TNoeudArbre& n, const TSymbole& s, const TImagesDetailSymbole& images)
{
    SousListeArbre<TBroche>(n, " broches:", images.Broche, s.LBr, [](const TBroche& b, int i) {
        return "Broche " + std::to_string(i) + ": " + b.TexteInfo(true);
    });
    DetailDessin(n, s.LCo, s.LAr, s.LZo, images.Contour, images.Contour);
    SousListeArbre<TMiniDessin>(n, " mini dessins:", images.MiniDessin, s.LMd, [](const TMiniDessin& m, int i) {
        return "Mini-Dessin " + std::to_string(i) + ": " + m.TexteInfo();
    });
    TNoeudArbre& portes = n.Ajouter(std::to_string(s.LPo.Count()) + " portes:", images.Porte);
    for (int g = 0; g < s.LPo.Count(); ++g)
        portes.Ajouter(s.TextePorte(g));
    TNoeudArbre& hestrun = n.Ajouter(std::to_string(s.LHe.Count()) + " paramètres Hestrun:", images.Hestrun);
    // The text can exist without parameters, so it is tested too. With neither, the node keeps its
    // "0 paramètres Hestrun:" title and gets no children.
    if (s.LHe.Count() > 0 || !s.ChaineHestrun.empty()) {
        hestrun.Ajouter("Chaîne: " + s.ChaineHestrun);
        for (int i = 0; i < s.LHe.Count(); ++i)
            hestrun.Ajouter("Paramètre " + std::to_string(i) + ": " + s.Hestrun(i)->TexteInfo());
    }
}
