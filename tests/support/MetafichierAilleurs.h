#pragma once
// An enhanced metafile from the clipboard written to a file and read by the
// programs it is meant for: emf2svg-conv converts it to SVG and LibreOffice
// (headless) to PNG, each when installed.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>

namespace essai {

inline void LireEmfAilleurs(const QByteArray& emf, const std::filesystem::path& dossier)
{
    const QString fichier = QString::fromStdString((dossier / "partie.emf").string());
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(emf);
    }
    if (!QStandardPaths::findExecutable("emf2svg-conv").isEmpty()) {
        QProcess p;
        const QString svg = QString::fromStdString((dossier / "partie.svg").string());
        p.start("emf2svg-conv", {"-i", fichier, "-o", svg});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_GT(QFileInfo(svg).size(), 0);
    }
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (!soffice.isEmpty()) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", QString::fromStdString(dossier.string()));
        p.setProcessEnvironment(e);
        const QString sortie = QString::fromStdString((dossier / "lo").string());
        p.start(soffice, {"--headless", "--convert-to", "png", "--outdir", sortie, fichier});
        ASSERT_TRUE(p.waitForFinished(180000));
        EXPECT_FALSE(QImage(sortie + "/partie.png").isNull()) << p.readAllStandardError().toStdString();
    }
}

} // namespace essai
