#pragma once
// What the machine itself does with a document's bytes, timed next to the
// document's reader or writer in the same run: reading the bytes whole and
// cutting them into lines with memchr, writing them with one fwrite. The
// counters give the document's speed, the baseline's, and how many times
// slower the document is ("rapport"; "rapport processeur" in processor
// time).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace mesure {

using Horloge = std::chrono::steady_clock;

inline double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// The processor time of the calling thread, in seconds: on a machine shared
// with other work the wall time of a short step depends on when the system
// lets it run; its processor time much less.
inline double SecondesProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Reads the file whole and counts its lines with memchr.
inline size_t LireLignesMemchr(const std::string& chemin)
{
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) std::abort();
    const auto taille = static_cast<size_t>(std::filesystem::file_size(chemin));
    std::unique_ptr<char[]> octets(new char[taille]);
    if (std::fread(octets.get(), 1, taille, f) != taille) std::abort();
    std::fclose(f);
    size_t lignes = 0;
    const char* p = octets.get();
    const char* const fin = p + taille;
    while (p < fin) {
        const void* q = std::memchr(p, '\n', static_cast<size_t>(fin - p));
        ++lignes;
        if (!q) break;
        p = static_cast<const char*>(q) + 1;
    }
    return lignes;
}

inline std::string Contenu(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes the bytes with one fwrite; with synchroniser, waits for the disk as
// the document writers do before they rename their file over the old one.
inline void EcrireFwrite(const std::string& chemin, const std::string& octets, bool synchroniser)
{
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f || std::fwrite(octets.data(), 1, octets.size(), f) != octets.size()) std::abort();
    if (synchroniser && (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0)) std::abort();
    std::fclose(f);
}

// Times a document's reading of the file at chemin next to the memchr scan
// of the same bytes, iteration by iteration; preparer runs before each
// reading, untimed. "rapport" compares wall times, "rapport processeur"
// the processor times of the same steps.
template <class F, class P>
void LectureContreBase(benchmark::State& state, const std::string& chemin, F&& lire, P&& preparer)
{
    const auto taille = static_cast<double>(std::filesystem::file_size(chemin));
    double document = 0, base = 0, documentCpu = 0, baseCpu = 0;
    for (auto _ : state) {
        preparer();
        double cpu = SecondesProcesseur();
        auto debut = Horloge::now();
        benchmark::DoNotOptimize(LireLignesMemchr(chemin));
        base += Secondes(debut);
        baseCpu += SecondesProcesseur() - cpu;
        cpu = SecondesProcesseur();
        debut = Horloge::now();
        lire();
        const double s = Secondes(debut);
        documentCpu += SecondesProcesseur() - cpu;
        document += s;
        state.SetIterationTime(s);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["Mo/s"] = taille * n / document / 1e6;
    state.counters["base Mo/s"] = taille * n / base / 1e6;
    state.counters["rapport"] = document / base;
    state.counters["rapport processeur"] = documentCpu / baseCpu;
    state.counters["octets"] = taille;
}

template <class F>
void LectureContreBase(benchmark::State& state, const std::string& chemin, F&& lire)
{
    LectureContreBase(state, chemin, std::forward<F>(lire), [] {});
}

// Times a document's writing of the file at chemin next to one fwrite of
// the bytes it wrote (and one followed by fsync), iteration by iteration.
template <class F>
void EcritureContreBase(benchmark::State& state, const std::string& chemin, F&& ecrire)
{
    ecrire();
    const std::string octets = Contenu(chemin);
    const std::string copie = chemin + ".fwrite";
    double document = 0, base = 0, baseSync = 0, documentCpu = 0, baseCpu = 0;
    for (auto _ : state) {
        double cpu = SecondesProcesseur();
        auto debut = Horloge::now();
        EcrireFwrite(copie, octets, false);
        base += Secondes(debut);
        baseCpu += SecondesProcesseur() - cpu;
        debut = Horloge::now();
        EcrireFwrite(copie, octets, true);
        baseSync += Secondes(debut);
        cpu = SecondesProcesseur();
        debut = Horloge::now();
        ecrire();
        const double s = Secondes(debut);
        documentCpu += SecondesProcesseur() - cpu;
        document += s;
        state.SetIterationTime(s);
    }
    const auto n = static_cast<double>(state.iterations());
    const auto taille = static_cast<double>(octets.size());
    state.counters["Mo/s"] = taille * n / document / 1e6;
    state.counters["base Mo/s"] = taille * n / base / 1e6;
    state.counters["rapport"] = document / base;
    state.counters["rapport fsync"] = document / baseSync;
    state.counters["rapport processeur"] = documentCpu / baseCpu;
    state.counters["octets"] = taille;
    std::filesystem::remove(copie);
}

} // namespace mesure
