// The engine's host process: loads the engine proper (download_engine.dll beside it), which owns
// the download tasks, and passes it the front library's requests that arrive on the user's pipe,
// one thread per connected client.
#pragma once

namespace engine_host {

// Serves until the process is ended. Returns 1 at once when Windows cannot be made to take
// libraries from the System folder only, another host already serves the pipe, or the pipe or
// the engine proper cannot be had.
int RunHost();

}  // namespace engine_host
