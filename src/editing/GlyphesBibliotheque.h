#pragma once
// The pictures of the commands the footprint and symbol editors share, drawn
// the same in both under each editor's own tags: saving, the view (tags 300
// to 305 in both), erasing, undoing an erasure and modifying an object, the
// document's fields and characteristics, and the three block tools.
#include <QColor>

class TDessinGlyphe;

struct TTagsGlyphesBibliotheque {
    int Sauver;
    int Effacer;
    int AnnulerSuppression;
    int Modifier;
    int Champs;
    int Caracteristiques;
    int CopierBloc; // then moving and deleting a block
    int Quitter;
};

// Draws the picture of that tag when it is one of them; false otherwise.
bool DessinerGlypheBibliotheque(TDessinGlyphe& d, int tag, const TTagsGlyphesBibliotheque& tags);

// The pictures of the shared outline tools and of the move tool, in the
// editor's outline colour: a segment, an arc, a closed contour (filled with
// `Remplissage`), a segment chain, and the move tool's cross.
struct TGlyphesTrace {
    int Segment;
    int Arc;
    int Zone;
    int Chaine;
    int Deplacer;
    QColor Contour;
    QColor Remplissage;
};

// Draws the picture of that tag when it is one of them; false otherwise.
bool DessinerGlypheTrace(TDessinGlyphe& d, int tag, const TGlyphesTrace& g);
