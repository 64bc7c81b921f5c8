/*
 * Allows one run per instance: StartCopyRun claims the running flag with an atomic exchange before
 * it starts the worker, and FinishCopyRun releases the flag. Disabling and enabling the start
 * control are separate calls, so the worker chooses when the control comes back.
 */
#include "userdata/copy_run.h"

#include <cstdint>

#include "common/gui/runtime.h"

namespace {

void SetStartDisabled(const CopyInstance& instance, bool disabled) {
  gui::WriteControlProperty(instance.window, instance.start, gui::Prop::kDisabled,
                            std::int64_t{disabled ? 1 : 0});
}

}  // namespace

void StartCopyRun(const CopyInstance& instance, void (*worker_thread)()) {
  // exchange returns the old value, so only the click that turns it from false to true goes on; a
  // click during a run does nothing.
  if (instance.running().exchange(true)) return;
  SetStartDisabled(instance, true);
  gui::StartThread(worker_thread);
}

void BeginCopyRun(const CopyInstance& instance) {
  SetStartDisabled(instance, true);
}

void FinishCopyRun(const CopyInstance& instance) {
  // Only the flag is cleared; the start control stays disabled until EnableStartControl.
  instance.running().store(false);
}

void EnableStartControl(const CopyInstance& instance) {
  SetStartDisabled(instance, false);
}
