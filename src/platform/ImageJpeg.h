#pragma once
// JPEG pictures decoded by libjpeg. A corrupt or truncated file raises
// EFileError: libjpeg's own error handler would end the process, so ours
// hands control back to the decoder, which frees what libjpeg holds.
#include <string>
#include <string_view>

#include "platform/Image.h"
#include "platform/ImageBmp.h"

namespace platform {

// How a JPEG of largeur x hauteur pixels is decoded for a use of the given
// size within pixelsMax pixels (TailleDecodee gives Largeur x Hauteur):
// libjpeg decodes it at 1/Denominateur of its sides (1, 2, 4 or 8, the
// smallest that is still as fine as its use), then the rows and columns
// beyond Largeur x Hauteur are left out as they are read.
struct TReductionJpeg {
    int Denominateur = 1;
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};
TReductionJpeg ReductionJpeg(int64_t largeur, int64_t hauteur, TTailleUtile utile, int64_t pixelsMax);

// The picture held by the bytes of a ".jpg" file, in colour or, with
// niveauxDeGris, as libjpeg's grey rendering, decoded as said above. The
// decoded picture keeps the size of the file (TImage::LargeurFichier,
// HauteurFichier). A damaged file raises EFileError; one libjpeg cannot
// hold raises EImageTropGrande.
TImage DecoderJpeg(std::string_view octets, bool niveauxDeGris = false, int64_t pixelsMax = PixelsImageMax,
                   TTailleUtile utile = {});
// The picture of a ".jpg" file, read as it is decoded; EFileError when it
// cannot be read or decoded, EImageTropGrande as OuvrirFichierImage.
TImage LireJpeg(const std::string& chemin, bool niveauxDeGris = false, int64_t pixelsMax = PixelsImageMax,
                TTailleUtile utile = {});

} // namespace platform
