#pragma once
// The pictures of the commands the footprint and symbol editors share, drawn
// the same in both under each editor's own tags: saving, the view (tags 300
// to 305 in both), erasing, undoing an erasure and modifying an object, the
// document's fields and characteristics, and the three block tools.
class TDessinGlyphe;

struct TTagsGlyphesBibliotheque {
    int Sauver;
    int Effacer;
    int AnnulerSuppression;
    int Modifier;
    int Champs;
    int Caracteristiques;
    int CopierBloc; // then moving and deleting a block
};

// Draws the picture of that tag when it is one of them; false otherwise.
bool DessinerGlypheBibliotheque(TDessinGlyphe& d, int tag, const TTagsGlyphesBibliotheque& tags);
