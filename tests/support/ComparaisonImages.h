#pragma once
// Renders compared with reference images: the share of pixels that differ by
// more than a small amount, and the comparison that a deliberate change
// re-approves (SUITE_APPROUVER_REFERENCES=1 writes the render as the new
// reference). Every render is also saved beside the build for a look.
#include <QDir>
#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace essai {

inline bool Approuver()
{
    return std::getenv("SUITE_APPROUVER_REFERENCES") != nullptr;
}

inline QString DossierSortie(const std::string& sous)
{
    const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/" + QString::fromStdString(sous);
    QDir().mkpath(d);
    return d;
}

// A BMP picture of one colour (its folders made), its size telling it from
// its namesakes.
inline void BmpUni(const std::filesystem::path& chemin, int largeur, int hauteur, const QColor& couleur)
{
    std::filesystem::create_directories(chemin.parent_path());
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    ASSERT_TRUE(image.save(QString::fromStdString(chemin.string()), "BMP"));
}

// The pixels of a render within a small amount of a colour on every channel.
inline int PixelsDeCouleur(const QImage& image, const QColor& c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) < 8 && std::abs(p.green() - c.green()) < 8
                 && std::abs(p.blue() - c.blue()) < 8;
        }
    return n;
}

// Share of the pixels that differ by more than a small amount on any channel.
inline double PartDifferente(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    long n = 0;
    for (int j = 0; j < a.height(); ++j)
        for (int i = 0; i < a.width(); ++i) {
            const QRgb p = a.pixel(i, j), q = b.pixel(i, j);
            if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48
                || std::abs(qBlue(p) - qBlue(q)) > 48)
                ++n;
        }
    return static_cast<double>(n) / (a.width() * a.height());
}

// The render against the reference file, within 0.2 % of differing pixels.
inline void ComparerImage(const QImage& rendu, const std::string& reference, const std::string& sortie)
{
    rendu.save(DossierSortie(sortie) + "/" + QString::fromStdString(std::filesystem::path(reference).filename().string()));
    if (Approuver()) {
        std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
        rendu.save(QString::fromStdString(reference));
        return;
    }
    const QImage attendu(QString::fromStdString(reference));
    ASSERT_FALSE(attendu.isNull()) << reference;
    EXPECT_LT(PartDifferente(rendu.convertToFormat(QImage::Format_RGB32), attendu.convertToFormat(QImage::Format_RGB32)),
              0.002)
        << reference;
}

} // namespace essai
