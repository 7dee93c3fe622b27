#include "platform/qt/CanvasQt.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainterPath>
#include <QTextLayout>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <list>
#include <map>
#include <numbers>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/GeometrieArc.h"
#include "platform/Interruption.h"
#include "platform/Polices.h"
#include "platform/qt/CentresPixels.h"

namespace platform {
namespace {

// A picture drawn smaller than it is, as scaled for one drawn size. A board
// of thousands of logos naming one large picture would otherwise sample the
// whole picture again for each logo at each paint, each sample far from the
// one before in memory; scaled once, each logo is a copy of rows. The
// scaled pictures kept are bounded in bytes, the least recently drawn let go
// first.
class TEchelles {
public:
    // The picture at the size of `dest`, scaled as drawImage scales it onto
    // a raster image; null when it is not worth keeping (larger than the
    // bound).
    const QImage* Donner(const QImage& src, const TImage& image, const QSize& dest)
    {
        const int64_t octets = int64_t{dest.width()} * dest.height() * 4;
        if (octets <= 0 || octets > OctetsMax / 4)
            return nullptr;
        const TCle cle{image.Pixels.data(), image.Largeur, image.Hauteur, dest.width(), dest.height(), Empreinte(image)};
        for (auto it = m_liste.begin(); it != m_liste.end(); ++it)
            if (it->cle == cle) {
                m_liste.splice(m_liste.begin(), m_liste, it);
                return &m_liste.front().image;
            }
        QImage echelle(dest, QImage::Format_RGB32);
        if (echelle.isNull())
            return nullptr;
        {
            QPainter p(&echelle);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawImage(QRect(QPoint(0, 0), dest), src);
        }
        m_octets += octets;
        m_liste.push_front({cle, std::move(echelle), octets});
        while (m_octets > OctetsMax && m_liste.size() > 1) {
            m_octets -= m_liste.back().octets;
            m_liste.pop_back();
        }
        return &m_liste.front().image;
    }

private:
    // A picture freed and another decoded in its place have the same
    // address: pixels sampled across it tell them apart.
    static uint64_t Empreinte(const TImage& image)
    {
        const size_t n = image.Pixels.size();
        uint64_t h = 1469598103934665603ull;
        constexpr size_t Echantillons = 257;
        for (size_t k = 0; k < Echantillons && n > 0; ++k) {
            h ^= image.Pixels[(n - 1) * k / (Echantillons - 1)];
            h *= 1099511628211ull;
        }
        return h;
    }
    struct TCle {
        const uint32_t* pixels;
        int32_t largeur, hauteur, l, h;
        uint64_t empreinte;
        bool operator==(const TCle&) const = default;
    };
    struct TEntree {
        TCle cle;
        QImage image;
        int64_t octets;
    };
    // Enough for a few pictures drawn across a large screen.
    static constexpr int64_t OctetsMax = int64_t{96} << 20;
    std::list<TEntree> m_liste;
    int64_t m_octets = 0;
};

// Painting happens in the GUI thread; a canvas of another thread (an
// export) keeps its own.
TEchelles& Echelles()
{
    thread_local TEchelles e;
    return e;
}

QColor VersQColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QRect RectFerme(int32_t l, int32_t t, int32_t r, int32_t b)
{
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    // Right and bottom excluded: the outline runs through the pixels l..r-1.
    return QRect(QPoint(l, t), QPoint(std::max(l, r - 1), std::max(t, b - 1)));
}

// The screen dash patterns of the toolkit's one-unit pens.
QVector<qreal> MotifTirets(TPenStyle s)
{
    switch (s) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

Qt::BrushStyle MotifPinceau(TBrushStyle s)
{
    switch (s) {
    case bsSolid: return Qt::SolidPattern;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

// Cell height (ascent + descent) per unit of em of a family and style: the
// toolkit's positive font heights are cell heights, Qt's sizes are em sizes.
double RapportCellule(const QFont& f)
{
    static std::map<std::tuple<QString, bool, bool>, double> cache;
    auto cle = std::make_tuple(f.family(), f.bold(), f.italic());
    auto it = cache.find(cle);
    if (it != cache.end())
        return it->second;
    QFont g(f);
    g.setPixelSize(1000);
    QFontMetricsF fm(g);
    double r = (fm.ascent() + fm.descent()) / 1000.0;
    if (!(r > 0.5 && r < 3))
        r = 1.0;
    cache.emplace(cle, r);
    return r;
}

// Where the inverting modes combine a mask with the picture.
void Combiner(QImage& dest, const QImage& masque, QPoint origine, TPenMode mode, const QRect& clip)
{
    QRect zone = QRect(origine, masque.size()).intersected(dest.rect());
    if (!clip.isNull())
        zone = zone.intersected(clip);
    if (mode == pmNot) {
        // The ghosts' mode, over large areas: without a branch per pixel.
        for (int y = zone.top(); y <= zone.bottom(); ++y) {
            uint32_t* __restrict ligne = reinterpret_cast<uint32_t*>(dest.scanLine(y)) + zone.left();
            const uint32_t* __restrict m =
                reinterpret_cast<const uint32_t*>(masque.constScanLine(y - origine.y())) + zone.left() - origine.x();
            const int n = zone.width();
            for (int i = 0; i < n; ++i) {
                // 0x00FFFFFF where the mask is drawn, 0 elsewhere.
                const uint32_t inverser = (0u - static_cast<uint32_t>((m[i] >> 24) != 0u)) >> 8;
                ligne[i] = (ligne[i] ^ inverser) | 0xFF000000u;
            }
        }
        return;
    }
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(dest.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(masque.constScanLine(y - origine.y()));
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QRgb s = m[x - origine.x()];
            if (qAlpha(s) == 0)
                continue;
            QRgb& d = ligne[x];
            switch (mode) {
            case pmNot: d = ~d; break;
            case pmXor: d = d ^ s; break;
            case pmNotXor: d = ~(d ^ s); break;
            default: d = s; break;
            }
            d |= 0xFF000000u;
        }
    }
}

} // namespace

TCanvasQt::TCanvasQt(QPaintDevice* device)
{
    m_painterPropre = std::make_unique<QPainter>(device);
    m_painter = m_painterPropre.get();
    if (device->devType() == QInternal::Image)
        m_image = static_cast<QImage*>(device);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

TCanvasQt::TCanvasQt(QPainter* painter)
    : m_painter(painter)
{
    if (painter->device() && painter->device()->devType() == QInternal::Image)
        m_image = static_cast<QImage*>(painter->device());
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, false);
}

TCanvasQt::~TCanvasQt()
{
    ViderLot();
    if (m_painterPropre)
        m_painterPropre->end();
}

std::unique_ptr<TCanvasQt> TCanvasQt::SurNouvelleImage(int32_t largeur, int32_t hauteur, TColor fond)
{
    auto image = std::make_unique<QImage>(std::max(1, largeur), std::max(1, hauteur), QImage::Format_RGB32);
    image->fill(VersQColor(fond));
    auto c = std::make_unique<TCanvasQt>(image.get());
    c->m_imagePropre = std::move(image);
    return c;
}

int32_t TCanvasQt::Largeur() const { return m_painter->device() ? m_painter->device()->width() : 0; }
int32_t TCanvasQt::Hauteur() const { return m_painter->device() ? m_painter->device()->height() : 0; }

TImage TCanvasQt::Image() const
{
    ViderLot();
    if (!m_image)
        return {};
    TImage r(m_image->width(), m_image->height());
    const QImage im = m_image->format() == QImage::Format_RGB32 ? *m_image
                                                                 : m_image->convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < im.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        std::copy(l, l + im.width(), r.Pixels.begin() + static_cast<size_t>(y) * r.Largeur);
    }
    return r;
}

const QPen& TCanvasQt::PenQt()
{
    const int w = std::max(1, Pen.Width);
    for (const auto& c : m_pens)
        if (c.couleur == Pen.Color && c.largeur == w && c.style == Pen.Style)
            return c.pen;
    QPen pen(VersQColor(Pen.Color));
    pen.setWidth(w);
    if (w <= 1) {
        // One-unit lines leave out their last point, as LineTo does.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        const auto motif = MotifTirets(Pen.Style);
        if (!motif.isEmpty())
            pen.setDashPattern(motif);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    if (m_pens.size() >= 32)
        m_pens.clear();
    m_pens.push_back({Pen.Color, w, Pen.Style, pen});
    return m_pens.back().pen;
}

const QPen& TCanvasQt::PenTexte(TColor c)
{
    for (const auto& [couleur, pen] : m_pensTexte)
        if (couleur == c)
            return pen;
    if (m_pensTexte.size() >= 32)
        m_pensTexte.clear();
    m_pensTexte.emplace_back(c, QPen(VersQColor(c)));
    return m_pensTexte.back().second;
}

const QBrush& TCanvasQt::BrushQt()
{
    for (const auto& c : m_brushs)
        if (c.couleur == Brush.Color && c.style == Brush.Style)
            return c.brush;
    if (m_brushs.size() >= 32)
        m_brushs.clear();
    m_brushs.push_back({Brush.Color, Brush.Style, QBrush(VersQColor(Brush.Color), MotifPinceau(Brush.Style))});
    return m_brushs.back().brush;
}

void TCanvasQt::Preparer(QPainter& p, Remplir remplir)
{
    if (Pen.Style == psClear)
        p.setPen(m_sansPen);
    else
        p.setPen(PenQt());
    if (remplir == Remplir::Oui && Brush.Style != bsClear)
        p.setBrush(BrushQt());
    else
        p.setBrush(m_sansBrush);
    p.setBackgroundMode(FondOpaque() ? Qt::OpaqueMode : Qt::TransparentMode);
    if (!m_fond || m_fond->first != Brush.Color)
        m_fond.emplace(Brush.Color, QBrush(VersQColor(Brush.Color)));
    p.setBackground(m_fond->second);
}

bool TCanvasQt::HorsImage(const QRect& bornes) const
{
    if (!m_image)
        return false;
    // Miter joins reach up to twice the pen width past a corner. A pen
    // wider than that is not looked at.
    if (Pen.Width > (1 << 28))
        return false;
    const int marge = 2 * std::max(1, Pen.Width) + 2;
    QRect r = bornes.normalized().adjusted(-marge, -marge, marge, marge);
    if (!m_painter->worldTransform().isIdentity())
        r = m_painter->worldTransform().mapRect(r);
    return !r.intersects(m_image->rect());
}

void TCanvasQt::Tracer(const QRect& bornes, Remplir remplir, const std::function<void(QPainter&)>& dessin)
{
    // At a high zoom most of a sheet lies outside the picture, and the
    // painter strokes a wide line whole before it clips it.
    if (HorsImage(bornes))
        return;
    if (Pen.Mode == pmCopy || !m_image) {
        // A painter lent by the caller may have been changed between two calls.
        const bool pareil = m_painterPropre && m_etat && m_etat->pen == Pen && m_etat->brush == Brush
                         && m_etat->remplir == (remplir == Remplir::Oui);
        if (!pareil) {
            Preparer(*m_painter, remplir);
            m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            if (m_painterPropre)
                m_etat = Etat{Pen, Brush, remplir == Remplir::Oui};
        }
        dessin(*m_painter);
        return;
    }
    // The shape is first drawn alone on a transparent mask, then combined with
    // the picture pixel by pixel: pen and brush that overlap are inverted once,
    // and drawing the same shape again gives back exactly what was there.
    const int marge = std::max(1, Pen.Width) + 2;
    const QTransform transfo = m_painter->worldTransform();
    const QRect zone = transfo.mapRect(bornes.normalized().adjusted(-marge, -marge, marge, marge))
                           .intersected(m_image->rect());
    if (zone.isEmpty())
        return;
    if (m_painterGroupe && Pen.Mode == pmNot) {
        // The group's mask gathers the shape; the group is inverted at its end.
        // Its state is set only when it changes: a ghost is a thousand shapes
        // of a few pens.
        QPainter& p = *m_painterGroupe;
        if (p.worldTransform() != transfo)
            p.setWorldTransform(transfo);
        if (m_clip)
            p.setClipRect(m_rectClip);
        else if (p.hasClipping())
            p.setClipping(false);
        if (!m_etatGroupe || !(m_etatGroupe->pen == Pen) || !(m_etatGroupe->brush == Brush)
            || m_etatGroupe->remplir != (remplir == Remplir::Oui)) {
            Preparer(p, remplir);
            m_etatGroupe = Etat{Pen, Brush, remplir == Remplir::Oui};
        }
        dessin(p);
        m_zoneGroupe = m_zoneGroupe.united(m_clip ? zone.intersected(transfo.mapRect(m_rectClip)) : zone);
        return;
    }
    // Premultiplied: the raster engine paints it natively, where a plain
    // ARGB32 mask costs a round of conversions on worker threads per shape
    // (fifty times slower for a rubber band).
    QImage masque(zone.size(), QImage::Format_ARGB32_Premultiplied);
    masque.fill(Qt::transparent);
    {
        QPainter p(&masque);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-zone.topLeft());
        p.setWorldTransform(transfo, true);
        Preparer(p, remplir);
        dessin(p);
    }
    // The raster painter draws straight into the picture's memory, so the
    // picture may be changed under it between two of its calls.
    Combiner(*m_image, masque, zone.topLeft(), Pen.Mode, m_clip ? transfo.mapRect(m_rectClip) : QRect());
}

namespace {

// A one-pixel solid line with flat ends, as the raster painter draws it on a
// picture of the bounds cadre (its thin-line stroker: 26.6 fixed point, one
// pixel per row or column, the last one left out, the ends first cut to just
// outside the picture): point(x, y) gets each of its pixels within clip,
// once each. A line of one point is that pixel.
template <class Point>
void PixelsLigneFine(const QRect& cadre, const QRect& clip, double x1, double y1, double x2, double y2, Point point)
{
    if (x1 == x2 && y1 == y2) {
        const int x = static_cast<int>(x1), y = static_cast<int>(y1);
        if (x >= clip.left() && x <= clip.right() && y >= clip.top() && y <= clip.bottom())
            point(x, y);
        return;
    }
    const double xmin = cadre.left() - 1, xmax = cadre.right() + 2;
    const double ymin = cadre.top() - 1, ymax = cadre.bottom() + 2;
    auto couper = [](double& a1, double& b1, double& a2, double& b2, double amin, double amax) {
        if (a1 < amin) {
            if (a2 <= amin)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (amin - a1);
            a1 = amin;
        } else if (a1 > amax) {
            if (a2 >= amax)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (amax - a1);
            a1 = amax;
        }
        if (a2 < amin) {
            b2 += (b2 - b1) / (a2 - a1) * (amin - a2);
            a2 = amin;
        } else if (a2 > amax) {
            b2 += (b2 - b1) / (a2 - a1) * (amax - a2);
            a2 = amax;
        }
        return true;
    };
    if (!couper(x1, y1, x2, y2, xmin, xmax) || !couper(y1, x1, y2, x2, ymin, ymax))
        return;
    auto f26 = [](double v) { return static_cast<int>(v * 64.); };
    auto diviser = [](int a, int b) {
        return std::abs(a) > 0x7fff ? static_cast<int>(static_cast<int64_t>(a) * (1 << 16) / b) : a * (1 << 16) / b;
    };
    const int X1 = f26(x1), Y1 = f26(y1), X2 = f26(x2), Y2 = f26(y2);
    // One pixel per step along the major axis, at the minor coordinate v >> 16:
    // steps outside the clip are skipped whole, and a run whose minor
    // coordinates all fall inside it is written without a test per pixel.
    auto tracer = [&](int debut, int fin, int v, int pente, int majMin, int majMax, int minMin, int minMax,
                      auto&& ecrire) {
        if (debut < majMin) {
            v += (majMin - debut) * pente;
            debut = majMin;
        }
        fin = std::min(fin, majMax + 1);
        if (debut >= fin)
            return;
        const int premier = v >> 16, dernier = (v + (fin - 1 - debut) * pente) >> 16;
        if (std::min(premier, dernier) >= minMin && std::max(premier, dernier) <= minMax) {
            for (int i = debut; i < fin; ++i, v += pente)
                ecrire(i, v >> 16);
            return;
        }
        for (int i = debut; i < fin; ++i, v += pente)
            if (const int m = v >> 16; m >= minMin && m <= minMax)
                ecrire(i, m);
    };
    // The same walk for steep and flat lines: A along the major axis, B along
    // the minor one, from the end with the smaller A.
    auto suivre = [&](int A1, int B1, int A2, int B2, int majMin, int majMax, int minMin, int minMax,
                      auto&& ecrireMajMin) {
        if (A1 == A2)
            return;
        if (A1 > A2) {
            std::swap(A1, A2);
            std::swap(B1, B2);
        }
        const int pente = diviser(B2 - B1, A2 - A1);
        int b = B1 * (1 << 10);
        const int a = (A1 + 32) >> 6;
        const int fin = (A2 + 32) >> 6;
        if (a == fin)
            return;
        b += ((a * (1 << 6)) + (pente > 0 ? 32 : 0) - A1) * pente >> 6;
        tracer(a, fin, b, pente, majMin, majMax, minMin, minMax, ecrireMajMin);
    };
    if (std::abs(X2 - X1) < std::abs(Y2 - Y1))
        suivre(Y1, X1, Y2, X2, clip.top(), clip.bottom(), clip.left(), clip.right(),
               [&](int ligne, int colonne) { point(colonne, ligne); });
    else
        suivre(X1, Y1, X2, Y2, clip.left(), clip.right(), clip.top(), clip.bottom(),
               [&](int colonne, int ligne) { point(colonne, ligne); });
}

// The same line under the shapes drawn after it (a zone's outline of a
// hundred thousand edges across the view, whose edges cover one another
// over and over): a band of rows whose columns the line may reach there are
// all written is passed at a look, the others are walked as the whole line
// would be, so that the line costs its bands, and its pixels only where they
// are still free. ecrire(y, a, b) gets its pixels by runs [a, b) of a row:
// those of a flat line written already are passed at a look each.
template <class Ecrire, class Couverte>
void PixelsLigneFineSous(const QRect& cadre, const QRect& zone, int x1, int y1, int x2, int y2, Couverte& couverte,
                         Ecrire ecrire)
{
    // A pixel of the line lies within one of the line itself: two of margin.
    constexpr int Marge = 2;
    const int haut = static_cast<int>(std::max<int64_t>(zone.top(), int64_t{std::min(y1, y2)} - Marge));
    const int bas = static_cast<int>(std::min<int64_t>(zone.bottom(), int64_t{std::max(y1, y2)} + Marge));
    auto colonne = [&](double y) {
        const double t = y1 == y2 ? 0 : std::clamp((y - y1) / (double(y2) - y1), 0.0, 1.0);
        return x1 + t * (double(x2) - x1);
    };
    for (int y = haut; y <= bas;) {
        const int fin = std::min(couverte.FinBande(y), bas);
        double g = std::min(x1, x2), d = std::max(x1, x2);
        if (y1 != y2) {
            g = colonne(y - Marge);
            d = colonne(fin + Marge);
            if (g > d)
                std::swap(g, d);
        }
        const int x0 = static_cast<int>(std::max<double>(zone.left(), std::floor(g) - Marge));
        const int x3 = static_cast<int>(std::min<double>(zone.right(), std::ceil(d) + Marge));
        if (x0 <= x3 && !couverte.Bande(y, x0, x3 + 1)) {
            // Its pixels come along the major axis, a flat line's row by row.
            int ligne = 0, debut = 0, bout = 0;
            PixelsLigneFine(cadre, QRect(QPoint(x0, y), QPoint(x3, fin)), x1, y1, x2, y2, [&](int x, int r) {
                if (r == ligne && x == bout) {
                    ++bout;
                    return;
                }
                if (debut < bout)
                    ecrire(ligne, debut, bout);
                ligne = r;
                debut = x;
                bout = x + 1;
            });
            if (debut < bout)
                ecrire(ligne, debut, bout);
        }
        y = fin + 1;
    }
}

// The same line written straight into the picture, without a call and a
// blended span per pixel. Each pixel of the line is reached once, so ecrire
// may invert it as the painter's mask would.
template <class Ecrire>
void LigneFine(QImage& image, const QRect& clip, double x1, double y1, double x2, double y2, Ecrire ecrire)
{
    uchar* bits = image.bits();
    const qsizetype pas = image.bytesPerLine();
    PixelsLigneFine(image.rect(), clip, x1, y1, x2, y2,
                    [&](int x, int y) { ecrire(reinterpret_cast<QRgb*>(bits + pas * y)[x]); });
}


// Fills a stamp's runs, its top left corner at coin, into the rows of a
// 32-bit picture, cut to the columns [gauche, droite) and the rows
// [haut, bas); couleur(run) gives the pixels' value.
template <class Traits, class Couleur>
void RemplirTraitsCoupes(uchar* bits, qsizetype pas, const Traits& traits, QPoint coin, int gauche, int droite,
                         int haut, int bas, Couleur couleur)
{
    for (const auto& t : traits) {
        const int y = coin.y() + t.y;
        if (y < haut || y >= bas)
            continue;
        const int x0 = std::max(coin.x() + t.x, gauche), x1 = std::min(coin.x() + t.x + t.n, droite);
        if (x0 >= x1)
            continue;
        auto* ligne = reinterpret_cast<QRgb*>(bits + pas * y);
        std::fill(ligne + x0, ligne + x1, couleur(t));
    }
}

using centres::CentreLigne;
using centres::Decalage;
using centres::PixelsDe;
// Hands span the run of row y whose centres lie in [g, d), cut to zone.
template <class Span>
void PoserRun(const QRect& zone, Span& span, int y, double g, double d)
{
    int x0, x1;
    PixelsDe(std::max(g, zone.left() - 2.0), std::min(d, zone.right() + 2.0), x0, x1);
    x0 = std::max(x0, zone.left());
    x1 = std::min(x1, zone.right() + 1);
    if (x0 < x1)
        span(y, x0, x1);
}

// What a shape filled at once, or into a mask it alone writes, takes for
// written: nothing. Its bands serve to pass the rows where a shape has no
// pixel within the zone (a ring about the view).
struct SansCouverture {
    static constexpr bool ParBandes = false;
    bool operator()(int, int, int) const { return false; }
    int FinBande(int y) const { return y + TCouverture::Pas - 1; }
    bool Bande(int, int, int) const { return false; }
};

// The rows the scan converters of wide shapes worked out on this thread
// (see TCanvasQt::RangeesTravaillees).
thread_local uint64_t rangeesTravaillees = 0;

// The pixel columns of the zone that the runs of rows within [g, d] may
// write (a run takes the pixels whose centres fall within it), a hair of
// rounding wider: the bounds of a band are worked out at its rows, as the
// rows' runs are, so that a band of a shape drawn again over itself is
// passed, a blank margin beside it or not. Empty when x0 >= x1.
inline void ColonnesDe(double g, double d, const QRect& zone, int& x0, int& x1)
{
    if (!(g <= d)) {
        x0 = x1 = 0;
        return;
    }
    const double marge = 1e-6 + 1e-9 * std::max(std::abs(g), std::abs(d));
    g = std::max(g - marge, zone.left() - 4.0);
    d = std::min(d + marge, zone.right() + 4.0);
    PixelsDe(g, d, x0, x1);
    x0 = std::max(x0, zone.left());
    x1 = std::min(x1, zone.right() + 1);
}

// The row of [y, fin] whose centre lies nearest the height c.
inline int RangeeProche(int y, int fin, double c)
{
    if (!(c > CentreLigne(y)))
        return y;
    if (!(c < CentreLigne(fin)))
        return fin;
    // Here c lies within the band, whose rows are within int.
    const int k = std::clamp(static_cast<int>(std::floor(c - 0.5 + Decalage)), y, fin);
    return k < fin && std::abs(CentreLigne(k + 1) - c) < std::abs(CentreLigne(k) - c) ? k + 1 : k;
}

// The rows [y0, y1] of a shape by bands of couverte's: plages(y, fin, p)
// puts in p the column ranges (at most four) within which the shape's runs
// lie over the rows [y, fin] of a band, and gives their count. A band none of whose ranges has a pixel of the zone not written
// (or any pixel of the zone at all) is passed at a look; rangee(y) fills
// each row of the others. A huge ring about the view, or a view already
// written by the shapes after this one, costs a look per band.
template <class Plages, class Rangee, class Couverte>
void RangeesParPlages(int y0, int y1, const QRect& zone, Plages& plages, Rangee& rangee, Couverte& couverte)
{
    std::array<std::pair<double, double>, 4> p;
    for (int y = y0; y <= y1;) {
        const int fin = std::min(y1, couverte.FinBande(y));
        const int n = plages(y, fin, p);
        bool passer = true;
        for (int i = 0; i < n && passer; ++i) {
            int x0, x1;
            ColonnesDe(p[static_cast<size_t>(i)].first, p[static_cast<size_t>(i)].second, zone, x0, x1);
            passer = x0 >= x1 || couverte.Bande(y, x0, x1);
        }
        if (!passer)
            for (int r = y; r <= fin; ++r) {
                ++rangeesTravaillees;
                rangee(r);
            }
        y = fin + 1;
    }
}

// The rows [y0, y1] of a shape within r of the segment [a, b], by bands of
// couverte's: coupe(yc, g, d) gives its run at a height, rangee(y) fills
// a row. A band whose cells the shape may reach there are all written is
// passed at a look.
template <class Coupe, class Rangee, class Couverte>
void RangeesParBandes(double ax, double ay, double bx, double by, double r, int y0, int y1, const QRect& zone,
                      Coupe& coupe, Rangee& rangee, Couverte& couverte)
{
    constexpr double Infini = std::numeric_limits<double>::infinity();
    // The shape is convex: over a band of rows, the left end of its runs
    // is a convex function of the height, the right end a concave one, so
    // both are bounded by their values at the band's first and last rows
    // (or the shape's top and bottom, within the band) and at the heights
    // where they turn: the middles of the ends' discs, and their tips.
    const double haut = std::min(ay, by) - r, bas = std::max(ay, by) + r;
    // Every point of the shape lies within r of a point of the segment at
    // most r above or below it: over the heights [lo, hi], within r of the
    // segment's crossings of lo - r and hi + r, linear in the height. A band
    // whose columns there are all written (a ground plane's outline of a
    // hundred thousand edges over its own fill, once the fill's holes are
    // written) is passed at that look, without the discs' roots.
    const double dessus = std::min(ay, by), dessous = std::max(ay, by);
    const double pente = ay == by ? 0 : (bx - ax) / (by - ay);
    auto abscisse = [&](double v) { return ax + (std::clamp(v, dessus, dessous) - ay) * pente; };
    for (int y = y0; y <= y1;) {
        const int fin = std::min(y1, couverte.FinBande(y));
        const double lo = std::max(CentreLigne(y), haut), hi = std::min(CentreLigne(fin), bas);
        if (lo <= hi) {
            const double u = abscisse(lo - r), v = ay == by ? bx : abscisse(hi + r);
            int x0, x1;
            ColonnesDe(std::min(u, v) - r, std::max(u, v) + r, zone, x0, x1);
            if (x0 >= x1 || couverte.Bande(y, x0, x1)) {
                y = fin + 1;
                continue;
            }
        }
        double gauche = Infini, droite = -Infini;
        auto joindre = [&](double g, double d) {
            if (g <= d) {
                gauche = std::min(gauche, g);
                droite = std::max(droite, d);
            }
        };
        if (lo <= hi) {
            double g, d;
            coupe(lo, g, d);
            joindre(g, d);
            coupe(hi, g, d);
            joindre(g, d);
            for (const auto& [ex, ey] : {std::pair{ax, ay}, std::pair{bx, by}}) {
                if (ey >= lo && ey <= hi)
                    joindre(ex - r, ex + r);
                if ((ey - r >= lo && ey - r <= hi) || (ey + r >= lo && ey + r <= hi))
                    joindre(ex, ex);
            }
        }
        if (gauche <= droite) {
            int x0, x1;
            ColonnesDe(gauche, droite, zone, x0, x1);
            if (x0 >= x1 || couverte.Bande(y, x0, x1)) {
                y = fin + 1;
                continue;
            }
            // A cell with pixels never written (the blank margin of a
            // board, the holes of a fill) keeps its band from being passed
            // whole: the rows written over the columns the shape may reach
            // there (those near the segment, narrower than the band's for a
            // flat line) are passed at a look each.
            for (; y <= fin; ++y) {
                if (couverte(y, x0, x1))
                    continue;
                const double c = CentreLigne(y), u = abscisse(c - r), v = ay == by ? bx : abscisse(c + r);
                int g, d;
                ColonnesDe(std::min(u, v) - r, std::max(u, v) + r, zone, g, d);
                if (std::max(g, x0) < std::min(d, x1) && !couverte(y, std::max(g, x0), std::min(d, x1))) {
                    ++rangeesTravaillees;
                    rangee(y);
                }
            }
            continue;
        }
        for (; y <= fin; ++y) {
            ++rangeesTravaillees;
            rangee(y);
        }
    }
}

// Fills, row by row within zone, the points no farther than r from the
// segment [a, b]: a line of width 2r with round ends, as the painter strokes
// it (a quad and two half discs), one run per row since the shape is convex.
// span(ligne, x0, x1) gets each run [x0, x1). Under a TCouverture, the
// bands of rows whose cells the shape may reach there are all written
// already are passed at a look each, their runs not worked out.
template <class Span, class Couverte = SansCouverture>
void RemplirCapsule(double ax, double ay, double bx, double by, double r, const QRect& zone, Span span,
                    Couverte&& couverte = {})
{
    const double dx = bx - ax, dy = by - ay;
    const double l = std::hypot(dx, dy);
    const double ux = l > 0 ? dx / l : 1, uy = l > 0 ? dy / l : 0;
    // Bounded before they are made integers: a pen may be as wide as a
    // coordinate is large.
    const int y0 = static_cast<int>(std::max<double>(zone.top(), std::floor(std::min(ay, by) - r - 1)));
    const int y1 = static_cast<int>(std::min<double>(zone.bottom(), std::ceil(std::max(ay, by) + r + 1)));
    const double r2 = r * r;
    constexpr double Infini = std::numeric_limits<double>::infinity();
    // Along the line 0 <= (p - a).u <= l, across it |(p - a).n| <= r with
    // n = (-uy, ux): on the row of height v each bounds x between two values
    // linear in v, worked out once here. A condition whose coefficient of x
    // is nil is a band of rows.
    struct Borne {
        bool bande;
        // x from e0 + e1 v to f0 + f1 v; or v from e0 to f0 for a band.
        double e0, e1, f0, f1;
    };
    auto borne = [&](double coef, double coefV, double constante, double bas, double haut) {
        // bas <= coef x + coefV v + constante <= haut
        if (std::abs(coef) < 1e-12) {
            if (std::abs(coefV) < 1e-12)
                return constante < bas || constante > haut ? Borne{true, Infini, 0, -Infini, 0}
                                                           : Borne{true, -Infini, 0, Infini, 0};
            double e = (bas - constante) / coefV, f = (haut - constante) / coefV;
            if (e > f)
                std::swap(e, f);
            return Borne{true, e, 0, f, 0};
        }
        double e0 = (bas - constante) / coef, f0 = (haut - constante) / coef;
        const double pente = -coefV / coef;
        if (e0 > f0)
            std::swap(e0, f0);
        return Borne{false, e0, pente, f0, pente};
    };
    const Borne le = borne(ux, uy, -ax * ux - ay * uy, 0, l);
    const Borne tr = borne(-uy, ux, ax * uy - ay * ux, -r, r);
    // The shape's run at the height yc: [g, d], or g > d for none.
    auto coupe = [&](double yc, double& g, double& d) {
        g = Infini;
        d = -Infini;
        auto disque = [&](double cx, double cy) {
            const double h2 = r2 - (yc - cy) * (yc - cy);
            if (h2 < 0)
                return;
            const double h = std::sqrt(h2);
            g = std::min(g, cx - h);
            d = std::max(d, cx + h);
        };
        disque(ax, ay);
        disque(bx, by);
        if (l > 0) {
            double bg = -Infini, bd = Infini;
            for (const Borne& b : {le, tr}) {
                if (b.bande) {
                    if (yc < b.e0 || yc > b.f0)
                        bd = -Infini;
                } else {
                    bg = std::max(bg, b.e0 + b.e1 * yc);
                    bd = std::min(bd, b.f0 + b.f1 * yc);
                }
            }
            if (bg <= bd) {
                g = std::min(g, bg);
                d = std::max(d, bd);
            }
        }
    };
    auto rangee = [&](int y) {
        double g, d;
        coupe(CentreLigne(y), g, d);
        if (g <= d)
            PoserRun(zone, span, y, g, d);
    };
    if constexpr (!std::remove_reference_t<Couverte>::ParBandes) {
        rangeesTravaillees += static_cast<uint64_t>(std::max(y1 - y0 + 1, 0));
        for (int y = y0; y <= y1; ++y)
            rangee(y);
    } else {
        RangeesParBandes(ax, ay, bx, by, r, y0, y1, zone, coupe, rangee, couverte);
    }
}


// The column ranges of a ring's rows [y, fin] about cy: the outer
// ellipse's widest run there, less the hole all those rows cross, each
// worked out at its row as the rows' runs are. Puts them in p from p[n] on,
// and gives the count after them.
inline int PlagesAnneau(double cx, double cy, double rxExt, double ryExt, double rxInt, double ryInt, int y,
                        int fin, std::array<std::pair<double, double>, 4>& p, int n)
{
    const double ve = (CentreLigne(RangeeProche(y, fin, cy)) - cy) / ryExt;
    if (ve * ve > 1)
        return n;
    const double ext = rxExt * std::sqrt(1 - ve * ve);
    const double loin = std::abs(CentreLigne(y) - cy) >= std::abs(CentreLigne(fin) - cy) ? CentreLigne(y) : CentreLigne(fin);
    const double vi = ryInt > 0 ? (loin - cy) / ryInt : 2;
    if (vi * vi >= 1) {
        p[static_cast<size_t>(n++)] = {cx - ext, cx + ext};
        return n;
    }
    const double in = rxInt * std::sqrt(1 - vi * vi);
    p[static_cast<size_t>(n++)] = {cx - ext, cx - in};
    p[static_cast<size_t>(n++)] = {cx + in, cx + ext};
    return n;
}

// Fills, row by row within zone, the ring between the ellipses of half
// axes (ax +- e, ay +- e) about (cx, cy): a circle, or an ellipse a pixel off
// one, stroked whole with a pen of width 2e (a disc where the pen is wider
// than the circle). Two runs per row where the row crosses the hole. By
// bands of couverte's: a band whose pixels the ring may write are all
// written, or lie outside the zone (a huge ring about the view), is passed
// at a look.
template <class Span, class Couverte = SansCouverture>
void RemplirAnneau(double cx, double cy, double ax, double ay, double e, const QRect& zone, Span span,
                   Couverte&& couverte = {})
{
    const double rxExt = ax + e, ryExt = ay + e, rxInt = ax - e, ryInt = ay - e;
    const int y0 = static_cast<int>(std::max<double>(zone.top(), std::floor(cy - ryExt - 1)));
    const int y1 = static_cast<int>(std::min<double>(zone.bottom(), std::ceil(cy + ryExt + 1)));
    auto poser = [&](int y, double g, double d) { PoserRun(zone, span, y, g, d); };
    auto rangee = [&](int y) {
        const double v = CentreLigne(y) - cy;
        const double ve = v / ryExt;
        if (ve * ve > 1)
            return;
        const double ext = rxExt * std::sqrt(1 - ve * ve);
        const double vi = ryInt > 0 ? v / ryInt : 2;
        if (vi * vi >= 1) {
            poser(y, cx - ext, cx + ext);
            return;
        }
        const double in = rxInt * std::sqrt(1 - vi * vi);
        poser(y, cx - ext, cx - in);
        poser(y, cx + in, cx + ext);
    };
    auto plages = [&](int y, int fin, std::array<std::pair<double, double>, 4>& p) {
        return PlagesAnneau(cx, cy, rxExt, ryExt, rxInt, ryInt, y, fin, p, 0);
    };
    RangeesParPlages(y0, y1, zone, plages, rangee, couverte);
}

// Fills, row by row within zone, an arc of the circle of half axes (ax, ay)
// about (cx, cy) from the angle debut over etendue degrees (counterclockwise,
// less than a turn) stroked with a pen of width 2e and round ends: the ring
// cut by the two rays through the ends, and a disc at each end (the points
// within e of the arc, whatever e). A row meets the ring in two runs at
// most, and the angles of its points run one way along it, so each run is
// cut by a few bounds worked out per row. Bands are passed as for a ring.
template <class Span, class Couverte = SansCouverture>
void RemplirArcLarge(double cx, double cy, double ax, double ay, double e, double debut, double etendue,
                     const QRect& zone, Span span, Couverte&& couverte = {})
{
    constexpr double Degre = std::numbers::pi / 180;
    constexpr double Infini = std::numeric_limits<double>::infinity();
    const double rxExt = ax + e, ryExt = ay + e, rxInt = ax - e, ryInt = ay - e;
    const double a0 = debut * Degre, a1 = (debut + etendue) * Degre;
    const double bouts[2][2] = {{cx + ax * std::cos(a0), cy - ay * std::sin(a0)},
                                {cx + ax * std::cos(a1), cy - ay * std::sin(a1)}};
    // The angles of the arc within [0, 360), in one or two ranges.
    double s = std::fmod(debut, 360.0);
    if (s < 0)
        s += 360;
    double plagesAngles[2][2] = {{s, std::min(s + etendue, 360.0)}, {0, s + etendue - 360}};
    const int nPlages = s + etendue > 360 ? 2 : 1;
    auto poser = [&](int y, double g, double d) { PoserRun(zone, span, y, g, d); };
    const int y0 = static_cast<int>(std::max<double>(zone.top(), std::floor(cy - ryExt - 1)));
    const int y1 = static_cast<int>(std::min<double>(zone.bottom(), std::ceil(cy + ryExt + 1)));
    auto rangee = [&](int y) {
        const double yc = CentreLigne(y);
        // Height above the centre: on a row above it the angle falls from
        // 180 to 0 left to right, below it rises from 180 to 360.
        const double h = cy - yc;
        auto abscisse = [&](double angle) {
            if (angle <= 0 || angle >= 360)
                return Infini;
            if (angle == 180)
                return -Infini;
            return cx + h * std::cos(angle * Degre) / std::sin(angle * Degre);
        };
        // The runs of the row within the arc's angles.
        double coins[2][2];
        int nCoins = 0;
        for (int i = 0; i < nPlages; ++i) {
            const double bas = h > 0 ? 0 : 180, haut = h > 0 ? 180 : 360;
            const double t0 = std::max(plagesAngles[i][0], bas), t1 = std::min(plagesAngles[i][1], haut);
            if (t0 >= t1)
                continue;
            if (h > 0)
                coins[nCoins][0] = abscisse(t1), coins[nCoins][1] = abscisse(t0);
            else
                coins[nCoins][0] = abscisse(t0), coins[nCoins][1] = abscisse(t1);
            ++nCoins;
        }
        auto couper = [&](double g, double d) {
            for (int i = 0; i < nCoins; ++i) {
                const double gg = std::max(g, coins[i][0]), dd = std::min(d, coins[i][1]);
                if (gg < dd)
                    poser(y, gg, dd);
            }
        };
        const double v = yc - cy;
        const double ve = v / ryExt;
        if (ve * ve <= 1) {
            const double ext = rxExt * std::sqrt(1 - ve * ve);
            const double vi = ryInt > 0 ? v / ryInt : 2;
            if (vi * vi >= 1) {
                couper(cx - ext, cx + ext);
            } else {
                const double in = rxInt * std::sqrt(1 - vi * vi);
                couper(cx - ext, cx - in);
                couper(cx + in, cx + ext);
            }
        }
        for (const auto& b : bouts) {
            const double d2 = e * e - (yc - b[1]) * (yc - b[1]);
            if (d2 >= 0) {
                const double l = std::sqrt(d2);
                poser(y, b[0] - l, b[0] + l);
            }
        }
    };
    // The ring's ranges whatever the angles, and the ends' discs.
    auto plages = [&](int y, int fin, std::array<std::pair<double, double>, 4>& p) {
        int n = PlagesAnneau(cx, cy, rxExt, ryExt, rxInt, ryInt, y, fin, p, 0);
        for (const auto& b : bouts) {
            const double yc = CentreLigne(RangeeProche(y, fin, b[1]));
            const double d2 = e * e - (yc - b[1]) * (yc - b[1]);
            if (d2 >= 0) {
                const double l = std::sqrt(d2);
                p[static_cast<size_t>(n++)] = {b[0] - l, b[0] + l};
            }
        }
        return n;
    };
    RangeesParPlages(y0, y1, zone, plages, rangee, couverte);
}

// The points of an arc of the ellipse of half axes (ax, ay) about (cx, cy)
// from the angle debut over etendue degrees, as a polyline close enough to
// the curve that a thin line through them takes the pixels the painter's
// curve takes, give or take one along its edge.
std::vector<QPointF> PointsArcFin(double cx, double cy, double ax, double ay, double debut, double etendue)
{
    constexpr double Degre = std::numbers::pi / 180;
    const double r = std::max({ax, ay, 1.0});
    // The chord strays at most r (1 - cos(pas / 2)) from the curve: a tenth
    // of a pixel.
    const double pas = 2 * std::acos(1 - std::min(0.1 / r, 1.0));
    const int n = std::clamp(static_cast<int>(std::ceil(std::abs(etendue) * Degre / pas)), 2, 1 << 16);
    std::vector<QPointF> points(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = (debut + etendue * i / n) * Degre;
        points[static_cast<size_t>(i)] = {cx + ax * std::cos(a), cy - ay * std::sin(a)};
    }
    return points;
}

// Whether the box [l, r] x [t, b] grown by marge each way meets zone, in
// 64 bits: a pen may be as wide as a length may be long.
bool Atteint(const QRect& zone, int64_t l, int64_t t, int64_t r, int64_t b, int64_t marge)
{
    return std::max(l, r) + marge >= zone.left() && std::min(l, r) - marge <= zone.right()
        && std::max(t, b) + marge >= zone.top() && std::min(t, b) - marge <= zone.bottom();
}

// A pen wider than a circle's radius leaves no hole, which the painter's
// stroke fills its own way: a small one stays the painter's, a large one
// (whose stroke costs the painter its pixels past the picture's, and
// which the painter cannot draw at all past its widest pen) is a disc of
// ours.
bool DisqueAPeindre(const QRect& q, int32_t largeur)
{
    return std::min(q.width(), q.height()) < 2 * int64_t{largeur}
        && largeur <= TCanvasQt::LargeurPenQt && std::max(q.width(), q.height()) + int64_t{largeur} <= 256;
}

} // namespace

QRect TCanvasQt::ZoneEcrite() const
{
    QRect zone = m_image->rect();
    if (m_clip)
        zone = zone.intersected(m_rectClip);
    return zone;
}

bool TCanvasQt::LigneEnNombre(TPointCanvas a, TPointCanvas b)
{
    if (!m_enNombre || !PochoirsPossibles() || Pen.Style != psSolid)
        return false;
    const QRgb couleur = qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color));
    if (Pen.Width < 2) {
        // Kept with the others, whose order it must keep; drawn as it
        // would be at once.
        const QRect boite(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)));
        if (boite.intersects(ZoneEcrite()))
            m_lot.push_back({a.X, a.Y, b.X, b.Y, 1, couleur, Genre::Fine});
        return true;
    }
    // The painter draws nothing of a line of one point, round ends or not.
    if (a.X == b.X && a.Y == b.Y)
        return true;
    if (!Atteint(ZoneEcrite(), a.X, a.Y, b.X, b.Y, int64_t{Pen.Width} + 1))
        return true;
    m_lot.push_back({a.X, a.Y, b.X, b.Y, Pen.Width, couleur, Genre::Ligne});
    return true;
}

