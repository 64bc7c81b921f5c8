/*
 * Checks how HttpExchange holds seven string slots. WriteSlots stores each slot as a 4-byte
 * little-endian length followed by its bytes, with no padding between records. ReadSlots reads
 * them back. A second write overwrites from the start and never shrinks the buffer.
 */
#include "catalogue/http_request_slots.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(HttpRequestSlotsTest, RecordsAreLengthThenBytesBackToBack) {
  HttpExchange exchange;
  WriteSlots(exchange, {"http://a/", "GET", "", "X: 1\r\n", "\0b"s, "", "\xD5\xE6"});
  EXPECT_EQ(exchange.bytes,
            "\x09\0\0\0http://a/"
            "\x03\0\0\0GET"
            "\0\0\0\0"
            "\x06\0\0\0X: 1\r\n"
            "\x02\0\0\0\0b"
            "\0\0\0\0"
            "\x02\0\0\0\xD5\xE6"s);
  // 28 bytes are the seven lengths of 4 bytes each, plus 22 bytes of text, 50 in all. The embedded
  // NUL counts toward its slot's length.
  EXPECT_EQ(exchange.bytes.size(), 28u + 9 + 3 + 6 + 2 + 2);
}

TEST(HttpRequestSlotsTest, LengthsAreLittleEndian) {
  HttpExchange exchange;
  WriteSlots(exchange, {std::string(0x0102, 'x'), "", "", "", "", "", ""});
  EXPECT_EQ(exchange.bytes.substr(0, 4), "\x02\x01\0\0"s);
  EXPECT_EQ(ReadSlots(exchange)[0].size(), 0x0102u);
}

TEST(HttpRequestSlotsTest, WriteBackOverwritesFromTheStartWithoutTruncating) {
  HttpExchange exchange;
  WriteSlots(exchange, {"long request address", "GET", "", "", "", "", ""});
  const std::size_t first_size = exchange.bytes.size();
  // The second write covers only the first 28 bytes with zero lengths. The tail stays, but
  // ReadSlots stops at those zero lengths and sees seven empty slots.
  WriteSlots(exchange, {"", "", "", "", "", "", ""});
  EXPECT_EQ(exchange.bytes.size(), first_size);
  EXPECT_EQ(exchange.bytes.substr(0, 28), std::string(28, '\0'));
  const HttpRequestSlots read = ReadSlots(exchange);
  for (const std::string& slot : read) EXPECT_EQ(slot, "");
}

TEST(HttpRequestSlotsTest, SlotTextEndsAtTheFirstNul) {
  EXPECT_EQ(SlotText("ab\0cd"s), "ab");
  EXPECT_EQ(SlotText(""), "");
}

}  // namespace
