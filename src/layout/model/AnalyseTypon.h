#pragma once
// Three checks of a finished layout against its intent: the snapshot of its
// components and copper nets (".trc"), its comparison with the schematic's
// transfer file (".cop"), and the clearance check between copper of
// different nets.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/u_objet.h"
#include "platform/StringList.h"

class TTypon;

// One component line of a compared file.
class TCompareC : public TObject {
public:
    std::string Nom;
    std::string Valeur;
    std::string Riroreraz;
    TCompareC(std::string nom, std::string riroreraz, std::string valeur)
        : Nom(std::move(nom)), Valeur(std::move(valeur)), Riroreraz(std::move(riroreraz)) {}
    // The first item of L with the same name (case-sensitive); -1 when none.
    int IndexDans(const std::vector<TCompareC>& L) const;
    bool Existe(const std::vector<TCompareC>& L) const { return IndexDans(L) != -1; }
};

// One pin of a net of a compared file.
class TCompareE : public TObject {
public:
    int32_t Reseau;
    int32_t Broche;
    std::string Nom;
    TCompareE(int32_t reseau, int32_t broche, std::string nom) : Reseau(reseau), Broche(broche), Nom(std::move(nom)) {}
    // The first item of L with the same name and pin; -1 when none.
    int IndexDans(const std::vector<TCompareE>& L) const;
    bool Existe(const std::vector<TCompareE>& L) const { return IndexDans(L) != -1; }
    // The net of that item; -1 when none.
    int32_t ReseauDans(const std::vector<TCompareE>& L) const;
    // "Réseau 007 --> 3 de U1"
    std::string TexteInfo() const;
};

// The snapshot lines: components (name, value, footprint) and the copper
// nets reached from the tracks, at the fields of the transfer file.
void CreerSnapshot(TTypon& Typon, platform::TStringList& Lignes);
// Writes the snapshot; false, after a warning, when it cannot be written.
bool EcrireSnapshot(TTypon& Typon, const std::string& Chemin);

// The comparison of a transfer file (Fichier1) with a snapshot (Fichier2),
// as lines. A malformed net or pin number raises the conversion error.
void ComparerFichiers(const std::string& Fichier1, const std::string& Fichier2, const std::string& Resultat,
                      platform::TStringList& Lignes);
// The comparison written to Resultat. False when a file is missing (the
// warning of FichierExiste), malformed or the result cannot be written (a
// warning); nothing is written then.
bool EcrireComparaison(const std::string& Fichier1, const std::string& Fichier2, const std::string& Resultat);

// The clearance check with a gap of EcartMm millimetres, reported in the
// journal; the pads and segments of the pairs found go to the two lists,
// which are emptied first. True when there is a violation.
bool VerifierDRC(TTypon& Typon, double EcartMm, TListObjet& PastillesDRC, TListObjet& SegmentsDRC);
