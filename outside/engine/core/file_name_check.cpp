#include "outside/engine/core/file_name_check.h"

#include <algorithm>

namespace transfer {

bool IsPlainFileName(const std::filesystem::path& name) {
  const auto& text = name.native();
  using Char = std::filesystem::path::value_type;
  if (text.empty() || name == "." || name == "..") return false;
  return std::none_of(text.begin(), text.end(), [](Char c) {
    return c == Char('/') || c == Char('\\') || c == Char(':') || (static_cast<unsigned>(c) < 0x20u);
  });
}

}  // namespace transfer
