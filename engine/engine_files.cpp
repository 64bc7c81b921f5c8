#include "engine/engine_files.h"

#include "common/embedded.h"
#include "common/platform/admin_folder.h"
#include "common/platform/files.h"

void ReleaseEngineFiles() {
  MakeAdminOnlyFolder("C:\\8888");  // the engine's files run elevated: no one else may change them
  CreateDirectoryLevel("C:\\8888\\download");
  for (const EngineFile& file : kEngineFiles) {
    FileWriteBytes(std::string(file.folder) + std::string(file.name),
                   EmbeddedFile("engine/" + std::string(file.name)));
  }
}

void ReleaseEngineFilesThread() {
  ReleaseEngineFiles();
}
