#include "app/state/program_state.h"

#include "engine/download_engine.h"

namespace {

// The block lives from InitGlobals until the next InitGlobals (tests start the program more
// than once in one process) or the end of the process. FreeGlobals releases its values in
// place; the block itself stays, so a worker that is still running when the program ends
// (the copy workers and the engine-file writer are never waited for) never meets freed memory.
std::unique_ptr<ProgramState> the_state;

}  // namespace

ProgramState::ProgramState() = default;
ProgramState::~ProgramState() = default;

void InitGlobals() {
  auto state = std::make_unique<ProgramState>();
  state->engine = std::make_unique<DownloadEngine>();
  state->system_info = std::make_unique<SystemInfo>();
  state->row_icons = std::make_unique<ImageGroup>();
  the_state = std::move(state);
}

bool GlobalsExist() {
  return the_state != nullptr && the_state->engine != nullptr;
}

ProgramState& State() {
  return *the_state;
}

void FreeGlobals() {
  if (!GlobalsExist()) return;
  ProgramState& state = *the_state;
  state.engine->Destroy();
  state.engine.reset();
  state.selected_key.clear();
  state.image_keys.clear();
  state.product_name.clear();
  state.data_dir.clear();
  state.site_url.clear();
  state.app_version.clear();
  *state.system_info = SystemInfo();
  state.row_icons->Destroy();
  state.fixed_drives.clear();
  state.page_backup_files.clear();
  state.backup_files.clear();
  state.restore_files.clear();
}
