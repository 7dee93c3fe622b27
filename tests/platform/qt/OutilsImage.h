#pragma once
// Comparing rendered pictures with the reference images kept in tests/data.
// To approve a new reference after a deliberate change, run the test with
// SUITE_APPROUVER_REFERENCES=1: the render then replaces the reference file.
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>

namespace outils {

inline QString DossierSortie()
{
    const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/canvas";
    QDir().mkpath(d);
    return d;
}

inline QByteArray Empreinte(const QImage& im)
{
    const QImage i = im.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < i.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(i.constScanLine(y));
        for (int x = 0; x < i.width(); ++x) {
            const QRgb p = l[x] & 0xFFFFFFu;
            h.addData(QByteArrayView(reinterpret_cast<const char*>(&p), sizeof p));
        }
    }
    return h.result();
}

// Share of the pixels whose colour differs by more than the given amount on any channel.
inline double PartDifferente(const QImage& a, const QImage& b, int ecart = 48)
{
    if (a.size() != b.size())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long n = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            if (std::abs(qRed(p) - qRed(q)) > ecart || std::abs(qGreen(p) - qGreen(q)) > ecart
                || std::abs(qBlue(p) - qBlue(q)) > ecart)
                ++n;
        }
    return static_cast<double>(n) / (x.width() * x.height());
}

// The same, where a pixel also matches any pixel of the other picture within
// `rayon` pixels: for renders by other engines that place edges half a pixel apart.
inline double PartDifferenteVoisinage(const QImage& a, const QImage& b, int rayon = 1, int ecart = 48)
{
    if (a.size() != b.size())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    auto proche = [&](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= ecart && std::abs(qGreen(p) - qGreen(q)) <= ecart
            && std::abs(qBlue(p) - qBlue(q)) <= ecart;
    };
    auto trouve = [&](const QImage& dans, int i, int j, QRgb p) {
        for (int dj = -rayon; dj <= rayon; ++dj)
            for (int di = -rayon; di <= rayon; ++di)
                if (dans.valid(i + di, j + dj) && proche(dans.pixel(i + di, j + dj), p))
                    return true;
        return false;
    };
    long n = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (!trouve(y, i, j, x.pixel(i, j)) || !trouve(x, i, j, y.pixel(i, j)))
                ++n;
    return static_cast<double>(n) / (x.width() * x.height());
}

inline bool Approuver() { return std::getenv("SUITE_APPROUVER_REFERENCES") != nullptr; }

} // namespace outils
