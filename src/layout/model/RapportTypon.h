#pragma once
// Read-only reports over a layout: the analysis report file, the copper nets,
// the hole list, the pictures' files and the routing-grid check. The nets
// are found with the copper figures, which tidy the document's segment list
// on the way (zero-length and duplicate segments go, tracks are renumbered).
#include <cstdint>
#include <string>

#include "foundation/u_objet.h"
#include "layout/model/Pastille.h"
#include "platform/StringList.h"

class TTypon;

// One hole size and how many pads use it.
class TDiamQ : public TObject {
public:
    int32_t L = 0;
    int32_t H = 0;
    uint8_t Forme = fRonde;
    int32_t Nombre = 0;

    TDiamQ(const TDimPastille& D, int32_t Nombre);
    // "0.8 mm" for a one-size shape, else "1 x 0.8 mm".
    std::string Texte() const;
};

class TListDiamQ : public TListObjet {
public:
    TDiamQ* Diam(int i) const { return Objet<TDiamQ>(i); }
    // The first entry of the same shape (MemeForme), with its index.
    bool Chercher(const TDimPastille& D, int& Index) const;
    // Dest is emptied and receives this list's entries of that shape kind.
    void Filtrer(uint8_t Forme, TListObjet& Dest) const;
    // By H, increasing when Croissant; equal sizes keep their order.
    void Trier(bool Croissant);
};

// Appends the document's holes per shape kind (0 to 6), smallest first.
void ListerTrou(const TTypon& Typon, platform::TStringList& Liste);
// Appends the copper nets reached from the tracks: mode 0 as the report
// lists them, mode 1 as the "#Reseaux" section of a snapshot. Nothing for a
// document without segments.
void CalculerEquipotentiel(TTypon& Typon, platform::TStringList& Liste, int32_t Mode);
// Writes the analysis report to NomRapport. A file that cannot be written is
// reported as a warning (message sink); false then.
bool Analyser(TTypon& Typon, const std::string& NomRapport);
// The journal lists the pictures (logos and the background picture) whose
// file is missing, and those whose file gave no picture (damaged, beyond
// the document's budget); a warning box counts the missing ones. Gives that
// count.
int32_t VerifierFichierImage(TTypon& Typon);
// While one lives, a series writes the journal (the routing trials, which
// open each trial's board in a window of its own): the picture check of a
// board opened then keeps what the journal holds, and adds its lines below
// only when a picture is missing or refused.
class TJournalSerie {
public:
    TJournalSerie();
    ~TJournalSerie();
    TJournalSerie(const TJournalSerie&) = delete;
    TJournalSerie& operator=(const TJournalSerie&) = delete;
    static bool EnCours();
};
// The journal lists the components whose pads are off the routing grid of
// step Pas (1/100 mm); gives their count.
int32_t VerifierPasRoutage(const TTypon& Typon, double Pas);
