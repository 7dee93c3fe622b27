#pragma once
// The peak memory and the processor time of one read in a fresh process, as
// a program that opens a file pays them: the benchmark program starts itself
// again with a filter that runs only its child benchmark, which reads the
// file named in its environment once and writes what it measured to a
// file. Printed next to the machine's own speed on the same file (the memchr
// line scan of MesureDisque.h).
//
// The child benchmark calls pic::LireEnfant; the parent calls pic::Mesurer
// and then pic::Compter.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MesureDisque.h"

namespace pic {

// A line of /proc/self/status in kB: "VmRSS" now, "VmHWM" at its peak. The
// peak of getrusage would not do: it keeps, across the exec, the memory of
// the process that started this one.
inline long MemoireKo(const char* cle)
{
    std::ifstream f("/proc/self/status");
    std::string mot;
    long ko = 0;
    while (f >> mot)
        if (mot == std::string(cle) + ":") {
            f >> ko;
            break;
        }
    return ko;
}

inline double ProcesseurProcessus()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct TMesure {
    long avant = 0, pic = 0; // resident memory before the read and at its peak, kB
    double processeur = 0;   // processor time of the read, s
    int accepte = 0;         // 0 when the reader refused the file
};

// In the child benchmark: when the environment names a file, reads it with
// lire(chemin, lecteur) (which gives false for a refused file) after
// prechauffer(lecteur) has brought the reading's code in, and writes what it
// measured.
template <class Prechauffer, class Lire>
void LireEnfant(Prechauffer&& prechauffer, Lire&& lire)
{
    const char* chemin = std::getenv("BANC_PIC_CHEMIN");
    const char* lecteur = std::getenv("BANC_PIC_LECTEUR");
    const char* resultat = std::getenv("BANC_PIC_RESULTAT");
    if (!chemin || !lecteur || !resultat) return;
    const int l = std::atoi(lecteur);
    prechauffer(l);
    malloc_trim(0);
    TMesure m;
    m.avant = MemoireKo("VmRSS");
    const double cpu = ProcesseurProcessus();
    m.accepte = lire(chemin, l) ? 1 : 0;
    m.processeur = ProcesseurProcessus() - cpu;
    m.pic = MemoireKo("VmHWM");
    std::ofstream(resultat) << m.avant << ' ' << m.pic << ' ' << m.processeur << ' ' << m.accepte << '\n';
}

// Runs the benchmarks of this program matching filtre (a child benchmark
// alone) in a process of its own, with this environment and the variables of
// plus ("NAME=value"), and waits for it. Its output is thrown away, its
// errors too unless BANC_PIC_DIRE is set.
inline void LancerEnfant(const std::string& filtre, const std::vector<std::string>& plus)
{
    std::string option = "--benchmark_filter=" + filtre;
    std::string programme = "/proc/self/exe";
    char* argv[] = {programme.data(), option.data(), nullptr};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), plus.begin(), plus.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!std::getenv("BANC_PIC_DIRE")) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv, envp.data()) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
}

// Runs the child benchmark matching filtre in a process of its own, to read
// chemin with reader lecteur.
inline TMesure Mesurer(const std::string& filtre, int lecteur, const std::string& chemin)
{
    const std::string resultat = chemin + ".mesure";
    LancerEnfant(filtre, {"BANC_PIC_CHEMIN=" + chemin, "BANC_PIC_LECTEUR=" + std::to_string(lecteur),
                          "BANC_PIC_RESULTAT=" + resultat});
    TMesure m;
    std::ifstream(resultat) >> m.avant >> m.pic >> m.processeur >> m.accepte;
    std::filesystem::remove(resultat);
    return m;
}

// The time to touch that many bytes of fresh memory once a page: what a read
// that takes that much memory cannot do without (page faults cost a lot on
// virtual machines).
inline double ToucherMemoireNeuve(size_t octets)
{
    const auto debut = mesure::Horloge::now();
    void* p = ::mmap(nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) std::abort();
    // In pages of 4 kB, as a reader's allocations mostly come.
    ::madvise(p, octets, MADV_NOHUGEPAGE);
    auto* c = static_cast<volatile char*>(p);
    for (size_t i = 0; i < octets; i += 4096) c[i] = 1;
    const double s = mesure::Secondes(debut);
    ::munmap(p, octets);
    return s;
}

// Measures the read of chemin in a fresh process once, and the machine's
// memchr scan of the same file, into the counters: "pic Mo" the peak
// resident memory of that process, "avant Mo" what it held before the read,
// "processeur s" the read's processor time (also the iteration's time),
// "memchr ms" the scan's time and "rapport processeur" the read's processor
// time over the scan's, "toucher s" the time to touch the read's memory
// (its peak less what the process held before) once a page; "refuse" is 1
// when the reader refused the file.
inline void Compter(benchmark::State& state, const std::string& filtre, int lecteur, const std::string& chemin)
{
    TMesure m;
    double memchr = 0, memchrCpu = 0, toucher = 0;
    for (auto _ : state) {
        m = Mesurer(filtre, lecteur, chemin);
        const double cpu = mesure::SecondesProcesseur();
        const auto debut = mesure::Horloge::now();
        benchmark::DoNotOptimize(mesure::LireLignesMemchr(chemin));
        memchr = mesure::Secondes(debut);
        memchrCpu = mesure::SecondesProcesseur() - cpu;
        toucher = ToucherMemoireNeuve(size_t(std::max(m.pic - m.avant, 1L)) * 1024);
        state.SetIterationTime(m.processeur);
    }
    state.counters["pic Mo"] = double(m.pic) / 1024;
    state.counters["avant Mo"] = double(m.avant) / 1024;
    state.counters["processeur s"] = m.processeur;
    state.counters["memchr ms"] = memchr * 1e3;
    state.counters["rapport processeur"] = m.processeur / memchrCpu;
    state.counters["toucher s"] = toucher;
    state.counters["refuse"] = m.accepte ? 0 : 1;
}

} // namespace pic
