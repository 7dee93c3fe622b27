#include "platform/Imprimante.h"

#include "platform/BoiteMessage.h"

namespace platform {
namespace {

// No printer installed: an empty list, and every capability an error.
class TSansImprimante : public TImprimante {
public:
    std::vector<std::string> Imprimantes() const override { return {}; }
    int IndiceImprimante() const override { return -1; }
    std::string Port(const std::string&) const override { return {}; }
    int32_t PixelsParPouceX() override { throw Erreur(); }
    TPointCanvas DecalagePhysique() override { throw Erreur(); }
    TPointCanvas TaillePhysique() override { throw Erreur(); }
    TPrinterOrientation Orientation() override { return poPortrait; }
    void BeginDoc() override { throw Erreur(); }
    void NewPage() override { throw Erreur(); }
    // Does nothing rather than throw, so that ending or dropping a job after BeginDoc threw raises
    // no second error.
    void EndDoc() override {}
    void Abort() override {}
    bool Imprime() const override { return false; }
    TCanvas& Canvas() override { throw Erreur(); }
    void DialogueConfiguration(void*) override {}
    void Avertir(void*, const std::string& texte) override { MessageAvertissement(texte); }

private:
    static EPrinterError Erreur() { return EPrinterError("Aucune imprimante n'est installée"); }
};

std::unique_ptr<TImprimante>& Courante()
{
    // Built at the first call, so even static initialisers elsewhere find a printer.
    static std::unique_ptr<TImprimante> i = std::make_unique<TSansImprimante>();
    return i;
}

} // namespace

TImprimante& Printer() { return *Courante(); }

void DefinirImprimante(std::unique_ptr<TImprimante> imprimante)
{
    Courante() = imprimante ? std::move(imprimante) : std::make_unique<TSansImprimante>();
}

} // namespace platform
