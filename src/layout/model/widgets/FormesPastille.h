#pragma once
// The shape box and the two size entries of the pad dialogs.
#include <cstdint>

class QComboBox;
class TSaisieNombre;
struct TDimPastille;

// A size entry of the pad dialogs: millimetres with one decimal, 0 to 255,
// steps of 0.1.
TSaisieNombre* EntreeTaillePastille(const char* nom);
// The same showing valeur, in millimetres.
TSaisieNombre* EntreeTaillePastille(const char* nom, double valeur);
// The names of shapes 0 to 6, or of every shape (0 to 14) with tout.
void RemplirCBoxForme(QComboBox* combo, bool tout);
// What an entry holds in hundredths of a millimetre, the unit pads keep.
int32_t CentiemesSaisis(const TSaisieNombre* sn);
// The shape chosen in a shape box (the first when none is).
uint8_t FormeChoisie(const QComboBox* combo);
// The size of a pad side as its shape box and its two entries give it.
TDimPastille DimPastilleSaisie(const QComboBox* forme, const TSaisieNombre* premier, const TSaisieNombre* second);
// Labels the two size entries for the shape of d ("Diamètre" alone,
// "Dimension" alone, or "Largeur" and "Hauteur").
void InitDimSN(const TDimPastille& d, TSaisieNombre* premier, TSaisieNombre* second);
// The size entries of a pad dialog hold valid numbers (each shows its own
// message): copper side, component side unless faceIdem, and the hole. An
// entry left hidden by its shape is not asked.
bool DimSNValide(bool faceIdem, TSaisieNombre* sn1, TSaisieNombre* sn2, TSaisieNombre* sn3, TSaisieNombre* sn4,
                 TSaisieNombre* sn5, TSaisieNombre* sn6);
