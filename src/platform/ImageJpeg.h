#pragma once
// JPEG pictures decoded by libjpeg. A corrupt or truncated file raises
// EFileError: libjpeg's own error handler would end the process, so ours
// hands control back to the decoder, which frees what libjpeg holds.
#include <string>
#include <string_view>

#include "platform/Image.h"
#include "platform/ImageBmp.h"

namespace platform {

// The picture held by the bytes of a ".jpg" file, in colour or, with
// niveauxDeGris, as libjpeg's grey rendering. A picture of more than
// pixelsMax pixels is refused once its header is read, before decoding.
TImage DecoderJpeg(std::string_view octets, bool niveauxDeGris = false, int64_t pixelsMax = PixelsImageMax);
// The picture of a ".jpg" file; EFileError when it cannot be read or decoded.
TImage LireJpeg(const std::string& chemin, bool niveauxDeGris = false, int64_t pixelsMax = PixelsImageMax);

} // namespace platform
