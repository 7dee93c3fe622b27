#pragma once
// Windows-1252 <-> UTF-8. Documents live as Windows-1252 on disk and as UTF-8 in
// memory; this is used at the file boundary only.
#include <string>
#include <string_view>

namespace platform {

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 and the like so they round-trip.
std::string Cp1252VersUtf8(std::string_view octets);

// A code point Windows-1252 cannot hold becomes "?". Invalid UTF-8 bytes become "?".
std::string Utf8VersCp1252(std::string_view texte);
// The same, appended to dest.
void AjouterCp1252(std::string& dest, std::string_view texte);
// The same, written to out, which has room for texte.size() bytes (no
// character takes more than one byte in Windows-1252); gives the end of what
// was written.
char* EncoderCp1252(std::string_view texte, char* out);

// Whether the bytes are well-formed UTF-8 (used by readers that accept both encodings).
bool EstUtf8Valide(std::string_view octets);

// The Windows-1252 byte of one code point, or -1 when it has none.
int CodePointVers1252(char32_t c);

// Decodes the UTF-8 text into code points (invalid bytes become U+FFFD).
std::u32string Utf8VersUtf32(std::string_view texte);
std::string Utf32VersUtf8(std::u32string_view texte);

// Number of characters (code points) of a UTF-8 text.
size_t LongueurCaracteres(std::string_view texte);
// Byte position of the end of the first n characters of a UTF-8 text (its
// size when it has no more): where it can be cut without splitting one.
size_t FinDesCaracteres(std::string_view texte, size_t n);

} // namespace platform
