#pragma once
// The pixels of a screen that shapes drawn later surely paint over, walked
// last first: a shape drawn earlier is worth drawing only where it reaches
// others. A component of a million outlines across the board covers the
// screen with its last few thousand; those before cost a look each, or the
// rows of the few pixels they still reach.
#include <cstdint>
#include <vector>

class TEcranRecouvert {
public:
    TEcranRecouvert(int largeur, int hauteur);

    // A box of pixels, edges included; empty when l > r.
    struct TBoite {
        int l = 0, t = 0, r = -1, b = -1;
        bool Vide() const { return l > r || t > b; }
    };
    // The box of the pixels within portee of the segment [a, b] (from their
    // centres) not painted over yet, empty when all of them are. hors: the
    // segment reaches no pixel of the screen (left to the drawing's own
    // look). Bands of cells painted over whole cost a look each, the others
    // their rows.
    TBoite NonRecouverts(double ax, double ay, double bx, double by, double portee, bool& hors);
    // Who writes a line's pixels: the painter or the canvas's own filler,
    // whichever the canvas takes; or the canvas's own filler alone (a
    // document drawn in number, see TCanvasQt::RemplitEnNombre).
    enum class TTraceur : uint8_t { Peintre, Remplisseur };
    // The pixels a line of pen width largeur from a to b surely paints: by
    // the painter, whichever way it is stroked or filled, those within its
    // width less an edge pixel; by the filler, those whose centres lie
    // within its width, as the filler takes them. Between its ends
    // (whatever its caps).
    void Peindre(double ax, double ay, double bx, double by, double largeur, TTraceur traceur = TTraceur::Peintre);
    // The narrowest pen whose line Peindre counts: a pixel inside its edges
    // for the painter, the filler's two pixels.
    static constexpr int LargeurPeinte = 5;
    static constexpr int LargeurRemplie = 2;
    static constexpr int LargeurComptee(TTraceur t) { return t == TTraceur::Peintre ? LargeurPeinte : LargeurRemplie; }
    // How far from a line's middle its pixels' centres may lie, for a pen
    // of that width: an edge pixel and the dots of one pixel within two
    // for the painter; a hair, the filler's shift of the centres, for the
    // filler.
    static constexpr double Portee(double largeur, TTraceur t)
    {
        return largeur / 2 + (t == TTraceur::Peintre ? 2 : 1.0 / 64);
    }
    ~TEcranRecouvert();
    TEcranRecouvert(const TEcranRecouvert&) = delete;
    TEcranRecouvert& operator=(const TEcranRecouvert&) = delete;
    // Rows of pixels worked by every screen of the process, counted at its
    // end (tests bound it).
    static uint64_t RangeesTravaillees();

private:
    static constexpr int Cote = 16;
    // The first item from x on (pixels of a row, cells of a row of cells)
    // not painted over, the row's length when none.
    static int Suivant(int32_t* suivants, int x);
    // The last pixel of a row up to x not painted over, -1 when none.
    static int Precedent(int32_t* precedents, int x);

    int m_largeur, m_hauteur, m_cellulesL, m_cellulesH;
    // Per row, each pixel's next one not painted over (and one past the
    // row's end), its previous one (shifted by one: 0 is none); the same
    // next per row of cells (one painted over whole is passed).
    std::vector<int32_t> m_suivants;
    std::vector<int32_t> m_precedents;
    std::vector<int32_t> m_suivantsCellules;
    // Per column of cells, its next cell down not painted over whole.
    std::vector<int32_t> m_suivantesColonnes;
    std::vector<uint16_t> m_restantsCellule;
    int64_t m_restants;
    uint64_t m_rangees = 0;
};
