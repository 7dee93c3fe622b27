#pragma once
// The tool magazine of the drilling outputs (30 tools, each a diameter and a
// feed speed) with the drilling-program settings, and the isolation-milling
// settings: plain records the layout program keeps in its options under
// section "Usinage" and the manufacturing dialogs edit. A ".mag" file is the
// same section on its own.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/IniFile.h"
#include "platform/StringList.h"

inline constexpr int NbOutilsMagasin = 30;

struct TMagasin {
    std::array<double, NbOutilsMagasin> p_O_diam{};  // 1/100 mm
    std::array<int32_t, NbOutilsMagasin> p_O_vite{}; // mm/mn
    std::string p_charly;
    std::string p_zulmar;
    double p_zp = 0; // safe height, mm
    double p_zs = 0; // drilling depth, mm
    bool p_comment = false;
};

// The isolation-milling keys ("fao_d_...").
struct TOptionDetourage {
    int32_t fao_d_Pas = 40;      // HPGL steps per mm
    int32_t fao_d_Noutil = 1;    // HPGL pen (tool) number
    double fao_d_Doutil = 0.8;   // tool diameter, mm
    double fao_d_EppaisC = 1.0;  // silkscreen outline thickness, mm
    double fao_d_Hs = 2.0;       // safe height, mm
    double fao_d_Zusi = 0.1;     // machining depth, mm
    double fao_d_Zdet = 2.0;     // border cutting depth, mm
    bool fao_d_Arr = true;       // HPGL steps rounded to integers
};

// Tools 1 to 20 at their defaults (0.50 to 6.00 mm), the program paths, the
// heights and the comment flag at theirs; tools 21 to 30 are left as they are.
void RAZMagasin(TMagasin& m);
// The default record: RAZMagasin of an empty record (tools 21 to 30 zero).
const TMagasin& MagasinDefaut();

// Tools 1 to 30 of section "Usinage" of any INI file.
void EcrireMagasin(platform::TMemIniFile& ini, const TMagasin& magasin);
// A missing or unreadable key gives that tool's default.
void LireMagasin(const platform::TMemIniFile& ini, TMagasin& magasin);

// The diameter of tool N (1 to 30) in whole hundredths of a millimetre: what
// the holes are compared with, so a typed 2.30 mm is 230 exactly.
int32_t DiametreOutil(const TMagasin& m, int n);

// "Impossible de créer le fichier "path" : reason" when the lines cannot be
// written (through a temporary file and a rename); empty on success.
std::string SauverFichierUsinage(const platform::TStringList& lignes, const std::string& chemin);
// The same for a file's bytes as they are.
std::string SauverFichierUsinage(std::string_view octets, const std::string& chemin);

// One file of an output written as a set (the Gerber layers, the milling
// faces): its path and its bytes.
struct TFichierUsinage {
    std::string Chemin;
    std::string_view Octets;
};
// Writes the files of one output together: a set half new and half old
// would be sent to the maker as it is. Either every file replaces its older
// copy, or none does and the warning says which file could not be written
// (MessageEnsembleUsinage); empty on success.
std::string SauverEnsembleUsinage(std::span<const TFichierUsinage> Fichiers);
// "Impossible de créer le fichier "path" : reason", then that no file of the
// set was written, or, when the system did not let every older file come
// back, what stayed (TFichierAtomique::NonRepris).
std::string MessageEnsembleUsinage(const std::string& Chemin, int Erreur, const std::string& NonRepris = {});
