/*
 * Replaces the shared ParamExtCAO record as a whole, then sets its contour fields, which must
 * therefore follow the assignment.
 */
#include "editing/PreparationApercu.h"

#include "editing/ControlesBibliotheque.h"
#include "primitives/canvasExt_CAO.h"

void ParametrerApercu(double pas, bool couleurDuContour, int32_t couleur, int32_t largeur)
{
    ParamExtCAO = ParamExtCAOOrigine(pas, ArgentApercu);
    ParamExtCAO.UseColorDuContour = couleurDuContour;
    ParamExtCAO.Contour.Couleur = couleur;
    ParamExtCAO.Contour.Largeur = largeur;
}
