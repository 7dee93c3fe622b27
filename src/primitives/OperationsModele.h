#pragma once
// What every document object of the layout and schematic models does the same
// way: a copy made through its own Assign, and the geometric changes of the
// points that place it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/Geometrie.h"
#include "foundation/Types.h"

// A copy of `source` of the same class: a fresh object, built from `args`,
// given source's fields by its Assign.
template <class T, class... A>
T* DupliquerParAssign(const T& source, A&&... args)
{
    auto copie = std::make_unique<T>(std::forward<A>(args)...);
    copie->Assign(source);
    return copie.release();
}

// Applies `changer` to each of the points; when it fails on any of them (a
// checked sum that overflows), every point keeps its value, so an object is
// never left half moved.
template <class F, class... P>
void ChangerPoints(F changer, P&... points)
{
    std::array<TPoint, sizeof...(P)> copies{points...};
    for (TPoint& p : copies) changer(p);
    size_t i = 0;
    ((points = copies[i++]), ...);
}

template <class... P>
void AgrandirPoints(bool doubler, P&... points)
{
    ChangerPoints([doubler](TPoint& p) { DivPoint(p, doubler); }, points...);
}

template <class... P>
void DeplacerPoints(TPoint Delta, P&... points)
{
    ChangerPoints([Delta](TPoint& p) { DeplacerPoint(p, Delta); }, points...);
}

template <class... P>
void MiroirPoints(TPoint Centre, bool surX, P&... points)
{
    ChangerPoints([Centre, surX](TPoint& p) { MiroirPoint(p, Centre, surX); }, points...);
}

template <class... P>
void TournerPoints(TPoint Centre, int32_t Angle, P&... points)
{
    ChangerPoints([Centre, Angle](TPoint& p) { TournerPoint(p, Centre, Angle); }, points...);
}
