#pragma once
// The closed polygon that bounds a ground plane.
#include "foundation/EcritureDocument.h"
#include <string>

#include "primitives/CustomZone.h"

class TZoneCuivre : public TCustomZone {
public:
    TZoneCuivre() = default;

    // Appends the points of a line: the count, a skipped field, then X and Y
    // of each point.
    void Lire(std::string_view Ligne);
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
    TZoneCuivre* Dupliquer() const override;
    using TCustomZone::DupliquerDans;
};
