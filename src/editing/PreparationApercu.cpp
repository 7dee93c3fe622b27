#include "editing/PreparationApercu.h"

#include "editing/ControlesBibliotheque.h"
#include "primitives/canvasExt_CAO.h"

void ParametrerApercu(double pas, bool couleurDuContour, int32_t couleur, int32_t largeur)
{
    ParamExtCAO.Pas = pas;
    ParamExtCAO.NB = false;
    ParamExtCAO.Decal = {0, 0};
    ParamExtCAO.CVdest = cvPP;
    ParamExtCAO.Trait = 1.0;
    ParamExtCAO.MethodeV = 1;
    ParamExtCAO.Fond_Color = ArgentApercu;
    ParamExtCAO.UseColorDuContour = couleurDuContour;
    ParamExtCAO.Contour.Couleur = couleur;
    ParamExtCAO.Contour.Largeur = largeur;
}
