#include "common/picture/gif_lzw.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;

// Reads codes of a growing width, least significant bit first.
class CodeReader {
 public:
  explicit CodeReader(std::span<const std::uint8_t> data) : data_(data) {}

  // False when the data ends before the code does.
  bool Next(int width, int& code) {
    while (bit_count_ < width) {
      if (position_ == data_.size()) return false;
      bits_ |= static_cast<std::uint32_t>(data_[position_++]) << bit_count_;
      bit_count_ += 8;
    }
    code = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    bit_count_ -= width;
    return true;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  std::uint32_t bits_ = 0;
  int bit_count_ = 0;
};

// The string table: every code past the end code is a known string plus one index.
class StringTable {
 public:
  explicit StringTable(int min_code_size) : clear_code_(1 << min_code_size), min_code_size_(min_code_size) {
    for (int code = 0; code < clear_code_; ++code) {
      prefix_[code] = -1;
      suffix_[code] = static_cast<std::uint8_t>(code);
      first_[code] = static_cast<std::uint8_t>(code);
    }
    Reset();
  }

  int clear_code() const { return clear_code_; }
  int end_code() const { return clear_code_ + 1; }
  int code_width() const { return code_width_; }
  int next_code() const { return next_code_; }
  bool IsLiteral(int code) const { return code < clear_code_; }
  std::uint8_t First(int code) const { return first_[code]; }

  void Reset() {
    next_code_ = clear_code_ + 2;
    code_width_ = min_code_size_ + 1;
  }

  // Adds previous + index; once the table is full the stream goes on with the codes it has.
  void Add(int previous, std::uint8_t index) {
    if (next_code_ == kTableSize) return;
    prefix_[next_code_] = static_cast<std::int16_t>(previous);
    suffix_[next_code_] = index;
    first_[next_code_] = first_[previous];
    ++next_code_;
    if (next_code_ == (1 << code_width_) && code_width_ < kMaxCodeBits) ++code_width_;
  }

  // Appends the string of `code`, written back to front from its chain.
  void Emit(int code, std::vector<std::uint8_t>& out) const {
    const std::size_t start = out.size();
    for (int c = code; c >= 0; c = prefix_[c]) out.push_back(suffix_[c]);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
  }

 private:
  std::array<std::int16_t, kTableSize> prefix_{};
  std::array<std::uint8_t, kTableSize> suffix_{};
  std::array<std::uint8_t, kTableSize> first_{};
  int clear_code_;
  int min_code_size_;
  int next_code_ = 0;
  int code_width_ = 0;
};

// Turns codes into indices, keeping the code that came before.
class Expander {
 public:
  Expander(int min_code_size, std::vector<std::uint8_t>& indices)
      : table_(min_code_size), indices_(indices) {}

  enum class Step { kGoOn, kEnd, kMalformed };

  Step Take(int code) {
    if (code == table_.end_code()) return Step::kEnd;
    if (code == table_.clear_code()) {
      table_.Reset();
      previous_ = -1;
      return Step::kGoOn;
    }
    if (previous_ < 0) {
      if (!table_.IsLiteral(code)) return Step::kMalformed;
    } else if (code < table_.next_code()) {
      table_.Add(previous_, table_.First(code));
    } else if (code == table_.next_code()) {
      // The string being defined: the previous one plus its own first index.
      table_.Add(previous_, table_.First(previous_));
    } else {
      return Step::kMalformed;
    }
    table_.Emit(code, indices_);
    previous_ = code;
    return Step::kGoOn;
  }

  int code_width() const { return table_.code_width(); }

 private:
  StringTable table_;
  std::vector<std::uint8_t>& indices_;
  int previous_ = -1;
};

}  // namespace

bool ExpandGifLzw(std::span<const std::uint8_t> codes, int min_code_size, std::size_t count,
                  std::vector<std::uint8_t>& indices) {
  if (min_code_size < 2 || min_code_size > 8) return false;
  indices.clear();
  Expander expander(min_code_size, indices);
  CodeReader reader(codes);
  int code = 0;
  while (indices.size() < count && reader.Next(expander.code_width(), code)) {
    const Expander::Step step = expander.Take(code);
    if (step == Expander::Step::kMalformed) return false;
    if (step == Expander::Step::kEnd) break;
  }
  if (indices.size() < count) return false;
  indices.resize(count);
  return true;
}
