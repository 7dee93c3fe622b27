#include "platform/qt/ImprimanteQt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QWidget>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace platform {

// The PDF writer puts out each page, compressed, as the next one begins and
// as the job ends: seconds of work for a page of millions of shapes, out of
// the drawing loop's reach. Its writes pass here, a piece of some kilobytes
// at a time, and ask the printer's stop test, which lets the wait window
// paint and the Esc through. Qt's compression cannot be cut short: once
// stopped, the rest goes nowhere, and nothing more is let through, so that
// nothing runs past a stop.
class TSortiePdf : public QFile {
public:
    TSortiePdf(const QString& nom, const std::function<bool()>& arret) : QFile(nom), m_arret(arret) {}

    bool Arretee() const { return m_arretee; }

protected:
    qint64 writeData(const char* donnees, qint64 taille) override
    {
        if (!m_arretee && m_arret && m_arret())
            m_arretee = true;
        return m_arretee ? taille : QFile::writeData(donnees, taille);
    }

private:
    // The printer's member: set once the job has begun.
    const std::function<bool()>& m_arret;
    bool m_arretee = false;
};

// A PDF writer whose job can be dropped without its pages being written
// out, compressed, for nothing: the painter ends without ending an engine
// that is no longer active, and the count of painters that its end would
// have set back is set back here.
class TEcrivainPdf : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;

    void Abandonner(QPainter& painter)
    {
        if (QPaintEngine* moteur = painter.paintEngine())
            moteur->setActive(false);
        painter.end();
        painters = 0;
    }
};

TImprimanteQt::TImprimanteQt()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const auto toutes = QPrinterInfo::availablePrinters();
        if (!toutes.isEmpty())
            info = toutes.first();
    }
    m_printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                              : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_printer->setColorMode(QPrinter::Color);
    // Without any printer on the system Qt gives its PDF printer (A4, its
    // own margins): it is listed as such, so that margins and page sizes
    // are still read from it.
    m_pdf = m_printer->outputFormat() == QPrinter::PdfFormat;
}

TImprimanteQt::TImprimanteQt(const QString& fichierPdf, const QPageSize& page, const QMarginsF& margesMm,
                             QPageLayout::Orientation orientation, int resolution)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_pdf(true)
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(fichierPdf);
    m_printer->setResolution(resolution);
    m_printer->setColorMode(QPrinter::Color);
    m_printer->setPageLayout(QPageLayout(page, orientation, margesMm, QPageLayout::Millimeter));
}

TImprimanteQt::~TImprimanteQt()
{
    if (m_canvas) {
        try {
            EndDoc();
        } catch (const std::exception&) {
            // Nobody is left to be told.
        }
    }
}

std::vector<std::string> TImprimanteQt::Imprimantes() const
{
    if (m_pdf)
        return {"PDF"};
    std::vector<std::string> r;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        r.push_back(n.toStdString());
    return r;
}

int TImprimanteQt::IndiceImprimante() const
{
    if (m_pdf)
        return 0;
    const QStringList noms = QPrinterInfo::availablePrinterNames();
    return static_cast<int>(noms.indexOf(m_printer->printerName()));
}

std::string PortDepuisLpstat(const std::string& sortie, const std::string& nom)
{
    // "device for NOM: URI", one line per printer (the C locale's words).
    const std::string debut = "device for " + nom + ": ";
    size_t p = 0;
    while (p < sortie.size()) {
        size_t fin = sortie.find('\n', p);
        if (fin == std::string::npos)
            fin = sortie.size();
        const std::string ligne = sortie.substr(p, fin - p);
        if (ligne.rfind(debut, 0) == 0) {
            std::string uri = ligne.substr(debut.size());
            while (!uri.empty() && (uri.back() == '\r' || uri.back() == ' '))
                uri.pop_back();
            return uri;
        }
        p = fin + 1;
    }
    return {};
}

