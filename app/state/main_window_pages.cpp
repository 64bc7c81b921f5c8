#include "app/state/main_window_pages.h"

#include <cstdint>

#include "common/gui/runtime.h"
#include "layout_names/MainWindow.h"

void ShowPage(int page) {
  WriteControlProperty(main_window::kWindow, main_window::kPageTab, Prop::kPage, std::int64_t{page});
}