uint64_t TCanvasQt::RangeesTravaillees() { return rangeesTravaillees; }

bool TCanvasQt::CercleEnNombre(const QRect& q, int etendue)
{
    if (!m_enNombre || !PochoirsPossibles() || Pen.Style != psSolid || Pen.Width < 2 || std::abs(etendue) < 360 * 16
        || std::abs(q.width() - q.height()) > 1 || DisqueAPeindre(q, Pen.Width))
        return false;
    const int w = Pen.Width;
    if (!Atteint(ZoneEcrite(), q.left(), q.top(), int64_t{q.right()}, int64_t{q.bottom()}, int64_t{w} + 1))
        return true;
    // A circle's square, its corners rounded to pixels, may be a pixel
    // longer one way.
    m_lot.push_back({q.left(), q.top(), q.width(), q.height(), w,
                     qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color)), Genre::Cercle});
    return true;
}

bool TCanvasQt::ArcEnNombre(const QRect& q, int debut, int etendue)
{
    // A thin pen takes any arc, a wide one an arc less than a turn (a whole
    // circle is a ring), with a hole or large, as for a circle.
    const bool fin = Pen.Width <= 1;
    if (!m_enNombre || !PochoirsPossibles() || Pen.Style != psSolid || std::abs(q.width() - q.height()) > 1
        || (!fin && (std::abs(etendue) >= 360 * 16 || DisqueAPeindre(q, Pen.Width))))
        return false;
    const int w = std::max(1, Pen.Width);
    if (!Atteint(ZoneEcrite(), q.left(), q.top(), int64_t{q.right()}, int64_t{q.bottom()}, int64_t{w} + 1))
        return true;
    if (etendue < 0) {
        debut += etendue;
        etendue = -etendue;
    }
    m_lot.push_back({q.left(), q.top(), q.width(), q.height(), w,
                     qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color)),
                     fin ? Genre::ArcFin : Genre::Arc, static_cast<int32_t>(m_anglesLot.size())});
    m_anglesLot.emplace_back(debut, std::min(etendue, 360 * 16));
    return true;
}

bool TCanvasQt::PaveEnNombre(const QRect& q)
{
    // A one-pixel outline of the brush's colour adds a pixel right and below.
    // A rectangle of one pixel across is the painter's own case. Across the
    // top left edges the painter rounds toward zero: a pixel of a corner
    // may differ there.
    if (!m_enNombre || !PochoirsPossibles() || Pen.Style != psSolid || Pen.Width > 1 || Brush.Style != bsSolid
        || Brush.Color != Pen.Color || q.width() < 2 || q.height() < 2)
        return false;
    const QRect pixels = q.adjusted(0, 0, 1, 1);
    if (!pixels.intersects(ZoneEcrite()))
        return true;
    m_lot.push_back({pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1, 1,
                     qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color)), Genre::Pave});
    return true;
}

bool TCanvasQt::PaveUni(const QRect& q)
{
    // A box of the brush's colour in a one-pixel outline of that colour (a
    // text's background, by the hundred thousand on a board of notes) is
    // the box a pixel wider right and below: filled at once, where the
    // painter would stroke its outline as a path. Its left edge past the
    // picture's by two pixels and more, the painter leaves out the corner
    // right and below (its outline's points rounded toward zero).
    constexpr int Borne = 1 << 24;
    if (!PochoirsPossibles() || Pen.Style != psSolid || Pen.Width > 1 || Brush.Style != bsSolid
        || Brush.Color != Pen.Color || q.width() < 2 || q.height() < 2 || q.left() < -Borne || q.top() < -Borne
        || q.right() > Borne || q.bottom() > Borne)
        return false;
    const QRect zone = ZoneEcrite();
    const QRect pixels = q.adjusted(0, 0, 1, 1).intersected(zone);
    if (pixels.isEmpty())
        return true;
    ViderLot();
    const QRgb couleur = qRgb(GetRValue(Brush.Color), GetGValue(Brush.Color), GetBValue(Brush.Color));
    uchar* bits = m_image->bits();
    const qsizetype pas = m_image->bytesPerLine();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        QRgb* l = reinterpret_cast<QRgb*>(bits + pas * y);
        const bool coin = y == q.bottom() + 1 && q.left() < -1 && pixels.right() == q.right() + 1;
        std::fill(l + pixels.left(), l + pixels.right() + 1 - (coin ? 1 : 0), couleur);
    }
    return true;
}