std::string PortCups(const std::string& nom)
{
    if (nom.empty())
        return {};
    // CUPS's own client tells the device; without it, or when it does not
    // answer in time, the printer is named alone.
    QProcess lpstat;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    lpstat.setProcessEnvironment(env);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-v"), QString::fromStdString(nom)});
    if (!lpstat.waitForFinished(3000)) {
        lpstat.kill();
        lpstat.waitForFinished(1000);
        return {};
    }
    if (lpstat.exitStatus() != QProcess::NormalExit || lpstat.exitCode() != 0)
        return {};
    return PortDepuisLpstat(lpstat.readAllStandardOutput().toStdString(), nom);
}

std::string TImprimanteQt::Port(const std::string& nom) const
{
    return m_pdf ? std::string() : PortCups(nom);
}

bool TImprimanteQt::Connectee() const
{
    // The PDF stand-in of a system without printers asks for its file at
    // each job that has none: it can always print.
    return true;
}

int32_t TImprimanteQt::PixelsParPouceX()
{
    if (!m_printer->isValid())
        throw EPrinterError("L'imprimante ne répond pas");
    return m_printer->logicalDpiX();
}

TPointCanvas TImprimanteQt::DecalagePhysique()
{
    const QRect papier = m_printer->paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = m_printer->pageRect(QPrinter::DevicePixel).toRect();
    return {page.left() - papier.left(), page.top() - papier.top()};
}

TPointCanvas TImprimanteQt::TaillePhysique()
{
    const QRectF papier = m_printer->paperRect(QPrinter::DevicePixel);
    return {static_cast<int32_t>(qRound(papier.width())), static_cast<int32_t>(qRound(papier.height()))};
}

TPrinterOrientation TImprimanteQt::Orientation()
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

bool TImprimanteQt::VersFichier() const
{
    // Without a file named yet, the job's file is asked for when it begins.
    return m_printer->outputFormat() == QPrinter::PdfFormat;
}

void TImprimanteQt::DefinirOrientation(TPrinterOrientation orientation)
{
    // A PDF takes the new orientation from the next page on; a printer
    // keeps the job's.
    const QPageLayout::Orientation o = orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!m_canvas || VersFichier())
        m_printer->setPageOrientation(o);
    if (m_writer)
        m_writer->setPageOrientation(o);
}

void TImprimanteQt::DefinirTitre(const std::string& titre)
{
    m_printer->setDocName(QString::fromStdString(titre));
}

void TImprimanteQt::DefinirDocument(const std::string& chemin, const std::string& partie)
{
    m_document = chemin;
    m_partie = partie;
}

std::string TImprimanteQt::PropositionPdf() const
{
    namespace fs = std::filesystem;
    // Each document (and each face of a board) has a file of its own: the
    // name chosen for the last one would have this one overwrite it.
    const fs::path document(m_document.empty() ? m_printer->docName().toStdString() : m_document);
    std::string nom = document.stem().string();
    if (nom.empty())
        nom = "impression";
    nom += m_partie + ".pdf";
    fs::path dossier = m_dossierPdf;
    if (dossier.empty() && document.is_absolute())
        dossier = document.parent_path();
    if (dossier.empty()) {
        const char* home = std::getenv("HOME");
        dossier = home ? home : ".";
    }
    return (dossier / nom).string();
}

void TImprimanteQt::Reinitialiser()
{
    const QPrinter& ancien = *m_printer;
    std::unique_ptr<QPrinter> neuf;
    if (ancien.outputFormat() == QPrinter::NativeFormat)
        neuf = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(ancien.printerName()), QPrinter::HighResolution);
    else
        neuf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    neuf->setOutputFormat(ancien.outputFormat());
    if (!m_fichierDemande)
        neuf->setOutputFileName(ancien.outputFileName());
    neuf->setResolution(ancien.resolution());
    neuf->setColorMode(ancien.colorMode());
    neuf->setFullPage(ancien.fullPage());
    neuf->setPageLayout(ancien.pageLayout());
    neuf->setDocName(ancien.docName());
    m_printer = std::move(neuf);
    m_fichierDemande = false;
}

