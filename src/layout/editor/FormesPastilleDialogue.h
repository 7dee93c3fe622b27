#pragma once
// The shape boxes and size entries the pad dialogs are built with, made in
// one place so that each dialog only says the sizes they start at.
#include <array>
#include <optional>

class QComboBox;
class TSaisieNombre;

// The three shape boxes (copper side, component side, drilled hole), named
// CBox11 to CBox13 and filled with their shapes (the hole with the shorter
// list), and the six size entries SN1 to SN6, two a side. The
// four side entries show cuivre millimetres and the hole's two trou, or stay
// empty until the dialog fills them when not given. The caller places them.
void CreerFormesPastille(const std::array<QComboBox**, 3>& formes, const std::array<TSaisieNombre**, 6>& tailles,
                         std::optional<double> cuivre, std::optional<double> trou);
