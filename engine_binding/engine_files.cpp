/*
 * Makes both engine folders admin-only and then writes each embedded engine file into them. An
 * atomic flag records whether both folders qualified, so any thread can ask before using the
 * engine.
 */
#include "engine_binding/engine_files.h"

#include <atomic>

#include "common/embedded.h"
#include "common/platform/admin_folder.h"
#include "common/platform/files.h"

namespace {

std::atomic<bool> folder_is_ours = false;

}  // namespace

void ReleaseEngineFiles() {
  // The engine's files run elevated: no one else may change them.
  folder_is_ours =
      platform::MakeAdminOnlyFolder("C:\\8888") && platform::MakeAdminOnlyFolder("C:\\8888\\download");
  if (!folder_is_ours) return;
  // Write results are not checked, so one file that fails does not stop the rest.
  for (const EngineFile& file : kEngineFiles) {
    platform::FileWriteBytes(std::string(file.folder) + std::string(file.name),
                             EmbeddedFile("engine/" + std::string(file.name)));
  }
}

bool EngineFolderIsOurs() {
  return folder_is_ours;
}

void ReleaseEngineFilesThread() {
  ReleaseEngineFiles();
}
