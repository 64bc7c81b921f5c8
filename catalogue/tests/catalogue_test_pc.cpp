/*
 * Builds the simulated PC that catalogue tests start from, and reads back what MainWindow shows.
 * SetUp installs fake_engine, resets the headless GUI, adds drive D with the data folder, fills
 * ProgramState, loads MainWindow, shows the image list page and binds the catalogue and deploy
 * handlers. TearDown undoes this. The free helpers turn list cells, the status label, the hint
 * label and simulated files into plain values, converting GBK text to UTF-8.
 */
#include "catalogue/tests/catalogue_test_pc.h"

#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "catalogue/catalogue_handlers.h"
#include "catalogue/image_list_columns.h"
#include "catalogue/image_list_rows.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/platform/drives.h"
#include "common/text/encoding.h"
#include "deploy/deploy_handlers.h"
#include "engine_binding/tests/fake_engine.h"
#include "layout_names/MainWindow.h"
#include "settings.h"

void CatalogueTest::SetUp() {
  fake_engine::Install();
  headless::Reset();
  // A 100 MiB fixed NTFS drive D, so that kDataDir can be created on it.
  sim::AddDrive('D', platform::DriveType::kFixed, 100 * 1024 * 1024, "NTFS", 0, 2);
  sim::PutFolder(kDataDir);
  InitGlobals();
  ProgramState& state = State();
  state.data_dir = kDataDir;
  state.site_url = kSiteUrl;
  state.product_name = Gbk("澜石一键重装系统");
  // InitGlobals must come first: State() and row_icons are only usable after it. The columns are
  // inserted and the page is shown before the handlers are bound.
  PrepareRowIcons(*state.row_icons);
  gui::LoadWindow(main_window::kWindow, gui::kModeless);
  InsertImageListColumns();
  ShowPage(main_window::kImageListPage);
  BindCatalogueHandlers();
  BindDeployHandlers();
}

void CatalogueTest::TearDown() {
  // Workers are waited for before the reset, so none is still running when FreeGlobals frees the
  // state.
  headless::WaitForWorkers();
  headless::Reset();
  FreeGlobals();
}

void CatalogueTest::SetProbeReply(int reply_ms) {
  sim::SetPingReply(settings::kProbeHost, reply_ms);
}

void CatalogueTest::ServeCatalogue(const std::string& body, std::int64_t delay_ms) {
  // body and delay_ms are captured by value, so the handler outlives this call. Each answer is a
  // 200 with no Content-Length.
  sim::SetHttpHandler([body, delay_ms](const sim::HttpRequestSeen&) {
    sim::HttpResponse response;
    response.raw_headers = "HTTP/1.1 200 OK\r\n\r\n";
    response.body = body;
    response.delay_ms = delay_ms;
    return response;
  });
}

int CatalogueTest::Requests() const {
  return static_cast<int>(sim::HttpRequests().size());
}

std::vector<std::string> ListRows() {
  std::vector<std::string> rows;
  const int count = gui::ListRowCount(main_window::kWindow, main_window::kImageList);
  // List rows are counted from 1 to count, inclusive.
  for (int row = 1; row <= count; ++row) {
    auto title = [row](int column) {
      return GbkToUtf8(headless::CellTitle(main_window::kWindow, main_window::kImageList, row, column));
    };
    auto extra = [row](int column) {
      return GbkToUtf8(headless::CellExtra(main_window::kWindow, main_window::kImageList, row, column));
    };
    // Column 1 gives its picture number. Columns 2 and 3 give their title and extra text, and
    // column 4 its title only, all joined with "|".
    rows.push_back(
        std::to_string(headless::CellPicture(main_window::kWindow, main_window::kImageList, row, 1)) + "|" +
        title(2) + "|" + extra(2) + "|" + title(3) + "|" + extra(3) + "|" + title(4));
  }
  return rows;
}

std::vector<std::string> ImageKeys() {
  return *State().image_keys.Read();
}

std::string ErrorLine() {
  return GbkToUtf8(
      gui::ReadTextProperty(main_window::kWindow, main_window::kListStatusLabel, gui::Prop::kCaption));
}

bool ScrollHintShown() {
  return gui::ReadIntProperty(main_window::kWindow, main_window::kScrollHintLabel, gui::Prop::kVisible) != 0;
}

std::string FileOnPc(const std::string& windows_path) {
  // Returning "<missing>" keeps an absent file distinct from an empty one.
  return sim::GetFile(windows_path).value_or("<missing>");
}
