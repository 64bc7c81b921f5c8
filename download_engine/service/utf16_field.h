// Texts of the task records: UTF-16 fields ending at their first NUL unit (or filling the field).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine_service {

// The field's text up to its first NUL unit, or the whole field when it has none.
std::u16string_view FieldText(std::span<const char16_t> field);

// UTF-8 of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine_service
