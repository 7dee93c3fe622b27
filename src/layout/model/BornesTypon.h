#pragma once
// The most objects of each series a layout may hold. The reader refuses a
// file past one of them, the writer refuses to write such a board and the
// editor refuses an edit that would make one: all three take them from here.
#include <cstdint>
#include <string>

#include "layout/model/ListeComposant.h"
#include "primitives/BornesDessin.h"

// A board has a handful of ground planes besides its main one; a file at its
// size limit of empty plane blocks would hold 1.7 million, too many to read
// and show.
inline constexpr int32_t NombrePlanMasseMax = 10000;
// A board outline has some hundreds of segments, a board a few pictures and
// texts and some ten thousand track segments; a file at its size limit holds
// 5 million borders, 2 million pictures, 1.5 million texts or 2.8 million
// track segments, which no window draws in reasonable time (a large text is
// drawn from its glyphs' outlines each time, a track with its round ends).
inline constexpr int32_t NombreSegmentMax = 1000000;
inline constexpr int32_t NombreBordureMax = 100000;
inline constexpr int32_t NombreTexteMax = 100000;
inline constexpr int32_t NombreLogoTyponMax = 10000;
// A computed plane has a piece for each track and pad it keeps apart: some
// thousands on a real board. The pieces of all the planes together are
// bounded as the tracks are, since each paint draws them as tracks; a file at
// its size limit would hold 1.4 million.
inline constexpr int32_t NombrePiecesPlanMax = 1000000;

// The bounded series of a layout; the pads are counted per component.
enum class TSerieTypon : uint8_t {
    Composants,
    PlansMasse,
    Segments,
    Bordures,
    Textes,
    Logos,
    PastillesComposant,
    PiecesPlans
};
inline constexpr TSerieTypon SeriesTypon[] = {TSerieTypon::Composants, TSerieTypon::PlansMasse,
                                              TSerieTypon::Segments,   TSerieTypon::Bordures,
                                              TSerieTypon::Textes,     TSerieTypon::Logos,
                                              TSerieTypon::PastillesComposant, TSerieTypon::PiecesPlans};

// The bound of a series as the program applies it now.
int32_t BorneSerie(TSerieTypon Serie);
// Its refusal, "Le nombre de X ne peut dépasser N." (TexteNombreMax).
std::string TexteBorneSerie(TSerieTypon Serie);

// What an edit would add to a board, series by series (negative: what it
// takes away at the same time).
struct TAjoutTypon {
    int64_t Composants = 0;
    int64_t PlansMasse = 0;
    int64_t Segments = 0;
    int64_t Bordures = 0;
    int64_t Textes = 0;
    int64_t Logos = 0;
    // The computed pieces of the planes it adds.
    int64_t PiecesPlans = 0;
    // The characters of the texts it adds (NombreCaracteres).
    int64_t Caracteres = 0;
};

// The refusal of the bound on the characters of all the texts of a board or
// a footprint together (the sheet's title, board texts, the components'
// fields), BorneCaracteresTextes (primitives/BornesDessin.h):
// TexteNombreCaracteresTextesMax() at the real bound.
std::string TexteBorneCaracteresTextes();

// For the tests: while it lives, the series' bound is Max (reader, writer and
// editor alike), so that a bound of a million is tried on a few objects.
class TBorneEssai {
public:
    TBorneEssai(TSerieTypon Serie, int32_t Max);
    ~TBorneEssai();
    TBorneEssai(const TBorneEssai&) = delete;
    TBorneEssai& operator=(const TBorneEssai&) = delete;

private:
    TSerieTypon m_serie;
    int32_t m_avant;
};
