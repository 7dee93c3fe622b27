#include "platform/ImageJpeg.h"

#include <algorithm>
#include <cerrno>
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

TReductionJpeg ReductionJpeg(int64_t largeur, int64_t hauteur, TTailleUtile utile, int64_t pixelsMax)
{
    const TTailleUtile t = TailleDecodee(largeur, hauteur, utile, std::min(pixelsMax, PixelsImageMax));
    // libjpeg's scaled sides are rounded up.
    auto cote = [](int64_t n, int d) { return (n + d - 1) / d; };
    int d = 8;
    while (d > 1 && (cote(largeur, d) < t.Largeur || cote(hauteur, d) < t.Hauteur)) d /= 2;
    return {d, t.Largeur, t.Hauteur};
}

namespace {

void Convertir(jpeg_decompress_struct& cinfo, const TReductionJpeg& reduction, TImage& image,
               std::vector<JSAMPLE>& ligne, std::vector<int32_t>& colonnes);

// Where the compressed bytes come from: memory, or a file read as it goes.
struct SourceJpeg {
    std::string_view octets;
    std::FILE* fichier = nullptr;
};

TImage Decoder(const SourceJpeg& source, bool niveauxDeGris, int64_t pixelsMax, TTailleUtile utile)
{
    // Everything the error path touches lives before setjmp, so the jump back
    // leaves no object half-made in this frame.
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    GestionnaireErreur erreur;
    std::memset(&erreur.message, 0, sizeof erreur.message);
    TImage image;
    std::vector<JSAMPLE> ligne;
    std::vector<int32_t> colonnes;

    if (!source.fichier && source.octets.empty()) throw EFileError("Image JPEG non valide : fichier vide");

    cinfo.err = jpeg_std_error(&erreur.pub);
    erreur.pub.error_exit = Abandonner;
    erreur.pub.emit_message = Avertissement;
    erreur.pub.output_message = Silence;
    if (setjmp(erreur.retour)) {
        const bool tropGrande = erreur.pub.msg_code == JERR_IMAGE_TOO_BIG || erreur.pub.msg_code == JERR_OUT_OF_MEMORY;
        jpeg_destroy_decompress(&cinfo);
        if (tropGrande) throw EImageTropGrande(std::string("Image JPEG trop grande : ") + erreur.message);
        throw EFileError(std::string("Image JPEG non valide : ") + erreur.message);
    }

    jpeg_create_decompress(&cinfo);
    if (source.fichier)
        jpeg_stdio_src(&cinfo, source.fichier);
    else
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(source.octets.data()),
                     static_cast<unsigned long>(source.octets.size()));
    jpeg_read_header(&cinfo, TRUE);

