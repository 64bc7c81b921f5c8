/*
 * Connects MainWindow's refresh button, image-list cell clicks and download poll timer to their
 * handlers; a cell click passes its row and column on.
 */
#include "catalogue/catalogue_handlers.h"

#include "catalogue/image_catalogue.h"
#include "catalogue/image_download.h"
#include "common/gui/bind.h"
#include "common/gui/runtime.h"
#include "layout_names/MainWindow.h"

void BindCatalogueHandlers() {
  gui::Bind(main_window::kWindow, main_window::kRefreshButton, gui::Event::kClicked, OnRefreshListClicked);
  gui::BindEvent(main_window::kWindow, main_window::kImageList, gui::Event::kCellClicked,
                 [](const gui::EventArgs& args) { OnImageListButtonClicked(args.row, args.column); });
  gui::Bind(main_window::kWindow, main_window::kDownloadPollTimer, gui::Event::kTimerTick,
            OnDownloadPollTimer);
}
