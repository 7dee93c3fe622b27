#pragma once
// The process's current printer, one for the whole program:
// its list and index, the device capabilities the printing code reads, the
// print job with its canvas, and the set-up dialog. The windowing layer
// installs the real one (Qt's printers); tests install a PDF printer of a
// chosen page size and margins. Until then there is no printer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Erreurs.h"

namespace platform {

enum TPrinterOrientation : uint8_t { poPortrait = 0, poLandscape = 1 };

// A printer that cannot be read or that fails during a job.
class EPrinterError : public Exception {
public:
    using Exception::Exception;
};

// The user cancelled the job before it began (no PDF file chosen): nothing
// to report.
class EImpressionAnnulee : public EPrinterError {
public:
    using EPrinterError::EPrinterError;
};

// The user stopped the job while its pages were drawn (Esc): the job was
// dropped (Abort), nothing to report.
class EImpressionArretee : public EImpressionAnnulee {
public:
    using EImpressionAnnulee::EImpressionAnnulee;
};

class TImprimante {
public:
    virtual ~TImprimante() = default;

    virtual std::vector<std::string> Imprimantes() const = 0;
    // Index of the current printer in Imprimantes(), -1 when there is none.
    virtual int IndiceImprimante() const = 0;
    // The "Port" value the system keeps for a printer; empty when it has none.
    virtual std::string Port(const std::string& nom) const = 0;
    // False when no printer of the system stands behind this one: a PDF
    // stand-in still gives page sizes and margins, but nothing is connected.
    virtual bool Connectee() const { return !Imprimantes().empty(); }

    // Device capabilities of the current printer, in dots; EPrinterError when
    // it cannot be read.
    virtual int32_t PixelsParPouceX() = 0;
    // Offset of the printable area from the paper's corner.
    virtual TPointCanvas DecalagePhysique() = 0;
    // The whole paper.
    virtual TPointCanvas TaillePhysique() = 0;
    virtual TPrinterOrientation Orientation() = 0;
    // The orientation of the next job, and the title the print queue shows.
    virtual void DefinirOrientation(TPrinterOrientation) {}
    virtual void DefinirTitre(const std::string&) {}
    // The document of the next job: a job printed to a PDF file proposes its
    // name (extension dropped) followed by `partie`, the part printed when one
    // document gives several prints ("-cuivre"), with ".pdf", in the folder
    // last chosen for a PDF file (at first the document's own). Without it,
    // the title stands for the document.
    virtual void DefinirDocument(const std::string& chemin, const std::string& partie)
    {
        (void)chemin;
        (void)partie;
    }

    // The print job. The canvas is valid between BeginDoc and EndDoc; its origin
    // is the printable area's top-left corner and its unit the printer dot.
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Drops the job begun: nothing of it is printed or written (a PDF file
    // that existed is left as it was). Nothing to do without a job.
    virtual void Abort() = 0;
    virtual bool Imprime() const = 0;
    // The jobs go to one file (a PDF printer), which each new job would
    // overwrite: several documents are printed as pages of one job instead.
    // Its orientation may change between the pages.
    virtual bool VersFichier() const { return false; }
    virtual TCanvas& Canvas() = 0;

    // Asked now and then while the job writes out what was drawn (a PDF
    // page is compressed as the next one begins and as the job ends:
    // seconds for a page of millions of shapes): true once the user stopped
    // the job. The job is then dropped, and NewPage or EndDoc throws
    // EImpressionArretee. Set for each job once it has begun; EndDoc and
    // Abort clear it.
    std::function<bool()> ArretEcriture;

    // The printer set-up dialog, modal, over the given window (may be null).
    virtual void DialogueConfiguration(void* proprietaire) = 0;
    // A warning box with one OK button.
    virtual void Avertir(void* proprietaire, const std::string& texte) = 0;
};

// The current printer; a printer-less stand-in until one is installed.
TImprimante& Printer();
void DefinirImprimante(std::unique_ptr<TImprimante> imprimante);

} // namespace platform
