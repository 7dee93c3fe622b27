#pragma once
// What a command tells when it stops on a failure: memory running out in
// the middle of a generation, an error re-raised from one of its threads,
// a malformed file it reads. Crossing the event loop, such a failure would
// end the program and lose every open document; here it becomes one
// warning, and the command leaves as it was what it had not yet replaced.
#include <exception>
#include <string>

// The reason of a failure in the user's words: the suite's own errors
// carry their message, the others get a French one.
std::string TexteEchec(const std::exception_ptr& Echec);

// Hides the wait window of the command that stopped, which would stay in
// front of the program.
void FermerAttente() noexcept;

// Hides the wait window and tells the failure through the message sink:
// its reason, then Suite (what the user finds afterwards) on a line of its
// own when not empty. Nothing escapes, even when the memory is too short to
// tell it.
void SignalerEchec(const std::exception_ptr& Echec, const std::string& Suite = {}) noexcept;

// Runs a command and tells whatever failure stops it (SignalerEchec); true
// when it ran to its end.
template <class F>
bool ExecuterCommande(F&& Commande, const std::string& Suite = {}) noexcept
{
    try {
        Commande();
        return true;
    } catch (...) {
        SignalerEchec(std::current_exception(), Suite);
        return false;
    }
}
