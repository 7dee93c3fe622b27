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

// Points champ at valeur for a holder that is registered with the object it points
// at (a manager's list, a free notification): the holder leaves the old object
// before the pointer moves and joins the new one after, so that it is never left
// in a list it no longer points at. False, with nothing done, when champ already
// pointed at valeur.
template <typename T, typename Quitter, typename Rejoindre>
bool zbBarRattacher(T*& champ, T* valeur, Quitter quitter, Rejoindre rejoindre)
{
    if (champ == valeur)
        return false;
    if (champ)
        quitter(champ);
    champ = valeur;
    if (champ)
        rejoindre(champ);
    return true;
}

} // namespace toolbar
