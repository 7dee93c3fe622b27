#include "platform/CanvasEmf.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdio_ext.h>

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

uint32_t Lire32(const std::string& s, size_t pos)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[pos + i]);
    return v;
}

void Ecrire32(std::string& s, size_t pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The metafile's bytes as libEMF writes them, straight into the string that
// is given out: no temporary file to write and read back. libEMF writes each
// field of each record by its own fwrite, so the stream is large-buffered
// and unlocked (one thread writes it).
struct TFluxOctets {
    std::string* octets;
    size_t pos = 0;
};

ssize_t EcrireFlux(void* c, const char* donnees, size_t n)
{
    auto* f = static_cast<TFluxOctets*>(c);
    std::string& s = *f->octets;
    if (f->pos == s.size())
        s.append(donnees, n);
    else {
        if (f->pos + n > s.size())
            s.resize(f->pos + n);
        std::memcpy(s.data() + f->pos, donnees, n);
    }
    f->pos += n;
    return static_cast<ssize_t>(n);
}

int ChercherFlux(void* c, off64_t* decalage, int origine)
{
    auto* f = static_cast<TFluxOctets*>(c);
    const off64_t base = origine == SEEK_SET ? 0
                         : origine == SEEK_CUR ? static_cast<off64_t>(f->pos)
                                               : static_cast<off64_t>(f->octets->size());
    const off64_t p = base + *decalage;
    if (p < 0)
        return -1;
    if (static_cast<size_t>(p) > f->octets->size())
        f->octets->resize(static_cast<size_t>(p));
    f->pos = static_cast<size_t>(p);
    *decalage = p;
    return 0;
}

int FermerFlux(void* c)
{
    delete static_cast<TFluxOctets*>(c);
    return 0;
}

FILE* OuvrirFlux(std::string& octets)
{
    auto* f = new TFluxOctets{&octets};
    FILE* flux = fopencookie(f, "w+", cookie_io_functions_t{nullptr, EcrireFlux, ChercherFlux, FermerFlux});
    if (!flux) {
        delete f;
        return nullptr;
    }
    setvbuf(flux, nullptr, _IOFBF, 1 << 20);
    __fsetlocking(flux, FSETLOCKING_BYCALLER);
    return flux;
}

} // namespace

TCanvasEmf::TCanvasEmf(int32_t largeur100mm, int32_t hauteur100mm, double unitesParMm)
    : TCanvasMetafichier(largeur100mm, hauteur100mm, unitesParMm)
{
    FILE* f = OuvrirFlux(m_octets);
    if (!f)
        throw EFileError("Impossible de créer le métafichier temporaire");
    m_fichier = f;
    const RECT cadre{0, 0, largeur100mm, hauteur100mm};
    HDC dc = CreateEnhMetaFileWithFILEA(0, f, &cadre, "Dessin\0\0");
    if (!dc) {
        std::fclose(f);
        throw EFileError("Impossible de créer le métafichier");
    }
    m_dc = dc;
    // Drawing units mapped onto the reference device so that the frame holds
    // exactly the drawing's size.
    const double pxParMm = static_cast<double>(GetDeviceCaps(dc, HORZRES)) / GetDeviceCaps(dc, HORZSIZE);
    const double pyParMm = static_cast<double>(GetDeviceCaps(dc, VERTRES)) / GetDeviceCaps(dc, VERTSIZE);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, std::max(1, LargeurUnites()), std::max(1, HauteurUnites()), nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetViewportExtEx(dc, std::max(1, static_cast<int>(std::lround(largeur100mm / 100.0 * pxParMm))),
                     std::max(1, static_cast<int>(std::lround(hauteur100mm / 100.0 * pyParMm))), nullptr);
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
    m_ferme = true;
    HENHMETAFILE m = CloseEnhMetaFileWithFILE(Dc(m_dc));
    if (m)
        DeleteEnhMetaFile(m);
    for (uintptr_t o : m_objets)
        if (o)
            DeleteObject(static_cast<HGDIOBJ>(o));
    std::fclose(static_cast<FILE*>(m_fichier)); // the last of the buffer into m_octets
    m_fichier = nullptr;
    if (m_images.empty() || m_octets.size() < 88)
        return;
    // Pictures in place of their markers (EMR_MOVETOEX, 16 bytes).
    std::string r = m_octets.substr(0, Lire32(m_octets, 4));
    for (size_t pos = r.size(); pos + 8 <= m_octets.size();) {
        const uint32_t type = Lire32(m_octets, pos), taille = Lire32(m_octets, pos + 4);
        if (taille < 8 || pos + taille > m_octets.size())
            break;
        const uint32_t y = taille == 16 ? Lire32(m_octets, pos + 12) - static_cast<uint32_t>(MarqueY) : 0;
        if (type == EMR_MOVETOEX && taille == 16 && static_cast<int32_t>(Lire32(m_octets, pos + 8)) == MarqueX
            && y < m_images.size())
            r += m_images[y];
        else
            r.append(m_octets, pos, taille);
        pos += taille;
    }
    Ecrire32(r, 48, static_cast<uint32_t>(r.size())); // nBytes
    // The bounds libEMF computed include the markers: the frame's are used.
    Ecrire32(r, 8, 0);
    Ecrire32(r, 12, 0);
    const double pxParMm = static_cast<double>(Lire32(r, 72)) / Lire32(r, 80);
    const double pyParMm = static_cast<double>(Lire32(r, 76)) / Lire32(r, 84);
    Ecrire32(r, 16, static_cast<uint32_t>(std::max<long>(0, std::lround(Largeur100mm() / 100.0 * pxParMm) - 1)));
    Ecrire32(r, 20, static_cast<uint32_t>(std::max<long>(0, std::lround(Hauteur100mm() / 100.0 * pyParMm) - 1)));
    m_octets = std::move(r);
}

