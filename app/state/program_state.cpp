#include "app/state/program_state.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine_binding/download_engine.h"

namespace {

// Every block this process has created. Never destroyed, not even by the static destructors at
// the process end, while workers may still be reading one of them.
struct Blocks {
  std::mutex lock;
  std::vector<std::unique_ptr<ProgramState>> all;
  std::atomic<ProgramState*> current{nullptr};
  std::atomic<bool> released{true};
};

Blocks& TheBlocks() {
  static auto& blocks = *new Blocks;
  return blocks;
}

}  // namespace

ProgramState::ProgramState() = default;
ProgramState::~ProgramState() = default;

void InitGlobals() {
  auto state = std::make_unique<ProgramState>();
  state->engine = std::make_unique<DownloadEngine>();
  state->system_info = std::make_unique<platform::SystemInfo>();
  state->row_icons = std::make_unique<gui::ImageGroup>();
  Blocks& blocks = TheBlocks();
  std::lock_guard<std::mutex> guard(blocks.lock);
  blocks.current.store(state.get());
  blocks.all.push_back(std::move(state));
  blocks.released.store(false);
}

bool GlobalsExist() {
  return !TheBlocks().released.load();
}

ProgramState& State() {
  ProgramState* state = TheBlocks().current.load();
  if (state == nullptr) {
    std::fputs("The program state was used before InitGlobals created it.\n", stderr);
    std::abort();
  }
  return *state;
}

void FreeGlobals() {
  if (TheBlocks().released.exchange(true)) return;
  ProgramState& state = State();
  // The engine keeps its tasks; its object stays for the workers that call it.
  state.engine->Destroy();
  state.selected_key.clear();
  state.selected_key.shrink_to_fit();
  for (SharedTexts* list : {&state.image_keys, &state.fixed_drives, &state.page_backup_files,
                            &state.backup_files, &state.restore_files}) {
    list->Replace({});
  }
}
