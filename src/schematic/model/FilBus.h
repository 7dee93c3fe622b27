#pragma once
// The connecting objects of a schematic: wires and buses, junction dots, net
// labels, bus entries, and the simulator commands a sheet may carry.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "primitives/CustomA1A2.h"
#include "schematic/model/AvecFolio.h"
#include "schematic/model/TypesDR.h"

class TListJon;
class TListLab;
class TLabele;
struct T2Broche;

enum TTipeBusFil : uint8_t { bus = 0, fil = 1 };

// A wire or a bus.
class TFilBus : public TPlaceParA1A2<TAvecFolio> {
public:
    TFilBus() = default;
    TFilBus(TPoint a1, TPoint a2, uint8_t tipe, int32_t folio);
    // x1·y1·x2·y2·sheet·kind·
    explicit TFilBus(std::string_view ligne);

    uint8_t Tipe = fil; // TTipeBusFil

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    // A wire is never taken by a rectangle alone.
    bool DansRectangle(TPoint, TPoint) const override { return false; }

    // x1·y1·x2·y2·sheet·kind·0·
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;

    // A1 the left end; for a vertical wire the lower end (larger y).
    void Ordonner();
    TPoint PointMilieu() const;
    bool HoriVerti() const { return IsVertical() || IsHorizontal(); }
    bool HoriVerti45() const;
    TOrientationHV Orientation() const;
    // pBout1 at an end; otherwise pEntre when P lies on the wire. An oblique
    // wire holds only the points of its segment.
    bool PointSurHV(TPoint P, TPositionSD& Position) const;
    bool LiaisonFilParBout(const TFilBus& autre, TPoint& P) const;
    bool CoupantEnTAvec(const TFilBus& autre, TPoint& P) const;
    bool CoupantEnIAvec(const TFilBus& autre, TPoint& P) const;
    // Puts both wires in order (Ordonner) before testing.
    bool CoupantEnXAvec(TFilBus& autre, const TListJon& Jonctions, TPoint& P);
    bool BienRelieA(TFilBus& autre, const TListJon& Jonctions);
    bool AvecLabel(TLabele*& Label1, TLabele*& Label2, const TListLab& Labels, int32_t& N) const;
    int32_t LabelSurLeFil(const TListLab& Labels, TListObjet& Liste) const;
    bool CoupleBrSurFil(const T2Broche& Paire) const;
    // Splits the wire at a pair of facing pins; the new piece (the caller adds
    // it to the document) or null.
    TFilBus* CouperFilAvec2Br(const T2Broche& Paire);

private:
    bool ExtremiteCommune(const TFilBus& autre) const;
};

// A junction dot.
class TJonction : public TCustomPFPosition {
public:
    TJonction() = default;
    explicit TJonction(TPoint P) { SetPosition(P); }
    // x·y·sheet·
    explicit TJonction(std::string_view ligne);

    TAncetre* Dupliquer() const override;
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

// Label shapes.
enum TTypeLabel : uint8_t {
    la_sim = 0, la_siD = 1, la_siG = 2, la_E_D = 3, la_S_G = 4, la_ESG = 5, la_E_G = 6, la_S_D = 7, la_ESD = 8
};
// "simple", "droite", ...; the empty text for another value.
std::string TexteTypeLabel(uint8_t t);

// The program's default font: labels, bus entries and ruler marks copy it.
inline const TPolice PoliceDefautDR{"arial", 300, 0, 0, 0};

// A net label.
class TLabele : public TCustomPFPosition {
public:
    TLabele() : Police(PoliceDefautDR) {}
    TLabele(TPoint P, const std::string& text, uint8_t tipe, int32_t haut);
    // x·y·text·shape·sheet·font·
    explicit TLabele(std::string_view ligne);

    std::string Text;
    uint8_t Tipe = la_sim;
    TPolice Police;

    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;
};

// What repeats bus entries along a bus.
struct TRepeatEn {
    std::string Fixe;
    int32_t IncX = 0;
    int32_t IncY = 0;
    int32_t IncV = 0;
    int32_t Ini = 0;
    int32_t Ctr = 0;
    uint8_t Sens = haut;
    int32_t Taille = 0;
};

// A bus entry: from a point on the bus (A1) to a free end (A2) where a wire connects.
class TEntreBus : public TPlaceParA1A2<TAvecFolio> {
public:
    TEntreBus() : Police(PoliceDefautDR) {}
    TEntreBus(TPoint a1, TPoint a2, const std::string& text, int32_t taille);
    explicit TEntreBus(std::string_view ligne);

    std::string Text;
    uint8_t Sens = haut; // TSens, from A1 toward A2
    int32_t Taille = 0;
    TPolice Police;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;
    bool DansRectangle(TPoint, TPoint) const override { return false; }
    void Miroir(TPoint, bool) override {}
    // Both points turn and the direction turns a quarter clockwise, whatever the angle.
    void Tourner(TPoint Centre, int32_t Angle) override;

    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const;

