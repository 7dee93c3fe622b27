#pragma once
// Bits of the font style byte (the toolkit's font style set, as the documents
// store them). One definition for the drawing layer and the records, so that a
// unit seeing both names the same constants.
#include <cstdint>

inline constexpr uint8_t fsBold = 1;
inline constexpr uint8_t fsItalic = 2;
inline constexpr uint8_t fsUnderline = 4;
inline constexpr uint8_t fsStrikeOut = 8;
