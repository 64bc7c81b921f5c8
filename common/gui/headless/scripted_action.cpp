/*
 * When a scripted action is scheduled, this takes a snapshot of the instance number of each loaded
 * window. While the action runs, that snapshot is made current on the running thread, and
 * RunningTargets puts the outer snapshot back when it goes out of scope. RequireScriptedTarget
 * compares a window's present instance with the snapshot, so a window that was closed, or reloaded
 * as a new instance, faults.
 */
#include "common/gui/headless/scripted_action.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"

namespace {

using Instances = std::map<std::string, std::uint64_t, std::less<>>;

thread_local const Instances* running_targets = nullptr;

class RunningTargets {
 public:
  explicit RunningTargets(const Instances* targets) : outer_(running_targets) { running_targets = targets; }
  ~RunningTargets() { running_targets = outer_; }
  RunningTargets(const RunningTargets&) = delete;
  RunningTargets& operator=(const RunningTargets&) = delete;

 private:
  const Instances* outer_;
};

}  // namespace

std::function<void()> ScriptedAction(std::function<void()> action) {
  auto targets = std::make_shared<Instances>();
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    for (const auto& [name, window] : runtime.data.windows) targets->emplace(name, window.instance);
  }
  return [targets, action = std::move(action)] {
    RunningTargets running(targets.get());
    action();
  };
}

void RequireScriptedTarget(const RuntimeData& data, std::string_view window) {
  if (running_targets == nullptr) return;
  auto target = running_targets->find(window);
  // Windows that were not loaded at scheduling time are not checked, so the action may reach one
  // loaded later.
  if (target == running_targets->end()) return;
  auto loaded = data.windows.find(window);
  if (loaded != data.windows.end() && loaded->second.instance == target->second) return;
  HeadlessFault("a scripted action is aimed at window " + std::string(window) +
                ", which was open when it was scheduled and has closed since");
}
