#pragma once
#include <QString>

class TTypon;

// The files of a routed board for the board house and the workshop, checked
// by gerbv, rs274 and pdfinfo; the pictures and PDF pages go to sortie.
void FabriquerCarte(const TTypon& typon, const QString& sortie);
