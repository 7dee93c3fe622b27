#pragma once
// Reading the two netlist formats the layout imports, into plain records:
// the transfer file of the schematic program (".tra", section text) and the
// Calay netlist (a ".cmp" component file and a ".net" connection file, fields
// separated by tabs, blanks or commas). Building the layout from the records
// is the import's business (ImportNetlist.h).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Types.h"
#include "layout/model/Declarations.h"
#include "platform/StringList.h"

class TStringListFile;

// One component line of a transfer file.
struct TSymboleTransfert {
    std::string Nom;
    std::string Valeur;
    std::string Riroreraz;    // classic footprint
    std::string RirorerazCMS; // surface-mounted footprint
    TPoint Position;          // the symbol's position in the schematic
    std::array<uint8_t, 4> Visible{1, 1, 1, 1}; // fields 1 to 4
};

struct TFichierTransfert {
    std::vector<TReseau> Reseaux; // pins, those of one net following each other
    bool AvecSymbole = false;     // the file has a "#Symbole" section
    std::vector<TSymboleTransfert> Symboles;
    int32_t UneFeuille = 0; // 0 when the schematic has several sheets
    int32_t UtiliserCMS = 0;
};

// Reads a transfer file. Its first line (its own path), its "#Version" and
// anything outside "#Reseaux", "#Parametre" and "#Symbole" are ignored, and
// so are empty lines. A missing file raises EFileError; a missing field or a
// malformed number the list index or conversion error, its message starting
// with the file and the line ("Fichier X, ligne N : ").
TFichierTransfert LireFichierTransfert(const std::string& Chemin);

// Splits the fields of each non-empty line of the section of a transfer-file
// style document and calls lire, which reads them; a line that fails raises
// again with "Fichier X, ligne N : " before its message.
void LireSectionChamps(const TStringListFile& Fichier, const std::string& Chemin, const char* Nom,
                       const std::function<void()>& lire);

// ---- Calay files. Separators are tab, blank and comma.

// The text without the separators at its end.
std::string SupprimerSeparateurFin(const std::string& Texte);
// Value, name and footprint of a component line; with Limiter the footprint
// is cut to 20 characters. Missing fields are empty.
void SeparerLigneCMP(const std::string& Ligne, std::string& Champ1, std::string& Champ2, bool Limiter,
                     std::string& Champ3);
// The first field and everything after the separators that follow it.
void SeparerPremierChamp(const std::string& Ligne, std::string& Premier, std::string& Reste);
// Appends the fields between runs of separators; the line's last character
// (the record's closing ";") is never part of a field.
void SeparerChamps(const std::string& Ligne, std::vector<std::string>& Liste);
// "U1(14)": U1 and 14. A number that is no integer raises EConvertError.
void SeparerNomNumero(const std::string& Texte, std::string& Nom, int32_t& Numero);

// Deletes the empty lines and those beginning with Marque.
void SupprimerLignesCommencantPar(platform::TStringList& Lignes, const std::string& Marque);
// Joins the continuation lines of a net file: a line whose previous line does
// not end with ";" is appended to it, so that every record ends with ";".
void JoindreLignesNET(platform::TStringList& Lignes);

// A part of a net record: where it begins in the joined record, and the line
// of the file (from 1) it comes from.
struct TPartieEnregistrement {
    size_t Position = 0;
    int32_t Ligne = 0;
};
// The records of a net file's lines, made as SupprimerLignesCommencantPar
// (with "-") then JoindreLignesNET make them, given in turn to lire with the
// parts they are made of, so that an error names the line it stands on.
void ParcourirEnregistrementsNET(
    const platform::TStringList& Lignes,
    const std::function<void(const std::string& Enregistrement, const std::vector<TPartieEnregistrement>& Parties)>&
        lire);
// The file line of the record's character at Position.
int32_t LigneDansEnregistrement(const std::vector<TPartieEnregistrement>& Parties, size_t Position);
