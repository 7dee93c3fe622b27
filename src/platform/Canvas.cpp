#include "platform/Canvas.h"

#include <atomic>
#include <string>
#include <unordered_map>

#include "platform/Erreurs.h"
#include "platform/HachageCle.h"
#include "platform/Polices.h"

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
    // A document asks for the size of each of its texts again and again (its
    // extent, each selection): measured once per text, font and size. The
    // key holds what the measure depends on: the family the name resolves
    // to, whether it is the suite's own font, the height and the style.
    struct TMesures {
        std::unordered_map<std::string, TTailleTexte, HachageCle, std::equal_to<>> recentes, anciennes;
        size_t octets = 0;
        uint64_t generation = 0;
    };
    thread_local TMesures mesures;
    if (mesures.generation != generation) {
        mesures = TMesures{};
        mesures.generation = generation;
    }
    std::string cle = FamillePolice(police.Name);
    cle += '\0';
    cle += EstPoliceVarnosti(police.Name) ? '1' : '0';
    cle.append(reinterpret_cast<const char*>(&police.Height), sizeof police.Height);
    cle += static_cast<char>(police.Style);
    cle += texte;
    if (auto it = mesures.recentes.find(cle); it != mesures.recentes.end())
        return it->second;
    // Bounded in memory: when the recent ones reach the bound they become
    // the former ones, and a text found there comes back among the recent.
    constexpr size_t OctetsMax = size_t(32) << 20;
    auto retenir = [&](TTailleTexte t) {
        if (mesures.octets + cle.size() > OctetsMax) {
            mesures.anciennes = std::move(mesures.recentes);
            mesures.recentes = {};
            mesures.octets = 0;
        }
        mesures.octets += cle.size() + 64;
        mesures.recentes.emplace(std::move(cle), t);
        return t;
    };
    if (auto it = mesures.anciennes.find(cle); it != mesures.anciennes.end())
        return retenir(it->second);
    TBitmapCanvas& c = *garde.canvas;
    c.Font = police;
    c.Font.Escapement = 0;
    return retenir({c.TextWidth(texte), c.TextHeight(texte)});
}

} // namespace platform
