/*
 * Builds the journal's title blocks, report header and duration line from the virtual calls of
 * IJournal, so that each sink decides where the lines go. Journal() asks PuitsJournal for the
 * current sink at every call, and DefinirJournal changes it there.
 */
#include "foundation/Journal.h"

#include "foundation/Progression.h"
#include "foundation/Texte.h"

namespace {

class TJournalMuet : public IJournal {
public:
    void Texte(const std::string&, int32_t, uint8_t) override {}
    void Afficher() override {}
};

constexpr const char* Barre = "     |  ";

} // namespace

void IJournal::Titre(const std::string& t1, const std::string& t2)
{
    Texte(Barre, CouleurJournalBleu, fsBold);
    Texte(Barre + t1, CouleurJournalBleu, fsBold);
    if (!t2.empty()) Texte(Barre + t2, CouleurJournalBleu, fsBold);
    Texte(Barre, CouleurJournalBleu, fsBold);
    LigneVide();
}

void IJournal::SousTitre(const std::string& t1, const std::string& t2)
{
    LigneVide();
    Texte(">> " + t1, CouleurJournalBleu, fsBold);
    if (!t2.empty()) Texte(">> " + t2, CouleurJournalBleu, fsBold);
    LigneVide();
}

void IJournal::SetEnTete(const std::string& nom, const std::string& msg)
{
    Progression().DemarrerChrono();
    Texte(nom);
    Texte(msg);
    Texte(FichierJournal());
    Texte(DateDeCreation());
}

void IJournal::StopTime()
{
    // The header is four lines; a journal written without one (or cleared
    // since) gets the duration at its end rather than in the middle of a report.
    constexpr size_t LignesEnTete = 4;
    // The index counts from 0: with ten lines, min(4, 10) = 4 puts the duration fifth; with two,
    // index 2 is the end.
    Inserer(std::min(LignesEnTete, NombreLignes()), Progression().DureeDuCalcul());
}

TPuitsGlobal<IJournal>& PuitsJournal()
{
    // Declared before puits, which is built on it: statics die in reverse order, so muet outlives
    // puits.
    static TJournalMuet muet;
    static TPuitsGlobal<IJournal> puits(muet);
    return puits;
}

IJournal& Journal()
{
    return PuitsJournal().Courant();
}

void DefinirJournal(IJournal* journal)
{
    PuitsJournal().Installer(journal);
}
