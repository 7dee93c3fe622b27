/*
 * Holds the editor's preferences and moves them to and from the options file. Parcourir names each
 * key once for both directions, so reading and writing cannot drift apart.
 */
#include "symbol_editor/Option.h"

#include <algorithm>
#include <filesystem>

#include "editing/AccesIni.h"
#include "editing/FichierOptions.h"
#include "foundation/OptionDossier.h"
#include "platform/ProgrammeCourant.h"

TOption Option;
TOption OptionDefaut;

namespace {

const char* const Preference = "Preference";

// Every key in the file's order: the reader and the writer share it.
void Parcourir(TAccesIni& a, TOption& o)
{
    // A fresh record supplies the default passed with each key.
    const TOption d;
    ParcourirDebutBibliotheque(a, o, d);
    a.O(Preference, "zoomI", o.Demare.Zoom, d.Demare.Zoom);
    a.O(Preference, "accro", o.Demare.Acro, d.Demare.Acro);
    ParcourirSouris(a, Preference, o.Souris, d.Souris);
    a.B(Preference, "edition1", o.Edition.Confirmer, d.Edition.Confirmer);
    a.B(Preference, "edition2", o.Edition.NoirBlanc, d.Edition.NoirBlanc);
    a.B(Preference, "edition3", o.Edition.Carre, d.Edition.Carre);
    a.R(Preference, "edition4", o.Edition.CoefMulTrait, d.Edition.CoefMulTrait);
}

} // namespace

void RAZOptionPerso(TOption& R)
{
    // Replaces the whole record, so the recent files in Liste go back to their default too.
    R = TOption{};
}

void BornerOption(TOption& R)
{
    R.Demare.Zoom = std::min<uint8_t>(R.Demare.Zoom, 7);
    // Six grid steps exist, so 5 is the last index and a stored 9 becomes 5.
    R.Demare.Acro = std::min<uint8_t>(R.Demare.Acro, 5);
    R.Souris.ActionWheel = std::clamp(R.Souris.ActionWheel, 0, 2);
    R.Souris.KZoom = std::clamp(R.Souris.KZoom, 0.1, 10.0);
    R.Edition.CoefMulTrait = std::clamp(R.Edition.CoefMulTrait, 1.0, 5.0);
}

void EcrireOptionPerso()
{
    EcrireOptionsRecord(Option, Parcourir);
}

void LireOptionPerso()
{
    LireOptionsRecord(Option, Parcourir, BornerOption, RAZOptionPerso, EcrireOptionPerso);
}

bool DravenelPresent()
{
    std::error_code ec;
    const std::filesystem::path exe(platform::CheminExecutable());
    // With the error code, a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(exe.parent_path() / "dravenel", ec);
}
