#include "footprint_editor/Option.h"

#include <algorithm>
#include <filesystem>

#include "editing/AccesIni.h"
#include "foundation/OptionDossier.h"

TOption Option;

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
    a.B(Preference, "Sou_Zo", o.Souris.Zoom, d.Souris.Zoom);
    a.B(Preference, "Sou_Re", o.Souris.Relacher, d.Souris.Relacher);
    a.I(Preference, "Sou_Aw", o.Souris.ActionWheel, d.Souris.ActionWheel);
    a.R(Preference, "Sou_Kz", o.Souris.KZoom, d.Souris.KZoom);
    a.O(Preference, "zoomI", o.Demare.Zoom, d.Demare.Zoom);
    a.O(Preference, "accro", o.Demare.Acro, d.Demare.Acro);
    a.O(Preference, "grille", o.Demare.Grille, d.Demare.Grille);
    a.B(Preference, "edition1", o.Edition.Confirmer, d.Edition.Confirmer);
    a.B(Preference, "edition2", o.Edition.NoirBlanc, d.Edition.NoirBlanc);
    a.R(Preference, "edition4", o.Edition.CoefMulTrait, d.Edition.CoefMulTrait);
    a.R(Preference, "accro1", o.AGPerso.Accro1, d.AGPerso.Accro1);
    a.R(Preference, "accro2", o.AGPerso.Accro2, d.AGPerso.Accro2);
    a.R(Preference, "grille1", o.AGPerso.Grille1, d.AGPerso.Grille1);
    a.R(Preference, "grille2", o.AGPerso.Grille2, d.AGPerso.Grille2);
}

template <class T>
void Borner(T& v, T min, T max)
{
    v = std::clamp(v, min, max);
}

} // namespace

void RAZOptionPerso(TOption& R)
{
    R = TOption{};
}

void BornerOption(TOption& R)
{
    const TOption d;
    for (size_t i = 0; i < R.Couleur.size(); ++i)
        if (R.Couleur[i] < 0 || R.Couleur[i] > 0xFFFFFF)
            R.Couleur[i] = d.Couleur[i];
    Borner<uint8_t>(R.Demare.Zoom, 0, 7);
    Borner<uint8_t>(R.Demare.Acro, 0, 13);
    Borner<uint8_t>(R.Demare.Grille, 0, 12);
    Borner(R.Souris.ActionWheel, 0, 2);
    Borner(R.Souris.KZoom, 0.1, 10.0);
    Borner(R.Edition.CoefMulTrait, 1.0, 5.0);
    for (double* v : {&R.AGPerso.Accro1, &R.AGPerso.Accro2, &R.AGPerso.Grille1, &R.AGPerso.Grille2})
        Borner(*v, 10.0, 1000.0);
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
