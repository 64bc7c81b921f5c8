#include "common/text/response_decoding.h"

#include <gtest/gtest.h>

#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

using namespace std::string_literals;

TEST(ResponseDecodingTest, Utf8ToGbk) {
  EXPECT_EQ(Utf8ToGbk("plain ASCII"), "plain ASCII");
  EXPECT_EQ(Utf8ToGbk(""), "");
  EXPECT_EQ(Utf8ToGbk("系统列表"), Gbk("系统列表"));
  EXPECT_EQ(Utf8ToGbk("ab\0cd"s), "ab");
}

TEST(ResponseDecodingTest, ToUtf16SizesFromTheAnsiCodePage) {
  EXPECT_EQ(ToUtf16(""), "");
  EXPECT_EQ(ToUtf16("ab"), "a\0b\0\0\0"s);
  // Six UTF-8 bytes read in code page 936 give three units and the terminating one; in UTF-8
  // they are two characters, and the units behind them stay zero.
  EXPECT_EQ(ToUtf16("中文"), "\x2D\x4E\x87\x65\0\0\0\0"s);
  EXPECT_EQ(ToUtf16(Gbk("中"), 936), "\x2D\x4E\0\0"s);
  // Four GBK bytes read as UTF-8 yield more units than the room holds: cut, zero unit last.
  const std::string cut = ToUtf16(Gbk("中文"), 65001);
  ASSERT_EQ(cut.size(), 6u);
  EXPECT_EQ(cut.substr(4), "\0\0"s);
}

TEST(ResponseDecodingTest, FromUtf16) {
  EXPECT_EQ(FromUtf16(""), "");
  EXPECT_EQ(FromUtf16("a\0b\0\0\0junk"s), "ab");
  EXPECT_EQ(FromUtf16("\x2D\x4E\0\0"s, 936), Gbk("中"));
  EXPECT_EQ(FromUtf16("\x2D\x4E\0\0"s, 65001), "中");
  EXPECT_EQ(FromUtf16("\x2D\x4E\0\0"s), Gbk("中"));
}

TEST(ResponseDecodingTest, Big5ToGbkStopsBeforeTheFirstCharacterGbkLacks) {
  EXPECT_EQ(Big5ToGbk(""), "");
  EXPECT_EQ(Big5ToGbk("abc"), "abc");
  // 系統 in Big5 is A874 B2CE.
  EXPECT_EQ(Big5ToGbk("\xA8\x74\xB2\xCE"), Gbk("系統"));
  // Big5 A145 (U+2027, hyphenation point) has no place in code page 936.
  EXPECT_EQ(Big5ToGbk("a\xA1\x45"
                      "b"),
            "a");
}

TEST(ResponseDecodingTest, ToSimplifiedChineseMapsCharacterByCharacter) {
  EXPECT_EQ(ToSimplifiedChinese(""), "");
  EXPECT_EQ(ToSimplifiedChinese(Gbk("系統下載，網絡")), Gbk("系统下载，网络"));
  EXPECT_EQ(ToSimplifiedChinese("ASCII 1"), "ASCII 1");
  EXPECT_EQ(Big5ToSimplified("\xA8\x74\xB2\xCE"), Gbk("系统"));
}

using TraditionalText = NamedValue<const char*>;

class SimplifiedLengthTest : public ::testing::TestWithParam<TraditionalText> {};

TEST_P(SimplifiedLengthTest, KeepsTheLength) {
  const char* text = GetParam().value;
  EXPECT_EQ(ToSimplifiedChinese(Gbk(text)).size(), Gbk(text).size()) << text;
}

INSTANTIATE_TEST_SUITE_P(Texts, SimplifiedLengthTest,
                         ::testing::Values(TraditionalText{"four characters", "繁體中文"},
                                           TraditionalText{"one character", "體"},
                                           TraditionalText{"between letters", "a髮b"},
                                           TraditionalText{"reign name", "乾隆"}),
                         RowName());

TEST(ResponseDecodingTest, EmptyBuffers) {
  EXPECT_EQ(ZeroBytes(0), "");
  EXPECT_EQ(ZeroBytes(-2), "");
  EXPECT_EQ(ZeroBytes(3), "\0\0\0"s);
  EXPECT_EQ(SpaceText(3), "   ");
  EXPECT_EQ(SpaceText(0), "");
}

}  // namespace
