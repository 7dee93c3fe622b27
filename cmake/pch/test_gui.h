// What the window tests include: Qt, its test helpers and GoogleTest.
#include "qt.h"
#include <QTest>
#include <gtest/gtest.h>
