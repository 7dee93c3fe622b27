#pragma once
// Mail through the desktop: xdg-email opens the user's mail client on a new
// message (recipient, subject, body, attachment) for the user to complete and
// send. Its outcome is reported as the Simple MAPI result the programs know.
#include <cstdint>
#include <string>

namespace platform {

// Simple MAPI results.
inline constexpr int32_t SUCCESS_SUCCESS = 0;
inline constexpr int32_t MAPI_E_FAILURE = 2;
inline constexpr int32_t MAPI_E_ATTACHMENT_NOT_FOUND = 11;
inline constexpr int32_t MAPI_E_ATTACHMENT_OPEN_FAILURE = 12;

// Empty texts are left out of the message. Runs xdg-email to its end. On a
// failure, cause (when given) says in French what the user can do about it
// (xdg-email missing, no mail client configured ...); empty on success.
int32_t EnvoyerCourrierXdg(const std::string& destinataire, const std::string& sujet,
                           const std::string& corps, const std::string& pieceJointe,
                           std::string* cause = nullptr);

// The French explanation of an exit status of xdg-email (-1: not started);
// empty for success.
std::string CauseEchecXdgEmail(int statut);

// The MAPI result standing for an exit status of xdg-email (-1: not started).
int32_t ResultatMapiDepuisXdgEmail(int statut);

} // namespace platform
