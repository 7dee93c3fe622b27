#pragma once
// The outside readers of the metafiles the programs write: emf2svg-conv and
// wmf2svg give the SVG they make of a file, LibreOffice converts files to
// PNG headless with a profile of its own, thrown away afterwards.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <vector>

#include <gtest/gtest.h>

namespace essai {

inline bool OutilPresent(const char* nom)
{
    return !QStandardPaths::findExecutable(nom).isEmpty();
}

namespace detail {

inline QByteArray LancerPuisLire(const QString& programme, const QStringList& arguments, const QString& sortie)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << programme.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    QFile f(sortie);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << programme.toStdString() << " wrote no " << sortie.toStdString();
        return {};
    }
    return f.readAll();
}

} // namespace detail

// The SVG emf2svg-conv makes of an ".emf" (written beside it).
inline QByteArray Emf2Svg(const QString& emf)
{
    return detail::LancerPuisLire("emf2svg-conv", {"-i", emf, "-o", emf + ".svg"}, emf + ".svg");
}

// The SVG wmf2svg (libwmf) makes of a ".wmf" (written beside it).
inline QByteArray Wmf2Svg(const QString& wmf)
{
    return detail::LancerPuisLire("wmf2svg", {"-o", wmf + ".svg", wmf}, wmf + ".svg");
}

// The files converted to PNG by LibreOffice in `dossier`, in their order. The
// pictures are named after the files with ".png": two files differing only by
// their extension must be given distinct names first, so each is copied
// under its name with the dot made "_".
inline std::vector<QImage> ConvertirLibreOffice(const QString& dossier, const QStringList& fichiers)
{
    const QString sortie = dossier + "/lo_png";
    QDir().mkpath(sortie);
    QStringList copies;
    for (const QString& f : fichiers) {
        const QFileInfo i(f);
        const QString copie = sortie + "/" + i.completeBaseName() + "_" + i.suffix() + "." + i.suffix();
        QFile::remove(copie);
        QFile::copy(f, copie);
        copies << copie;
    }
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("HOME", sortie);
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(sortie);
    p.start(QStandardPaths::findExecutable("soffice"), QStringList{"--headless", "--convert-to", "png", "--outdir", sortie} + copies);
    if (!p.waitForFinished(180000))
        ADD_FAILURE() << "LibreOffice did not finish";
    std::vector<QImage> images;
    for (const QString& c : copies) {
        images.emplace_back(sortie + "/" + QFileInfo(c).completeBaseName() + ".png");
        if (images.back().isNull())
            ADD_FAILURE() << "no picture of " << c.toStdString() << "\n" << p.readAllStandardError().toStdString();
    }
    return images;
}

// Share of the pixels that are neither white nor transparent.
inline double PartDessinee(const QImage& im)
{
    if (im.isNull())
        return 0.0;
    long n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            n += qAlpha(p) > 0 && (qRed(p) < 240 || qGreen(p) < 240 || qBlue(p) < 240);
        }
    return static_cast<double>(n) / (static_cast<double>(im.width()) * im.height());
}

} // namespace essai
