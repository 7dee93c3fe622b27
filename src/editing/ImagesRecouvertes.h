#pragma once
// Pictures drawn in order, each opaque over its box: a picture that lies
// within the box of a later one is wholly painted over, and need not be
// scaled and drawn. A pile of the same picture a thousand times over costs
// one drawing at any zoom.
#include <QRect>
#include <optional>
#include <vector>

// The box (in screen pixels) of each picture, none for one not drawn:
// whether each is hidden by a later one. The largest pictures met after
// one are kept: piles are found at once, scattered pictures cost a few
// comparisons each.
std::vector<bool> ImagesRecouvertes(const std::vector<std::optional<QRect>>& boites);