bool TCanvasQt::ArrondiEnNombre(const QRect& q, int32_t rx, int32_t ry)
{
    // Small shapes come from stamps, their very pixels; a one-pixel pen of
    // the brush's colour adds a pixel right and below, as to a rectangle.
    if (!m_enNombre || !PochoirsPossibles() || Brush.Style != bsSolid
        || !(Pen.Style == psClear || (Pen.Style == psSolid && Pen.Width <= 1 && Pen.Color == Brush.Color))
        || (q.width() <= 32 && q.height() <= 32))
        return false;
    const QRect pixels = Pen.Style == psClear ? q : q.adjusted(0, 0, 1, 1);
    if (!pixels.intersects(ZoneEcrite()))
        return true;
    m_lot.push_back({pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1, std::max(rx, 0),
                     qRgb(GetRValue(Brush.Color), GetGValue(Brush.Color), GetBValue(Brush.Color)), Genre::Arrondi,
                     std::max(ry, 0)});
    return true;
}

bool TCanvasQt::PolygoneEnNombre(const std::vector<QPoint>& sommets)
{
    // An outline of the fill's colour, thin or wide (a zone's at a close zoom).
    const bool contour = Pen.Style == psSolid;
    if (!m_enNombre || !PochoirsPossibles() || Brush.Style != bsSolid || sommets.size() < 3
        || !(Pen.Style == psClear || (contour && Pen.Color == Brush.Color)))
        return false;
    const int32_t largeur = contour ? std::max(Pen.Width, 1) : 0;
    int gauche = sommets[0].x(), droite = gauche, haut = sommets[0].y(), bas = haut;
    for (const QPoint& s : sommets) {
        gauche = std::min(gauche, s.x());
        droite = std::max(droite, s.x());
        haut = std::min(haut, s.y());
        bas = std::max(bas, s.y());
    }
    const int marge = largeur / 2 + 1;
    const QRect encre = QRect(QPoint(gauche, haut), QPoint(droite, bas)).adjusted(-marge, -marge, marge, marge);
    if (!encre.intersects(ZoneEcrite()))
        return true;
    const QRgb couleur = qRgb(GetRValue(Brush.Color), GetGValue(Brush.Color), GetBValue(Brush.Color));
    // Its outline, of the fill's colour, is drawn with it (see RemplirPolygone).
    // Its box is kept: ground planes by the thousand over the board, under
    // a later one, are passed by a look per band, not per row.
    m_lot.push_back({static_cast<int32_t>(m_sommetsLot.size()), static_cast<int32_t>(sommets.size()), 0, 0,
                     largeur, couleur, Genre::Polygone, static_cast<int32_t>(m_encresLot.size())});
    m_encresLot.push_back(encre);
    m_sommetsLot.insert(m_sommetsLot.end(), sommets.begin(), sommets.end());
    return true;
}

template <class Ecrire, class Couverte>
void TCanvasQt::RemplirPolygone(const QPoint* p, size_t n, int32_t contour, const QRect& zone, Ecrire& ecrire,
                                Couverte& couverte) const
{
    int gauche = p[0].x(), droite = gauche, haut = p[0].y(), bas = haut;
    for (size_t i = 1; i < n; ++i) {
        gauche = std::min(gauche, p[i].x());
        droite = std::max(droite, p[i].x());
        haut = std::min(haut, p[i].y());
        bas = std::max(bas, p[i].y());
    }
    // Fill and outline write within the vertices' box: the rows of it
    // already written whole by the shapes after this one are left out,
    // and a shape under them costs a look at each of its rows.
    // A pixel of margin past the outline: a thin edge's rounding stays
    // within it.
    const int marge = contour / 2 + 1;
    const int x0 = std::max(gauche - marge, zone.left()), x1 = std::min(droite + marge, zone.right()) + 1;
    int y0 = std::max(haut - marge, zone.top()), y1 = std::min(bas + marge, zone.bottom());
    if (x0 >= x1)
        return;
    auto rangeeCouverte = [&](int y) { return couverte(y, x0, x1); };
    while (y0 <= y1 && rangeeCouverte(y0))
        ++y0;
    while (y1 >= y0 && rangeeCouverte(y1))
        --y1;
    if (y0 > y1)
        return;
    // Odd-even at each row's centre crossings, as the painter's aliased fill
    // takes them (see RemplirPairImpair), by a scan of the active edges. An
    // edge's crossing is worked out at the rows that need it (rows already
    // written are passed without it), and the active edges stay in the order
    // of their crossings from one row worked out to the next: edges cross
    // each other seldom between two rows, so that putting them back in order
    // moves few of them, even for a zone of a hundred edges crossing all
    // over the picture.
    struct Arete {
        int debut, fin;
        // The crossing at the row debut, in 16.16 fixed point, and its step
        // from row to row.
        int64_t xfp, pente;
        int64_t x;
    };
    thread_local std::vector<Arete> aretes, actives;
    aretes.clear();
    actives.clear();
    const int finRemplie = std::min(bas, y1 + 1);
    for (size_t i = 0; i < n; ++i) {
        QPoint a = p[i], b = p[(i + 1) % n];
        if (a.y() == b.y())
            continue;
        if (a.y() > b.y())
            std::swap(a, b);
        const int debut = std::max(a.y(), y0), fin = std::min(b.y(), finRemplie);
        if (debut >= fin)
            continue;
        const int64_t pente = b.x() == a.x() ? 0 : static_cast<int64_t>(double(b.x() - a.x()) / double(b.y() - a.y()) * 65536.);
        const int64_t xfp = (int64_t(1) << 15) + (int64_t(a.x()) << 16) - 1
                            + ((pente * ((int64_t(debut - a.y()) << 16) + (int64_t(1) << 15))) >> 16);
        aretes.push_back({debut, fin, xfp, pente, 0});
    }
    std::sort(aretes.begin(), aretes.end(), [](const Arete& a, const Arete& b) { return a.debut < b.debut; });
    size_t suivante = 0;
    int prochaineFin = std::numeric_limits<int>::max();
    // Under the planes drawn after it, a band of rows is passed at a look
    // when every pixel of the columns its crossings span there is written:
    // a plane of another outline under a larger one costs the bands along
    // its edges, not its rows.
    int finBande = y0 - 1;
    bool bandeEcrite = false;
    auto colonnesBande = [&](int y, int fin, int64_t& g, int64_t& d) {
        g = std::numeric_limits<int64_t>::max();
        d = std::numeric_limits<int64_t>::min();
        // A crossing is linear in the row: its ends over the band bound it.
        auto joindre = [&](const Arete& a) {
            if (a.fin <= y || a.debut > fin)
                return;
            const int r0 = std::max(y, a.debut), r1 = std::min(fin, a.fin - 1);
            const int64_t xa = (a.xfp + a.pente * (r0 - a.debut)) >> 16, xb = (a.xfp + a.pente * (r1 - a.debut)) >> 16;
            g = std::min({g, xa, xb});
            d = std::max({d, xa, xb});
        };
        for (const Arete& a : actives)
            joindre(a);
        for (size_t i = suivante; i < aretes.size() && aretes[i].debut <= fin; ++i)
            joindre(aretes[i]);
        g = std::max<int64_t>(g, zone.left());
        d = std::min<int64_t>(d, zone.right() + 1);
    };
    for (int y = y0; y < finRemplie; ++y) {
        while (suivante < aretes.size() && aretes[suivante].debut == y) {
            prochaineFin = std::min(prochaineFin, aretes[suivante].fin);
            actives.push_back(aretes[suivante++]);
        }
        if (prochaineFin <= y) {
            std::erase_if(actives, [y](const Arete& a) { return a.fin <= y; });
            prochaineFin = std::numeric_limits<int>::max();
            for (const Arete& a : actives)
                prochaineFin = std::min(prochaineFin, a.fin);
        }
        if constexpr (Couverte::ParBandes)
            if (y > finBande) {
                finBande = std::min(couverte.FinBande(y), finRemplie - 1);
                int64_t g, d;
                colonnesBande(y, finBande, g, d);
                bandeEcrite = g >= d || couverte.Bande(y, static_cast<int>(g), static_cast<int>(d));
            }
        if (bandeEcrite || actives.size() < 2 || rangeeCouverte(y))
            continue;
        ++rangeesTravaillees;
        // Stepped from the row debut as a sum of steps would be: the same
        // integer.
        for (Arete& a : actives)
            a.x = (a.xfp + a.pente * (y - a.debut)) >> 16;
        for (size_t i = 1; i < actives.size(); ++i)
            if (actives[i].x < actives[i - 1].x) {
                const Arete e = actives[i];
                size_t j = i;
                for (; j > 0 && actives[j - 1].x > e.x; --j)
                    actives[j] = actives[j - 1];
                actives[j] = e;
            }
        for (size_t i = 0; i + 1 < actives.size(); i += 2) {
            const int64_t g = std::max<int64_t>(actives[i].x, zone.left());
            const int64_t d = std::min<int64_t>(actives[i + 1].x, zone.right() + 1);
            if (g < d)
                ecrire(y, static_cast<int>(g), static_cast<int>(d));
        }
    }
    if (contour == 0)
        return;
    // Its outline, edge by edge, within the rows left to write: as a thin
    // line draws each, or a wide line with round ends (their union is the
    // painter's round-joined outline), whose bands written already (under
    // later planes, or by its own fill) are passed at a look.
    const QRect rangees = zone.intersected(QRect(zone.left(), y0, zone.width(), y1 - y0 + 1));
    if (contour >= 2) {
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = p[i], b = p[(i + 1) % n];
            RemplirCapsule(a.x(), a.y(), b.x(), b.y(), contour / 2.0, rangees, ecrire, couverte);
        }
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const QPoint a = p[i], b = p[(i + 1) % n];
        PixelsLigneFine(m_image->rect(), rangees, a.x(), a.y(), b.x(), b.y(), [&](int x, int y) { ecrire(y, x, x + 1); });
    }
}

template <class Span, class Couverte>
void TCanvasQt::RemplirForme(const FormeEnNombre& f, const QRect& zone, Span& span, Couverte& couverte) const
{
    auto ecrire = [&](int y, int x0, int x1) { span(y, x0, x1, f.couleur); };
    auto pixel = [&](int x, int y) { span(y, x, x + 1, f.couleur); };
    if (f.genre == Genre::Pave) {
        const int x0 = std::max(f.ax, zone.left()), x1 = std::min(f.bx, zone.right() + 1);
        if (x0 < x1)
            for (int y = std::max(f.ay, zone.top()); y < std::min(f.by, zone.bottom() + 1); ++y)
                ecrire(y, x0, x1);
    } else if (f.genre == Genre::Arrondi) {
        // Each corner a quarter of the ellipse of axes largeur and ry (at
        // most the sides), as the painter rounds a rectangle.
        const double rx = std::min<double>(f.largeur, f.bx - f.ax) / 2, ry = std::min<double>(f.ry, f.by - f.ay) / 2;
        for (int y = std::max(f.ay, zone.top()); y < std::min(f.by, zone.bottom() + 1); ++y) {
            double g = f.ax, d = f.bx;
            if (rx > 0 && ry > 0) {
                const double yc = CentreLigne(y);
                const double cy = std::clamp(yc, f.ay + ry, f.by - ry);
                const double v = (yc - cy) / ry;
                if (v * v >= 1)
                    continue;
                const double retrait = rx * (1 - std::sqrt(1 - v * v));
                g += retrait;
                d -= retrait;
            }
            PoserRun(zone, ecrire, y, g, d);
        }
    } else if (f.genre == Genre::Polygone) {
        RemplirPolygone(m_sommetsLot.data() + f.ax, static_cast<size_t>(f.ay), f.largeur, zone, ecrire, couverte);
    } else if (f.genre == Genre::Fine) {
        if constexpr (Couverte::ParBandes)
            PixelsLigneFineSous(m_image->rect(), zone, f.ax, f.ay, f.bx, f.by, couverte, ecrire);
        else
            PixelsLigneFine(m_image->rect(), zone, f.ax, f.ay, f.bx, f.by, pixel);
    } else if (f.genre == Genre::Traits) {
        const Trait* t = m_traitsLot.data() + f.ax;
        // A stamp's runs come row by row: those of a band whose columns of
        // its ink are written already are passed at a look (a large digit
        // half under later ones).
        const QRect& encre = m_encresLot[static_cast<size_t>(f.ry)];
        int finBande = std::numeric_limits<int>::min();
        for (int32_t i = 0; i < f.ay; ++i, ++t) {
            const int y = f.by + t->y;
            if (y < zone.top() || y > zone.bottom())
                continue;
            if constexpr (Couverte::ParBandes)
                if (y > finBande) {
                    finBande = couverte.FinBande(y);
                    if (couverte.Bande(y, encre.left(), encre.right() + 1)) {
                        while (i + 1 < f.ay && f.by + t[1].y >= y && f.by + t[1].y <= finBande)
                            ++i, ++t;
                        continue;
                    }
                }
            const int x0 = std::max(f.bx + t->x, zone.left()), x1 = std::min(f.bx + t->x + t->n, zone.right() + 1);
            if (x0 < x1)
                span(y, x0, x1, t->couleur);
        }
    } else if (f.genre == Genre::Arc || f.genre == Genre::ArcFin) {
        const double rx = f.bx / 2.0, ry = f.by / 2.0;
        const auto [debut, etendue] = m_anglesLot[static_cast<size_t>(f.ry)];
        if (f.genre == Genre::Arc) {
            RemplirArcLarge(f.ax + rx, f.ay + ry, rx, ry, f.largeur / 2.0, debut / 16.0, etendue / 16.0, zone, ecrire,
                            couverte);
        } else {
            const std::vector<QPointF> points = PointsArcFin(f.ax + rx, f.ay + ry, rx, ry, debut / 16.0, etendue / 16.0);
            // Only the chords that reach the picture.
            const QRectF dedans = QRectF(zone).adjusted(-2, -2, 2, 2);
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                const QPointF a = points[i], b = points[i + 1];
                if (std::max(a.x(), b.x()) < dedans.left() || std::min(a.x(), b.x()) > dedans.right()
                    || std::max(a.y(), b.y()) < dedans.top() || std::min(a.y(), b.y()) > dedans.bottom())
                    continue;
                PixelsLigneFine(m_image->rect(), zone, a.x(), a.y(), b.x(), b.y(), pixel);
            }
        }
    } else if (f.genre == Genre::Cercle) {
        // The ellipse of a rectangle runs through the middle of its edges.
        const double rx = f.bx / 2.0, ry = f.by / 2.0;
        RemplirAnneau(f.ax + rx, f.ay + ry, rx, ry, f.largeur / 2.0, zone, ecrire, couverte);
    } else {
        RemplirCapsule(f.ax, f.ay, f.bx, f.by, f.largeur / 2.0, zone, ecrire, couverte);
    }
}

void TCanvasQt::ViderLot() const
{
    // A text drawn on the clear picture of a pass under leaves ours alone.
    if (m_painterBrouillon)
        return;
    // What comes now is drawn in place or reads the picture: it cannot go
    // under what a pass under wrote.
    if (m_dessous)
        m_dessousRate = true;
    RemplirLot();
}

void TCanvasQt::RemplirLot() const
{
    if (m_lot.empty())
        return;
    // A pass under fills within the zone of its start (a clip changed since
    // failed it).
    QRect zone = m_dessous ? m_couverture.Zone() : m_image->rect();
    if (m_clip && !m_dessous)
        zone = zone.intersected(m_rectClip);
    uchar* bits = m_image->bits();
    const qsizetype pas = m_image->bytesPerLine();
    auto vider = [this] {
        m_lot.clear();
        m_sommetsLot.clear();
        m_anglesLot.clear();
        m_traitsLot.clear();
        m_encresLot.clear();
    };
    // A few shapes are filled in order; the run table is worth it for many.
    constexpr size_t FormesParTable = 64;
    if (!m_dessous && (m_lot.size() < FormesParTable || zone.isEmpty())) {
        auto remplir = [&](int y, int x0, int x1, QRgb couleur) {
            auto* ligne = reinterpret_cast<QRgb*>(bits + pas * y);
            std::fill(ligne + x0, ligne + x1, couleur);
        };
        SansCouverture jamais;
        for (const FormeEnNombre& f : m_lot)
            RemplirForme(f, zone, remplir, jamais);
        vider();
        return;
    }
    // Last first: a pixel takes the colour of the first shape to reach it
    // and is skipped by all the others. A pass under keeps what it wrote
    // from one filling to the next, and its shapes come first to last.
    TCouverture& couverte = m_couverture;
    if (!m_dessous)
        couverte.Preparer(zone);
    // The box a shape may write in, or none where it takes longer to say
    // (outlines: these look at their own rows).
    auto boite = [this](const FormeEnNombre& f) -> std::optional<QRect> {
        auto entre = [](int64_t l, int64_t t, int64_t r, int64_t b) {
            auto borner = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(1 << 30), 1 << 30)); };
            return QRect(QPoint(borner(l), borner(t)), QPoint(borner(r), borner(b)));
        };
        const int64_t w = f.largeur / 2 + 2;
        switch (f.genre) {
        case Genre::Ligne:
        case Genre::Fine:
            return entre(int64_t{std::min(f.ax, f.bx)} - w, int64_t{std::min(f.ay, f.by)} - w,
                         int64_t{std::max(f.ax, f.bx)} + w, int64_t{std::max(f.ay, f.by)} + w);
        case Genre::Cercle:
        case Genre::Arc:
        case Genre::ArcFin:
            return entre(int64_t{f.ax} - w, int64_t{f.ay} - w, int64_t{f.ax} + f.bx + w, int64_t{f.ay} + f.by + w);
        case Genre::Pave:
        case Genre::Arrondi: return entre(f.ax, f.ay, int64_t{f.bx} - 1, int64_t{f.by} - 1);
        case Genre::Traits:
        case Genre::Polygone: return m_encresLot[static_cast<size_t>(f.ry)];
        default: return std::nullopt;
        }
    };
    auto remplir = [&](int y, int x0, int x1, QRgb couleur) {
        couverte.Remplir(y, x0, x1, [&](int ligne, int a, int b) {
            auto* pixels = reinterpret_cast<QRgb*>(bits + pas * ligne);
            std::fill(pixels + a, pixels + b, couleur);
        });
    };
    // Ground planes by the thousand over one outline: the copy filled first
    // (the last drawn) wrote every pixel an earlier one would (the same
    // vertices and outline width in the same zone, whatever the colour), so
    // those cost the look at their vertices. A table of the outlines met, by
    // a keyed hash of their vertices; two outlines on one hash are told apart
    // by their vertices, and the second is then filled as any other.
    std::unordered_map<uint64_t, const FormeEnNombre*> contours;
    auto dejaRempli = [&](const FormeEnNombre& f) {
        if (f.genre != Genre::Polygone)
            return false;
        const QPoint* s = m_sommetsLot.data() + f.ax;
        const std::string_view octets(reinterpret_cast<const char*>(s), sizeof(QPoint) * static_cast<size_t>(f.ay));
        const auto [p, nouveau] = contours.try_emplace(HacherEntiers(HacherOctets(octets), uint64_t(f.largeur)), &f);
        const FormeEnNombre& g = *p->second;
        return !nouveau && g.ay == f.ay && g.largeur == f.largeur && std::equal(s, s + f.ay, m_sommetsLot.data() + g.ax);
    };
    // False once the shapes left are to be dropped.
    auto remplirForme = [&](const FormeEnNombre& f) {
        if (couverte.Restants() == 0)
            return false;
        // A request to end the program or to close the window gives the
        // paint up (see Interruption.h): the shapes left are dropped, the
        // picture is painted again whole by the next paint. A shape costs
        // at most its rows of the picture, so a look per shape answers
        // within a fraction of a second.
        if (InterruptionDemandee())
            return false;
        if (const std::optional<QRect> b = boite(f)) {
            const QRect dedans = b->intersected(zone);
            // Shapes by the hundred thousand over the same part of the
            // screen are passed by a look per band of their box.
            if (dedans.isEmpty() || couverte.Rectangle(dedans))
                return true;
            // Small outlines (hexagonal pads by the hundred thousand) cost
            // their few rows: only those across a band are looked up.
            if (dedans.height() >= TCouverture::Pas && dejaRempli(f))
                return true;
        }
        RemplirForme(f, zone, remplir, couverte);
        return true;
    };
    if (m_dessous) {
        for (const FormeEnNombre& f : m_lot)
            if (!remplirForme(f))
                break;
    } else {
        for (auto f = m_lot.rbegin(); f != m_lot.rend(); ++f)
            if (!remplirForme(*f))
                break;
    }
    vider();
}

bool TCanvasQt::DebutDessous()
{
    if (m_dessous)
        return false;
    ViderLot();
    if (!m_enNombre || !m_painterPropre || !m_image || !m_painter->worldTransform().isIdentity())
        return false;
    const QImage::Format f = m_image->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    // A copy of the picture kept from one paint to the next.
    if (m_avantDessous.size() != m_image->size() || m_avantDessous.format() != f)
        m_avantDessous = QImage(m_image->size(), f);
    std::memcpy(m_avantDessous.bits(), m_image->constBits(), static_cast<size_t>(m_image->sizeInBytes()));
    m_couverture.Preparer(ZoneEcrite());
    m_dessous = true;
    m_dessousRate = false;
    return true;
}

bool TCanvasQt::CouvertDessous(const QRect& q)
{
    if (!m_dessous || m_dessousRate)
        return false;
    // What was kept so far lies over q: it is filled first.
    RemplirLot();
    const QRect r = q.intersected(m_couverture.Zone());
    return r.isEmpty() || m_couverture.Restants() == 0 || m_couverture.Rectangle(r);
}

bool TCanvasQt::FinDessous()
{
    if (!m_dessous)
        return false;
    RemplirLot();
    m_dessous = false;
    if (!m_dessousRate)
        return true;
    m_dessousRate = false;
    std::memcpy(m_image->bits(), m_avantDessous.constBits(), static_cast<size_t>(m_image->sizeInBytes()));
    return false;
}

void TCanvasQt::DebutGroupeInverse()
{
    ViderLot();
    if (!m_image || m_painterGroupe)
        return;
    if (m_masqueGroupe.size() != m_image->size()) {
        m_masqueGroupe = QImage(m_image->size(), QImage::Format_ARGB32_Premultiplied);
        m_masqueGroupe.fill(Qt::transparent);
    }
    m_zoneGroupe = {};
    m_couvertureGroupePrete = false;
    m_etatGroupe.reset();
    m_painterGroupe = std::make_unique<QPainter>(&m_masqueGroupe);
    m_painterGroupe->setRenderHint(QPainter::Antialiasing, false);
    m_painterGroupe->setFont(m_painter->font());
}

