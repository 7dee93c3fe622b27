#pragma once
// What every reader target shares. A target receives bytes, writes them to a
// file and hands the file to the very function the program's Open or import
// calls. The suite's own error (platform::Exception and its kinds) is the
// reader refusing bad input with a clear message; any other exception, or a
// document left half-changed by a refused read, stops the run with abort()
// so that the fuzzer (or the replay test) keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/CanvasEnregistreur.h"
#include "platform/Erreurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace fuzz {

// A private temporary folder for the whole run (HOME, XDG_CONFIG_HOME and
// TMPDIR point into it, so no target touches the user's settings), which is
// also the working folder; removed at exit.
const std::string& Dossier();

// Writes the bytes to Dossier()/nom and gives the path.
std::string Ecrire(std::string_view octets, const std::string& nom);

// The bytes of the file at chemin.
std::string Lire(const std::string& chemin);

// The input split at the first Marque: a target that reads two files takes
// one from each side. Without the mark, the whole input is the second part.
std::pair<std::string_view, std::string_view> Couper(const uint8_t* donnees, size_t taille, std::string_view marque);

[[noreturn]] void Echec(const std::string& raison);

inline void Exiger(bool condition, const char* raison)
{
    if (!condition)
        Echec(raison);
}

// Runs the read; true when it went through, false when the reader refused
// the input with its own error.
template <class F>
bool Essayer(F&& lire)
{
    try {
        lire();
        return true;
    } catch (const platform::Exception&) {
        return false;
    } catch (const std::exception& e) {
        Echec(std::string("exception hors des erreurs du lecteur (") + typeid(e).name() + ") : " + e.what());
    } catch (...) {
        Echec("exception d'un type inconnu");
    }
}

// Runs what the program computes at once on a document it opened (its
// extent, which fitting the view to the drawing asks for): a value the
// reader let through must not make it fail, with any error. Texts are
// measured on the recording canvas, as the models' tests measure them
// without a screen.
template <class F>
void SansErreur(const char* quoi, F&& calculer)
{
    if (!platform::FabriqueBitmapCanvasDefinie())
        platform::DefinirFabriqueBitmapCanvas([](int32_t l, int32_t h) -> std::unique_ptr<platform::TBitmapCanvas> {
            return std::make_unique<platform::TCanvasEnregistreur>(l, h);
        });
    try {
        calculer();
    } catch (const std::exception& e) {
        Echec(std::string(quoi) + " : " + typeid(e).name() + " : " + e.what());
    } catch (...) {
        Echec(std::string(quoi) + " : exception d'un type inconnu");
    }
}

// The first line where the two texts differ, from each, for the report.
std::string PremiereDifference(std::string_view a, std::string_view b);

// A document the reader took, written (ecrire writes it over its file and
// gives the text written), then read again into a new document (relire, the
// text that one writes): the two texts must be the same. A reader that loses
// part of what it was given, or a writer that writes what its reader takes
// otherwise (a count, a field, a section), stops the run as a crash does.
template <class Ecrire, class Relire>
void RelectureFidele(Ecrire&& ecrire, Relire&& relire)
{
    const std::string premiere = ecrire();
    std::string seconde;
    if (!Essayer([&] { seconde = relire(); }))
        Echec("le document écrit a été refusé à la relecture");
    if (premiere != seconde)
        Echec("écrit puis relu, le document a changé :\n" + PremiereDifference(premiere, seconde));
}

} // namespace fuzz
