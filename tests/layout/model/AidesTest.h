#pragma once
// Readable failure messages for the value types of the layout tests.
#include <ostream>

#include "foundation/Types.h"

inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
inline void PrintTo(const TTaille& t, std::ostream* os)
{
    *os << "(" << t.Xmin << ", " << t.Ymin << ", " << t.Xmax << ", " << t.Ymax << ")";
}
