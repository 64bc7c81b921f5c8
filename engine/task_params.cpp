/*
 * Copies UTF-16 bytes into a fixed field, truncating so the last unit is always NUL.
 */
#include "engine/task_params.h"

#include <algorithm>
#include <cstring>

namespace engine {

void PutFieldText(std::span<char16_t> field, std::string_view utf16_bytes) {
  if (field.empty()) return;
  // For example, 7 bytes into a 3-unit field copies min(3, 2) = 2 units, and the odd byte is
  // dropped.
  const std::size_t units = std::min(utf16_bytes.size() / sizeof(char16_t), field.size() - 1);
  std::memcpy(field.data(), utf16_bytes.data(), units * sizeof(char16_t));
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(units), field.end(), u'\0');
}

}  // namespace engine
