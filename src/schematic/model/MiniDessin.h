#pragma once
// Small drawings inside a symbol's outline: a short text or one of nine
// pictograms (trigger, triangles, logic OR, open collector...), placed by
// their top-left corner and sized by a box.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "primitives/AvecPosition.h"

enum TMicroDessin : uint8_t {
    mdTexte = 0, mdTrigger = 1, mdTriangle1 = 2, mdTriangle2 = 3, mdOu = 4,
    mdC_O = 5, md3etat = 6, mdAna = 7, mdNum = 8, mdInfini = 9
};

// "Texte", "Trigger", "Triangle >", ...; the empty text for another value.
std::string TexteMicroDessin(uint8_t d);

class TMiniDessin : public TAvecPosition {
public:
    TMiniDessin() = default;
    // Reads Dessin·x·y·largeur·hauteur·Text· (Gr and Fo are not read back).
    explicit TMiniDessin(std::string_view ligne);

    // Pos (inherited) is the top-left corner.
    uint8_t Dessin = mdTexte;
    TPoint Taille; // width and height
    std::string Text;
    int32_t Gr = 0;
    int32_t Fo = 0;

    // Copies every field but Gr and Fo.
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    // The corner and the size.
    void Agrandir(bool doubler) override;
    // Turns the corner, then takes the width off its X.
    void Tourner(TPoint Centre, int32_t Angle) override;

    // Dessin·x·y·largeur·hauteur·Text·Gr·Fo·0·
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};