TCanvasQt* TCanvasQt::CanvasGroupeEnNombre()
{
    if (!m_painterGroupe || !m_enNombre || Pen.Mode != pmNot || !m_painter->worldTransform().isIdentity())
        return nullptr;
    if (!m_canvasGroupe || m_masqueNombre.size() != m_image->size()) {
        m_canvasGroupe.reset();
        m_masqueNombre = QImage(m_image->size(), QImage::Format_ARGB32_Premultiplied);
        m_masqueNombre.fill(Qt::transparent);
        m_canvasGroupe = std::make_unique<TCanvasQt>(&m_masqueNombre);
        m_canvasGroupe->DessinEnNombre(true);
    }
    TCanvasQt& g = *m_canvasGroupe;
    // Only the pixels a shape covers count in a mask: pen, brush and
    // background of one colour, so that a pen of another colour than the
    // brush does not keep the shape from the number mode.
    g.Pen = Pen;
    g.Pen.Mode = pmCopy;
    g.Pen.Color = clWhite;
    g.Brush = Brush;
    g.Brush.Color = clWhite;
    if (g.m_clip != m_clip || g.m_rectClip != m_rectClip) {
        g.ViderLot();
        g.m_clip = m_clip;
        g.m_rectClip = m_rectClip;
        if (m_clip)
            g.m_painter->setClipRect(m_rectClip);
        else
            g.m_painter->setClipping(false);
    }
    if (!m_groupeEnNombre) {
        m_groupeEnNombre = true;
        m_zoneGroupe = m_zoneGroupe.united(ZoneEcrite());
    }
    return &g;
}

void TCanvasQt::FinGroupeInverse()
{
    ViderLot();
    if (!m_painterGroupe)
        return;
    m_painterGroupe->end();
    m_painterGroupe.reset();
    if (m_groupeEnNombre) {
        m_groupeEnNombre = false;
        m_canvasGroupe->ViderLot();
        // Both masks made one, the second cleared for the next group.
        const QRect zone = m_zoneGroupe.intersected(m_image->rect());
        for (int y = zone.top(); y <= zone.bottom(); ++y) {
            uint32_t* __restrict m = reinterpret_cast<uint32_t*>(m_masqueGroupe.scanLine(y)) + zone.left();
            uint32_t* __restrict n = reinterpret_cast<uint32_t*>(m_masqueNombre.scanLine(y)) + zone.left();
            for (int i = 0; i < zone.width(); ++i) {
                m[i] |= n[i];
                n[i] = 0;
            }
        }
    }
    if (m_zoneGroupe.isEmpty())
        return;
    // One pass inverts the picture under the mask and clears the mask for
    // the next group.
    const QRect zone = m_zoneGroupe.intersected(m_image->rect());
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        uint32_t* __restrict ligne = reinterpret_cast<uint32_t*>(m_image->scanLine(y)) + zone.left();
        uint32_t* __restrict m = reinterpret_cast<uint32_t*>(m_masqueGroupe.scanLine(y)) + zone.left();
        const int n = zone.width();
        for (int i = 0; i < n; ++i) {
            const uint32_t inverser = (0u - static_cast<uint32_t>((m[i] >> 24) != 0u)) >> 8;
            ligne[i] = (ligne[i] ^ inverser) | 0xFF000000u;
            m[i] = 0;
        }
    }
}

std::vector<TCanvasQt::PieceTrait> TCanvasQt::PiecesRectangle(const QRect& q, int32_t rx, int32_t ry)
{
    using G = PieceTrait::Genre;
    // The painter's path runs from the top left corner of q to the one past
    // its bottom right pixel; a corner's axes are at most the sides.
    const bool arrondi = rx > 0 && ry > 0;
    const double gauche = q.left(), haut = q.top(), droite = q.right() + 1.0, bas = q.bottom() + 1.0;
    const double ax = arrondi ? std::min(rx, q.width()) / 2.0 : 0, ay = arrondi ? std::min(ry, q.height()) / 2.0 : 0;
    const double cg = gauche + ax, cd = droite - ax, ch = haut + ay, cb = bas - ay;
    std::vector<PieceTrait> p{{G::Ligne, cg, haut, cd, haut},
                              {G::Ligne, droite, ch, droite, cb},
                              {G::Ligne, cd, bas, cg, bas},
                              {G::Ligne, gauche, cb, gauche, ch}};
    if (arrondi) {
        p.push_back({G::Arc, cd, ch, ax, ay, 0, 90});
        p.push_back({G::Arc, cg, ch, ax, ay, 90, 90});
        p.push_back({G::Arc, cg, cb, ax, ay, 180, 90});
        p.push_back({G::Arc, cd, cb, ax, ay, 270, 90});
    }
    return p;
}

void TCanvasQt::TracerTraitLarge(const std::vector<PieceTrait>& pieces, const QRect& bornesFond,
                                 const std::function<void(QPainter&)>& fond)
{
    using G = PieceTrait::Genre;
    ViderLot();
    const double e = Pen.Width / 2.0;
    const QRgb couleur = qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color));
    // The box a piece may write in, its pen included.
    auto boite = [e](const PieceTrait& p) {
        if (p.genre == G::Ligne)
            return QRectF(QPointF(std::min(p.ax, p.bx) - e, std::min(p.ay, p.by) - e),
                          QPointF(std::max(p.ax, p.bx) + e, std::max(p.ay, p.by) + e));
        return QRectF(QPointF(p.ax - p.bx - e, p.ay - p.by - e), QPointF(p.ax + p.bx + e, p.ay + p.by + e));
    };
    const bool formatPropre = m_image
                           && (m_image->format() == QImage::Format_RGB32 || m_image->format() == QImage::Format_ARGB32
                               || m_image->format() == QImage::Format_ARGB32_Premultiplied);
    // A painter lent with a clip of its own keeps it: the painter's road.
    if (formatPropre && m_painter->worldTransform().isIdentity()
        && (m_painterPropre || m_clip || !m_painter->hasClipping())) {
        const QRect zone = ZoneEcrite();
        // Each piece costs its rows within the zone, at most: a band of rows
        // it has no pixel in is passed at a look.
        QRect touchee;
        auto remplir = [&](auto&& span) {
            for (const PieceTrait& p : pieces) {
                const QRectF b = boite(p);
                if (b.right() + 2 < zone.left() || b.left() - 2 > zone.right() + 1 || b.bottom() + 2 < zone.top()
                    || b.top() - 2 > zone.bottom() + 1)
                    continue;
                switch (p.genre) {
                case G::Ligne: RemplirCapsule(p.ax, p.ay, p.bx, p.by, e, zone, span); break;
                case G::Arc: RemplirArcLarge(p.ax, p.ay, p.bx, p.by, e, p.debut, p.etendue, zone, span); break;
                case G::Anneau: RemplirAnneau(p.ax, p.ay, p.bx, p.by, e, zone, span); break;
                }
            }
        };
        auto noter = [&touchee](int y, int x0, int x1) { touchee |= QRect(x0, y, x1 - x0, 1); };
        const QRect fondDansZone = fond ? bornesFond.normalized().adjusted(-1, -1, 1, 1).intersected(zone) : QRect();
        if (Pen.Mode == pmCopy) {
            if (fond) {
                m_painter->setPen(m_sansPen);
                m_painter->setBrush(BrushQt());
                m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
                m_etat.reset();
                fond(*m_painter);
            }
            uchar* bits = m_image->bits();
            const qsizetype pas = m_image->bytesPerLine();
            remplir([&](int y, int x0, int x1) {
                auto* ligne = reinterpret_cast<QRgb*>(bits + pas * y);
                std::fill(ligne + x0, ligne + x1, couleur);
            });
            return;
        }
        if (m_painterGroupe && Pen.Mode == pmNot) {
            // Into the group's mask, inverted with the group.
            if (fond) {
                QPainter& p = *m_painterGroupe;
                if (!p.worldTransform().isIdentity())
                    p.resetTransform();
                if (m_clip)
                    p.setClipRect(m_rectClip);
                else if (p.hasClipping())
                    p.setClipping(false);
                p.setPen(m_sansPen);
                p.setBrush(BrushQt());
                m_etatGroupe.reset();
                fond(p);
                m_zoneGroupe = m_zoneGroupe.united(fondDansZone);
            }
            uchar* bits = m_masqueGroupe.bits();
            const qsizetype pas = m_masqueGroupe.bytesPerLine();
            remplir([&](int y, int x0, int x1) {
                auto* ligne = reinterpret_cast<uint32_t*>(bits + pas * y);
                std::fill(ligne + x0, ligne + x1, 0xFFFFFFFFu);
                noter(y, x0, x1);
            });
            m_zoneGroupe = m_zoneGroupe.united(touchee);
            return;
        }
        // The other inverting modes: the stroke and the fill on a mask of
        // their own, their union combined once. The pieces' rows are
        // worked out twice (their box, then their pixels) rather than a
        // mask the size of their box, which may be the whole picture for
        // a stroke across a corner of it.
        remplir(noter);
        const QRect zoneMasque = touchee.united(fondDansZone);
        if (zoneMasque.isEmpty())
            return;
        QImage masque(zoneMasque.size(), QImage::Format_ARGB32_Premultiplied);
        masque.fill(Qt::transparent);
        if (fond) {
            QPainter p(&masque);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.translate(-zoneMasque.topLeft());
            p.setPen(m_sansPen);
            p.setBrush(BrushQt());
            fond(p);
        }
        remplir([&](int y, int x0, int x1) {
            auto* ligne = reinterpret_cast<QRgb*>(masque.scanLine(y - zoneMasque.top())) - zoneMasque.left();
            std::fill(ligne + x0, ligne + x1, couleur);
        });
        Combiner(*m_image, masque, zoneMasque.topLeft(), Pen.Mode, m_clip ? m_rectClip : QRect());
        return;
    }
    // A printer, a PDF or SVG file, a turned or scaled picture: each piece's
    // outline filled by the painter without a pen, which the painter takes
    // at any size and clips to its device.
    auto dessiner = [&](QPainter& p) {
        p.setPen(m_sansPen);
        if (fond) {
            p.setBrush(BrushQt());
            fond(p);
        }
        p.setBrush(QBrush(VersQColor(Pen.Color)));
        for (const PieceTrait& piece : pieces) {
            if (piece.genre == G::Ligne) {
                const QPointF a(piece.ax, piece.ay), b(piece.bx, piece.by);
                const double l = std::hypot(b.x() - a.x(), b.y() - a.y());
                if (l > 0) {
                    const QPointF n(-(b.y() - a.y()) / l * e, (b.x() - a.x()) / l * e);
                    p.drawPolygon(QPolygonF({a + n, b + n, b - n, a - n}));
                }
                p.drawEllipse(a, e, e);
                p.drawEllipse(b, e, e);
                continue;
            }
            const QPointF centre(piece.ax, piece.ay);
            const QRectF exterieur(centre - QPointF(piece.bx + e, piece.by + e), centre + QPointF(piece.bx + e, piece.by + e));
            const bool trou = piece.bx > e && piece.by > e;
            const QRectF interieur(centre - QPointF(piece.bx - e, piece.by - e), centre + QPointF(piece.bx - e, piece.by - e));
            QPainterPath chemin;
            chemin.setFillRule(Qt::OddEvenFill);
            if (piece.genre == G::Anneau) {
                chemin.addEllipse(exterieur);
                if (trou)
                    chemin.addEllipse(interieur);
                p.drawPath(chemin);
                continue;
            }
            chemin.arcMoveTo(exterieur, piece.debut);
            chemin.arcTo(exterieur, piece.debut, piece.etendue);
            if (trou)
                chemin.arcTo(interieur, piece.debut + piece.etendue, -piece.etendue);
            else
                chemin.lineTo(centre);
            chemin.closeSubpath();
            p.drawPath(chemin);
            constexpr double Degre = std::numbers::pi / 180;
            for (const double angle : {piece.debut, piece.debut + piece.etendue})
                p.drawEllipse(QPointF(piece.ax + piece.bx * std::cos(angle * Degre), piece.ay - piece.by * std::sin(angle * Degre)),
                              e, e);
        }
    };
    if (Pen.Mode == pmCopy || !m_image) {
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_etat.reset();
        dessiner(*m_painter);
        return;
    }
    // Inverting on a transformed picture: the union on a mask of the
    // picture, combined once.
    QImage masque(m_image->size(), QImage::Format_ARGB32_Premultiplied);
    masque.fill(Qt::transparent);
    {
        QPainter p(&masque);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setWorldTransform(m_painter->worldTransform());
        dessiner(p);
    }
    Combiner(*m_image, masque, QPoint(0, 0), Pen.Mode,
             m_clip ? m_painter->worldTransform().mapRect(m_rectClip) : QRect());
}

void TCanvasQt::DoLine(TPointCanvas a, TPointCanvas b)
{
    // Solid copies are kept in number: those of two pixels and more none of
    // the ways below draws, those of one as the thin line below draws them.
    if (LigneEnNombre(a, b))
        return;
    ViderLot();
    // A ghost's thin lines go straight into its group's mask, as below.
    if (m_painterGroupe && Pen.Mode == pmNot && Pen.Width <= 1 && Pen.Style == psSolid
        && m_painter->worldTransform().isIdentity()) {
        const QRect clip = m_clip ? m_image->rect().intersected(m_rectClip) : m_image->rect();
        const QRect zone = QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)),
                                 QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)))
                               .intersected(clip);
        if (zone.isEmpty())
            return;
        LigneFine(m_masqueGroupe, clip, a.X, a.Y, b.X, b.Y, [](QRgb& p) { p = 0xFFFFFFFFu; });
        m_zoneGroupe = m_zoneGroupe.united(zone);
        return;
    }
    // In number, a ghost's wide lines (a block of a million tracks carried
    // or shown) are filled into the mask by the scan converter of the
    // lines drawn in number: the mask is their union, whatever their order.
    if (m_enNombre && m_painterGroupe && Pen.Mode == pmNot && Pen.Width >= 2 && Pen.Style == psSolid
        && m_painter->worldTransform().isIdentity()) {
        // The painter draws nothing of a line of one point.
        if (a.X == b.X && a.Y == b.Y)
            return;
        const QRect clip = m_clip ? m_image->rect().intersected(m_rectClip) : m_image->rect();
        const int64_t marge = int64_t{Pen.Width} + 1;
        auto borner = [](int64_t v, int bas, int haut) { return static_cast<int>(std::clamp<int64_t>(v, bas, haut)); };
        const QRect zone = QRect(QPoint(borner(std::min(a.X, b.X) - marge, clip.left() - 1, clip.right() + 1),
                                        borner(std::min(a.Y, b.Y) - marge, clip.top() - 1, clip.bottom() + 1)),
                                 QPoint(borner(std::max(a.X, b.X) + marge, clip.left() - 1, clip.right() + 1),
                                        borner(std::max(a.Y, b.Y) + marge, clip.top() - 1, clip.bottom() + 1)))
                               .intersected(clip);
        if (zone.isEmpty())
            return;
        uchar* bits = m_masqueGroupe.bits();
        const qsizetype pas = m_masqueGroupe.bytesPerLine();
        // A million tracks over one another: each writes the pixels of
        // the mask the others left, and passes by bands those they wrote.
        if (!m_couvertureGroupePrete) {
            m_couvertureGroupe.Preparer(m_masqueGroupe.rect());
            m_couvertureGroupePrete = true;
        }
        auto marquer = [this, bits, pas](int y, int x0, int x1, QRgb) {
            m_couvertureGroupe.Remplir(y, x0, x1, [bits, pas](int ligne, int g, int d) {
                auto* pixels = reinterpret_cast<uint32_t*>(bits + pas * ligne);
                std::fill(pixels + g, pixels + d, 0xFFFFFFFFu);
            });
        };
        RemplirForme({a.X, a.Y, b.X, b.Y, Pen.Width, 0xFFFFFFFFu, Genre::Ligne}, clip, marquer, m_couvertureGroupe);
        m_zoneGroupe = m_zoneGroupe.united(zone);
        return;
    }
    // A lone inverted thin line (a connection that follows a carried
    // component across the board) inverts its own pixels, as its mask would,
    // without a mask the size of its box.
    if (m_image && m_image->depth() == 32 && Pen.Mode == pmNot && Pen.Width <= 1 && Pen.Style == psSolid
        && m_painter->worldTransform().isIdentity()) {
        const QRect clip = m_clip ? m_image->rect().intersected(m_rectClip) : m_image->rect();
        LigneFine(*m_image, clip, a.X, a.Y, b.X, b.Y, [](QRgb& p) { p = (p ^ 0x00FFFFFFu) | 0xFF000000u; });
        return;
    }
    // The connections of a board cross it by thousands, one pixel wide.
    if (PochoirsPossibles() && Pen.Width <= 1 && Pen.Style == psSolid) {
        const QRect clip = m_clip ? m_image->rect().intersected(m_rectClip) : m_image->rect();
        const QRgb couleur = qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color));
        LigneFine(*m_image, clip, a.X, a.Y, b.X, b.Y, [couleur](QRgb& p) { p = couleur; });
        return;
    }
    if (TraitTropLarge()) {
        // The painter draws nothing of a line of one point.
        if (a.X != b.X || a.Y != b.Y)
            TracerTraitLarge({{PieceTrait::Genre::Ligne, double(a.X), double(a.Y), double(b.X), double(b.Y)}}, {}, {});
        return;
    }
    if (Tamponner(Tampon::Ligne, QRect(std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X) + 1, std::abs(b.Y - a.Y) + 1),
                  b.X - a.X, b.Y - a.Y))
        return;
    Tracer(QRect(QPoint(a.X, a.Y), QPoint(b.X, b.Y)), Remplir::Non,
           [&](QPainter& p) { p.drawLine(a.X, a.Y, b.X, b.Y); });
}

namespace {

// Fills a polygon of integer vertices even-odd into the rows of a 32-bit
// picture within zone, as the raster painter's aliased scan converter does:
// a pixel is inside when its centre is, an edge crossing a row at its centre
// height. The rows are walked top down with the edges that cross them; a
// row's crossings are put in order and paired. A row crossed by more edges
// than a sort would take in one walk of its pixels flips a cell per crossing
// and is walked once instead: the painter sorts its crossings again at each
// row, and a polygon of many crossing edges (a ground plane of random points)
// takes it minutes. So a row costs its crossings, or its pixels when they
// are fewer, never the pixels of the polygon's box: a plane over the board
// at a close zoom costs the rows of the view and the edges crossing them.
// An edge is first cut to the rows of zone, and one that stays left of zone
// over all of them only turns the rows it crosses inside out, one that stays
// right of it changes nothing: a zone of a hundred thousand random vertices
// at a close zoom, whose edges cross the rows of the view by the ten
// thousand but its pixels by the dozen, costs a look per vertex and those
// dozens.
// span(ligne, x0, x1) is called for each run of inside pixels [x0, x1).
template <class Span>
void RemplirPairImpair(const std::vector<QPoint>& p, const QRect& zone, Span span)
{
    const int largeur = zone.width(), hauteur = zone.height();
    if (largeur <= 0 || hauteur <= 0 || p.size() < 3)
        return;
    const int haut = zone.top(), gauche = zone.left();
    struct Arete {
        int debut, fin;
        // The crossing of its first row, in 16.16 fixed point, and its
        // step from row to row.
        int64_t xfp, pente;
    };
    std::vector<Arete> aretes;
    // Rows (from haut) where the edges left of zone turn the parity of the
    // rows below them; hauteur + 1 of them, built at the first such edge.
    std::vector<uint8_t> parGauche;
    int premiere = haut + hauteur, derniere = haut;
    for (size_t i = 0; i < p.size(); ++i) {
        QPoint a = p[i], b = p[(i + 1) % p.size()];
        if (a.y() == b.y())
            continue;
        if (a.y() > b.y())
            std::swap(a, b);
        // Rows whose centre lies in [a.y, b.y).
        const int y0 = std::max(a.y(), haut), y1 = std::min(b.y(), haut + hauteur);
        if (y0 >= y1)
            continue;
        // The crossing of row y at its centre, in the painter's own 16.16
        // fixed point (its slope cut to it, its half pixel less one unit),
        // so that crossings that tie fall on the side the painter puts them.
        const int64_t pente = b.x() == a.x() ? 0 : static_cast<int64_t>(double(b.x() - a.x()) / double(b.y() - a.y()) * 65536.);
        int64_t xfp = (int64_t(1) << 15) + (int64_t(a.x()) << 16) - 1;
        xfp += (pente * ((int64_t(y0 - a.y()) << 16) + (int64_t(1) << 15))) >> 16;
        // Its crossings are linear in the row: those of its first and last
        // rows bound them (the same sums of steps as the walk below makes).
        const int64_t x0 = (xfp >> 16) - gauche, x1 = ((xfp + pente * (y1 - 1 - y0)) >> 16) - gauche;
        // A crossing at the right end of the row or past it starts no run
        // within it; one at its left end or before it starts a run there.
        if (std::min(x0, x1) >= largeur)
            continue;
        if (std::max(x0, x1) <= 0) {
            if (parGauche.empty())
                parGauche.assign(static_cast<size_t>(hauteur) + 1, 0);
            parGauche[static_cast<size_t>(y0 - haut)] ^= 1;
            parGauche[static_cast<size_t>(y1 - haut)] ^= 1;
        } else
            aretes.push_back({y0, y1, xfp, pente});
        premiere = std::min(premiere, y0);
        derniere = std::max(derniere, y1);
    }
    if (premiere >= derniere)
        return;
    std::sort(aretes.begin(), aretes.end(), [](const Arete& a, const Arete& b) { return a.debut < b.debut; });
    // The edges across the row under way, side by side by field: a row of a
    // zone of random vertices is crossed by tens of thousands of them, each
    // stepped, put in its cell and kept or dropped in one pass.
    std::vector<int64_t> xs, pentes;
    std::vector<int> fins;
    std::vector<int> croisements;
    std::vector<uint8_t> bascules;
    size_t suivante = 0;
    // Inside at the row's left end: the parity of the edges left of it.
    bool dedansGauche = false;
    // Hands placer each edge's cell in row y and steps it to the next row;
    // an edge that ends there takes the place of the last one (their order
    // counts for nothing), so that those that go on are only stepped.
    auto parcourir = [&](int y, auto&& placer) {
        size_t n = xs.size();
        for (size_t i = n; i-- > 0;) {
            placer(static_cast<int>(std::clamp<int64_t>((xs[i] >> 16) - gauche, 0, largeur)));
            xs[i] += pentes[i];
            if (fins[i] <= y + 1) {
                --n;
                xs[i] = xs[n];
                pentes[i] = pentes[n];
                fins[i] = fins[n];
            }
        }
        xs.resize(n);
        pentes.resize(n);
        fins.resize(n);
    };
    for (int y = premiere; y < derniere; ++y) {
        if (!parGauche.empty())
            dedansGauche ^= parGauche[static_cast<size_t>(y - haut)] != 0;
        while (suivante < aretes.size() && aretes[suivante].debut == y) {
            xs.push_back(aretes[suivante].xfp);
            pentes.push_back(aretes[suivante].pente);
            fins.push_back(aretes[suivante].fin);
            ++suivante;
        }
        if (xs.empty()) {
            if (dedansGauche)
                span(y, gauche, gauche + largeur);
            // Rows between two parts of the polygon cost nothing.
            else if (parGauche.empty()) {
                if (suivante == aretes.size())
                    break;
                y = aretes[suivante].debut - 1;
            }
            continue;
        }
        const size_t n = xs.size();
        // A sort costs about n log n, the walk of the row its pixels.
        if (n * static_cast<size_t>(std::bit_width(n)) <= static_cast<size_t>(largeur)) {
            croisements.clear();
            parcourir(y, [&](int c) { croisements.push_back(c); });
            std::sort(croisements.begin(), croisements.end());
            bool dedans = dedansGauche;
            int debut = 0;
            for (const int c : croisements) {
                dedans = !dedans;
                if (dedans)
                    debut = c;
                else if (debut < c)
                    span(y, gauche + debut, gauche + c);
            }
            if (dedans && debut < largeur)
                span(y, gauche + debut, gauche + largeur);
        } else {
            bascules.assign(static_cast<size_t>(largeur) + 1, 0);
            uint8_t* cellules = bascules.data();
            parcourir(y, [cellules](int c) { cellules[c] ^= 1; });
            bascules[0] ^= dedansGauche ? 1 : 0;
            bool dedans = false;
            int debut = 0;
            for (int x = 0; x < largeur; ++x)
                if (bascules[static_cast<size_t>(x)]) {
                    dedans = !dedans;
                    if (dedans)
                        debut = x;
                    else
                        span(y, gauche + debut, gauche + x);
                }
            if (dedans)
                span(y, gauche + debut, gauche + largeur);
        }
    }
}

} // namespace

