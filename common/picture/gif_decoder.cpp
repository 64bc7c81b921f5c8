#include "common/picture/gif_decoder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/picture/gif_lzw.h"
#include "common/picture/picture_limits.h"

namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2c;
constexpr std::uint8_t kGraphicControlLabel = 0xf9;
constexpr std::uint8_t kColourTableFlag = 0x80;
constexpr std::uint8_t kInterlaceFlag = 0x40;
constexpr std::size_t kHeaderSize = 6;

// Reads the file front to back; every read fails once the data has ended.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes)
      : data_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}

  bool Skip(std::size_t count) {
    if (data_.size() - position_ < count) return false;
    position_ += count;
    return true;
  }
  bool Byte(std::uint8_t& value) {
    if (position_ == data_.size()) return false;
    value = data_[position_++];
    return true;
  }
  bool Word(int& value) {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    if (!Byte(low) || !Byte(high)) return false;
    value = low | (high << 8);
    return true;
  }
  bool Bytes(std::size_t count, std::span<const std::uint8_t>& value) {
    if (data_.size() - position_ < count) return false;
    value = data_.subspan(position_, count);
    position_ += count;
    return true;
  }
  // Joins a chain of sub-blocks (a length byte, that many bytes; a zero length ends it).
  bool SubBlocks(std::vector<std::uint8_t>& joined) {
    joined.clear();
    std::uint8_t length = 0;
    std::span<const std::uint8_t> block;
    while (Byte(length)) {
      if (length == 0) return true;
      if (!Bytes(length, block)) return false;
      joined.insert(joined.end(), block.begin(), block.end());
    }
    return false;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

struct Frame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  std::span<const std::uint8_t> palette;  // three bytes per colour
  int transparent = -1;                   // index of the transparent colour, -1 for none
  std::vector<std::uint8_t> indices;      // width * height, in stored row order
};

// Reads a colour table when `flags` announce one; its size is in the low three bits.
bool ReadColourTable(ByteReader& reader, std::uint8_t flags, std::span<const std::uint8_t>& table) {
  if ((flags & kColourTableFlag) == 0) return true;
  return reader.Bytes(3u << ((flags & 7) + 1), table);
}

// The graphic control extension names the frame's transparent colour.
bool ReadExtension(ByteReader& reader, Frame& frame) {
  std::uint8_t label = 0;
  std::vector<std::uint8_t> body;
  if (!reader.Byte(label) || !reader.SubBlocks(body)) return false;
  if (label == kGraphicControlLabel && body.size() >= 4 && (body[0] & 1) != 0) {
    frame.transparent = body[3];
  }
  return true;
}

bool ReadFrame(ByteReader& reader, Frame& frame) {
  std::uint8_t flags = 0;
  if (!reader.Word(frame.left) || !reader.Word(frame.top) || !reader.Word(frame.width) ||
      !reader.Word(frame.height) || !reader.Byte(flags)) {
    return false;
  }
  frame.interlaced = (flags & kInterlaceFlag) != 0;
  if (!ReadColourTable(reader, flags, frame.palette)) return false;
  const std::uint64_t pixels = static_cast<std::uint64_t>(frame.width) * frame.height;
  if (frame.palette.empty() || pixels > kMaxPicturePixels) return false;
  std::uint8_t min_code_size = 0;
  std::vector<std::uint8_t> codes;
  return reader.Byte(min_code_size) && reader.SubBlocks(codes) &&
         ExpandGifLzw(codes, min_code_size, static_cast<std::size_t>(pixels), frame.indices);
}

// Canvas rows of the frame's stored rows: interlaced frames store every 8th row from 0, every
// 8th from 4, every 4th from 2, then every 2nd from 1.
std::vector<int> StoredRowOrder(const Frame& frame) {
  std::vector<int> rows;
  if (!frame.interlaced) {
    for (int y = 0; y < frame.height; ++y) rows.push_back(y);
    return rows;
  }
  constexpr int kPasses[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
  for (const auto& [start, step] : kPasses) {
    for (int y = start; y < frame.height; y += step) rows.push_back(y);
  }
  return rows;
}

// Paints the frame onto the canvas, clipped to it; false for an index past the colour table.
bool Paint(const Frame& frame, DecodedPicture& out) {
  const std::size_t colours = frame.palette.size() / 3;
  const std::vector<int> rows = StoredRowOrder(frame);
  const std::uint8_t* index = frame.indices.data();
  for (const int row : rows) {
    const int y = frame.top + row;
    for (int column = 0; column < frame.width; ++column, ++index) {
      if (*index >= colours) return false;
      const int x = frame.left + column;
      if (*index == frame.transparent || x >= out.width || y >= out.height) continue;
      std::uint8_t* pixel = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      const std::uint8_t* colour = &frame.palette[*index * 3u];
      pixel[0] = colour[0];
      pixel[1] = colour[1];
      pixel[2] = colour[2];
      pixel[3] = 255;
    }
  }
  return true;
}

}  // namespace

bool DecodeGifFirstFrame(std::string_view bytes, DecodedPicture& out) {
  ByteReader reader(bytes);
  std::uint8_t flags = 0;
  Frame frame;
  if (!bytes.starts_with("GIF") || !reader.Skip(kHeaderSize) || !reader.Word(out.width) ||
      !reader.Word(out.height) || !reader.Byte(flags) || !reader.Skip(2) ||
      !ReadColourTable(reader, flags, frame.palette) || !PictureSizeAllowed(out.width, out.height)) {
    return false;
  }
  std::uint8_t introducer = 0;
  while (reader.Byte(introducer) && introducer == kExtensionIntroducer) {
    if (!ReadExtension(reader, frame)) return false;
  }
  if (introducer != kImageSeparator || !ReadFrame(reader, frame)) return false;
  out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
  return Paint(frame, out);
}
