#pragma once
// Renders compared with the reference images kept in the test data. A
// deliberate change of the drawing is approved by running the tests with
// SUITE_APPROUVER_REFERENCES=1: the renders then replace the references.
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "Support.h"

namespace essai {

inline bool Approuver()
{
    return std::getenv("SUITE_APPROUVER_REFERENCES") != nullptr;
}

inline QString DossierSortie()
{
    const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/layout_editor";
    QDir().mkpath(d);
    return d;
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

// The render, saved beside the test output, against the reference of that
// name in the layout test data (replaced when approving).
inline void ComparerImage(const QImage& rendu, const std::string& nom, double tolerance = 0.002)
{
    QString sortie = DossierSortie() + "/" + QString::fromStdString(nom);
    QDir().mkpath(QFileInfo(sortie).path());
    rendu.save(sortie);
    const std::string ref = Donnees(nom);
    if (Approuver()) {
        rendu.save(QString::fromStdString(ref));
        return;
    }
    const QImage attendu(QString::fromStdString(ref));
    ASSERT_FALSE(attendu.isNull()) << ref;
    EXPECT_LT(PartDifferente(rendu.convertToFormat(QImage::Format_RGB32), attendu.convertToFormat(QImage::Format_RGB32)),
              tolerance)
        << nom;
}

} // namespace essai
