#include "platform/ImageJpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/Erreurs.h"
#include "platform/ImageBmp.h"
#include "platform/StringList.h"

namespace platform {

namespace {

// libjpeg's error manager extended with the way back to the decoder.
struct GestionnaireErreur {
    jpeg_error_mgr pub;
    std::jmp_buf retour;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Abandonner(j_common_ptr c)
{
    auto* g = reinterpret_cast<GestionnaireErreur*>(c->err);
    (*c->err->format_message)(c, g->message);
    std::longjmp(g->retour, 1);
}

// libjpeg only warns when the data stops early and paints the rest grey; a
// truncated picture is a damaged file here, not a picture to show half.
void Avertissement(j_common_ptr c, int niveau)
{
    if (niveau < 0 && c->err->msg_code == JWRN_JPEG_EOF) Abandonner(c);
    if (niveau < 0) ++c->err->num_warnings;
}

void Silence(j_common_ptr) {}

uint32_t Argb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace

TImage DecoderJpeg(std::string_view octets, bool niveauxDeGris, int64_t pixelsMax, int64_t pixelsPleineTaille)
{
    // Everything the error path touches lives before setjmp, so the jump back
    // leaves no object half-made in this frame.
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    GestionnaireErreur erreur;
    std::memset(&erreur.message, 0, sizeof erreur.message);
    TImage image;
    std::vector<JSAMPLE> ligne;

    if (octets.empty()) throw EFileError("Image JPEG non valide : fichier vide");

    cinfo.err = jpeg_std_error(&erreur.pub);
    erreur.pub.error_exit = Abandonner;
    erreur.pub.emit_message = Avertissement;
    erreur.pub.output_message = Silence;
    if (setjmp(erreur.retour)) {
        jpeg_destroy_decompress(&cinfo);
        throw EFileError(std::string("Image JPEG non valide : ") + erreur.message);
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(octets.data()),
                 static_cast<unsigned long>(octets.size()));
    jpeg_read_header(&cinfo, TRUE);
    const int64_t pixelsFichier = int64_t{cinfo.image_width} * cinfo.image_height;
    if (pixelsFichier > PixelsImageMax) {
        jpeg_destroy_decompress(&cinfo);
        throw EFileError("Image JPEG non valide : dimensions trop grandes");
    }

    const bool cmjn = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (cmjn)
        cinfo.out_color_space = JCS_CMYK; // libjpeg turns neither into RGB: done below
    else
        cinfo.out_color_space = niveauxDeGris ? JCS_GRAYSCALE : JCS_RGB;
    // Each halving of the sides quarters the pixels.
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    while (cinfo.scale_denom < 8 && pixelsFichier > pixelsPleineTaille * cinfo.scale_denom * cinfo.scale_denom)
        cinfo.scale_denom *= 2;
    jpeg_calc_output_dimensions(&cinfo);
    if (int64_t{cinfo.output_width} * cinfo.output_height > std::min(pixelsMax, PixelsImageMax)) {
        jpeg_destroy_decompress(&cinfo);
        throw EFileError("Image JPEG non valide : dimensions trop grandes");
    }
    jpeg_start_decompress(&cinfo);

    const int32_t largeur = static_cast<int32_t>(cinfo.output_width);
    const int32_t hauteur = static_cast<int32_t>(cinfo.output_height);
    const int composantes = cinfo.output_components;
    // Adobe writes its CMYK inverted.
    const bool inverse = cinfo.saw_Adobe_marker;
    image = TImage(largeur, hauteur);
    if (cinfo.scale_denom > 1) {
        image.LargeurFichier = static_cast<int32_t>(cinfo.image_width);
        image.HauteurFichier = static_cast<int32_t>(cinfo.image_height);
    }
    ligne.resize(static_cast<size_t>(largeur) * composantes);
    // Rows are converted straight into the picture, the kind of sample chosen
    // once per row: a large picture (a scanned background runs to tens of
    // millions of pixels) then costs little more than libjpeg's own decoding.
    while (cinfo.output_scanline < cinfo.output_height) {
        const int32_t y = static_cast<int32_t>(cinfo.output_scanline);
        JSAMPROW rangee = ligne.data();
        jpeg_read_scanlines(&cinfo, &rangee, 1);
        uint32_t* sortie = image.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(largeur);
        const JSAMPLE* p = ligne.data();
        if (composantes == 1) {
            for (int32_t x = 0; x < largeur; ++x, ++p) sortie[x] = Argb(p[0], p[0], p[0]);
        } else if (composantes == 4) {
            for (int32_t x = 0; x < largeur; ++x, p += 4) {
                uint32_t c = p[0], m = p[1], j = p[2], k = p[3];
                if (!inverse) {
                    c = 255 - c;
                    m = 255 - m;
                    j = 255 - j;
                    k = 255 - k;
                }
                sortie[x] = Argb(c * k / 255, m * k / 255, j * k / 255);
            }
        } else {
            for (int32_t x = 0; x < largeur; ++x, p += composantes) sortie[x] = Argb(p[0], p[1], p[2]);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);

    if (niveauxDeGris && cmjn) image = image.EnNiveauxDeGris();
    image.NiveauxDeGris = niveauxDeGris || composantes == 1;
    return image;
}

TImage LireJpeg(const std::string& chemin, bool niveauxDeGris, int64_t pixelsMax, int64_t pixelsPleineTaille)
{
    const std::string octets = LireFichierEntier(chemin);
    try {
        return DecoderJpeg(octets, niveauxDeGris, pixelsMax, pixelsPleineTaille);
    } catch (const EFileError& e) {
        throw EFileError(chemin + " : " + e.Message());
    }
}

} // namespace platform
