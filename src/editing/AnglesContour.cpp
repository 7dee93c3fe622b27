/*
 * Collects the outline segments that touch a point or either end of a given segment. Both searches
 * reorient the matches in place, even though the list is const, and append to the result without
 * clearing it.
 */
#include "editing/AnglesContour.h"

#include "foundation/u_objet.h"
#include "primitives/Contour.h"

namespace {

// Turns s so that its second end is p (p is one of its ends).
void TournerVers(TContour& s, TPoint p)
{
    if (s.A2 != p)
        s.Permutter();
}

} // namespace

void ChercherAngle(const TListObjet& contours, TPoint p, std::vector<TContour*>& liste)
{
    for (int i = 0; i < contours.Count(); ++i)
        if (auto* s = dynamic_cast<TContour*>(contours.Items(i)); s && (s->A1 == p || s->A2 == p)) {
            TournerVers(*s, p);
            liste.push_back(s);
        }
}

void ChercherAnglesVoisins(const TListObjet& contours, const TContour& s, std::vector<TContour*>& liste)
{
    for (int i = 0; i < contours.Count(); ++i) {
        auto* o = dynamic_cast<TContour*>(contours.Items(i));
        if (!o || o == &s)
            continue;
        // The A1 end of s is tested first, so a segment joining both ends of s is listed once,
        // turned to s.A1.
        if (o->A1 == s.A1 || o->A2 == s.A1)
            TournerVers(*o, s.A1);
        else if (o->A1 == s.A2 || o->A2 == s.A2)
            TournerVers(*o, s.A2);
        else
            continue;
        liste.push_back(o);
    }
}
