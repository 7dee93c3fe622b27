#pragma once
// Enumerations, small sets and key codes shared by the whole toolbar framework.
// Key codes are the Windows virtual-key numbers: the layout files store each
// shortcut in 16 bits (key code plus Shift/Ctrl/Alt flags) and stay readable by
// every copy of the suite, so the windows translate Qt keys into these once, at
// the edge.
#include <cstdint>
#include <initializer_list>

namespace toolbar {

using TColor = uint32_t; // 0x00BBGGRR

enum TzbBarDockingStyle : uint8_t { dsNone, dsLeft, dsTop, dsRight, dsBottom };
enum TzbBarItemVisible : uint8_t { ivNever, ivInCustomizing, ivAlways };
enum TzbBarPaintStyle : uint8_t { psStandard, psCaption, psCaptionInMenu, psCaptionGlyph };
enum TzbBarManagerStyle : uint8_t { bmsStandard, bmsEnhanced, bmsFlat };
enum TzbBarMenuAnimations : uint8_t { maNone, maRandom, maUnfold, maSlide };
enum TzbBarBorderStyle : uint8_t { bbsNone, bbsSingle };
enum TzbBarUserDefine : uint8_t { udCaption, udGlyph, udPaintStyle, udWidth };
enum TzbBarItemAlign : uint8_t { iaLeft, iaCenter, iaRight, iaClient };
enum TzbBarButtonStyle : uint8_t { bsDefault, bsChecked, bsDropDown };
enum TOperation : uint8_t { opInsert, opRemove };

// A Pascal-like set over a small enumeration (at most 8 members).
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> membres)
    {
        for (E e : membres)
            m_bits |= Bit(e);
    }
    static constexpr TSet DepuisOctet(uint8_t bits)
    {
        TSet s;
        s.m_bits = bits;
        return s;
    }
    constexpr bool Contains(E e) const { return (m_bits & Bit(e)) != 0; }
    constexpr void Include(E e) { m_bits |= Bit(e); }
    constexpr void Exclude(E e) { m_bits &= static_cast<uint8_t>(~Bit(e)); }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr uint8_t Octet() const { return m_bits; }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr uint8_t Bit(E e) { return static_cast<uint8_t>(1u << static_cast<unsigned>(e)); }
    uint8_t m_bits = 0;
};

using TzbBarDockingStyles = TSet<TzbBarDockingStyle>;
// As a byte: bit 0 caption (1), bit 1 glyph (2), bit 2 paint style (4), bit 3 width (8).
using TzbBarUserDefines = TSet<TzbBarUserDefine>;

// Keyboard state of a key or mouse event, as the Windows toolkit's TShiftState.
enum TShiftFlag : uint8_t { ssShift, ssAlt, ssCtrl };
using TShiftState = TSet<TShiftFlag>;

// A shortcut: the key code in the low byte, plus these flags.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

TShortCut ShortCut(uint16_t key, TShiftState shift);

// Virtual-key codes the framework names.
namespace vk {
constexpr uint16_t Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12,
                   Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24,
                   Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E,
                   Apps = 0x5D, F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74, F6 = 0x75,
                   F7 = 0x76, F8 = 0x77, F9 = 0x78, F10 = 0x79, F11 = 0x7A, F12 = 0x7B;
} // namespace vk

// The key code and Shift/Ctrl state that type a character on the keyboard
// (the toolkit's VkKeyScan, United States layout). Answers false for a
// character that no key types.
bool VkKeyScan(char32_t c, uint16_t& key, TShiftState& shift);

} // namespace toolbar
