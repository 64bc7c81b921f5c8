/*
 * Finds the engine host process by its executable name and ends a process by id, using shared
 * helpers.
 */
#include "download_engine/tests/engine_host_lookup.h"

#include "common/process_helpers.h"

namespace engine_driver {

int HostProcessId() {
  return FindProcessIdByName("MiniThunderPlatform.exe");
}

bool EndProcess(int process_id) {
  return TerminateProcessById(process_id);
}

}  // namespace engine_driver