void TCanvasQt::DoPoly(const TPointCanvas* pts, size_t n, bool ferme)
{
    if (TCanvasQt* g = CanvasGroupeEnNombre())
        return g->DoPoly(pts, n, ferme);
    if (n < 2) {
        ViderLot();
        return;
    }
    // Vertices that fall on the pixel of the one before them change nothing
    // drawn: a polygon of millions of points at a small zoom keeps a few.
    std::vector<QPoint> sommets;
    sommets.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (sommets.empty() || sommets.back() != QPoint(pts[i].X, pts[i].Y))
            sommets.emplace_back(pts[i].X, pts[i].Y);
    if (ferme && sommets.size() > 2 && sommets.back() == sommets.front())
        sommets.pop_back();
    if (sommets.size() < 2) {
        sommets.push_back(sommets.front());
    }
    // A document of shapes by the hundred thousand (pads, zones covering
    // the board) keeps its filled outlines of up to a zone's hundred or so
    // vertices with its other shapes: those under later ones cost their rows.
    constexpr size_t SommetsNombreux = 32, SommetsLot = 128;
    if (ferme && sommets.size() < SommetsLot && PolygoneEnNombre(sommets))
        return;
    ViderLot();
    // A closed outline of many vertices in plain copy on our own picture:
    // filled by our own scan converter and stroked edge by edge (the union
    // of its round-capped edges is the painter's round-joined outline), never
    // by the painter's fill of a path whose edges may cross by millions. A
    // crossing that ties between two pixel centres may fall one pixel over
    // the painter's: small shapes (pads, real zones) stay the painter's to
    // keep their very pixels.
    if (ferme && sommets.size() >= SommetsNombreux && PochoirsPossibles() && (Pen.Style == psSolid || Pen.Style == psClear)
        && (Brush.Style == bsSolid || Brush.Style == bsClear)) {
        QRect boite = QPolygon(QList<QPoint>(sommets.begin(), sommets.end())).boundingRect();
        if (HorsImage(boite))
            return;
        uchar* bits = m_image->bits();
        const qsizetype pas = m_image->bytesPerLine();
        const QRgb couleur = qRgb(GetRValue(Brush.Color), GetGValue(Brush.Color), GetBValue(Brush.Color));
        QRect zone = boite.intersected(m_image->rect());
        if (m_clip)
            zone = zone.intersected(m_rectClip);
        // A wide outline of the fill's colour in number (a ground plane's of
        // a million edges): its edges go under the fill, whose pixels are of
        // their colour, and under one another, passing at a look the bands
        // written already, as they would kept in number.
        if (m_enNombre && !m_dessous && Brush.Style == bsSolid && Pen.Style == psSolid && Pen.Width >= 2
            && Pen.Color == Brush.Color) {
            TCouverture& couverte = m_couverture;
            const QRect ecrite = ZoneEcrite();
            couverte.Preparer(ecrite);
            auto ecrire = [&](int y, int x0, int x1) {
                couverte.Remplir(y, x0, x1, [&](int ligne, int a, int b) {
                    auto* pixels = reinterpret_cast<QRgb*>(bits + pas * ligne);
                    std::fill(pixels + a, pixels + b, couleur);
                });
            };
            RemplirPairImpair(sommets, zone, ecrire);
            for (size_t i = 0; i < sommets.size() && couverte.Restants() > 0; ++i) {
                // A request to end the program gives the paint up, as the
                // shapes kept in number do.
                if (i % 4096 == 0 && InterruptionDemandee())
                    return;
                // Those that do not reach the picture (most of them at a
                // close zoom) cost a look.
                const QPoint a = sommets[i], b = sommets[(i + 1) % sommets.size()];
                if (a != b && Atteint(ecrite, a.x(), a.y(), b.x(), b.y(), int64_t{Pen.Width} + 1))
                    RemplirCapsule(a.x(), a.y(), b.x(), b.y(), Pen.Width / 2.0, ecrite, ecrire, couverte);
            }
            return;
        }
        if (Brush.Style == bsSolid)
            RemplirPairImpair(sommets, zone, [&](int y, int x0, int x1) {
                auto* ligne = reinterpret_cast<QRgb*>(bits + pas * y);
                std::fill(ligne + x0, ligne + x1, couleur);
            });
        if (Pen.Style != psSolid)
            return;
        // A thin outline goes straight into the picture: kept in number,
        // its hundred thousand edges across the view would each pay the
        // table of written pixels for pixels that are mostly its own.
        if (Pen.Width <= 1) {
            const QRgb trait = qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color));
            const QRect clip = ZoneEcrite();
            for (size_t i = 0; i < sommets.size(); ++i) {
                const QPoint a = sommets[i], b = sommets[(i + 1) % sommets.size()];
                LigneFine(*m_image, clip, a.x(), a.y(), b.x(), b.y(), [trait](QRgb& p) { p = trait; });
            }
            return;
        }
        for (size_t i = 0; i < sommets.size(); ++i) {
            const QPoint a = sommets[i], b = sommets[(i + 1) % sommets.size()];
            DoLine({a.x(), a.y()}, {b.x(), b.y()});
        }
        return;
    }
    QPolygon poly(static_cast<int>(sommets.size()));
    for (size_t i = 0; i < sommets.size(); ++i)
        poly[static_cast<int>(i)] = sommets[i];
    if (TraitTropLarge()) {
        // The union of its round-capped edges is the painter's round-joined
        // outline.
        std::vector<PieceTrait> pieces;
        const size_t aretes = ferme ? sommets.size() : sommets.size() - 1;
        for (size_t i = 0; i < aretes; ++i) {
            const QPoint a = sommets[i], b = sommets[(i + 1) % sommets.size()];
            if (a != b)
                pieces.push_back({PieceTrait::Genre::Ligne, double(a.x()), double(a.y()), double(b.x()), double(b.y())});
        }
        std::function<void(QPainter&)> fond;
        if (ferme && Brush.Style != bsClear)
            fond = [&poly](QPainter& p) { p.drawPolygon(poly, Qt::OddEvenFill); };
        TracerTraitLarge(pieces, poly.boundingRect(), fond);
        return;
    }
    Tracer(poly.boundingRect(), ferme ? Remplir::Oui : Remplir::Non, [&](QPainter& p) {
        if (ferme)
            p.drawPolygon(poly, Qt::OddEvenFill);
        else
            p.drawPolyline(poly);
    });
}

bool TCanvasQt::ContourEnNombre(const QRect& q, int32_t rx, int32_t ry)
{
    const bool arrondi = rx > 0 && ry > 0;
    if (!m_enNombre || !PochoirsPossibles() || Pen.Style != psSolid || Pen.Width < 2
        || !(Brush.Style == bsClear || (Brush.Style == bsSolid && !arrondi)) || q.width() < 2 || q.height() < 2)
        return false;
    // The painter's path runs from the top left corner of q to the one past
    // its bottom right pixel; a corner's axes are at most the sides.
    const double gauche = q.left(), haut = q.top(), droite = q.right() + 1.0, bas = q.bottom() + 1.0;
    const double ax = arrondi ? std::min(rx, q.width()) / 2.0 : 0, ay = arrondi ? std::min(ry, q.height()) / 2.0 : 0;
    // Elliptic corners, and a small rounded shape under a wide pen (whose
    // stroke folds over itself), stay the painter's.
    if (std::abs(ax - ay) > 0.5 || (arrondi && std::min(q.width(), q.height()) < 2 * Pen.Width))
        return false;
    const double e = Pen.Width / 2.0;
    const QRect zone = ZoneEcrite();
    const int y0 = std::max(zone.top(), static_cast<int>(std::floor(haut - e - 1)));
    const int y1 = std::min(zone.bottom(), static_cast<int>(std::ceil(bas + e + 1)));
    if (y0 > y1 || droite + e + 1 < zone.left() || gauche - e - 1 > zone.right())
        return true;
    ViderLot();
    uchar* bits = m_image->bits();
    const qsizetype pas = m_image->bytesPerLine();
    auto ecrire = [&](int y, double g, double d, QRgb couleur) {
        int x0, x1;
        PixelsDe(g, d, x0, x1);
        x0 = std::max(x0, zone.left());
        x1 = std::min(x1, zone.right() + 1);
        if (x0 < x1) {
            auto* ligne = reinterpret_cast<QRgb*>(bits + pas * y);
            std::fill(ligne + x0, ligne + x1, couleur);
        }
    };
    if (Brush.Style == bsSolid) {
        // The pixels whose centre lies within the path, under the outline.
        const QRgb fond = qRgb(GetRValue(Brush.Color), GetGValue(Brush.Color), GetBValue(Brush.Color));
        for (int y = y0; y <= y1; ++y)
            if (const double yc = CentreLigne(y); yc >= haut && yc < bas)
                ecrire(y, gauche, droite, fond);
    }
    const QRgb trait = qRgb(GetRValue(Pen.Color), GetGValue(Pen.Color), GetBValue(Pen.Color));
    // The sides are lines with round ends between the corners' ends (the
    // round joins of a square corner); a rounded corner is a quarter of the
    // ring between the ellipses of half axes (ax +- e, ay +- e), whole to
    // its centre where the pen is wider than the corner.
    const double cg = gauche + ax, cd = droite - ax, ch = haut + ay, cb = bas - ay;
    const double e2 = e * e;
    // The rows between the corners and the top and bottom sides: the two
    // sides' runs alone, the same on each row, worked out once.
    int xg0, xg1, xd0, xd1;
    PixelsDe(gauche - e, gauche + e, xg0, xg1);
    PixelsDe(droite - e, droite + e, xd0, xd1);
    xg1 = std::max(xg0, xg1);
    if (xd0 <= xg1) {
        xd0 = xg0;
        xg1 = xg0;
    }
    xg0 = std::max(xg0, zone.left());
    xg1 = std::min(xg1, zone.right() + 1);
    xd0 = std::max(xd0, zone.left());
    xd1 = std::min(xd1, zone.right() + 1);
    auto milieu = [&](int y) {
        const double yc = CentreLigne(y);
        return yc >= ch && yc <= cb && std::abs(yc - haut) > e && std::abs(yc - bas) > e;
    };
    // Those rows make one range, found from its ends.
    int m0 = std::max(y0, static_cast<int>(std::floor(std::max(ch, haut + e))) - 1);
    while (m0 <= y1 && !milieu(m0))
        ++m0;
    int m1 = std::min(y1, static_cast<int>(std::ceil(std::min(cb, bas - e))) + 1);
    while (m1 >= m0 && !milieu(m1))
        --m1;
    for (int y = y0; y <= y1; ++y) {
        if (y == m0) {
            // Sides off the zone (a drawing about the view) cost no row.
            if (xg0 < xg1 || xd0 < xd1)
                for (; y <= m1; ++y) {
                    auto* ligne = reinterpret_cast<QRgb*>(bits + pas * y);
                    if (xg0 < xg1)
                        std::fill(ligne + xg0, ligne + xg1, trait);
                    if (xd0 < xd1)
                        std::fill(ligne + xd0, ligne + xd1, trait);
                }
            else
                y = std::max(y, m1 + 1);
            if (y > y1)
                break;
        }
        const double yc = CentreLigne(y);
        std::array<std::pair<double, double>, 6> runs;
        size_t n = 0;
        // The top and bottom sides.
        for (const double bord : {haut, bas})
            if (const double v = yc - bord; v * v <= e2) {
                const double h = std::sqrt(e2 - v * v);
                runs[n++] = {cg - h, cd + h};
            }
        // The left and right sides, round at their ends.
        const double v = yc < ch ? yc - ch : yc > cb ? yc - cb : 0;
        if (v * v <= e2) {
            const double h = std::sqrt(e2 - v * v);
            runs[n++] = {gauche - h, gauche + h};
            runs[n++] = {droite - h, droite + h};
        }
        if (arrondi && v != 0) {
            const double ve = v / (ay + e);
            if (ve * ve <= 1) {
                const double ext = (ax + e) * std::sqrt(1 - ve * ve);
                const double vi = ay - e > 0 ? v / (ay - e) : 2;
                const double in = vi * vi < 1 ? (ax - e) * std::sqrt(1 - vi * vi) : 0;
                runs[n++] = {cg - ext, cg - in};
                runs[n++] = {cd + in, cd + ext};
            }
        }
        if (n == 0)
            continue;
        for (size_t i = 1; i < n; ++i)
            for (size_t j = i; j > 0 && runs[j].first < runs[j - 1].first; --j)
                std::swap(runs[j], runs[j - 1]);
        // Their union, run by run.
        double g = runs[0].first, d = runs[0].second;
        for (size_t i = 1; i < n; ++i) {
            if (runs[i].first <= d) {
                d = std::max(d, runs[i].second);
                continue;
            }
            ecrire(y, g, d, trait);
            g = runs[i].first;
            d = runs[i].second;
        }
        ecrire(y, g, d, trait);
    }
    return true;
}

void TCanvasQt::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b)
{
    const QRect q = RectFerme(l, t, r, b);
    if (PaveEnNombre(q) || ContourEnNombre(q, 0, 0) || PaveUni(q))
        return;
    ViderLot();
    if (TraitTropLarge()) {
        TracerTraitLarge(PiecesRectangle(q, 0, 0), q,
                         Brush.Style == bsClear ? std::function<void(QPainter&)>() : [&q](QPainter& p) { p.drawRect(q); });
        return;
    }
    if (Tamponner(Tampon::Rectangle, q, 0, 0))
        return;
    Tracer(q, Remplir::Oui, [&](QPainter& p) { p.drawRect(q); });
}

void TCanvasQt::FillRect(const TRectCanvas& r)
{
    ViderLot();
    if (Brush.Style == bsClear)
        return;
    const QRect q = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)).normalized();
    Preparer(*m_painter, Remplir::Oui);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_etat.reset();
    m_painter->fillRect(q, m_painter->brush());
}

void TCanvasQt::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b)
{
    const QRect q = RectFerme(l, t, r, b);
    if (ArrondiEnNombre(q, q.width() + 1, q.height() + 1))
        return;
    ViderLot();
    if (TraitTropLarge()) {
        // The ellipse of a rectangle runs through the middle of its edges.
        TracerTraitLarge({{PieceTrait::Genre::Anneau, q.left() + q.width() / 2.0, q.top() + q.height() / 2.0,
                           q.width() / 2.0, q.height() / 2.0}},
                         q, Brush.Style == bsClear ? std::function<void(QPainter&)>() : [&q](QPainter& p) { p.drawEllipse(q); });
        return;
    }
    if (Tamponner(Tampon::Ellipse, q, 0, 0))
        return;
    Tracer(q, Remplir::Oui, [&](QPainter& p) { p.drawEllipse(q); });
}

size_t TCanvasQt::HachageTampon::operator()(const CleTampon& c) const
{
    uint64_t h = c.forme * 0x9E3779B97F4A7C15ull ^ c.course * 0xC2B2AE3D27D4EB4Full ^ c.couleurs * 0x165667B19E3779F9ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

bool TCanvasQt::PochoirsPossibles() const
{
    if (!m_painterPropre || !m_image || Pen.Mode != pmCopy || !m_painter->worldTransform().isIdentity())
        return false;
    const QImage::Format f = m_image->format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

TCanvasQt::Pochoir TCanvasQt::FairePochoir(QImage image)
{
    Pochoir p;
    p.taille = image.size();
    const QImage& im = image;
    p.parTraits = im.format() == QImage::Format_ARGB32_Premultiplied;
    // A stamp is made for each text of a paint that draws thousands: its
    // pixels are read without a call each, its runs gathered in a buffer
    // kept from one stamp to the next and copied once at their count.
    thread_local std::vector<Trait> traits;
    traits.clear();
    const int largeur = im.width(), hauteur = im.height();
    int gauche = largeur, droite = 0, haut = hauteur, bas = 0;
    for (int y = 0; y < hauteur && p.parTraits; ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < largeur;) {
            // Mostly clear: its blank pixels skipped two at a time.
            while (x + 1 < largeur && (l[x] | l[x + 1]) == 0)
                x += 2;
            if (x >= largeur)
                break;
            const int a = qAlpha(l[x]);
            if (a == 0) {
                ++x;
                continue;
            }
            if (a != 255) {
                // A blended pixel: only the picture itself can say it.
                p.parTraits = false;
                break;
            }
            int fin = x + 1;
            while (fin < largeur && l[fin] == l[x]) ++fin;
            traits.push_back({y, x, fin - x, l[x]});
            gauche = std::min(gauche, x);
            droite = std::max(droite, fin);
            haut = std::min(haut, y);
            bas = y + 1;
            x = fin;
        }
    }
    if (p.parTraits) {
        p.traits.assign(traits.begin(), traits.end());
        if (!traits.empty())
            p.encre = QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
    } else {
        p.image = std::move(image);
    }
    return p;
}

void TCanvasQt::Poser(const Pochoir& p, QPoint coin)
{
    if (!p.parTraits) {
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_painter->drawImage(coin, p.image);
        return;
    }
    // Bounds as plain integers (right and bottom excluded): tens of thousands
    // of stamps a paint, each a few pixels.
    int gauche = 0, haut = 0, droite = m_image->width(), bas = m_image->height();
    if (m_clip) {
        gauche = std::max(gauche, m_rectClip.left());
        haut = std::max(haut, m_rectClip.top());
        droite = std::min(droite, m_rectClip.right() + 1);
        bas = std::min(bas, m_rectClip.bottom() + 1);
    }
    const int bl = coin.x(), bt = coin.y(), br = bl + p.taille.width(), bb = bt + p.taille.height();
    if (bl >= droite || br <= gauche || bt >= bas || bb <= haut || bl >= br || bt >= bb)
        return;
    // The raster painter draws straight into the picture's memory: writing
    // there between two of its calls is what it would have done.
    uchar* bits = m_image->bits();
    const qsizetype pas = m_image->bytesPerLine();
    if (bl >= gauche && bt >= haut && br <= droite && bb <= bas) {
        uchar* origine = bits + pas * bt + static_cast<qsizetype>(bl) * 4;
        for (const Trait& t : p.traits) {
            QRgb* l = reinterpret_cast<QRgb*>(origine + pas * t.y) + t.x;
            std::fill(l, l + t.n, t.couleur);
        }
        return;
    }
    RemplirTraitsCoupes(bits, pas, p.traits, coin, gauche, droite, haut, bas,
                        [](const Trait& t) { return t.couleur; });
}

void TCanvasQt::PoserOuGarder(const Pochoir& p, QPoint coin)
{
    if (PochoirEnNombre(p, coin))
        return;
    ViderLot();
    Poser(p, coin);
}

bool TCanvasQt::PochoirEnNombre(const Pochoir& p, QPoint coin)
{
    if (!m_enNombre || !p.parTraits)
        return false;
    if (!QRect(coin, p.taille).intersects(ZoneEcrite()))
        return true;
    // In a pass under, a stamp under what is written costs a look.
    if (m_dessous && !m_dessousRate) {
        const QRect encre = p.encre.translated(coin).intersected(m_couverture.Zone());
        if (encre.isEmpty() || m_couverture.Restants() == 0 || m_couverture.Rectangle(encre))
            return true;
    }
    if (m_traitsLot.size() + p.traits.size() > TraitsLotMax)
        RemplirLot();
    m_lot.push_back({static_cast<int32_t>(m_traitsLot.size()), static_cast<int32_t>(p.traits.size()), coin.x(),
                     coin.y(), 0, 0, Genre::Traits, static_cast<int32_t>(m_encresLot.size())});
    m_encresLot.push_back(p.encre.translated(coin));
    m_traitsLot.insert(m_traitsLot.end(), p.traits.begin(), p.traits.end());
    return true;
}

bool TCanvasQt::Tamponner(Tampon forme, const QRect& q, int rx, int ry)
{
    // Only where copying a stamp cannot differ: our own picture, plain copy
    // (or an inverted group's mask), no transformation, and no hatch or dash
    // that follows the device origin.
    const bool groupe = m_painterGroupe && m_image && Pen.Mode == pmNot && m_painter->worldTransform().isIdentity();
    if (!(groupe || PochoirsPossibles()) || (Pen.Style != psSolid && Pen.Style != psClear)
        || (Brush.Style != bsSolid && Brush.Style != bsClear))
        return false;
    // Tracks at a close zoom are long wide lines of a few runs again and
    // again (a grid's steps in four directions): their stamps may be larger.
    const bool grand = q.width() > 64 || q.height() > 64;
    if (grand && (forme != Tampon::Ligne || q.width() > 256 || q.height() > 256))
        return false;
    // Only the pixels a stamp covers count in an inverted group's mask, not
    // their colour; a stamp that keeps its picture is drawn in place instead.
    auto PoserDansGroupe = [this](const Pochoir& p, QPoint coin) {
        if (!p.parTraits)
            return false;
        QRect zone = m_image->rect();
        if (m_clip)
            zone = zone.intersected(m_rectClip);
        const QRect boite = QRect(coin, p.taille).intersected(zone);
        if (boite.isEmpty())
            return true;
        uchar* bits = m_masqueGroupe.bits();
        const qsizetype pas = m_masqueGroupe.bytesPerLine();
        RemplirTraitsCoupes(bits, pas, p.traits, coin, zone.left(), zone.right() + 1, zone.top(), zone.bottom() + 1,
                            [](const Trait&) { return 0xFFFFFFFFu; });
        m_zoneGroupe = m_zoneGroupe.united(boite);
        return true;
    };
    const int w = std::max(1, Pen.Width);
    const int marge = w + 2;
    const bool ligne = forme == Tampon::Ligne;
    // An arc, as a line, leaves the brush alone.
    const bool sansBrosse = ligne || forme == Tampon::Arc;
    if ((sansBrosse && Pen.Style == psClear) || w > 0xFFFF)
        return false;
    // Only at positive coordinates, as for texts: the painter rounds the
    // points of an outline toward zero, so a shape straddling the left or top
    // edge of the picture has other pixels than its shifted stamp.
    if (q.left() - marge < 0 || q.top() - marge < 0)
        return false;
    // A line leaves the brush alone: it is no part of its stamp.
    const CleTampon cle{static_cast<uint64_t>(forme) | static_cast<uint64_t>(q.width()) << 8
                            | static_cast<uint64_t>(q.height()) << 16 | static_cast<uint64_t>(Pen.Style) << 24
                            | static_cast<uint64_t>(sansBrosse ? 0 : Brush.Style) << 28 | static_cast<uint64_t>(w) << 32,
                        static_cast<uint64_t>(static_cast<uint32_t>(rx)) | static_cast<uint64_t>(static_cast<uint32_t>(ry)) << 32,
                        static_cast<uint64_t>(static_cast<uint32_t>(Pen.Color))
                            | static_cast<uint64_t>(static_cast<uint32_t>(sansBrosse ? 0 : Brush.Color)) << 32};
    for (const TamponRecent& r : m_recents)
        if (r.pochoir && r.cle == cle) {
            if (groupe)
                return PoserDansGroupe(*r.pochoir, QPoint(q.left() - marge, q.top() - marge));
            PoserOuGarder(*r.pochoir, QPoint(q.left() - marge, q.top() - marge));
            return true;
        }
    auto it = m_tampons.find(cle);
    if (it == m_tampons.end()) {
        // A large stamp costs more to make than one drawing: only for a run
        // seen before.
        if (grand && m_grandsVus.insert(cle).second) {
            if (m_grandsVus.size() > 8192)
                m_grandsVus.clear();
            return false;
        }
        if (m_tampons.size() >= 4096) {
            m_tampons.clear();
            m_recents.fill({});
        }
        QImage tampon(q.width() + 2 * marge, q.height() + 2 * marge, QImage::Format_ARGB32_Premultiplied);
        tampon.fill(Qt::transparent);
        {
            QPainter p(&tampon);
            p.setRenderHint(QPainter::Antialiasing, false);
            Preparer(p, sansBrosse ? Remplir::Non : Remplir::Oui);
            const QRect ici(marge, marge, q.width(), q.height());
            switch (forme) {
            case Tampon::Rectangle: p.drawRect(ici); break;
            case Tampon::Ellipse: p.drawEllipse(ici); break;
            case Tampon::Arrondi: p.drawRoundedRect(ici, rx / 2.0, ry / 2.0, Qt::AbsoluteSize); break;
            case Tampon::Arc: p.drawArc(ici, rx, ry); break;
            case Tampon::Secteur: p.drawPie(ici, rx, ry); break;
            case Tampon::Corde: p.drawChord(ici, rx, ry); break;
            case Tampon::Ligne: {
                const QPoint a(marge + (rx < 0 ? -rx : 0), marge + (ry < 0 ? -ry : 0));
                p.drawLine(a.x(), a.y(), a.x() + rx, a.y() + ry);
                break;
            }
            }
        }
        it = m_tampons.emplace(cle, FairePochoir(std::move(tampon))).first;
    }
    m_recents[m_prochainRecent] = {cle, &it->second};
    m_prochainRecent = (m_prochainRecent + 1) % m_recents.size();
    if (groupe)
        return PoserDansGroupe(it->second, QPoint(q.left() - marge, q.top() - marge));
    PoserOuGarder(it->second, QPoint(q.left() - marge, q.top() - marge));
    return true;
}


void TCanvasQt::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    const QRect q = RectFerme(l, t, r, b);
    if (ArrondiEnNombre(q, std::abs(cx), std::abs(cy)) || ContourEnNombre(q, std::abs(cx), std::abs(cy)))
        return;
    ViderLot();
    if (TraitTropLarge()) {
        const double rx = std::abs(cx) / 2.0, ry = std::abs(cy) / 2.0;
        TracerTraitLarge(PiecesRectangle(q, std::abs(cx), std::abs(cy)), q,
                         Brush.Style == bsClear ? std::function<void(QPainter&)>() : [&q, rx, ry](QPainter& p) {
                             p.drawRoundedRect(q, rx, ry, Qt::AbsoluteSize);
                         });
        return;
    }
    if (Tamponner(Tampon::Arrondi, q, std::abs(cx), std::abs(cy)))
        return;
    Tracer(q, Remplir::Oui, [&](QPainter& p) {
        p.drawRoundedRect(q, std::abs(cx) / 2.0, std::abs(cy) / 2.0, Qt::AbsoluteSize);
    });
}

