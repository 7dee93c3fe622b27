#pragma once
// Import of Rora ".lmc" footprints: a sequence of 8-byte records (unused
// word, flags, signed X and Y in 1/50 mm, little-endian) with no header. The
// file is first read whole into plain records, then the footprint is built
// from them: pads, and outline segments drawn from the current point.
#include <cstdint>
#include <string>
#include <vector>

class TComposant;

enum class TGenreRora : uint8_t { Deplacer, Tracer, Pastille };

struct TEnregistrementRora {
    TGenreRora Genre = TGenreRora::Deplacer;
    int16_t X = 0;
    int16_t Y = 0;
    uint64_t Position = 0; // offset of the record in the file
};

// The records of the file. False with the French message in erreur when the
// file is missing, cannot be read, is empty, ends with a cut-short record or
// holds more pads than a footprint may.
bool LireRora(const std::string& chemin, std::vector<TEnregistrementRora>& enregistrements, std::string& erreur);

// Builds the records into the footprint: pads numbered from 1 in file order
// at twice the file coordinates (round 150 copper on both sides, drill 80),
// and segments from the current point, which starts at (0, 0).
void ConstruireRora(const std::vector<TEnregistrementRora>& enregistrements, TComposant& composant);

// Reads the file into the empty footprint; false (and the footprint left
// untouched) with the message in erreur.
bool ComposantRora(const std::string& chemin, TComposant& composant, std::string& erreur);
