#include "platform/CodecOem.h"

#include <gtest/gtest.h>

TEST(CodecOem, Page850)
{
    // é is 0x82, à 0x85, ç 0x87 in the French DOS code page.
    EXPECT_EQ(platform::OemVersUtf8("\x82t\x82 \x85 \x87"), "été à ç");
    EXPECT_EQ(platform::Utf8VersOem("été à ç"), "\x82t\x82 \x85 \x87");
    EXPECT_EQ(platform::Utf8VersOem("a€b"), "a?b") << "no euro sign in 850";
}
