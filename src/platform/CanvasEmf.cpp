/*
 * Records drawing calls as an enhanced metafile held in memory. Most calls go to libEMF's device
 * context, whose output stream writes into m_flux; large polygons and pictures are encoded here
 * into m_notres, and FinirNotre leaves a marker move among libEMF's records where each belongs.
 * Fermer closes the context and flushes the stream, TailleFinale works out the merged size, then
 * Produire copies the records, puts ours in place of their markers and corrects the header.
 * Drawing must be over before Octets, Enregistrer or Donner is called, since they close the
 * metafile and Ouvert throws from then on.
 */
#include "platform/CanvasEmf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <vector>

#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "platform/GeometrieArc.h"

// libEMF's Windows headers come last: they define macros (RGB, TextOut, min, max)
// that would clash with the declarations above.
#define NOMINMAX
#include <libEMF/emf.h>

namespace platform {
namespace {

HDC Dc(uintptr_t p) { return static_cast<HDC>(p); }
// The top byte of a COLORREF must be zero for a plain colour: -1 becomes 0x00FFFFFF.
COLORREF Ref(TColor c) { return static_cast<COLORREF>(static_cast<uint32_t>(c) & 0x00FFFFFFu); }

std::vector<POINT> VersPoints(const TPointCanvas* p, size_t n)
{
    std::vector<POINT> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = POINT{p[i].X, p[i].Y};
    return v;
}

std::vector<WCHAR> VersUtf16(const std::string& s)
{
    std::vector<WCHAR> r;
    for (char32_t v : Utf8VersUtf32(s)) {
        if (v >= 0x10000) {
            // Beyond the 16-bit range a character takes a surrogate pair: U+1F600 leaves 0xF600,
            // which gives 0xD83D then 0xDE00.
            v -= 0x10000;
            r.push_back(static_cast<WCHAR>(0xD800 + (v >> 10)));
            r.push_back(static_cast<WCHAR>(0xDC00 + (v & 0x3FF)));
        } else {
            r.push_back(static_cast<WCHAR>(v));
        }
    }
    return r;
}

// A move to this point marks where picture number y - MarqueY goes.
constexpr int32_t MarqueX = -1234567;
constexpr int32_t MarqueY = 7654321;

void Ajouter32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads from the highest byte down, so 10 27 00 00 gives 0x2710. There is no bounds check: the
// caller ensures that pos + 4 bytes exist.
uint32_t Lire32(const std::string& s, size_t pos)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[pos + i]);
    return v;
}

// Little-endian, whatever the machine.
char* Poser32(char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return p + 4;
}

// Keeps the low 16 bits only, so the caller must have checked the range; -2 is written FE FF.
char* Poser16(char* p, int32_t v)
{
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    p[0] = static_cast<char>(u & 0xFF);
    p[1] = static_cast<char>(u >> 8);
    return p + 2;
}

// The metafile's bytes as libEMF writes them, straight into memory: no
// temporary file to write and read back. libEMF writes each field of each
// record by its own fwrite, so the stream is large-buffered and unlocked (one
// thread writes it). The bytes go into pieces of a fixed size: a string grown
// as it is written would hold its old and its new buffer at once, twice the
// metafile beside libEMF's records.
template <class Flux>
ssize_t EcrireFlux(void* c, const char* donnees, size_t n)
{
    auto* f = static_cast<Flux*>(c);
    const size_t ecrits = n;
    while (n > 0) {
        const size_t k = f->pos / Flux::Morceau, dans = f->pos % Flux::Morceau;
        if (f->morceaux.size() <= k)
            f->morceaux.resize(k + 1);
        auto& m = f->morceaux[k];
        // A write may straddle pieces: 5 bytes arriving 2 bytes before the end of a piece are
        // split into 2 and 3.
        const size_t copie = std::min(n, Flux::Morceau - dans);
        if (m.size() < dans + copie)
            m.resize(dans + copie);
        std::memcpy(m.data() + dans, donnees, copie);
        donnees += copie;
        n -= copie;
        f->pos += copie;
    }
    // A write after a seek backwards overwrites earlier bytes and must not shorten the stream.
    f->taille = std::max(f->taille, f->pos);
    // The loop has used up n, and stdio takes a count below the one it asked for as an error.
    return static_cast<ssize_t>(ecrits);
}

