/*
 * Turns lengths in 1/100 mm into captions, Gerber number texts and drawing corners, and fills the
 * status line. The step captions, list lines and index conversions rest on one table of fourteen
 * fixed captions: the snap uses it whole, the grid leaves out the last, and the two user steps
 * take the indexes that follow. Functions that report to the user come in pairs, the one without a
 * sink passing MessageSink() to the other. Only the 45-degree corner keeps state between calls, in
 * flags its callers may also supply themselves.
 */
#include "layout/model/UnitesPV.h"

#include <cmath>
#include <cstdlib>

#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

double Conversion_100mm_Pouce(int32_t X) { return X / 2540.0; }

int32_t Conversion_Pas_100mm(double X)
{
    // The range test runs on the rounded value before it becomes an integer. Its negated form also
    // sends NaN to the exception, since NaN fails both comparisons. 1.5 pitches give 381.
    const double v = std::nearbyint(X * 254.0); // ties to even in the default mode
    if (!(v >= -2147483648.0 && v <= 2147483647.0))
        throw platform::ERangeError("Erreur d'étendue : " + platform::FloatToStr(X) + " pas");
    return platform::Round(X * 254.0);
}

std::string TexteMm(int32_t X) { return RealToStr(1, X / 100.0) + "mm"; }

TFace FaceOpposee(int32_t F)
{
    if (F == fCu) return fCo;
    if (F == fCo) return fCu;
    return fNone;
}

namespace {

// The position is the step index: 0 to 6 are pitch fractions and 7 to 13 metric steps. The
// separator that LignesPas puts before index 7 depends on this split.
const char* const CaptionsFixes[14] = {
    "1 pas", "1/2 pas", "1/4 pas", "1/8 pas", "1/16 pas", "1/32 pas", "1/64 pas",
    "5 mm",  "2 mm",    "1 mm",    "0.5 mm",  "0.25 mm",  "0.1 mm",   "0.01 mm",
};

std::string CaptionPerso(double pas, bool deuxDecimales)
{
    const std::string v = deuxDecimales ? platform::FormatFloatFixe(pas / 100.0, 2) : RealToStr(2, pas / 100.0);
    return "[" + v + " " + "mm" + "]";
}

} // namespace

void GetCaptionAccroFixe(int32_t I, std::string& Caption)
{
    if (I >= 0 && I <= 13) Caption = CaptionsFixes[I];
}

void GetCaptionGrilleFixe(int32_t I, std::string& Caption)
{
    // One short of the snap limit: for the grid, index 13 is already the first user step, which
    // GetCaptionGrillePerso fills in.
    if (I >= 0 && I <= 12) Caption = CaptionsFixes[I];
}

void GetCaptionAccroPerso(int32_t I, double accro1, double accro2, std::string& Caption, bool deuxDecimales)
{
    if (I == 14) Caption = CaptionPerso(accro1, deuxDecimales);
    else if (I == 15) Caption = CaptionPerso(accro2, deuxDecimales);
}

void GetCaptionGrillePerso(int32_t I, double grille1, double grille2, std::string& Caption, bool deuxDecimales)
{
    if (I == 13) Caption = CaptionPerso(grille1, deuxDecimales);
    else if (I == 14) Caption = CaptionPerso(grille2, deuxDecimales);
}

namespace {

// The first `fixes` fixed steps, metric ones after a separator, then the two
// custom steps after another.
std::vector<std::string> LignesPas(int fixes, double perso1, double perso2, bool deuxDecimales)
{
    std::vector<std::string> r;
    for (int i = 0; i < fixes; ++i) {
        if (i == 7)
            r.push_back("-");
        r.push_back(CaptionsFixes[i]);
    }
    r.push_back("-");
    r.push_back(CaptionPerso(perso1, deuxDecimales));
    r.push_back(CaptionPerso(perso2, deuxDecimales));
    return r;
}

// Between the step index and its line in those lines.
int IndexDeLignePas(int p, int fixes)
{
    if (p < 8)
        return p;
    if (p <= fixes)
        return p - 1;
    return p - 2;
}

int LigneDeIndexPas(int index, int fixes)
{
    return index < 7 ? index : index < fixes ? index + 1 : index + 2;
}

} // namespace

