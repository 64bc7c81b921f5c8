/*
 * Packs the seven slots into the exchange's byte string and reads them back, each as a four-byte
 * little-endian length followed by its bytes. WriteSlots overwrites from offset 0 and only ever
 * grows the string, so bytes left by a longer earlier write stay behind the new records. ReadSlots
 * walks the same layout, and a length of zero or less leaves its slot empty and moves the offset
 * by four bytes only.
 */
#include "catalogue/http_request_slots.h"

#include <cstdint>

namespace {

void AppendLength(std::string& out, std::int32_t length) {
  const auto value = static_cast<std::uint32_t>(length);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::int32_t LengthAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // Bytes past the end read as zero, so a length cut short keeps only its low bytes.
  for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

void WriteSlots(HttpExchange& exchange, const HttpRequestSlots& slots) {
  std::string records;
  for (const std::string& slot : slots) {
    AppendLength(records, static_cast<std::int32_t>(slot.size()));
    records += slot;
  }
  if (exchange.bytes.size() < records.size()) exchange.bytes.resize(records.size());
  exchange.bytes.replace(0, records.size(), records);
}

HttpRequestSlots ReadSlots(const HttpExchange& exchange) {
  const std::string_view bytes = exchange.bytes;
  HttpRequestSlots slots;
  std::size_t offset = 0;
  for (std::string& slot : slots) {
    const std::int32_t length = LengthAt(bytes, offset);
    offset += 4;
    if (length > 0 && offset < bytes.size())
      slot = std::string(bytes.substr(offset, static_cast<std::size_t>(length)));
    offset += length > 0 ? static_cast<std::size_t>(length) : 0;
  }
  return slots;
}

std::string SlotText(std::string_view slot) {
  return std::string(slot.substr(0, slot.find('\0')));
}
