#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/CurseurOccupe.h"

int main(int argc, char** argv)
{
    // Tests draw and click on real widgets without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // As in the programs: the message boxes, recording ones included, show
    // without the busy cursor.
    platform::InstallerOccupationCurseur();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