const std::string& TCanvasEmf::Octets()
{
    Fermer();
    return m_octets;
}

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
    const auto v = VersPoints(p, n);
    if (ferme)
        ::Polygon(Dc(Ouvert()), v.data(), static_cast<INT>(v.size()));
    else
        ::Polyline(Dc(Ouvert()), v.data(), static_cast<INT>(v.size()));
}

void TCanvasEmf::GdiRectangle(int32_t l, int32_t t, int32_t r, int32_t b) { ::Rectangle(Dc(Ouvert()), l, t, r, b); }
void TCanvasEmf::GdiEllipse(int32_t l, int32_t t, int32_t r, int32_t b) { ::Ellipse(Dc(Ouvert()), l, t, r, b); }

void TCanvasEmf::GdiRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    const int32_t ex = std::min(std::abs(cx), r - l), ey = std::min(std::abs(cy), b - t);
    if (ex < 2 || ey < 2) {
        ::Rectangle(Dc(Ouvert()), l, t, r, b);
        return;
    }
    // Four quarter ellipses, counter-clockwise from the top right corner.
    std::vector<TPointCanvas> pts;
    const int32_t coins[4][2] = {{r - ex, t}, {l, t}, {l, b - ey}, {r - ex, b - ey}};
    for (int i = 0; i < 4; ++i) {
        TArcEllipse a;
        a.Rx = (ex - 1) / 2.0;
        a.Ry = (ey - 1) / 2.0;
        a.Cx = coins[i][0] + a.Rx;
        a.Cy = coins[i][1] + a.Ry;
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
    const TArcEllipse a = CalculerArc(l, t, r, b, x1, y1, x2, y2);
    std::vector<TPointCanvas> pts = PointsArc(a);
    if (f == TFormeArc::Pie && a.Etendue < 360)
        pts.push_back({static_cast<int32_t>(std::lround(a.Cx)), static_cast<int32_t>(std::lround(a.Cy))});
    GdiPoly(pts.data(), pts.size(), true);
}

void TCanvasEmf::GdiTextOut(int32_t x, int32_t y, const std::string& texteUtf8, bool)
{
    const auto w = VersUtf16(texteUtf8);
    ::ExtTextOutW(Dc(Ouvert()), x, y, 0, nullptr, w.data(), static_cast<UINT>(w.size()), nullptr);
}

void TCanvasEmf::GdiSetPixel(int32_t x, int32_t y, TColor c) { ::SetPixel(Dc(Ouvert()), x, y, Ref(c)); }

void TCanvasEmf::GdiStretchDib(const TRectCanvas& r, const TImage& image)
{
    // The record's header, then the picture as a 24-bit bitmap.
    const int32_t w = image.Largeur, h = image.Hauteur;
    const uint32_t ligne = static_cast<uint32_t>((w * 3 + 3) & ~3);
    const uint32_t tailleBits = ligne * static_cast<uint32_t>(h);
    std::string e;
    Ajouter32(e, EMR_STRETCHDIBITS);
    Ajouter32(e, 80 + 40 + tailleBits);
    for (int32_t v : {r.Left, r.Top, r.Right - 1, r.Bottom - 1}) // bounds
        Ajouter32(e, static_cast<uint32_t>(v));
    for (int32_t v : {r.Left, r.Top, 0, 0, w, h})
        Ajouter32(e, static_cast<uint32_t>(v));
    for (uint32_t v : {80u, 40u, 120u, tailleBits, static_cast<uint32_t>(DIB_RGB_COLORS), static_cast<uint32_t>(SRCCOPY)})
        Ajouter32(e, v);
    Ajouter32(e, static_cast<uint32_t>(r.Right - r.Left));
    Ajouter32(e, static_cast<uint32_t>(r.Bottom - r.Top));
    e += Dib24(image);
    ::MoveToEx(Dc(Ouvert()), MarqueX, MarqueY + static_cast<int32_t>(m_images.size()), nullptr);
    m_images.push_back(std::move(e));
}

void TCanvasEmf::GdiIntersectClipRect(const TRectCanvas&) {}
void TCanvasEmf::GdiSaveDC() { ::SaveDC(Dc(Ouvert())); }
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
    auto nom = VersUtf16(face.substr(0, 31));
    nom.push_back(0);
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
        m_objets[static_cast<size_t>(objet)] = 0;
    }
}

void TCanvasEmf::GdiSetBkMode(bool opaque) { ::SetBkMode(Dc(Ouvert()), opaque ? OPAQUE : TRANSPARENT); }
void TCanvasEmf::GdiSetBkColor(TColor c) { ::SetBkColor(Dc(Ouvert()), Ref(c)); }
void TCanvasEmf::GdiSetTextColor(TColor c) { ::SetTextColor(Dc(Ouvert()), Ref(c)); }
void TCanvasEmf::GdiSetTextAlign(int32_t a) { ::SetTextAlign(Dc(Ouvert()), static_cast<UINT>(a)); }
void TCanvasEmf::GdiSetRop2(int) {}

} // namespace platform
