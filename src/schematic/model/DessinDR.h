#pragma once
// Graphic objects of a sheet that carry no connectivity: plain drawings
// (rectangles, rounded rectangles, lines), drawings with a label (function
// blocks, voltage and current arrows) and pictures.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "primitives/CustomA1A2.h"
#include "primitives/CustomLogo.h"
#include "schematic/model/AvecFolio.h"

class TCustomDessin : public TPlaceParA1A2<TAvecFolio> {
public:
    explicit TCustomDessin(int32_t folio = 0) : TPlaceParA1A2<TAvecFolio>(folio) {}
    TCustomDessin(int32_t folio, TPoint a1, TPoint a2, const TTraitStyle& style)
        : TPlaceParA1A2<TAvecFolio>(folio), Style(style)
    {
        A1 = a1;
        A2 = a2;
    }

    TTraitStyle Style;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    // Both corners in the rectangle.
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    // Mirroring leaves a sheet drawing as it is.
    void Miroir(TPoint, bool) override {}

protected:
    // A1 top-left, A2 bottom-right.
    void Normaliser();
};

enum TDessinSansTexte : uint8_t { rect = 0, rectA = 1, lign = 2 };

class TDessinDsT : public TCustomDessin {
public:
    explicit TDessinDsT(int32_t folio = 0) : TCustomDessin(folio) {}
    TDessinDsT(int32_t folio, uint8_t tipe, TPoint a1, TPoint a2, const TTraitStyle& style)
        : TCustomDessin(folio, a1, a2, style), Tipe(tipe) {}
    // x1·y1·x2·y2·kind·sheet·pen·
    explicit TDessinDsT(std::string_view ligne);

    uint8_t Tipe = rect;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    // Rectangles get A1 top-left and A2 bottom-right; a line keeps its ends.
    void Ordonner();
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

enum TDessinAvecTexte : uint8_t { fct = 0, flV = 1, flI = 2 };

class TDessinDaT : public TCustomDessin {
public:
    explicit TDessinDaT(int32_t folio = 0) : TCustomDessin(folio) {}
    explicit TDessinDaT(std::string_view ligne);

    uint8_t Tipe = fct;
    TPoint PosT;
    std::string Text;
    TPolice Police;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;
    void Deplacer(TPoint Delta) override;
    void Tourner(TPoint Centre, int32_t Angle) override;
    // Function blocks only; arrows keep their direction.
    void Ordonner();
    // "fonction", "tension", "intensité".
    std::string TexteNature() const;
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

// The most pictures a document holds, on its sheets and in their title
// blocks together: far more than any design, and few enough that a document
// of that many missing pictures opens and is checked in reasonable time
// (each picture is looked for on disk). A file holding more is refused at
// the first picture beyond, and a document that came to hold more is not
// saved into a file that would not read back.
inline constexpr int32_t NombreLogoMax = 10'000;
// "Le nombre de logos ne peut dépasser 10000."
std::string TexteNombreLogoMax();

// A picture on a sheet.
class TLogoDR : public TCustomLogo {
public:
    explicit TLogoDR(int32_t folio = 0) : Folio(folio) {}
    // The picture's seven fields (the file is loaded), then the sheet.
    explicit TLogoDR(std::string_view ligne);

    int32_t Folio = 0;

    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    void EcrireChamps(TEcritureDocument& e) const override;
    std::string TexteInfo() const override;
};

// Each line of the section named cle becomes a picture of the list, the
// document having room for `place` more: the first line beyond is refused
// (ERangeError, with its place through lieu) before its file is looked for.
void LireLogosDR(const TVueLignes& lignes, std::string_view cle, TListObjet& liste, const TLieuLigne& lieu,
                 int32_t place);

// The sheet of an object of a document's lists: sheet objects and pictures
// carry one, other kinds answer -1 and are left alone by the setter.
int32_t FolioObjetSchema(const TObject* o);
void AffecterFolioObjetSchema(TObject* o, int32_t folio);

// Pictures of a document or of a title block, with the per-sheet operations
// on their own sheet field.
class TListLogoDR : public TListCustomLogo {
public:
    TLogoDR* LogoDR(int i) const { return Objet<TLogoDR>(i); }
    void GarderSelonFolio(TListObjet& Liste, const TSetFolio& Set) const;
    void EffacerFolio(int32_t folio);
    void ChangerDeFolio(int32_t ancien, int32_t nouveau);
    void ChangerTousDeFolio(int32_t folio);
    int32_t NombreObjet(int32_t folio) const;
};
