#include "foundation/OptionDossier.h"

#include "foundation/Version.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"
#include "platform/IniFile.h"
#include "platform/ProgrammeCourant.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

TOptionDossier OptionDossier;
TOptionDossier OptionDossierDefaut;

namespace {

const char* const SectionDossiers = "Dossier_CAO";

struct Champ {
    std::string TOptionDossier::*membre;
    const char* cle;
};

// File order of the keys.
const std::array<Champ, 16> Champs{{
    {&TOptionDossier::RepExe, "executable"},
    {&TOptionDossier::RepSym1, "symbole1"},
    {&TOptionDossier::RepSym2, "symbole2"},
    {&TOptionDossier::RepSym3, "symbole3"},
    {&TOptionDossier::PV_RepTyp, "typon"},
    {&TOptionDossier::PV_RepEmp1, "riroreraz1"},
    {&TOptionDossier::PV_RepEmp2, "riroreraz2"},
    {&TOptionDossier::PV_RepFAO, "fao"},
    {&TOptionDossier::PV_RepNet, "netlist"},
    {&TOptionDossier::DR_RepMod, "dr-modele"},
    {&TOptionDossier::QB_RepMod, "qb-modele"},
    {&TOptionDossier::DR_RepSch, "dr-schema"},
    {&TOptionDossier::QB_RepSch, "qb-schema"},
    {&TOptionDossier::QB_RepExt, "qb-extension"},
    {&TOptionDossier::PV_RepBak, "pv-sauvegarde"},
    {&TOptionDossier::QB_RepBak, "qb-sauvegarde"},
}};

// The executable's name without folder and extension ("plavirex").
std::string NomProgramme()
{
    fs::path exe(platform::CheminExecutable());
    std::string nom = exe.stem().string();
    return nom.empty() ? std::string("programme") : nom;
}

// A folder made here gets what the install ships for it (the library beside
// the program holds a folder of the same name): a new user starts with the
// symbols, footprints and template the programs name. Nothing is replaced:
// the folder is new, and a file that appeared meanwhile is kept.
void RemplirDossierNeuf(const std::string& dossier)
{
    const fs::path cible(dossier);
    const fs::path source = fs::path(DossierBibliothequeLivree()) / cible.parent_path().filename();
    std::error_code ec;
    if (!fs::is_directory(source, ec))
        return;
    fs::copy(source, cible, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
}

// Folders that are the defaults and do not exist yet are made, so that the
// file dialogs open somewhere real on a first start.
void CreerDossiersParDefaut()
{
    for (const auto& c : Champs) {
        const std::string& d = OptionDossier.*c.membre;
        if (!d.empty() && d == OptionDossierDefaut.*c.membre && !platform::DossierExiste(d)
            && platform::CreerDossiers(d))
            RemplirDossierNeuf(d);
    }
}

} // namespace

std::string GetFichierIni(int genre)
{
    const std::string dossier = platform::DossierConfigSuite();
    switch (genre) {
    case FichierIniOptions: return dossier + NomProgramme() + "_option.ini";
    case FichierIniBarres: return dossier + NomProgramme() + "_zbBar.ini";
    default: return dossier + "aacaopvdr.ini";
    }
}

std::string DossierBibliothequeLivree()
{
    return platform::DossierProgramme() + "bibliotheque/";
}

std::string RepertoireBase()
{
    return platform::DossierPersonnel() + platform::NomDossierSuite + "/";
}

std::string DossierFichiersUtilisateur()
{
    const std::string programme = OptionDossier.RepExe.empty() ? platform::DossierProgramme() : OptionDossier.RepExe;
    if (platform::DossierInscriptible(programme))
        return platform::AvecSeparateurFinal(programme);
    const std::string base = RepertoireBase();
    platform::CreerDossiers(base);
    return base;
}

void RAZOptionDossier(TOptionDossier& R, bool electroniqueFirst)
{
    const std::string base = RepertoireBase();
    R.RepExe = platform::DossierProgramme();
    if (electroniqueFirst) {
        R.RepSym1 = base + "sym_electronic/";
        R.RepSym2 = base + "sym_electrotech/";
        R.RepSym3 = base + "sym_electrotech1/";
    } else {
        R.RepSym1 = base + "sym_electrotech/";
        R.RepSym2 = base + "sym_electrotech1/";
        R.RepSym3 = base + "sym_electronic/";
    }
    R.PV_RepTyp = base + "typon/";
    R.PV_RepEmp1 = base + "riroreraz/";
    R.PV_RepEmp2.clear();
    R.PV_RepFAO = base + "usinage/";
    R.PV_RepNet = base + "netlist/";
    R.DR_RepMod = base + "dr-modele/";
    R.QB_RepMod = base + "qb-modele/";
    R.DR_RepSch = base + "dr-schema/";
    R.QB_RepSch = base + "qb-schema/";
    R.QB_RepExt = base + "qb-extension/";
    R.PV_RepBak = base + "sauvegarde/";
    R.QB_RepBak = base + "qb-sauvegarde/";
}

void LireOptionDossier(bool electroniqueFirst)
{
    const std::string fichier = GetFichierIni(FichierIniSuite);
    std::error_code ec;
    if (!fs::exists(fichier, ec)) {
        RAZOptionDossier(OptionDossier, electroniqueFirst);
        // A settings folder that cannot be written must not keep the program
        // from starting: it runs on its defaults, and the file is written at
        // the next save of the options.
        try {
            EcrireOptionDossier();
        } catch (const platform::Exception&) {
        }
    } else {
        platform::TMemIniFile ini(fichier);
        for (const auto& c : Champs) {
            std::string v = ini.ReadString(SectionDossiers, c.cle, OptionDossierDefaut.*c.membre);
            // Every caller appends a name to these folders.
            OptionDossier.*c.membre = platform::AvecSeparateurFinal(std::move(v));
        }
    }
    CreerDossiersParDefaut();
}

void EcrireOptionDossier()
{
    platform::TMemIniFile ini(GetFichierIni(FichierIniSuite));
    for (const auto& c : Champs)
        ini.WriteString(SectionDossiers, c.cle, OptionDossier.*c.membre);
    ini.WriteString("Version", "version", TexteVersionFichier(VersionProgramme));
    ini.UpdateFile();
}

void RemplirUn(platform::TStringList& liste, const std::string& dossier)
{
    if (dossier.empty())
        return;
    const std::string base = platform::AvecSeparateurFinal(dossier);
    std::vector<std::string> noms;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::string nom = it->path().filename().string();
        std::error_code ec2;
        if (!nom.empty() && nom[0] != '.' && it->is_directory(ec2))
            noms.push_back(std::move(nom));
    }
    std::sort(noms.begin(), noms.end());
    for (auto& n : noms)
        liste.Add(base + n);
}

void CreerListeDossiersRiroreraz(platform::TStringList& liste)
{
    RemplirUn(liste, OptionDossier.PV_RepEmp1);
    RemplirUn(liste, OptionDossier.PV_RepEmp2);
}
