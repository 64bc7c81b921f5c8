// The process around the windows: start-up, worker threads, the exit routines and the end.
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "common/gui/runtime.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"
#include "common/platform/system.h"

namespace {

struct ExitRoutines {
  std::mutex lock;
  std::vector<void (*)()> routines;
  std::atomic<bool> ran{false};
};

ExitRoutines& TheExitRoutines() {
  static auto& routines = *new ExitRoutines;
  return routines;
}

// The program's folder as the platform finds it, so a GBK name whose second byte is "\\" is
// not cut inside a character.
void EnterProgramFolder() {
  const std::string folder = platform::ProgramDirectory();
  if (!folder.empty()) platform::SetCurrentFolder(folder);
}

DWORD WINAPI RunThreadRoutine(LPVOID parameter) {
  auto* routine = static_cast<void (**)()>(parameter);
  void (*run)() = *routine;
  delete routine;
  run();
  return 0;
}

}  // namespace

void gui::InitializeRuntime() {
  // The data-folder search asks every drive from D: to Z: for its free space; an empty card
  // reader or optical drive must answer "no disk" quietly instead of with a system error box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  EnterProgramFolder();
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  BecomeWindowThread();
}

void gui::RegisterExitRoutine(void (*routine)()) {
  std::lock_guard<std::mutex> guard(TheExitRoutines().lock);
  TheExitRoutines().routines.push_back(routine);
}

void gui::RunExitRoutines() {
  ExitRoutines& exit = TheExitRoutines();
  if (exit.ran.exchange(true)) return;
  std::vector<void (*)()> routines;
  {
    std::lock_guard<std::mutex> guard(exit.lock);
    routines = exit.routines;
  }
  for (auto* routine : routines) routine();
}

void gui::EndProgram(int exit_code) {
  gui::RunExitRoutines();
  // Icons left in the notification area would stay there until the mouse passes over them.
  if (IsWindowThread()) {
    for (TopWindow* window : TopWindows()) window->Tray().Remove();
  }
  ExitProcess(static_cast<UINT>(exit_code));
}

void gui::StartThread(void (*routine)()) {
  auto* parameter = new (void (*)())(routine);
  HANDLE thread = CreateThread(nullptr, 0, RunThreadRoutine, parameter, 0, nullptr);
  if (thread == nullptr) {
    delete parameter;
    return;
  }
  CloseHandle(thread);
}
