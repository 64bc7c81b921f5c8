/*
 * Copies the byte text into whole char16_t units, dropping an odd last byte, and then fills the
 * field through the unit overload.
 */
#include "engine_binding/task_params.h"

#include <cstring>
#include <string>

namespace engine {

void PutFieldText(std::span<char16_t> field, std::string_view utf16_bytes) {
  std::u16string units(utf16_bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(units.data(), utf16_bytes.data(), units.size() * sizeof(char16_t));
  PutFieldText(field, std::u16string_view(units));
}

}  // namespace engine
