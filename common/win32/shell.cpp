#include "common/platform/shell.h"

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on

namespace {

// The program's texts are GBK whatever the system's code page is.
constexpr UINT kGbkCodePage = 936;

// COM for the calling thread for as long as it lives; a thread that has COM already keeps it.
class ComApartment {
 public:
  ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT result_;
};

std::wstring WideFromGbk(const std::string& text) {
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(kGbkCodePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(kGbkCodePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

bool SaveLink(IShellLinkA* link, const std::string& link_path) {
  IPersistFile* file = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) return false;
  const HRESULT saved = file->Save(WideFromGbk(link_path).c_str(), TRUE);
  file->Release();
  return SUCCEEDED(saved);
}

void ShellOpen(const std::string& what) {
  ShellExecuteA(nullptr, "open", what.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

void OpenUrl(const std::string& url) {
  ShellOpen(url);
}

void OpenFolder(const std::string& path) {
  ShellOpen(path);
}

bool CreateShortcut(const std::string& link_name, const std::string& target) {
  ComApartment apartment;
  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link)))) {
    return false;
  }
  const bool saved = SUCCEEDED(link->SetPath(target.c_str())) && SUCCEEDED(link->SetShowCmd(SW_SHOW)) &&
                     SaveLink(link, link_name + ".lnk");
  link->Release();
  return saved;
}
