/*
 * Opens URLs and folders with the shell's default handler and saves .lnk shortcuts through the COM
 * shell-link object. CreateShortcut keeps COM up on its thread for its whole length.
 */
#include "common/platform/shell.h"

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on

#include "common/text/encoding.h"

namespace {

// COM for the calling thread for as long as it lives; a thread that has COM already keeps it.
class ComApartment {
 public:
  // A thread already in this apartment mode gets S_FALSE, which counts as success and is balanced
  // by CoUninitialize; one in the other mode gets a failure and is left alone.
  ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT result_;
};

bool SaveLink(IShellLinkA* link, const std::string& link_path) {
  IPersistFile* file = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) return false;
  // IPersistFile::Save takes a wide path, so the GBK link path is converted to UTF-16 first.
  const HRESULT saved = file->Save(reinterpret_cast<LPCOLESTR>(GbkToUtf16(link_path).c_str()), TRUE);
  file->Release();
  return SUCCEEDED(saved);
}

void ShellOpen(const std::string& what) {
  // The result of ShellExecuteA is dropped, so a failure to open is not reported.
  ShellExecuteA(nullptr, "open", what.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

void platform::OpenUrl(const std::string& url) {
  ShellOpen(url);
}

void platform::OpenFolder(const std::string& path) {
  ShellOpen(path);
}

bool platform::CreateShortcut(const std::string& link_name, const std::string& target) {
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
