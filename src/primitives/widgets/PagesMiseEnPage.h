#pragma once
// The pages that the layout's and the schematic's "Mise en page" dialogs have
// in common: the format and its size, the orientation with its little sheet,
// and the margins that may follow the connected printer. Each dialog adds its
// own pages and decides what OK writes where.
#include <cstdint>

#include "platform/qt/DeclarationsQt.h"

class TSaisieNombre;

class TPagesMiseEnPage {
public:
    QRadioButton *RB1, *RB2, *RB3, *RB4, *RB5;
    TSaisieNombre *SN1, *SN2, *SN3, *SN4, *SN5, *SN6;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QFrame* Shape1;
    QCheckBox* CB1;
    QLabel* Label5;

    // Margins taken from the printer (entries locked) or typed.
    void CB1Click();

protected:
    // tailleMax: the largest custom width or height, in mm; titreMarges: the
    // caption of the margins' tab.
    void CreerPagesMiseEnPage(QTabWidget* pages, double tailleMax, const char* titreMarges);
    // Shows the printer's name under the margins; without a printer, the
    // printer's margins cannot be asked for and the dialog's title says so.
    // Returns whether a printer answered.
    bool MontrerImprimante(QDialog* d);
    // The little sheet lies as the orientation chosen.
    void MontrerOrientation();
    // The size entries for format: fixed for A4 and A3 (turned with the
    // orientation), editable and filled from the custom size (hundredths of
    // a millimetre) otherwise.
    void RemplirTaillePage(uint8_t format, int32_t largeurPerso, int32_t hauteurPerso);
};
