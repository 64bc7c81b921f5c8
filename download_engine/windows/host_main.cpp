// MiniThunderPlatform.exe: the engine's host process. It has no window; it runs until it is
// ended.
#include <windows.h>

#include "download_engine/windows/engine_host.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return engine_host::RunHost();
}
