// The task parameter record that the engine's task creation and temporary-file deletion take by
// address: 34756 bytes, little-endian, fields back to back. Each text field holds a UTF-16LE text
// with its NUL unit, zeros after it; the field's width is the text's limit, its NUL included.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct TaskParams {
  std::int32_t params_reserved;
  std::array<char16_t, 2084> task_url;
  std::array<char16_t, 2084> referer_url;
  std::array<char16_t, 4096> cookies;
  std::array<char16_t, 260> task_file_name;
  std::array<char16_t, 260> reserved_file_name;
  std::array<char16_t, 260> save_dir;
  std::int32_t reserved_int1;
  std::int32_t reserved_int2;
  std::array<char16_t, 64> reserved_text1;
  std::array<char16_t, 64> reserved_text2;
  std::int32_t origin_only;     // fetch from task_url alone
  std::int32_t reserved_count;  // 10 for a new task, 0 for a temporary-file deletion
  std::int32_t no_auto_rename;  // keep task_file_name unchanged
  std::int32_t resume;          // go on with an earlier partial download
  std::array<std::int32_t, 4096> reserved_block;
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(TaskParams) == 34756);
static_assert(offsetof(TaskParams, task_url) == 4);
static_assert(offsetof(TaskParams, referer_url) == 4172);
static_assert(offsetof(TaskParams, cookies) == 8340);
static_assert(offsetof(TaskParams, task_file_name) == 16532);
static_assert(offsetof(TaskParams, reserved_file_name) == 17052);
static_assert(offsetof(TaskParams, save_dir) == 17572);
static_assert(offsetof(TaskParams, reserved_int1) == 18092);
static_assert(offsetof(TaskParams, reserved_int2) == 18096);
static_assert(offsetof(TaskParams, reserved_text1) == 18100);
static_assert(offsetof(TaskParams, reserved_text2) == 18228);
static_assert(offsetof(TaskParams, origin_only) == 18356);
static_assert(offsetof(TaskParams, reserved_count) == 18360);
static_assert(offsetof(TaskParams, no_auto_rename) == 18364);
static_assert(offsetof(TaskParams, resume) == 18368);
static_assert(offsetof(TaskParams, reserved_block) == 18372);

namespace engine {

// Puts a UTF-16 text at the start of a text field, zeros after it. A text longer than the field
// is cut so that the field's last unit stays its NUL; nothing is written past the field. Inline,
// so the engine's own modules fill records the same way without linking the program's code.
inline void PutFieldText(std::span<char16_t> field, std::u16string_view text) {
  if (field.empty()) return;
  const std::size_t units = std::min(text.size(), field.size() - 1);
  std::copy_n(text.begin(), units, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(units), field.end(), u'\0');
}

// The same for a NUL-terminated UTF-16LE text (as bytes) at the start of a text field, zeros after it. A text
// longer than the field is cut so that the field's last unit stays its NUL; nothing is written
// past the field.
void PutFieldText(std::span<char16_t> field, std::string_view utf16_bytes);

}  // namespace engine
