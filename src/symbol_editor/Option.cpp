#include "symbol_editor/Option.h"

#include <algorithm>
#include <filesystem>

#include "editing/AccesIni.h"
#include "foundation/OptionDossier.h"
#include "platform/ProgrammeCourant.h"

TOption Option;
TOption OptionDefaut;

namespace {

const char* const Couleur = "Couleur";
const char* const OldFichier = "Old_Fichier";
const char* const Preference = "Preference";

// Every key in the file's order: the reader and the writer share it.
void Parcourir(TAccesIni& a, TOption& o)
{
    const TOption d;
    for (size_t i = 0; i < o.Couleur.size(); ++i)
        a.I(Couleur, "ncolor" + std::to_string(i), o.Couleur[i], d.Couleur[i]);
    for (size_t i = 0; i < o.Liste.size(); ++i)
        a.S(OldFichier, "ancien" + std::to_string(i + 1), o.Liste[i], d.Liste[i]);
    a.B(Preference, "confirmation", o.ConfirmerDelete, d.ConfirmerDelete);
    a.B(Preference, "hint", o.Hint, d.Hint);
    a.B(Preference, "regle", o.Regle, d.Regle);
    a.O(Preference, "zoomI", o.Demare.Zoom, d.Demare.Zoom);
    a.O(Preference, "accro", o.Demare.Acro, d.Demare.Acro);
    a.B(Preference, "Sou_Zo", o.Souris.Zoom, d.Souris.Zoom);
    a.B(Preference, "Sou_Re", o.Souris.Relacher, d.Souris.Relacher);
    a.I(Preference, "Sou_Aw", o.Souris.ActionWheel, d.Souris.ActionWheel);
    a.R(Preference, "Sou_Kz", o.Souris.KZoom, d.Souris.KZoom);
    a.B(Preference, "edition1", o.Edition.Confirmer, d.Edition.Confirmer);
    a.B(Preference, "edition2", o.Edition.NoirBlanc, d.Edition.NoirBlanc);
    a.B(Preference, "edition3", o.Edition.Carre, d.Edition.Carre);
    a.R(Preference, "edition4", o.Edition.CoefMulTrait, d.Edition.CoefMulTrait);
}

} // namespace

void RAZOptionPerso(TOption& R)
{
    R = TOption{};
}

void BornerOption(TOption& R)
{
    R.Demare.Zoom = std::min<uint8_t>(R.Demare.Zoom, 7);
    R.Demare.Acro = std::min<uint8_t>(R.Demare.Acro, 5);
    R.Souris.ActionWheel = std::clamp(R.Souris.ActionWheel, 0, 2);
    R.Souris.KZoom = std::clamp(R.Souris.KZoom, 0.1, 10.0);
    R.Edition.CoefMulTrait = std::clamp(R.Edition.CoefMulTrait, 1.0, 5.0);
}

void EcrireOptionPerso()
{
    platform::TMemIniFile ini(GetFichierIni(FichierIniOptions));
    TAccesIni a{ini, false};
    Parcourir(a, Option);
    ini.UpdateFile();
}

void LireOptionPerso()
{
    const std::string fichier = GetFichierIni(FichierIniOptions);
    std::error_code ec;
    if (!std::filesystem::exists(fichier, ec)) {
        RAZOptionPerso(Option);
        EcrireOptionPerso();
        return;
    }
    platform::TMemIniFile ini(fichier);
    TAccesIni a{ini, true};
    Parcourir(a, Option);
    BornerOption(Option);
}

bool DravenelPresent()
{
    std::error_code ec;
    const std::filesystem::path exe(platform::CheminExecutable());
    return std::filesystem::is_regular_file(exe.parent_path() / "dravenel", ec);
}
