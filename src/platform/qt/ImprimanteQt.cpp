#include "platform/qt/ImprimanteQt.h"

#include <QPrintDialog>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/BoiteMessage.h"

namespace platform {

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
    if (m_canvas)
        EndDoc();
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

std::string TImprimanteQt::Port(const std::string&) const { return {}; }

bool TImprimanteQt::Connectee() const
{
    // The PDF stand-in of a system without printers counts once a file has
    // been chosen for it (the set-up dialog's "print to file").
    return !m_pdf || VersFichier();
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
    return m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty();
}

void TImprimanteQt::DefinirOrientation(TPrinterOrientation orientation)
{
    // A PDF takes the new orientation from the next page on; a printer
    // keeps the job's.
    if (!m_canvas || VersFichier())
        m_printer->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TImprimanteQt::DefinirTitre(const std::string& titre)
{
    m_printer->setDocName(QString::fromStdString(titre));
}

void TImprimanteQt::BeginDoc()
{
    if (m_canvas)
        return;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        throw EPrinterError("Impossible de commencer l'impression");
    }
    m_canvas = std::make_unique<TCanvasQt>(m_painter.get());
}

void TImprimanteQt::NewPage()
{
    if (!m_canvas || !m_printer->newPage())
        throw EPrinterError("Impossible de passer à la page suivante");
}

void TImprimanteQt::EndDoc()
{
    m_canvas.reset();
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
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
}

void TImprimanteQt::Avertir(void*, const std::string& texte)
{
    // Through the program's message box, which is modal over the active
    // window and which tests replace.
    BoiteMessage().Afficher({}, texte, IconeMessage::Avertissement, BoutonsMessage::Ok);
}

} // namespace platform
