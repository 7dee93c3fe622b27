#pragma once
// The suite's folders and the settings files. The suite-wide file names the
// folders every program of the suite shares; each program also has its options
// file and its toolbar file. All three live in the suite's per-user settings
// folder. Every folder of TOptionDossier ends with "/" unless it is empty.
#include <string>

#include "platform/StringList.h"

struct TOptionDossier {
    std::string RepExe;     // "executable": the program folder
    std::string RepSym1;    // "symbole1"
    std::string RepSym2;    // "symbole2"
    std::string RepSym3;    // "symbole3"
    std::string PV_RepTyp;  // "typon": layouts
    std::string PV_RepEmp1; // "riroreraz1": footprints
    std::string PV_RepEmp2; // "riroreraz2": second footprint folder, empty by default
    std::string PV_RepFAO;  // "fao": manufacturing outputs
    std::string PV_RepNet;  // "netlist"
    std::string DR_RepMod;  // "dr-modele": schematic templates
    std::string QB_RepMod;  // "qb-modele"
    std::string DR_RepSch;  // "dr-schema": schematics
    std::string QB_RepSch;  // "qb-schema"
    std::string QB_RepExt;  // "qb-extension"
    std::string PV_RepBak;  // "pv-sauvegarde": backups
    std::string QB_RepBak;  // "qb-sauvegarde"

    friend bool operator==(const TOptionDossier&, const TOptionDossier&) = default;
};

// The folders in use, and the defaults filled at start-up.
extern TOptionDossier OptionDossier;
extern TOptionDossier OptionDossierDefaut;

// Kinds of settings file.
inline constexpr int FichierIniOptions = 0; // the program's options and dialog values
inline constexpr int FichierIniBarres = 1;  // the toolbar layout
inline constexpr int FichierIniSuite = 2;   // the suite-wide folders

// 0: <settings folder>/<program>_option.ini; 1: <program>_zbBar.ini;
// 2: <settings folder>/aacaopvdr.ini. The settings folder is created when missing.
std::string GetFichierIni(int genre);

// The base of the default document folders: a folder of the user's home, ending with "/".
std::string RepertoireBase();

// The folder of the text files written for the user to read (the journal):
// the program folder (RepExe) when the user can write there, else the suite's
// folder in the home (RepertoireBase, created), as an installed program's
// folder is not the user's. Ends with "/".
std::string DossierFichiersUtilisateur();

// Every field to its default; electroniqueFirst orders the symbol folders
// electronic, electrotechnical, electrotechnical 1 (else electrotechnical first).
void RAZOptionDossier(TOptionDossier& R, bool electroniqueFirst);

// The library shipped beside the programs: one folder per default folder it
// fills (sym_electronic, riroreraz, dr-modele), ending with "/".
std::string DossierBibliothequeLivree();

// Reads the suite-wide file into OptionDossier (a missing key gives the same
// field of OptionDossierDefaut). Without the file, sets the defaults and writes
// them (a file that cannot be written leaves the defaults in use, silently).
// Default folders that do not exist yet are created, and filled from the
// shipped library's folder of the same name; existing folders are left alone.
void LireOptionDossier(bool electroniqueFirst);
// Writes OptionDossier and the version line into the suite-wide file.
// Raises platform::EFileError when the file cannot be written.
void EcrireOptionDossier();

// Appends folder + name for every sub-folder of folder whose name does not
// begin with "." (one level, in name order). An empty folder adds nothing.
void RemplirUn(platform::TStringList& liste, const std::string& dossier);
// The footprint library sub-folders: those of PV_RepEmp1, then of PV_RepEmp2.
void CreerListeDossiersRiroreraz(platform::TStringList& liste);
