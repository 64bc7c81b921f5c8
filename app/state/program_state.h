// The program-wide state block: created by InitGlobals before the first window exists and
// released by FreeGlobals when the program ends. Handlers and workers read and write it
// directly through State().
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  std::vector<std::string> image_keys;
  std::string product_name;
  std::string data_dir;
  // Shared between the window thread and the workers; the only value used for coordination.
  std::atomic<int> busy_state{kIdle};
  std::string site_url;
  std::string app_version;
  std::unique_ptr<SystemInfo> system_info;
  std::unique_ptr<ImageGroup> row_icons;
  std::int32_t restart_countdown = 0;
  std::vector<std::string> fixed_drives;
  std::vector<std::string> page_backup_files;
  std::vector<std::string> backup_files;
  std::vector<std::string> restore_files;

  ProgramState();
  ~ProgramState();
};

// Creates the block (once per run).
void InitGlobals();
// Releases the block; a second call does nothing.
void FreeGlobals();
// True between InitGlobals and FreeGlobals.
bool GlobalsExist();
// The block; only valid while GlobalsExist().
ProgramState& State();
