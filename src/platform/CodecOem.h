#pragma once
// The OEM code page of French Windows (850), in which zip archives made on DOS
// and Windows store their names and comments.
#include <string>
#include <string_view>

namespace platform {

std::string OemVersUtf8(std::string_view octets);
// A character the code page cannot hold becomes "?".
std::string Utf8VersOem(std::string_view texte);

} // namespace platform
