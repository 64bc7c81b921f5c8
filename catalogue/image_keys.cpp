/*
 * Keeps only catalogue keys that are plain file names, and is the only place that swaps or reads
 * image_keys. PlainImageKeys filters in order, ReplaceImageKeys swaps the whole array at once, and
 * ImageKeyAt reads from a single snapshot.
 */
#include "catalogue/image_keys.h"

#include "app/state/program_state.h"
#include "common/text/device_names.h"

namespace {

constexpr std::size_t kMaxKeyLength = 64;

bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

}  // namespace

bool IsPlainImageKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength || key == "." || key == "..") return false;
  for (char c : key) {
    if (!IsKeyCharacter(c)) return false;
  }
  return !IsDeviceName(key);
}

std::vector<std::string> PlainImageKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> plain;
  for (const std::string& key : keys) {
    if (IsPlainImageKey(key)) plain.push_back(key);
  }
  return plain;
}

void ReplaceImageKeys(std::vector<std::string> keys) {
  State().image_keys.Replace(std::move(keys));
}

std::optional<std::string> ImageKeyAt(int row) {
  const SharedTexts::Snapshot keys = State().image_keys.Read();
  // Rows count from 1, so row 1 gives element 0. Row 0, a negative row, or a row past the size
  // gives nothing; for example, row 3 of a two-key list.
  if (row < 1 || static_cast<std::size_t>(row) > keys->size()) return std::nullopt;
  return (*keys)[static_cast<std::size_t>(row) - 1];
}