    const bool cmjn = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (cmjn)
        cinfo.out_color_space = JCS_CMYK; // libjpeg turns neither into RGB: done below
    else
        cinfo.out_color_space = niveauxDeGris ? JCS_GRAYSCALE : JCS_RGB;
    // libjpeg decodes at a half, a quarter or an eighth of the sides for
    // little more than the reading of the data; the rows and columns beyond
    // the size of the use are then left out as they come.
    const TReductionJpeg reduction = ReductionJpeg(cinfo.image_width, cinfo.image_height, utile, pixelsMax);
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned int>(reduction.Denominateur);
    jpeg_calc_output_dimensions(&cinfo);
    jpeg_start_decompress(&cinfo);
    try {
        Convertir(cinfo, reduction, image, ligne, colonnes);
    } catch (...) {
        // The memory of the picture refused: libjpeg's own is given back too.
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    const bool gris = cinfo.output_components == 1;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (niveauxDeGris && cmjn) image = image.EnNiveauxDeGris();
    image.NiveauxDeGris = niveauxDeGris || gris;
    return image;
}

// The decoded rows kept for the reduced picture, made into its pixels.
void Convertir(jpeg_decompress_struct& cinfo, const TReductionJpeg& reduction, TImage& image,
               std::vector<JSAMPLE>& ligne, std::vector<int32_t>& colonnes)
{
    const int32_t sortieL = static_cast<int32_t>(cinfo.output_width);
    const int32_t sortieH = static_cast<int32_t>(cinfo.output_height);
    const int32_t largeur = std::min(reduction.Largeur, sortieL);
    const int32_t hauteur = std::min(reduction.Hauteur, sortieH);
    const int composantes = cinfo.output_components;
    // Adobe writes its CMYK inverted.
    const bool inverse = cinfo.saw_Adobe_marker;
    image = TImage(largeur, hauteur);
    if (largeur != static_cast<int32_t>(cinfo.image_width) || hauteur != static_cast<int32_t>(cinfo.image_height)) {
        image.LargeurFichier = static_cast<int32_t>(cinfo.image_width);
        image.HauteurFichier = static_cast<int32_t>(cinfo.image_height);
    }
    colonnes.resize(static_cast<size_t>(largeur));
    for (int32_t x = 0; x < largeur; ++x)
        colonnes[static_cast<size_t>(x)] = static_cast<int32_t>(PositionEchantillon(x, largeur, sortieL)) * composantes;
    ligne.resize(static_cast<size_t>(sortieL) * composantes);
    // Rows are converted straight into the picture, the kind of sample chosen
    // once per row: a large picture (a scanned background runs to tens of
    // millions of pixels) then costs little more than libjpeg's own decoding.
    int32_t y = 0;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int64_t lue = cinfo.output_scanline;
        JSAMPROW rangee = ligne.data();
        jpeg_read_scanlines(&cinfo, &rangee, 1);
        if (y >= hauteur || lue != PositionEchantillon(y, hauteur, sortieH)) continue;
        uint32_t* sortie = image.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(largeur);
        ++y;
        if (composantes == 1) {
            for (int32_t x = 0; x < largeur; ++x) {
                const JSAMPLE* p = ligne.data() + colonnes[static_cast<size_t>(x)];
                sortie[x] = Argb(p[0], p[0], p[0]);
            }
        } else if (composantes == 4) {
            for (int32_t x = 0; x < largeur; ++x) {
                const JSAMPLE* p = ligne.data() + colonnes[static_cast<size_t>(x)];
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
            for (int32_t x = 0; x < largeur; ++x) {
                const JSAMPLE* p = ligne.data() + colonnes[static_cast<size_t>(x)];
                sortie[x] = Argb(p[0], p[1], p[2]);
            }
        }
    }
}

} // namespace

TImage DecoderJpeg(std::string_view octets, bool niveauxDeGris, int64_t pixelsMax, TTailleUtile utile)
{
    try {
        return Decoder({octets, nullptr}, niveauxDeGris, pixelsMax, utile);
    } catch (const std::bad_alloc&) {
        throw EImageTropGrande("Image JPEG trop grande pour la mémoire");
    }
}

TImage LireJpeg(const std::string& chemin, bool niveauxDeGris, int64_t pixelsMax, TTailleUtile utile)
{
    std::FILE* fichier = ::fdopen(OuvrirFichierImage(chemin), "rb");
    if (!fichier) throw EFileError("Impossible d'ouvrir le fichier " + chemin + " : " + RaisonErreurSysteme(errno));
    struct Fermeture {
        std::FILE* f;
        ~Fermeture() { std::fclose(f); }
    } fermeture{fichier};
    try {
        return Decoder({{}, fichier}, niveauxDeGris, pixelsMax, utile);
    } catch (const EImageTropGrande& e) {
        throw EImageTropGrande(chemin + " : " + e.Message());
    } catch (const EFileError& e) {
        throw EFileError(chemin + " : " + e.Message());
    } catch (const std::bad_alloc&) {
        throw EImageTropGrande(chemin + " : image trop grande pour la mémoire");
    }
}

} // namespace platform