void TCanvasQt::DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                      int32_t y2)
{
    const QRect q = RectFerme(l, t, r, b);
    const TArcEllipse a = CalculerArc(l, t, r, b, x1, y1, x2, y2);
    const int debut = static_cast<int>(std::lround(a.Debut * 16));
    const int etendue = static_cast<int>(std::lround(a.Etendue * 16));
    // Circles of a few pixels by the million: each stroked once on a stamp.
    const Tampon tampon = forme == TFormeArc::Arc ? Tampon::Arc : forme == TFormeArc::Pie ? Tampon::Secteur : Tampon::Corde;
    // In number, a shape off the picture leaves the shapes kept alone.
    if (m_enNombre && PochoirsPossibles()
        && !Atteint(ZoneEcrite(), q.left(), q.top(), q.right(), q.bottom(), std::max(1, Pen.Width) + int64_t{2}))
        return;
    // In number small circles too: a stamp's runs, kept with the shapes
    // (see Tamponner), take far more room than a circle, and a stamp is
    // refused across the top or left edge.
    if (forme == TFormeArc::Arc && (CercleEnNombre(q, etendue) || ArcEnNombre(q, debut, etendue)))
        return;
    if (TraitTropLarge()) {
        using G = PieceTrait::Genre;
        const double cx = q.left() + q.width() / 2.0, cy = q.top() + q.height() / 2.0;
        const double rx = q.width() / 2.0, ry = q.height() / 2.0;
        double d = debut / 16.0, et = etendue / 16.0;
        if (et < 0) {
            d += et;
            et = -et;
        }
        std::vector<PieceTrait> pieces;
        if (et >= 360)
            pieces.push_back({G::Anneau, cx, cy, rx, ry});
        else
            pieces.push_back({G::Arc, cx, cy, rx, ry, d, et});
        constexpr double Degre = std::numbers::pi / 180;
        const double x0 = cx + rx * std::cos(d * Degre), y0 = cy - ry * std::sin(d * Degre);
        const double x1 = cx + rx * std::cos((d + et) * Degre), y1 = cy - ry * std::sin((d + et) * Degre);
        if (forme == TFormeArc::Pie) {
            pieces.push_back({G::Ligne, cx, cy, x0, y0});
            pieces.push_back({G::Ligne, cx, cy, x1, y1});
        } else if (forme == TFormeArc::Chord) {
            pieces.push_back({G::Ligne, x0, y0, x1, y1});
        }
        std::function<void(QPainter&)> fond;
        if (forme != TFormeArc::Arc && Brush.Style != bsClear)
            fond = [&](QPainter& p) {
                if (forme == TFormeArc::Pie)
                    p.drawPie(q, debut, etendue);
                else
                    p.drawChord(q, debut, etendue);
            };
        TracerTraitLarge(pieces, q, fond);
        return;
    }
    if (Tamponner(tampon, q, debut, etendue))
        return;
    ViderLot();
    Tracer(q, forme == TFormeArc::Arc ? Remplir::Non : Remplir::Oui, [&](QPainter& p) {
        switch (forme) {
        case TFormeArc::Arc: p.drawArc(q, debut, etendue); break;
        case TFormeArc::Pie: p.drawPie(q, debut, etendue); break;
        case TFormeArc::Chord: p.drawChord(q, debut, etendue); break;
        }
    });
}

namespace {
std::atomic<uint64_t> misesEnPage{0};
std::atomic<uint64_t> policesFaites{0};
std::atomic<uint64_t> policesChargees{0};
std::atomic<uint64_t> traces{0};
std::atomic<uint64_t> glyphesPeints{0};
std::atomic<uint64_t> pixelsPochoirs{0};
} // namespace

QFont TCanvasQt::PoliceQt() const
{
    QFont f(QString::fromStdString(FamillePolice(Font.Name)));
    // Text is drawn without smoothing so that erasing it in the background
    // colour leaves nothing, and its pixels have exactly the font colour.
    f.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setBold(Font.Style & fsBold);
    f.setItalic(Font.Style & fsItalic);
    f.setUnderline(Font.Style & fsUnderline);
    f.setStrikeOut(Font.Style & fsStrikeOut);
    const QPaintDevice* d = m_painter->device();
    const double dpi = d && d->logicalDpiY() > 0 ? d->logicalDpiY() : 96.0;
    f.setPointSizeF(EmPixels(f) * 72.0 / dpi);
    return f;
}

double TCanvasQt::EmPixels(const QFont& f) const
{
    const double em = Font.Height < 0 ? -static_cast<double>(Font.Height) : Font.Height / RapportCellule(f);
    return std::max(em, 1.0);
}

TCanvasQt::FamilleReference& TCanvasQt::FamilleDeReference(const std::string& famille, bool varnosti,
                                                             const QFont& police)
{
    // Families are those of the system, each in four styles at most: the
    // table stays small whatever names the documents give.
    const auto cle = std::tuple{famille, varnosti, static_cast<uint8_t>(Font.Style & (fsBold | fsItalic))};
    TablesReference& tables = References();
    const std::lock_guard verrou(tables.verrou);
    auto it = tables.familles.find(cle);
    if (it == tables.familles.end()) {
        QFont f = police;
        f.setPixelSize(TailleReference);
        // Unhinted, its advances are the design's to a 64th of a pixel, and
        // scale to every size.
        f.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF m(f);
        it = tables.familles.emplace(cle, FamilleReference{f, m.ascent(), m.descent(), {}, {}, {}, {}}).first;
        QFont u = f;
        u.setPixelSize(UnitesReference);
        // TrueType outlines (a "loca" table beside them): the engine scales
        // their metrics in 1/64 pixel and rounds that to whole pixels.
        if (!QRawFont::fromFont(u).fontTable("loca").isEmpty()) {
            const QFontMetricsF mu(u);
            it->second.unites = std::pair{mu.ascent(), mu.descent()};
        }
    }
    return it->second;
}

bool TCanvasQt::MetriquesParUnites(const FamilleReference& f, double em, int& ascent, int& descent,
                                   qreal& ligneDeBase) const
{
    if (!f.unites)
        return false;
    const double pixels = PixelsDuMoteur(em);
    auto enSoixanteQuatriemes = [pixels](double unites) { return std::round(unites * pixels / UnitesReference * 64); };
    const double a = enSoixanteQuatriemes(f.unites->first), b = enSoixanteQuatriemes(f.unites->second);
    ascent = static_cast<int>(std::floor((a + 32) / 64));
    descent = static_cast<int>(std::floor((b + 32) / 64));
    ligneDeBase = a / 64;
    return true;
}

double TCanvasQt::PixelsDuMoteur(double em) const
{
    // The point size the font is asked in, back to pixels to a hundredth,
    // rounded to a whole pixel, as the font asks its engine.
    const QPaintDevice* d = m_painter->device();
    const double dpi = d && d->logicalDpiY() > 0 ? d->logicalDpiY() : 96.0;
    const double points = em * 72.0 / dpi;
    return std::round(std::floor((points * dpi * 100 + 36) / 72) / 100);
}

TCanvasQt::TablesReference& TCanvasQt::References()
{
    static TablesReference tables;
    return tables;
}

std::vector<QRawFont> TCanvasQt::FacesDeReference(const FamilleReference& f)
{
    const std::lock_guard verrou(References().verrou);
    return f.faces;
}

bool TCanvasQt::ParReference(const PoliceMesuree& p, std::string_view texte) const
{
    if (!p.reference || texte.empty() || (texte.size() <= LongueurReference && p.em <= TailleGeante))
        return false;
    // Control characters (a tab) are laid out by the painter's own rules.
    return std::none_of(texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::shared_ptr<const TCanvasQt::MiseEnPageReference>
TCanvasQt::MiseEnPageDeReference(FamilleReference& f, const std::string& texte, const QString& s)
{
    TablesReference& tables = References();
    const std::lock_guard verrou(tables.verrou);
    if (auto it = f.textes.find(texte); it != f.textes.end())
        return it->second;
    // The layouts kept lately, and those kept before them: a document's
    // texts stay laid out through every zoom, within a bound of glyphs.
    auto faireDePlace = [&tables](size_t glyphes) {
        if (tables.glyphes + glyphes > GlyphesReferenceMax) {
            for (auto& [cle, famille] : tables.familles) {
                famille.anciens = std::move(famille.textes);
                famille.textes = TableReferences();
            }
            tables.glyphes = 0;
        }
        tables.glyphes += glyphes;
    };
    if (auto it = f.anciens.find(texte); it != f.anciens.end()) {
        // Moved whole, out of the table first: making room may replace it.
        auto noeud = f.anciens.extract(it);
        faireDePlace(noeud.mapped()->glyphes.size());
        return f.textes.insert(std::move(noeud)).position->second;
    }
    auto m = std::make_shared<MiseEnPageReference>();
    if (!PoserLigne(s, f.police, nullptr, f.faces, m->glyphes, m->largeur))
        return nullptr;
    m->faces = f.faces.size();
    faireDePlace(m->glyphes.size());
    return f.textes.emplace(texte, std::move(m)).first->second;
}

uint64_t TCanvasQt::TextesMisEnPage() { return misesEnPage.load(std::memory_order_relaxed); }
uint64_t TCanvasQt::PolicesFaites() { return policesFaites.load(std::memory_order_relaxed); }
uint64_t TCanvasQt::PolicesChargees() { return policesChargees.load(std::memory_order_relaxed); }

uint64_t TCanvasQt::TextesTraces() { return traces.load(std::memory_order_relaxed); }
uint64_t TCanvasQt::GlyphesPeints() { return glyphesPeints.load(std::memory_order_relaxed); }
uint64_t TCanvasQt::PixelsPochoirs() { return pixelsPochoirs.load(std::memory_order_relaxed); }

TCanvasQt::PoliceMesuree& TCanvasQt::PoliceCourante()
{
    const QPaintDevice* d = m_painter->device();
    const int dpi = d ? d->logicalDpiY() : 0;
    if (m_police && std::get<2>(m_clePolice) == Font.Height && std::get<3>(m_clePolice) == Font.Style
        && std::get<4>(m_clePolice) == dpi && m_nomPolice == Font.Name)
        return *m_police;
    auto famille = m_familles.find(Font.Name);
    if (famille == m_familles.end()) {
        if (m_familles.size() >= 4096)
            m_familles.clear();
        famille = m_familles
                      .emplace(Font.Name, std::pair{FamillePolice(Font.Name), EstPoliceVarnosti(Font.Name)})
                      .first;
    }
    m_nomPolice = Font.Name;
    m_clePolice = ClePolice{famille->second.first, famille->second.second, Font.Height, Font.Style, dpi};
    auto it = m_polices.find(m_clePolice);
    if (it == m_polices.end()) {
        // A document of thousands of fonts and heights draws them in no
        // order: each must be made once, not again at each text once a few
        // hundred others came between. The fonts used lately are kept, and
        // those used before them: when the first are many, they take the
        // place of the others, so that the fonts of a paint stay however
        // many they are, while those of a former zoom are let go.
        auto faireDePlace = [this] {
            if (m_polices.size() < PolicesGeneration)
                return;
            m_policesAnciennes = std::move(m_polices);
            m_polices = {};
        };
        if (auto ancienne = m_policesAnciennes.find(m_clePolice); ancienne != m_policesAnciennes.end()) {
            // Moved whole: its measures keep their place in memory.
            auto noeud = m_policesAnciennes.extract(ancienne);
            faireDePlace();
            m_police = &m_polices.insert(std::move(noeud)).position->second;
            return *m_police;
        }
        faireDePlace();
        policesFaites.fetch_add(1, std::memory_order_relaxed);
        QFont f = PoliceQt();
        QFontMetrics fm(f, m_painter->device());
        int asc = 0, desc = 0;
        qreal ligneDeBase = 0;
        const double em = EmPixels(f);
        FamilleReference* reference = nullptr;
        bool mesuree = false;
        if (em > TailleReference && !(Font.Style & (fsUnderline | fsStrikeOut))) {
            reference = &FamilleDeReference(famille->second.first, famille->second.second, f);
            if (em > TailleGeante) {
                // The engine's own metrics have wrapped round (and past
                // 65,535 pixels are a box's): the reference's, scaled.
                const double k = em / TailleReference;
                asc = static_cast<int>(std::min(std::lround(reference->ascent * k), long{1} << 30));
                desc = static_cast<int>(std::min(std::lround(reference->descent * k), long{1} << 30));
                ligneDeBase = reference->ascent * k;
                mesuree = true;
            } else {
                // A font made for a long name at a deep zoom is laid out and
                // drawn from its family's reference: loading its own engine
                // only for its metrics would cost, past a few hundred fonts,
                // Qt's walk over every font it keeps at each new one.
                mesuree = MetriquesParUnites(*reference, em, asc, desc, ligneDeBase);
            }
        }
        if (!mesuree) {
            policesChargees.fetch_add(1, std::memory_order_relaxed);
            asc = fm.ascent();
            desc = fm.descent();
            ligneDeBase = QFontMetricsF(f, m_painter->device()).ascent();
        }
        it = m_polices
                 .emplace(m_clePolice, PoliceMesuree{f, fm, asc, desc, ligneDeBase, Chiffres::AVerifier, {}, {}, {},
                                                     {}, 0, {}, {}, {}, {}, em, reference, {}, {}, 0})
                 .first;
        if (reference)
            // As the engine tells it for a font past the glyphs Qt keeps
            // rendered (a pixel size of 64 and more): without loading it.
            it->second.glyphesTraces = !GlyphesGeants(it->second);
    }
    m_police = &it->second;
    return *m_police;
}

bool TCanvasQt::ChiffresParTable(PoliceMesuree& p)
{
    // Each digit laid out alone in this font, and the pairs from its
    // family's table, told once for every size: ten layouts, not the
    // hundred and ten of every pair at each size.
    TableDe(p);
    std::array<int64_t, 10> avances{};
    for (int i = 0; i < 10; ++i) {
        const CaracterePose& pose = CaractereDe(p, static_cast<char16_t>('0' + i));
        if (pose.etat != Pose::Faite)
            return false;
        avances[i] = pose.avance;
    }
    for (char16_t a = '0'; a <= '9'; ++a)
        for (char16_t b = '0'; b <= '9'; ++b)
            if (Crenage(p, a, b) != 0)
                return false;
    p.avancesChiffres = avances;
    return true;
}

int TCanvasQt::LargeurParAvances(PoliceMesuree& p, std::string_view texte)
{
    if (texte.empty())
        return -1;
    for (const char c : texte)
        if (c < '0' || c > '9')
            return -1;
    if (p.chiffres == Chiffres::AVerifier && ChiffresParTable(p))
        p.chiffres = Chiffres::Additifs;
    else if (p.chiffres == Chiffres::AVerifier && p.table && p.table->pixels)
        // Digits kerned at this size: measured from the table, pairs and all,
        // without a layout at this size.
        p.chiffres = Chiffres::Formes;
    if (p.chiffres == Chiffres::AVerifier) {
        // The layout's own widths, exact in its 1/64 pixel: each digit alone,
        // then every pair, which would show a kerning or a ligature.
        const QFontMetricsF f(p.police, m_painter->device());
        auto avance = [&f](const QString& s) {
            misesEnPage.fetch_add(1, std::memory_order_relaxed);
            return static_cast<int64_t>(std::llround(f.horizontalAdvance(s) * 64));
        };
        for (int i = 0; i < 10; ++i)
            p.avancesChiffres[i] = avance(QString(QChar('0' + i)));
        p.chiffres = Chiffres::Additifs;
        for (int i = 0; i < 10 && p.chiffres == Chiffres::Additifs; ++i)
            for (int j = 0; j < 10; ++j)
                if (avance(QString(QChar('0' + i)) + QChar('0' + j)) != p.avancesChiffres[i] + p.avancesChiffres[j]) {
                    p.chiffres = Chiffres::Formes;
                    break;
                }
    }
    if (p.chiffres != Chiffres::Additifs)
        return -1;
    int64_t somme = 0;
    for (const char c : texte)
        somme += p.avancesChiffres[c - '0'];
    // Rounded as the layout rounds its total.
    return static_cast<int>((somme + 32) >> 6);
}

TCanvasQt::TexteMesure& TCanvasQt::Mesurer(PoliceMesuree& p, const std::string& texte)
{
    for (const auto& [cle, mesure] : p.recents)
        if (mesure && cle == texte)
            return *mesure;
    auto retenir = [&p, &texte](TexteMesure& m) -> TexteMesure& {
        p.recents[p.prochainRecent] = {texte, &m};
        p.prochainRecent = (p.prochainRecent + 1) % p.recents.size();
        return m;
    };
    auto it = p.textes.find(texte);
    if (it != p.textes.end())
        return retenir(it->second);
    // Texts seen once (a long list of different ones) must not grow it forever.
    constexpr size_t Generation = 4096;
    auto faireDePlace = [this, &p] {
        // The fonts kept are many (a drawing of many sizes): their texts
        // together are bounded too, the fonts themselves kept.
        if (++m_textesGardes > TextesGardesMax) {
            for (auto* polices : {&m_polices, &m_policesAnciennes})
                for (auto& [cle, autre] : *polices) {
                    autre.textes = TableTextes();
                    autre.anciens = TableTextes();
                    autre.recents.fill({});
                }
            m_textesGardes = 1;
            return;
        }
        if (p.textes.size() < Generation)
            return;
        p.anciens = std::move(p.textes);
        p.textes = TableTextes();
        p.recents.fill({});
    };
    if (auto ancien = p.anciens.find(texte); ancien != p.anciens.end()) {
        // Moved whole: the measure keeps its place in memory.
        auto noeud = p.anciens.extract(ancien);
        faireDePlace();
        return retenir(p.textes.insert(std::move(noeud)).position->second);
    }
    faireDePlace();
    QString s = QString::fromStdString(TexteAffiche(Font.Name, texte));
    if (ParReference(p, texte))
        if (auto reference = MiseEnPageDeReference(*p.reference, texte, s)) {
            const double w = std::min(reference->largeur * p.em / TailleReference, double{1 << 30});
            return retenir(p.textes
                               .emplace(texte, TexteMesure{std::move(s), static_cast<int>(std::lround(w)), std::nullopt,
                                                           {}, false, std::nullopt, std::move(reference)})
                               .first->second);
        }
    int w = LargeurParAvances(p, texte);
    if (w < 0 && !PoserParTable(p, s, nullptr, w)) {
        misesEnPage.fetch_add(1, std::memory_order_relaxed);
        w = p.metriques.horizontalAdvance(s);
    }
    return retenir(p.textes.emplace(texte, TexteMesure{std::move(s), w, std::nullopt, {}, false, std::nullopt, nullptr}).first->second);
}

const QStaticText& TCanvasQt::Statique(const PoliceMesuree& p, TexteMesure& m) const
{
    if (!m.statique) {
        misesEnPage.fetch_add(1, std::memory_order_relaxed);
        QStaticText st(m.texte);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), p.police);
        m.statique = std::move(st);
    }
    return *m.statique;
}

QImage TCanvasQt::PochoirVide(int w, int h) const
{
    pixelsPochoirs.fetch_add(static_cast<uint64_t>(std::max(w, 0)) * static_cast<uint64_t>(std::max(h, 0)),
                             std::memory_order_relaxed);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(m_image->dotsPerMeterX());
    image.setDotsPerMeterY(m_image->dotsPerMeterY());
    image.fill(Qt::transparent);
    return image;
}

void TCanvasQt::PreparerPochoir(QPainter& q, TColor couleur)
{
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setRenderHint(QPainter::TextAntialiasing, false);
    q.setPen(PenTexte(couleur));
}

bool TCanvasQt::GlyphesGeants(const PoliceMesuree& p) const
{
    // Told by the height asked for as well as by the font's metrics: past a
    // few ten thousand pixels the font engine's own metrics wrap round (a
    // cell of -10,693 pixels), and a glyph's picture would be as large as
    // the glyph however little of it shows.
    const int64_t cellule = std::abs(static_cast<int64_t>(Font.Height)) * (Font.Height < 0 ? 2 : 1);
    return cellule > CelluleGlypheMax || p.ascent <= 0 || p.descent < 0 || p.ascent + p.descent > CelluleGlypheMax;
}

bool TCanvasQt::PoserLigne(const QString& texte, const QFont& police, const QPaintDevice* device,
                           std::vector<QRawFont>& faces, std::vector<GlyphePose>& glyphes, double& avance)
{
    misesEnPage.fetch_add(1, std::memory_order_relaxed);
    QTextLayout mise(texte, police, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    mise.setTextOption(option);
    mise.beginLayout();
    const QTextLine ligne = mise.createLine();
    mise.endLayout();
    if (!ligne.isValid())
        return false;
    avance = ligne.horizontalAdvance();
    // Its positions are from the line's top, whose baseline is its ascent below.
    const double base = ligne.y() + ligne.ascent();
    for (const QGlyphRun& run : mise.glyphRuns()) {
        const QRawFont face = run.rawFont();
        auto f = std::find(faces.begin(), faces.end(), face);
        if (f == faces.end()) {
            if (faces.size() >= 64)
                return false;
            faces.push_back(face);
            f = faces.end() - 1;
        }
        const auto indices = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < indices.size() && i < positions.size(); ++i)
            glyphes.push_back({static_cast<uint32_t>(f - faces.begin()), indices[i],
                               static_cast<float>(positions[i].x()), static_cast<float>(positions[i].y() - base)});
    }
    return true;
}

