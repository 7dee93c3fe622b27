/*
 * Encodes drawing calls as the 16-bit-word records of the old Windows metafile format, kept in
 * memory until the file is assembled. Each drawing method lays out its parameter words, mostly in
 * the reverse order of the Windows call, and hands them to Enregistrement, which adds size and
 * function number. Objects have no handle in the file: the code mirrors the player's object table,
 * so creations and deletions must be noted in the same order as their records. Octets ends the
 * stream, then puts the two headers in front; drawing after that raises an error.
 */
#include "platform/CanvasWmf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace platform {
namespace {

// Counts of points and characters are signed 16-bit words in this format.
constexpr size_t MaxElements = 32767;

// Negative values become their two's complement word, -1 giving 0xFFFF, while 40000 raises an
// error instead of wrapping round to another position.
uint16_t Mot(int32_t v)
{
    if (v < -32768 || v > 32767)
        throw ERangeError("Coordonnée hors des limites d'un métafichier Windows (" + std::to_string(v) + ")");
    return static_cast<uint16_t>(static_cast<int16_t>(v));
}

void Couleur(std::vector<uint16_t>& m, TColor c)
{
    // The top byte is cleared and the low word goes first: 0x00FF8040 becomes 0x8040, then 0x00FF.
    const uint32_t u = static_cast<uint32_t>(c) & 0x00FFFFFFu;
    m.push_back(static_cast<uint16_t>(u & 0xFFFF));
    m.push_back(static_cast<uint16_t>(u >> 16));
}

// Bytes packed two by two into words, padded with a zero.
void Empaqueter(std::vector<uint16_t>& m, const std::string& s)
{
    // The first byte of each pair is the low one: "ABC" gives 0x4241, then 0x0043.
    for (size_t i = 0; i < s.size(); i += 2) {
        const uint8_t a = static_cast<uint8_t>(s[i]);
        const uint8_t b = i + 1 < s.size() ? static_cast<uint8_t>(s[i + 1]) : 0;
        m.push_back(static_cast<uint16_t>(a | (b << 8)));
    }
}

// The text in the font's 8-bit character set: Windows-1252, or for the ohm
// sign of the symbol font Windows-1253 where it is 0xD9.
std::string Encoder(const std::string& texte, bool grec)
{
    std::string r;
    // Each character yields exactly one byte, '?' when the character set lacks it, so the length
    // of the result is also the character count.
    for (char32_t c : Utf8VersUtf32(texte)) {
        if (grec) {
            if (c < 0x80)
                r += static_cast<char>(c);
            else if (c == 0x03A9)
                r += '\xD9';
            else
                r += '?';
        } else {
            const int b = CodePointVers1252(c);
            r += b < 0 ? '?' : static_cast<char>(b);
        }
    }
    return r;
}

void Ajouter32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Ajouter16(std::string& s, uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

} // namespace

// These records set up the player before any drawing. A frame larger than 32767 units on a side
// makes Mot throw here, so the canvas is never built.
TCanvasWmf::TCanvasWmf(int32_t largeur100mm, int32_t hauteur100mm, double unitesParMm)
    : TCanvasMetafichier(largeur100mm, hauteur100mm, unitesParMm)
{
    Enregistrement(0x0103, {8});                                       // SETMAPMODE MM_ANISOTROPIC
    Enregistrement(0x020B, {0, 0});                                    // SETWINDOWORG
    Enregistrement(0x020C, {Mot(HauteurUnites()), Mot(LargeurUnites())}); // SETWINDOWEXT
    Enregistrement(0x0106, {1});                                       // SETPOLYFILLMODE ALTERNATE
    Enregistrement(0x0107, {3});                                       // SETSTRETCHBLTMODE COLORONCOLOR
}

void TCanvasWmf::Enregistrement(uint16_t fonction, const std::vector<uint16_t>& mots)
{
    // Records after the end-of-file record would be lost to every reader.
    if (m_termine)
        throw EFileError("Le métafichier est déjà terminé : plus rien ne peut y être dessiné");
    // The size counts the record's own three leading words, two for the size and one for the
    // function: a move with two coordinates is 5 words long.
    const uint32_t taille = static_cast<uint32_t>(3 + mots.size());
    m_enregistrements.push_back(static_cast<uint16_t>(taille & 0xFFFF));
    m_enregistrements.push_back(static_cast<uint16_t>(taille >> 16));
    m_enregistrements.push_back(fonction);
    m_enregistrements.insert(m_enregistrements.end(), mots.begin(), mots.end());
    // The file header must state the largest record, which a player can use to size its buffer.
    m_plusGrand = std::max(m_plusGrand, taille);
}

// Has to be called once after each creation record, since the number it returns is the slot the
// player will choose.
int TCanvasWmf::NouvelObjet()
{
    // The player puts each new object in the lowest free slot of its table.
    auto it = std::find(m_objets.begin(), m_objets.end(), false);
    size_t i = static_cast<size_t>(it - m_objets.begin());
    if (it == m_objets.end())
        m_objets.push_back(true);
    else
        *it = true;
    // The table's peak size, not the live count: with slots 0 to 2 taken, deleting 1 and creating
    // another object reuses 1 and the peak stays 3.
    m_nbObjetsMax = std::max(m_nbObjetsMax, m_objets.size());
    return static_cast<int>(i);
}

std::string TCanvasWmf::Octets()
{
    // The end record is written once, so a second call returns the same bytes. The flag is set
    // after it because Enregistrement refuses everything once it is set.
    if (!m_termine) {
        Enregistrement(0x0000, {}); // EOF
        m_termine = true;
    }
    std::string s;
    // Placeable header: the picture's bounds in units, and units per inch.
    const uint16_t pouce = static_cast<uint16_t>(std::lround(UnitesParMm() * 25.4));
    // The placeable key 0x9AC6CDD7, low word first, then an unused handle, the bounds as left,
    // top, right, bottom, the units per inch (10 per millimetre give 254) and a reserved double
    // word.
    const uint16_t mots[10] = {0xCDD7, 0x9AC6, 0, 0, 0, Mot(LargeurUnites()), Mot(HauteurUnites()), pouce, 0, 0};
    // The checksum is the exclusive or of the ten words before it.
    uint16_t somme = 0;
    for (uint16_t m : mots)
        somme ^= m;
    for (uint16_t m : mots)
        Ajouter16(s, m);
    Ajouter16(s, somme);
    // Metafile header.
    Ajouter16(s, 1);      // in memory
    Ajouter16(s, 9);      // header words
    Ajouter16(s, 0x0300); // version
    // The size in words covers this 9-word header and the records, not the placeable header.
    Ajouter32(s, static_cast<uint32_t>(9 + m_enregistrements.size()));
    Ajouter16(s, static_cast<uint16_t>(m_nbObjetsMax));
    Ajouter32(s, m_plusGrand);
    Ajouter16(s, 0);
    for (uint16_t m : m_enregistrements)
        Ajouter16(s, m);
    return s;
}

// Saving goes through Octets, so it also closes the canvas to further drawing.
void TCanvasWmf::Enregistrer(const std::string& chemin) { EcrireFichierAtomique(chemin, Octets()); }

// Vertical coordinate first, as in the other records with reversed parameters.
void TCanvasWmf::GdiMoveTo(int32_t x, int32_t y) { Enregistrement(0x0214, {Mot(y), Mot(x)}); }
void TCanvasWmf::GdiLineTo(int32_t x, int32_t y) { Enregistrement(0x0213, {Mot(y), Mot(x)}); }

void TCanvasWmf::GdiPoly(const TPointCanvas* p, size_t n, bool ferme)
{
    // The point count is a signed 16-bit word. A longer line is written in
    // pieces that share their ends; a polygon cannot be cut without changing
    // its fill, so it is refused rather than written wrong.
    if (n > MaxElements) {
        if (ferme)
            throw ERangeError("Polygone de " + std::to_string(n) + " points trop grand pour un métafichier Windows");
        // Each piece starts on the last point of the one before: 40000 points give points 0 to
        // 32766, then 7234 points from 32766 on. The test debut + 1 < n avoids a final piece of a
        // single point.
        for (size_t debut = 0; debut + 1 < n; debut += MaxElements - 1)
            GdiPoly(p + debut, std::min(MaxElements, n - debut), false);
        return;
    }
    std::vector<uint16_t> m{static_cast<uint16_t>(n)};
    for (size_t i = 0; i < n; ++i) {
        // Points in an array keep the x, y order, unlike single coordinates.
        m.push_back(Mot(p[i].X));
        m.push_back(Mot(p[i].Y));
    }
    Enregistrement(ferme ? 0x0324 : 0x0325, m);
}

void TCanvasWmf::GdiRectangle(int32_t l, int32_t t, int32_t r, int32_t b)
{
    Enregistrement(0x041B, {Mot(b), Mot(r), Mot(t), Mot(l)});
}

void TCanvasWmf::GdiEllipse(int32_t l, int32_t t, int32_t r, int32_t b)
{
    Enregistrement(0x0418, {Mot(b), Mot(r), Mot(t), Mot(l)});
}

void TCanvasWmf::GdiRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    Enregistrement(0x061C, {Mot(cy), Mot(cx), Mot(b), Mot(r), Mot(t), Mot(l)});
}