    void Ajuster();
    TPoint PointCoude() const;
    void DeplacerA1(TPoint Delta);
    void DeplacerA2(TPoint Delta);
    bool Repeter(const TEntreBus& autre, TRepeatEn& Rep) const;
};

// One command line for the simulator placed on a sheet.
class THestrunCommand : public TAvecFolio {
public:
    explicit THestrunCommand(int32_t folio = 0) : TAvecFolio(folio) {}
    // sheet·text·
    explicit THestrunCommand(std::string_view ligne);

    std::string Text;

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    std::string TexteInfo() const { return Text; }
};

class TListJon : public TListObjetAF {
public:
    TJonction* Jonction(int i) const { return Objet<TJonction>(i); }
    bool PointSurJonction(TPoint P, int32_t& Index, int32_t Folio) const;
    // Appends J unless a junction of its sheet already lies at its point; J
    // then stays the caller's. Whether J was added.
    bool AddNew(TJonction* J);
};

class TListLab : public TListObjetAF {
public:
    TLabele* Label(int i) const { return Objet<TLabele>(i); }
    bool LabelPresent(const std::string& Nom) const;
    TLabele* LabelExiste(const std::string& Nom) const;
    bool LabelExiste(const std::string& Nom, TListObjet& Liste) const;
    bool PointSurLabel(TPoint P, int32_t Folio) const;
};

class TBroche;
class TSymbole;

// The document's wires and buses; its queries belong to the connectivity code
// (connexion.cpp). "Wire" there means an element of kind fil: buses are
// skipped unless a query says otherwise.
class TListFBu : public TListObjetAF {
public:
    TFilBus* Fil(int i) const { return Objet<TFilBus>(i); }

    // Removes, from the last to the first, every element whose ends are one
    // point; frees nothing.
    void VerifierValidite();
    int32_t NombreDeFil_Bout(TPoint P, int32_t Folio) const;
    // Horizontal or vertical wires with P strictly inside.
    int32_t NombreDeFil_Entre(TPoint P, int32_t Folio) const;
    bool JonctionUtile(TPoint P, int32_t Folio) const;
    // Two wires or more with P strictly inside and no junction there.
    bool CroisementFilAuPoint(TPoint P, const TListJon& Jonctions, int32_t Folio) const;
    // P on a horizontal or vertical wire; Code that of the first one (pBout1 or pEntre).
    bool PointSurFilHV(TPoint P, int32_t Folio, TPositionSD& Code) const;
    bool PointSurBusHV(TPoint P, int32_t Folio) const;
    bool FilEnI(const TFilBus& Fil, TPoint& P) const;
    bool FilEnTSansJonction(const TFilBus& Fil, const TListJon& Jonctions, TPoint& P) const;
    // Appends to Nouvelles the new junctions that T meetings of the sheet need
    // (the caller adds them to the document). ERangeError outside 0 to 255.
    void PlacerJonctionSiFilEnT(int32_t Folio, const TListJon& Jonctions, TListObjet& Nouvelles) const;
    bool JonctionSurFil(const TJonction& J) const;
    bool LabelSurFil(const TLabele& L) const;
    void ChercherJonctionSurLesFil(const TListJon& Jonctions, TListObjet& Liste) const;
    TFilBus* BrocheToFil(const TBroche& B, int32_t Folio) const;
    // Wires and buses on which the pin's tip lies.
    void ChercherFilSurUneBroche(const TSymbole& S, const TBroche& B, TListObjet& Liste) const;
    // Appends a TDeleteF (the caller frees it) per wire with an end on a pin
    // of the symbol; a wire attached by A1 alone is turned end for end.
    void ChercherFilSurSymbole(const TSymbole& S, TListObjet& Liste) const;
    // Elements of that kind with an end at P, other than Sauf, each turned so
    // that its end at P is A2.
    void ChercherSur1Point(int32_t Folio, const TFilBus* Sauf, uint8_t Tipe, TListObjet& Liste, TPoint P) const;
    void ChercherFilSur1Point(int32_t Folio, const TFilBus* Sauf, TListObjet& Liste, TPoint P) const;
    void ChercherBusSur1Point(int32_t Folio, const TFilBus* Sauf, TListObjet& Liste, TPoint P) const;
    void ChercherFilSur2Bout(const TFilBus& Fil, TListObjet& Liste) const;
    void ChercherBusSur2Bout(const TFilBus& Bus, TListObjet& Liste) const;
    bool FilSurMemeFeuille() const;
    // Wires running under the symbol between two facing pins.
    bool ChercherFilSousSymbole(const TSymbole& S, TListObjet& Liste) const;
    // Cuts those wires at the pins; the new pieces are appended to this list.
    void CouperFilSousSymbole(const TSymbole& S);
};

// The document's bus entries.
class TListEntB : public TListObjetAF {
public:
    TEntreBus* Entree(int i) const { return Objet<TEntreBus>(i); }

    // ---- Connectivity queries (connexion.cpp)
    void ChercherEntreBusSurSymbole(const TSymbole& S, TListObjet& Liste) const;
    TEntreBus* BrocheToEntreBus(const TBroche& B, int32_t Folio) const;
    // Entries of any sheet bearing the entry's text (case kept), itself included.
    int32_t NombreEntreBusDeMemeNom(const TEntreBus& E) const;
};
