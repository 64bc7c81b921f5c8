/*
 * Checks DownloadEngine::UrlEncode and UrlDecode against tables of rows, each named by RowName(),
 * plus one round trip. Each row gives an input text and the expected output, and a failing row
 * prints its input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "engine_binding/download_engine.h"

namespace {

// One row: name labels the instance, text is the input, and coded is the expected result (the
// encoded text for encoding, the decoded bytes for decoding).
struct CodingCase {
  const char* name;
  std::string text;
  std::string coded;
};

class UrlEncodeTest : public ::testing::TestWithParam<CodingCase> {};

TEST_P(UrlEncodeTest, EscapesEverythingOutsideExclamationMarkToSmallZ) {
  EXPECT_EQ(DownloadEngine::UrlEncode(GetParam().text), GetParam().coded) << GetParam().text;
}

// "%" stays "%" because 0x25 lies between "!" and "z", while "{" (0x7B) is just past "z" and is
// escaped. "a\xFF" has no UTF-8 form, so it encodes to the empty text.
std::vector<CodingCase> EncodeCases() {
  return {
      {"blank", "a b", "a%20b"},
      {"tilde", "~", "%7E"},
      {"percent sign", "%", "%"},
      {"Chinese", Gbk("中"), "%E4%B8%AD"},
      {"kept punctuation", "!&+/=?@[]z", "!&+/=?@[]z"},
      {"escaped punctuation", "{|}\x7F\t", "%7B%7C%7D%7F%09"},
      {"empty", "", ""},
      {"no UTF-8 form", "a\xFF", ""},
  };
}

INSTANTIATE_TEST_SUITE_P(Texts, UrlEncodeTest, ::testing::ValuesIn(EncodeCases()), RowName());

class UrlDecodeTest : public ::testing::TestWithParam<CodingCase> {};

TEST_P(UrlDecodeTest, TurnsEscapesBackIntoUtf8Bytes) {
  EXPECT_EQ(DownloadEngine::UrlDecode(GetParam().text), GetParam().coded) << GetParam().text;
}

// "%7" has only one digit, which is read alone and gives byte 0x07. "+" is not turned into a
// blank.
std::vector<CodingCase> DecodeCases() {
  return {
      {"blank", "a%20b", "a b"},
      {"Chinese", "%E4%B8%AD", Gbk("中")},
      {"lower-case escapes", "%e4%b8%ad", Gbk("中")},
      {"plus sign", "a+b", "a+b"},
      // the lone percent sign adds a zero byte, which ends the text
      {"lone percent sign", "ab%", "ab"},
      {"one digit", "%7", "\x07"},
      {"zero byte", "a%00b", "a"},
      // GBK bytes are not UTF-8
      {"GBK bytes", Gbk("中"), ""},
      {"empty", "", ""},
  };
}

INSTANTIATE_TEST_SUITE_P(Texts, UrlDecodeTest, ::testing::ValuesIn(DecodeCases()), RowName());

// The text has blanks, "?", "&", "~" and Chinese, but no "%", which encoding keeps as is and
// decoding would read as an escape.
TEST(UrlCoding, DecodingUndoesEncoding) {
  const std::string text = Gbk("下载 地址?a=1&b=中文~");
  EXPECT_EQ(DownloadEngine::UrlDecode(DownloadEngine::UrlEncode(text)), text);
}

}  // namespace
