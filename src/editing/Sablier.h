#pragma once
// The hourglass cursor for the life of the object (reading, writing).
#include <QApplication>

struct TSablier {
    TSablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSablier() { QApplication::restoreOverrideCursor(); }
    TSablier(const TSablier&) = delete;
    TSablier& operator=(const TSablier&) = delete;
};
