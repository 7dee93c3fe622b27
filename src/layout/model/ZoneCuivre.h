#pragma once
// The closed polygon that bounds a ground plane.
#include <string>

#include "primitives/CustomZone.h"

class TZoneCuivre : public TCustomZone {
public:
    TZoneCuivre() = default;

    // Appends the points of a line: the count, a skipped field, then X and Y
    // of each point.
    void Lire(std::string_view Ligne);
    std::string EcrireFichier() const;
    std::string TexteInfo() const;
    TZoneCuivre* Dupliquer() const override;
    using TCustomZone::DupliquerDans;
};
