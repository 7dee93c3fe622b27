// Replays inputs through a target as an ordinary test: each argument is a
// file or a folder of files (seeds, regression corpus). An input that makes
// the target abort ends the test with the target's message; one that takes
// more than five seconds of processor time fails it too, as it would fail the
// fuzzer, and so does one that blocks for a minute (a read on a pipe). The
// processor time, not the wall clock, is measured so that a busy machine
// does not fail a sound reader; for the same reason the sanitizer build,
// whose every memory access is checked, gets three times as long.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

#include "Cible.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Lenteur = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int Lenteur = 3;
#else
constexpr int Lenteur = 1;
#endif
#else
constexpr int Lenteur = 1;
#endif

// The input being replayed, named by the watchdog when it takes too long (a
// read that blocks, on a pipe for example, would otherwise never return).
char g_entree[4096];

void Signaler(const char* debut, size_t n)
{
    (void)!::write(2, debut, n);
    (void)!::write(2, g_entree, ::strlen(g_entree));
    (void)!::write(2, "\n", 1);
    ::_exit(1);
}

void TropLong(int)
{
    const char* debut = Lenteur == 1 ? "LENT : plus de 5 s de processeur pour "
                                     : "LENT : plus de 15 s de processeur (sanitizer) pour ";
    Signaler(debut, ::strlen(debut));
}

void Bloque(int)
{
    const char* debut = Lenteur == 1 ? "BLOQUE : plus d'une minute pour " : "BLOQUE : plus de trois minutes pour ";
    Signaler(debut, ::strlen(debut));
}

void Armer(int secondes)
{
    itimerval t{};
    t.it_value.tv_sec = secondes;
    ::setitimer(ITIMER_PROF, &t, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> entrees;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file() && e.path().filename().string()[0] != '.')
                    entrees.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            entrees.push_back(p);
        } else {
            std::fprintf(stderr, "entrée introuvable : %s\n", argv[i]);
            return 1;
        }
    }
    if (entrees.empty()) {
        std::fprintf(stderr, "aucune entrée à rejouer\n");
        return 1;
    }
    std::sort(entrees.begin(), entrees.end());
    std::signal(SIGPROF, TropLong);
    std::signal(SIGALRM, Bloque);
    for (const auto& p : entrees) {
        std::ifstream f(p, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s\n", p.c_str());
        std::snprintf(g_entree, sizeof g_entree, "%s", p.c_str());
        Armer(5 * Lenteur);
        ::alarm(60 * Lenteur);
        const auto debut = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
        ::alarm(0);
        Armer(0);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        if (s > 1.0)
            std::fprintf(stderr, "  %.1f s\n", s);
    }
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    const long mo = r.ru_maxrss / 1024;
    std::printf("%zu entrées rejouées, mémoire maximale %ld Mo\n", entrees.size(), mo);
    if (mo > 2048) {
        std::fprintf(stderr, "TROP DE MEMOIRE : %ld Mo\n", mo);
        return 1;
    }
    return 0;
}
