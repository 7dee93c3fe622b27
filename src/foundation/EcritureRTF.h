#pragma once
// A small rich-text (RTF) writer: a header with one font and a colour table,
// one paragraph per line, each line in its colour and bold or not. Qt writes
// no RTF, and word processors read these files.
#include <cstdint>
#include <string>
#include <vector>

struct TLigneRiche {
    std::string Texte;   // UTF-8
    int32_t Couleur = 0; // TColor 0x00BBGGRR
    bool Gras = false;
};

// The document's bytes: ASCII, the other characters as Windows-1252 escapes
// (or Unicode escapes past it), tabs as \tab.
std::string TexteRTF(const std::vector<TLigneRiche>& lignes);
// Writes it through a temporary file and a rename; EFileError on failure.
void EcrireRTF(const std::string& chemin, const std::vector<TLigneRiche>& lignes);
// The same lines as rich text, or as plain Windows-1252 text with CRLF
// (colours and bold dropped); EFileError on failure.
void EcrireLignes(const std::string& chemin, const std::vector<TLigneRiche>& lignes, bool rtf);