void TCanvasWmf::GdiArc(TFormeArc f, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                        int32_t y2)
{
    // Arc, pie, and chord for the remaining form.
    const uint16_t fonction = f == TFormeArc::Arc ? 0x0817 : f == TFormeArc::Pie ? 0x081A : 0x0830;
    Enregistrement(fonction, {Mot(y2), Mot(x2), Mot(y1), Mot(x1), Mot(b), Mot(r), Mot(t), Mot(l)});
}

void TCanvasWmf::GdiTextOut(int32_t x, int32_t y, const std::string& texteUtf8, bool grec)
{
    const std::string s = Encoder(texteUtf8, grec);
    if (s.size() > MaxElements)
        throw ERangeError("Texte de " + std::to_string(s.size()) + " caractères trop long pour un métafichier Windows");
    // The count is taken before padding, so a reader can tell an odd length: 3 characters are
    // followed by two words.
    std::vector<uint16_t> m{static_cast<uint16_t>(s.size())};
    Empaqueter(m, s);
    m.push_back(Mot(y));
    m.push_back(Mot(x));
    Enregistrement(0x0521, m);
}

void TCanvasWmf::GdiSetPixel(int32_t x, int32_t y, TColor c)
{
    std::vector<uint16_t> m;
    Couleur(m, c);
    m.push_back(Mot(y));
    m.push_back(Mot(x));
    Enregistrement(0x041F, m);
}

