/*
 * Keeps the program-wide Option record in step with the options file. One walk over the keys,
 * Parcourir, serves both directions: LireOptionPerso passes it on with the functions that bound,
 * reset and write the record, and EcrireOptionPerso passes it on for writing alone. A new stored
 * field therefore needs a line in the walk and, if its range matters, one in BornerOption.
 */
#include "footprint_editor/Option.h"

#include <algorithm>
#include <filesystem>

#include "editing/AccesIni.h"
#include "editing/FichierOptions.h"
#include "foundation/OptionDossier.h"

TOption Option;

namespace {

const char* const Preference = "Preference";

// Every key in the file's order: the reader and the writer share it.
void Parcourir(TAccesIni& a, TOption& o)
{
    // A fresh TOption supplies the fallback for each key, so the defaults come from the struct
    // initialisers and are not repeated here.
    const TOption d;
    ParcourirDebutBibliotheque(a, o, d);
    ParcourirSouris(a, Preference, o.Souris, d.Souris);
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

} // namespace

void RAZOptionPerso(TOption& R)
{
    R = TOption{};
}

void BornerOption(TOption& R)
{
    BornerCouleurs(R.Couleur, TOption{}.Couleur);
    BornerValeur<uint8_t>(R.Demare.Zoom, 0, 7);
    BornerValeur<uint8_t>(R.Demare.Acro, 0, 13);
    BornerValeur<uint8_t>(R.Demare.Grille, 0, 12);
    BornerValeur(R.Souris.ActionWheel, 0, 2);
    BornerValeur(R.Souris.KZoom, 0.1, 10.0);
    BornerValeur(R.Edition.CoefMulTrait, 1.0, 5.0);
    for (double* v : {&R.AGPerso.Accro1, &R.AGPerso.Accro2, &R.AGPerso.Grille1, &R.AGPerso.Grille2})
        BornerValeur(*v, 10.0, 1000.0);
}

void EcrireOptionPerso()
{
    EcrireOptionsRecord(Option, Parcourir);
}

void LireOptionPerso()
{
    // EcrireOptionPerso takes no argument and writes the global Option; it fits here because the
    // record being read is that same global.
    LireOptionsRecord(Option, Parcourir, BornerOption, RAZOptionPerso, EcrireOptionPerso);
}
