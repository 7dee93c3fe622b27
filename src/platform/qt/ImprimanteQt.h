#pragma once
// The printer on Qt: a CUPS printer of the system (the default one first), or a
// PDF file of a given page size and margins, which the tests and the "print to
// PDF" choice use.
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/Imprimante.h"
#include "platform/qt/CanvasQt.h"

namespace platform {

class TSortiePdf;
class TEcrivainPdf;

// The device URI that "lpstat -v" gives for the printer nom in its output
// ("device for nom: usb://..."); empty when it names none.
std::string PortDepuisLpstat(const std::string& sortie, const std::string& nom);
// The device CUPS gives for the printer nom (through lpstat); empty when CUPS
// or its client is missing, or does not answer within 3 s.
std::string PortCups(const std::string& nom);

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

    // Printing to PDF without a file named (the stand-in of a system without
    // printer, or the PDF file chosen in the set-up dialog) asks for the file
    // at each job, proposing the document's name in the folder last chosen;
    // an empty answer cancels the job. Tests answer here.
    std::function<std::string(const std::string& proposition)> ChoisirFichierPdf;
    // Told the PDF file each job printed to a file has written.
    std::function<void(const std::string& fichier)> FichierEcrit;
    // Told each job as it begins, before anything of it can fail: what was
    // said of the job before is no longer true of this one.
    std::function<void()> TravailCommence;

    std::vector<std::string> Imprimantes() const override;
    int IndiceImprimante() const override;
    // The CUPS device of the printer ("ipp://...", "usb://..."), empty for
    // the PDF printer or when CUPS does not say.
    std::string Port(const std::string& nom) const override;
    bool Connectee() const override;
    int32_t PixelsParPouceX() override;
    TPointCanvas DecalagePhysique() override;
    TPointCanvas TaillePhysique() override;
    TPrinterOrientation Orientation() override;
    void DefinirOrientation(TPrinterOrientation orientation) override;
    void DefinirTitre(const std::string& titre) override;
    void DefinirDocument(const std::string& chemin, const std::string& partie) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    // A PDF job's temporary file is removed, its file never touched, and
    // what was drawn is not written out. Qt cannot take back what a system
    // printer's job spooled: its painter is told to abort, then ended.
    void Abort() override;
    bool Imprime() const override { return static_cast<bool>(m_canvas); }
    bool VersFichier() const override;
    TCanvas& Canvas() override;
    void DialogueConfiguration(void* proprietaire) override;
    void Avertir(void* proprietaire, const std::string& texte) override;

private:
    std::string PropositionPdf() const;
    // A QPrinter whose job failed to begin may stay "active" and refuse every
    // later setting: it is replaced by a fresh one with the same settings.
    void Reinitialiser();

    // Puts the finished job's PDF (the temporary file) at its place, whole
    // or not at all.
    void PlacerPdf(const QString& temporaire, const std::string& fichier) const;
    // Ends the PDF writer and closes its output; true when the job was
    // stopped as it wrote.
    bool FermerSortiePdf();

    std::unique_ptr<QPrinter> m_printer;
    // Qt's PDF writer drops its write errors: a full disk would leave a cut
    // file, told as written. Each PDF job goes to this temporary file, and
    // to m_fichierPdf once it is complete.
    std::unique_ptr<QTemporaryFile> m_pdfTemporaire;
    // A PDF job is drawn on a PDF writer of the printer's page, resolution
    // and title, which writes into the temporary file through m_sortie:
    // its writes ask ArretEcriture.
    std::unique_ptr<TSortiePdf> m_sortie;
    std::unique_ptr<TEcrivainPdf> m_writer;
    std::string m_fichierPdf;
    // The file of the job was asked for; the next job asks again.
    bool m_fichierDemande = false;
    // The next job's document and part printed (DefinirDocument).
    std::string m_document, m_partie;
    // The folder of the last PDF file chosen.
    std::string m_dossierPdf;
    bool m_pdf = false;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<TCanvasQt> m_canvas;
};

} // namespace platform
