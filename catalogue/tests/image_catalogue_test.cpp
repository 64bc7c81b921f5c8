/*
 * Drives the catalogue load against a simulated PC and server, then checks what it leaves behind:
 * the two files, the image keys, the list rows, the error line and the scroll hint. Each test
 * first sets how fast the network probe answers, what the server serves and which files a former
 * run left, and then calls LoadCatalogue. When online, one GET is made and its answer goes to
 * configbak.ini and, if it holds a list, on to config.ini. When offline, no request is made, and a
 * backup that holds a list is promoted instead. The last tests cover loads that overlap, whether
 * from a refresh click or from another thread.
 */
#include "catalogue/image_catalogue.h"

#include <gtest/gtest.h>

#include "app/state/program_state.h"
#include "catalogue/http_request.h"
#include "catalogue/image_list_rows.h"
#include "catalogue/tests/catalogue_test_pc.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "layout_names/MainWindow.h"

namespace {

using Strings = std::vector<std::string>;

// The former answer as saved on disk; config.ini below is the catalogue the list is built from.
const std::string kBackup = std::string(kDataDir) + "\\configbak.ini";
const std::string kConfig = std::string(kDataDir) + "\\config.ini";
// The text of the error line when no catalogue could be had.
const std::string kFailure = "获取系统列表失败！刷新或者重启软件重试！";

// Two images, a and b, in the encoding the files on the PC hold, with every field of each section
// filled.
const std::string kCatalogueAB =
    Gbk("[list]\r\nlist=a|b\r\n"
        "[a]\r\nname=Windows 7 旗舰版\r\nReference=纯净安装\r\nDate=2026-01-02\r\nVolume=3.9 GB\r\n"
        "http=http://dl.example/a.gho\r\n"
        "[b]\r\nname=Windows XP\r\nReference=经典\r\nDate=2025-12-01\r\nVolume=700 "
        "MB\r\nhttp=http://dl.example/b.gho\r\n");
// The rows kCatalogueAB gives, one per key in list order: a leading 1, then name, Reference, Date
// and Volume, then the button text.
const Strings kRowsAB = {"1|Windows 7 旗舰版|纯净安装|2026-01-02|3.9 GB|安装此系统",
                         "1|Windows XP|经典|2025-12-01|700 MB|安装此系统"};
// A one-image catalogue whose rows differ from kCatalogueAB, so a test sees at once which file the
// list came from.
const std::string kOtherCatalogue = "[list]\r\nlist=c\r\n[c]\r\nname=C\r\nhttp=http://dl.example/c.gho\r\n";

using CatalogueLoadTest = CatalogueTest;

TEST_F(CatalogueLoadTest, OnlineCatalogueIsStoredPromotedAndShown) {
  // A 20 ms probe reply counts as online.
  SetProbeReply(20);
  ServeCatalogue(kCatalogueAB);
  LoadCatalogue();
  EXPECT_EQ(FileOnPc(kBackup), kCatalogueAB);
  EXPECT_EQ(FileOnPc(kConfig), kCatalogueAB);
  EXPECT_EQ(ImageKeys(), (Strings{"a", "b"}));
  EXPECT_EQ(ListRows(), kRowsAB);
  EXPECT_EQ(ErrorLine(), "");
  EXPECT_TRUE(ScrollHintShown());
  // One load makes exactly one request.
  ASSERT_EQ(Requests(), 1);
  EXPECT_EQ(sim::HttpRequests()[0].host, "cat.example");
  EXPECT_EQ(sim::HttpRequests()[0].object, "/config.txt");
  EXPECT_EQ(sim::HttpRequests()[0].verb, "GET");
  // Eight 10 ms pauses per row.
  EXPECT_EQ(headless::Now(), 160);
}

// One offline start: the files a former run left (nullopt leaves the file absent), plus the keys
// and the config.ini the load must end with.
struct OfflineCase {
  const char* name;
  int reply_ms;  // -1 no reply; 0 a reply in no time, which counts as offline
  std::optional<std::string> backup, config;
  Strings keys;
  std::string config_after;
};

class OfflineCatalogueTest : public CatalogueTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineCatalogueTest, FallsBackOnTheFilesOfAFormerRun) {
  const OfflineCase& c = GetParam();
  SetProbeReply(c.reply_ms);
  // Served only so that a request, were one made, would be counted.
  ServeCatalogue(kOtherCatalogue);
  if (c.backup) sim::PutFile(kBackup, *c.backup);
  if (c.config) sim::PutFile(kConfig, *c.config);
  LoadCatalogue();
  EXPECT_EQ(Requests(), 0);
  // The backup is never rewritten offline; "<missing>" is what FileOnPc gives for an absent file.
  EXPECT_EQ(FileOnPc(kBackup), c.backup.value_or("<missing>"));
  EXPECT_EQ(FileOnPc(kConfig), c.config_after);
  EXPECT_EQ(ImageKeys(), c.keys);
  // Every case ends on the a and b rows, whichever file they came from.
  EXPECT_EQ(ListRows(), kRowsAB);
}