std::vector<std::string> LignesAccro(double accro1, double accro2, bool deuxDecimales)
{
    return LignesPas(14, accro1, accro2, deuxDecimales);
}

std::vector<std::string> LignesGrille(double grille1, double grille2, bool deuxDecimales)
{
    return LignesPas(13, grille1, grille2, deuxDecimales);
}

int IndexGrilleDeLigne(int p)
{
    return IndexDeLignePas(p, 13);
}

int IndexAccroDeLigne(int p)
{
    return IndexDeLignePas(p, 14);
}

int LigneDeIndexGrille(int index)
{
    return LigneDeIndexPas(index, 13);
}

int LigneDeIndexAccro(int index)
{
    return LigneDeIndexPas(index, 14);
}

std::string TexteNombreGerber(const TFormatGerber& Format, int32_t X)
{
    double v = X;
    // A Unite other than 0 or 1 leaves the value in 1/100 mm.
    if (Format.Unite == 0) v = v / 2540.0;
    else if (Format.Unite == 1) v = v / 100.0;
    if (Format.FormatNombre == 0) return RealToStr(3, v);
    if (X == 0) return "0";

    // Fixed digits carry no decimal point. In millimetres with 2 integer digits and 3 decimals,
    // 1234 becomes 12.340 and is written 12340, while 50 is padded to 00500 and ends as 500.
    const int nbDec = Format.NbDecimale > 0 ? Format.NbDecimale : 0;
    const int nbEnt = Format.NbEntier > 0 ? Format.NbEntier : 0;
    std::string chiffres = platform::FormatFloatFixe(std::fabs(v), nbDec);
    std::string entier = chiffres;
    std::string decimales;
    if (const auto point = chiffres.find('.'); point != std::string::npos) {
        entier = chiffres.substr(0, point);
        decimales = chiffres.substr(point + 1);
    }
    // The picture has nbEnt integer digits; a zero integer part is written by
    // the zeros of the picture alone.
    if (entier == "0") entier.clear();
    if (static_cast<int>(entier.size()) < nbEnt) entier.insert(0, nbEnt - entier.size(), '0');
    std::string texte = entier + decimales;
    // The sign needs a digit other than zero: -1 in millimetres with one decimal rounds to zeros
    // and gives "0" without a minus.
    const bool nul = texte.find_first_not_of('0') == std::string::npos;
    if (v < 0 && !nul) texte.insert(0, "-");

    size_t debut = 0;
    while (debut < texte.size() && texte[debut] == '0') ++debut;
    texte.erase(0, debut);
    // A value too small for the decimals asked loses every digit: it is zero.
    if (texte.empty()) return "0";
    return texte;
}

bool AncienFormat(const std::string& NomFichier) { return AncienFormat(MessageSink(), NomFichier); }

bool AncienFormat(TMessageSink& sink, const std::string& NomFichier)
{
    // Lower case first, so that ".PV3" is refused like ".pv3".
    const std::string ext = platform::MinusculesTexte(ExtractFileExt(NomFichier));
    if (ext != ".pvy" && ext != ".pv3") return false;
    sink.Avertissement(std::string("Cette version de Plavirex ne peut ouvrir ce fichier") + "\r"
                       + "Voir l'aide aux rubriques:" + "\r" + "1 -  Les différentes versions" + "\r"
                       + "2 -  Aux utilisateurs de Plavirex 1.X à 4.X");
    return true;
}

double TauxReussite(int32_t Echecs, int32_t Total)
{
    // A zero total gives 0 instead of a division by zero; 5 failures in 200 give 97.5.
    if (Total == 0) return 0;
    return (double(Total) - double(Echecs)) * 100.0 / double(Total);
}

std::string InverserTexte(const std::string& S)
{
    // Reversed by code point, because reversing the UTF-8 bytes would break accented letters.
    std::u32string c = platform::Utf8VersUtf32(S);
    return platform::Utf32VersUtf8(std::u32string(c.rbegin(), c.rend()));
}