void TImprimanteQt::BeginDoc()
{
    if (m_canvas)
        return;
    if (TravailCommence)
        TravailCommence();
    if (m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->outputFileName().isEmpty()) {
        const std::string proposition = PropositionPdf();
        std::string fichier =
            ChoisirFichierPdf ? ChoisirFichierPdf(proposition)
                              : QFileDialog::getSaveFileName(QApplication::activeWindow(), "Imprimer dans un fichier PDF",
                                                             QString::fromStdString(proposition),
                                                             "Fichier PDF (*.pdf)")
                                    .toStdString();
        if (fichier.empty())
            throw EImpressionAnnulee("Impression annulée");
        if (std::filesystem::path(fichier).extension().empty())
            fichier += ".pdf";
        m_printer->setOutputFileName(QString::fromStdString(fichier));
        m_fichierDemande = true;
    }
    // The document names this job only.
    m_document.clear();
    m_partie.clear();
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty()) {
        const std::string cible = m_printer->outputFileName().toStdString();
        auto refuser = [this](const std::string& texte) {
            if (m_fichierDemande)
                m_printer->setOutputFileName(QString());
            m_fichierDemande = false;
            throw EPrinterError(texte);
        };
        // A folder that cannot take the file is told before the pages are drawn.
        const std::filesystem::path dossier = std::filesystem::path(cible).parent_path();
        if (::access(dossier.empty() ? "." : dossier.c_str(), W_OK | X_OK) != 0)
            refuser("Impossible d'écrire le fichier " + cible + " : " + RaisonErreurSysteme(errno));
        // The temporary file's name is made and held by one, its bytes written by the other.
        auto temporaire = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/impression-XXXXXX.pdf");
        const bool cree = temporaire->open();
        temporaire->close();
        auto sortie = std::make_unique<TSortiePdf>(temporaire->fileName(), ArretEcriture);
        if (!cree || !sortie->open(QIODevice::WriteOnly | QIODevice::Truncate))
            refuser("Impossible de créer le fichier temporaire de l'impression dans " + QDir::tempPath().toStdString());
        m_fichierPdf = cible;
        m_pdfTemporaire = std::move(temporaire);
        m_sortie = std::move(sortie);
        m_writer = std::make_unique<TEcrivainPdf>(m_sortie.get());
        m_writer->setResolution(m_printer->resolution());
        m_writer->setPageLayout(m_printer->pageLayout());
        m_writer->setTitle(m_printer->docName());
        m_writer->setCreator(m_printer->creator());
    }
    m_painter = std::make_unique<QPainter>();
    const bool commence = m_writer ? m_painter->begin(m_writer.get()) : m_painter->begin(m_printer.get());
    if (!commence) {
        m_painter.reset();
        const bool pdf = static_cast<bool>(m_writer);
        FermerSortiePdf();
        m_pdfTemporaire.reset();
        if (!pdf)
            Reinitialiser();
        throw EPrinterError("Impossible de commencer l'impression");
    }
    if (m_fichierDemande)
        m_dossierPdf = std::filesystem::path(m_fichierPdf).parent_path().string();
    m_canvas = std::make_unique<TCanvasQt>(m_painter.get());
}

void TImprimanteQt::PlacerPdf(const QString& temporaire, const std::string& fichier) const
{
    std::string octets;
    {
        // Read at once at its size: a character at a time takes seconds
        // for the tens of megabytes of a page of many shapes.
        std::ifstream f(temporaire.toStdString(), std::ios::binary | std::ios::ate);
        const std::streamoff taille = f ? static_cast<std::streamoff>(f.tellg()) : std::streamoff{-1};
        if (taille > 0) {
            octets.resize(static_cast<size_t>(taille));
            f.seekg(0);
            f.read(octets.data(), taille);
            if (f.gcount() != taille)
                octets.clear();
        }
    }
    // A PDF ends with its "%%EOF" mark: a file cut short by a write error
    // lacks it.
    const size_t fin = octets.rfind("%%EOF");
    if (fin == std::string::npos || octets.size() - fin > 64) {
        // The writer does not say why it stopped. Stopped at the size the
        // process may give a file, it is the system's refusal, told as the
        // saves tell it; otherwise the disk is the likely cause.
        std::error_code ec;
        const std::uintmax_t taille = std::filesystem::file_size(temporaire.toStdString(), ec);
        rlimit limite{};
        if (!ec && ::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY
            && taille >= limite.rlim_cur)
            throw EFileError("Impossible d'écrire le fichier " + fichier + " : " + RaisonErreurSysteme(EFBIG));
        throw EFileError("Impossible d'écrire le fichier " + fichier +
                         " : l'impression n'a pas pu être écrite en entier (disque plein ?)");
    }
    EcrireFichierAtomique(fichier, octets);
}

