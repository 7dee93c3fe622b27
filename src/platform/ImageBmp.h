#pragma once
// Reader of Windows bitmap files (".bmp"): the kinds Windows writes, 1, 4, 8,
// 16, 24 and 32 bits per pixel, uncompressed or with bit-field masks, stored
// bottom-up or top-down, with a core (OS/2), info, V4 or V5 header.
//
// A file that is not a bitmap, is truncated or holds impossible sizes raises
// EFileError; nothing is read past the end of the bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Image.h"

namespace platform {

// The largest picture the decoders accept, in pixels: beyond it a header is
// taken for corrupt rather than asking for gigabytes of memory.
inline constexpr int64_t PixelsImageMax = int64_t{1} << 26;

// The picture held by the bytes of a ".bmp" file. A picture of more than
// pixelsMax pixels is refused before any pixel is decoded.
TImage DecoderBmp(std::string_view octets, int64_t pixelsMax = PixelsImageMax);
// The picture of a ".bmp" file; EFileError when it cannot be read or decoded.
TImage LireBmp(const std::string& chemin, int64_t pixelsMax = PixelsImageMax);

} // namespace platform
