/*
 * Gives the tool cursors fixed, distinct numbers as inline constants, so that every source
 * including them shares one definition; the numbering has gaps, and a new cursor must take a value
 * not already used here.
 */
#pragma once
// The numbers under which the schematic frame loads its tool cursors.
inline constexpr int crOK = 4;
inline constexpr int crBroche = 5;
inline constexpr int crJonction = 6;
inline constexpr int crCadre = 7;
inline constexpr int crZoom = 8;
inline constexpr int crLabel = 9;
inline constexpr int crEntreBus = 10;
inline constexpr int crFil = 11;
inline constexpr int crBus = 13;
inline constexpr int crSymbole = 16;
inline constexpr int crTexte = 18;
inline constexpr int crMain = 19;
inline constexpr int crDatU = 23;
inline constexpr int crDatI = 25;
inline constexpr int crDatFct = 29;
inline constexpr int crDstRa = 34;
inline constexpr int crDstRe = 35;
inline constexpr int crDstLi = 39;