void TCanvasWmf::GdiStretchDib(const TRectCanvas& r, const TImage& image)
{
    const int32_t w = image.Largeur, h = image.Hauteur;
    const std::string dib = Dib24(image);
    std::vector<uint16_t> m{0x0020, 0x00CC, 0}; // SRCCOPY, DIB_RGB_COLORS
    // The source is the whole picture, from its origin at full size; the destination follows as
    // height, width, top, left.
    m.push_back(Mot(h));
    m.push_back(Mot(w));
    m.push_back(0);
    m.push_back(0);
    // The extents are checked as well as the edges: from -20000 to 20000 both ends fit, but the
    // size of 40000 raises an error.
    m.push_back(Mot(r.Bottom - r.Top));
    m.push_back(Mot(r.Right - r.Left));
    m.push_back(Mot(r.Top));
    m.push_back(Mot(r.Left));
    Empaqueter(m, dib);
    Enregistrement(0x0F43, m);
}

void TCanvasWmf::GdiIntersectClipRect(const TRectCanvas& r)
{
    Enregistrement(0x0416, {Mot(r.Bottom), Mot(r.Right), Mot(r.Top), Mot(r.Left)});
}

void TCanvasWmf::GdiSaveDC() { Enregistrement(0x001E, {}); }
// -1 means the most recently saved state, which pairs with the single save that SetClipRect makes.
void TCanvasWmf::GdiRestoreDC() { Enregistrement(0x0127, {static_cast<uint16_t>(-1)}); }

