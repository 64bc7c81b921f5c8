#include "download_engine/windows/engine_host.h"

#include <windows.h>

#include <string>
#include <thread>

#include "common/platform/dylib.h"
#include "download_engine/service/engine_wire.h"
#include "download_engine/windows/engine_core_exports.h"
#include "download_engine/windows/engine_pipe.h"
#include "download_engine/windows/verified_file.h"
#include "engine_core_digest.h"

namespace engine_host {
namespace {

// The engine proper, download_engine.dll beside this program, loaded by its full path once it is
// the one this program was built with, the libraries it imports taken from the System folder.
// It stays held open, unchangeable, while the host runs.
EngineAnswerFunction LoadEngineCore() {
  std::wstring path(MAX_PATH, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return nullptr;
  path.resize(length);
  path = path.substr(0, path.find_last_of(L'\\') + 1) + L"download_engine.dll";
  if (engine_files::OpenVerified(path, kEngineCoreDigest) == INVALID_HANDLE_VALUE) return nullptr;
  const HMODULE core = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (core == nullptr) return nullptr;
  return reinterpret_cast<EngineAnswerFunction>(
      reinterpret_cast<void*>(GetProcAddress(core, kEngineAnswerName)));
}

void ServeClient(HANDLE pipe, EngineAnswerFunction answer) {
  std::string reply(engine_service::kLargestMessage, '\0');
  while (const auto request = engine_pipe::ReadMessage(pipe)) {
    const std::uint32_t size = answer(request->data(), static_cast<std::uint32_t>(request->size()),
                                      reply.data(), static_cast<std::uint32_t>(reply.size()));
    if (size == 0 || !engine_pipe::WriteMessage(pipe, std::string_view(reply.data(), size))) break;
  }
  DisconnectNamedPipe(pipe);
  CloseHandle(pipe);
}

// Waits for the next client on a fresh instance and hands it to a thread of its own.
void AcceptClient(HANDLE pipe, EngineAnswerFunction answer) {
  if (ConnectNamedPipe(pipe, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
    std::thread(ServeClient, pipe, answer).detach();
  } else {
    CloseHandle(pipe);
  }
}

}  // namespace

int RunHost() {
  // This folder may hold libraries nobody checked (a winhttp.dll, say).
  if (!platform::LoadLibrariesFromSystemFolderOnly()) return 1;
  const std::wstring name = engine_pipe::PipeName();
  const EngineAnswerFunction answer = LoadEngineCore();
  if (name.empty() || answer == nullptr) return 1;
  HANDLE pipe = engine_pipe::CreateInstance(name, true);
  if (pipe == INVALID_HANDLE_VALUE) return 1;
  while (true) {
    AcceptClient(pipe, answer);
    while ((pipe = engine_pipe::CreateInstance(name, false)) == INVALID_HANDLE_VALUE) Sleep(100);
  }
}

}  // namespace engine_host
