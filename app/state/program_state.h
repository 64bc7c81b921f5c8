// The program-wide state block: created by InitGlobals before the first window exists and
// released by FreeGlobals when the program ends.
//
// Workers that are still running when the program ends are never waited for (the engine-file
// writer, the copy workers, the catalogue loader, the label fillers), so the end must never free
// what a worker may be reading. The rule that keeps it so:
//
// - Fixed values: site_url, app_version, product_name, data_dir, system_info, row_icons and
//   engine are written on the window thread before the first worker that reads them starts and
//   never change afterwards. Workers read them in place. FreeGlobals leaves them alone; they go
//   with the process.
// - Shared lists: image_keys, fixed_drives, page_backup_files, backup_files and restore_files
//   are SharedTexts. A worker reads a list only through the snapshot it takes (Read) when it
//   starts or when it needs the list; whoever writes a list replaces it whole (Replace), never in
//   place. FreeGlobals replaces them with empty lists, so each snapshot a worker holds stays valid
//   until the worker drops it.
// - busy_state is atomic; it is the one value used for coordination with the window thread.
// - Run flags: the three copy places' page_copy_running, data_backup_running and
//   data_restore_running are atomic (set on the window thread, cleared by the worker). catalogue_load_running
//   and catalogue_load_again are read and written only under lock. copies_stopped is read and written only
//   under copy_in_hand, which a copy worker also holds for the length of each file copy (so it is a lock of
//   its own).
// - Window-thread values: current_task, selected_key, restart_countdown, deploy_running,
//   armed_restart_text, destroy_steps_started and ending are read and written on the window
//   thread only (FreeGlobals runs there too, from the exit routines); FreeGlobals releases
//   selected_key.
// - The block itself is never freed while the process runs. A later InitGlobals (tests start the
//   program more than once in one process) sets up a new block, so every run starts from the
//   values below; the old one stays for whatever worker of the earlier run still reads it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "app/state/shared_texts.h"
#include "common/gui/super_list.h"
#include "common/platform/system.h"

class DownloadEngine;

// busy_state values.
inline constexpr int kIdle = 0;
inline constexpr int kChecking = 1;     // an environment check or the pre-install backup runs
inline constexpr int kDownloading = 2;  // an image download runs

struct ProgramState {
  std::unique_ptr<DownloadEngine> engine;
  std::int32_t current_task = 0;
  std::string selected_key;
  SharedTexts image_keys;
  std::string product_name;
  std::string data_dir;
  std::atomic<int> busy_state{kIdle};
  std::string site_url;
  std::string app_version;
  std::unique_ptr<platform::SystemInfo> system_info;
  std::unique_ptr<gui::ImageGroup> row_icons;
  std::int32_t restart_countdown = 0;
  SharedTexts fixed_drives;
  SharedTexts page_backup_files;
  SharedTexts backup_files;
  SharedTexts restore_files;

  // From the click that starts a copy until its worker has ended, one per copy place: the
  // pre-install backup page and the two data windows.
  std::atomic<bool> page_copy_running{false};
  std::atomic<bool> data_backup_running{false};
  std::atomic<bool> data_restore_running{false};

  std::mutex lock;
  // The catalogue load: one runs, and another was asked for meanwhile.
  bool catalogue_load_running = false;
  bool catalogue_load_again = false;

  std::mutex copy_in_hand;
  // The program's end has begun: no file copy starts any more.
  bool copies_stopped = false;

  // A deploy is between its first check and its restart request.
  bool deploy_running = false;
  // The message that tells what the last boot entry this run added will do at the next restart;
  // none before the first.
  const char* armed_restart_text = nullptr;
  // The destroy steps have started (a second close request can arrive during their pause).
  bool destroy_steps_started = false;
  // From OK to the close question on: the program ends itself after the destroy steps.
  bool ending = false;

  ProgramState();
  ~ProgramState();
};

// Creates the block (once per run).
void InitGlobals();
// Releases what no worker can hold (see above); a second call does nothing.
void FreeGlobals();
// True between InitGlobals and FreeGlobals.
bool GlobalsExist();
// The block of the current run. Called before the first InitGlobals, it ends the process with
// a message.
ProgramState& State();
