#pragma once
// A series of routing trials: the document is saved as it was, then routed
// again and again from scratch, the connections reshuffled before every
// trial but the first; each trial is saved as a file of its own beside the
// document and its success rate compared in the journal. Esc (the stop flag)
// ends the series after the trial under way.
#include <cstdint>
#include <functional>
#include <string>

#include "layout/output/Routage.h"

class TTypon;

// The trial files beside the document: " ORIGINAL.PV5" and " [Essai NN].pv5".
std::string FichierOriginal(const std::string& CheminDocument);
std::string FichierEssai(const std::string& CheminDocument, int32_t n);

struct TOptionsEssais {
    bool Limite = true;   // a given number of trials, else until 100 % (500 at most)
    int32_t Nombre = 5;
};

// What the series needs of the window that runs it.
struct TSiteEssais {
    // Writes the document to its path (NomFichier); false when the write
    // failed, with why in `raison` (the system's reason, in French).
    std::function<bool(std::string& raison)> Sauver;
    // Once the copy of the document as it was is written: removes the
    // routing the trials replace, as the user agreed.
    std::function<void()> RetirerRoutage;
    // Trial n is saved under that path: shown in a new window or in this one.
    std::function<void(const std::string& chemin)> ApresEssai;
    // The seed of the shuffle before trial n (2 and later).
    std::function<uint32_t(int32_t n)> Graine;
};

struct TBilanEssais {
    // Sauvegarde: a file of the series could not be written (the original
    // copy when no trial was made).
    enum TFin { Aucune, Termines, Reussite, Echap, Erreur, Sauvegarde };
    TFin Fin = Aucune;           // Aucune: the series did not start
    int32_t Realises = 0;        // trials made, a failed one included
    int32_t Meilleur = 0;        // best trial (0: none better than 0 %); never a failed one
    double MeilleurTaux = 0;
    std::string MeilleurFichier; // the document's own path when no trial beat 0 %
};

// Runs the series on the document: journal, wait window, the original copy,
// the routing removed, the trials and their files, the closing lines. The
// document keeps the last trial's tracks under its own path. A trial whose
// run fails (refused, or memory running out, told once), or whose file
// cannot be written, ends the series: it is not scored, its journal line
// says why, and the document holds what the run left: the caller gives it
// back.
TBilanEssais LancerEssais(TTypon& Typon, const TParamRoutage& Param, const TOptionsEssais& Options,
                          TSiteEssais& Site);
