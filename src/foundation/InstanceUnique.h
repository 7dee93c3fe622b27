#pragma once
// Running once, and finding the suite's other running programs. A program runs
// once per user and display: it holds the lock named after its title and
// display and listens on the socket of that name; a second start on that
// display finds the lock taken and talks to the first instead of running.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ProgrammesEnCours.h"

// A running program of the suite, found by its title: all a second start needs
// to reach it.
struct TProgrammeEnCours {
    std::string titre;
};

// Called at start-up once the application title is set. True when no program
// of this title runs: this process then holds the lock and listens on canal.
// False when one runs: it has been asked to come to the front, and this start
// is to end.
// heure: the X server time of this start (0 when unknown), which lets the
// window manager raise the running program.
bool CanRunInstance(platform::ICanalProgrammes& canal, uint32_t heure = 0);

// The layout program's form: the running instance when there is one (not
// activated: the start-up hands it the document), else none, this process
// then holding the lock and listening.
std::optional<TProgrammeEnCours> InstanceEnCours(platform::ICanalProgrammes& canal);

// Releases this program's lock (end of the program; tests).
void TerminerInstance();

// The running program titled titre, or none. When one is found and avertir is
// set, says so: titre + " est déjà en cours d'éxécution." ...
std::optional<TProgrammeEnCours> PrgEnExecution(const std::string& titre, bool avertir);

// Brings a running program to the front; heure is the X server time of the
// user's action that asked for it (0 when unknown).
bool ActiverProgramme(platform::ICanalProgrammes& canal, const TProgrammeEnCours& programme, uint32_t heure = 0);
// Hands a document path to a running program, which opens it as if chosen there.
bool TransmettreFichier(platform::ICanalProgrammes& canal, const TProgrammeEnCours& programme,
                        const std::string& chemin);
