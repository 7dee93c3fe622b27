#pragma once
// The filled polygon of footprint and symbol drawings, with a colour that may
// follow the drawing's default and a brush style.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "primitives/CustomZone.h"

class TZoneDessin : public TCustomZone {
public:
    TZoneDessin() = default;
    // Lire (ligne).
    explicit TZoneDessin(std::string_view ligne);

    int32_t Color = 0;     // fill colour when ColorDef is false
    bool ColorDef = true;  // the zone takes the drawing's default colour
    uint8_t Style = 0;     // brush style (TexteBrushStyle)
    int32_t Gr = 0;        // written, not read back
    int32_t Fo = 0;        // written, not read back

    // Color·ColorDef·Style·n·Gr·Fo· then n vertices x·y·: appends the vertices.
    // A count larger than the coordinates present raises the list index error.
    void Lire(std::string_view ligne);
    // Copies Color, ColorDef and Style (no vertices).
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    // Duplicates of the vertices, then Color, ColorDef and Style.
    void DupliquerDans(TZoneDessin& dest) const;
    using TCustomZone::DupliquerDans;

    virtual std::string TexteInfo() const;
    // Color·ColorDef·Style·n·Gr·Fo·x1·y1·…·xn·yn·0·
    virtual void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
};
