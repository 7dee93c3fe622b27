#pragma once
// The snap and grid steps of the editors, in 1/100 mm, and the texts of the
// coordinate read-out. Steps are doubles: 63.5 and the finer fractions of the
// pitch are not whole hundredths.
#include <array>
#include <cstdint>
#include <string>

// Layout and footprint editors: pitch fractions, then metric steps, then (snap
// only) 0.01 mm. The two user steps follow the fixed rows.
inline constexpr std::array<double, 14> PasAccroPV = {254,  127, 63.5, 31.75, 15.875, 7.9375, 3.96875,
                                                      500,  200, 100,  50,    25,     10,     1};
inline constexpr std::array<double, 13> PasGrillePV = {254, 127, 63.5, 31.75, 15.875, 7.9375, 3.96875,
                                                       500, 200, 100,  50,    25,     10};
// Rows of the user steps: snap 14 and 15, grid 13 and 14.
inline constexpr int NbAccroPV = 16;
inline constexpr int NbGrillePV = 15;

// Schematic and symbol editors.
inline constexpr std::array<double, 6> PasAccroSchema = {400, 200, 100, 50, 25, 10};

// The step of a snap row: the fixed table, then user 1 and user 2. A row
// outside the table takes the last user step.
double PasAccroLigne(int index, double user1, double user2);
double PasGrilleLigne(int index, double user1, double user2);

// Display units of the read-out and the rulers.
enum TUnite : uint8_t { uMm = 0, uCm = 1, uRe = 2, uPas = 3 };

// A length in pitches of 254 with the fraction in snap steps: "1+1/2 pas"
// (381 with the step 127), "-1-1/2 pas", "1 pas", "0 pas".
std::string TextePas(int32_t v, double pasAccro);
// A length in the unit: mm with at most 3 decimals, cm with at most 2, pas as
// above; empty for any other unit.
std::string TexteCoordonnee(int32_t v, uint8_t unite, double pasAccro);
