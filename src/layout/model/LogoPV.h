#pragma once
// A picture placed on a layout, on one or more faces.
#include "foundation/EcritureDocument.h"
#include <string>

#include "layout/model/Faces.h"
#include "primitives/CustomLogo.h"

class TLogoPV : public TCustomLogo {
public:
    TSetFace Face = 0;

    TLogoPV() = default;
    // Reads the picture's fields (which loads the picture), then the faces.
    explicit TLogoPV(std::string_view Ligne);

    void Assign(const TAncetre& Source) override;
    TLogoPV* Dupliquer() const override;
    std::string TexteInfo() const override;
    void EcrireChamps(TEcritureDocument& e) const override;
    // The rule of the texts: a shown face, or the silkscreen with an outline layer shown.
    bool EstVisible(const TCV& CV) const;
};
