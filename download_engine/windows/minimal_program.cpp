// A companion program of the download engine that keeps its place among the engine's files and
// carries our version resource; started, it ends at once.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return 0;
}
