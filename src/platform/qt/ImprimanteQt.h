#pragma once
// The printer on Qt: a CUPS printer of the system (the default one first), or a
// PDF file of a given page size and margins, which the tests and the "print to
// PDF" choice use.
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "platform/Imprimante.h"
#include "platform/qt/CanvasQt.h"

namespace platform {

class TImprimanteQt : public TImprimante {
public:
    // The system's default printer (or the first one); without any, Qt's PDF
    // printer.
    TImprimanteQt();
    // A PDF file: page size, unprintable margins in millimetres, dots per inch.
    TImprimanteQt(const QString& fichierPdf, const QPageSize& page, const QMarginsF& margesMm,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait, int resolution = 600);
    ~TImprimanteQt() override;

    QPrinter& PrinterQt() { return *m_printer; }

    std::vector<std::string> Imprimantes() const override;
    int IndiceImprimante() const override;
    std::string Port(const std::string& nom) const override;
    bool Connectee() const override;
    int32_t PixelsParPouceX() override;
    TPointCanvas DecalagePhysique() override;
    TPointCanvas TaillePhysique() override;
    TPrinterOrientation Orientation() override;
    void DefinirOrientation(TPrinterOrientation orientation) override;
    void DefinirTitre(const std::string& titre) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    bool Imprime() const override { return static_cast<bool>(m_canvas); }
    bool VersFichier() const override;
    TCanvas& Canvas() override;
    void DialogueConfiguration(void* proprietaire) override;
    void Avertir(void* proprietaire, const std::string& texte) override;

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_pdf = false;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<TCanvasQt> m_canvas;
};

} // namespace platform
