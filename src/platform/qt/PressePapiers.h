#pragma once
// A drawing put on the clipboard or into metafiles, as the programs' exports
// do it: one drawing routine, called once for each form. The clipboard gets an
// enhanced metafile under the MIME types office suites read ("image/emf",
// "image/x-emf"), an SVG ("image/svg+xml", left out for a drawing whose
// metafile is very large) and a rendered picture (PNG), so that any receiving
// program finds a form it takes.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/Canvas.h"

class QMimeData;

namespace platform {

struct TDessinExporte {
    // The frame, in hundredths of a millimetre.
    int32_t Largeur100mm = 0;
    int32_t Hauteur100mm = 0;
    // Drawing units per millimetre: the routine draws in units of 1/UnitesParMm
    // millimetre from the frame's top-left corner (the callers' Pas).
    double UnitesParMm = 100.0;
    std::function<void(TCanvas&)> Dessiner;
    // The shapes the routine draws (tracks, outlines, arcs, pads, pins, a
    // zone by its edges), and the same drawing at any number of units per
    // millimetre. With both, a drawing past FormesDessinEnNombre is rendered
    // in the picture's own pixels, in the canvas's number mode (which needs
    // a picture drawn without scaling): a million wide tracks cost their
    // rows, not a stroked path each. Any other keeps the painter's very
    // pixels.
    size_t Formes = 0;
    std::function<void(TCanvas&, double unitesParMm)> DessinerAuPas;
};

// The enhanced metafile, framed in hundredths of a millimetre.
QByteArray DessinEnEmf(const TDessinExporte& d);
// An SVG whose width and height are the frame in millimetres. Like the
// metafile, it leaves clipping out (Qt's SVG writer has none).
QByteArray DessinEnSvg(const TDessinExporte& d);
// The drawing rendered on white at pixelsParMm, its longest side limited to
// maxPixels (the resolution is lowered to fit); the picture carries its
// resolution, so it is pasted at the drawing's size.
QImage DessinEnImage(const TDessinExporte& d, double pixelsParMm = 150.0 / 25.4, int maxPixels = 4000);

// The metafile past which no SVG is offered (its text would be several times
// as large): a normal schematic's is a small part of it.
inline constexpr qsizetype MetafichierMaxPourSvg = 16 * 1024 * 1024;

// The three forms ready for a clipboard or a drag; the PNG is encoded when
// first read.
std::unique_ptr<QMimeData> MimeDessin(const TDessinExporte& d, qsizetype metafichierMaxPourSvg = MetafichierMaxPourSvg);
// Replaces the clipboard's content with the three forms.
void CopierDessinPressePapiers(const TDessinExporte& d);

// The drawing as ".emf" or placeable ".wmf" files, written through a temporary
// file and a rename. EFileError when the file cannot be written; ERangeError
// when a coordinate does not fit the old format's 16 bits.
void EnregistrerDessinEmf(const std::string& chemin, const TDessinExporte& d);
void EnregistrerDessinWmf(const std::string& chemin, const TDessinExporte& d);

} // namespace platform