template <class Flux>
int ChercherFlux(void* c, off64_t* decalage, int origine)
{
    auto* f = static_cast<Flux*>(c);
    const off64_t base = origine == SEEK_SET ? 0
                         : origine == SEEK_CUR ? static_cast<off64_t>(f->pos)
                                               : static_cast<off64_t>(f->taille);
    const off64_t p = base + *decalage;
    // A position before the start is refused with the stream left where it was.
    if (p < 0)
        return -1;
    f->pos = static_cast<size_t>(p);
    // Past the end, the gap reads as zeros.
    f->taille = std::max(f->taille, f->pos);
    *decalage = p;
    return 0;
}

// Nothing is released here: the pieces belong to the canvas, which reads them after the stream is
// closed.
int FermerFlux(void*)
{
    return 0;
}

template <class Flux>
FILE* OuvrirFlux(Flux& flux)
{
    // The address of flux is the stream's cookie, so flux must neither move nor die before fclose.
    // With no read function, reading the stream gives end of file.
    FILE* f = fopencookie(&flux, "w+", cookie_io_functions_t{nullptr, EcrireFlux<Flux>, ChercherFlux<Flux>, FermerFlux});
    if (!f)
        return nullptr;
    // Must come before any output. Bytes can wait in this buffer, so m_flux.taille is final only
    // after the fclose in Fermer.
    setvbuf(f, nullptr, _IOFBF, 1 << 20);
    __fsetlocking(f, FSETLOCKING_BYCALLER);
    return f;
}

} // namespace

