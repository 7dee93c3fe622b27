#pragma once
// The framework's property setters store a value and follow it up (repaint,
// layout, designer notice) only when the value really changes: setting a
// property to what it holds must cost nothing and notify no one.
#include <type_traits>

namespace toolbar {

// Stores valeur in champ; false, with champ untouched, when it already held it.
template <typename T>
bool zbBarChanger(T& champ, const std::type_identity_t<T>& valeur)
{
    if (champ == valeur)
        return false;
    champ = valeur;
    return true;
}

} // namespace toolbar
