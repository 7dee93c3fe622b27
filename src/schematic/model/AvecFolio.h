#pragma once
// Objects that lie on one sheet of a schematic, the lists that filter, move,
// count and delete them by sheet, and sets of sheets.
//
// A sheet index is 0-based in the model and in the files; every text shown to
// the user numbers sheets from 1.
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "primitives/AvecPosition.h"

// A document never holds more sheets than this.
inline constexpr int32_t NombreFolioMax = 250;

// A set of sheet indices 0 to 255. An index outside that range is never a member.
class TSetFolio {
public:
    TSetFolio() = default;
    TSetFolio(std::initializer_list<int32_t> indices)
    {
        for (int32_t i : indices) Inclure(i);
    }

    bool Contient(int32_t i) const { return i >= 0 && i < 256 && m_bits.test(static_cast<size_t>(i)); }
    // Raises ERangeError for an index outside 0 to 255.
    void Inclure(int32_t i);
    void Exclure(int32_t i)
    {
        if (i >= 0 && i < 256) m_bits.reset(static_cast<size_t>(i));
    }
    void Vider() { m_bits.reset(); }
    bool Vide() const { return m_bits.none(); }

    friend bool operator==(const TSetFolio&, const TSetFolio&) = default;

private:
    std::bitset<256> m_bits;
};

// The smallest member above `courant` (looking no further than 250), else
// `courant`; -1 for an empty set.
int32_t GetFolioSuivant(const TSetFolio& set, int32_t courant);
// The greatest member below `courant` (down to 0), else `courant`; -1 for an empty set.
int32_t GetFolioPrecedent(const TSetFolio& set, int32_t courant);
// Members among 0 to 250.
int32_t NombreElement(const TSetFolio& set);
// "1, 3, 4. ": the members numbered from 1; the empty text for an empty set.
std::string TexteSetFolio(const TSetFolio& set);
// titre + " / Feuille: " + TexteSetFolio(set).
std::string TitreAvecInfoFolio(const std::string& titre, const TSetFolio& set);
// The label of the sheet of that index in one of the styles 0, 1, 2, 3, 12,
// 13, 14 ("09", "F=9", "Fo=9", "Folio 9", "Fe=9", "Feuille 9", "( Feuille 9 )");
// the empty text for any other style.
std::string TexteFolio(int32_t indice, int32_t style);

// An object drawn on one sheet.
class TAvecFolio : public TVisible {
public:
    explicit TAvecFolio(int32_t folio = 0) : Folio(folio) {}

    int32_t Folio = 0;

    // Copies the sheet.
    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
};

// The base of texts and text zones: a sheet and an anchor point.
class TCustomPFTexte : public TPlaceParPos<TAvecFolio> {
public:
    explicit TCustomPFTexte(int32_t folio = 0) : TPlaceParPos<TAvecFolio>(folio) {}

    // Copies the sheet and Pos.
    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
};

// The base of labels and junctions: a sheet and a position held in an owned
// point object.
class TCustomPFPosition : public TAvecFolio {
public:
    explicit TCustomPFPosition(int32_t folio = 0);
    TCustomPFPosition(const TCustomPFPosition&) = delete;
    TCustomPFPosition& operator=(const TCustomPFPosition&) = delete;

    TPoint GetPosition() const { return FPosition->Pos; }
    void SetPosition(TPoint p) { FPosition->Pos = p; }

    // Copies the sheet and the position.
    void Assign(const TAncetre& Source) override;
    void Agrandir(bool doubler) override;
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool surX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;

private:
    // TAvecPosition leaves Assign and Dupliquer abstract; a plain holder will do.
    class TPosition : public TAvecPosition {};
    std::unique_ptr<TPosition> FPosition;
};

// A list of sheet-bound objects with its per-sheet operations. Like every
// object list it owns nothing, except what EffacerFolio frees.
class TListObjetAF : public TListObjetV {
public:
    TAvecFolio* ObjetAF(int i) const { return Objet<TAvecFolio>(i); }

    // Empties Liste, then appends, in list order, every item whose sheet is in the set.
    virtual void GarderSelonFolio(TListObjet& Liste, const TSetFolio& Set) const;
    // Every item of sheet `ancien` goes to sheet `nouveau`.
    virtual void ChangerDeFolio(int32_t ancien, int32_t nouveau);
    virtual int32_t NombreObjet(int32_t folio) const;
    // Frees and removes every item of the sheet, from the last to the first;
    // the number removed.
    virtual int32_t EffacerFolio(int32_t folio);
    virtual int32_t EffacerFolio(const TSetFolio& Set);
    // Puts every item on that sheet.
    void ChangerTousDeFolio(int32_t folio);
};
