/*
 * Tests DecodePicture on every artwork file and on fixtures. Each artwork decodes to its listed
 * size with probed pixels within a tolerance, PNGs written by libpng in four pixel formats come
 * back as exact RGBA, and uniform JPEGs decode to one colour everywhere. Other rows feed
 * non-pictures, truncated files and files with one byte flipped: a refused decode must leave the
 * result empty, and an accepted one must hold width*height*4 bytes. The tray icon's header is also
 * read byte by byte to check which images it holds.
 */
#include "common/picture/picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/picture/tests/test_files.h"
#include "common/tests/test_rows.h"

namespace {

using Rgba = std::array<int, 4>;

// Same row-major lookup, returned as ints so that Near can take channel differences that go
// negative.
Rgba PixelAt(const DecodedPicture& picture, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
  return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

// Passes when each of the four channels, alpha included, differs by at most tolerance.
// {60,164,228,255} is near kBlue with tolerance 8 (largest difference 2) but not with 1.
bool Near(const Rgba& actual, const Rgba& expected, int tolerance) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (std::abs(actual[i] - expected[i]) > tolerance) return false;
  }
  return true;
}

struct Probe {
  int x;
  int y;
  Rgba rgba;
  int tolerance;  // JPEG is lossy; PNG and GIF pixels must match exactly
};

struct ArtworkCase {
  const char* name;  // the file's name
  int width;
  int height;
  std::vector<Probe> probes;
};

constexpr Rgba kBlue = {62, 164, 228, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};
constexpr Rgba kClear = {0, 0, 0, 0};

// Each row names a file in the artwork folder with its size and the pixels to probe; rows without
// probes check the size only. JPEG probes allow a difference of 8 or 10, PNG and GIF probes none.
const std::vector<ArtworkCase> kArtwork = {
    {"main_background.jpg", 888, 682, {{400, 100, kBlue, 8}, {400, 400, kWhite, 8}}},
    {"start_banner.jpg", 702, 322, {{690, 315, kWhite, 10}}},
    {"nav_site.png", 106, 52, {{1, 1, kClear, 0}}},
    {"nav_reinstall.png", 161, 52, {{1, 1, kClear, 0}}},
    {"nav_reinstall_on.png", 161, 52, {{80, 49, kWhite, 0}}},
    {"nav_tools.png", 161, 52, {}},
    {"nav_tools_on.png", 161, 52, {}},
    {"nav_online.png", 161, 52, {}},
    {"nav_online_on.png", 161, 52, {}},
    {"site_icon.png", 53, 60, {}},
    {"start_button.png", 202, 50, {{8, 25, kBlue, 0}}},
    {"start_button_disabled.png", 202, 50, {{8, 25, {184, 194, 204, 255}, 0}}},
    {"next_button.png", 140, 40, {{6, 20, kBlue, 0}}},
    {"next_button_disabled.png", 140, 40, {}},
    {"tile_data_backup.png", 400, 190, {{80, 55, kBlue, 0}, {300, 20, kWhite, 0}}},
    {"tile_system_backup.png", 400, 190, {}},
    {"tile_data_restore.png", 400, 190, {}},
    {"tile_system_restore.png", 400, 190, {}},
    {"tile_button.png", 140, 36, {{6, 18, kBlue, 0}}},
    {"list_button.png", 89, 33, {{44, 16, kBlue, 0}}},
    {"row_icon.png", 56, 53, {}},
    {"status_pending.png", 24, 24, {{0, 0, kClear, 0}}},
    {"status_failed.png", 24, 24, {{12, 4, {229, 83, 75, 255}, 0}}},
    {"status_passed.png", 24, 24, {{12, 4, {61, 178, 108, 255}, 0}}},
    {"status_running.gif", 24, 24, {{0, 0, kWhite, 0}, {12, 12, kWhite, 0}}},
    {"caption_min.png", 28, 28, {{1, 1, kClear, 0}}},
    {"caption_close.png", 28, 28, {}},
};

class ArtworkPictureTest : public ::testing::TestWithParam<ArtworkCase> {};

TEST_P(ArtworkPictureTest, Decodes) {
  const ArtworkCase& artwork = GetParam();
  DecodedPicture picture;
  ASSERT_TRUE(DecodePicture(ReadArtwork(artwork.name), picture));
  EXPECT_EQ(picture.width, artwork.width);
  EXPECT_EQ(picture.height, artwork.height);
  // Asserted before probing, so PixelAt never indexes past a short buffer.
  ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(artwork.width) * artwork.height * 4);
  for (const Probe& probe : artwork.probes) {
    EXPECT_TRUE(Near(PixelAt(picture, probe.x, probe.y), probe.rgba, probe.tolerance))
        << "at " << probe.x << "," << probe.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ArtworkPictureTest, ::testing::ValuesIn(kArtwork), RowName());

