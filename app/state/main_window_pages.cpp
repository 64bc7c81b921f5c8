/*
 * Turns MainWindow's tab control to the given page by writing its page property as a 64-bit
 * integer.
 */
#include "app/state/main_window_pages.h"

#include <cstdint>

#include "common/gui/runtime.h"
#include "layout_names/MainWindow.h"

void ShowPage(int page) {
  gui::WriteControlProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage,
                            std::int64_t{page});
}
