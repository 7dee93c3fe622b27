#pragma once
// What a symbol holds besides its drawing: gates, simulator parameters, and
// the cross-reference records that link a master symbol (a relay coil) to its
// slaves (the contacts placed elsewhere).
#include "foundation/EcritureDocument.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Texte.h"
#include "foundation/u_objet.h"

inline constexpr int NombreSlotPorte = 20;

// One gate of a multi-gate part: the pin number of each of its 20 slots, -1 unused.
class TPorte : public TAncetre {
public:
    TPorte() { Table.fill(-1); }
    // Reads the 20 numbers of a gate line.
    explicit TPorte(std::string_view ligne);

    std::array<int32_t, NombreSlotPorte> Table;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    // The 20 numbers, then "0".
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
};

// A placeholder of the symbol's simulator model text and its value.
class THestrun : public TAncetre {
public:
    THestrun() = default;
    explicit THestrun(std::string_view ligne);

    std::string Chaine; // the placeholder, "%a"
    std::string Nom;    // a label
    std::string Valeur; // what replaces the placeholder

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

// Contact position of a slave.
enum TPosRefCroise : uint8_t { pNone = 0, pNO = 1, pNC = 2 };
// Role of a symbol in a cross-reference.
enum TNatRefCroise : uint8_t { nNone = 0, nMaitre = 1, nEsclave = 2 };
// How a master shows its table.
enum TAffRefCroise : uint8_t { aCroix = 0, aTableau = 1, aListe = 2, aMasque = 3 };

// "Néant", "Contact N.O.", "Contact N.C."; empty outside the three.
std::string TextePosRefCroise(uint8_t p);
// "croix", "tableau", "liste", "aucune"; empty outside the four.
std::string TexteAffRefCroise(uint8_t a);
inline constexpr int NombreTypeContact = 10;
// A contact type as the lists show it: its name, " - ", "( ", its letter,
// " )" ("Puissance - ( P )"); empty outside the ten types.
std::string TexteTypeContact(int32_t t);

// A contact that a symbol offers to a master.
class TContact : public TAncetre {
public:
    TContact() = default;
    // Reads TypNoNc·Borne·TypCta·Position· from field `premier` of the line
    // just split by SeparerData.
    static TContact* DepuisChamps(int premier);
    explicit TContact(std::string_view ligne);

    uint8_t TypNoNc = pNone;
    std::string Borne;
    int32_t TypCta = 0;
    std::string Position;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    // TypNoNc·Borne·TypCta·Position·0·
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    // "NO/NC=..., Type=..., Borne=..., Pos=..."
    std::string TexteInfo() const;

private:
    void LireChamps(int premier);
};

// One entry of a master's cross-reference table: a linked slave symbol.
class TRefCroise : public TAncetre {
public:
    TRefCroise() = default;
    // Reads the entry line, with its contacts.
    explicit TRefCroise(std::string_view ligne);
    ~TRefCroise() override;
    TRefCroise(const TRefCroise&) = delete;
    TRefCroise& operator=(const TRefCroise&) = delete;

    struct TDirFile {
        std::string Path; // library
        std::string Name;
    } Fichier;
    bool Libre = true; // no slave placed
    struct TEsclave {
        int32_t ID = -1;
        int32_t Folio = 0;
        std::string Position;
        uint8_t TypNoNc = pNone;
        int32_t TypCta = 0;
    } Esclave;
    struct TContacts {
        bool Plusieur = false;
        TListObjetV LCt; // owned TContact objects
    } Contacts;

    // Copies the file, the flag, the slave and duplicates of the contacts.
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    // The entry's fields, then each contact's line.
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    TContact* Contact(int i) const { return Contacts.LCt.Objet<TContact>(i); }
    std::string PathName() const { return Fichier.Path + "\\" + Fichier.Name; }
    // The entry takes duplicates of those contacts, several contacts set.
    void AffecterContact(const TListObjetV& contacts);
    std::string TexteInfo() const;
};

// The table drawn near a master.
struct TTabSymbole {
    TPoint Pos{1200, 400};
    std::string NO = "NO";
    std::string NC = "NC";
    uint8_t AffP = 13;
    TPolice Police{"arial", 200, 0, 0, 0};
    TTraitStyle Trait{0, 10, 0, 0, 0, 0};
    int32_t nbX = 5; // row heights on each side of the axis
    // Rows, set each time the table is drawn (a drawing result, not stored).
    mutable int32_t nbY = 0;
};

struct TParamRefCroise {
    int32_t ID = -1;
    uint8_t Nature = nNone;
    struct {
        int32_t ID = -1;
        int32_t Index = 0;
        int32_t Folio = 0;
    } Maitre;
    TTabSymbole Tableau;
    uint8_t Affichage = aCroix;
    uint8_t TypNoNc = pNone;
    int32_t TypCta = 0;
    struct {
        bool Afficher = false;
        bool Plusieur = false;
    } Contact;
};

// Manufacturer reference.
struct TParamRefConstr {
    std::string Nom;
    std::string Ref1;
    std::string Ref2;
    std::string Futur;
};
