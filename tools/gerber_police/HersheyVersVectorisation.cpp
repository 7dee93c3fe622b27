// Builds the stroke font of the Gerber texts ("vectorisation.txt") from
// Hershey font files (".jhf", the public-domain glyph data of Debian's
// hershey-fonts-data). Usage:
//   hershey_vers_vectorisation <rowmans.jhf> <greeks.jhf> <mathlow.jhf> <out.txt>
// The simplex Roman set gives the letters; the simplex Greek and the
// mathematical sets give the signs a board's texts hold (see Empruntes).
//
// A ".jhf" glyph is a number (5 columns), a vertex count (3 columns), then
// pairs of letters whose distance from 'R' gives x and y; the first pair is
// the glyph's left and right side, " R" lifts the pen. Its lines hold the
// printable ASCII letters from the blank onward.
//
// Accented letters the sets lack are composed (see Composes).
//
// The output is a section-text file in Windows-1252: "#Taille" gives each
// letter's advance, "#" + letter its strokes "x1·y1·x2·y2·", y running from 0
// at the top of a capital to 7 on the baseline. One font unit is three
// Hershey units, both ways, so letters keep their shape; the writer adds two
// units between letters, which the advances here leave out.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Trait {
    int x1, y1, x2, y2;
};

struct Glyphe {
    int largeur = 0;
    std::vector<Trait> traits;
};

// Hershey capitals run from y = -12 (top) to y = 9 (baseline).
int Unite(double v) { return static_cast<int>(std::lround(v / 3.0)); }

bool LireGlyphe(const std::string& donnees, Glyphe& g)
{
    if (donnees.size() < 10) return false;
    const int n = std::stoi(donnees.substr(5, 3));
    const std::string paires = donnees.substr(8);
    if (static_cast<int>(paires.size()) < 2 * n) return false;
    const int gauche = paires[0] - 'R', droite = paires[1] - 'R';
    g.largeur = std::max(0, Unite(droite - gauche) - 2);
    bool plume = false;
    int px = 0, py = 0;
    for (int i = 1; i < n; ++i) {
        const char cx = paires[2 * i], cy = paires[2 * i + 1];
        if (cx == ' ' && cy == 'R') {
            plume = false;
            continue;
        }
        const int x = Unite(cx - 'R' - gauche), y = Unite(cy - 'R' + 12);
        if (plume) {
            const Trait t{px, py, x, y};
            const bool repete = !g.traits.empty() && g.traits.back().x1 == t.x1 && g.traits.back().y1 == t.y1 &&
                                g.traits.back().x2 == t.x2 && g.traits.back().y2 == t.y2;
            // A stroke that rounding shrank to a point is kept (a dot) unless
            // the previous one already is that point.
            if (!repete && !(t.x1 == t.x2 && t.y1 == t.y2 && !g.traits.empty() && g.traits.back().x2 == x &&
                             g.traits.back().y2 == y))
                g.traits.push_back(t);
        }
        px = x;
        py = y;
        plume = true;
    }
    return true;
}

// French and other Western letters the ASCII set lacks, composed from the
// base letter and an accent drawn over it (under it for the cedilla, across
// it for the stroke of Ø), so that "Résistance" or "Ø 3 mm" reach the files
// whole.
enum Accent { Aigu, Grave, Circonflexe, Trema, Cedille, Tilde, Barre };

Glyphe Composer(const Glyphe& base, Accent a, bool capitale, bool sansPoint)
{
    Glyphe g = base;
    if (sansPoint) {
        // The dot of i goes: the accent takes its place.
        std::erase_if(g.traits, [](const Trait& t) { return t.y1 <= 1 && t.y2 <= 1; });
    }
    int xmin = 1 << 20, xmax = -(1 << 20), ymin = 1 << 20, ymax = -(1 << 20);
    for (const auto& t : g.traits) {
        xmin = std::min({xmin, t.x1, t.x2});
        xmax = std::max({xmax, t.x1, t.x2});
        ymin = std::min({ymin, t.y1, t.y2});
        ymax = std::max({ymax, t.y1, t.y2});
    }
    const int c = (xmin + xmax) / 2;
    // Above a small letter (its top is near 2) or above a capital (top at 0).
    const int haut = capitale ? -2 : 0, bas = capitale ? -1 : 1;
    switch (a) {
    case Aigu: g.traits.push_back({c, bas, c + 1, haut}); break;
    case Grave: g.traits.push_back({c - 1, haut, c, bas}); break;
    case Circonflexe:
        g.traits.push_back({c - 1, bas, c, haut});
        g.traits.push_back({c, haut, c + 1, bas});
        break;
    case Trema:
        g.traits.push_back({c - 1, bas, c - 1, bas});
        g.traits.push_back({c + 1, bas, c + 1, bas});
        break;
    case Cedille:
        g.traits.push_back({c, 7, c, 8});
        g.traits.push_back({c, 8, c - 1, 9});
        break;
    case Tilde:
        g.traits.push_back({c - 1, bas, c, haut});
        g.traits.push_back({c, haut, c + 1, bas});
        g.traits.push_back({c + 1, bas, c + 2, haut});
        break;
    case Barre: g.traits.push_back({xmin, ymax, xmax, ymin}); break;
    }
    return g;
}

struct Compose {
    unsigned char code; // Windows-1252
    char base;
    Accent accent;
};

