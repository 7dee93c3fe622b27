#pragma once
// Reading a document's text and its lines in one pass (for the document
// loader of SectionTexte.cpp).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LignesFichier.h"

// Replaces texte by the decoded text of the file and lignes by views of its
// lines in it, the empty ones left out (lines end at CR LF, LF or a lone CR),
// and entetes by the indices of the header lines among them. Raises
// EFileError naming the file when it cannot be read or is larger than
// platform::TailleDocumentMax.
void LireTexte1252EnLignes(const std::string& chemin, TTexteDecode& texte, std::vector<std::string_view>& lignes,
                           std::vector<int32_t>& entetes);
