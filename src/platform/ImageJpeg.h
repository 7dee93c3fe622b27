#pragma once
// JPEG pictures decoded by libjpeg. A corrupt or truncated file raises
// EFileError: libjpeg's own error handler would end the process, so ours
// hands control back to the decoder, which frees what libjpeg holds.
#include <string>
#include <string_view>

#include "platform/Image.h"
#include "platform/ImageBmp.h"

namespace platform {

// Pictures of more pixels than this are decoded at a half, a quarter or an
// eighth of their size (the largest of these that stays within it; libjpeg
// then skips most of the work): documents show their pictures at board or
// sheet scale, where the full resolution of a photograph or a scan costs
// memory and time and shows nothing more. The decoded picture keeps the size
// of the file (TImage::LargeurFichier, HauteurFichier).
inline constexpr int64_t PixelsJpegPleineTaille = int64_t{1} << 24;

// The picture held by the bytes of a ".jpg" file, in colour or, with
// niveauxDeGris, as libjpeg's grey rendering, reduced as said above beyond
// pixelsPleineTaille pixels. A file of more than PixelsImageMax pixels, or
// whose decoded picture would hold more than pixelsMax, is refused once its
// header is read, before decoding.
TImage DecoderJpeg(std::string_view octets, bool niveauxDeGris = false, int64_t pixelsMax = PixelsImageMax,
                   int64_t pixelsPleineTaille = PixelsJpegPleineTaille);
// The picture of a ".jpg" file; EFileError when it cannot be read or decoded.
TImage LireJpeg(const std::string& chemin, bool niveauxDeGris = false, int64_t pixelsMax = PixelsImageMax,
                int64_t pixelsPleineTaille = PixelsJpegPleineTaille);

} // namespace platform
