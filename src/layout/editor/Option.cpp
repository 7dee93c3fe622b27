/*
 * Keeps the layout program's preferences in memory and carries them to and from the options file.
 * One walk over the keys, Parcourir, serves both directions, so a key is named once for reading
 * and writing. InitOptionDefaut has to run before the first read, since missing keys take their
 * values from OptionDefaut; LireOptionPerso then hands the shared reader the walk together with
 * the functions that limit, reset and write the record. The start-up layers use the same idea: one
 * pairing of keys and layers, run in either direction.
 */
#include "layout/editor/Option.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "editing/AccesIni.h"
#include "editing/FichierOptions.h"
#include "foundation/OptionDossier.h"
#include "primitives/widgets/Unit_Wait.h"

// Until they are reset or read, both records hold the member initialisers of TOption, in which the
// editor is empty and the sixteen colours are 0, that is black.
TOption Option;
TOption OptionDefaut;

namespace {

// Red sits in the low byte: RGB(255, 0, 0) is 255, RGB(0, 128, 0) is 32768 and RGB(0, 0, 255) is
// 16711680. Each part must lie within 0 to 255, or it spills into its neighbour.
constexpr int32_t RGB(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// The position in the table is the colour index used in ncolor: 0 is the background, 1 the copper
// tracks and 2 the component tracks. BornerOption also falls back on it, so an entry must keep its
// place.
const std::array<int32_t, 16> CouleursDefaut = {
    RGB(192, 192, 192), RGB(0, 128, 0),   RGB(255, 0, 0),     RGB(128, 128, 128),
    RGB(0, 128, 128),   RGB(255, 0, 255), RGB(0, 0, 255),     RGB(128, 128, 0),
    RGB(255, 255, 0),   RGB(128, 0, 0),   RGB(255, 255, 0),   RGB(0, 128, 0),
    RGB(255, 0, 0),     RGB(255, 255, 255), RGB(0, 0, 0),     RGB(255, 255, 255),
};

// These are the section names as they stand in the options file; with another spelling the keys of
// an existing file would no longer be found.
const char* const Preference = "Preference";
const char* const Demarrage = "Demarrage";
const char* const DlgWait = "Dlg_wait";
const char* const Usinage = "Usinage";

// Builds the numbered keys: "gX_Creer" and 1 give "gX_Creer1".
std::string N(const char* cle, int n)
{
    return cle + std::to_string(n);
}

// A tuple of references to the six autosave fields, so what is written into it lands in the
// record, which must outlive it. It is a template so that it accepts the const defaults as well as
// the record being filled. Two of the fields are integers and four are booleans, so the shared
// functions can tell them apart by position alone: keep the order.
template <class O>
auto ChampsSauvegarde(O& o)
{
    return std::tie(o.bak_min, o.bak_nom, o.bak_auto, o.bak_sauto, o.bak_creer, o.bak_userep);
}

// Every key of the record. A new file gets its sections in the order of their
// first key here: "Couleur", "Old_Fichier", "Preference", "Demarrage",
// "Dlg_wait", "Usinage". A missing key takes its value from OptionDefaut,
// whose reset depends on the suite folders.
void Parcourir(TAccesIni& a, TOption& o)
{
    const TOption& d = OptionDefaut;
    ParcourirCouleursRecents(a, o.ncolor, d.ncolor, o.ancien, d.ancien);

    a.B(Preference, "piste45", o.piste45, d.piste45);
    a.B(Preference, "bordure45", o.bordure45, d.bordure45);
    a.B(Preference, "aff_status", o.aff_status, d.aff_status);
    a.B(Preference, "popup", o.popup, d.popup);
    a.B(Preference, "conf_delete", o.conf_delete, d.conf_delete);
    a.B(Preference, "texte_rapide", o.texte_rapide, d.texte_rapide);
    a.B(Preference, "angle", o.angle, d.angle);
    a.B(Preference, "segment_filaire", o.segment_filaire, d.segment_filaire);
    a.B(Preference, "btn_connexion", o.btn_connexion, d.btn_connexion);
    a.B(Preference, "hint", o.hint, d.hint);
    a.B(Preference, "regle", o.regle, d.regle);
    a.B(Preference, "marge", o.marge, d.marge);
    a.B(Preference, "juxtaposition", o.juxtaposition, d.juxtaposition);
    a.B(Preference, "contour", o.contour, d.contour);
    a.B(Preference, "guide_fait", o.guide_fait, d.guide_fait);
    a.B(Preference, "modifier", o.modifier, d.modifier);
    a.B(Preference, "chevelu", o.chevelu, d.chevelu);
    a.B(Preference, "exp_wmf", o.exp_wmf, d.exp_wmf);
    a.B(Preference, "exp_emf", o.exp_emf, d.exp_emf);
    a.B(Preference, "exp_nb", o.exp_nb, d.exp_nb);
    a.B(Preference, "exp_con", o.exp_con, d.exp_con);
    a.B(Preference, "exp_bla", o.exp_bla, d.exp_bla);
    a.B(Preference, "exp_confi", o.exp_confi, d.exp_confi);
    ParcourirSauvegarde(a, ChampsSauvegarde(o), ChampsSauvegarde(d));

    a.B(Demarrage, "dem4_1", o.dem4_1, d.dem4_1);
    a.B(Demarrage, "dem4_2", o.dem4_2, d.dem4_2);
    a.B(Demarrage, "dem4_3", o.dem4_3, d.dem4_3);
    a.B(Demarrage, "dem3", o.dem3, d.dem3);
    a.B(Demarrage, "dem5", o.dem5, d.dem5);
    a.B(Demarrage, "dem6", o.dem6, d.dem6);
    a.B(Demarrage, "dem12", o.dem12, d.dem12);
    a.O(Demarrage, "dem1", o.dem1, d.dem1);
    a.I(Demarrage, "dem7", o.dem7, d.dem7);
    a.I(Demarrage, "dem8", o.dem8, d.dem8);
    a.I(Demarrage, "dem9", o.dem9, d.dem9);
    a.I(Demarrage, "dem10", o.dem10, d.dem10);
    a.B(Demarrage, "dem11", o.dem11, d.dem11);

    a.I(Preference, "largeur1", o.largeur1, d.largeur1);
    a.I(Preference, "largeur2", o.largeur2, d.largeur2);
    a.I(Preference, "methv", o.methv, d.methv);
    a.I(Preference, "strap_dtp", o.strap_dtp, d.strap_dtp);
    a.I(Preference, "strap_dia", o.strap_dia, d.strap_dia);
    a.I(Preference, "tra_dtp", o.tra_dtp, d.tra_dtp);
    a.I(Preference, "tra_dia", o.tra_dia, d.tra_dia);
    a.B(Preference, "tra_contour", o.tra_contour, d.tra_contour);
    a.B(Preference, "Sou_Zo", o.Sou_Zo, d.Sou_Zo);
    a.B(Preference, "Sou_Re", o.Sou_Re, d.Sou_Re);
    a.I(Preference, "Sou_Aw", o.Sou_Aw, d.Sou_Aw);
    a.R(Preference, "Sou_Kz", o.Sou_Kz, d.Sou_Kz);

    a.I(DlgWait, "left", o.left, d.left);
    a.I(DlgWait, "top", o.top, d.top);

    a.S(Preference, "editeur", o.editeur, d.editeur);
    a.R(Preference, "accro1", o.accro1, d.accro1);
    a.R(Preference, "accro2", o.accro2, d.accro2);
    a.R(Preference, "grille1", o.grille1, d.grille1);
    a.R(Preference, "grille2", o.grille2, d.grille2);
    a.B(Preference, "arrondir_angle", o.arrondir_angle, d.arrondir_angle);

    a.S(Usinage, "vector", o.Gerber.vector, d.Gerber.vector);
    a.S(Usinage, "p_charly", o.magasin.p_charly, d.magasin.p_charly);
    a.S(Usinage, "p_zulmar", o.magasin.p_zulmar, d.magasin.p_zulmar);
    a.B(Usinage, "p_comment", o.magasin.p_comment, d.magasin.p_comment);
    a.R(Usinage, "p_zp", o.magasin.p_zp, d.magasin.p_zp);
    a.R(Usinage, "p_zs", o.magasin.p_zs, d.magasin.p_zs);
    // The tool table has its own pair of functions, and this is the one place in the walk where
    // the direction is tested. The call stands between the keys p_zs and g_largeur.
    if (a.lire)
        LireMagasin(a.ini, o.magasin);
    else
        EcrireMagasin(a.ini, o.magasin);
    a.R(Usinage, "g_largeur", o.Gerber.g_largeur, d.Gerber.g_largeur);
    a.O(Usinage, "g_unite", o.Gerber.g_unite, d.Gerber.g_unite);
    a.O(Usinage, "g_format", o.Gerber.g_format, d.Gerber.g_format);
    a.I(Usinage, "g_formatD", o.Gerber.g_formatD, d.Gerber.g_formatD);
    a.I(Usinage, "g_formatG", o.Gerber.g_formatG, d.Gerber.g_formatG);
    // The keys count from 1 and the array from 0: gX_Creer1 to gX_Creer6 hold elements 0 to 5, and
    // in the same way gX_Im1 to gX_Im4 hold elements 0 to 3.
    for (int i = 0; i < 6; ++i)
        a.B(Usinage, N("gX_Creer", i + 1), o.Gerber.gX_Creer[i], d.Gerber.gX_Creer[i]);
    for (int i = 0; i < 4; ++i)
        a.B(Usinage, N("gX_Im", i + 1), o.Gerber.gX_Im[i], d.Gerber.gX_Im[i]);
    a.B(Usinage, "gX_bordure", o.Gerber.gX_bordure, d.Gerber.gX_bordure);
    a.B(Usinage, "gX_sans_trou", o.Gerber.gX_sans_trou, d.Gerber.gX_sans_trou);
    a.B(Usinage, "gX_trou_inver", o.Gerber.gX_trou_inver, d.Gerber.gX_trou_inver);
    a.B(Usinage, "gX_inclurex", o.Gerber.gX_inclurex, d.Gerber.gX_inclurex);
    a.I(Usinage, "fao_d_Pas", o.fao.fao_d_Pas, d.fao.fao_d_Pas);
    a.I(Usinage, "fao_d_Noutil", o.fao.fao_d_Noutil, d.fao.fao_d_Noutil);
    a.R(Usinage, "fao_d_Doutil", o.fao.fao_d_Doutil, d.fao.fao_d_Doutil);
    a.R(Usinage, "fao_d_EppaisC", o.fao.fao_d_EppaisC, d.fao.fao_d_EppaisC);
    a.R(Usinage, "fao_d_Hs", o.fao.fao_d_Hs, d.fao.fao_d_Hs);
    a.R(Usinage, "fao_d_Zusi", o.fao.fao_d_Zusi, d.fao.fao_d_Zusi);
    a.R(Usinage, "fao_d_Zdet", o.fao.fao_d_Zdet, d.fao.fao_d_Zdet);
    a.B(Usinage, "fao_d_Arr", o.fao.fao_d_Arr, d.fao.fao_d_Arr);
}

} // namespace

// Kept apart from the full reset so that the colours can be put back without touching the other
// preferences.
void RAZOptionCouleur(TOption& R)
{
    R.ncolor = CouleursDefaut;
}

void RAZOptionPerso(TOption& R)
{
    // Copied first because the next line replaces the whole record, the tools and the list of
    // recent files included.
    const TMagasin outils = R.magasin;
    R = TOption{};
    // Tools 21 to 30 are not part of the reset.
    for (int i = 20; i < NbOutilsMagasin; ++i) {
        // Index 20 is tool 21. Of the old tool table, p_O_diam and p_O_vite are carried over; the
        // rest of it comes from the fresh record.
        R.magasin.p_O_diam[i] = outils.p_O_diam[i];
        R.magasin.p_O_vite[i] = outils.p_O_vite[i];
    }
    // Runs after the entries from index 20 have been put back, so keeping those tools relies on
    // RAZMagasin leaving them alone.
    RAZMagasin(R.magasin);
    // Windows' Notepad has no counterpart here: the desktop's own opener shows
    // the text files in the user's editor.
    R.editeur = "xdg-open";
    // Replaces the 0, 0 of the member initialisers with the wait window's own default position.
    R.left = TWait::Left_defaut();
    R.top = TWait::Top_defaut();
    // The folder is joined to the name as it is, so it must already end with its separator, and
    // OptionDossier must be filled before a reset is asked for.
    R.Gerber.vector = OptionDossier.PV_RepFAO + "vectorisation" + ".txt";
    // The fresh record has sixteen black colours, so a reset without this call would leave the
    // board black on black.
    RAZOptionCouleur(R);
}

void InitOptionDefaut()
{
    // Clearing the record first matters: RAZOptionPerso keeps tools 21 to 30 as it finds them, so
    // here they take the initial values instead of whatever an earlier call left.
    OptionDefaut = TOption{};
    RAZOptionPerso(OptionDefaut);
}

void EcrireOptionPerso()
{
    // Uses the same walk as the reading, which keeps the two lists of keys from drifting apart.
    EcrireOptionsRecord(Option, Parcourir);
}

void LireOptionPerso()
{
    // The order of the arguments is the walk, the limits applied to the values, then the reset and
    // the writing that serve when there is no file.
    LireOptionsRecord(Option, Parcourir, BornerOption, RAZOptionPerso, EcrireOptionPerso);
}

int32_t CouleurFace(int32_t face)
{
    // The colour is looked up in Option at the time of the call, so a change of colours needs no
    // other update. A face other than 0 or 1 gives black here, whereas the painting code gives it
    // the background colour.
    if (face == 0)
        return Option.ncolor[CouleurPisteCuivre];
    if (face == 1)
        return Option.ncolor[CouleurPisteComposant];
    return 0;
}

void BornerOption(TOption& R)
{
    // This comes from the same table as the reset, so a colour that has to be replaced gets the
    // value a full reset would give it.
    BornerCouleurs(R.ncolor, CouleursDefaut);
    BornerSauvegarde(ChampsSauvegarde(R));
    BornerValeur(R.Sou_Aw, 0, 2);
    BornerValeur(R.Sou_Kz, 0.1, 10.0);
    // Both bounds are allowed values. An accro1 of 0 becomes 10, one of 5000 becomes 1000, and 127
    // is left as it is.
    BornerValeur(R.accro1, 10.0, 1000.0);
    BornerValeur(R.accro2, 10.0, 1000.0);
    BornerValeur(R.grille1, 10.0, 1000.0);
    BornerValeur(R.grille2, 10.0, 1000.0);
    BornerValeur(R.methv, 1, 3);
    // The bounds are spelled as uint8_t to have the type of the field; a plain 0 or 3 would be an
    // int.
    BornerValeur(R.dem1, uint8_t{0}, uint8_t{3});
    BornerValeur(R.dem7, 0, 7);
    BornerValeur(R.dem8, 0, 13);
    BornerValeur(R.dem9, 0, 23);
    BornerValeur(R.dem10, 0, 12);
    BornerValeur(R.largeur1, 0, 500);
    BornerValeur(R.largeur2, 0, 500);
    BornerValeur(R.strap_dtp, 0, 1000);
    BornerValeur(R.strap_dia, 0, 1000);
    BornerValeur(R.tra_dtp, 0, 1000);
    BornerValeur(R.tra_dia, 0, 1000);
    BornerValeur(R.Gerber.g_unite, uint8_t{0}, uint8_t{1});
    BornerValeur(R.Gerber.g_format, uint8_t{0}, uint8_t{1});
    BornerValeur(R.Gerber.g_formatD, 0, 6);
    BornerValeur(R.Gerber.g_formatG, 0, 6);
    // The lower bound is 1, so a step of zero is raised to 1.
    BornerValeur(R.fao.fao_d_Pas, 1, 1000);
}

namespace {

// Each boolean start-up key beside the layer it holds, for reading them into
// a layer record and writing them back (dem1 holds the two track faces).
template <class Option, class Couches, class Fonction>
void ParcourirCouchesDemarrage(Option& R, Couches& cv, Fonction f)
{
    // The template parameter called Option hides the global record here: R is whichever record the
    // caller passes, const when the layers are being read from it. f receives the key first and
    // the layer second, and both callers depend on that order.
    f(R.dem4_1, cv.ContourCu);
    f(R.dem4_2, cv.ContourCo);
    f(R.dem4_3, cv.Champ);
    f(R.dem3, cv.Past);
    f(R.dem5, cv.Past_Trou);
    f(R.dem6, cv.Past_Num);
    f(R.dem12, cv.PmVideCo);
}

} // namespace

TCV CouchesDemarrage(const TOption& R)
{
    TCV cv;
    // The mask keeps the two track faces and drops other bits that dem1 may hold. Layers not
    // paired above keep the values a new TCV starts with.
    cv.Face = R.dem1 & sfCuCo;
    ParcourirCouchesDemarrage(R, cv, [](bool cle, bool& couche) { couche = cle; });
    return cv;
}

void DefinirCouchesDemarrage(TOption& R, const TCV& Couches)
{
    // The reverse of CouchesDemarrage, with the same mask. Only the record in memory changes;
    // EcrireOptionPerso is what puts Option into the file.
    R.dem1 = static_cast<uint8_t>(Couches.Face & sfCuCo);
    ParcourirCouchesDemarrage(R, Couches, [](bool& cle, bool couche) { cle = couche; });
}
