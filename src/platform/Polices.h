#pragma once
// The documents name Windows fonts; here they are drawn with metric-compatible
// free faces. The suite's own symbol font "varnosti cao" is not installed
// anywhere: it is drawn with the arial face, its character 163 ("£") being the ohm sign.
#include <string>
#include <string_view>

namespace platform {

// Family to ask the font system for ("arial" -> "Liberation Sans").
std::string FamillePolice(std::string_view nom);
// The face name written into metafiles, readable on other systems.
std::string FaceMetafichier(std::string_view nom);
bool EstPoliceVarnosti(std::string_view nom);
// The text as it is to be drawn in that font: "£" becomes "Ω" in "varnosti cao".
std::string TexteAffiche(std::string_view nomPolice, std::string_view texte);
// The way back, for a text shown that way and typed or edited there: "Ω"
// becomes "£" in "varnosti cao", so that the document keeps its byte 163.
std::string TexteStocke(std::string_view nomPolice, std::string_view texte);

} // namespace platform