// The tray icon holds 48, 32 and 16 pixel images at 8 and at 32 bits per pixel.
TEST(Artwork, TrayIconHoldsSixImages) {
  const std::string icon = ReadArtwork("tray.ico");
  // The 6-byte header must be present. Reads further in use at(), which throws on a short file and
  // so fails the test instead of reading out of bounds.
  ASSERT_GE(icon.size(), 6u);
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(icon.at(at)); };
  // Header words are little-endian: the type at offset 2, the image count at offset 4.
  ASSERT_EQ(byte(2) | byte(3) << 8, 1);  // an icon, not a cursor
  ASSERT_EQ(byte(4) | byte(5) << 8, 6);
  std::vector<std::pair<int, int>> images;  // size, bits per pixel
  // Six 16-byte directory entries follow the header. In each, byte 0 is the width, byte 1 the
  // height (equal for square images) and bytes 6-7 the bits per pixel.
  for (std::size_t entry = 6; entry < 6 + 6 * 16; entry += 16) {
    EXPECT_EQ(byte(entry), byte(entry + 1));
    images.emplace_back(byte(entry), byte(entry + 6) | byte(entry + 7) << 8);
  }
  // Sorting makes the check independent of the order in which the entries are stored.
  std::sort(images.begin(), images.end());
  const std::vector<std::pair<int, int>> expected = {{16, 8}, {16, 32}, {32, 8}, {32, 32}, {48, 8}, {48, 32}};
  EXPECT_EQ(images, expected);
}

// Encodes a test pattern with libpng's own writer in one of its pixel formats.
std::string EncodePng(png_uint_32 format, int width, int height, std::vector<std::uint8_t>& pixels) {
  // Value-initialised, so every field is zero before the ones set below.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  // PNG_IMAGE_SIZE gives the bytes of tightly packed rows in this format; 7x5 RGBA is 140.
  pixels.resize(PNG_IMAGE_SIZE(image));
  // Deterministic pattern that varies from byte to byte: byte 8 is (8*37 + 1) mod 256 = 41.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
  png_alloc_size_t size = 0;
  // With no buffer, the call only stores the needed size in size. The second call writes into a
  // buffer of that size and updates size to the bytes written, hence the resize.
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::string bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
  bytes.resize(size);
  return bytes;
}

// What RGBA the pixel `index` of the pattern becomes from a format's channels.
Rgba ExpectedRgba(png_uint_32 format, const std::vector<std::uint8_t>& pixels, std::size_t index) {
  const std::size_t channels = PNG_IMAGE_PIXEL_CHANNELS(format);
  const std::uint8_t* p = &pixels[index * channels];
  // Grey formats have one value copied to red, green and blue; alpha is the last channel when
  // present, otherwise 255. For GA pixel 3, bytes 6 and 7 give grey 222 and alpha (7*37+1) mod 256
  // = 4, so {222,222,222,4}, which matches only if the decoder leaves colour unpremultiplied.
  const bool colour = (format & PNG_FORMAT_FLAG_COLOR) != 0;
  const bool alpha = (format & PNG_FORMAT_FLAG_ALPHA) != 0;
  const int red = p[0];
  const int green = colour ? p[1] : p[0];
  const int blue = colour ? p[2] : p[0];
  return {red, green, blue, alpha ? p[channels - 1] : 255};
}

using PngFormat = NamedValue<png_uint_32>;

class PngFormatTest : public ::testing::TestWithParam<PngFormat> {};

