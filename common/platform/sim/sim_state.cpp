#include "common/platform/sim/sim_state.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace sim::internal {
namespace {

// The one PC of the process; built fresh on first use, its host folder removed at exit.
struct PcHolder {
  PcHolder() { BuildFreshPc(state); }
  // Under the lock: a worker that was never waited for (an HTTP request past its time-out)
  // may have used the PC last.
  ~PcHolder() {
    std::lock_guard<std::mutex> guard(mutex);
    std::error_code ignored;
    std::filesystem::remove_all(state.root, ignored);
    state = PcState();
  }
  std::mutex mutex;
  std::condition_variable changed;
  PcState state;
};

PcHolder& Holder() {
  static PcHolder holder;
  return holder;
}

constexpr char kRootPrefix[] = "lanshi-sim-";

// Removes the host folders that ended processes left behind (a process that ends without
// running its exit routines keeps its folder). Each folder's name holds its process id.
void SweepAbandonedRoots() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/tmp", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kRootPrefix)) continue;
    const long pid = std::strtol(name.c_str() + sizeof kRootPrefix - 1, nullptr, 10);
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::filesystem::remove_all(entry.path(), error);
    }
  }
}

std::filesystem::path NewRoot() {
  std::string folder = "/tmp/" + std::string(kRootPrefix) + std::to_string(getpid()) + "-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return folder;
}

}  // namespace

LockedPc::LockedPc() : lock_(Holder().mutex), pc_(&Holder().state) {}

void LockedPc::WaitForChange() {
  Holder().changed.wait(lock_);
}

void NotifyPcChanged() {
  Holder().changed.notify_all();
}

void ClearPc(PcState& pc) {
  std::error_code ignored;
  if (pc.root.empty()) {
    SweepAbandonedRoots();
  } else {
    std::filesystem::remove_all(pc.root, ignored);
  }
  // Handles stay unique across resets, so that one kept from before a reset names nothing.
  PcState fresh;
  fresh.generation = pc.generation + 1;
  fresh.next_search = pc.next_search;
  fresh.next_inet_handle = pc.next_inet_handle;
  pc = std::move(fresh);
  pc.root = NewRoot();
}

}  // namespace sim::internal
