#include "common/picture/gif_decoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "common/picture/gif_lzw.h"
#include "common/picture/picture_limits.h"

namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2c;
constexpr std::uint8_t kTrailer = 0x3b;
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

// What a graphic control extension says about the frame after it.
enum class Disposal { kKeep, kClear, kRestore };
struct FrameControl {
  int transparent = -1;  // index of the transparent colour, -1 for none
  int delay_ms = 0;
  Disposal disposal = Disposal::kKeep;
};

struct Frame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  std::span<const std::uint8_t> palette;  // three bytes per colour
  FrameControl control;
  std::vector<std::uint8_t> indices;  // width * height, in stored row order
};

// Reads a colour table when `flags` announce one; its size is in the low three bits.
bool ReadColourTable(ByteReader& reader, std::uint8_t flags, std::span<const std::uint8_t>& table) {
  if ((flags & kColourTableFlag) == 0) return true;
  return reader.Bytes(3u << ((flags & 7) + 1), table);
}

Disposal DisposalOf(std::uint8_t flags) {
  switch ((flags >> 2) & 7) {
    case 2: return Disposal::kClear;
    case 3: return Disposal::kRestore;
    default: return Disposal::kKeep;
  }
}

// The graphic control extension sets the next frame's transparent colour, delay and disposal;
// other extensions are skipped.
bool ReadExtension(ByteReader& reader, FrameControl& control) {
  std::uint8_t label = 0;
  std::vector<std::uint8_t> body;
  if (!reader.Byte(label) || !reader.SubBlocks(body)) return false;
  if (label == kGraphicControlLabel && body.size() >= 4) {
    control.disposal = DisposalOf(body[0]);
    control.delay_ms = (body[1] | (body[2] << 8)) * 10;
    control.transparent = (body[0] & 1) != 0 ? body[3] : -1;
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
bool Paint(const Frame& frame, DecodedPicture& canvas) {
  const std::size_t colours = frame.palette.size() / 3;
  const std::vector<int> rows = StoredRowOrder(frame);
  const std::uint8_t* index = frame.indices.data();
  for (const int row : rows) {
    const int y = frame.top + row;
    for (int column = 0; column < frame.width; ++column, ++index) {
      if (*index >= colours) return false;
      const int x = frame.left + column;
      if (*index == frame.control.transparent || x >= canvas.width || y >= canvas.height) continue;
      std::uint8_t* pixel = &canvas.rgba[(static_cast<std::size_t>(y) * canvas.width + x) * 4];
      const std::uint8_t* colour = &frame.palette[*index * 3u];
      pixel[0] = colour[0];
      pixel[1] = colour[1];
      pixel[2] = colour[2];
      pixel[3] = 255;
    }
  }
  return true;
}

// The logical screen the frames are painted on, starting fully transparent.
class Screen {
 public:
  Screen(int width, int height)
      : canvas_{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)} {}

  // Paints the frame, keeps a copy of the screen as the frame's picture, then disposes of it.
  bool Show(const Frame& frame, std::vector<PictureFrame>& frames) {
    frames_pixels_ += static_cast<std::uint64_t>(canvas_.width) * canvas_.height;
    if (frames_pixels_ > kMaxAnimationPixels) return false;
    std::vector<std::uint8_t> before;
    if (frame.control.disposal == Disposal::kRestore) before = canvas_.rgba;
    if (!Paint(frame, canvas_)) return false;
    frames.push_back({canvas_, frame.control.delay_ms});
    if (frame.control.disposal == Disposal::kRestore) canvas_.rgba = std::move(before);
    if (frame.control.disposal == Disposal::kClear) Clear(frame);
    return true;
  }

 private:
  // Makes the frame's rectangle transparent again, clipped to the screen.
  void Clear(const Frame& frame) {
    const int right = std::min(frame.left + frame.width, canvas_.width);
    const int bottom = std::min(frame.top + frame.height, canvas_.height);
    for (int y = frame.top; y < bottom; ++y) {
      for (int x = frame.left; x < right; ++x) {
        std::uint8_t* pixel = &canvas_.rgba[(static_cast<std::size_t>(y) * canvas_.width + x) * 4];
        std::fill(pixel, pixel + 4, 0);
      }
    }
  }

  DecodedPicture canvas_;
  std::uint64_t frames_pixels_ = 0;
};

// Decodes up to `max_frames` frames; stops at the trailer or where the data ends between
// blocks.
bool DecodeFrames(std::string_view bytes, std::size_t max_frames, std::vector<PictureFrame>& frames) {
  frames.clear();
  ByteReader reader(bytes);
  int width = 0;
  int height = 0;
  std::uint8_t flags = 0;
  std::span<const std::uint8_t> global_palette;
  if (!bytes.starts_with("GIF") || !reader.Skip(kHeaderSize) || !reader.Word(width) || !reader.Word(height) ||
      !reader.Byte(flags) || !reader.Skip(2) || !ReadColourTable(reader, flags, global_palette) ||
      !PictureSizeAllowed(width, height)) {
    return false;
  }
  Screen screen(width, height);
  FrameControl control;
  std::uint8_t introducer = 0;
  while (frames.size() < max_frames && reader.Byte(introducer) && introducer != kTrailer) {
    if (introducer == kExtensionIntroducer) {
      if (!ReadExtension(reader, control)) return false;
      continue;
    }
    Frame frame;
    frame.palette = global_palette;
    frame.control = std::exchange(control, FrameControl{});
    if (introducer != kImageSeparator || !ReadFrame(reader, frame) || !screen.Show(frame, frames)) {
      return false;
    }
  }
  return !frames.empty();
}

}  // namespace

bool DecodeGifFirstFrame(std::string_view bytes, DecodedPicture& out) {
  std::vector<PictureFrame> frames;
  if (!DecodeFrames(bytes, 1, frames)) return false;
  out = std::move(frames.front().picture);
  return true;
}

bool DecodeGifFrames(std::string_view bytes, std::vector<PictureFrame>& frames) {
  if (DecodeFrames(bytes, std::numeric_limits<std::size_t>::max(), frames)) return true;
  frames.clear();
  return false;
}
