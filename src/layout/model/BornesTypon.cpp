/*
 * Holds the current bounds in one static table, from which both the numbers and the refusal texts
 * are taken. A TBorneEssai overwrites an entry and restores it when destroyed, so nested ones on
 * the same series must end in reverse order.
 */
#include "layout/model/BornesTypon.h"

#include <algorithm>
#include <array>
#include <climits>

#include "primitives/BornesDessin.h"

namespace {

struct TBorne {
    int32_t max;
    const char* quoi;
};

std::array<TBorne, std::size(SeriesTypon)>& Bornes()
{
    // Rows must follow the order of TSerieTypon, whose value is the index; a missing last row
    // would give a zero bound and a null name.
    static std::array<TBorne, std::size(SeriesTypon)> bornes{{
        {NombreComposantMax, "composants"},
        {NombrePlanMasseMax, "plans de masse"},
        {NombreSegmentMax, "segments"},
        {NombreBordureMax, "bordures"},
        {NombreTexteMax, "textes"},
        {NombreLogoTyponMax, "logos"},
        {NombrePastilleMax, "pastilles"},
        {NombrePiecesPlanMax, "pi\u00E8ces de plans de masse"},
    }};
    return bornes;
}

TBorne& Borne(TSerieTypon Serie) { return Bornes()[static_cast<size_t>(Serie)]; }

} // namespace

int32_t BorneSerie(TSerieTypon Serie) { return Borne(Serie).max; }

std::string TexteBorneSerie(TSerieTypon Serie) { return TexteNombreMax(Borne(Serie).quoi, Borne(Serie).max); }

// The old bound is saved by the initialiser, before the body replaces it.
TBorneEssai::TBorneEssai(TSerieTypon Serie, int32_t Max) : m_serie(Serie), m_avant(Borne(Serie).max)
{
    Borne(Serie).max = Max;
}

TBorneEssai::~TBorneEssai() { Borne(m_serie).max = m_avant; }

std::string TexteBorneCaracteresTextes()
{
    const int64_t borne = BorneCaracteresTextes();
    if (borne == NombreCaracteresTextesMax) return TexteNombreCaracteresTextesMax();
    return TexteNombreMax("caract\u00E8res des textes", int32_t(std::min<int64_t>(borne, INT32_MAX)));
}
