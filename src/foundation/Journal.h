#pragma once
// The journal sink: where the model writes its report lines (titles, coloured
// lines) without knowing the journal window. The programs install their
// window as the process-wide journal at start-up; tests install a recorder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/PuitsGlobal.h"

// Colours of journal lines (TColor values 0x00BBGGRR).
inline constexpr int32_t CouleurJournalNoir = 0x000000;   // plain lines
inline constexpr int32_t CouleurJournalRouge = 0x0000FF;  // errors and warnings
inline constexpr int32_t CouleurJournalVert = 0x008000;   // success
inline constexpr int32_t CouleurJournalBleu = 0xFF0000;   // titles

class IJournal {
public:
    virtual ~IJournal() = default;

    // Appends one line in a colour and a font style (fsBold and the like).
    virtual void Texte(const std::string& texte, int32_t couleur = CouleurJournalNoir, uint8_t style = 0) = 0;
    // Brings the journal to the user's eyes.
    virtual void Afficher() = 0;
    // Empties the journal.
    virtual void EffacerTout() {}
    // Scrolls to the last line.
    virtual void AfficherFin() {}
    // Puts a line before line `index` (counted from 0); past the end it is appended.
    virtual void Inserer(size_t index, const std::string& texte, int32_t couleur = CouleurJournalNoir,
                         uint8_t style = 0)
    {
        (void)index;
        Texte(texte, couleur, style);
    }
    virtual size_t NombreLignes() const { return 0; }
    // The file the journal is saved to, shown in the header.
    virtual std::string FichierJournal() const { return "journal.txt"; }

    void LigneVide() { Texte(""); }
    // A framed title block in blue bold: the bar, the bar + t1, the bar + t2
    // when given, the bar again, then an empty line.
    void Titre(const std::string& t1, const std::string& t2 = {});
    // An empty line, ">> " + t1 (and ">> " + t2 when given) in blue bold, an empty line.
    void SousTitre(const std::string& t1, const std::string& t2 = {});
    // The header of a report: starts the clock of the progress sink, then four
    // black lines: nom (the program's name in capitals), msg (the operation),
    // the journal file and the creation date.
    void SetEnTete(const std::string& nom, const std::string& msg);
    // The elapsed time since the header ("Durée du calcul: ...") as the fifth
    // line, right after the header; a journal without a full header gets it
    // at the end.
    void StopTime();
};

// The process-wide journal; lines go nowhere until a program or a test installs one.
IJournal& Journal();
// Installs the process-wide journal (nullptr: back to the sink that drops lines).
// The caller keeps ownership and must uninstall it before destroying it.
void DefinirJournal(IJournal* journal);

// A journal that keeps what it is given, for tests and for operations that
// collect lines before deciding where they go.
class TJournalEnregistreur : public IJournal {
public:
    struct TLigne {
        std::string Texte;
        int32_t Couleur = 0;
        uint8_t Style = 0;
        friend bool operator==(const TLigne&, const TLigne&) = default;
    };

    void Texte(const std::string& texte, int32_t couleur = CouleurJournalNoir, uint8_t style = 0) override
    {
        Lignes.push_back({texte, couleur, style});
    }
    void Afficher() override { ++Affichages; }
    void EffacerTout() override { Lignes.clear(); }
    void AfficherFin() override { ++AffichagesFin; }
    void Inserer(size_t index, const std::string& texte, int32_t couleur = CouleurJournalNoir,
                 uint8_t style = 0) override
    {
        Lignes.insert(Lignes.begin() + static_cast<std::ptrdiff_t>(std::min(index, Lignes.size())),
                      {texte, couleur, style});
    }
    size_t NombreLignes() const override { return Lignes.size(); }

    std::vector<TLigne> Lignes;
    int Affichages = 0;
    int AffichagesFin = 0;
};

// The process-wide journal and the mute one behind it.
TPuitsGlobal<IJournal>& PuitsJournal();
// Installs a journal for the lifetime of this object, then puts back the previous one.
using TJournalTemporaire = TInstallationTemporaire<IJournal, PuitsJournal>;
