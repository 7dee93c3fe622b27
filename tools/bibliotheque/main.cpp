// Remakes the shipped library (symbols, footprints, template) into a folder:
//   fabriquer_bibliotheque data/bibliotheque
// The files are checked in; a test compares them with what this writes.
#include <cstdio>
#include <exception>

#include "Bibliotheque.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DOSSIER\n", argv[0]);
        return 2;
    }
    try {
        for (const auto& f : bibliotheque::Fabriquer(argv[1]))
            std::printf("%s\n", f.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