int TCanvasWmf::GdiCreatePen(int style, int32_t largeur, TColor c)
{
    // The width is stored as a point whose y is unused, hence the zero after it. Negative widths
    // become 0, which Windows draws one pixel wide.
    std::vector<uint16_t> m{static_cast<uint16_t>(style), Mot(std::max(0, largeur)), 0};
    Couleur(m, c);
    Enregistrement(0x02FA, m);
    return NouvelObjet();
}

int TCanvasWmf::GdiCreateBrush(int style, TColor c, int hachure)
{
    std::vector<uint16_t> m{static_cast<uint16_t>(style)};
    Couleur(m, c);
    m.push_back(static_cast<uint16_t>(hachure));
    Enregistrement(0x02FC, m);
    return NouvelObjet();
}

int TCanvasWmf::GdiCreateFont(const TFont& f, const std::string& face, bool grec)
{
    // Height, then a width of 0 to let the player pick the matching one, then escapement and
    // orientation, kept equal so that the letters turn with the line, then the weight.
    std::vector<uint16_t> m{Mot(f.Height), 0, Mot(f.Escapement), Mot(f.Escapement),
                            static_cast<uint16_t>((f.Style & fsBold) ? 700 : 400)};
    std::string octets;
    octets += (f.Style & fsItalic) ? '\1' : '\0';
    octets += (f.Style & fsUnderline) ? '\1' : '\0';
    octets += (f.Style & fsStrikeOut) ? '\1' : '\0';
    octets += static_cast<char>(grec ? 161 : 0); // GREEK_CHARSET or ANSI_CHARSET
    octets += '\0';                             // OUT_DEFAULT_PRECIS
    octets += '\0';                             // CLIP_DEFAULT_PRECIS
    octets += '\2';                             // PROOF_QUALITY
    octets += '\0';                             // DEFAULT_PITCH | FF_DONTCARE
    // The format's face name field holds 32 bytes with its closing zero, so the name is cut at 31.
    octets += Encoder(face.substr(0, 31), false);
    octets += '\0';
    Empaqueter(m, octets);
    Enregistrement(0x02FB, m);
    return NouvelObjet();
}

// The object is named by its slot in the player's table, so a wrong slot would select another pen,
// brush or font.
void TCanvasWmf::GdiSelect(int objet) { Enregistrement(0x012D, {static_cast<uint16_t>(objet)}); }

void TCanvasWmf::GdiDelete(int objet)
{
    Enregistrement(0x01F0, {static_cast<uint16_t>(objet)});
    // Frees the slot as the player does, so the next creation can take it. A number outside the
    // table changes nothing here.
    if (objet >= 0 && static_cast<size_t>(objet) < m_objets.size())
        m_objets[static_cast<size_t>(objet)] = false;
}

void TCanvasWmf::GdiSetBkMode(bool opaque) { Enregistrement(0x0102, {static_cast<uint16_t>(opaque ? 2 : 1)}); }

void TCanvasWmf::GdiSetBkColor(TColor c)
{
    std::vector<uint16_t> m;
    Couleur(m, c);
    Enregistrement(0x0201, m);
}

void TCanvasWmf::GdiSetTextColor(TColor c)
{
    std::vector<uint16_t> m;
    Couleur(m, c);
    Enregistrement(0x0209, m);
}

// Written unchanged, so TextAlign must already hold the Windows alignment bits.
void TCanvasWmf::GdiSetTextAlign(int32_t a) { Enregistrement(0x012E, {static_cast<uint16_t>(a)}); }
// The code also goes out as given; PreparerForme has already turned the pen mode into a Windows
// one.
void TCanvasWmf::GdiSetRop2(int rop) { Enregistrement(0x0104, {static_cast<uint16_t>(rop)}); }

} // namespace platform
