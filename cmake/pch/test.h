// What the model tests include besides the standard library.
#include "std.h"
#include <gtest/gtest.h>
