#pragma once
// The canvas's number mode (see TCanvasQt::DessinEnNombre) for the time of a
// paint, switched on by the count of shapes the paint draws and put back as
// it was at the end: an editor's document of ordinary size keeps the
// painter's very pixels.
#include <cstddef>

#include "platform/qt/CanvasQt.h"

namespace platform {

// Past this many shapes (outlines, arcs, zones, pads, pins) in one paint.
inline constexpr size_t FormesDessinEnNombre = 50000;

class TDessinEnNombre {
public:
    TDessinEnNombre(TCanvas& canvas, size_t formes) : m_qt(dynamic_cast<TCanvasQt*>(&canvas))
    {
        if (m_qt) {
            m_avant = m_qt->DessinEnNombre();
            m_qt->DessinEnNombre(formes >= FormesDessinEnNombre);
        }
    }
    ~TDessinEnNombre()
    {
        if (m_qt)
            m_qt->DessinEnNombre(m_avant);
    }
    TDessinEnNombre(const TDessinEnNombre&) = delete;
    TDessinEnNombre& operator=(const TDessinEnNombre&) = delete;

private:
    TCanvasQt* m_qt;
    bool m_avant = false;
};

} // namespace platform
