/*
 * Packs a key and its modifiers into one shortcut value, and finds the key and Shift state that
 * type a character on a United States keyboard. The two functions share no state, but the results
 * of VkKeyScan suit ShortCut: '?' gives key 0xBF with Shift, which packs to 0xBF | scShift.
 */
#include "toolbar/zbBarTypes.h"

namespace toolbar {

TShortCut ShortCut(uint16_t key, TShiftState shift)
{
    // The key must fit in the low byte; 0x100 or more gives 0.
    if (key & 0xFF00)
        return 0;
    TShortCut r = key;
    if (shift.Contains(ssShift))
        r |= scShift;
    if (shift.Contains(ssCtrl))
        r |= scCtrl;
    if (shift.Contains(ssAlt))
        r |= scAlt;
    return r;
}

bool VkKeyScan(char32_t c, uint16_t& key, TShiftState& shift)
{
    shift = TShiftState();
    if (c >= U'a' && c <= U'z') {
        // Letter keys carry the capital's code, so 'a' and 'A' give the same key and differ in
        // Shift.
        key = static_cast<uint16_t>(c - U'a' + 'A');
        return true;
    }
    if (c >= U'A' && c <= U'Z') {
        key = static_cast<uint16_t>(c);
        shift.Include(ssShift);
        return true;
    }
    if (c >= U'0' && c <= U'9') {
        key = static_cast<uint16_t>(c);
        return true;
    }
    // The other printable keys of the United States layout: (character, key, shifted).
    struct Touche {
        char32_t c;
        uint16_t key;
        bool shift;
    };
    static const Touche table[] = {
        {U' ', 0x20, false}, {U';', 0xBA, false}, {U':', 0xBA, true},  {U'=', 0xBB, false}, {U'+', 0xBB, true},
        {U',', 0xBC, false}, {U'<', 0xBC, true},  {U'-', 0xBD, false}, {U'_', 0xBD, true},  {U'.', 0xBE, false},
        {U'>', 0xBE, true},  {U'/', 0xBF, false}, {U'?', 0xBF, true},  {U'`', 0xC0, false}, {U'~', 0xC0, true},
        {U'[', 0xDB, false}, {U'{', 0xDB, true},  {U'\\', 0xDC, false}, {U'|', 0xDC, true}, {U']', 0xDD, false},
        {U'}', 0xDD, true},  {U'\'', 0xDE, false}, {U'"', 0xDE, true}, {U'!', '1', true},   {U'@', '2', true},
        {U'#', '3', true},   {U'$', '4', true},   {U'%', '5', true},   {U'^', '6', true},   {U'&', '7', true},
        {U'*', '8', true},   {U'(', '9', true},   {U')', '0', true},
    };
    for (const Touche& t : table)
        if (t.c == c) {
            key = t.key;
            if (t.shift)
                shift.Include(ssShift);
            return true;
        }
    // On failure key keeps its old value, while shift has already been emptied.
    return false;
}

} // namespace toolbar
