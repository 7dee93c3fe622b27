/*
 * Holds the single options record and carries it to and from the options file. Parcourir lists the
 * file's keys once and serves both LireOptionPerso and EcrireOptionPerso, so a key cannot be read
 * under one name and written under another. The rules-check switches in ParamVRE travel along with
 * the record although they are a separate global, which is why resetting, walking and bounding all
 * touch both. A new option needs its field, its line in Parcourir and, if its range is limited, a
 * line in BornerOption.
 */
#include "schematic/editor/DialOption.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "editing/AccesIni.h"
#include "editing/FichierOptions.h"
#include "foundation/OptionDossier.h"
#include "platform/IniFile.h"
#include "schematic/model/VRE.h"

TOption Option;

namespace {

const char* const Preference = "Preference";
const char* const Demarrage = "Demarrage";
const char* const DlgWait = "Dlg_Wait";
const char* const PaletteSymbole = "PaletteSymbole";

// The order is that of the co… indexes: entry 0 belongs to coFond, entry 11 to coSurbrillance.
// BornerOption hands the same table to BornerCouleurs.
const std::array<int32_t, 12> CouleursDefaut = {0xC0C0C0, 0x800000, 0x0000FF, 0x008080, 0x000000, 0x800080,
                                                0xFF0000, 0x000000, 0x00FFFF, 0x000080, 0x00FFFF, 0x00FF00};

const std::array<TOptionBtn, 11> BtnDefaut = {{
    {"R", "Résistance", "Hestrun - Générique\\R (Résistance)"},
    {"P", "Potentiomètre", "résistance\\potentiomètre"},
    {"C", "Condensateur", "Hestrun - Générique\\C (Condensateur)"},
    {"D", "Diode", "Hestrun - Générique\\D (Diode)"},
    {"NPN", "Transistor NPN", "Hestrun - Générique\\Q NPN (T bipolaire)"},
    {"PNP", "Transistor PNP", "Hestrun - Générique\\Q PNP (T bipolaire)"},
    {"GND", "Alimentation", "Hestrun - Générique\\VGND"},
    {"Vcc", "Alimentation", "Hestrun - Générique\\VCC"},
    {"Vdd", "Alimentation", "Hestrun - Générique\\VDD"},
    {"Pas", "Pastille simple", "connecteur\\pastille simple"},
    {"Led", "Led", "optique\\led"},
}};

// Numbered key of a palette button: N("abr", 3) gives "abr3".
std::string N(const char* cle, int n)
{
    return cle + std::to_string(n);
}

// The tuple holds references into o.Bak, so writing through it changes the record, and it must not
// outlive `o`. The values, their defaults and the bounds all go through this one function, which
// keeps the six fields in the same order everywhere.
template <class O>
auto ChampsSauvegarde(O& o)
{
    return std::tie(o.Bak.Minute, o.Bak.Nombre, o.Bak.Auto, o.Bak.SAuto, o.Bak.Creer, o.Bak.UseRep);
}

// Starts from the initialisers of TOption, then fills what they leave zero or empty: colours,
// palette buttons and editor. ParamVRE is left alone, so Parcourir can build its defaults here
// without wiping the current switches.
void Defauts(TOption& R)
{
    R = TOption{};
    RAZOptionCouleur(R);
    R.Btn = BtnDefaut;
    // Windows' Notepad has no counterpart here: the desktop's own opener shows
    // text files in the user's editor.
    R.Editeur = "xdg-open";
}

// The rules-check switches share the file with the record.
void Parcourir(TAccesIni& a, TOption& o)
{
    // A reference to the global: the walk reads or fills these switches whichever record it is
    // given.
    TParamVRE& vre = ParamVRE;
    TOption d;
    Defauts(d);
    ParcourirCouleursRecents(a, o.Couleur, d.Couleur, o.Liste, d.Liste);
    a.B(Preference, "aff_status", o.AfficherStatus, d.AfficherStatus);
    a.B(Preference, "popup", o.PopupAction, d.PopupAction);
    a.B(Preference, "conf_delete", o.ConfirmerDelete, d.ConfirmerDelete);
    a.B(Preference, "hint", o.Hint, d.Hint);
    a.B(Preference, "regle", o.Regle, d.Regle);
    a.B(Preference, "ignorer_D", o.IgnorerD, d.IgnorerD);
    a.B(Preference, "marge", o.Marge, d.Marge);
    a.B(Preference, "exp_wmf", o.ExportWMF, d.ExportWMF);
    a.B(Preference, "exp_emf", o.ExportEMF, d.ExportEMF);
    a.B(Preference, "CIR_N", o.CIR_notN, d.CIR_notN);
    a.B(Preference, "CIR_Hestrun", o.CIR_ForHestrun, d.CIR_ForHestrun);
    a.B(Preference, "CIR_Editeur", o.CIR_Editeur, d.CIR_Editeur);
    a.B(Preference, "CIR_UseValeur", o.CIR_UseValeur, d.CIR_UseValeur);
    a.B(Preference, "CIR_UseCHX", o.CIR_UseCHX, d.CIR_UseCHX);
    a.B(Preference, "carre_broche", o.CarreBr, d.CarreBr);
    a.B(Preference, "juxtaposition", o.Sym.Juxta, d.Sym.Juxta);
    a.B(Preference, "detect_symbole", o.Sym.DetectS, d.Sym.DetectS);
    a.B(Preference, "broche", o.Sym.BrocheD, d.Sym.BrocheD);
    a.B(Preference, "modifier", o.Sym.ModifierNow, d.Sym.ModifierNow);
    a.B(Preference, "broche_alim", o.Sym.BroAlimAuto, d.Sym.BroAlimAuto);
    ParcourirSauvegarde(a, ChampsSauvegarde(o), ChampsSauvegarde(d));
    a.O(Demarrage, "dem1", o.Demare.Zoom, d.Demare.Zoom);
    a.O(Demarrage, "dem2", o.Demare.Acro, d.Demare.Acro);
    a.I(Preference, "taille_sym", o.TailleSymbole, d.TailleSymbole);
    a.I(DlgWait, "left", o.Wait_left, d.Wait_left);
    a.I(DlgWait, "top", o.Wait_top, d.Wait_top);
    a.I(Preference, "methv", o.MethodeV, d.MethodeV);
    a.I(Preference, "Sou_Aw", o.Souris.ActionWheel, d.Souris.ActionWheel);
    a.I(Preference, "Sou_Aa", o.Souris.ActionAvertir, d.Souris.ActionAvertir);
    a.B(Preference, "Sou_Zo", o.Souris.Zoom, d.Souris.Zoom);
    a.B(Preference, "Sou_Av", o.Souris.Avertir, d.Souris.Avertir);
    a.B(Preference, "Sou_Ro", o.Souris.Rouge, d.Souris.Rouge);
    a.B(Preference, "Sou_Re", o.Souris.Relacher, d.Souris.Relacher);
    a.R(Preference, "Sou_Kz", o.Souris.KZoom, d.Souris.KZoom);
    a.B(Preference, "edition1", o.Edition.Confirmer, d.Edition.Confirmer);
    a.B(Preference, "edition2", o.Edition.NoirBlanc, d.Edition.NoirBlanc);
    a.B(Preference, "edition3", o.Edition.Carre, d.Edition.Carre);
    a.R(Preference, "edition4", o.Edition.CoefMulTrait, d.Edition.CoefMulTrait);
    a.S(Preference, "editeur", o.Editeur, d.Editeur);
    // Buttons count from 1 in the file and from 0 in the array: i = 0 uses "abr1", i = 10 uses
    // "abr11".
    for (int i = 0; i < 11; ++i) {
        a.S(PaletteSymbole, N("abr", i + 1), o.Btn[i].Abr, d.Btn[i].Abr);
        a.S(PaletteSymbole, N("hint", i + 1), o.Btn[i].Hint, d.Btn[i].Hint);
        a.S(PaletteSymbole, N("file", i + 1), o.Btn[i].Fichier, d.Btn[i].Fichier);
    }
    // These defaults are spelled out here, while RAZOptionPerso takes them from TParamVRE{}; a
    // changed default has to be changed in both.
    a.O(Preference, "vre1", vre.Action, 0);
    a.B(Preference, "vre2", vre.IgnorerBrocheNonRelie, false);
    a.B(Preference, "vre3", vre.IgnorerSortieNonRelie, false);
    a.B(Preference, "vre4", vre.IgnorerLabelUnique, false);
    a.B(Preference, "vre5", vre.IgnorerSymSansEmp, false);
    a.B(Preference, "vre6", vre.MasseObligatoire, false);
}

} // namespace

