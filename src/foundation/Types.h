#pragma once
// The two value types every document object is measured in. Lengths are
// hundredths of a millimetre in 32-bit integers, as the files store them.
#include <cstdint>

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int32_t x, int32_t y) : X(x), Y(y) {}

    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

// A bounding rectangle; its corners also read as the two points Min and Max.
struct TTaille {
    int32_t Xmin = 0;
    int32_t Ymin = 0;
    int32_t Xmax = 0;
    int32_t Ymax = 0;

    constexpr TPoint Min() const { return {Xmin, Ymin}; }
    constexpr TPoint Max() const { return {Xmax, Ymax}; }
    constexpr void SetMin(TPoint p) { Xmin = p.X; Ymin = p.Y; }
    constexpr void SetMax(TPoint p) { Xmax = p.X; Ymax = p.Y; }

    friend constexpr bool operator==(const TTaille&, const TTaille&) = default;
};