TEST_P(PngFormatTest, PixelsComeOutAsRgba) {
  const png_uint_32 format = GetParam().value;
  std::vector<std::uint8_t> pixels;
  const std::string png = EncodePng(format, 7, 5, pixels);
  DecodedPicture picture;
  ASSERT_TRUE(DecodePicture(png, picture));
  ASSERT_EQ(picture.width, 7);
  ASSERT_EQ(picture.height, 5);
  // All 35 pixels of the 7x5 image in row order: pixel i is at column i%7, row i/7.
  for (int i = 0; i < 35; ++i) {
    ASSERT_EQ(PixelAt(picture, i % 7, i / 7), ExpectedRgba(format, pixels, i)) << "pixel " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(StoredFormats, PngFormatTest,
                         ::testing::Values(PngFormat{"RGBA", PNG_FORMAT_RGBA},
                                           PngFormat{"RGB", PNG_FORMAT_RGB}, PngFormat{"GA", PNG_FORMAT_GA},
                                           PngFormat{"GRAY", PNG_FORMAT_GRAY}),
                         RowName());

struct JpegCase {
  const char* name;  // the fixture's file name
  int width;
  int height;
  Rgba colour;
};

class JpegKindTest : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegKindTest, Decodes) {
  const JpegCase& jpeg = GetParam();
  DecodedPicture picture;
  ASSERT_TRUE(DecodePicture(ReadFixture(jpeg.name), picture));
  ASSERT_EQ(picture.width, jpeg.width);
  ASSERT_EQ(picture.height, jpeg.height);
  // Every pixel, not a sample, must be within 3 of the single colour, so a greyscale JPEG must
  // expand to equal RGB with alpha 255.
  for (int i = 0; i < jpeg.width * jpeg.height; ++i) {
    ASSERT_TRUE(Near(PixelAt(picture, i % jpeg.width, i / jpeg.width), jpeg.colour, 3)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(GreyAndProgressive, JpegKindTest,
                         ::testing::Values(JpegCase{"gray.jpg", 16, 8, {128, 128, 128, 255}},
                                           JpegCase{"progressive.jpg", 24, 16, kBlue}),
                         RowName());

std::string Garbage(std::size_t size) {
  std::string bytes(size, '\0');
  // A fixed seed and a linear congruential step feed the same bytes on every run. Unsigned
  // arithmetic wraps modulo 2^32, and the top 8 bits of the state become each byte.
  std::uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::string PendingPng() {
  return ReadArtwork("status_pending.png");
}

std::string BannerJpeg() {
  return ReadArtwork("start_banner.jpg");
}

std::string DiscGif() {
  return ReadFixture("disc.gif");
}

std::string GrayJpeg() {
  return ReadFixture("gray.jpg");
}

// Integer halving: a 5-byte input keeps 2 bytes.
std::string FirstHalf(const std::string& bytes) {
  return bytes.substr(0, bytes.size() / 2);
}

// A row whose bytes are made when its test runs, so that a file that cannot be read fails that
// row alone.
struct BytesCase {
  const char* name;
  // Captureless lambdas and plain functions both convert to this pointer.
  std::string (*bytes)();
};

class NoPictureTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(NoPictureTest, IsRejectedAndLeavesTheResultEmpty) {
  const std::string bytes = GetParam().bytes();
  DecodedPicture picture;
  // Pre-filled so the test proves that a failed decode resets width, height and pixels rather than
  // leaving them as they were.
  picture.width = 3;
  picture.rgba.assign(12, 1);
  EXPECT_FALSE(DecodePicture(bytes, picture));
  EXPECT_EQ(picture.width, 0);
  EXPECT_EQ(picture.height, 0);
  EXPECT_TRUE(picture.rgba.empty());
}

// Rows cover empty and random input, a real file of another format, each format's opening bytes
// alone or followed by garbage, and each format cut in half.
INSTANTIATE_TEST_SUITE_P(
    Bytes, NoPictureTest,
    ::testing::Values(
        BytesCase{"empty", [] { return std::string(""); }},
        BytesCase{"text", [] { return std::string("not a picture at all"); }},
        BytesCase{"garbage", [] { return Garbage(4096); }},
        BytesCase{"icon", [] { return ReadArtwork("tray.ico"); }},
        BytesCase{"png signature only", [] { return PendingPng().substr(0, 8); }},
        BytesCase{"png signature and garbage", [] { return PendingPng().substr(0, 8) + Garbage(500); }},
        BytesCase{"jpeg start only", [] { return BannerJpeg().substr(0, 3); }},
        BytesCase{"jpeg start and garbage", [] { return BannerJpeg().substr(0, 3) + Garbage(500); }},
        BytesCase{"gif header only", [] { return DiscGif().substr(0, 6); }},
        BytesCase{"gif header and garbage", [] { return DiscGif().substr(0, 6) + Garbage(500); }},
        BytesCase{"png cut in half", [] { return FirstHalf(PendingPng()); }},
        BytesCase{"jpeg cut in half", [] { return FirstHalf(BannerJpeg()); }},
        BytesCase{"gif cut in half", [] { return FirstHalf(DiscGif()); }}),
    RowName());

// Every cut and every flipped byte of small pictures: decoding never reads out of bounds
// (the sanitizer build watches) and a picture it accepts is whole.
class DamagedPictureTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(DamagedPictureTest, SurvivesEveryCutAndFlippedByte) {
  const std::string original = GetParam().bytes();
  // Cuts run up to and including the full length, so the intact file is decoded too. Only the size
  // rule of accepted results is checked.
  for (std::size_t size = 0; size <= original.size(); ++size) {
    DecodedPicture picture;
    if (DecodePicture(original.substr(0, size), picture)) {
      ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width) * picture.height * 4);
    }
  }
  for (std::size_t at = 0; at < original.size(); ++at) {
    std::string damaged = original;
    // Flipping with 0x5a at every position damages headers, lengths and compressed data alike.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
    DecodedPicture picture;
    if (DecodePicture(damaged, picture)) {
      ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width) * picture.height * 4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DamagedPictureTest,
                         ::testing::Values(BytesCase{"png", PendingPng}, BytesCase{"jpeg", GrayJpeg},
                                           BytesCase{"gif", DiscGif}),
                         RowName());

}  // namespace