// In the first case a backup with a list replaces an older config.ini. In the others config.ini is
// kept, because the backup is absent or has no list, or because a zero reply time is treated like
// no reply.
INSTANTIATE_TEST_SUITE_P(
    Files, OfflineCatalogueTest,
    ::testing::Values(
        OfflineCase{
            "former answer promoted again", -1, kCatalogueAB, kOtherCatalogue, {"a", "b"}, kCatalogueAB},
        OfflineCase{"catalogue in use", -1, std::nullopt, kCatalogueAB, {"a", "b"}, kCatalogueAB},
        OfflineCase{"answer without a list", -1, "junk", kCatalogueAB, {"a", "b"}, kCatalogueAB},
        OfflineCase{"zero reply time is offline", 0, std::nullopt, kCatalogueAB, {"a", "b"}, kCatalogueAB}),
    RowName());

TEST_F(CatalogueLoadTest, FirstRunOfflineShowsTheErrorLine) {
  SetProbeReply(-1);
  LoadCatalogue();
  EXPECT_EQ(ErrorLine(), kFailure);
  EXPECT_FALSE(ScrollHintShown()) << "the error line takes the place of the hint it overlaps";
  EXPECT_TRUE(ListRows().empty());
  EXPECT_TRUE(ImageKeys().empty());
  // An offline load writes no backup, even when it has nothing to show.
  EXPECT_EQ(FileOnPc(kBackup), "<missing>");
}

// An online answer that carries no images: what the server sends, after how long, and what the
// backup must hold afterwards.
struct ListlessAnswerCase {
  const char* name;
  std::string body;
  std::int64_t delay_ms;
  std::string backup_after;
};

class ListlessAnswerTest : public CatalogueTest, public ::testing::WithParamInterface<ListlessAnswerCase> {};

TEST_P(ListlessAnswerTest, KeepsTheCatalogueInUse) {
  const ListlessAnswerCase& c = GetParam();
  SetProbeReply(20);
  ServeCatalogue(c.body, c.delay_ms);
  // Stale files from a former run; config.ini must survive the listless answer.
  sim::PutFile(kBackup, kOtherCatalogue);
  sim::PutFile(kConfig, kCatalogueAB);
  LoadCatalogue();
  // The answer is still saved as the backup, even when it is empty or is the time-out text.
  EXPECT_EQ(FileOnPc(kBackup), c.backup_after);
  EXPECT_EQ(FileOnPc(kConfig), kCatalogueAB);
  EXPECT_EQ(ListRows(), kRowsAB);
  headless::RunFor(5000);
}

// The time-out case answers only after 61 s, so the load gives up first and the backup gets
// HttpTimeOutText() rather than the catalogue.
INSTANTIATE_TEST_SUITE_P(
    Answers, ListlessAnswerTest,
    ::testing::Values(ListlessAnswerCase{"empty body", "", 0, ""},
                      ListlessAnswerCase{"no list value", "[list]\r\nlist=\r\n", 0, "[list]\r\nlist=\r\n"},
                      ListlessAnswerCase{"time-out", kCatalogueAB, 61000, HttpTimeOutText()}),
    RowName());

// With nothing served, the request fails but is still counted. The backup is overwritten with the
// empty answer, and config.ini keeps the list.
TEST_F(CatalogueLoadTest, FailedRequestLeavesAnEmptyAnswer) {
  SetProbeReply(20);
  sim::PutFile(kConfig, kCatalogueAB);
  sim::PutFile(kBackup, kOtherCatalogue);
  LoadCatalogue();  // no server answers
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(FileOnPc(kBackup), "");
  EXPECT_EQ(ListRows(), kRowsAB);
}

