/*
 * Names a direction byte and rotates it with plain switches that also answer values outside the
 * four directions.
 */
#include "schematic/model/TypesDR.h"

std::string TexteSens(uint8_t s)
{
    switch (s) {
    case haut: return "haut";
    case bas: return "bas";
    case droite: return "droite";
    case gauche: return "gauche";
    default: return {};
    }
}

uint8_t SensTourne(uint8_t s)
{
    switch (s) {
    case haut: return droite;
    case droite: return bas;
    case bas: return gauche;
    case gauche: return haut;
    // Another value passes through unturned.
    default: return s;
    }
}
