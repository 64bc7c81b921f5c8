/*
 * Tests the GIF decoder against PNG fixtures that hold the same pixels, and tests the LZW expander
 * on code streams packed by hand. PackCodes widens its codes on the same schedule as the
 * expander's string table, so each case's list of codes is what the expander will read.
 * Well-formed cases must give the exact indices. Malformed streams, short streams and out-of-range
 * code sizes must be rejected.
 */
#include "common/picture/gif_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/picture/gif_lzw.h"
#include "common/picture/png_decoder.h"
#include "common/picture/tests/pixel_compare.h"
#include "common/picture/tests/test_files.h"
#include "common/tests/test_rows.h"

namespace {

struct TwinCase {
  const char* name;
  const char* gif_name;
  const char* png_name;
};

// Each GIF and its PNG twin hold the same pixels (tests/fixtures/make-fixtures).
class GifPngTwins : public ::testing::TestWithParam<TwinCase> {};

TEST_P(GifPngTwins, FirstFrameMatchesThePngOfTheSamePixels) {
  DecodedPicture gif;
  DecodedPicture png;
  ASSERT_TRUE(DecodeGifFirstFrame(ReadFixture(GetParam().gif_name), gif));
  ASSERT_TRUE(DecodePng(ReadFixture(GetParam().png_name), png));
  ExpectSamePixels(gif, png);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GifPngTwins,
    ::testing::Values(TwinCase{"256 colours filling and clearing the code table", "noise.gif", "noise.png"},
                      TwinCase{"rows stored in four passes", "noise_interlaced.gif", "noise.png"},
                      TwinCase{"a transparent colour and long runs", "disc.gif", "disc.png"},
                      TwinCase{"a frame smaller than the screen, placed in it", "offset.gif", "offset.png"}),
    RowName());

// Packs codes least significant bit first, widening them as the table grows: one entry per
// code after the first that follows a clear code, up to 4096 entries and 12 bits.
std::vector<std::uint8_t> PackCodes(int min_code_size, const std::vector<int>& codes) {
  // The width and the next entry start as the expander's do after a clear code; first marks the
  // code right after a clear, which adds no entry.
  const int clear = 1 << min_code_size;
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int bit_count = 0;
  int width = min_code_size + 1;
  int next = clear + 2;
  bool first = true;
  for (const int code : codes) {
    bits |= static_cast<std::uint32_t>(code) << bit_count;
    for (bit_count += width; bit_count >= 8; bit_count -= 8, bits >>= 8) bytes.push_back(bits & 0xff);
    if (code == clear) {
      width = min_code_size + 1;
      next = clear + 2;
      first = true;
      continue;
    }
    // This follows the expander table's schedule. With minimum size 2, the codes 4 1 2 6 move next
    // from 6 to 7 to 8, so the code after the 6 is written 4 bits wide.
    if (!first && next < 4096 && ++next == (1 << width) && width < 12) ++width;
    first = false;
  }
  // The unused high bits of the last byte stay zero.
  if (bit_count > 0) bytes.push_back(bits & 0xff);
  return bytes;
}

std::vector<int> Repeat(int code, int times) {
  return std::vector<int>(times, code);
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// Expands runs of an index: {{0, 2}, {1, 3}} gives 0 0 1 1 1.
std::vector<std::uint8_t> Indices(std::initializer_list<std::pair<std::uint8_t, int>> runs) {
  std::vector<std::uint8_t> indices;
  for (const auto& [index, count] : runs) indices.insert(indices.end(), count, index);
  return indices;
}

struct StreamCase {
  const char* name;
  std::vector<int> codes;  // minimum code size 2: clear code 4, end code 5, first entry 6
  std::vector<std::uint8_t> indices;
};

// The full-table case ends with 4093, the last entry, still read 12 bits wide. After a full table,
// the clear code brings the width back to 3 bits for the three 2s.
std::vector<StreamCase> WellFormedStreams() {
  return {
      {"literals", {4, 1, 2, 3, 5}, {1, 2, 3}},
      {"an entry used", {4, 1, 2, 6, 5}, {1, 2, 1, 2}},
      {"the entry being defined", {4, 1, 6, 5}, {1, 1, 1}},
      {"no clear code first", {2, 0, 5}, {2, 0}},
      {"no end code", {4, 3, 3}, {3, 3}},
      // Every entry is "0 0"; the table is full after 4091 codes.
      {"a full table keeps its codes and width", Join({{4}, Repeat(0, 5000), Repeat(1, 100), {4093, 5}}),
       Indices({{0, 5000}, {1, 100}, {0, 2}})},
      {"a clear code after a full table narrows the codes again",
       Join({{4}, Repeat(0, 5000), {4}, Repeat(2, 3), {5}}), Indices({{0, 5000}, {2, 3}})},
  };
}

class WellFormedGifLzw : public ::testing::TestWithParam<StreamCase> {};

TEST_P(WellFormedGifLzw, Expands) {
  const StreamCase& c = GetParam();
  std::vector<std::uint8_t> indices;
  // Asking for exactly the expected count stops the expander before it can read the zero padding
  // of the last byte as another code. The case without an end code relies on this.
  ASSERT_TRUE(ExpandGifLzw(PackCodes(2, c.codes), 2, c.indices.size(), indices));
  EXPECT_EQ(indices, c.indices);
}

INSTANTIATE_TEST_SUITE_P(Streams, WellFormedGifLzw, ::testing::ValuesIn(WellFormedStreams()), RowName());

// count is how many indices the expander is asked for; each case must fail with that count.
struct MalformedCase {
  const char* name;
  std::vector<int> codes;
  std::size_t count;
};

class MalformedGifLzw : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedGifLzw, IsRejected) {
  std::vector<std::uint8_t> indices;
  EXPECT_FALSE(ExpandGifLzw(PackCodes(2, GetParam().codes), 2, GetParam().count, indices));
}

// In the first case, after literal 1 the next entry is 6, so 7 is past it. In the third case, the
// end code comes after two indices when three are asked for.
INSTANTIATE_TEST_SUITE_P(Streams, MalformedGifLzw,
                         ::testing::Values(MalformedCase{"a code past the next entry", {4, 1, 7, 5}, 3},
                                           MalformedCase{"an entry before any literal", {4, 6, 5}, 2},
                                           MalformedCase{"fewer indices than pixels", {4, 1, 2, 5}, 3},
                                           MalformedCase{"data ends early", {4, 1, 2}, 10}),
                         RowName());

using CodeSize = NamedValue<int>;

class GifLzwCodeSize : public ::testing::TestWithParam<CodeSize> {};

// The code-size range check comes before any code is read, so the stream packed for size 2 is
// rejected for each of these sizes.
TEST_P(GifLzwCodeSize, OutsideTwoToEightIsRejected) {
  std::vector<std::uint8_t> indices;
  EXPECT_FALSE(ExpandGifLzw(PackCodes(2, {4, 1, 5}), GetParam().value, 1, indices)) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Sizes, GifLzwCodeSize,
                         ::testing::Values(CodeSize{"zero", 0}, CodeSize{"one", 1}, CodeSize{"nine", 9},
                                           CodeSize{"twelve", 12}),
                         RowName());

}  // namespace
