/*
 * Covers splitting and cutting UTF-8 text, where lengths count characters rather than bytes.
 */
#include "foundation/Text.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, SplitSkipsEmptyPiecesButKeepsBlankOnes) {
    std::vector<std::string> pieces{"kept"};
    // Whitespace is removed from pieces, so " 1\t" gives "1", and a piece of blanks stays as an
    // empty one.
    SplitString("#1#0# 1\t##2#", '#', pieces);
    SplitString("a, ,中 文", ',', pieces);
    SplitString(",", ',', pieces);
    EXPECT_THAT(pieces, ElementsAre("kept", "1", "0", "1", "2", "a", "", "中文"));
}

TEST(Text, ACharacterNeverReachesPastTheEnd) {
    // A lead byte may promise more than is left: 0xF0 announces four bytes, but only two are
    // there.
    const std::pair<std::string_view, int> cases[] = {{"a中", 1},      {"中a", 3}, {"\x9F\x9F", 1},
                                                      {"\xF0\x9F", 2}, {"", 0},    {"\xFF------+", 7}};
    for (const auto& [text, expected] : cases) {
        int length = -1;
        GetSingleUtf8(text, &length);
        EXPECT_EQ(length, expected) << text;
    }
}

TEST(Text, CutsBetweenCharacters) {
    EXPECT_EQ(SubStrUtf8Fix("ab中文", 3), "ab中");
    EXPECT_EQ(SubStrUtf8Fix("ab中文", 2), "ab");
    EXPECT_EQ(SubStrUtf8("a中b中文c", "中", "文"), "ab");
    EXPECT_EQ(ToUtf8String("é中😀"), "é中😀");

    const auto name = PondoStringUtil::create("é😀中a");
    EXPECT_EQ(name.getLength(), 4);
    EXPECT_FALSE(name.isAllEn());
    // Positions start at 1, and the dot marks a real cut only.
    EXPECT_EQ(name.sub(1, 2, true), "é😀.");
    EXPECT_EQ(name.sub(1, 9, true), "é😀中a");
}
