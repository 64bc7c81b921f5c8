/*
 * Checks SHA-256 digests through Sha256Hex: the standard test vectors, lengths around the 64-byte
 * block edge where padding spills into an extra block, bytes with the high bit set or zero, and
 * Sha256Stream fed in three pieces against the one-call digest of the same message.
 */
#include "common/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/tests/test_rows.h"

namespace {

// One digest row: its test name, the message bytes and the expected 64 hex digits.
struct DigestCase {
  const char* name;
  std::string message;
  const char* digest;
};

class Sha256DigestTest : public ::testing::TestWithParam<DigestCase> {};

// The byte count is printed on failure, as several messages are long runs of one letter.
TEST_P(Sha256DigestTest, MatchesTheExpectedDigest) {
  EXPECT_EQ(Sha256Hex(Sha256(GetParam().message)), GetParam().digest)
      << GetParam().message.size() << " bytes";
}

// The standard test vectors.
std::vector<DigestCase> StandardVectors() {
  // The million-byte message runs through many blocks in one call.
  return {
      {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"896 bits",
       "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopq"
       "rst"
       "nopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {"a million letters", std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
}

INSTANTIATE_TEST_SUITE_P(StandardVectors, Sha256DigestTest, ::testing::ValuesIn(StandardVectors()),
                         RowName());

// Messages whose padding ends exactly at, or spills over, a 64-byte block boundary.
std::vector<DigestCase> BlockBoundaries() {
  // 55 bytes plus the 0x80 byte plus 8 length bytes fill exactly 64, so 55 needs one block and 56
  // needs two; likewise 119 fits two blocks and 120 needs three. At 63 and 64 bytes the padding
  // must begin or lie wholly in a second block.
  return {
      {"55 bytes", std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {"56 bytes", std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {"63 bytes", std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {"64 bytes", std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {"65 bytes", std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {"119 bytes", std::string(119, 'a'),
       "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {"120 bytes", std::string(120, 'a'),
       "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
  };
}

INSTANTIATE_TEST_SUITE_P(BlockBoundaries, Sha256DigestTest, ::testing::ValuesIn(BlockBoundaries()),
                         RowName());

// Bytes with the high bit set must not be sign-extended; zero bytes are message bytes.
TEST(Sha256, HashesHighAndZeroBytes) {
  // The explicit length 3 keeps the leading zero byte, which a C string would end at.
  EXPECT_EQ(Sha256Hex(Sha256(std::string("\x00\xff\x80", 3))),
            "f742b965f156c10374bc23aea96e3a8aff8facd6fc079defeaa30219ad86f211");
}

// A message given piece by piece, split at every place around the block edges, hashes as a whole.
using Length = NamedValue<std::size_t>;

// Lengths of the first piece, chosen around the 64-byte edge and its multiples; 199 leaves one
// byte of the 200-byte message.
const Length kFirstPieces[] = {{"first 0", 0u},     {"first 1", 1u},     {"first 55", 55u},
                               {"first 63", 63u},   {"first 64", 64u},   {"first 65", 65u},
                               {"first 127", 127u}, {"first 128", 128u}, {"first 199", 199u}};
const Length kSecondPieces[] = {{"second 0", 0u}, {"second 1", 1u}, {"second 63", 63u}, {"second 64", 64u}};

class Sha256StreamTest : public ::testing::TestWithParam<RowPair<Length, Length>> {};

// i * 7 taken as a byte gives bytes with the high bit set. middle is capped at the message size:
// with first 199 and second 64 it is 200, so the second piece is 1 byte and the third is empty.
TEST_P(Sha256StreamTest, MatchesTheWholeMessage) {
  const std::size_t first = GetParam().first->value;
  const std::size_t second = GetParam().second->value;
  std::string message;
  for (int i = 0; i < 200; ++i) message.push_back(static_cast<char>(i * 7));
  Sha256Stream stream;
  const std::size_t middle = std::min(message.size(), first + second);
  stream.Add(std::string_view(message).substr(0, first));
  stream.Add(std::string_view(message).substr(first, middle - first));
  stream.Add(std::string_view(message).substr(middle));
  EXPECT_EQ(Sha256Hex(stream.Finish()), Sha256Hex(Sha256(message))) << first << "+" << second;
}

// 9 first lengths times 4 second lengths give 36 rows, each named from both, as "first 0, second
// 0" becomes "First0Second0".
INSTANTIATE_TEST_SUITE_P(Splits, Sha256StreamTest,
                         ::testing::ValuesIn(EveryPair(kFirstPieces, kSecondPieces)), RowName());

}  // namespace
