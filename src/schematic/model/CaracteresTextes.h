#pragma once
// The characters of the texts a schematic or a symbol draws (fields, pin
// names and numbers, labels, bus entries, texts, text zones, framed
// drawings, small drawings' texts, title blocks), counted against
// NombreCaracteresTextesMax: by the readers as they go, by the writers before
// a file is written and by the edits that add text.
#include <cstdint>
#include <string>

#include "primitives/BornesDessin.h"

class TAncetre;
class TListObjet;

// The characters one object of a schematic's or a symbol's lists draws; 0
// for one without text (a wire, a junction, a picture).
int64_t CaracteresTextes(const TAncetre& objet);
// The same, summed over a list.
int64_t CaracteresTextes(const TListObjet& liste);

// A reader's running total: Ajouter raises ERangeError
// TexteNombreCaracteresTextesMax() at the text that passes the bound, so that
// a file of tens of millions of characters is refused at once, not after all
// of them were kept.
class TCompteCaracteres {
public:
    void Ajouter(int64_t n);
    void Ajouter(const TAncetre& objet) { Ajouter(CaracteresTextes(objet)); }
    int64_t Total() const { return m_total; }

private:
    int64_t m_total = 0;
};

// The message when `total` characters pass the bound; empty otherwise.
std::string DepassementCaracteres(int64_t total);

// The bound the readers, the writers and the edits apply, and its test
// override, are BorneCaracteresTextes and TBorneCaracteresEssai
// (primitives/BornesDessin.h); here the message stays the real bound's.
