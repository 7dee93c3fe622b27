/*
 * Lends the shared ParamExtCAO to a clipboard copy and sizes the exported picture. The initialiser
 * list saves the record before the constructor body overwrites it, so nested instances must end in
 * reverse order.
 */
#include "editing/PressePapExport.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

TParamExportCAO::TParamExportCAO(double pas, bool noirBlanc, double trait, int32_t couleurContour)
    : m_cao(ParamExtCAO)
{
    ParamExtCAO = ParamExtCAOOrigine(pas, 0xFFFFFF);
    ParamExtCAO.NB = noirBlanc;
    ParamExtCAO.Trait = trait;
    ParamExtCAO.UseColorDuContour = true;
    ParamExtCAO.Contour.Couleur = couleurContour;
    ParamExtCAO.Contour.Largeur = 20;
}

TParamExportCAO::~TParamExportCAO()
{
    ParamExtCAO = m_cao;
}

platform::TDessinExporte DessinExporteEcran(TPoint taille)
{
    // Hundredths of a millimetre for the frame, the screen's resolution for
    // the drawing.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    platform::TDessinExporte d;
    d.Largeur100mm = std::max(1, taille.X);
    d.Hauteur100mm = std::max(1, taille.Y);
    // 25.4 mm to the inch: 96 dots per inch give about 3.78 units per millimetre.
    d.UnitesParMm = (ecran ? ecran->logicalDotsPerInch() : 96.0) / 25.4;
    return d;
}
