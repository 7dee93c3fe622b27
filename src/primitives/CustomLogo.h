#pragma once
// A picture file (Windows bitmap or JPEG) placed in a document at a position
// with a size in 1/100 mm. The document stores only the file's path; the
// picture is loaded from it whenever the document is read, and a check after
// reading re-links pictures that moved together with the document.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/NomsFichiers.h"
#include "platform/HachageCle.h"
#include "platform/Image.h"
#include "platform/ImageBmp.h"
#include "primitives/AvecPosition.h"

// The most pixels a picture keeps from its reading: about what a screen
// shows of it, so that a document's budget holds dozens of photographs and
// scans. A picture drawn larger than that is decoded again for the size it
// is drawn at (TGraphique::PourTaille).
inline constexpr int64_t PixelsImageLue = int64_t{1} << 21;
// The least: once the document's budget is spent, each further picture is
// still read and drawn, at this size.
inline constexpr int64_t PixelsImageMin = int64_t{1} << 14;
// The most pixels of one copy decoded for the screen, and of all the copies
// the screen keeps (the least recently drawn let go first).
inline constexpr int64_t PixelsCopieEcran = int64_t{1} << 24;
inline constexpr int64_t PixelsCopiesGardees = int64_t{1} << 25;

// The loaded picture of a logo: its kind, chosen by the file's extension, and
// its pixels (empty until a load succeeds), decoded at most PixelsImageLue.
// The pixels never change once decoded, so the logos of one file and their
// copies share them.
struct TGraphique {
    enum class TGenre : uint8_t { Bitmap, Jpeg };

    explicit TGraphique(TGenre genre, std::shared_ptr<const platform::TImage> pixels = {}, std::string fichier = {})
        : Genre(genre), Pixels(std::move(pixels)), Fichier(std::move(fichier))
    {
    }

    TGenre Genre;
    std::shared_ptr<const platform::TImage> Pixels;
    // The file the pixels were decoded from (empty for pixels of no file).
    std::string Fichier;

    const platform::TImage& Image() const;
    bool Vide() const { return Image().Vide(); }
    // The picture's size in pixels as its file gives it (a large picture is
    // decoded smaller, the logo's proportions and size stay those of the file).
    int32_t Width() const { return Image().LargeurNominale(); }
    int32_t Height() const { return Image().HauteurNominale(); }

    // The pixels that draw the picture at l x h pixels: those held when they
    // are as fine as that (or hold the whole file), else the file decoded at
    // the half, quarter or eighth of its sides that is as fine as that (its
    // whole size at most), within pixelsMax. Copies up to PixelsCopieEcran
    // are kept for the paints that follow; a larger one (a print) lives
    // while the caller holds it, one picture at a time. The held pixels
    // when the file no longer decodes.
    std::shared_ptr<const platform::TImage> PourTaille(int64_t l, int64_t h,
                                                       int64_t pixelsMax = PixelsCopieEcran) const;
};

// A copy of the picture file `fichier` (of the given kind) finer than `lue`,
// the pixels decoded from it, for a drawing of l x h pixels, as
// TGraphique::PourTaille says; null when lue is as fine as that, holds the
// whole file, or the file no longer decodes.
std::shared_ptr<const platform::TImage> CopiePlusFine(const std::string& fichier, TGraphique::TGenre genre,
                                                      const platform::TImage& lue, int64_t l, int64_t h,
                                                      int64_t pixelsMax = PixelsCopieEcran);

// While an object of this class lives, the picture files its thread looks
// for (FichierImageExistant) are looked for once per path, and each folder
// searched without regard to case is listed once: a document naming
// thousands of missing pictures lists their folder once, not once a line.
// Only for the span of one reading or one check, so that a picture put in
// place afterwards is found.
class TRechercheImages {
public:
    TRechercheImages();
    ~TRechercheImages();
    TRechercheImages(const TRechercheImages&) = delete;
    TRechercheImages& operator=(const TRechercheImages&) = delete;

    // The existing file the path stands for, looked for at its first call
    // while one lives (again at each call otherwise).
    static std::string Existant(const std::string& chemin);

private:
    std::unordered_map<std::string, std::string, platform::HachageCle, std::equal_to<>> m_trouves;
    TDossiersListes m_dossiers;
    TRechercheImages* m_precedent;
};

// The decoded pixels a document's pictures hold in all from its reading: a
// document naming many large pictures must not exhaust the memory. Each
// picture is decoded within a quarter of what is left (PixelsImageLue at
// most, PixelsImageMin at least), so that every picture named is read and
// drawn, however many.
inline constexpr int64_t BudgetPixelsDocument = platform::PixelsImageMax;

// The pictures of one document. While an object of this class lives, the
// logos read in its thread belong to its document: a relative picture name
// is taken from the document's folder (never from the folder the program
// runs in, where a namesake may stand), each picture file is
// decoded once, whatever the name a logo gives it (relative, absolute,
// through a link), and shared by the logos naming it and their copies,
// within the budget as said above. The logos keep their document's
// pictures past the reading, so that the check that re-links them after it
// (VerifierFichierImage), and any later load of theirs, go through the same
// sharing and budget. A logo of no document decodes its own picture.
class TImagesDocument {
public:
    explicit TImagesDocument(const std::string& documentPath, int64_t budgetPixels = BudgetPixelsDocument);
    ~TImagesDocument();
    TImagesDocument(const TImagesDocument&) = delete;
    TImagesDocument& operator=(const TImagesDocument&) = delete;

