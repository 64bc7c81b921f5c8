/*
 * Converts between the program's GBK texts and the engine's UTF-16 by way of char16_t units. The
 * units are laid out as little-endian bytes by hand, so the byte order does not depend on the
 * host.
 */
#include "engine_binding/engine_text.h"

#include "common/text/encoding.h"

namespace engine {

std::u16string ToEngineUnits(const std::string& text) {
  return GbkToUtf16(text.c_str());
}

std::string ToEngineBytes(const std::string& text) {
  const std::u16string units = ToEngineUnits(text);
  if (units.empty()) return {};
  std::string bytes;
  // The reserve is two bytes per unit plus two for the NUL: "中a" gives 2D 4E 61 00 00 00.
  bytes.reserve(2 * units.size() + 2);
  for (char16_t unit : units) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  bytes.append(2, '\0');
  return bytes;
}

std::string FromEngineBytes(std::string_view utf16_bytes) {
  std::u16string units;
  // The test i + 1 < size stops before an odd last byte, which forms no unit.
  for (std::size_t i = 0; i + 1 < utf16_bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(utf16_bytes[i]) |
                                            static_cast<unsigned char>(utf16_bytes[i + 1]) << 8);
    if (unit == 0) break;
    units.push_back(unit);
  }
  return Utf16ToGbk(units);
}

std::string ArrayToBytes(std::span<const std::byte> array) {
  return std::string(reinterpret_cast<const char*>(array.data()), array.size());
}

const char16_t* EngineTextAddress(const std::u16string& units) {
  return units.empty() ? nullptr : units.c_str();
}

}  // namespace engine
