#pragma once
// Plain functions of the layout program shared by its model and editor: unit
// conversions, the captions of the snap and grid steps, the number texts of the
// Gerber output, the refusal of old layout files, the 45-degree drawing
// constraint and the texts of the main window's status line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Types.h"
#include "layout/model/Faces.h"

class TMessageSink;

// ---- Units (document units are 1/100 mm; a pitch is 254, an inch 2540)
double Conversion_100mm_Pouce(int32_t X);
// Pitches to document units; ERangeError when the result leaves 32 bits.
int32_t Conversion_Pas_100mm(double X);
// 0 gives 1, 1 gives 0, anything else fNone.
TFace FaceOpposee(int32_t F);
// A length of the descriptive texts: millimetres with one decimal, then "mm".
std::string TexteMm(int32_t X);

// ---- Captions of the snap and grid steps. An index outside a function's
// table leaves the caption as it is.
void GetCaptionAccroFixe(int32_t I, std::string& Caption);
void GetCaptionGrilleFixe(int32_t I, std::string& Caption);
// Indexes 14 and 15: the user snap steps (1/100 mm) as "[1.27 mm]", "[5 mm]";
// with deuxDecimales always two decimals, as the footprint editor shows them
// ("[5.00 mm]").
void GetCaptionAccroPerso(int32_t I, double accro1, double accro2, std::string& Caption, bool deuxDecimales = false);
// Indexes 13 and 14: the user grid steps.
void GetCaptionGrillePerso(int32_t I, double grille1, double grille2, std::string& Caption,
                           bool deuxDecimales = false);
// The lines of the layout and footprint frames' snap and grid lists: the
// pitch rows, "-", the metric rows, "-", the two user rows.
std::vector<std::string> LignesAccro(double accro1, double accro2, bool deuxDecimales = false);
std::vector<std::string> LignesGrille(double grille1, double grille2, bool deuxDecimales = false);
// A line of the grid or snap list to its step index (a separator gives a
// neighbouring step), and a step index to its line.
int IndexGrilleDeLigne(int ligne);
int IndexAccroDeLigne(int ligne);
int LigneDeIndexGrille(int index);
int LigneDeIndexAccro(int index);

// ---- Gerber numbers
struct TFormatGerber {
    uint8_t Dialecte = 0;     // 0 RS274-D, 1 RS274-X (not read here)
    uint8_t Unite = 0;        // 0 inch, 1 millimetre
    uint8_t FormatNombre = 0; // 0 decimal, otherwise fixed digits without leading zeros
    int32_t NbDecimale = 3;
    int32_t NbEntier = 2;
};
// The text of coordinate X (1/100 mm) in the given number format.
std::string TexteNombreGerber(const TFormatGerber& Format, int32_t X);

// ---- Old layout files
// Warns through the message sink and gives true for the ".pvy" and ".pv3"
// files this program cannot open.
bool AncienFormat(const std::string& NomFichier);
bool AncienFormat(TMessageSink& sink, const std::string& NomFichier);

// ---- Other functions
double TauxReussite(int32_t Echecs, int32_t Total);
// The characters of S in reverse order.
std::string InverserTexte(const std::string& S);
// The kind of document named on the command line: 3 a layout (".pv5"), 2 a
// transfer file (".tra"), 1 a netlist (".net"), 0 none; NomFichier receives
// the name of that document.
int32_t TypeParametre(std::string& NomFichier);

// ---- The 45-degree constraint
// Which part of the line comes first sticks from one call to the next until
// the pointer crosses the zone that switches it.
struct TEtatLigne45 {
    bool H = false; // the horizontal part first
    bool V = false; // the diagonal first when the line is mostly vertical
};
// Updates the flags after a corner was chosen for a pointer ax, ay away from
// the anchor (absolute values); the schematic's right-angle rubber band shares
// this memory.
void RetenirCoude(TEtatLigne45& Etat, int64_t ax, int64_t ay);
// The corner C of a two-part line from the anchor A to the pointer P, one
// part horizontal or vertical, the other at 45 degrees.
void Ligne45(TPoint A, TPoint P, TPoint& C, TEtatLigne45& Etat);
// The same with the program's remembered flags.
void Ligne45(TPoint A, TPoint P, TPoint& C);
TEtatLigne45& EtatLigne45();

// ---- Status line of the main window (panels Pan0 to Pan4; Pan3 holds messages)
inline constexpr int PanneauMessage = 3;
void Info(const std::string& Msg);
void InfoMode(const std::string& BG, const std::string& BD, const std::string& ESC);
// Beeps and shows a message that the main window clears after 3000 ms.
void Buzzer(const std::string& Msg);
// The status line with no document open; the palette listener, when given,
// is told to show nothing.
void ViderStatus(const std::string& texteVersionInfo, const std::function<void()>& viderPalette = {});

void Info(TMessageSink& sink, const std::string& Msg);
void InfoMode(TMessageSink& sink, const std::string& BG, const std::string& BD, const std::string& ESC);
void Buzzer(TMessageSink& sink, const std::string& Msg);
void ViderStatus(TMessageSink& sink, const std::string& texteVersionInfo,
                 const std::function<void()>& viderPalette = {});
