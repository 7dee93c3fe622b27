#pragma once
// One row of the editors' fields dialogs: a text field of a footprint or a
// symbol with its text, visibility, height, font, bold, italic, vertical,
// colour and alignment controls, named after the field's number (Edit1,
// CB1_3, SN1, CBox1_1, CB1_1, CB1_2, CB1_4, ColorPanel1, CBox1) so that tests
// and the dialogs' stored values find them.
//
// A font or an alignment the lists do not offer leaves the list without a
// selection and is kept as it was when the row is read back, so a field in an
// uninstalled font never loses its font name.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TColorPanel;
class TSaisieNombre;
struct TChamp;

class TLigneChampEdition {
public:
    // The row's controls in `ligne` of the grid, from column 0 (its caption).
    TLigneChampEdition(QWidget* parent, QGridLayout* grille, int ligne, int numero, const std::string& caption);

    QLineEdit* Edit;
    QCheckBox* CBVisible;
    TSaisieNombre* SN;
    QComboBox* CBoxPolice;
    QCheckBox* CBGras;
    QCheckBox* CBItalique;
    QCheckBox* CBVertical;
    TColorPanel* Couleur;
    QComboBox* CBoxAlign;

    // Fills the controls from the field.
    void Montrer(const TChamp& c);
    // The height entry holds a valid number (its own message otherwise).
    bool Valide() const;
    // Writes the controls into the field.
    void Lire(TChamp& c) const;
    // The text edit shows the selected font, or what Apercu makes of it.
    void AppliquerPolice();
    // How the text edit previews a font (the symbol editor shows its own font
    // at 10 and any other in the dialog's font); unset: in that font.
    std::function<void(QLineEdit*, const std::string& police)> Apercu;
    // Selects the font in the list, matching without regard to case; false when
    // the list does not hold it.
    bool SelectionnerPolice(const std::string& nom);
    // The field's font becomes nom (selected in the list when it is there).
    void ChangerPolice(const std::string& nom);

    // The column captions of the rows.
    static void Entetes(QWidget* parent, QGridLayout* grille, int ligne);

private:
    std::string m_police;
    int m_align = 0;
};

// The suite's own font, whose character "£" shows the ohm sign.
inline constexpr const char* PoliceOhm = "varnosti cao";

// The four field rows of a fields dialog.
using TLignesChamps = std::array<std::unique_ptr<TLigneChampEdition>, 4>;
// The text edit holding the focus among the rows' and the `autres`, nullptr
// when the focus is elsewhere (the ohm button takes no focus: the focus is
// where the user left it, maybe on a box or a list rather than on a text).
QLineEdit* EditChampActif(const TLignesChamps& lignes, std::initializer_list<QLineEdit*> autres);
// The ohm button: the sign goes at the end of a field row's text, which takes
// the suite's font. Returns that field's number (1 to 4); 0 when nothing was
// done: no edit given (a warning says so), or an edit that does not show the
// suite's font.
int AjouterOhm(QLineEdit* edit, TLignesChamps& lignes);