void TImprimanteQt::NewPage()
{
    if (!m_canvas || !(m_writer ? m_writer->newPage() : m_printer->newPage()))
        throw EPrinterError("Impossible de passer à la page suivante");
    // The page before was written as this one began.
    if (m_sortie && m_sortie->Arretee())
        throw EImpressionArretee("Impression arrêtée");
}

bool TImprimanteQt::FermerSortiePdf()
{
    m_writer.reset();
    if (!m_sortie)
        return false;
    m_sortie->close();
    const bool arretee = m_sortie->Arretee();
    m_sortie.reset();
    return arretee;
}

void TImprimanteQt::EndDoc()
{
    m_canvas.reset();
    // The temporary file goes when this job ends, whatever its end.
    const std::unique_ptr<QTemporaryFile> temporaire = std::move(m_pdfTemporaire);
    const bool enCours = static_cast<bool>(m_painter);
    const bool pdf = static_cast<bool>(m_writer);
    const bool fini = enCours && m_painter->end();
    m_painter.reset();
    // The last writes may wait in the file's buffer: they too may be stopped.
    const bool arretee = FermerSortiePdf();
    ArretEcriture = nullptr;
    const std::string fichier = m_printer->outputFileName().toStdString();
    bool ecrit = false;
    std::exception_ptr echec;
    if (arretee) {
        echec = std::make_exception_ptr(EImpressionArretee("Impression arrêtée"));
    } else if (enCours && !fini) {
        if (!pdf)
            Reinitialiser();
    } else if (fini && m_printer->outputFormat() == QPrinter::PdfFormat) {
        try {
            if (temporaire)
                PlacerPdf(temporaire->fileName(), fichier);
            ecrit = true;
        } catch (const std::exception&) {
            echec = std::current_exception();
        }
    }
    if (m_fichierDemande) {
        m_printer->setOutputFileName(QString());
        m_fichierDemande = false;
    }
    if (echec)
        std::rethrow_exception(echec);
    if (ecrit && FichierEcrit)
        FichierEcrit(fichier);
}

void TImprimanteQt::Abort()
{
    m_canvas.reset();
    const std::unique_ptr<QTemporaryFile> temporaire = std::move(m_pdfTemporaire);
    if (m_painter) {
        if (m_writer) {
            m_writer->Abandonner(*m_painter);
        } else {
            m_printer->abort();
            m_painter->end();
        }
        m_painter.reset();
    }
    FermerSortiePdf();
    ArretEcriture = nullptr;
    if (m_fichierDemande) {
        m_printer->setOutputFileName(QString());
        m_fichierDemande = false;
    }
    // An aborted printer may stay in its aborted state and refuse the next job.
    if (m_printer->printerState() == QPrinter::Aborted || m_printer->printerState() == QPrinter::Error)
        Reinitialiser();
}

TCanvas& TImprimanteQt::Canvas()
{
    if (!m_canvas)
        throw EPrinterError("Aucune impression en cours");
    return *m_canvas;
}

void TImprimanteQt::DialogueConfiguration(void* proprietaire)
{
    QPrintDialog d(m_printer.get(), static_cast<QWidget*>(proprietaire));
    d.exec();
    // The PDF file the dialog names (it proposes one of its own) would take
    // every later print, of any document, without a word: its folder is kept
    // and each job asks for its file.
    const QString fichier = m_printer->outputFileName();
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !fichier.isEmpty()) {
        m_dossierPdf = std::filesystem::path(fichier.toStdString()).parent_path().string();
        m_printer->setOutputFileName(QString());
    }
}

void TImprimanteQt::Avertir(void*, const std::string& texte)
{
    // Through the program's message box, which is modal over the active
    // window and which tests replace.
    BoiteMessage().Afficher({}, texte, IconeMessage::Avertissement, BoutonsMessage::Ok);
}

} // namespace platform
