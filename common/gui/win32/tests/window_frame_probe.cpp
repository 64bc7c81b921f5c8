// Where a top-level window's client area starts inside the window, for the Wine tests:
//   window_frame_probe LEFT TOP WIDTH HEIGHT
// The tests see a window as its X window and aim at points of its client area. Wine draws the
// frames of standard windows itself, so such an X window begins at the frame, not the client.
// Prints "DX DY", the client area's origin within the visible top-level window whose window
// rectangle is the one given; exits with 1 when no visible top-level window has it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Search {
  RECT wanted;
  POINT origin;
  bool found;
};

BOOL CALLBACK Visit(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  if (!IsWindowVisible(window)) return TRUE;
  RECT whole;
  GetWindowRect(window, &whole);
  if (!EqualRect(&whole, &search->wanted)) return TRUE;
  POINT client_origin = {0, 0};
  ClientToScreen(window, &client_origin);
  search->origin = {client_origin.x - whole.left, client_origin.y - whole.top};
  search->found = true;
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: window_frame_probe LEFT TOP WIDTH HEIGHT\n");
    return 2;
  }
  const int left = std::atoi(argv[1]), top = std::atoi(argv[2]);
  Search search = {{left, top, left + std::atoi(argv[3]), top + std::atoi(argv[4])}, {0, 0}, false};
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return 1;
  std::printf("%ld %ld\n", static_cast<long>(search.origin.x), static_cast<long>(search.origin.y));
  return 0;
}
