// Records as raw little-endian bytes, written field by field at their offsets, to compare with
// what the engine is handed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace record_bytes {

struct Field {
  std::size_t offset;
  std::string bytes;
};

// `size` zero bytes with the fields written over them.
inline std::string RecordWith(std::size_t size, std::initializer_list<Field> fields) {
  std::string record(size, '\0');
  for (const Field& field : fields) record.replace(field.offset, field.bytes.size(), field.bytes);
  return record;
}

// The text's UTF-16LE units, without a NUL.
inline std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

template <typename Value>
std::string LittleEndian(Value value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);  // the hosts are little-endian
  return bytes;
}

}  // namespace record_bytes
