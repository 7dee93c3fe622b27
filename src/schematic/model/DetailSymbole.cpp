#include "schematic/model/DetailSymbole.h"

#include <string>

#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/Broche.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"

void DetailListesSymbole(TNoeudArbre& n, const TSymbole& s, const TImagesDetailSymbole& images)
{
    SousListeArbre<TBroche>(n, " broches:", images.Broche, s.LBr, [](const TBroche& b, int i) {
        return "Broche " + std::to_string(i) + ": " + b.TexteInfo(true);
    });
    SousListeArbre<TContour>(n, " contours ligne:", images.Contour, s.LCo, [](const TContour& c, int i) {
        return "Contour " + std::to_string(i) + ": " + c.TexteInfo();
    });
    SousListeArbre<TArc>(n, " contours arc:", images.Contour, s.LAr, [](const TArc& a, int i) {
        return "Arc " + std::to_string(i) + ": " + a.TexteInfo();
    });
    SousListeArbre<TZoneDessin>(n, " contours fermés:", images.Contour, s.LZo, [](const TZoneDessin& z, int i) {
        return "Contour fermé " + std::to_string(i) + ": " + z.TexteInfo();
    });
    SousListeArbre<TMiniDessin>(n, " mini dessins:", images.MiniDessin, s.LMd, [](const TMiniDessin& m, int i) {
        return "Mini-Dessin " + std::to_string(i) + ": " + m.TexteInfo();
    });
    TNoeudArbre& portes = n.Ajouter(std::to_string(s.LPo.Count()) + " portes:", images.Porte);
    for (int g = 0; g < s.LPo.Count(); ++g)
        portes.Ajouter(s.TextePorte(g));
    TNoeudArbre& hestrun = n.Ajouter(std::to_string(s.LHe.Count()) + " paramètres Hestrun:", images.Hestrun);
    if (s.LHe.Count() > 0 || !s.ChaineHestrun.empty()) {
        hestrun.Ajouter("Chaîne: " + s.ChaineHestrun);
        for (int i = 0; i < s.LHe.Count(); ++i)
            hestrun.Ajouter("Paramètre " + std::to_string(i) + ": " + s.Hestrun(i)->TexteInfo());
    }
}
