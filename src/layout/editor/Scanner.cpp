/*
 * Runs scanimage as a child process to list the devices and to scan a page into a BMP. Sources and
 * Acquerir both look the program up, then go through ExecuterScanimage, which waits in short
 * slices and reports the end as a TResultat. The device kept in SourceChoisie is read at each scan
 * and passed on only when it is not empty. Acquerir succeeds only once the picture has been read
 * back, saved and renamed into place.
 */
#include "layout/editor/Scanner.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "foundation/Progression.h"
#include "platform/Erreurs.h"
#include "platform/Processus.h"

namespace scanner {

namespace {

const char* const Programme = "scanimage";

// Runs scanimage to its end under the wait window, letting only painting
// and Esc through meanwhile: a device that does not answer holds the
// program no longer than the user wants.
TResultat ExecuterScanimage(const std::string& chemin, const QStringList& arguments, const std::string& texte,
                            QByteArray* sortie)
{
    TResultat r;
    QProcess p;
    p.start(QString::fromStdString(chemin), arguments);
    if (!p.waitForStarted()) {
        r.Erreur = chemin + ": " + p.errorString().toStdString();
        return r;
    }
    // The loop below takes this flag as the request to stop, so a value left from an earlier run
    // would kill the new process at once.
    ArretCalcul = false;
    IProgression& attente = Progression();
    attente.DemarrerChrono();
    attente.ShowWithText(texte, true);
    while (p.state() != QProcess::NotRunning && !p.waitForFinished(50)) {
        attente.TraiterMessages();
        // The state is tested again because the process can end while messages are handled; a run
        // that finished by itself is then not reported as stopped.
        if (ArretCalcul && p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
            r.Arrete = true;
            break;
        }
    }
    attente.Hide();
    if (r.Arrete)
        return r;
    const std::string erreur = QString::fromLocal8Bit(p.readAllStandardError()).trimmed().toStdString();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // scanimage's own message comes first; without one the exit code is quoted, for example 2,
        // and -1 stands for a crash.
        r.Erreur = !erreur.empty() ? erreur
                                   : std::string(Programme) + " s'est terminé avec le code "
                                         + std::to_string(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1);
        return r;
    }
    if (sortie)
        *sortie = p.readAllStandardOutput();
    r.Reussi = true;
    return r;
}

} // namespace

bool Disponible() { return !platform::TrouverProgramme(Programme).empty(); }

std::vector<std::string> Sources(TResultat* resultat)
{
    std::vector<std::string> r;
    TResultat execution;
    const std::string chemin = platform::TrouverProgramme(Programme);
    QByteArray sortie;
    if (!chemin.empty())
        execution = ExecuterScanimage(chemin, {"-L"}, "Recherche des scanners... (ESC pour arrêter)", &sortie);
    // Lines read: device `name' is a ...
    for (const QString& ligne : QString::fromLocal8Bit(sortie).split('\n')) {
        // For device `test:0' is a ... the quotes are at 7 and 14, so mid(8, 6) gives test:0.
        const qsizetype a = ligne.indexOf('`'), b = ligne.indexOf('\'', a + 1);
        if (ligne.startsWith("device ") && a >= 0 && b > a)
            r.push_back(ligne.mid(a + 1, b - a - 1).toStdString());
    }
    if (resultat)
        *resultat = execution;
    return r;
}

std::string& SourceChoisie()
{
    static std::string source;
    return source;
}

TResultat Acquerir(const std::string& cible)
{
    TResultat r;
    const std::string chemin = platform::TrouverProgramme(Programme);
    QTemporaryDir dossier;
    if (chemin.empty()) {
        r.Erreur = std::string(Programme) + " est introuvable";
        return r;
    }
    if (!dossier.isValid()) {
        r.Erreur = "Impossible de créer un dossier temporaire";
        return r;
    }
    const QString scan = dossier.filePath("scan.pnm");
    QStringList arguments;
    if (!SourceChoisie().empty())
        arguments << QString::fromStdString("--device-name=" + SourceChoisie());
    arguments << "--format=pnm" << "--output-file=" + scan;
    r = ExecuterScanimage(chemin, arguments, "Numérisation en cours... (ESC pour arrêter)", nullptr);
    if (!r.Reussi)
        return r;
    // The run's success covers the scan alone; from here an early return must report a failure.
    r.Reussi = false;
    QImage image(scan);
    if (image.isNull()) {
        r.Erreur = "L'image numérisée est illisible";
        return r;
    }
    namespace fs = std::filesystem;
    const fs::path destination(cible);
    // In the destination's own folder, fond.bmp.tmp becomes fond.bmp by a rename that crosses no
    // file system.
    const fs::path provisoire = destination.parent_path() / (destination.filename().string() + ".tmp");
    // The format is named because the .tmp suffix would not tell QImage which one to write.
    if (!image.save(QString::fromStdString(provisoire.string()), "BMP")) {
        r.Erreur = "Impossible d'écrire " + provisoire.string();
        return r;
    }
    std::error_code erreur;
    fs::rename(provisoire, destination, erreur);
    if (erreur) {
        r.Erreur = "Impossible d'écrire " + cible + ": " + platform::RaisonErreurSysteme(erreur.value());
        fs::remove(provisoire, erreur);
        return r;
    }
    r.Reussi = true;
    return r;
}

} // namespace scanner
