/*
 * Converts program texts between GBK, UTF-8 and UTF-16 through encoding_backend, always passing
 * through UTF-16 code units. Named conversions decode and encode strictly, so any sequence that
 * does not convert fails them. "GB2312" uses the GBK charset plus a byte check against the GB2312
 * row table, on input before decoding and on output after encoding. Gbk aborts when its strict
 * conversion fails, while the GbkTo and ToGbk helpers substitute '?' and fall back to an empty
 * string.
 */
#include "common/text/encoding.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "common/text/encoding_backend.h"

namespace {

using encoding_backend::Charset;
using encoding_backend::OnFailure;

// Trail-byte ranges of the GB2312 rows that are not filled from A1 to FE (rows AA to AF are
// empty); every other row from A1 to A9 and from B0 to F7 is full. Unused ranges stay {0, 0}.
struct Gb2312Row {
  unsigned char lead;
  unsigned char ranges[3][2];
};
// A row listed here accepts only the trail bytes in its ranges; a row with fewer than three ranges
// has the rest at {0, 0}, which no trail in A1-FE falls into.
constexpr Gb2312Row kPartialGb2312Rows[] = {
    {0xA2, {{0xB1, 0xE2}, {0xE5, 0xEE}, {0xF1, 0xFC}}},
    {0xA4, {{0xA1, 0xF3}}},
    {0xA5, {{0xA1, 0xF6}}},
    {0xA6, {{0xA1, 0xB8}, {0xC1, 0xD8}}},
    {0xA7, {{0xA1, 0xC1}, {0xD1, 0xF1}}},
    {0xA8, {{0xA1, 0xBA}, {0xC5, 0xE9}}},
    {0xA9, {{0xA4, 0xEF}}},
    {0xD7, {{0xA1, 0xF9}}},
};

bool IsGb2312Pair(unsigned char lead, unsigned char trail) {
  const bool in_rows = (lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7);
  if (!in_rows || trail < 0xA1 || trail > 0xFE) return false;
  // After the row and trail checks, a lead found in the table decides by its ranges and ends the
  // search, and any other lead in the rows is a full row; A4 F4 is rejected because row A4 ends at
  // F3.
  for (const Gb2312Row& row : kPartialGb2312Rows) {
    if (row.lead != lead) continue;
    for (const auto& range : row.ranges) {
      if (trail >= range[0] && trail <= range[1]) return true;
    }
    return false;
  }
  return true;
}

// Whether GBK bytes hold only ASCII and characters of GB2312 (which GBK encodes alike).
bool IsGb2312(std::string_view gbk) {
  for (size_t pos = 0; pos < gbk.size(); ++pos) {
    const auto byte = static_cast<unsigned char>(gbk[pos]);
    if (byte < 0x80) continue;
    // A byte of 0x80 or above must start a pair with the next byte, so a lone lead at the end
    // fails.
    if (pos + 1 == gbk.size() || !IsGb2312Pair(byte, static_cast<unsigned char>(gbk[pos + 1]))) return false;
    ++pos;
  }
  return true;
}

enum class NamedEncoding { kGb2312, kGbk, kUtf8 };

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<NamedEncoding> EncodingByName(std::string_view name) {
  if (EqualsIgnoringCase(name, "GB2312")) return NamedEncoding::kGb2312;
  if (EqualsIgnoringCase(name, "GBK")) return NamedEncoding::kGbk;
  if (EqualsIgnoringCase(name, "UTF-8")) return NamedEncoding::kUtf8;
  return std::nullopt;
}

Charset CharsetOf(NamedEncoding encoding) {
  return encoding == NamedEncoding::kUtf8 ? Charset::kUtf8 : Charset::kGbk;
}

std::optional<std::u16string> StrictDecode(std::string_view bytes, NamedEncoding from) {
  // GB2312 input is checked before it is decoded as GBK, so a GBK-only character fails instead of
  // decoding.
  if (from == NamedEncoding::kGb2312 && !IsGb2312(bytes)) return std::nullopt;
  return encoding_backend::DecodeToUtf16(bytes, CharsetOf(from), OnFailure::kReject);
}

std::optional<std::string> StrictEncode(std::u16string_view units, NamedEncoding to) {
  auto bytes = encoding_backend::EncodeFromUtf16(units, CharsetOf(to), OnFailure::kReject);
  // On output the check runs on the GBK bytes produced, since only they show whether a character
  // lies outside GB2312.
  if (bytes && to == NamedEncoding::kGb2312 && !IsGb2312(*bytes)) return std::nullopt;
  return bytes;
}

}  // namespace

std::string Gbk(std::string_view utf8) {
  std::optional<std::string> gbk;
  // Encoding is tried only after decoding succeeds; either failure leaves gbk empty and leads to
  // the abort.
  if (auto units = StrictDecode(utf8, NamedEncoding::kUtf8)) gbk = StrictEncode(*units, NamedEncoding::kGbk);
  if (!gbk) {
    std::fprintf(stderr, "Gbk: a program text does not convert to GBK: %.*s\n", static_cast<int>(utf8.size()),
                 utf8.data());
    std::abort();
  }
  return *gbk;
}

std::string GbkToUtf8(std::string_view gbk) {
  return encoding_backend::EncodeFromUtf16(GbkToUtf16(gbk), Charset::kUtf8, OnFailure::kQuestionMark)
      .value_or(std::string());
}

std::u16string GbkToUtf16(std::string_view gbk) {
  return encoding_backend::DecodeToUtf16(gbk, Charset::kGbk, OnFailure::kQuestionMark)
      .value_or(std::u16string());
}

std::string Utf16ToGbk(std::u16string_view utf16) {
  return encoding_backend::EncodeFromUtf16(utf16, Charset::kGbk, OnFailure::kQuestionMark)
      .value_or(std::string());
}

std::string ConvertEncoding(std::string_view bytes, std::string_view from, std::string_view to) {
  const auto from_encoding = EncodingByName(from);
  const auto to_encoding = EncodingByName(to);
  if (!from_encoding || !to_encoding) return std::string();
  const auto units = StrictDecode(bytes, *from_encoding);
  if (!units) return std::string();
  return StrictEncode(*units, *to_encoding).value_or(std::string());
}
