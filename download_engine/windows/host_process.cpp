#include "download_engine/windows/host_process.h"

#include <windows.h>

#include <string>

#include "download_engine/windows/verified_file.h"
#include "engine_core_digest.h"
#include "engine_host_digest.h"

namespace engine_front {
namespace {

// The folder of this library, with its final backslash.
std::wstring LibraryFolder() {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(&StartHostProcess), &module)) {
    return L"";
  }
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return L"";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace

// Starts the host when it and the engine core beside it are the ones this library was built with,
// holding both unchangeable until the host is started (it checks the core again as it loads it).
bool StartHostProcess() {
  const std::wstring folder = LibraryFolder();
  if (folder.empty()) return false;
  const std::wstring host_folder = folder + L"download";
  const std::wstring host = host_folder + L"\\MiniThunderPlatform.exe";
  const HANDLE held_host = engine_files::OpenVerified(host, kEngineHostDigest);
  const HANDLE held_core =
      engine_files::OpenVerified(host_folder + L"\\download_engine.dll", kEngineCoreDigest);
  std::wstring command_line = L"\"" + host + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const bool started = held_host != INVALID_HANDLE_VALUE && held_core != INVALID_HANDLE_VALUE &&
                       CreateProcessW(host.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      host_folder.c_str(), &startup, &process);
  for (const HANDLE held : {held_host, held_core}) {
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  }
  if (!started) return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace engine_front
