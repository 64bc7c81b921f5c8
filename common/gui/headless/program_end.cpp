// Exit routines and the end of the program in the headless run time.
#include <mutex>

#include "common/gui/headless.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/workers.h"
#include "common/gui/runtime.h"

void gui::RegisterExitRoutine(void (*routine)()) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.exit_routines.push_back(routine);
}

void gui::RunExitRoutines() {
  RuntimeState& runtime = Runtime();
  // The list is re-read under the lock on each pass, so a routine that registers another gets it
  // run too. A later call resumes after the routines already run instead of repeating them.
  while (true) {
    void (*routine)() = nullptr;
    {
      std::lock_guard<std::mutex> lock(runtime.lock);
      RuntimeData& data = runtime.data;
      if (data.exit_routines_run == data.exit_routines.size()) return;
      routine = data.exit_routines[data.exit_routines_run++];
    }
    // Runs outside the lock, so a routine may itself use the run time.
    routine();
  }
}

void gui::EndProgram(int exit_code) {
  RuntimeState& runtime = Runtime();
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    // Only the first EndProgram sets the exit code; a later call keeps it.
    if (!runtime.data.ended) runtime.data.exit_code = exit_code;
    runtime.data.ended = true;
    // Done under the same lock as marking the end, so from here on the workers run free, as every
    // worker does once the program has ended.
    ReleaseWorkers(runtime.data);
  }
  gui::RunExitRoutines();
  // Unwinds through whichever handler called it, to RunMessageLoop or to the test's
  // RunProgramStep.
  throw headless::ProgramExit{exit_code};
}

namespace headless {

bool RunProgramStep(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const ProgramExit&) {
    return false;
  }
}

bool ProgramEnded() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return runtime.data.ended;
}

int ExitCode() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return runtime.data.exit_code;
}

int ExitRoutineRuns() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return static_cast<int>(runtime.data.exit_routines_run);
}

}  // namespace headless
