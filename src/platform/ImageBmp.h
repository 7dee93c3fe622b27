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

// The most pixels a decoder gives one picture: a larger picture is decoded
// smaller, so that a header never asks for gigabytes of memory.
inline constexpr int64_t PixelsImageMax = int64_t{1} << 26;

// The picture held by the bytes of a ".bmp" file, decoded at the size of its
// use (TailleDecodee: at most that of its file, within pixelsMax and
// PixelsImageMax pixels). A picture larger than that is sampled as it is
// read, a row and a column under the middle of each pixel kept: only those
// rows are read, so that a scan of hundreds of megabytes costs what it is
// decoded at. The decoded picture keeps the size of the file
// (TImage::LargeurFichier, HauteurFichier).
TImage DecoderBmp(std::string_view octets, int64_t pixelsMax = PixelsImageMax, TTailleUtile utile = {});
// The picture of a ".bmp" file, read as said above; EFileError when it
// cannot be read or decoded, EImageTropGrande when it is a picture too
// large to be read (OuvrirFichierImage) or to be held.
TImage LireBmp(const std::string& chemin, int64_t pixelsMax = PixelsImageMax, TTailleUtile utile = {});

// Opens a picture file for reading (a regular file, as
// OuvrirFichierLecture); a file larger than TailleFichierMax raises
// EImageTropGrande. The caller closes the descriptor.
int OuvrirFichierImage(const std::string& chemin);

} // namespace platform
