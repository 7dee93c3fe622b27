#pragma once
// A board whose Gerber set draws a text: the text "AZ" on the copper side,
// drawn with the small stroke font of the tests, measured by a fixed rule
// (a character three fifths of its height wide) so that what is written
// does not hang on the fonts installed; and the names of the RS274X set of
// the base name "carte".
#include <cstdint>
#include <string>
#include <vector>

#include "layout/model/Faces.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"

namespace essai {

inline const std::string PoliceGerberEssai = std::string(SUITE_TEST_DATA) + "/layout/gerber_police.txt";

inline const std::vector<std::string> NomsRS274X{"carte.ge1", "carte.ge2", "carte.ge3",
                                                 "carte.ge4", "carte.ge5", "carte.ge6"};

// The fixed rule measures the texts while it lives.
struct TMesureurTexteFixe {
    TMesureurTexteFixe()
    {
        DefinirMesureurTexte([](const std::string& s, const std::string&, uint8_t, int32_t h) {
            return TMesureTexte{static_cast<int32_t>(s.size()) * h * 3 / 5, h};
        });
    }
    ~TMesureurTexteFixe() { DefinirMesureurTexte({}); }
    TMesureurTexteFixe(const TMesureurTexteFixe&) = delete;
    TMesureurTexteFixe& operator=(const TMesureurTexteFixe&) = delete;
};

inline void AjouterTexteCuivre(TTypon& typon)
{
    auto* t = new TTexteT;
    t->Text = "AZ";
    t->Pos = {500, 500};
    t->Police.Haut = 300;
    t->Face = sfCu;
    typon.LTexte.Add(t);
}

} // namespace essai
