// Starting the engine's host process, "download\MiniThunderPlatform.exe" beside the front library.
#pragma once

namespace engine_front {

// Starts the host without waiting for it; false when it could not be started.
bool StartHostProcess();

}  // namespace engine_front
