#include "platform/Canvas.h"

#include <atomic>

#include "platform/Erreurs.h"

namespace platform {
namespace {
FabriqueBitmapCanvas& Fabrique()
{
    static FabriqueBitmapCanvas f;
    return f;
}

// Changes with the maker, so that a kept canvas of the former maker is not used.
std::atomic<uint64_t> generationFabrique{0};
} // namespace

void DefinirFabriqueBitmapCanvas(FabriqueBitmapCanvas fabrique)
{
    Fabrique() = std::move(fabrique);
    generationFabrique.fetch_add(1);
}

bool FabriqueBitmapCanvasDefinie() { return static_cast<bool>(Fabrique()); }

std::unique_ptr<TBitmapCanvas> CreerBitmapCanvas(int32_t largeur, int32_t hauteur)
{
    if (!Fabrique())
        throw EAbstractError("Aucune surface d'image n'est disponible pour dessiner hors écran");
    return Fabrique()(largeur, hauteur);
}

TTailleTexte MesurerTexte(const TFont& police, const std::string& texte)
{
    struct TMesureDuFil {
        // Never freed: a thread's objects are freed at the end of the
        // program, after the windowing layer whose fonts it holds.
        TBitmapCanvas* canvas = nullptr;
        uint64_t generation = 0;
    };
    thread_local TMesureDuFil garde;
    const uint64_t generation = generationFabrique.load();
    if (!garde.canvas || garde.generation != generation) {
        auto nouveau = CreerBitmapCanvas(1, 1);
        delete garde.canvas;
        garde.canvas = nouveau.release();
        garde.generation = generation;
    }
    TBitmapCanvas& c = *garde.canvas;
    c.Font = police;
    c.Font.Escapement = 0;
    return {c.TextWidth(texte), c.TextHeight(texte)};
}

} // namespace platform
