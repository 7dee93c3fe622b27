#pragma once
// Whether a command's cost grows with the size of the document as an index
// makes it grow, not as a scan of every object per object does: the same
// work timed at two sizes, k times apart. Linear work takes about k times
// longer, quadratic work k² times; the bound between them leaves room for a
// busy machine and the sanitizer build.
#include <algorithm>
#include <ctime>
#include <functional>

namespace essai {

// The processor time of the whole process, in seconds: on a loaded machine
// the wall clock also counts the time others took the processors, which two
// sizes timed apart do not share alike.
inline double Processeur()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double Duree(const std::function<void()>& f)
{
    const double debut = Processeur();
    f();
    return Processeur() - debut;
}

// The quicker of three runs of f, in seconds: a pause of the machine does
// not count.
inline double DureeMin(const std::function<void()>& f)
{
    double meilleure = 1e9;
    for (int fois = 0; fois < 3; ++fois) {
        meilleure = std::min(meilleure, Duree(f));
    }
    return meilleure;
}

// The ratio of the durations of grand and petit, for sizes k times apart;
// below 4 k for work close to linear (a quadratic one gives k²). The two are
// timed in turns, each its quickest, so that a load on the machine weighs on
// both alike.
inline double RapportDurees(const std::function<void()>& petit, const std::function<void()>& grand)
{
    double a = 1e9, b = 1e9;
    for (int fois = 0; fois < 3; ++fois) {
        a = std::min(a, Duree(petit));
        b = std::min(b, Duree(grand));
    }
    // Below a tenth of a millisecond the clock and the caches decide.
    return b / std::max(a, 1e-4);
}

} // namespace essai