int32_t TypeParametre(std::string& NomFichier)
{
    int32_t genre = 0;
    std::string chemin;
    // A later hit overwrites an earlier one, so a layout wins over a transfer file and that over a
    // netlist. With no hit NomFichier keeps its value.
    if (ExtraireParametre(chemin, ".net")) { genre = 1; NomFichier = chemin; }
    if (ExtraireParametre(chemin, ".tra")) { genre = 2; NomFichier = chemin; }
    if (ExtraireParametre(chemin, ".pv5")) { genre = 3; NomFichier = chemin; }
    return genre;
}

void RetenirCoude(TEtatLigne45& Etat, int64_t ax, int64_t ay)
{
    // Between its two thresholds a flag keeps its value, so the corner does not jump back and
    // forth near the diagonal. H is set on the exact horizontal and cleared once ay exceeds ax; V
    // is set when ay falls below ax and cleared on the exact vertical.
    if (Etat.H) { if (ay > ax) Etat.H = false; }
    else if (ay == 0) Etat.H = true;
    if (Etat.V) { if (ax == 0) Etat.V = false; }
    else if (ay < ax) Etat.V = true;
}

void Ligne45(TPoint A, TPoint P, TPoint& C, TEtatLigne45& Etat)
{
    // The difference of two 32-bit coordinates can need more than 32 bits.
    const int64_t dx = int64_t(P.X) - A.X;
    const int64_t dy = int64_t(P.Y) - A.Y;
    const int64_t ax = std::llabs(dx);
    const int64_t ay = std::llabs(dy);

    int64_t ox;
    int64_t oy;
    // Offsets are worked out without sign. For ax 100 and ay 30, H puts the corner at (70, 0),
    // otherwise it is (30, 30); for 30 and 100, V gives (30, 30), otherwise (0, 70).
    if (ay < ax) {
        if (Etat.H) { ox = ax - ay; oy = 0; }
        else { ox = ay; oy = ay; }
    } else {
        if (Etat.V) { ox = ax; oy = ax; }
        else { ox = 0; oy = ay - ax; }
    }

    // Updated after the choice, so this pointer position affects only the next corner.
    RetenirCoude(Etat, ax, ay);

    if (dx > 0) {
        if (dy < 0) oy = -oy;
    } else {
        ox = -ox;
        if (dy < 0) oy = -oy;
    }
    // The corner never lies outside the rectangle spanned by A and P, so it fits in 32 bits again.
    C = {platform::VersInt32(A.X + ox), platform::VersInt32(A.Y + oy)};
}

TEtatLigne45& EtatLigne45()
{
    // One instance for the whole program; a change made through the reference affects the next
    // call without explicit flags.
    static TEtatLigne45 etat;
    return etat;
}

void Ligne45(TPoint A, TPoint P, TPoint& C) { Ligne45(A, P, C, EtatLigne45()); }

void Info(const std::string& Msg) { Info(MessageSink(), Msg); }
void InfoMode(const std::string& BG, const std::string& BD, const std::string& ESC)
{
    InfoMode(MessageSink(), BG, BD, ESC);
}
void Buzzer(const std::string& Msg) { Buzzer(MessageSink(), Msg); }
void ViderStatus(const std::string& texteVersionInfo, const std::function<void()>& viderPalette)
{
    ViderStatus(MessageSink(), texteVersionInfo, viderPalette);
}

void Info(TMessageSink& sink, const std::string& Msg) { sink.TexteStatut(PanneauMessage, Msg); }

void InfoMode(TMessageSink& sink, const std::string& BG, const std::string& BD, const std::string& ESC)
{
    std::string s;
    if (!BG.empty()) s += "BG: " + BG;
    if (!BD.empty()) s += " \\ BD: " + BD;
    if (!ESC.empty()) s += " \\ ESC: " + ESC;
    Info(sink, s);
}

void Buzzer(TMessageSink& sink, const std::string& Msg)
{
    sink.Bip();
    Info(sink, Msg);
    sink.EffacerMessageApres(3000);
}

void ViderStatus(TMessageSink& sink, const std::string& texteVersionInfo, const std::function<void()>& viderPalette)
{
    // The message panel is left out here because it receives the version text next.
    for (int p : {0, 1, 2, 4}) sink.TexteStatut(p, "");
    sink.TexteStatut(PanneauMessage, texteVersionInfo);
    sink.CouleurStatutDefaut(2);
    // Calling an empty std::function would throw.
    if (viderPalette) viderPalette();
}
