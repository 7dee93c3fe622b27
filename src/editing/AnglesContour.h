#pragma once
// The corners of an editor's outline: the segments that meet at a point,
// found when a corner or a side is dragged. Each segment found is turned so
// that its second end is the shared point, the end the drag then moves.
#include <vector>

#include "foundation/Types.h"

class TContour;
class TListObjet;

// Segments of the list with an end exactly on p.
void ChercherAngle(const TListObjet& contours, TPoint p, std::vector<TContour*>& liste);
// The other segments of the list with an end on either end of s.
void ChercherAnglesVoisins(const TListObjet& contours, const TContour& s, std::vector<TContour*>& liste);
