/*
 * Checks that UrlEncode turns GBK text into UTF-8 and escapes every byte outside '!'..'z'. '%'
 * lies inside that range, so it is kept as it is. Decoding goes the other way; text that has no
 * form in the target encoding gives "".
 */
#include <gtest/gtest.h>

#include <string>

#include "common/text/encoding.h"
#include "engine/download_engine.h"

namespace {

struct CodingCase {
  std::string text;
  std::string coded;
};

TEST(UrlEncode, EscapesEverythingOutsideExclamationMarkToSmallZ) {
  // "%E4%B8%AD" is the UTF-8 form of the character, which shows the conversion from GBK happens
  // before the escaping.
  const CodingCase cases[] = {
      {"a b", "a%20b"},
      {"~", "%7E"},
      {"%", "%"},
      {Gbk("中"), "%E4%B8%AD"},
      {"!&+/=?@[]z", "!&+/=?@[]z"},
      {"{|}\x7F\t", "%7B%7C%7D%7F%09"},
      {"", ""},
      {"a\xFF", ""},  // no UTF-8 form
  };
  for (const CodingCase& c : cases) EXPECT_EQ(DownloadEngine::UrlEncode(c.text), c.coded) << c.text;
}

TEST(UrlDecode, TurnsEscapesBackIntoUtf8Bytes) {
  const CodingCase cases[] = {
      {"a%20b", "a b"}, {"%E4%B8%AD", Gbk("中")}, {"%e4%b8%ad", Gbk("中")}, {"a+b", "a+b"},
      {"ab%", "ab"},  // the lone percent sign adds a zero byte, which ends the text
      {"%7", "\x07"},   {"a%00b", "a"},           {Gbk("中"), ""},  // GBK bytes are not UTF-8
      {"", ""},
  };
  // '+' stays a plus sign, and "%7" shows that a single hex digit is accepted.
  for (const CodingCase& c : cases) EXPECT_EQ(DownloadEngine::UrlDecode(c.text), c.coded) << c.text;
}

TEST(UrlCoding, DecodingUndoesEncoding) {
  const std::string text = Gbk("下载 地址?a=1&b=中文~");
  // The round trip holds only for text whose every character has both a GBK and a UTF-8 form.
  EXPECT_EQ(DownloadEngine::UrlDecode(DownloadEngine::UrlEncode(text)), text);
}

}  // namespace
