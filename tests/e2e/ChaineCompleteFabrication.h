#pragma once
#include <QString>

class TTypon;

// The files Plavirex wrote in the folder fao for a routed board, checked by
// gerbv, rs274, pdfinfo and pdftoppm; the pictures and pages go to sortie.
void VerifierFabrication(const TTypon& typon, const QString& fao, const QString& sortie);
