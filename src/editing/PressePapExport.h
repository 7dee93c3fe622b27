#pragma once
// What the schematic and symbol programs share to copy a drawing to the
// clipboard: the drawing record set for the copy and given back after it,
// and the picture framed in hundredths of a millimetre, drawn at the
// screen's resolution.
#include <cstdint>

#include "platform/qt/PressePapiers.h"
#include "primitives/canvasExt_CAO.h"

// While it lives, ParamExtCAO draws at `pas` units per millimetre, from the
// origin, on white, each object in its own colour; `noirBlanc` and `trait`
// are the program's print options, `couleurContour` its default colour.
class TParamExportCAO {
public:
    TParamExportCAO(double pas, bool noirBlanc, double trait, int32_t couleurContour);
    ~TParamExportCAO();
    TParamExportCAO(const TParamExportCAO&) = delete;
    TParamExportCAO& operator=(const TParamExportCAO&) = delete;

private:
    TParamExtCAO m_cao;
};

// The picture of a drawing of that size (hundredths of a millimetre, at
// least 1 each way) at the primary screen's resolution, 96 dots per inch
// without a screen; the caller gives its drawing routine.
platform::TDessinExporte DessinExporteEcran(TPoint taille);
