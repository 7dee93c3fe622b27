#pragma once
// Reading Windows-1252 text files into UTF-8 lines, cut as the platform's
// string list cuts them (CR LF, LF or a lone CR end a line; a last line without
// its end still counts), but straight from the file: documents are read far
// more often than written, and a large one should not pass through a copy of
// the whole file.
#include <string>
#include <string_view>
#include <vector>

// Replaces lignes by the lines of the file. Raises EFileError naming the file
// when it cannot be read; lignes is then untouched.
void LireLignes1252(const std::string& chemin, std::vector<std::string>& lignes);
// Replaces lignes by the lines of Windows-1252 bytes.
void DecouperLignes1252(std::string_view octets, std::vector<std::string>& lignes);
