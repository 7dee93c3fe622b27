/*
 * Turns the exception that stopped a command into one warning. SignalerEchec hides the wait
 * window, has TexteEchec find the reason, and passes it to the message sink without letting
 * anything escape.
 */
#include "foundation/EchecCommande.h"

#include <new>
#include <stdexcept>

#include "foundation/MessageSink.h"
#include "foundation/Progression.h"
#include "platform/Erreurs.h"

std::string TexteEchec(const std::exception_ptr& Echec)
{
    // Rethrowing is how the type is recovered, so Echec must hold an exception. The order of the
    // handlers counts: bad_alloc is a std::exception and would lose its own text if placed after
    // it.
    try {
        std::rethrow_exception(Echec);
    } catch (const platform::Exception& e) {
        return e.Message();
    } catch (const std::bad_alloc&) {
        return "Mémoire insuffisante : l'opération a été abandonnée.";
    } catch (const std::exception& e) {
        return std::string("Erreur inattendue : ") + e.what();
    } catch (...) {
        return "Erreur inattendue : l'opération a été abandonnée.";
    }
}

void FermerAttente() noexcept
{
    try {
        Progression().Hide();
    } catch (...) {
    }
}

void SignalerEchec(const std::exception_ptr& Echec, const std::string& Suite) noexcept
{
    FermerAttente();
    try {
        std::string texte = TexteEchec(Echec);
        if (!Suite.empty()) texte += "\n" + Suite;
        MessageSink().Avertissement(texte);
    } catch (...) {
        // Too little memory left even for the message: the reason alone,
        // which needs none of its own.
        try {
            MessageSink().Avertissement("Mémoire insuffisante");
        } catch (...) {
        }
    }
}
