#include "platform/Canvas.h"

#include "platform/Erreurs.h"

namespace platform {
namespace {
FabriqueBitmapCanvas& Fabrique()
{
    static FabriqueBitmapCanvas f;
    return f;
}
} // namespace

void DefinirFabriqueBitmapCanvas(FabriqueBitmapCanvas fabrique) { Fabrique() = std::move(fabrique); }

bool FabriqueBitmapCanvasDefinie() { return static_cast<bool>(Fabrique()); }

std::unique_ptr<TBitmapCanvas> CreerBitmapCanvas(int32_t largeur, int32_t hauteur)
{
    if (!Fabrique())
        throw EAbstractError("Aucune surface d'image n'est disponible pour dessiner hors écran");
    return Fabrique()(largeur, hauteur);
}

} // namespace platform
