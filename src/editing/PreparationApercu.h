#pragma once
// What a library browser does before it draws a preview: read the chosen file
// into a fresh object, keeping the one shown when the file is unreadable, and
// set the outside-canvas parameters of the preview.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "platform/BoiteMessage.h"

// The document of that file read into a new T; nullptr, after a warning that
// gives the reader's message, when it cannot be read.
template <class T>
std::unique_ptr<T> LireFichierApercu(const std::string& chemin)
{
    auto lu = std::make_unique<T>();
    try {
        lu->LireFichier(chemin);
    } catch (const std::exception& e) {
        platform::MessageAvertissement(e.what());
        return nullptr;
    }
    return lu;
}

// The outside-canvas parameters of a colour preview at `pas` pixels per
// millimetre on the preview's silver background, turned texts drawn by the
// first method; contours in their own colours (couleurDuContour) or in
// `couleur`, `largeur` wide.
void ParametrerApercu(double pas, bool couleurDuContour, int32_t couleur, int32_t largeur);
