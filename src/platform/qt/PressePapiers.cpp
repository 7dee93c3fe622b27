#include "platform/qt/PressePapiers.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QStringList>
#include <QVariant>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <sys/mman.h>

#include "platform/CanvasEmf.h"
#include "platform/CanvasWmf.h"
#include "platform/Erreurs.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/DessinEnNombre.h"

namespace platform {
namespace {

void Verifier(const TDessinExporte& d)
{
    if (d.Largeur100mm <= 0 || d.Hauteur100mm <= 0 || !(d.UnitesParMm > 0) || !std::isfinite(d.UnitesParMm))
        throw ERangeError("Dimensions du dessin à exporter incorrectes (" + std::to_string(d.Largeur100mm) + " x "
                          + std::to_string(d.Hauteur100mm) + ")");
}

void Dessiner(const TDessinExporte& d, TCanvas& c)
{
    if (d.Dessiner)
        d.Dessiner(c);
}

// The metafiles measure their texts on a picture surface: without one they
// would only estimate them.
void PreparerMesures()
{
    if (!FabriqueBitmapCanvasDefinie())
        InstallerFabriqueBitmapQt();
}

template <class Metafichier>
void Enregistrer(const std::string& chemin, const TDessinExporte& d)
{
    Verifier(d);
    PreparerMesures();
    Metafichier c(d.Largeur100mm, d.Hauteur100mm, d.UnitesParMm);
    Dessiner(d, c);
    c.Enregistrer(chemin);
}

// A transparent huge page.
constexpr uintptr_t PageLarge = uintptr_t{2} << 20;

} // namespace

QByteArray DessinEnEmf(const TDessinExporte& d)
{
    Verifier(d);
    PreparerMesures();
    TCanvasEmf c(d.Largeur100mm, d.Hauteur100mm, d.UnitesParMm);
    Dessiner(d, c);
    // The bytes straight into the array: a metafile of hundreds of
    // megabytes is never held twice.
    QByteArray emf;
    c.Donner([&emf](size_t n) {
        emf.resize(static_cast<qsizetype>(n));
        // Not written yet: its pages are taken two megabytes at a time,
        // where hundreds of megabytes of small pages cost a fault each.
        const auto debut = (reinterpret_cast<uintptr_t>(emf.data()) + PageLarge - 1) & ~(PageLarge - 1);
        const auto fin = (reinterpret_cast<uintptr_t>(emf.data()) + n) & ~(PageLarge - 1);
        if (fin > debut)
            ::madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
        return emf.data();
    });
    return emf;
}

QByteArray DessinEnSvg(const TDessinExporte& d)
{
    Verifier(d);
    QByteArray svg;
    QBuffer tampon(&svg);
    tampon.open(QIODevice::WriteOnly);
    // One device pixel per hundredth of a millimetre at 2540 dots per inch:
    // the generator then writes the frame's exact size in millimetres.
    QSvgGenerator g;
    g.setOutputDevice(&tampon);
    g.setResolution(2540);
    g.setSize(QSize(d.Largeur100mm, d.Hauteur100mm));
    g.setViewBox(QRect(0, 0, d.Largeur100mm, d.Hauteur100mm));
    g.setTitle(QStringLiteral("Dessin"));
    {
        QPainter p(&g);
        p.scale(100.0 / d.UnitesParMm, 100.0 / d.UnitesParMm);
        TCanvasQt c(&p);
        Dessiner(d, c);
        p.end();
    }
    return svg;
}

QImage DessinEnImage(const TDessinExporte& d, double pixelsParMm, int maxPixels)
{
    Verifier(d);
    if (!(pixelsParMm > 0))
        pixelsParMm = 150.0 / 25.4;
    const double plusLong = std::max(d.Largeur100mm, d.Hauteur100mm) / 100.0 * pixelsParMm;
    if (maxPixels > 0 && plusLong > maxPixels)
        pixelsParMm *= maxPixels / plusLong;
    const int l = std::max(1, static_cast<int>(std::lround(d.Largeur100mm / 100.0 * pixelsParMm)));
    const int h = std::max(1, static_cast<int>(std::lround(d.Hauteur100mm / 100.0 * pixelsParMm)));
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsParMm * 1000.0)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(pixelsParMm * 1000.0)));
    if (d.DessinerAuPas && d.Formes >= FormesDessinEnNombre) {
        TCanvasQt c(&image);
        c.DessinEnNombre(true);
        d.DessinerAuPas(c, pixelsParMm);
        c.DessinEnNombre(false);
    } else {
        QPainter p(&image);
        p.scale(pixelsParMm / d.UnitesParMm, pixelsParMm / d.UnitesParMm);
        TCanvasQt c(&p);
        Dessiner(d, c);
        p.end();
    }
    return image;
}

namespace {

// The picture's PNG is encoded when a reader first asks for it: most pastes
// take the metafile, and the picture itself is kept for those that ask Qt
// for an image.
class TMimeDessin : public QMimeData {
public:
    // After the other forms, so that they come before it in the list.
    void AffecterImage(QImage image)
    {
        m_image = std::move(image);
        setImageData(m_image);
    }

    QStringList formats() const override
    {
        QStringList f = QMimeData::formats();
        const int apres = static_cast<int>(f.indexOf(QStringLiteral("image/svg+xml")));
        f.insert(apres >= 0 ? apres + 1 : static_cast<int>(f.indexOf(QStringLiteral("image/x-emf"))) + 1, Png());
        return f;
    }
    bool hasFormat(const QString& type) const override { return type == Png() || QMimeData::hasFormat(type); }

protected:
    QVariant retrieveData(const QString& type, QMetaType genre) const override
    {
        if (type != Png())
            return QMimeData::retrieveData(type, genre);
        if (m_png.isEmpty()) {
            QBuffer tampon(&m_png);
            tampon.open(QIODevice::WriteOnly);
            m_image.save(&tampon, "PNG");
        }
        return m_png;
    }

private:
    static QString Png() { return QStringLiteral("image/png"); }
    QImage m_image;
    mutable QByteArray m_png;
};

} // namespace

std::unique_ptr<QMimeData> MimeDessin(const TDessinExporte& d, qsizetype metafichierMaxPourSvg)
{
    const QByteArray emf = DessinEnEmf(d);
    auto mime = std::make_unique<TMimeDessin>();
    mime->setData(QStringLiteral("image/emf"), emf);
    mime->setData(QStringLiteral("image/x-emf"), emf);
    // Qt's SVG writer holds the whole text twice over (wide characters, then
    // the bytes) before giving any of it: past a metafile of this size the
    // drawing is offered as a metafile and a picture only.
    if (emf.size() <= metafichierMaxPourSvg)
        mime->setData(QStringLiteral("image/svg+xml"), DessinEnSvg(d));
    mime->AffecterImage(DessinEnImage(d));
    return mime;
}

void CopierDessinPressePapiers(const TDessinExporte& d)
{
    // Everything is drawn before the clipboard is touched: a drawing that
    // fails leaves the clipboard as it was.
    std::unique_ptr<QMimeData> mime = MimeDessin(d);
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

void EnregistrerDessinEmf(const std::string& chemin, const TDessinExporte& d)
{
    Enregistrer<TCanvasEmf>(chemin, d);
}

void EnregistrerDessinWmf(const std::string& chemin, const TDessinExporte& d)
{
    Enregistrer<TCanvasWmf>(chemin, d);
}

} // namespace platform
