// A Windows test tool for the Wine tests: prints the text of a message box another program of
// the same prefix shows, so a test can check what the user was told.
//
//   message_box_text.exe TITLE SECONDS
//
// Waits up to SECONDS for a top-level window titled TITLE, prints the text of its message (the
// static control 0xFFFF that message boxes carry) in UTF-8 and ends with 0; ends with 1 when no
// such window appears.

#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kMessageTextId = 0xFFFF;

std::string Utf8Of(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
  utf8.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
  return utf8;
}

std::wstring MessageOf(HWND box) {
  std::wstring text(4096, L'\0');
  text.resize(static_cast<std::size_t>(GetDlgItemTextW(box, kMessageTextId, text.data(), 4096)));
  return text;
}

}  // namespace

int main() {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc != 3) {
    std::fprintf(stderr, "usage: message_box_text TITLE SECONDS\n");
    return 2;
  }
  const int tries = _wtoi(argv[2]) * 10;
  for (int i = 0; i < tries; ++i) {
    if (HWND box = FindWindowW(nullptr, argv[1])) {
      std::printf("%s\n", Utf8Of(MessageOf(box)).c_str());
      return 0;
    }
    Sleep(100);
  }
  return 1;
}
