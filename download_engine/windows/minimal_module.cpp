// A companion module of the download engine that keeps its place among the engine's files and
// carries our version resource; the engine takes no code from it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
  return TRUE;
}
