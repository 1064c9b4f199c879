/*
 * Checks ToHex byte by byte; an explicit length of 4 keeps the leading zero byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/HexText.h"

TEST(HexText, WritesTwoLowerCaseDigitsPerByteIncludingZeroAndHighBytes) {
    EXPECT_EQ(engine::ToHex(""), "");
    EXPECT_EQ(engine::ToHex(std::string("\x00\x0f\xa0\xff", 4)), "000fa0ff");
    EXPECT_EQ(engine::ToHex("Ab"), "4162");
}
