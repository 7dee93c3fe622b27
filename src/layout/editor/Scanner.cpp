#include "layout/editor/Scanner.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "platform/Processus.h"

namespace scanner {

namespace {

const char* const Programme = "scanimage";

} // namespace

bool Disponible() { return !platform::TrouverProgramme(Programme).empty(); }

std::vector<std::string> Sources()
{
    std::vector<std::string> r;
    const std::string chemin = platform::TrouverProgramme(Programme);
    if (chemin.empty())
        return r;
    QProcess p;
    p.start(QString::fromStdString(chemin), {"-L"});
    if (!p.waitForFinished(30000))
        return r;
    // Lines read: device `name' is a ...
    for (const QString& ligne : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
        const qsizetype a = ligne.indexOf('`'), b = ligne.indexOf('\'', a + 1);
        if (ligne.startsWith("device ") && a >= 0 && b > a)
            r.push_back(ligne.mid(a + 1, b - a - 1).toStdString());
    }
    return r;
}

std::string& SourceChoisie()
{
    static std::string source;
    return source;
}

bool Acquerir(const std::string& cible)
{
    const std::string chemin = platform::TrouverProgramme(Programme);
    QTemporaryDir dossier;
    if (chemin.empty() || !dossier.isValid())
        return false;
    const std::string scan = dossier.filePath("scan.pnm").toStdString();
    std::vector<std::string> arguments;
    if (!SourceChoisie().empty())
        arguments.push_back("--device-name=" + SourceChoisie());
    arguments.push_back("--format=pnm");
    arguments.push_back("--output-file=" + scan);
    if (platform::ExecuterProgramme(chemin, arguments) != 0)
        return false;
    QImage image(QString::fromStdString(scan));
    if (image.isNull())
        return false;
    namespace fs = std::filesystem;
    const fs::path destination(cible);
    const fs::path provisoire =
        destination.parent_path() / (destination.filename().string() + ".tmp");
    if (!image.save(QString::fromStdString(provisoire.string()), "BMP"))
        return false;
    std::error_code erreur;
    fs::rename(provisoire, destination, erreur);
    if (erreur) {
        fs::remove(provisoire, erreur);
        return false;
    }
    return true;
}

} // namespace scanner
