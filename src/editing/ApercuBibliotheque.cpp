/*
 * Lists the folders and files a library browser offers, then scales a preview and draws its grid.
 * Both listings use error codes instead of exceptions for directory access and share one
 * case-blind order. The grid is placed in document units and converted to pixels by GrilleExt,
 * while the pixel step only sets how many dots or lines are drawn.
 */
#include "editing/ApercuBibliotheque.h"

#include <algorithm>
#include <filesystem>

#include "foundation/NomsFichiers.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "primitives/canvasExt_CAO.h"

namespace {

bool MoinsQue(const std::string& a, const std::string& b)
{
    return platform::MinusculesTexte(a) < platform::MinusculesTexte(b);
}

} // namespace

std::vector<std::string> SousDossiersTries(const std::string& dossier)
{
    std::vector<std::string> noms;
    std::error_code ec;
    if (dossier.empty())
        return noms;
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        // A separate error code keeps an entry that cannot be examined from ending the loop, which
        // stops on ec.
        std::error_code e2;
        if (!nom.empty() && nom[0] != '.' && it->is_directory(e2))
            noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end(), MoinsQue);
    return noms;
}

bool FichiersSansExtension(const std::string& dossier, const std::string& extension, std::vector<std::string>& noms)
{
    noms.clear();
    std::error_code ec;
    if (dossier.empty() || !std::filesystem::is_directory(dossier, ec))
        return false;
    const std::string ext = platform::MinusculesTexte(extension);
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        std::error_code e2;
        if (platform::MinusculesTexte(ExtractFileExt(nom)) == ext && it->is_regular_file(e2))
            noms.push_back(EffacerExtension(nom));
    }
    // A failure partway through also returns false, leaving in noms the unsorted names read so
    // far.
    if (ec)
        return false;
    std::sort(noms.begin(), noms.end(), MoinsQue);
    return true;
}

double EchelleApercu(const TTaille& t, int32_t w, int32_t h)
{
    // Widened to 64 bits before subtracting, since extreme bounds could overflow 32 bits.
    const int64_t dx = int64_t(t.Xmax) - t.Xmin, dy = int64_t(t.Ymax) - t.Ymin;
    const double kx = dx > 0 ? w * 100.0 / double(dx) : 5.0;
    const double ky = dy > 0 ? h * 100.0 / double(dy) : 5.0;
    // A 300 x 200 preview of a 10000 x 10000 extent gives kx = 3, ky = 2 and a cap of 100, so k =
    // 2 x 0.6 = 1.2.
    const double k = std::min({kx, ky, static_cast<double>(w / 3)}) * 0.6;
    return platform::Round(k) == 0 ? 10.0 : k;
}

void DessinerGrilleApercu(platform::TCanvas& canvas, TModeGrille mode, TPoint origine, int32_t dim, int32_t pas,
                          int32_t largeur, int32_t hauteur)
{
    if (pas <= 2 || dim <= 0)
        return;
    // The remainder keeps the grid in step with the origin and starts it less than one pitch from
    // zero.
    const TPoint g{origine.X % dim, origine.Y % dim};
    const int32_t colonnes = largeur / pas, rangees = hauteur / pas;
    canvas.Pen = platform::TPen{};
    canvas.Pen.Color = 0x808080;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = platform::bsClear;
    if (mode == mPoint) {
        // The inclusive bound adds a column and a row to cover the partial step left by the
        // integer division.
        for (int32_t i = 0; i <= colonnes; ++i)
            for (int32_t j = 0; j <= rangees; ++j) {
                const TPoint p = GrilleExt({g.X + i * dim, g.Y + j * dim});
                canvas.SetPixel(p.X, p.Y, platform::clBlack);
            }
        return;
    }
    canvas.Pen.Style = mode == mLigneC ? platform::psSolid : platform::psDot;
    for (int32_t i = 0; i <= colonnes; ++i) {
        const TPoint p = GrilleExt({g.X + i * dim, g.Y});
        canvas.MoveTo(p.X, 0);
        canvas.LineTo(p.X, hauteur);
    }
    for (int32_t j = 0; j <= rangees; ++j) {
        const TPoint p = GrilleExt({g.X, g.Y + j * dim});
        canvas.MoveTo(0, p.Y);
        canvas.LineTo(largeur, p.Y);
    }
    canvas.Pen.Style = platform::psSolid;
}
