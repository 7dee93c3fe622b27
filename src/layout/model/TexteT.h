#pragma once
// A free text of a layout, on one or more faces.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Texte.h"
#include "layout/model/Faces.h"
#include "primitives/AvecPosition.h"

// Width and height in pixels of a text in a font of the given name and style
// whose character cell is `hauteurPixels` high.
struct TMesureTexte {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};
using TMesureurTexte = std::function<TMesureTexte(const std::string& texte, const std::string& nomPolice,
                                                  uint8_t style, int32_t hauteurPixels)>;
// The measure TailleX uses. By default it measures on a bitmap canvas of the
// platform ("arial" is Liberation Sans there); tests may install their own.
// An empty function restores the default.
void DefinirMesureurTexte(TMesureurTexte mesureur);

class TTexteT : public TAvecPosition {
public:
    std::string Text;
    TPolice Police;           // Haut in 1/100 mm, Angle 0 or 90
    int32_t Align = 0;        // 0 left, 2 right, 6 centred about the anchor
    bool EnMiroir = false;    // drawn mirrored (a text on the copper side)
    bool Transp = false;      // no opaque background
    TSetFace Face = 0;

    TTexteT() = default;
    explicit TTexteT(std::string_view Ligne);

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TTexteT* Dupliquer() const override;
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;

    // The width of the text in document units.
    int32_t TailleX() const;
    void CalculerTaille(TTaille& R) const;
    bool EstVisible(const TCV& CV) const;
    // The anchor turns; a horizontal text becomes vertical (its anchor kept at
    // the same corner of the text) and a vertical one horizontal.
    void Tourner(TPoint Centre, int32_t Angle) override;
    void Miroir(TPoint Centre, bool SurX) override;
    // Left and right alignments swap; centred stays.
    void InverserAlign();
};