    // What the logos of one document share.
    class TReserve;
    // The pictures of the document being read in this thread; null outside.
    static std::shared_ptr<TReserve> Courante();
    // That document's path from the root; empty outside.
    static std::string DocumentCourant();
    // The pixels of the picture file (an existing regular file) of the given
    // kind, through the pictures of a document (those of the document being
    // read when none is given), decoded at the first call. Raises EFileError
    // when it cannot be read or decoded, EImageTropGrande when it is too
    // large to be shown (again at every call while the file is unchanged,
    // without reading it again).
    static std::shared_ptr<const platform::TImage> Charger(const std::string& chemin, TGraphique::TGenre genre,
                                                           const std::shared_ptr<TReserve>& reserve = {});

private:
    std::shared_ptr<TReserve> m_reserve;
    TImagesDocument* m_precedent;
    TRechercheImages m_recherche;
};

class TCustomLogo : public TAvecPosition {
public:
    TCustomLogo() = default;
    // Reads x·y·L·H·Fichier·Prop_Garder·Prop_Ori×1000· then loads the picture.
    explicit TCustomLogo(std::string_view ligne);
    ~TCustomLogo() override = default;
    TCustomLogo(const TCustomLogo&) = delete;
    TCustomLogo& operator=(const TCustomLogo&) = delete;

    int32_t L = 0;            // width, 1/100 mm
    int32_t H = 0;            // height, 1/100 mm
    std::string Fichier;      // the picture file: from the root, or from its document's folder
    bool Prop_Garder = false; // keep the proportions when resized
    double Prop_Ori = 0;      // the picture's width / height
    std::unique_ptr<TGraphique> Gra; // none until loaded
    bool FichierValide = false;
    // Whether the file is a picture too large to be shown (not damaged).
    bool TropGrande = false;
    // The pictures of the document the logo was read with; none for a logo
    // of no document.
    std::shared_ptr<TImagesDocument::TReserve> Images;

    // Loads the picture of Fichier (a relative name from its document's
    // folder; that of a logo of no document names no file). A missing file makes
    // the logo invalid silently; a file that cannot be decoded also writes
    // Fichier + ": Fichier image non valide" in red bold to the journal and
    // shows it, a good picture too large to be shown Fichier + ": " +
    // "Image trop grande pour être affichée" in its place. Success keeps the proportions and the document's L and H.
    void ChargerFichier();
    // Sizes a newly placed logo after its picture: one pixel counts 0.1 mm.
    void InitTaille();
    // The path the picture name `nom` stands for in this logo's document
    // (empty for a relative name of a logo of no document).
    std::string CheminImage(const std::string& nom) const;

    // Copies every field and a picture of the source's kind sharing its
    // pixels and its document's pictures.
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;

    virtual std::string TexteInfo() const;
    // x·y·L·H·Fichier·Prop_Garder·round(Prop_Ori×1000)· (seven fields, no closing field);
    // Fichier as seen from the file written (NomImageEcrit).
    virtual void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }

protected:
    // Reads the seven fields of a split line, then loads the picture.
    void LireChamps();
};

// Items are logos.
class TListCustomLogo : public TListObjetV {
public:
    TCustomLogo* Logo(int i) const { return Objet<TCustomLogo>(i); }
    // After a document is read: every logo whose file is missing and named
    // from the root or a drive is looked for under its file name in the
    // document's folder and re-linked when found; the others are marked
    // invalid. Reports both to the journal (without showing it) and returns
    // the count of pictures still missing. A picture whose file is there but
    // gave no picture (damaged, or too large to be shown) is named again, its line of the reading being cleared with the journal, and
    // counted in nonValides.
    int32_t VerifierFichierImage(const std::string& documentPath, int32_t& nonValides);
    int32_t VerifierFichierImage(const std::string& documentPath)
    {
        int32_t nonValides = 0;
        return VerifierFichierImage(documentPath, nonValides);
    }
    // After the document was first written, at documentPath: each logo of
    // no document (placed while it had none) becomes that document's, its
    // relative name looked for again from its folder, as the file written
    // will be when opened. The logos of a document already name their
    // pictures as the file does (NomImageEcrit).
    void SuivreDocument(const std::string& documentPath);
};

// The path a stored picture name stands for in a document: a relative name
// is taken from the document's folder, one from the root is kept. A name on
// a Windows drive, and a relative name without a document, stand for no
// file here (empty).
std::string CheminImageDocument(const std::string& fichier, const std::string& documentPath);

// The name a file written at `fichier` stores for the picture named `nom`
// in the document at `origine`, so that it still names that picture, or its
// place when the picture is missing: the name itself where it does (the same
// folder, a name from the root, a name on a drive, no document or no file);
// else the picture's path relative to the file's folder when both lie under a
// folder other than the root, or from the root.
std::string NomImageEcrit(const std::string& nom, const std::string& origine, const std::string& fichier);

// The lines the check after reading gives a picture of the document: its
// file there but giving no picture (damaged; a good picture too large to be
// shown), in red bold; its file missing, in red, its name quoted in part.
void SignalerImageNonValide(const std::string& fichier);
void SignalerImageTropGrande(const std::string& fichier);
void SignalerImageAbsente(const std::string& fichier);

// The existing file a stored picture path stands for (a path written on
// Windows, with "\" and another letter case, included); empty when there is none.
std::string FichierImageExistant(const std::string& chemin);