const Compose Composes[] = {
    {0xC0, 'A', Grave}, {0xC2, 'A', Circonflexe}, {0xC4, 'A', Trema}, {0xC7, 'C', Cedille},
    {0xC8, 'E', Grave}, {0xC9, 'E', Aigu}, {0xCA, 'E', Circonflexe}, {0xCB, 'E', Trema},
    {0xCE, 'I', Circonflexe}, {0xCF, 'I', Trema}, {0xD1, 'N', Tilde}, {0xD4, 'O', Circonflexe},
    {0xD6, 'O', Trema}, {0xD9, 'U', Grave}, {0xDB, 'U', Circonflexe}, {0xDC, 'U', Trema},
    {0xE0, 'a', Grave}, {0xE2, 'a', Circonflexe}, {0xE4, 'a', Trema}, {0xE7, 'c', Cedille},
    {0xE8, 'e', Grave}, {0xE9, 'e', Aigu}, {0xEA, 'e', Circonflexe}, {0xEB, 'e', Trema},
    {0xEE, 'i', Circonflexe}, {0xEF, 'i', Trema}, {0xF1, 'n', Tilde}, {0xF4, 'o', Circonflexe},
    {0xF6, 'o', Trema}, {0xF9, 'u', Grave}, {0xFB, 'u', Circonflexe}, {0xFC, 'u', Trema},
    {0xFF, 'y', Trema}, {0x9F, 'Y', Trema}, {0xD8, 'O', Barre}, {0xF8, 'o', Barre},
};

// Signs of the other Hershey sets, each under its Windows-1252 code. The
// ohm sign has none: the suite's texts hold "£" for it (the suite's own
// font shows that character as Ω), so the Greek Omega takes that code.
enum Jeu { Grec, Maths };

struct Empruntee {
    unsigned char code; // Windows-1252
    Jeu jeu;
    char place; // the ASCII letter whose place the sign takes in its set
};

const Empruntee Empruntes[] = {
    {0xA3, Grec, 'X'},  // Omega
    {0xB5, Grec, 'l'},  // mu
    {0xB0, Maths, '`'}, // degree
    {0xB1, Maths, '!'}, // plus-minus
};

// The glyphs of a ".jhf" file, in its order; false, with a message, when it
// cannot be read.
bool LireJeu(const char* chemin, std::vector<Glyphe>& glyphes)
{
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree) {
        std::cerr << "Impossible de lire " << chemin << "\n";
        return false;
    }
    // A glyph may run over several lines: it is whole once it holds the pairs
    // its vertex count announces.
    std::vector<std::string> blocs;
    auto complet = [](const std::string& b) {
        return b.size() >= 8 && b.size() >= 8 + 2 * static_cast<size_t>(std::atoi(b.substr(5, 3).c_str()));
    };
    std::string ligne;
    while (std::getline(entree, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty()) continue;
        if (blocs.empty() || complet(blocs.back()))
            blocs.push_back(ligne);
        else
            blocs.back() += ligne;
    }
    for (const auto& b : blocs) {
        Glyphe g;
        if (!LireGlyphe(b, g)) {
            std::cerr << chemin << ": glyphe illisible: " << b.substr(0, 8) << "\n";
            return false;
        }
        glyphes.push_back(g);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: hershey_vers_vectorisation <rowmans.jhf> <greeks.jhf> <mathlow.jhf> <vectorisation.txt>\n";
        return 2;
    }
    std::vector<Glyphe> glyphes, grec, maths;
    if (!LireJeu(argv[1], glyphes) || !LireJeu(argv[2], grec) || !LireJeu(argv[3], maths)) return 1;
    // A sign is taken from its set only when the set has all its ASCII places.
    for (const auto* jeu : {&grec, &maths})
        if (jeu->size() < 95) {
            std::cerr << (jeu == &grec ? argv[2] : argv[3]) << ": " << jeu->size() << " glyphes au lieu de 95\n";
            return 1;
        }
    // The first 95 glyphs are the printable ASCII letters; a 96th, when
    // present, is no letter of Windows-1252 text.
    const size_t nb = std::min<size_t>(glyphes.size(), 95);
    std::ostringstream s;
    const std::string sep = "\xB7", fin = "\r\n";
    auto section = [&](const std::string& nom) { s << "\xA4" << nom << "\xA4" << fin; };
    s << "<< Police de vectorisation Plavirex >>" << fin;
    s << "Hershey simplex Roman (rowmans), grec (greeks) et signes (mathlow), domaine public" << fin;
    section("#Taille");
    std::vector<std::pair<std::string, Glyphe>> lettres;
    for (size_t i = 0; i < nb; ++i) lettres.emplace_back(std::string(1, char(32 + i)), glyphes[i]);
    if (nb == 95)
        for (const auto& c : Composes) {
            const bool capitale = c.base >= 'A' && c.base <= 'Z';
            lettres.emplace_back(std::string(1, char(c.code)),
                                 Composer(glyphes[c.base - 32], c.accent, capitale, c.base == 'i'));
        }
    for (const auto& e : Empruntes)
        lettres.emplace_back(std::string(1, char(e.code)), (e.jeu == Grec ? grec : maths)[size_t(e.place - 32)]);
    for (const auto& [l, g] : lettres) s << l << sep << g.largeur << sep << fin;
    for (const auto& [l, g] : lettres) {
        section("#" + l);
        for (const auto& t : g.traits) s << t.x1 << sep << t.y1 << sep << t.x2 << sep << t.y2 << sep << fin;
    }
    section("#FIN");
    const std::string temp = std::string(argv[4]) + ".tmp";
    {
        std::ofstream sortie(temp, std::ios::binary);
        sortie << s.str();
        if (!sortie) {
            std::cerr << "Impossible d'écrire " << temp << "\n";
            return 1;
        }
    }
    if (std::rename(temp.c_str(), argv[4]) != 0) {
        std::cerr << "Impossible d'écrire " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
