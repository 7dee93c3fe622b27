#pragma once
// The Qt application the footprint benchmarks paint in: offscreen unless a
// platform is set, made once per process, with the picture factory of the
// windows installed.
#include <QApplication>

#include <cstdlib>

#include "platform/qt/CanvasQt.h"

inline void ApplicationBanc()
{
    static int argc = 1;
    static char nom[] = "bench_footprint_editor";
    static char* argv[] = {nom, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QApplication::instance()) new QApplication(argc, argv);
    platform::InstallerFabriqueBitmapQt();
}