TEST_F(CatalogueLoadTest, FailedLoadAfterAGoodOneKeepsRowsAndKeys) {
  SetProbeReply(20);
  ServeCatalogue(kCatalogueAB);
  LoadCatalogue();
  // config.ini is emptied and the server answers nothing, so the second load finds no list
  // anywhere.
  sim::PutFile(kConfig, "");
  ServeCatalogue("");
  LoadCatalogue();
  EXPECT_EQ(ErrorLine(), kFailure);
  EXPECT_EQ(ImageKeys(), (Strings{"a", "b"}));
  // A failed load sets the error line but leaves the rows and keys of the earlier good load.
  EXPECT_EQ(ListRows(), kRowsAB);
}

// A later successful refresh does not clear the error line.
TEST_F(CatalogueLoadTest, GoodLoadAfterAFailedOneRefillsAndKeepsTheErrorLine) {
  SetProbeReply(-1);
  LoadCatalogue();
  SetProbeReply(20);
  ServeCatalogue(kCatalogueAB);
  headless::Click(main_window::kWindow, main_window::kRefreshButton);
  EXPECT_EQ(ListRows(), kRowsAB);
  EXPECT_EQ(ErrorLine(), kFailure);
}

// The list mixes empty pieces, path pieces, a space, a colon, a backslash, a 65- and a
// 64-character key, non-ASCII text and device names.
TEST_F(CatalogueLoadTest, EmptyPiecesAndUnsafeKeysGetNoRow) {
  SetProbeReply(20);
  const std::string long_key(65, 'k');
  const std::string sixty_four(64, 'k');
  const std::string address = "http=http://dl.example/image.gho\r\n";
  ServeCatalogue("[list]\r\nlist=a||../evil|..|.|b c|c:d|x\\y|" + long_key + "|" + sixty_four +
                 "|win-7_x64.v2|" + Gbk("系统") + "|nul.txt|COM1|\r\n[a]\r\nname=A\r\n" + address + "[" +
                 sixty_four + "]\r\n" + address + "[win-7_x64.v2]\r\n" + address);
  LoadCatalogue();
  // Only three keys come through, each with its own section; the empty pieces, the trailing one
  // included, give nothing.
  EXPECT_EQ(ImageKeys(), (Strings{"a", sixty_four, "win-7_x64.v2"}));
  ASSERT_EQ(ListRows().size(), 3u);
  // Fields a section lacks stay empty in its row.
  EXPECT_EQ(ListRows()[0], "1|A||||安装此系统");
}

// Rows never outnumber the keys, whatever a refresh in the middle of a load does; the refresh
// asked for during a load is made once that load ends.
TEST_F(CatalogueLoadTest, RefreshDuringALoadRunsAfterIt) {
  SetProbeReply(20);
  ServeCatalogue(kCatalogueAB);
  bool rows_without_keys = false;
  // Samples the row count every 5 ms up to 400 ms while rows are being added.
  for (std::int64_t at = 5; at < 400; at += 5) {
    headless::At(at, [&rows_without_keys] {
      const int rows = gui::ListRowCount(main_window::kWindow, main_window::kImageList);
      if (static_cast<std::size_t>(rows) > ImageKeys().size()) rows_without_keys = true;
    });
  }
  // At 30 ms the first load is still adding rows. The refresh it receives is put off, so the
  // request count is still one.
  headless::At(30, [this] {
    ServeCatalogue(kOtherCatalogue);
    headless::Click(main_window::kWindow, main_window::kRefreshButton);
    EXPECT_EQ(Requests(), 1);
  });
  LoadCatalogue();
  // The deferred refresh did run, and it replaced a and b with c.
  EXPECT_EQ(Requests(), 2);
  EXPECT_FALSE(rows_without_keys);
  EXPECT_EQ(ImageKeys(), (Strings{"c"}));
  EXPECT_EQ(ListRows(), (Strings{"1|C||||安装此系统"}));
}

// The pre-install backup loads the catalogue on its worker thread while the user presses
// refresh on the window thread: neither waits for the other; whichever asks while the other's
// load runs has its load made by that load once it ends, so both loads are made.
TEST_F(CatalogueLoadTest, LoadsFromBothThreadsAreSerialised) {
  SetProbeReply(20);
  ServeCatalogue(kCatalogueAB);
  gui::StartThread([] { LoadCatalogue(); });
  headless::Click(main_window::kWindow, main_window::kRefreshButton);
  // Waits for the worker, then runs 1000 ms more so the load handed on to the running one also
  // finishes.
  headless::WaitForWorkers();
  headless::RunFor(1000);
  // Both loads reached the server.
  EXPECT_EQ(Requests(), 2);
  EXPECT_EQ(ImageKeys(), (Strings{"a", "b"}));
  EXPECT_EQ(ListRows(), kRowsAB);
}

}  // namespace
