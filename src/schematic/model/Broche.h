#pragma once
// Pins of schematic symbols: the connection point (the tip) with its stroke,
// number, name and electrical types, and the list of a symbol's pins.
#include "foundation/EcritureDocument.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Texte.h"
#include "primitives/AvecPosition.h"
#include "schematic/model/TypesDR.h"

// Function of a pin.
enum TTypeBrocheF : uint8_t { entree = 0, sortie = 1, neutre = 2 };
// Electrical type of a pin.
enum TTypeBrocheE : uint8_t { eNone = 0, analogique = 1, digital = 2, digitalCO = 3, sondeD = 4 };
// Logic technology of a pin.
enum TTypeBrocheT : uint8_t { tNone = 0, cmos = 1, ttl = 2 };
// The pin classes that the rules check and the simulation netlist count.
enum TTypeBrocheN : uint8_t {
    tb_SDCO = 0, tb_SD = 1, tb_ED = 2, tb_A = 3, tb_SDCO_cmos = 4, tb_SD_cmos = 5, tb_ED_cmos = 6,
    tb_SDCO_ttl = 7, tb_SD_ttl = 8, tb_ED_ttl = 9, tb_sondeD = 10
};
inline constexpr int NombreTypeBrocheN = 11;

// "entrée", "sortie", "neutre".
std::string TexteTypeF(uint8_t t);
// "aucun", "ana.", "dig.", "dig.CO", "sonde.D".
std::string TexteTypeE(uint8_t t);
// "CMOS", "TTL", any other value "aucun".
std::string TexteTypeT(uint8_t t);

class TBroche : public TAvecPosition {
public:
    TBroche() = default;
    // Reads the pin's record line (fields 0 to 23); Fo becomes 0.
    explicit TBroche(std::string_view ligne);

    // Pos (inherited) is the tip, where wires connect.
    std::string Num;
    std::string Nom;
    TPoint PosNom;
    TPoint PosNum;
    TPolice PoliceNom;
    TPolice PoliceNum;
    uint8_t Genre = 0;   // TGenreBroche
    uint8_t Sens = haut; // TSens
    int32_t Long = 0;    // length of the stroke from the tip toward the body
    uint8_t TypeF = entree;
    uint8_t TypeE = eNone;
    uint8_t TypeT = tNone;
    int32_t Fo = 0;      // written, read back as 0
    std::string Noeud;   // net name while a simulation netlist is written; never stored

    // Copies everything but Fo and Noeud.
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool surX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;

    // The 26-field record line.
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }

    // The end of the stroke inside the symbol.
    TPoint BoutCorps() const;
    bool EstAlim() const { return Genre == static_cast<uint8_t>(TGenreBroche::alim); }
    // The orientation a quarter turn clockwise.
    void TournerSurPlace() { Sens = SensTourne(Sens); }
    // Moves the tip toward the body end by d; the name and number stay.
    void Decaler(int32_t d);
    // New length; the body end stays, the tip moves.
    void ChangerLongueur(int32_t L);
    // Places the name after the tip, the length, the direction and the name font.
    void ReplacerNom();
    // Places the number beside the stroke, after the tip, the length, the
    // direction and the number font.
    void ReplacerNum();

    // The step from `precedente` to `derniere` that the repeat key goes on
    // with: both pins alike in direction and length, on one line across their
    // strokes, numbered prefix + integer with one prefix. False otherwise,
    // the record untouched but its count.
    struct TRepetition {
        uint8_t Sens = haut;
        int32_t Long = 0;
        TPoint Pas;           // the tip's move per repetition
        std::string PrefixeNum;
        int32_t DernierNum = 0;
        int32_t PasNum = 0;
        std::string PrefixeNom;
        int32_t DernierNom = 0;
        int32_t PasNom = 0;
        int32_t CtrNom = -1;  // -1: every repeated pin takes the last name
        int32_t Ctr = 0;      // repetitions made
    };
    static bool Repeter(const TBroche& precedente, const TBroche& derniere, TRepetition& r);
    // The next repeated pin from the last placed one: the record's count and
    // name counter go up by one.
    static TBroche Repetition(const TBroche& derniere, TRepetition& r);

    // Num as an integer; -1 when it is none.
    int32_t NumI() const;
    bool NumValide() const;
    // P strictly closer than largeur / 2 to the tip, or, avecTrait, to the stroke.
    bool PointSur(TPoint P, int32_t largeur, bool avecTrait) const;

    bool IsSortieDCO() const { return TypeF == sortie && TypeE == digitalCO; }
    bool IsSortieD() const { return TypeF == sortie && TypeE == digital; }
    bool IsEntreeD() const { return TypeF == entree && TypeE == digital; }
    bool IsAnalogique() const { return TypeE == analogique; }
    bool IsSortieDCO_cmos() const { return IsSortieDCO() && TypeT == cmos; }
    bool IsSortieD_cmos() const { return IsSortieD() && TypeT == cmos; }
    bool IsEntreeD_cmos() const { return IsEntreeD() && TypeT == cmos; }
    bool IsSortieDCO_ttl() const { return IsSortieDCO() && TypeT == ttl; }
    bool IsSortieD_ttl() const { return IsSortieD() && TypeT == ttl; }
    bool IsEntreeD_ttl() const { return IsEntreeD() && TypeT == ttl; }
    bool IsSondeD() const { return TypeE == sondeD; }
    bool IsSortie() const { return TypeF == sortie; }
    bool IsESSansTechnologie() const { return (IsEntreeD() || IsSortieD()) && TypeT == tNone; }
    bool IsSansTypeE() const { return TypeE == eNone; }
    // Whether the pin belongs to the class; false for a value outside the classes.
    bool EstDuType(uint8_t classe) const;

    // "Num=.., Nom=.., Long=.., Genre=.., Orient=.., TypeF=.., TypeE=.., TypeT=.."
    // and, with positions, ", Pos=[..], PosNom=[..], PosNum=[..]".
    std::string TexteInfo(bool avecPositions) const;
};

// Whether two pins face each other on one line, pointing at each other's side.
bool FaceAFace(const TBroche& a, const TBroche& b);

// The pins of one symbol, in the order of the file. The symbol frees them.
class TListBro : public TListObjetV {
public:
    TBroche* Broche(int i) const { return Objet<TBroche>(i); }

    // Stable sorts by increasing X (Y) of the tips.
    void ClasserDeGaucheADroite();
    void ClasserDeBasEnHaut();
    // The first pin of smallest X (Y); null for an empty list.
    TBroche* LaPlusAGauche() const;
    TBroche* LaPlusBasse() const;
    void AffecterNoeud(const std::string& nom);
    // Noeud := nom for the pins of that class; another value changes nothing.
    void ModifierNoeud(uint8_t classe, const std::string& nom);
    // The count of each class, a pin counting in every class it belongs to.
    std::array<int32_t, NombreTypeBrocheN> CompterSortie() const;
    bool HasBrocheLongueurNulle() const;
    int32_t NbSortie() const;
    int32_t NbSortieD() const;
    int32_t NbESSansTechnologie() const;
    int32_t NbSansTypeE() const;
    int32_t NbAnalogique() const;
    int32_t NbSondeD() const;
    // Every pin becomes a digital probe pin.
    void ModifierSondeD();
};