bool TCanvasQt::PoserGlyphes(PoliceMesuree& p, TexteMesure& m)
{
    if (m.glyphes)
        return true;
    // Control characters (a tab) are laid out by the painter's own rules.
    for (const QChar c : m.texte)
        if (c.unicode() < 0x20)
            return false;
    std::vector<GlyphePose> glyphes;
    int largeur = 0;
    if (!PoserParTable(p, m.texte, &glyphes, largeur)) {
        glyphes.clear();
        double avance = 0;
        if (!PoserLigne(m.texte, p.police, m_painter->device(), p.facesGlyphes, glyphes, avance))
            return false;
    }
    m.glyphes = std::move(glyphes);
    return true;
}

void TCanvasQt::PoserSeul(const QFont& police, const QPaintDevice* device, std::vector<QRawFont>& faces, char16_t c,
                          CaracterePose& pose)
{
    std::vector<GlyphePose> glyphes;
    double avance = 0;
    if (!PoserLigne(QString(QChar(c)), police, device, faces, glyphes, avance) || glyphes.size() != 1
        || glyphes[0].x != 0) {
        pose.etat = Pose::Refusee;
        return;
    }
    pose = {glyphes[0].face, glyphes[0].glyphe, static_cast<int32_t>(std::llround(avance * 64)), glyphes[0].y,
            Pose::Faite};
}

TCanvasQt::PairesFamille& TCanvasQt::PairesDeFamille(const PoliceMesuree& p)
{
    // Families are those of the system, each in four styles at most.
    thread_local std::map<std::tuple<std::string, bool, uint8_t>, PairesFamille> familles;
    const auto cle = std::tuple{std::get<0>(m_clePolice), std::get<1>(m_clePolice),
                                static_cast<uint8_t>(std::get<3>(m_clePolice) & (fsBold | fsItalic))};
    auto it = familles.find(cle);
    if (it == familles.end()) {
        it = familles.emplace(cle, PairesFamille{}).first;
        QFont f = p.police;
        f.setUnderline(false);
        f.setStrikeOut(false);
        // A font unit of the usual 2,048 to the em is a pixel: any kerning shows.
        f.setPixelSize(2048);
        f.setHintingPreference(QFont::PreferNoHinting);
        it->second.police = f;
    }
    return it->second;
}

TCanvasQt::TableCaracteres& TCanvasQt::TableDe(PoliceMesuree& p)
{
    if (!p.table) {
        p.table = std::make_shared<TableCaracteres>();
        p.table->famille = &PairesDeFamille(p);
        p.table->pixels = PixelsALEchelle(p);
    }
    return *p.table;
}

const QRawFont& TCanvasQt::EchelleDe(TableCaracteres& t)
{
    if (!t.echelle.isValid()) {
        t.echelle = t.famille->modele;
        t.echelle.setPixelSize(t.pixels);
    }
    return t.echelle;
}

const TCanvasQt::CaracterePose& TCanvasQt::CaractereDe(PoliceMesuree& p, char16_t c)
{
    TableCaracteres& t = *p.table;
    CaracterePose& pose = t.caracteres[c - PremierCaractere];
    if (pose.etat == Pose::AFaire) {
        if (t.pixels)
            pose = CaractereALEchelle(*t.famille, EchelleDe(t), c);
        else
            PoserSeul(p.police, m_painter->device(), p.facesGlyphes, c, pose);
    }
    return pose;
}

TCanvasQt::CaracterePose TCanvasQt::CaractereALEchelle(PairesFamille& f, const QRawFont& echelle, char16_t c)
{
    CaracterePose& seul = f.seuls[c - PremierCaractere];
    if (seul.etat == Pose::AFaire)
        PoserSeul(f.police, nullptr, f.faces, c, seul);
    // The glyph the family lays out, where it is the font's own (not one of
    // another face the family falls back to), and its advance as the
    // font's engine at that size gives it: its hinting may move it.
    if (seul.etat != Pose::Faite || seul.y != 0 || seul.glyphe == 0
        || echelle.glyphIndexesForString(QString(QChar(c))) != QList<quint32>{seul.glyphe})
        return {0, 0, 0, 0, Pose::Refusee};
    QPointF avance;
    const quint32 glyphe = seul.glyphe;
    if (!echelle.advancesForGlyphIndexes(&glyphe, &avance, 1))
        return {0, 0, 0, 0, Pose::Refusee};
    return {seul.face, seul.glyphe, static_cast<int32_t>(std::llround(avance.x() * 64)), 0, Pose::Faite};
}

int32_t TCanvasQt::CrenageALEchelle(int32_t unites, int32_t pixels)
{
    // As the shaper scales font units (2,048 to the em) to its 64ths of a
    // pixel, rounded halves up; then to the whole pixel the hinted layout
    // puts its glyphs at.
    const int64_t crenage = (int64_t{unites} * pixels * 2048 + 32768) >> 16;
    return static_cast<int32_t>(((crenage + 32) >> 6) << 6);
}

bool TCanvasQt::PoserPaire(char16_t a, char16_t b, const QFont& police, const QPaintDevice* device,
                           std::vector<QRawFont>& faces, const CaracterePose& pa, const CaracterePose& pb,
                           int32_t& crenage)
{
    // Whether the layout of the pair is its two glyphs, the second at the
    // first one's advance, and its advance theirs; the shift of the second
    // (its kerning) told apart.
    std::vector<GlyphePose> g;
    double avance = 0;
    const QString texte = QString(QChar(a)) + QChar(b);
    if (!PoserLigne(texte, police, device, faces, g, avance) || g.size() != 2 || g[0].face != pa.face
        || g[0].glyphe != pa.glyphe || g[1].face != pb.face || g[1].glyphe != pb.glyphe || g[0].x != 0
        || g[0].y != pa.y || g[1].y != pb.y)
        return false;
    const int64_t second = std::llround(g[1].x * 64.0);
    crenage = static_cast<int32_t>(second - pa.avance);
    return std::llround(avance * 64) == second + pb.avance;
}

int32_t TCanvasQt::CrenageDeFamille(PairesFamille& f, char16_t a, char16_t b)
{
    Pose& paire = f.paires[size_t(a - PremierCaractere) * Caracteres + size_t(b - PremierCaractere)];
    const uint32_t cle = uint32_t{a} << 16 | b;
    if (paire == Pose::AFaire) {
        CaracterePose& pa = f.seuls[a - PremierCaractere];
        CaracterePose& pb = f.seuls[b - PremierCaractere];
        if (pa.etat == Pose::AFaire)
            PoserSeul(f.police, nullptr, f.faces, a, pa);
        if (pb.etat == Pose::AFaire)
            PoserSeul(f.police, nullptr, f.faces, b, pb);
        int32_t crenage = 0;
        const bool posee = pa.etat == Pose::Faite && pb.etat == Pose::Faite
                           && PoserPaire(a, b, f.police, nullptr, f.faces, pa, pb, crenage);
        paire = posee && crenage == 0 ? Pose::Faite : Pose::Refusee;
        if (posee && crenage != 0)
            f.crenages.emplace(cle, crenage % 64 == 0 ? crenage / 64 : CrenageRefuse);
    }
    if (paire == Pose::Faite)
        return 0;
    const auto it = f.crenages.find(cle);
    return it == f.crenages.end() ? CrenageRefuse : it->second;
}

int32_t TCanvasQt::Crenage(PoliceMesuree& p, char16_t a, char16_t b)
{
    TableCaracteres& t = *p.table;
    const int32_t famille = CrenageDeFamille(*t.famille, a, b);
    if (famille == 0)
        return 0;
    if (t.pixels)
        return famille == CrenageRefuse ? CrenageRefuse : CrenageALEchelle(famille, t.pixels);
    const uint32_t cle = uint32_t{a} << 16 | b;
    auto it = t.crenages.find(cle);
    if (it == t.crenages.end()) {
        int32_t crenage = 0;
        if (!PoserPaire(a, b, p.police, m_painter->device(), p.facesGlyphes, t.caracteres[a - PremierCaractere],
                        t.caracteres[b - PremierCaractere], crenage))
            crenage = CrenageRefuse;
        it = t.crenages.emplace(cle, crenage).first;
    }
    return it->second;
}

int32_t TCanvasQt::PixelsALEchelle(PoliceMesuree& p)
{
    if (Font.Style & (fsUnderline | fsStrikeOut))
        return 0;
    const double pixels = PixelsDuMoteur(p.em);
    if (pixels < 1 || pixels > TailleGeante)
        return 0;
    PairesFamille& f = PairesDeFamille(p);
    if (!f.aLEchelle) {
        f.aLEchelle = false;
        const QRawFont face = QRawFont::fromFont(f.police);
        if (face.unitsPerEm() == UnitesReference && !face.fontTable("loca").isEmpty()) {
            // The font at one size, whose engine is copied at every other.
            constexpr int32_t taille = TailleReference * 3 / 2 + 1;
            QFont police = p.police;
            police.setPixelSize(taille);
            f.modele = QRawFont::fromFont(police);
            // Told once against the layout, at a size of the hinting's own
            // and at one past the reference, on kerned pairs and digits: a
            // system whose shaper or hinting places glyphs otherwise keeps
            // laying out at each size.
            const QString essai = QStringLiteral("AVATAR Wa To LT 0123456789 Yo.");
            bool egal = f.modele.isValid();
            for (const int32_t essaiTaille : {11, taille}) {
                police.setPixelSize(essaiTaille);
                QRawFont echelle = f.modele;
                echelle.setPixelSize(essaiTaille);
                std::vector<QRawFont> faces;
                std::vector<GlyphePose> glyphes;
                double avance = 0;
                const QRawFont propre = QRawFont::fromFont(police);
                egal = egal && PoserLigne(essai, police, m_painter->device(), faces, glyphes, avance)
                       && glyphes.size() == static_cast<size_t>(essai.size());
                int64_t x = 0;
                for (qsizetype i = 0; egal && i < essai.size(); ++i) {
                    const char16_t c = essai[i].unicode();
                    if (i > 0) {
                        const int32_t crenage = CrenageDeFamille(f, essai[i - 1].unicode(), c);
                        egal = crenage != CrenageRefuse;
                        x += crenage == 0 ? 0 : CrenageALEchelle(crenage, essaiTaille);
                    }
                    const CaracterePose pose = CaractereALEchelle(f, echelle, c);
                    egal = egal && pose.etat == Pose::Faite && glyphes[i].glyphe == pose.glyphe
                           && faces[glyphes[i].face] == propre
                           && std::llround(glyphes[i].x * 64.0) == x && glyphes[i].y == 0;
                    x += pose.avance;
                }
                egal = egal && std::llround(avance * 64) == x;
            }
            f.aLEchelle = egal;
        }
    }
    return *f.aLEchelle ? static_cast<int32_t>(pixels) : 0;
}

bool TCanvasQt::PoserParTable(PoliceMesuree& p, const QString& texte, std::vector<GlyphePose>* glyphes, int& largeur)
{
    if (texte.isEmpty())
        return false;
    for (const QChar c : texte)
        if (c.unicode() < PremierCaractere || c.unicode() >= PremierCaractere + Caracteres)
            return false;
    if (!p.table) {
        if (p.textesPoses < TextesAvantTable && !PixelsALEchelle(p)) {
            ++p.textesPoses;
            return false;
        }
        TableDe(p);
    }
    // Glyphs told from the family are the font's own face's (see
    // CaractereALEchelle), drawn from it at this size.
    uint32_t propre = 0;
    if (glyphes && p.table->pixels) {
        const QRawFont& face = EchelleDe(*p.table);
        auto f = std::find(p.facesGlyphes.begin(), p.facesGlyphes.end(), face);
        if (f == p.facesGlyphes.end()) {
            if (!face.isValid() || p.facesGlyphes.size() >= 64)
                return false;
            p.facesGlyphes.push_back(face);
            f = p.facesGlyphes.end() - 1;
        }
        propre = static_cast<uint32_t>(f - p.facesGlyphes.begin());
    }
    int64_t x = 0;
    char16_t avant = 0;
    for (const QChar q : texte) {
        const char16_t c = q.unicode();
        const CaracterePose& pose = CaractereDe(p, c);
        if (pose.etat != Pose::Faite)
            return false;
        if (avant) {
            const int32_t crenage = Crenage(p, avant, c);
            if (crenage == CrenageRefuse)
                return false;
            x += crenage;
        }
        if (glyphes)
            glyphes->push_back({p.table->pixels ? propre : pose.face, pose.glyphe, static_cast<float>(x / 64.0), pose.y});
        x += pose.avance;
        avant = c;
    }
    if (x < 0 || x > (int64_t{1} << 36))
        return false;
    // Rounded as the layout rounds its total.
    largeur = static_cast<int>((x + 32) >> 6);
    return true;
}

