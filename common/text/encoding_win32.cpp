// Character-set conversions through the Win32 code-page functions. GBK is code page 936 by
// number, whatever the system's ANSI code page is.
#include <windows.h>

#include "common/text/encoding_backend.h"

namespace encoding_backend {
namespace {

constexpr UINT kGbkCodePage = 936;

UINT CodePageOf(Charset charset) {
  return charset == Charset::kGbk ? kGbkCodePage : CP_UTF8;
}

}  // namespace

std::optional<std::u16string> DecodeToUtf16(std::string_view bytes, Charset from, OnFailure on_failure) {
  // Returns early on empty input, since a zero length makes MultiByteToWideChar fail and would
  // read as a rejection.
  if (bytes.empty()) return std::u16string();
  // With MB_ERR_INVALID_CHARS, the size query returns 0 on an invalid sequence, which becomes
  // std::nullopt below.
  const DWORD flags = on_failure == OnFailure::kReject ? MB_ERR_INVALID_CHARS : 0;
  const auto length = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(CodePageOf(from), flags, bytes.data(), length, nullptr, 0);
  if (units <= 0) return std::nullopt;
  // Lengths are passed explicitly, so no terminator is counted and the result keeps its full size.
  std::u16string result(static_cast<size_t>(units), u'\0');
  MultiByteToWideChar(CodePageOf(from), flags, bytes.data(), length,
                      reinterpret_cast<wchar_t*>(result.data()), units);
  return result;
}

std::optional<std::string> EncodeFromUtf16(std::u16string_view units, Charset to, OnFailure on_failure) {
  if (units.empty()) return std::string();
  const UINT code_page = CodePageOf(to);
  const bool reject = on_failure == OnFailure::kReject;
  // UTF-8 reports failures through WC_ERR_INVALID_CHARS; GBK through the used-default flag.
  DWORD flags = 0;
  if (reject) flags = code_page == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL used_default = FALSE;
  // The used-default flag is requested only for a rejecting GBK conversion; the UTF-8 code page
  // takes no such pointer, so it stays null there.
  BOOL* used_default_out = reject && code_page != CP_UTF8 ? &used_default : nullptr;
  const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
  const auto length = static_cast<int>(units.size());
  const int bytes =
      WideCharToMultiByte(code_page, flags, wide, length, nullptr, 0, nullptr, used_default_out);
  // The size query alone decides rejection; the second call fills exactly the bytes it counted.
  if (bytes <= 0 || used_default) return std::nullopt;
  std::string result(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(code_page, flags, wide, length, result.data(), bytes, nullptr, nullptr);
  return result;
}

}  // namespace encoding_backend