void RAZOptionCouleur(TOption& R)
{
    R.Couleur = CouleursDefaut;
}

void RAZOptionPerso(TOption& R)
{
    Defauts(R);
    ParamVRE = TParamVRE{};
}

void EcrireOptionPerso()
{
    EcrireOptionsRecord(Option, Parcourir);
}

void LireOptionPerso()
{
    LireOptionsRecord(Option, Parcourir, BornerOption, RAZOptionPerso, EcrireOptionPerso);
}

// Whatever record is passed, the global ParamVRE is bounded as well.
void BornerOption(TOption& R)
{
    BornerCouleurs(R.Couleur, CouleursDefaut);
    BornerValeur(R.Demare.Zoom, uint8_t{0}, uint8_t{7});
    // Index into the four steps of TabAccro, hence 0 to 3.
    BornerValeur(R.Demare.Acro, uint8_t{0}, uint8_t{3});
    BornerValeur(R.TailleSymbole, 1, 3);
    BornerValeur(R.MethodeV, 1, 3);
    BornerValeur(R.Souris.ActionWheel, 0, 2);
    BornerValeur(R.Souris.ActionAvertir, 0, 2);
    // The same limits, 0.1 to 10, as the dialog's fields SNZoom and SNTrait; change them together.
    BornerValeur(R.Souris.KZoom, 0.1, 10.0);
    BornerValeur(R.Edition.CoefMulTrait, 0.1, 10.0);
    BornerSauvegarde(ChampsSauvegarde(R));
    // An Action beyond Gen_CIR goes back to VRE_TRA instead of being lowered to Gen_CIR.
    if (ParamVRE.Action > Gen_CIR)
        ParamVRE.Action = VRE_TRA;
}
