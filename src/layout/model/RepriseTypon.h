#pragma once
// What a command that changes the board in several steps (a routing run, a
// series of trials, a ground-plane computation, a renumbering) needs to give
// the board back exactly as it was when it stops half-way: memory running
// out, an error of the suite, a thread that failed. Without it the board
// would keep the removed tracks gone and half the new ones, or half a plane.
//
// The lists the command changes are noted when it starts: their objects, in
// their order, and, for the lists whose objects it changes in place, a copy
// of each. Objects the command frees from those lists are kept aside until
// it went through. Given back, every list holds its own objects again, in
// their order and with their state, so that the window's highlights and
// undo records still point at the document's objects; what the command made
// is freed. Only the lists a command names are copied: a big board's tracks
// are not copied for a computation that only reads them.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Types.h"

class TListObjet;
class TObject;
class TPlanMasse;
class TTypon;

// The parts of the document a command changes.
enum TPartiesTypon : uint32_t {
    ptSegments = 1,         // LSeg: added, removed or reordered
    ptSegmentsChanges = 2,  // LSeg: also changed in place (tidied, renumbered)
    ptComposants = 4,       // LCom: added, removed or reordered
    ptComposantsChanges = 8, // LCom: also their position, fields and numbers
    ptGuides = 16,          // LGui, changed in place too (state, ends)
    ptBordures = 32,        // LBor, changed in place too (tidied)
    ptPlans = 64,           // the planes' computed pieces, the main plane's too
    ptComposantsEntiers = 128, // LCom: also the pads, outline, arcs and zones in place
    ptTextes = 256,         // LTexte and LLogo, changed in place too
    ptOrigine = 512,        // the board's origin
};

// What computing the plane changes: its pieces and, in a plane tied to a pad
// (Mode 2), the tracks its net search tidies and the vias it moves.
uint32_t PartiesCalculPlan(int32_t Mode);

class TRepriseTypon {
public:
    TRepriseTypon(TTypon& Typon, uint32_t Parties);
    // Not validated: the board is given back (Restaurer).
    ~TRepriseTypon();
    TRepriseTypon(const TRepriseTypon&) = delete;
    TRepriseTypon& operator=(const TRepriseTypon&) = delete;

    // The command went through: what it freed is freed now, the listeners
    // of the lists told.
    void Valider();
    // The board as it was; what the command made is freed.
    void Restaurer() noexcept;
    // A component the command removes from the board: freed by Valider,
    // back in the board by Restaurer.
    void LibererComposant(TObject* Composant);
    // The same for an object of any noted list; one of a list not noted is
    // freed at once.
    void Liberer(const TListObjet& Liste, TObject* Objet);

private:
    struct TListeNotee;
    TTypon& m_typon;
    std::vector<std::unique_ptr<TListeNotee>> m_listes;
    bool m_fini = false;
    std::optional<TPoint> m_origine;
};

// Computes the plane on the document's copper and validates the reprise;
// a failure gives the board back (Restaurer) before it goes on.
int32_t CalculerEnEntier(TRepriseTypon& Reprise, TPlanMasse& Plan, TTypon& Typon);
