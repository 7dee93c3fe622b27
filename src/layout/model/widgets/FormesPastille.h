#pragma once
// The shape box and the two size entries of the pad dialogs.
class QComboBox;
class TSaisieNombre;
struct TDimPastille;

// A size entry of the pad dialogs: millimetres with one decimal, 0 to 255,
// steps of 0.1.
TSaisieNombre* EntreeTaillePastille(const char* nom);
// The names of shapes 0 to 6, or of every shape (0 to 14) with tout.
void RemplirCBoxForme(QComboBox* combo, bool tout);
// Labels the two size entries for the shape of d ("Diamètre" alone,
// "Dimension" alone, or "Largeur" and "Hauteur").
void InitDimSN(const TDimPastille& d, TSaisieNombre* premier, TSaisieNombre* second);
// The size entries of a pad dialog hold valid numbers (each shows its own
// message): copper side, component side unless faceIdem, and the hole. An
// entry left hidden by its shape is not asked.
bool DimSNValide(bool faceIdem, TSaisieNombre* sn1, TSaisieNombre* sn2, TSaisieNombre* sn3, TSaisieNombre* sn4,
                 TSaisieNombre* sn5, TSaisieNombre* sn6);
