#pragma once
// Free texts and multi-line text zones of a sheet or of a sheet's title block.
// A text may be a field: it shows a value the document computes (sheet number,
// date, file name...), identified by its field code.
#include "foundation/EcritureDocument.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Texte.h"
#include "schematic/model/AvecFolio.h"

// Field codes run from 0 to 16; -1 is a plain text.
inline constexpr int32_t NombreCodeChamp = 17;
// The description of a field code, shown between braces while editing; the
// empty text outside 0 to 16.
std::string DescriptionChamp(int32_t code);

class TTexte : public TCustomPFTexte {
public:
    // "Varnosti" in 4 mm arial, left-aligned, plain.
    explicit TTexte(int32_t folio = 0);
    TTexte(int32_t folio, TPoint pos, const std::string& texte, const std::string& texteCartouche, int32_t align,
           const TPolice& police);
    // x·y·text·title-block text·sheet·align·font·code·
    explicit TTexte(std::string_view ligne);

    // [0] the string drawn; [1] the string as it was when taken into a title block.
    std::array<std::string, 2> Text;
    TPolice Police;
    int32_t Align = 0;    // 0 left, 2 right, 6 centred
    int32_t IsChamp = -1; // field code, -1 for a plain text

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;
    // Turns the anchor; the text alternates between horizontal and vertical.
    void Tourner(TPoint Centre, int32_t Angle) override;

    // The length of Text[0] in document units, measured on a bitmap canvas.
    int32_t TailleX() const;
    // Top-left at Pos; the alignment is not taken into account.
    void CalculerTaille(TTaille& T) const;
    // "{" + description + "}".
    std::string TexteChamp() const;
    void ConvertirEnCartouche() { Text[1] = Text[0]; }

    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

class TZoneTexte : public TCustomPFTexte {
public:
    explicit TZoneTexte(int32_t folio = 0);
    // x·y·sheet·align·font·0· then one field per line.
    explicit TZoneTexte(std::string_view ligne);

    std::vector<std::string> Line;
    TPolice Police;
    int32_t Align = 0;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;

    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

class TListTexte : public TListObjetAF {
public:
    TTexte* Texte(int i) const { return Objet<TTexte>(i); }
    void ConvertirTexteEnCartouche();
};

class TListZoneTexte : public TListObjetAF {
public:
    TZoneTexte* Zone(int i) const { return Objet<TZoneTexte>(i); }
};