bool TCanvasQt::GlyphesPeintsDansVue(PoliceMesuree& p, TexteMesure& m, int32_t x, int32_t y, int dx, int dy)
{
    // A reference layout is drawn so on any device, with its background;
    // the others on our own picture only.
    const bool reference = m.reference != nullptr;
    if (!reference
        && (!m_image || !m_painter->worldTransform().isIdentity() || FondOpaque()
            || (Font.Style & (fsUnderline | fsStrikeOut)) || m.texte.isEmpty() || !PoserGlyphes(p, m)))
        return false;
    const std::vector<GlyphePose>& glyphes = reference ? m.reference->glyphes : *m.glyphes;
    const std::vector<QRawFont> faces = reference ? FacesDeReference(*p.reference) : p.facesGlyphes;
    // A reference layout's positions are in pixels of its size.
    const double k = reference ? p.em / TailleReference : 1.0;
    // A glyph lies within twice its cell of its pen position, whatever its
    // turn: the painter fills only those that come that near the picture,
    // each clipped to it, so that a text larger than the window costs the
    // glyphs that show, not the pixels of all the others.
    const QTransform tour = QTransform().translate(x, y).rotate(-Font.Escapement / 10.0).translate(dx, dy);
    // A lent painter may map its coordinates by its window and viewport too.
    const QTransform versDevice = tour * m_painter->combinedTransform();
    const double cellule = std::max<double>({std::abs(static_cast<double>(Font.Height)), 1.0,
                                             static_cast<double>(p.ascent) + p.descent});
    const QPaintDevice* device = m_painter->device();
    std::optional<QRectF> zone;
    if (m_image && m_painter->worldTransform().isIdentity()) {
        const double portee = 2 * cellule + 2;
        zone = QRectF(ZoneEcrite()).adjusted(-portee, -portee, portee, portee);
    } else if (device && device->width() > 0 && device->height() > 0) {
        // On the device, the cell as the painter's own transform scales it.
        const double portee = (2 * cellule + 2) * std::sqrt(std::abs(m_painter->combinedTransform().determinant())) + 2;
        zone = QRectF(0, 0, device->width(), device->height()).adjusted(-portee, -portee, portee, portee);
    }
    // Turned by quarters, a scaled position is rounded to the pixel as its
    // stamp would place it (see GlyphesEnPochoirs).
    const bool auPixel = reference && Font.Escapement % 900 == 0;
    std::vector<std::pair<QList<quint32>, QList<QPointF>>> parFace(faces.size());
    size_t n = 0;
    for (const GlyphePose& g : glyphes)
        if (!zone || zone->contains(versDevice.map(QPointF(g.x * k, g.y * k)))) {
            parFace[g.face].first.push_back(g.glyphe);
            parFace[g.face].second.push_back(auPixel ? QPointF(std::round(g.x * k) / k, std::round(g.y * k) / k)
                                                     : QPointF(g.x, g.y));
            ++n;
        }
    glyphesPeints.fetch_add(n, std::memory_order_relaxed);
    const bool fond = reference && FondOpaque();
    if (n == 0 && !fond)
        return true;
    if (TexteDessous())
        return true;
    ViderLot();
    traces.fetch_add(1, std::memory_order_relaxed);
    QPainter& peintre = *m_painter;
    peintre.save();
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setRenderHint(QPainter::TextAntialiasing, false);
    peintre.setTransform(tour, true);
    if (fond)
        peintre.fillRect(QRectF(0, -p.ascent, m.largeur, static_cast<double>(p.ascent) + p.descent),
                         VersQColor(Brush.Color));
    peintre.setPen(PenTexte(Font.Color));
    // Glyphs past 65,535 pixels would be a box's: drawn at the reference
    // size, the painter scaling their outlines.
    peintre.scale(k, k);
    for (size_t f = 0; f < parFace.size(); ++f) {
        if (parFace[f].first.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(faces[f]);
        run.setGlyphIndexes(parFace[f].first);
        run.setPositions(parFace[f].second);
        peintre.drawGlyphRun(QPointF(0, 0), run);
    }
    peintre.restore();
    return true;
}

bool TCanvasQt::GlyphesTracesParQt(PoliceMesuree& p) const
{
    if (!p.glyphesTraces) {
        // As the raster painter tells it: past its largest kept glyph (64
        // pixels) it fills each glyph's outline, which it loads and hints
        // again at each drawing.
        // Stamps only up to a few times that: a glyph of a thousand pixels
        // is drawn once or twice, at a cost a stamp would only add to.
        // A font its family's table places is told by the engine's size,
        // without loading its engine.
        if (p.table && p.table->pixels)
            p.glyphesTraces = p.table->pixels >= 64 && !GlyphesGeants(p);
        else {
            const QRawFont face = QRawFont::fromFont(p.police);
            p.glyphesTraces = face.isValid() && face.pixelSize() >= 64 && !GlyphesGeants(p);
        }
    }
    return *p.glyphesTraces;
}

bool TCanvasQt::GlyphesEnPochoirs(PoliceMesuree& p, TexteMesure& m, int32_t x, int32_t y, int dx, int dy, bool petits)
{
    if (Font.Escapement % 900 != 0 || !PochoirsPossibles() || FondOpaque() || (Font.Style & (fsUnderline | fsStrikeOut))
        || m.texte.isEmpty())
        return false;
    if (!GlyphesTracesParQt(p)) {
        // Glyphs Qt keeps rendered are stamped where the caller asks (a text
        // drawn once, which a stamp of its own would cost more than its
        // drawing): at whole pixels only, where a stamp put at the rounded
        // position is what the painter puts at the exact one.
        if (!petits || m.reference || GlyphesGeants(p) || !PoserGlyphes(p, m)
            || !std::all_of(m.glyphes->begin(), m.glyphes->end(), [](const GlyphePose& g) {
                   return g.x == std::floor(g.x) && g.y == std::floor(g.y);
               }))
            return false;
    } else if (!m.reference && !PoserGlyphes(p, m))
        return false;
    // A reference layout's glyphs are stamped from its family's faces at
    // this size, its positions scaled to it.
    const bool reference = m.reference != nullptr;
    if (reference && p.facesReference.size() < m.reference->faces) {
        const std::vector<QRawFont> familiales = FacesDeReference(*p.reference);
        while (p.facesReference.size() < familiales.size()) {
            QRawFont face = familiales[p.facesReference.size()];
            face.setPixelSize(p.em);
            p.facesReference.push_back(face);
        }
    }
    const std::vector<GlyphePose>& glyphes = reference ? m.reference->glyphes : *m.glyphes;
    const std::vector<QRawFont>& faces = reference ? p.facesReference : p.facesGlyphes;
    const double k = reference ? p.em / TailleReference : 1.0;
    if (m_traitsGlyphes > TraitsGlyphesMax) {
        for (auto* polices : {&m_polices, &m_policesAnciennes})
            for (auto& [cle, autre] : *polices) {
                autre.pochoirsGlyphes.clear();
                autre.glyphesRecents.fill({});
            }
        m_traitsGlyphes = 0;
    }
    // The painter's quarter turns map whole pixels to whole pixels.
    const int quart = ((Font.Escapement / 900) % 4 + 4) % 4;
    auto tourner = [quart](double u, double v) {
        switch (quart) {
        case 1: return QPointF(v, -u);
        case 2: return QPointF(-u, -v);
        case 3: return QPointF(-v, u);
        default: return QPointF(u, v);
        }
    };
    const QPointF origine = QPointF(x, y) + tourner(dx, dy);
    // A glyph lies within twice its cell of its pen position, whatever its
    // turn: one outside the picture by that much is left out, stamp and all.
    const int portee = 2 * (p.ascent + p.descent) + 2;
    const QRect zone = ZoneEcrite().adjusted(-portee, -portee, portee, portee);
    for (const GlyphePose& g : glyphes) {
        const QPointF ici = origine + tourner(g.x * k, g.y * k);
        if (!zone.contains(static_cast<int>(std::lround(ici.x())), static_cast<int>(std::lround(ici.y()))))
            continue;
        const CleGlyphe cle{g.glyphe | uint64_t{g.face} << 32 | uint64_t(quart) << 48 | uint64_t{reference} << 56,
                            static_cast<uint64_t>(static_cast<uint32_t>(Font.Color))};
        auto& recent = p.glyphesRecents[(cle.glyphe ^ cle.glyphe >> 45) % p.glyphesRecents.size()];
        if (!recent.second || !(recent.first == cle)) {
            auto it = p.pochoirsGlyphes.find(cle);
            if (it == p.pochoirsGlyphes.end()) {
                const QRawFont& face = faces[g.face];
                const QRectF boite = QTransform().rotate(-90.0 * quart).mapRect(face.boundingRect(g.glyphe));
                constexpr int Marge = 2;
                const int ox = static_cast<int>(std::ceil(-boite.left())) + Marge;
                const int oy = static_cast<int>(std::ceil(-boite.top())) + Marge;
                QImage image = PochoirVide(static_cast<int>(std::ceil(boite.width())) + 2 * Marge + 1,
                                           static_cast<int>(std::ceil(boite.height())) + 2 * Marge + 1);
                {
                    QPainter q(&image);
                    PreparerPochoir(q, Font.Color);
                    q.translate(ox, oy);
                    q.rotate(-90.0 * quart);
                    QGlyphRun un;
                    un.setRawFont(face);
                    un.setGlyphIndexes({g.glyphe});
                    un.setPositions({QPointF(0, 0)});
                    q.drawGlyphRun(QPointF(0, 0), un);
                }
                PochoirGlyphe pg{FairePochoir(std::move(image)), QPoint(ox, oy)};
                // A stamp kept as a picture counts for its pixels.
                m_traitsGlyphes += pg.pochoir.parTraits ? pg.pochoir.traits.size() + 1
                                                        : static_cast<size_t>(pg.pochoir.image.sizeInBytes() / 16);
                it = p.pochoirsGlyphes.emplace(cle, std::move(pg)).first;
            }
            recent = {cle, &it->second};
        }
        const PochoirGlyphe& pg = *recent.second;
        PoserOuGarder(pg.pochoir, QPoint(static_cast<int>(std::lround(ici.x())) - pg.origine.x(),
                                         static_cast<int>(std::lround(ici.y())) - pg.origine.y()));
    }
    // A small text's glyphs are not kept with its measure: tens of thousands
    // of long texts would hold their glyphs' places, which its font's table
    // gives again at little cost, and one drawn again straight is stamped whole.
    if (!*p.glyphesTraces)
        m.glyphes.reset();
    return true;
}

namespace {
// Where the alignment flags put the left end of a text of width w, and its
// baseline, from its anchor; its cell is asc above and desc below it.
template <class T>
std::pair<T, T> DecalageAlignement(int32_t alignement, T w, T asc, T desc)
{
    T dx = 0, dy = asc;
    switch (alignement & 6) {
    case AlignCentre: dx = -(w / 2); break;
    case AlignDroite: dx = -w; break;
    default: break;
    }
    switch (alignement & 24) {
    case AlignLigneBase: dy = 0; break;
    case AlignBas: dy = -desc; break;
    default: break;
    }
    return {dx, dy};
}
} // namespace

bool TCanvasQt::TexteDessous()
{
    if (!m_dessous)
        return false;
    if (m_dessousRate)
        return true;
    if (m_painterBrouillon)
        return false;
    const QRect boite = m_boiteTexte.intersected(m_couverture.Zone());
    if (boite.isEmpty())
        return true;
    if (m_brouillon.size() != m_image->size()) {
        // Kept clear from one text to the next: each clears its own box.
        m_brouillon = QImage(m_image->size(), QImage::Format_ARGB32_Premultiplied);
        m_brouillon.fill(Qt::transparent);
    }
    m_brouillon.setDotsPerMeterX(m_image->dotsPerMeterX());
    m_brouillon.setDotsPerMeterY(m_image->dotsPerMeterY());
    m_painterBrouillon = std::make_unique<QPainter>(&m_brouillon);
    m_painterBrouillon->setRenderHint(QPainter::Antialiasing, false);
    m_painterBrouillon->setClipRect(boite);
    m_painterAvantBrouillon = m_painter;
    m_painter = m_painterBrouillon.get();
    m_boiteTexte = boite;
    return false;
}

void TCanvasQt::FinirTexteDessous()
{
    if (!m_painterBrouillon)
        return;
    m_painterBrouillon->end();
    m_painterBrouillon.reset();
    m_painter = m_painterAvantBrouillon;
    m_etat.reset();
    const QRect& b = m_boiteTexte;
    const qsizetype pas = m_brouillon.bytesPerLine();
    uchar* coin = m_brouillon.bits() + pas * b.top() + qsizetype{b.left()} * 4;
    pixelsPochoirs.fetch_add(uint64_t(b.width()) * uint64_t(b.height()), std::memory_order_relaxed);
    {
        // Its runs read in place: the picture is cleared behind them.
        const Pochoir p = FairePochoir(QImage(coin, b.width(), b.height(), pas, QImage::Format_ARGB32_Premultiplied));
        if (!p.parTraits)
            m_dessousRate = true;
        else if (!p.traits.empty())
            PochoirEnNombre(p, b.topLeft());
    }
    for (int y = 0; y < b.height(); ++y)
        std::memset(coin + pas * y, 0, static_cast<size_t>(b.width()) * 4);
}

bool TCanvasQt::TexteMinuscule() const
{
    // Told by the height asked for, before any font is made: a drawing of
    // thousands of sizes makes a font for none of its smallest.
    return Font.Height != 0 && std::abs(Font.Height) <= HauteurTexteTrait && FabriqueBitmapCanvasDefinie();
}

int TCanvasQt::LargeurEstimee(const std::string& texte) const
{
    return EstimerTexte(Font, texte).Largeur;
}

void TCanvasQt::TextOut(int32_t x, int32_t y, const std::string& texte)
{
    // Nothing drawn in a failed pass under is kept.
    if (m_dessous && m_dessousRate)
        return;
    // What a pass under drew on its clear picture goes under as the text ends.
    struct Fin {
        TCanvasQt& c;
        ~Fin() { c.FinirTexteDessous(); }
    } fin{*this};
    // In number the shapes kept are filled only where the painter draws the
    // text: a text's stamp and streak are kept with them.
    const bool minuscule = TexteMinuscule();
    // A text told outside the picture by its estimate is left before its
    // font is made: at a deep zoom most texts are, each in its own size.
    const bool estime = minuscule || (m_image && FabriqueBitmapCanvasDefinie() && Font.Height != 0);
    int asc = 0, desc = 0;
    if (minuscule) {
        // The cell as the height asks for it, three quarters above the line.
        const int cellule = std::abs(Font.Height);
        asc = std::max(1, (cellule * 3 + 3) / 4);
        desc = cellule - asc;
    } else if (estime) {
        // More than the font's ascent and descent, whatever its family: its
        // cell is under three times its em (RapportCellule), the em at most
        // twice the height asked for, hinting adding a pixel or two.
        asc = desc = static_cast<int>(std::min<int64_t>(3 * int64_t{std::abs(Font.Height)} + 2, 1 << 30));
    } else {
        asc = PoliceCourante().ascent;
        desc = PoliceCourante().descent;
    }
    auto alignement = [&](int w) { return DecalageAlignement(TextAlign, w, asc, desc); };
    auto boiteTexte = [&](int w, int marge) {
        const auto [dx, dy] = alignement(w);
        QRect boite(dx - marge, dy - asc - marge, w + 2 * marge, asc + desc + 2 * marge);
        if (Font.Escapement == 0)
            return boite.translated(x, y);
        return QTransform().translate(x, y).rotate(-Font.Escapement / 10.0).mapRect(boite).adjusted(-2, -2, 2, 2);
    };
    // The same in reals, bounded: a giant text's box would wrap round.
    auto boiteBornee = [&](int w, double marge) {
        const auto [dx, dy] = alignement(w);
        QRectF boite(double(dx) - marge, double(dy) - asc - marge, double(w) + 2.0 * marge,
                     double(asc) + desc + 2.0 * marge);
        boite = QTransform().translate(x, y).rotate(-Font.Escapement / 10.0).mapRect(boite).adjusted(-2, -2, 2, 2);
        constexpr double Borne = 1 << 30;
        const QRectF borne(-Borne, -Borne, 2 * Borne, 2 * Borne);
        return boite.intersected(borne).toAlignedRect();
    };
    auto horsImage = [&](int w, int marge) {
        if (!m_image || !m_painter->worldTransform().isIdentity())
            return false;
        return !boiteTexte(w, marge).intersects(m_image->rect());
    };
    // Glyphs past the stamps' size, or past those Qt keeps rendered (64
    // pixels) in a text that runs out of the picture: the painter would fill
    // every glyph's outline, those far outside too (a long name at a deep
    // zoom, a text larger than the window), so only those near it are filled.
    auto glyphesDansVue = [&](PoliceMesuree& police, TexteMesure& m, int w) {
        if (!m_image || !m_painter->worldTransform().isIdentity())
            return false;
        if (!GlyphesGeants(police)
            && (police.ascent + police.descent < 64 || ZoneEcrite().contains(boiteTexte(w, 2))))
            return false;
        // Up to the stamps' size, each glyph shape is filled once.
        const auto [dx, dy] = alignement(w);
        return GlyphesEnPochoirs(police, m, x, y, dx, dy) || GlyphesPeintsDansVue(police, m, x, y, dx, dy);
    };
    if (estime) {
        const TTailleTexte taille = EstimerTexte(Font, texte);
        const int estimee = taille.Largeur;
        if (minuscule) {
            // A few pixels high, a text is a streak to the eye: drawn as one,
            // as long as its estimated length, with no layout of its glyphs.
            if (texte.empty() || horsImage(estimee, 2))
                return;
            const auto [dx, dy] = alignement(estimee);
            if (m_enNombre && Font.Escapement == 0 && PochoirsPossibles()) {
                auto pave = [&](int haut, int hauteur, TColor c) {
                    const QRect r(x + dx, y + dy - asc + haut, estimee, hauteur);
                    if (r.intersects(ZoneEcrite()))
                        m_lot.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1, 1,
                                         qRgb(GetRValue(c), GetGValue(c), GetBValue(c)), Genre::Pave});
                };
                if (FondOpaque())
                    pave(0, asc + desc, Brush.Color);
                if (estimee > 0)
                    pave((asc + desc - 1) / 2, 1, Font.Color);
                return;
            }
            m_boiteTexte = boiteBornee(estimee, 2);
            if (TexteDessous())
                return;
            ViderLot();
            QPainter& q = *m_painter;
            q.save();
            q.setCompositionMode(QPainter::CompositionMode_SourceOver);
            q.setRenderHint(QPainter::Antialiasing, false);
            q.translate(x, y);
            if (Font.Escapement != 0)
                q.rotate(-Font.Escapement / 10.0);
            if (FondOpaque())
                q.fillRect(QRect(dx, dy - asc, estimee, asc + desc), VersQColor(Brush.Color));
            if (estimee > 0)
                q.fillRect(QRect(dx, dy - asc + (asc + desc - 1) / 2, estimee, 1), VersQColor(Font.Color));
            q.restore();
            return;
        }
        // Wholly outside the picture by its estimated extent, with room for
        // what the estimate leaves out (hinting, kerning): never laid out.
        const int marge = 4 + estimee / 8 + static_cast<int>(std::min<size_t>(texte.size(), 1 << 20));
        // Above and below, the family's cell at this height (its ascent and
        // descent at the estimate's height, scaled) bounds each of them, with
        // half again for hinting and a face's own metrics at small sizes: at
        // a deep zoom the texts within three heights of the view's top and
        // bottom would each make their font only to be left.
        if (taille.Hauteur > 0) {
            const int64_t cellule = int64_t{taille.Hauteur} + taille.Hauteur / 2 + 4;
            asc = desc = static_cast<int>(std::min<int64_t>(asc, cellule));
        }
        if (horsImage(estimee + marge, marge))
            return;
        asc = PoliceCourante().ascent;
        desc = PoliceCourante().descent;
    }
    // Asked for again: the estimate may have measured on this very canvas.
    PoliceMesuree& police = PoliceCourante();
    TexteMesure& m = Mesurer(police, texte);
    const int w = m.largeur;
    const auto [dx, dy] = alignement(w);
    // A text wholly outside the picture, turned or not, costs no drawing
    // (a turned one is laid out again at each drawing).
    if (horsImage(w, 2))
        return;
    // Its ink, italics, hinting and a turn's rounding all within half its
    // cell of its box, as a text's stamp holds it (see TexteDessous).
    m_boiteTexte = boiteBornee(w, (double(asc) + desc) / 2 + 4);
    // From its reference layout, on every device: its glyphs near the
    // picture stamped (quarter turns up to the stamps' size) or filled.
    if (m.reference) {
        if (!GlyphesEnPochoirs(police, m, x, y, dx, dy))
            GlyphesPeintsDansVue(police, m, x, y, dx, dy);
        return;
    }
    // A long straight text drawn once, mostly outside the picture, costs
    // less drawn in place than laid out glyph by glyph: from its second
    // drawing on (see its stamp below). A short one (a name, a value) is
    // drawn from stamps at once.
    constexpr qsizetype CourtDroit = 32;
    // A turned text has no stamp of its own: its glyphs are stamped at
    // every size (a pin's name turned by a quarter, by the hundred thousand).
    if ((Font.Escapement != 0 || m.dessine || m.texte.size() <= CourtDroit)
        && GlyphesEnPochoirs(police, m, x, y, dx, dy, Font.Escapement != 0))
        return;
    bool enPlace = false;
    if (Font.Escapement == 0 && m_painterPropre) {
        // Our own painter: no need to save and restore its whole state, only
        // to forget the pen the shapes left on it.
        m_etat.reset();
        // Small texts on a clear background (pad numbers, names) from a stamp
        // of their run. Only where the text starts at positive coordinates:
        // the glyphs' positions are rounded, and rounding is the same for a
        // shifted position only when both are on the same side of zero (in
        // the stamp the text starts past its margin; the margin itself may
        // leave the picture).
        const int marge = (asc + desc) / 2 + 2;
        const QPoint coin(x + dx - marge, y + dy - asc - marge);
        // One glyph (a digit of a pad number drawn digit by digit) stands at
        // a whole column, and a baseline off the half pixel rounds alike
        // shifted by whole pixels: its stamp holds across the top left edges.
        const double fraction = police.ligneDeBase - std::floor(police.ligneDeBase);
        const bool unSeul = texte.size() == 1 && std::abs(fraction - 0.5) > 1.0 / 128;
        // A digit is stamped at any size a screen shows: past the glyphs Qt
        // keeps (64 pixels), each drawing of it would trace its outline
        // again, and a board's numbers are that digit a hundred thousand
        // times. Its stamp is a few runs a row, kept as those of small ones.
        const bool geant = GlyphesGeants(police);
        const bool petit = w <= 1024 && !geant;
        const bool chiffre = texte.size() == 1 && w <= 4096 && asc > 0 && asc + desc <= 4096
                          && std::abs(Font.Height) <= 4096;
        if (!FondOpaque() && PochoirsPossibles() && (petit || chiffre)
            && (unSeul || (x + dx >= 0 && y + dy - police.ligneDeBase >= 0))) {
            auto& liste = m.pochoirs;
            auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == Font.Color; });
            // In number a text is stamped at once: drawn in place it would
            // fill the shapes kept.
            enPlace = it == liste.end() && !m.dessine && !m_enNombre;
            // In number, a text drawn for the first time is stamped glyph by
            // glyph, its font's glyphs shared by all its texts: a hundred
            // thousand names drawn once each would cost a stamp each.
            const bool premiere = it == liste.end() && !m.dessine && m_enNombre;
            m.dessine = true;
            if (premiere && GlyphesEnPochoirs(police, m, x, y, dx, dy, true))
                return;
            if (enPlace) {
                // Drawn in place below: stamped only if drawn again.
            } else if (it == liste.end()) {
                QImage image = PochoirVide(w + 2 * marge, asc + desc + 2 * marge);
                {
                    QPainter q(&image);
                    PreparerPochoir(q, Font.Color);
                    q.setFont(police.police);
                    q.drawStaticText(QPointF(marge, marge + asc - police.ligneDeBase), Statique(police, m));
                }
                liste.emplace_back(Font.Color, FairePochoir(std::move(image)));
                it = liste.end() - 1;
            }
            if (!enPlace) {
                PoserOuGarder(it->second, coin);
                return;
            }
        }
        // In number, glyph by glyph where the layout puts them at whole
        // pixels (a text across the picture's left or top edge, one too
        // wide for a stamp of its own): drawn in place, it would fill the
        // shapes kept, or go under from a picture of its box.
        if (m_enNombre && !enPlace && GlyphesEnPochoirs(police, m, x, y, dx, dy, true))
            return;
        // A long text across the picture, or one drawn once, whose font's
        // table places it: stamped glyph by glyph, with no layout of its own
        // at each size, and none of the painter's glyph blits, whose masked
        // stores cost more than the stamps' runs (a sheet of notes seen
        // whole, a hundred characters each in a size of its own).
        if (police.table && police.table->pixels && !GlyphesTracesParQt(police)
            && GlyphesEnPochoirs(police, m, x, y, dx, dy, true))
            return;
        if (glyphesDansVue(police, m, w) || TexteDessous())
            return;
        ViderLot();
        traces.fetch_add(1, std::memory_order_relaxed);
        QPainter& q = *m_painter;
        q.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (FondOpaque())
            q.fillRect(QRect(x + dx, y + dy - asc, w, asc + desc), VersQColor(Brush.Color));
        q.setFont(police.police);
        q.setPen(PenTexte(Font.Color));
        q.setBackgroundMode(Qt::TransparentMode);
        if (enPlace) {
            // Shaped for this one drawing, as a lent painter draws it: a
            // text drawn once needs no static text kept.
            q.drawText(QPoint(x + dx, y + dy), m.texte);
            return;
        }
        q.drawStaticText(QPointF(x + dx, y + dy - police.ligneDeBase), Statique(police, m));
        return;
    }
    if (glyphesDansVue(police, m, w) || TexteDessous())
        return;
    ViderLot();
    traces.fetch_add(1, std::memory_order_relaxed);
    QPainter& p = *m_painter;
    if (Font.Escapement == 0 && !m_image) {
        // A printer's texts, by the hundred thousand on a schematic: saving
        // and restoring the painter's whole state around each one has the
        // PDF writer write that state out again after it. Every shape sets
        // its own pen, brush and background, so the text's may stay.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (FondOpaque())
            p.fillRect(QRect(x + dx, y + dy - asc, w, asc + desc), VersQColor(Brush.Color));
        p.setFont(police.police);
        p.setPen(PenTexte(Font.Color));
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawText(QPoint(x + dx, y + dy), m.texte);
        return;
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.translate(x, y);
    if (Font.Escapement != 0)
        p.rotate(-Font.Escapement / 10.0);
    if (FondOpaque())
        p.fillRect(QRect(dx, dy - asc, w, asc + desc), VersQColor(Brush.Color));
    p.setFont(police.police);
    p.setPen(PenTexte(Font.Color));
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(QPoint(dx, dy), m.texte);
    p.restore();
}

std::optional<QRect> TCanvasQt::EncreTexteEstimee(int32_t x, int32_t y, const std::string& texte) const
{
    if (!m_image || Font.Height == 0 || !FabriqueBitmapCanvasDefinie())
        return std::nullopt;
    // The box TextOut leaves a text by before its font is made, aligned and
    // turned as it would draw it.
    const TTailleTexte taille = EstimerTexte(Font, texte);
    const double estimee = taille.Largeur;
    double asc = 0, desc = 0, w = estimee, marge = 2;
    if (TexteMinuscule()) {
        const int cellule = std::abs(Font.Height);
        asc = std::max(1, (cellule * 3 + 3) / 4);
        desc = cellule - asc;
    } else {
        marge = 4 + std::floor(estimee / 8) + static_cast<double>(std::min<size_t>(texte.size(), 1 << 20));
        w = estimee + marge;
        asc = std::min(3 * std::abs(static_cast<double>(Font.Height)) + 2, double(1 << 30));
        if (taille.Hauteur > 0)
            asc = std::min(asc, double(taille.Hauteur) + taille.Hauteur / 2 + 4);
        desc = asc;
    }
    const auto [dx, dy] = DecalageAlignement(TextAlign, w, asc, desc);
    QRectF boite(dx - marge, dy - asc - marge, w + 2 * marge, asc + desc + 2 * marge);
    boite = QTransform().translate(x, y).rotate(-Font.Escapement / 10.0).mapRect(boite);
    if (Font.Escapement != 0)
        boite.adjust(-2, -2, 2, 2);
    constexpr double Borne = 1 << 30;
    return boite.intersected(QRectF(-Borne, -Borne, 2 * Borne, 2 * Borne)).toAlignedRect();
}

bool TCanvasQt::TexteHorsVue(int32_t x, int32_t y, const std::string& texte)
{
    if (!m_image || !m_painter->worldTransform().isIdentity() || Font.Height == 0 || !FabriqueBitmapCanvasDefinie())
        return false;
    // From the estimate, as TextOut leaves a text: with room for what it
    // leaves out, the cell twice over, every alignment and every turn about
    // (x, y).
    double cellule = 2.0 * std::abs(static_cast<double>(Font.Height));
    if (!TexteMinuscule()) {
        const PoliceMesuree& p = PoliceCourante();
        cellule = std::max(cellule, 2.0 * std::abs(static_cast<double>(p.ascent) + p.descent));
    }
    const double w = LargeurEstimee(texte);
    const double rayon = w + 4 + w / 8 + static_cast<double>(std::min<size_t>(texte.size(), 1 << 20)) + cellule;
    return !QRectF(x - rayon, y - rayon, 2 * rayon, 2 * rayon).intersects(QRectF(ZoneEcrite()));
}

int32_t TCanvasQt::TextWidth(const std::string& texte)
{
    if (TexteMinuscule())
        return LargeurEstimee(texte);
    PoliceMesuree& police = PoliceCourante();
    // Numbers (of pads, of pins) need no table: their sum is as quick.
    if (const int w = ParReference(police, texte) ? -1 : LargeurParAvances(police, texte); w >= 0)
        return w;
    return Mesurer(police, texte).largeur;
}

QRect TCanvasQt::EncreNombre(int32_t x, int32_t haut, const std::string& chiffres)
{
    if (chiffres.empty() || !std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    // As EcrireNombreParChiffres places its digits: centred on x, the last
    // one where the others end.
    const int32_t gauche = x - TextWidth(chiffres) / 2;
    const int32_t dernier = chiffres.size() > 1 ? TextWidth(chiffres.substr(0, chiffres.size() - 1)) : 0;
    if (TexteMinuscule()) {
        // Each digit a streak across the cell's middle row (see TextOut).
        const int32_t un = LargeurEstimee(chiffres.substr(chiffres.size() - 1));
        const int32_t rangee = haut + (std::abs(Font.Height) - 1) / 2;
        return QRect(QPoint(gauche, rangee), QPoint(gauche + std::max(dernier + un, TextWidth(chiffres)) - 1, rangee));
    }
    PoliceMesuree& p = PoliceCourante();
    if (!p.encreChiffres) {
        QRect e;
        for (char c = '0'; c <= '9'; ++c)
            e = e.united(p.metriques.boundingRect(QChar(c)));
        // The glyphs' positions and the baseline are rounded to pixels.
        p.encreChiffres = e.adjusted(-1, -1, 1, 1);
    }
    const QRect& e = *p.encreChiffres;
    // A text written from its top has its baseline its ascent below.
    const int32_t base = haut + p.ascent;
    return QRect(QPoint(gauche + e.left(), base + e.top()), QPoint(gauche + dernier + e.right(), base + e.bottom()));
}

int32_t TCanvasQt::TextHeight(const std::string&)
{
    if (TexteMinuscule())
        return std::abs(Font.Height);
    const PoliceMesuree& police = PoliceCourante();
    return police.ascent + police.descent;
}

void TCanvasQt::StretchDraw(const TRectCanvas& r, const TImage& image)
{
    ViderLot();
    if (image.Vide())
        return;
    const QImage src(reinterpret_cast<const uchar*>(image.Pixels.data()), image.Largeur, image.Hauteur,
                     image.Largeur * 4, QImage::Format_RGB32);
    m_painter->save();
    // Printers and PDF know no composition modes; an opaque picture needs none there.
    if (m_image)
        m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect dest = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)).normalized();
    // Without it Qt's PDF writer stores pictures as JPEG, which smears small logos.
    m_painter->setRenderHint(QPainter::LosslessImageRendering, true);
    // Drawn smaller on an image (the screen's back buffer), the picture is
    // scaled once for that size; a printer takes it whole, at its resolution.
    const QImage* echelle = nullptr;
    if (m_image && m_painter->worldTransform().type() <= QTransform::TxTranslate
        && int64_t{dest.width()} * dest.height() < int64_t{image.Largeur} * image.Hauteur
        && m_image->rect().intersects(dest.translated(static_cast<int>(m_painter->worldTransform().dx()),
                                                      static_cast<int>(m_painter->worldTransform().dy()))))
        echelle = Echelles().Donner(src, image, dest.size());
    if (echelle)
        m_painter->drawImage(dest.topLeft(), *echelle);
    else
        m_painter->drawImage(dest, src);
    m_painter->restore();
}

TColor TCanvasQt::GetPixel(int32_t x, int32_t y)
{
    ViderLot();
    if (!m_image || !m_image->valid(x, y))
        return CouleurInvalide;
    const QImage& im = *m_image;
    return ArgbVersCouleur(im.pixel(x, y));
}

void TCanvasQt::SetPixel(int32_t x, int32_t y, TColor c)
{
    ViderLot();
    m_painter->save();
    if (m_image)
        m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->fillRect(QRect(x, y, 1, 1), VersQColor(c));
    m_painter->restore();
}

void TCanvasQt::SetClipRect(const TRectCanvas& r)
{
    ViderLot();
    m_clip = true;
    m_rectClip = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)).normalized();
    m_painter->setClipRect(m_rectClip);
}

void TCanvasQt::ResetClip()
{
    ViderLot();
    m_clip = false;
    m_rectClip = QRect();
    m_painter->setClipping(false);
}

void InstallerFabriqueBitmapQt()
{
    DefinirFabriqueBitmapCanvas([](int32_t l, int32_t h) -> std::unique_ptr<TBitmapCanvas> {
        return TCanvasQt::SurNouvelleImage(l, h);
    });
}

} // namespace platform
