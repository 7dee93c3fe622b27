#pragma once
// The electrical rules check of a schematic: its findings, the program-wide
// parameters that choose the rule set, and the parse of a finding's journal
// line. The check itself is TSchema::LancerVRE (VRE.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Types.h"
#include "foundation/u_objet.h"

class TSymbole;

// Severity of a finding.
enum TVREType : uint8_t { aver = 0, stop = 1 };

// Which rule set runs, or what is being written while nets are searched.
enum TActionVRE : uint8_t {
    VRE_TRA = 0, // before a netlist for the layout program
    VRE_CIR = 1, // before a simulation netlist
    Gen_CIR = 2  // the simulation netlist is being written
};

struct TParamVRE {
    uint8_t Action = VRE_TRA; // TActionVRE
    bool IgnorerBrocheNonRelie = false;
    bool IgnorerSortieNonRelie = false;
    bool IgnorerLabelUnique = false;
    bool IgnorerSymSansEmp = false;
    bool MasseObligatoire = false;
};

// The program's rules-check parameters, kept with its options. Every run of
// the check rewrites the last three switches.
extern TParamVRE ParamVRE;

// One finding of the check.
class TVRE : public TObject {
public:
    TVRE(int32_t folio, std::string_view message, uint8_t tipe, TPoint pos);

    uint8_t Tipe = aver; // TVREType
    TPoint Pos;
    int32_t Num = 0;     // its number among the findings of its severity, from 1
    int32_t Folio = 0;
    std::string Text1;
    std::string Text2;   // empty for a message of one line

    // Cuts the message at its first "|" into Text1 and Text2 (the "|" dropped).
    void AffecterMsg(std::string_view message);
    // Text1, or Text1 + " " + Text2.
    std::string Msg() const;
};

// A clicked journal line of the check: when it is a finding's line, Index is
// the finding's position in the findings list and the result true.
bool AnalyserStringVRE(const std::string& Ligne, int32_t& Index);

// The state of one designator during a check: the gates already placed and the
// power pins shown over them.
class TVRESymbole : public TObject {
public:
    TVRESymbole(const std::string& nom, TSymbole* symb) : Nom(nom), Symb(symb) {}

    std::string Nom;
    TSymbole* Symb; // the first symbol met with that designator
    std::array<bool, 21> PortePrise{};
    uint8_t BAlimVisib = 0;
};