TCanvasEmf::TCanvasEmf(int32_t largeur100mm, int32_t hauteur100mm, double unitesParMm)
    : TCanvasMetafichier(largeur100mm, hauteur100mm, unitesParMm)
{
    FILE* f = OuvrirFlux(m_flux);
    if (!f)
        throw EFileError("Impossible de créer le métafichier temporaire");
    m_fichier = f;
    const RECT cadre{0, 0, largeur100mm, hauteur100mm};
    HDC dc = CreateEnhMetaFileWithFILEA(0, f, &cadre, "Dessin\0\0");
    if (!dc) {
        // The destructor does not run when the constructor throws, so the stream is closed here.
        std::fclose(f);
        throw EFileError("Impossible de créer le métafichier");
    }
    m_dc = dc;
    // Drawing units mapped onto the reference device so that the frame holds
    // exactly the drawing's size.
    const double pxParMm = static_cast<double>(GetDeviceCaps(dc, HORZRES)) / GetDeviceCaps(dc, HORZSIZE);
    const double pyParMm = static_cast<double>(GetDeviceCaps(dc, VERTRES)) / GetDeviceCaps(dc, VERTSIZE);
    // Comes before the extents, which the fixed mapping modes ignore.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // An extent of zero cannot be mapped, so an empty drawing still gets one unit.
    SetWindowExtEx(dc, std::max(1, LargeurUnites()), std::max(1, HauteurUnites()), nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // For example, a width of 10000 is 100 mm; on a device of 4 pixels per millimetre the viewport
    // is 400 pixels wide.
    SetViewportExtEx(dc, std::max(1, static_cast<int>(std::lround(largeur100mm / 100.0 * pxParMm))),
                     std::max(1, static_cast<int>(std::lround(hauteur100mm / 100.0 * pyParMm))), nullptr);
    // ALTERNATE is the even-odd filling that TCanvas promises for polygons.
    SetPolyFillMode(dc, ALTERNATE);
}

TCanvasEmf::~TCanvasEmf()
{
    try {
        Fermer();
    } catch (...) {
        // Nothing to report from a destructor; an unread metafile is simply dropped.
    }
}

void TCanvasEmf::Fermer()
{
    if (m_ferme)
        return;
    // Set first, so that a second call, from the destructor for one, does not close the context
    // and the stream again.
    m_ferme = true;
    // The bytes reach us through the stream, so the handle returned is of no further use.
    HENHMETAFILE m = CloseEnhMetaFileWithFILE(Dc(m_dc));
    if (m)
        DeleteEnhMetaFile(m);
    // Deleted after the context is closed, since one of them may still be selected in it. Zero
    // slots were already deleted by GdiDelete.
    for (uintptr_t o : m_objets)
        if (o)
            DeleteObject(static_cast<HGDIOBJ>(o));
    std::fclose(static_cast<FILE*>(m_fichier)); // the last of the buffer into m_flux
    m_fichier = nullptr;
}

bool TCanvasEmf::AvecMarques() const
{
    // The merge reads header fields up to byte 87, hence the 88. Once TailleFinale has moved the
    // stream into m_libemf, m_flux is empty and the second test keeps the answer the same for
    // Produire.
    return !m_finsNotres.empty() && (m_flux.taille >= 88 || !m_libemf.empty());
}

// Must run before Produire: besides counting, it moves libEMF's bytes from m_flux to m_libemf,
// which Produire reads.
size_t TCanvasEmf::TailleFinale()
{
    if (!AvecMarques())
        return m_flux.taille;
    // libEMF's records alone (a marker in place of each record of ours).
    if (m_libemf.empty()) {
        m_libemf.resize(m_flux.taille);
        m_flux.Vider(m_libemf.data());
    }
    size_t total = 0;
    // The header's own size, at byte 4, is where the records start; the return adds it to the
    // total.
    for (size_t pos = Lire32(m_libemf, 4); pos + 8 <= m_libemf.size();) {
        const uint32_t taille = Lire32(m_libemf, pos + 4);
        // A size under 8 could not cover a record's type and size, and zero would loop forever.
        // Produire stops on the same tests, so it writes exactly the bytes counted here.
        if (taille < 8 || pos + taille > m_libemf.size())
            break;
        const size_t y = Marque(pos);
        // A marker counts for the record it stands for: a polygon of 1000 short vertices adds 28 +
        // 4000 = 4028 bytes instead of 16.
        total += y < m_finsNotres.size() ? m_finsNotres[y] - DebutNotre(y) : taille;
        pos += taille;
    }
    return total + Lire32(m_libemf, 4);
}

// Gives the number of the record that the one at pos stands for, or the largest size_t when it is
// no marker. Callers compare the result with m_finsNotres.size(), which settles both cases.
size_t TCanvasEmf::Marque(size_t pos) const
{
    const uint32_t type = Lire32(m_libemf, pos), taille = Lire32(m_libemf, pos + 4);
    if (type != EMR_MOVETOEX || taille != 16 || static_cast<int32_t>(Lire32(m_libemf, pos + 8)) != MarqueX)
        return std::numeric_limits<size_t>::max();
    // Unsigned on purpose: a y below MarqueY wraps to a huge number and fails the callers'
    // comparison.
    return Lire32(m_libemf, pos + 12) - static_cast<uint32_t>(MarqueY);
}

// dest must hold the total bytes that TailleFinale returned. The sources are emptied on the way,
// so this can run only once for a drawing.
void TCanvasEmf::Produire(char* dest, size_t total)
{
    if (!AvecMarques()) {
        m_flux.Vider(dest);
        return;
    }
    // Our records in place of their markers (EMR_MOVETOEX, 16 bytes), each
    // let go once copied.
    const size_t tete = Lire32(m_libemf, 4);
    std::memcpy(dest, m_libemf.data(), tete);
    size_t ecrits = tete;
    for (size_t pos = tete; pos + 8 <= m_libemf.size();) {
        const uint32_t taille = Lire32(m_libemf, pos + 4);
        if (taille < 8 || pos + taille > m_libemf.size())
            break;
        const size_t y = Marque(pos);
        if (y < m_finsNotres.size()) {
            const size_t debut = DebutNotre(y), n = m_finsNotres[y] - debut;
            // Records come out in the order they were stored, as Prendre requires.
            m_notres.Prendre(debut, n, dest + ecrits);
            ecrits += n;
        } else {
            std::memcpy(dest + ecrits, m_libemf.data() + pos, taille);
            ecrits += taille;
        }
        pos += taille;
    }
    // Swapped with an empty string because clear() would keep the memory.
    std::string().swap(m_libemf);
    m_notres.morceaux.clear();
    m_notres.taille = m_notres.pos = 0;
    m_finsNotres.clear();
    auto ecrire32 = [dest](size_t pos, uint32_t v) { std::memcpy(dest + pos, &v, 4); };
    auto lire32 = [dest](size_t pos) {
        uint32_t v;
        std::memcpy(&v, dest + pos, 4);
        return v;
    };
    // The header's record count stays right as it is, since each of our records replaces exactly
    // one marker.
    ecrire32(48, static_cast<uint32_t>(total)); // nBytes
    // The bounds libEMF computed include the markers: the frame's are used.
    ecrire32(8, 0);
    ecrire32(12, 0);
    const double pxParMm = static_cast<double>(lire32(72)) / lire32(80);
    const double pyParMm = static_cast<double>(lire32(76)) / lire32(84);
    // Bounds include their last pixel: 100 mm at 4 pixels per millimetre ends at 399. An empty
    // frame stays at 0 rather than -1.
    ecrire32(16, static_cast<uint32_t>(std::max<long>(0, std::lround(Largeur100mm() / 100.0 * pxParMm) - 1)));
    ecrire32(20, static_cast<uint32_t>(std::max<long>(0, std::lround(Hauteur100mm() / 100.0 * pyParMm) - 1)));
}

// Copies the whole stream into dest, which must hold taille bytes, and unmaps each piece once
// copied so that both copies are never complete in memory together.
void TCanvasEmf::Flux::Vider(char* dest)
{
    for (size_t k = 0; k * Morceau < taille; ++k) {
        const size_t voulu = std::min(Morceau, taille - k * Morceau);
        // A seek past the end can leave a piece short or absent; the memset below fills what is
        // lacking.
        const size_t la = k < morceaux.size() ? std::min(morceaux[k].size(), voulu) : 0;
        if (la > 0)
            std::memcpy(dest + k * Morceau, morceaux[k].data(), la);
        std::memset(dest + k * Morceau + la, 0, voulu - la);
        if (k < morceaux.size())
            morceaux[k].Liberer();
    }
    morceaux.clear();
    taille = pos = 0;
}

TCanvasEmf::Flux::Piece& TCanvasEmf::Flux::Piece::operator=(Piece&& p) noexcept
{
    if (this != &p) {
        // The mapping held so far is released before the other is taken; clearing the source's
        // pointer then keeps the same pages from being unmapped twice.
        Liberer();
        m_octets = p.m_octets;
        m_taille = p.m_taille;
        p.m_octets = nullptr;
    }
    return *this;
}

// The first call maps a whole piece, later ones only change the size, so the data never moves. n
// must not exceed Morceau: nothing checks it here, but EcrireFlux never asks for more.
void TCanvasEmf::Flux::Piece::resize(size_t n)
{
    if (!m_octets) {
        void* p = ::mmap(nullptr, Morceau, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure by MAP_FAILED, which is not null.
        if (p == MAP_FAILED)
            throw EOutOfMemory("Mémoire insuffisante pour le métafichier");
        m_octets = static_cast<char*>(p);
        // Taken two megabytes at a time where the system allows: hundreds
        // of megabytes of small pages cost a fault each.
        ::madvise(p, Morceau, MADV_HUGEPAGE);
    }
    // Fresh pages read as zeros: a seek past the end leaves zeros.
    m_taille = n;
}

void TCanvasEmf::Flux::Piece::Liberer()
{
    if (m_octets)
        ::munmap(m_octets, Morceau);
    m_octets = nullptr;
    m_taille = 0;
}

// Copies n bytes from debut and frees each piece whose end it reaches. Calls must go forward
// through the stream, because a freed piece would read as zeros.
void TCanvasEmf::Flux::Prendre(size_t debut, size_t n, char* dest)
{
    const size_t fin = debut + n;
    for (size_t k = debut / Morceau; k * Morceau < fin; ++k) {
        // The part of the range inside piece k. With pieces of size P, 30 bytes from P - 10 are
        // taken as 10 from piece 0, then 20 from piece 1.
        const size_t a = std::max(debut, k * Morceau), b = std::min(fin, (k + 1) * Morceau);
        const size_t la = k < morceaux.size() ? std::min(morceaux[k].size(), b - k * Morceau) : 0;
        // What lies past the written bytes of a piece reads as zeros.
        const size_t ecrits = la > a - k * Morceau ? la - (a - k * Morceau) : 0;
        if (ecrits > 0)
            std::memcpy(dest + (a - debut), morceaux[k].data() + (a - k * Morceau), ecrits);
        std::memset(dest + (a - debut) + ecrits, 0, (b - a) - ecrits);
        // A piece left before its end is kept, as the next record starts in it.
        if (b == (k + 1) * Morceau && k < morceaux.size())
            morceaux[k].Liberer();
    }
}

void TCanvasEmf::Flux::Ajouter(const char* donnees, size_t n)
{
    pos = taille;
    EcrireFlux<Flux>(this, donnees, n);
}

void TCanvasEmf::FinirNotre()
{
    ::MoveToEx(Dc(Ouvert()), MarqueX, MarqueY + static_cast<int32_t>(m_finsNotres.size()), nullptr);
    // Called once the record's last byte is stored: its end closes record y, and the marker's y is
    // the count of ends before this one. The third record is marked at MarqueY + 2, which Marque
    // turns back into 2.
    m_finsNotres.push_back(m_notres.taille);
}

void TCanvasEmf::Joindre()
{
    if (m_joint)
        return;
    // Produire empties its sources, so a second pass would find nothing to join.
    m_joint = true;
    const size_t total = TailleFinale();
    m_octets.resize(total);
    Produire(m_octets.data(), total);
}

const std::string& TCanvasEmf::Octets()
{
    Fermer();
    Joindre();
    return m_octets;
}

// Lets the caller supply the destination, so the result is not built in m_octets first. allouer
// must return room for the size it is given. The bytes are handed over once: nothing is kept for a
// later call.
void TCanvasEmf::Donner(const std::function<char*(size_t)>& allouer)
{
    Fermer();
    if (m_joint) {
        std::memcpy(allouer(m_octets.size()), m_octets.data(), m_octets.size());
        std::string().swap(m_octets);
        return;
    }
    const size_t total = TailleFinale();
    Produire(allouer(total), total);
}

// Goes through Octets, so the joined bytes stay available for another reading after the file is
// written.
void TCanvasEmf::Enregistrer(const std::string& chemin) { EcrireFichierAtomique(chemin, Octets()); }

uintptr_t TCanvasEmf::Ouvert() const
{
    // The device context is gone once the file is closed: drawing then would
    // write through a freed handle.
    if (m_ferme)
        throw EFileError("Le métafichier est déjà fermé : plus rien ne peut y être dessiné");
    return m_dc;
}

int TCanvasEmf::Garder(uintptr_t objet)
{
    // Slots freed by GdiDelete are used again, which keeps the other indexes valid: with {a, 0, c}
    // the new object gets index 1.
    for (size_t i = 0; i < m_objets.size(); ++i)
        if (!m_objets[i]) {
            m_objets[i] = objet;
            return static_cast<int>(i);
        }
    m_objets.push_back(objet);
    return static_cast<int>(m_objets.size() - 1);
}

void TCanvasEmf::GdiMoveTo(int32_t x, int32_t y) { ::MoveToEx(Dc(Ouvert()), x, y, nullptr); }
void TCanvasEmf::GdiLineTo(int32_t x, int32_t y) { ::LineTo(Dc(Ouvert()), x, y); }

void TCanvasEmf::GdiPoly(const TPointCanvas* p, size_t n, bool ferme)
{
    // EcrirePoly reads p[0], so this threshold must stay above zero.
    if (n >= SommetsEnregistrement) {
        EcrirePoly(p, n, ferme);
        return;
    }
    const auto v = VersPoints(p, n);
    if (ferme)
        ::Polygon(Dc(Ouvert()), v.data(), static_cast<INT>(v.size()));
    else
        ::Polyline(Dc(Ouvert()), v.data(), static_cast<INT>(v.size()));
}

void TCanvasEmf::EcrirePoly(const TPointCanvas* p, size_t n, bool ferme)
{
    // As libEMF writes it: its bounds those of the vertices, in 16 bits
    // where every vertex fits.
    int32_t gauche = p[0].X, haut = p[0].Y, droite = gauche, bas = haut;
    for (size_t i = 1; i < n; ++i) {
        gauche = std::min(gauche, p[i].X);
        droite = std::max(droite, p[i].X);
        haut = std::min(haut, p[i].Y);
        bas = std::max(bas, p[i].Y);
    }
    // One vertex outside -32768 to 32767 puts the whole record in 32 bits.
    const bool court = gauche >= std::numeric_limits<int16_t>::min() && haut >= std::numeric_limits<int16_t>::min()
                       && droite <= std::numeric_limits<int16_t>::max() && bas <= std::numeric_limits<int16_t>::max();
    const uint32_t type = court ? (ferme ? EMR_POLYGON16 : EMR_POLYLINE16) : (ferme ? EMR_POLYGON : EMR_POLYLINE);
    // Seven 4-byte fields come first: type, size, four bounds and the count. A triangle takes 28 +
    // 12 = 40 bytes in the short form, 52 in the long one.
    const size_t taille = 28 + n * (court ? 4 : 8);
    if (taille > std::numeric_limits<uint32_t>::max())
        throw ERangeError("Polygone trop grand pour le métafichier");
    // Called for its exception alone: on a closed metafile nothing must be added to m_notres.
    Ouvert();
    // Written straight into our records, a few thousand bytes at a time.
    char tampon[4096];
    char* e = tampon;
    e = Poser32(e, type);
    e = Poser32(e, static_cast<uint32_t>(taille));
    for (int32_t v : {gauche, haut, droite, bas})
        e = Poser32(e, static_cast<uint32_t>(v));
    e = Poser32(e, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        // Keeps room for the widest vertex, 8 bytes. In the short form the first flush comes after
        // 1016 vertices, at 28 + 4064 = 4092 bytes.
        if (e + 8 > tampon + sizeof tampon) {
            m_notres.Ajouter(tampon, static_cast<size_t>(e - tampon));
            e = tampon;
        }
        if (court) {
            e = Poser16(e, p[i].X);
            e = Poser16(e, p[i].Y);
        } else {
            e = Poser32(e, static_cast<uint32_t>(p[i].X));
            e = Poser32(e, static_cast<uint32_t>(p[i].Y));
        }
    }
    m_notres.Ajouter(tampon, static_cast<size_t>(e - tampon));
    FinirNotre();
}

void TCanvasEmf::GdiRectangle(int32_t l, int32_t t, int32_t r, int32_t b) { ::Rectangle(Dc(Ouvert()), l, t, r, b); }
void TCanvasEmf::GdiEllipse(int32_t l, int32_t t, int32_t r, int32_t b) { ::Ellipse(Dc(Ouvert()), l, t, r, b); }

void TCanvasEmf::GdiRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    // Reversed corners are put in order, or the widths below would be negative.
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    // The rounding is held to the rectangle's own size; under 2 units no curve is left and a plain
    // rectangle is drawn.
    const int32_t ex = std::min(std::abs(cx), r - l), ey = std::min(std::abs(cy), b - t);
    if (ex < 2 || ey < 2) {
        ::Rectangle(Dc(Ouvert()), l, t, r, b);
        return;
    }
    // Four quarter ellipses, counter-clockwise from the top right corner,
    // in a vector kept from one to the next.
    std::vector<TPointCanvas>& pts = m_sommets;
    pts.clear();
    const int32_t coins[4][2] = {{r - ex, t}, {l, t}, {l, b - ey}, {r - ex, b - ey}};
    for (int i = 0; i < 4; ++i) {
        TArcEllipse a;
        // The right and bottom edges are excluded, hence the -1: with l = 0, r = 100 and ex = 20,
        // the right corners have radius 9.5 and centre 89.5, and reach 99.
        a.Rx = (ex - 1) / 2.0;
        a.Ry = (ey - 1) / 2.0;
        a.Cx = coins[i][0] + a.Rx;
        a.Cy = coins[i][1] + a.Ry;
        // Goes with the order of coins: top right, top left, bottom left, bottom right. Another
        // order would make the outline cross itself.
        a.Debut = 90.0 * i;
        a.Etendue = 90.0;
        for (const auto& p : PointsArc(a))
            pts.push_back(p);
    }
    GdiPoly(pts.data(), pts.size(), true);
}

void TCanvasEmf::GdiArc(TFormeArc f, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                        int32_t y2)
{
    if (f == TFormeArc::Arc) {
        ::Arc(Dc(Ouvert()), l, t, r, b, x1, y1, x2, y2);
        return;
    }
    // Pies and chords become polygons; closing the points of the arc draws the chord.
    const TArcEllipse a = CalculerArc(l, t, r, b, x1, y1, x2, y2);
    std::vector<TPointCanvas> pts = PointsArc(a);
    // The centre turns the closing chord into two radii. A whole ellipse gets none, or a line
    // would run from its edge to the centre.
    if (f == TFormeArc::Pie && a.Etendue < 360)
        pts.push_back({static_cast<int32_t>(std::lround(a.Cx)), static_cast<int32_t>(std::lround(a.Cy))});
    GdiPoly(pts.data(), pts.size(), true);
}

void TCanvasEmf::GdiTextOut(int32_t x, int32_t y, const std::string& texteUtf8, bool)
{
    // The length passed on counts UTF-16 units, so a character beyond U+FFFF counts as two.
    const auto w = VersUtf16(texteUtf8);
    ::ExtTextOutW(Dc(Ouvert()), x, y, 0, nullptr, w.data(), static_cast<UINT>(w.size()), nullptr);
}

void TCanvasEmf::GdiSetPixel(int32_t x, int32_t y, TColor c) { ::SetPixel(Dc(Ouvert()), x, y, Ref(c)); }

void TCanvasEmf::GdiStretchDib(const TRectCanvas& r, const TImage& image)
{
    // The record's header, then the picture as a 24-bit bitmap.
    const int32_t w = image.Largeur, h = image.Hauteur;
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    const uint32_t ligne = static_cast<uint32_t>((w * 3 + 3) & ~3);
    const uint32_t tailleBits = ligne * static_cast<uint32_t>(h);
    std::string e;
    Ajouter32(e, EMR_STRETCHDIBITS);
    // 80 bytes of record fields, 40 of bitmap header, then the pixels. Dib24 must return exactly
    // 40 + tailleBits bytes, or the next record would not be found where this size says.
    Ajouter32(e, 80 + 40 + tailleBits);
    for (int32_t v : {r.Left, r.Top, r.Right - 1, r.Bottom - 1}) // bounds
        Ajouter32(e, static_cast<uint32_t>(v));
    for (int32_t v : {r.Left, r.Top, 0, 0, w, h})
        Ajouter32(e, static_cast<uint32_t>(v));
    for (uint32_t v : {80u, 40u, 120u, tailleBits, static_cast<uint32_t>(DIB_RGB_COLORS), static_cast<uint32_t>(SRCCOPY)})
        Ajouter32(e, v);
    Ajouter32(e, static_cast<uint32_t>(r.Right - r.Left));
    Ajouter32(e, static_cast<uint32_t>(r.Bottom - r.Top));
    Ouvert();
    // Built before the first Ajouter, so an exception here leaves no half record in m_notres.
    const std::string bits = Dib24(image);
    m_notres.Ajouter(e.data(), e.size());
    m_notres.Ajouter(bits.data(), bits.size());
    FinirNotre();
}

void TCanvasEmf::GdiIntersectClipRect(const TRectCanvas&) {}
void TCanvasEmf::GdiSaveDC() { ::SaveDC(Dc(Ouvert())); }
// -1 means the state saved last.
void TCanvasEmf::GdiRestoreDC() { ::RestoreDC(Dc(Ouvert()), -1); }

int TCanvasEmf::GdiCreatePen(int style, int32_t largeur, TColor c)
{
    return Garder(::CreatePen(style, std::max(0, largeur), Ref(c)));
}

int TCanvasEmf::GdiCreateBrush(int style, TColor c, int hachure)
{
    LOGBRUSH lb{static_cast<UINT>(style), Ref(c), static_cast<decltype(LOGBRUSH::lbHatch)>(hachure)};
    return Garder(::CreateBrushIndirect(&lb));
}

int TCanvasEmf::GdiCreateFont(const TFont& f, const std::string& face, bool)
{
    // A Windows face name holds 32 units, the final zero included.
    auto nom = VersUtf16(face.substr(0, 31));
    nom.push_back(0);
    // The sign of Height passes unchanged, as Windows gives it the same meaning as TFont. The
    // angle is given twice, for the line of text and for its characters.
    return Garder(::CreateFontW(f.Height, 0, f.Escapement, f.Escapement, (f.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                                (f.Style & fsItalic) ? 1 : 0, (f.Style & fsUnderline) ? 1 : 0,
                                (f.Style & fsStrikeOut) ? 1 : 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nom.data()));
}

void TCanvasEmf::GdiSelect(int objet)
{
    if (objet >= 0 && static_cast<size_t>(objet) < m_objets.size())
        ::SelectObject(Dc(Ouvert()), static_cast<HGDIOBJ>(m_objets[static_cast<size_t>(objet)]));
}

void TCanvasEmf::GdiDelete(int objet)
{
    if (objet >= 0 && static_cast<size_t>(objet) < m_objets.size() && m_objets[static_cast<size_t>(objet)]) {
        ::DeleteObject(static_cast<HGDIOBJ>(m_objets[static_cast<size_t>(objet)]));
        // Zero marks the slot as free for Garder and keeps Fermer from deleting the object again.
        m_objets[static_cast<size_t>(objet)] = 0;
    }
}

void TCanvasEmf::GdiSetBkMode(bool opaque) { ::SetBkMode(Dc(Ouvert()), opaque ? OPAQUE : TRANSPARENT); }
void TCanvasEmf::GdiSetBkColor(TColor c) { ::SetBkColor(Dc(Ouvert()), Ref(c)); }
void TCanvasEmf::GdiSetTextColor(TColor c) { ::SetTextColor(Dc(Ouvert()), Ref(c)); }
// The alignment constants of TCanvas already have the Windows values, so no conversion is needed.
void TCanvasEmf::GdiSetTextAlign(int32_t a) { ::SetTextAlign(Dc(Ouvert()), static_cast<UINT>(a)); }
void TCanvasEmf::GdiSetRop2(int) {}

} // namespace platform
