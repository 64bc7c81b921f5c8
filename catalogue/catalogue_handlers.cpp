#include "catalogue/catalogue_handlers.h"

#include "catalogue/image_catalogue.h"
#include "catalogue/image_download.h"
#include "common/gui/bind.h"
#include "common/gui/runtime.h"
#include "layout_names/MainWindow.h"

void BindCatalogueHandlers() {
  Bind(main_window::kWindow, main_window::kRefreshButton, Event::kClicked, OnRefreshListClicked);
  BindEvent(main_window::kWindow, main_window::kImageList, Event::kCellClicked,
            [](const EventArgs& args) { OnImageListButtonClicked(args.row, args.column); });
  Bind(main_window::kWindow, main_window::kDownloadPollTimer, Event::kTimerTick, OnDownloadPollTimer);
}
