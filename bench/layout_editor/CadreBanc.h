#pragma once
// The layout program's frame for benchmarks that need its bar manager, made
// once and kept to the end of the process like the application.
#include <cstdlib>
#include <filesystem>

#include <QApplication>

#include "layout/editor/CadreMDI.h"

namespace banc {

// dossier: the folder under the temporary one where the frame reads and writes
// its option and layout files, apart from the user's. The caller has made the
// application.
inline TMDI& CadrePlavirex(const char* dossier)
{
    static TMDI* mdi = [dossier] {
        const auto chemin = std::filesystem::temp_directory_path() / dossier;
        std::filesystem::create_directories(chemin);
        setenv("XDG_CONFIG_HOME", chemin.string().c_str(), 1);
        auto* m = new TMDI();
        m->resize(1280, 800);
        m->show();
        QApplication::processEvents();
        return m;
    }();
    return *mdi;
}

} // namespace banc
