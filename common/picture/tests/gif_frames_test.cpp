/*
 * Tests the GIF frame decoder on fixtures. Each frame of anim.gif is compared pixel for pixel with
 * a PNG of that composed frame, and copies of the file with a rewritten image descriptor, a cut
 * length or a flipped byte check clipping, size limits, and that damaged input is either refused
 * or decoded whole. AnimWithBlueSquare depends on finding kBlueSquare in the fixture, and PutWord
 * writes the little-endian words it rewrites. The last tests check that DecodePictureFrames gives
 * one frame for a still picture and refuses text that only begins like a GIF.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/picture/gif_decoder.h"
#include "common/picture/picture.h"
#include "common/picture/png_decoder.h"
#include "common/picture/tests/pixel_compare.h"
#include "common/picture/tests/test_files.h"
#include "common/tests/test_rows.h"

namespace {

// anim.gif (tests/fixtures/make-fixtures): a full red frame, a blue square at 2,2 cleared after
// it, a green square at 6,2 put back after it, and a white corner.
constexpr int kAnimFrames = 4;
// Byte pattern located with find in the fixture. The four two-byte words after its first byte are
// what AnimWithBlueSquare overwrites, and the cut test measures its offsets from this pattern.
constexpr std::string_view kBlueSquare = std::string_view("\x2c\x02\x00\x02\x00\x04\x00\x04\x00", 9);
// Exact RGBA values for probed pixels, compared with == so every channel, alpha included, must
// match.
constexpr std::array<std::uint8_t, 4> kRed = {0xE5, 0x53, 0x4B, 255};
constexpr std::array<std::uint8_t, 4> kBlue = {0x3E, 0xA4, 0xE4, 255};
// Fully transparent with zero colour, which is what a cleared area must decode to.
constexpr std::array<std::uint8_t, 4> kClear = {0, 0, 0, 0};

std::array<std::uint8_t, 4> PixelAt(const DecodedPicture& picture, int x, int y) {
  // Rows are width*4 bytes, and the size_t cast keeps y*width from overflowing int. For x 3, y 1
  // on a 10-pixel-wide picture the red byte is at (1*10+3)*4 = 52.
  const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
  return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

// Writes value as a little-endian 16-bit word at at and at+1, so 4096 becomes the bytes 0x00 then
// 0x10.
void PutWord(std::string& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<char>(value & 0xff);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// anim.gif with the blue square's descriptor (left, top, width, height) changed.
std::string AnimWithBlueSquare(int left, int top, int width, int height) {
  std::string bytes = ReadFixture("anim.gif");
  // Assumes the pattern is present and that its first match is the frame to change; offsets 1, 3,
  // 5 and 7 are the four words after its first byte.
  const std::size_t at = bytes.find(kBlueSquare);
  PutWord(bytes, at + 1, left);
  PutWord(bytes, at + 3, top);
  PutWord(bytes, at + 5, width);
  PutWord(bytes, at + 7, height);
  return bytes;
}

TEST(DecodeGifFrames, ComposesEachFrameAsItsDisposalSays) {
  std::vector<PictureFrame> frames;
  ASSERT_TRUE(DecodeGifFrames(ReadFixture("anim.gif"), frames));
  ASSERT_EQ(frames.size(), kAnimFrames);
  // Delays in milliseconds as the decoder must report them; frame 1's 0 must come out as 0,
  // unchanged.
  const int delays[kAnimFrames] = {70, 0, 250, 30};
  for (int i = 0; i < kAnimFrames; ++i) {
    SCOPED_TRACE(i);
    DecodedPicture png;
    // anim_<i>.png holds the expected composed screen after frame i.
    ASSERT_TRUE(DecodePng(ReadFixture("anim_" + std::to_string(i) + ".png"), png));
    ExpectSamePixels(frames[i].picture, png);
    EXPECT_EQ(frames[i].delay_ms, delays[i]);
  }
}

TEST(DecodeGifFrames, ReadsEveryFrameOfTheRunningStatus) {
  std::vector<PictureFrame> frames;
  ASSERT_TRUE(DecodeGifFrames(ReadArtwork("status_running.gif"), frames));
  // Every frame must be a full 24x24 picture with a positive delay, and each must differ from the
  // next. The modulo makes the last frame compare with the first.
  ASSERT_EQ(frames.size(), 18u);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].picture.width, 24);
    EXPECT_EQ(frames[i].picture.height, 24);
    EXPECT_GT(frames[i].delay_ms, 0);
    EXPECT_NE(frames[i].picture.rgba, frames[(i + 1) % frames.size()].picture.rgba);
  }
  DecodedPicture first;
  // DecodeGifFirstFrame must yield exactly the composed first frame of the full decode.
  ASSERT_TRUE(DecodeGifFirstFrame(ReadArtwork("status_running.gif"), first));
  EXPECT_EQ(first.rgba, frames[0].picture.rgba);
}

// Every cut of the file decodes safely: nothing when the first frame is not whole, otherwise
// the whole frames before the cut, or nothing when the cut falls inside a block.
TEST(DecodeGifFrames, CutFilesKeepOnlyWholeFrames) {
  const std::string bytes = ReadFixture("anim.gif");
  std::vector<PictureFrame> whole;
  ASSERT_TRUE(DecodeGifFrames(bytes, whole));
  // Frame 0 is complete once the stream reaches the 8 bytes in front of the blue square's
  // descriptor, so any shorter cut holds no whole frame.
  const std::size_t first_frame_end = bytes.find(kBlueSquare) - 8;  // before its control extension
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    const std::string_view cut(bytes.data(), length);
    std::vector<PictureFrame> frames;
    DecodedPicture first;
    const bool decoded = DecodeGifFrames(cut, frames);
    // The first-frame decoder succeeds exactly from that length on, even where the full decode
    // refuses the cut.
    EXPECT_EQ(DecodeGifFirstFrame(cut, first), length >= first_frame_end);
    if (length < first_frame_end) {
      EXPECT_FALSE(decoded);
    }
    if (!decoded) continue;
    // An accepted cut gives a prefix of the full result: never more frames, and each one equal in
    // pixels and delay.
    ASSERT_LE(frames.size(), whole.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i].picture.rgba, whole[i].picture.rgba);
      EXPECT_EQ(frames[i].delay_ms, whole[i].delay_ms);
    }
  }
  std::vector<PictureFrame> frames;
  // Dropping only the final byte still yields all four frames. Dropping three ends inside the last
  // frame's data, and the whole decode fails.
  EXPECT_TRUE(DecodeGifFrames(std::string_view(bytes).substr(0, bytes.size() - 1), frames));
  EXPECT_EQ(frames.size(), whole.size()) << "the trailer is not needed";
  EXPECT_FALSE(DecodeGifFrames(std::string_view(bytes).substr(0, bytes.size() - 3), frames))
      << "a cut inside the last frame";
}

// Every flipped byte: decoding never reads or writes out of bounds (the sanitizer build
// watches) and the frames it accepts are whole pictures of the screen's size.
TEST(DecodeGifFrames, SurvivesEveryFlippedByte) {
  const std::string original = ReadFixture("anim.gif");
  for (std::size_t at = 0; at < original.size(); ++at) {
    SCOPED_TRACE(at);
    std::string damaged = original;
    // XOR with 0x5a changes four bits, so every position is altered. Any accepted frames must
    // share one size and hold width*height*4 bytes.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
    std::vector<PictureFrame> frames;
    if (!DecodeGifFrames(damaged, frames)) continue;
    for (const PictureFrame& frame : frames) {
      ASSERT_EQ(frame.picture.width, frames[0].picture.width);
      ASSERT_EQ(frame.picture.height, frames[0].picture.height);
      ASSERT_EQ(frame.picture.rgba.size(),
                static_cast<std::size_t>(frame.picture.width) * frame.picture.height * 4);
    }
  }
}

// A frame reaching past the screen is painted and cleared only where it lies on the screen.
TEST(DecodeGifFrames, ClipsFramesToTheScreen) {
  std::vector<PictureFrame> frames;
  // Moved to 10,6, the square overhangs the screen's right and bottom edges. In frame 1, (11,7)
  // inside it turns blue and (9,7) left of it stays red from frame 0. After the square's disposal
  // in frame 2, (10,6) is clear while (5,5) stays red.
  ASSERT_TRUE(DecodeGifFrames(AnimWithBlueSquare(10, 6, 4, 4), frames));
  ASSERT_EQ(frames.size(), kAnimFrames);
  EXPECT_EQ(PixelAt(frames[1].picture, 11, 7), kBlue);
  EXPECT_EQ(PixelAt(frames[1].picture, 9, 7), kRed);
  EXPECT_EQ(PixelAt(frames[2].picture, 10, 6), kClear);
  EXPECT_EQ(PixelAt(frames[2].picture, 5, 5), kRed);

  // Placed at 65535,65535, the square lies wholly off the screen, so frame 1 must equal frame 0
  // byte for byte.
  ASSERT_TRUE(DecodeGifFrames(AnimWithBlueSquare(0xffff, 0xffff, 4, 4), frames));
  ASSERT_EQ(frames.size(), kAnimFrames);
  EXPECT_EQ(frames[1].picture.rgba, frames[0].picture.rgba);
}

TEST(DecodeGifFrames, RefusesFramesTooLargeInAll) {
  std::vector<PictureFrame> frames;
  // A 65535x65535 frame is too large on its own. Setting the logical screen width and height after
  // the six-byte header to 4096x4096 makes four full frames too large together, and the refusal
  // must leave frames empty.
  EXPECT_FALSE(DecodeGifFrames(AnimWithBlueSquare(2, 2, 0xffff, 0xffff), frames)) << "one huge frame";
  std::string screen = ReadFixture("anim.gif");
  PutWord(screen, 6, 4096);
  PutWord(screen, 8, 4096);
  EXPECT_FALSE(DecodeGifFrames(screen, frames)) << "four frames of the largest screen";
  EXPECT_TRUE(frames.empty());
}

// One row: the file, and the frame count DecodePictureFrames must return for it.
struct FramesCase {
  const char* name;
  const char* file;
  std::size_t frames;
};

class PictureFramesOfFile : public ::testing::TestWithParam<FramesCase> {};

TEST_P(PictureFramesOfFile, AreOneForStillPicturesAndEveryFrameOfAGif) {
  std::vector<PictureFrame> frames;
  ASSERT_TRUE(DecodePictureFrames(ReadFixture(GetParam().file), frames));
  EXPECT_EQ(frames.size(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Files, PictureFramesOfFile,
                         ::testing::Values(FramesCase{"AnimatedGif", "anim.gif", kAnimFrames},
                                           FramesCase{"StillGif", "disc.gif", 1},
                                           FramesCase{"Png", "disc.png", 1},
                                           FramesCase{"Jpeg", "gray.jpg", 1}),
                         RowName());

TEST(DecodePictureFrames, RefusesAFileThatIsNoPicture) {
  std::vector<PictureFrame> frames;
  // Text that begins with a GIF signature but holds no screen or frame must be refused, with
  // frames left empty.
  EXPECT_FALSE(DecodePictureFrames("GIF89a not a picture", frames));
  EXPECT_TRUE(frames.empty());
}

}  // namespace
