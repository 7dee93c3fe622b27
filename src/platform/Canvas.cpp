#include "platform/Canvas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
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

namespace {
struct TMesureDuFil {
    // Never freed: a thread's objects are freed at the end of the
    // program, after the windowing layer whose fonts it holds.
    TBitmapCanvas* canvas = nullptr;
    uint64_t generation = 0;
};

TMesureDuFil& CanvasDuFil()
{
    thread_local TMesureDuFil garde;
    const uint64_t generation = generationFabrique.load();
    if (!garde.canvas || garde.generation != generation) {
        auto nouveau = CreerBitmapCanvas(1, 1);
        delete garde.canvas;
        garde.canvas = nouveau.release();
        garde.generation = generation;
    }
    return garde;
}
} // namespace

TTailleTexte MesurerTexte(const TFont& police, const std::string& texte)
{
    TMesureDuFil& garde = CanvasDuFil();
    const uint64_t generation = garde.generation;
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

static size_t LongueurCaractere(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    size_t n = 1;
    if (c >= 0xF0 && c < 0xF8)
        n = 4;
    else if (c >= 0xE0 && c < 0xF0)
        n = 3;
    else if (c >= 0xC0 && c < 0xE0)
        n = 2;
    if (n > s.size())
        return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 1;
    return n;
}

TTailleTexte EstimerTexte(const TFont& demandee, std::string_view texte)
{
    // A copy: the font asked for may be the measuring canvas's own.
    const TFont police = demandee;
    if (police.Height == 0) {
        TFont p = police;
        p.Escapement = 0;
        return MesurerTexte(p, std::string(texte));
    }
    TMesureDuFil& garde = CanvasDuFil();
    // The advances of one family and style at the reference height: the
    // characters of the ASCII range in a table, the others as they come.
    struct TAvances {
        std::array<int32_t, 128> ascii;
        std::unordered_map<std::string, int32_t, HachageCle, std::equal_to<>> autres;
        int32_t hauteur = 0;
    };
    struct TTables {
        std::unordered_map<std::string, TAvances, HachageCle, std::equal_to<>> polices;
        uint64_t generation = 0;
    };
    thread_local TTables tables;
    if (tables.generation != garde.generation || tables.polices.size() >= 256) {
        tables = TTables{};
        tables.generation = garde.generation;
    }
    const int32_t reference = police.Height < 0 ? -HauteurEstimationTexte : HauteurEstimationTexte;
    std::string cle = FamillePolice(police.Name);
    cle += '\0';
    cle += EstPoliceVarnosti(police.Name) ? '1' : '0';
    cle += static_cast<char>(police.Style);
    cle += police.Height < 0 ? '-' : '+';
    TBitmapCanvas& c = *garde.canvas;
    // The canvas may be the one asking (a small text it measures): its font
    // is given back as it was.
    struct TRendre {
        TBitmapCanvas& c;
        TFont avant;
        ~TRendre() { c.Font = avant; }
    } rendre{c, c.Font};
    auto preparer = [&] {
        c.Font = police;
        c.Font.Height = reference;
        c.Font.Escapement = 0;
    };
    auto it = tables.polices.find(cle);
    if (it == tables.polices.end()) {
        preparer();
        it = tables.polices.emplace(std::move(cle), TAvances{}).first;
        it->second.ascii.fill(-1);
        it->second.hauteur = c.TextHeight("X");
    }
    TAvances& a = it->second;
    int64_t somme = 0;
    bool pret = false;
    for (size_t i = 0; i < texte.size();) {
        const size_t n = LongueurCaractere(texte.substr(i));
        const auto premier = static_cast<unsigned char>(texte[i]);
        int32_t* avance = nullptr;
        if (n == 1 && premier < 128) {
            avance = &a.ascii[premier];
        } else {
            auto autre = a.autres.find(texte.substr(i, n));
            if (autre == a.autres.end())
                autre = a.autres.emplace(std::string(texte.substr(i, n)), -1).first;
            avance = &autre->second;
        }
        if (*avance < 0) {
            if (!pret) {
                preparer();
                pret = true;
            }
            *avance = c.TextWidth(std::string(texte.substr(i, n)));
        }
        somme += *avance;
        i += n;
    }
    const double echelle = std::abs(double(police.Height)) / HauteurEstimationTexte;
    auto arrondi = [](double v) {
        return static_cast<int32_t>(std::min<double>(std::llround(v), std::numeric_limits<int32_t>::max()));
    };
    return {arrondi(double(somme) * echelle), arrondi(double(a.hauteur) * echelle)};
}

} // namespace platform
