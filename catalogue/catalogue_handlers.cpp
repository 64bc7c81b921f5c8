#include "catalogue/catalogue_handlers.h"

#include "app/main_window.h"
#include "catalogue/image_catalogue.h"
#include "catalogue/image_download.h"
#include "catalogue/image_list_rows.h"
#include "common/gui/runtime.h"

void BindCatalogueHandlers() {
  BindEvent(kMainWindow, "按钮EX1", Event::kClicked, [](const EventArgs&) { OnRefreshListClicked(); });
  BindEvent(kMainWindow, kImageList, Event::kCellClicked,
            [](const EventArgs& args) { OnImageListButtonClicked(args.row, args.column); });
  BindEvent(kMainWindow, "时钟1", Event::kTimerTick, [](const EventArgs&) { OnDownloadPollTimer(); });
}
