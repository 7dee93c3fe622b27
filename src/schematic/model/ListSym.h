#pragma once
// The symbols of a schematic (or of a netlist's own selection) and the
// questions that placing, naming, netlisting and checking ask about them.
#include <cstdint>
#include <string>

#include "schematic/model/AvecFolio.h"
#include "schematic/model/Symbole.h"

class TFilBus;

class TListSym : public TListObjetAF {
public:
    TSymbole* GetSymbole(int i) const { return Objet<TSymbole>(i); }
    TSymbole* Symbole(int i) const { return GetSymbole(i); }

    // Some symbol's name (field 1) is exactly Nom.
    bool NomExiste(const std::string& Nom) const;
    // Empties Liste and appends every symbol whose field `index` (1 to 8) is
    // exactly Texte; another index is a range error.
    void CreerListeChamp(int32_t index, const std::string& Texte, TListObjet& Liste) const;
    void CreerListeNom(const std::string& Nom, TListObjet& Liste) const { CreerListeChamp(1, Nom, Liste); }
    void CreerListeValeur(const std::string& Valeur, TListObjet& Liste) const { CreerListeChamp(2, Valeur, Liste); }
    // No symbol has that gate active.
    bool PorteLibre(int32_t Porte) const;
    // Every size step is 2, 4 or 8.
    bool ChangerTailleOK() const;
    int32_t NombreDeBrocheAuPoint(TPoint P, int32_t Folio) const;
    bool PointSurBroche(TPoint P) const;
    bool JuxtaSymbole(const TSymbole& S) const;
    bool JuxtaBloc(const TListObjet& Bloc) const;
    bool HasMasse() const;
    bool HasAlimCMOS() const;
    bool HasSymboleCMOS() const;
    bool HasSymboleAnalogique() const;
    // V takes the value of the CMOS supplies (the last one wins); the last
    // supply whose value is not a number, or null.
    TSymbole* TensionAlimCMOS(double& V) const;
    void InitNoeudBroche();
    // Leaves the first of equally named symbols (case ignored) out, from the
    // end of the list, reporting each in the journal.
    void SupprimerNomDuplique();
    // The pieces of a new horizontal or vertical wire cut at the symbols it
    // crosses (appended to Fils) and the symbols crossed (appended to Symboles).
    void CouperFilSiSymbole(const TFilBus& Fil, TListObjet& Symboles, TListObjet& Fils) const;
    // 1 by name, case ignored; 2 by sheet; 3 by pin count.
    void TrierSelonOrdre(int32_t code) override;
};
