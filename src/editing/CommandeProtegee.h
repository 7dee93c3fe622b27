#pragma once
// What the frames share around their commands: a handler's error becomes a
// warning instead of crossing the event loop, and a step list's captions are
// made for its toolbar item.
#include <exception>
#include <string>
#include <vector>

#include "foundation/EchecCommande.h"
#include "platform/BoiteMessage.h"

// Runs a command's handler; a conversion, range or overflow error it raises,
// or memory running out, is shown as a warning and the program goes on.
template <class F>
void Proteger(F f)
{
    try {
        f();
    } catch (...) {
        FermerAttente();
        platform::MessageAvertissement(TexteEchec(std::current_exception()));
    }
}

// The captions a step list shows on its toolbar: its lines after their prefix.
inline std::vector<std::string> Prefixer(const std::string& prefixe, const std::vector<std::string>& lignes)
{
    std::vector<std::string> r;
    for (const std::string& l : lignes)
        if (l != "-")
            r.push_back(prefixe + l);
    return r;
}
