#pragma once
// Files larger than Octets cannot be written by this process while an
// object of this class lives: a write past it fails with EFBIG (the signal
// that would end the process ignored), as on a stick or a quota that is full.
#include <csignal>
#include <sys/resource.h>

namespace essai {

struct TTailleFichierLimitee {
    rlimit avant{};
    void (*signalAvant)(int) = nullptr;
    explicit TTailleFichierLimitee(rlim_t Octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &avant);
        signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = avant;
        l.rlim_cur = Octets;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~TTailleFichierLimitee()
    {
        ::setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
    }
    TTailleFichierLimitee(const TTailleFichierLimitee&) = delete;
    TTailleFichierLimitee& operator=(const TTailleFichierLimitee&) = delete;
};

} // namespace essai
