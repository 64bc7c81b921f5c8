/*
 * Drives the click on an image row's button through to the restart countdown, with the download
 * engine replaced by fake exports whose task query replays a script of Poll answers. Clicking
 * column 4 either finds the image file already in place, or creates and starts an engine task,
 * shows the download page and polls the task every 1000 ms, updating the percentage, bar and
 * labels. When the task completes, the engine writes the file, the poll stops, any sha256 given in
 * the catalogue is checked, and the countdown window opens. Errors, stops, stalls and a failed
 * digest show a message and return to the list. The script lives in a static deque that SetUp
 * clears, and SeeAt snapshots gather in seen_ so they can be checked once the click has returned.
 */
#include "catalogue/image_download.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>

#include "app/state/program_state.h"
#include "catalogue/download_watch.h"
#include "catalogue/image_catalogue.h"
#include "catalogue/image_list_rows.h"
#include "catalogue/tests/catalogue_test_pc.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/sha256.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "deploy/restart_countdown_window.h"
#include "engine_binding/engine_binding.h"
#include "engine_binding/task_info.h"
#include "engine_binding/tests/fake_engine.h"
#include "layout_names/MainWindow.h"
#include "layout_names/RestartCountdownWindow.h"

namespace {

// The task_status values the scripted query reports.
constexpr std::int32_t kStatusError = 1;
constexpr std::int32_t kStatusStopped = 2;
constexpr std::int32_t kStatusDownloading = 3;
constexpr std::int32_t kStatusComplete = 4;

// Where image b is downloaded to and looked for.
const std::string kImagePath = std::string(kDataDir) + "\\b.gho";
// What the scripted engine writes on completion; it is 17 bytes long, the size the digest script
// reports.
const std::string kImageBytes = "ghost image bytes";

// One scripted answer of the engine's task query.
struct Poll {
  std::int32_t status = kStatusDownloading;
  float progress = 0;  // 0 to 1
  std::int64_t total = 0;
  std::int64_t downloaded = 0;
  std::int32_t speed = 0;
  // Copied into error_code; a code with a name gives a named message, as 40 does in the end cases.
  std::int32_t error = 0;
};

// Static so that ScriptedQuery, a bare function handed to the engine, can read it; because it
// outlives each test, SetUp clears it.
std::deque<Poll>& Script() {
  static std::deque<Poll> script;
  return script;
}

// The engine's query: the next scripted answer (the last one repeats). The image file appears
// when the task completes, as the engine writes it.
std::int32_t LANSHI_ENGINE_CALL ScriptedQuery(std::int32_t /*handle*/, TaskInfo* info) {
  fake_engine::TheCalls().names.push_back("XL_QueryTaskInfoEx");
  // An empty script makes every query fail with 0, like an engine that no longer answers.
  if (Script().empty()) return 0;
  const Poll poll = Script().front();
  // The last answer stays at the front, so every later query gets it again.
  if (Script().size() > 1) Script().pop_front();
  // Fields a Poll does not set come back zero.
  std::memset(info, 0, sizeof(TaskInfo));
  info->task_status = poll.status;
  info->progress = poll.progress;
  info->total_size = poll.total;
  info->downloaded = poll.downloaded;
  info->speed = poll.speed;
  info->error_code = poll.error;
  if (poll.status == kStatusComplete) sim::PutFile(kImagePath, kImageBytes);
  return 1;
}

// A snapshot of the download page. period is the poll timer's period, 0 once the timer is stopped;
// countdown says whether the countdown window is loaded.
struct Seen {
  std::string percent;  // UTF-8
  std::int64_t bar = 0;
  std::int64_t period = 0;
  int busy = 0;
  bool countdown = false;
};

class ImageDownloadTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // Every fake export is kept except the task query, which is swapped for the scripted one.
    std::map<std::string, void*> exports = fake_engine::AllExports();
    exports["XL_QueryTaskInfoEx"] = reinterpret_cast<void*>(&ScriptedQuery);
    sim::RegisterLibrary(kEngineLibraryPath, exports);
    Script().clear();
    // Each test starts with a and b listed and b without a download address; a test that needs
    // more calls UseCatalogue again.
    UseCatalogue("");
  }

  // config.ini with the images a and b (b with its download address and the extra lines), shown
  // in the list.
  void UseCatalogue(const std::string& b_extra) {
    sim::PutFile(std::string(kDataDir) + "\\config.ini",
                 Gbk("[list]\r\nlist=a|b\r\n[a]\r\nname=A\r\n[b]\r\nname=系统 B\r\n") + b_extra);
    // With no probe reply the load is offline, so it builds the list from this config.ini alone.
    SetProbeReply(-1);
    LoadCatalogue();
  }

  // Notes what the page shows at_ms after now.
  void SeeAt(std::int64_t at_ms) {
    // Times are absolute on the headless clock, so at_ms is counted from the moment SeeAt is
    // called.
    headless::At(headless::Now() + at_ms, [this] {
      seen_.push_back(
          {GbkToUtf8(gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadPercentLabel,
                                           gui::Prop::kCaption)),
           gui::ReadIntProperty(main_window::kWindow, main_window::kDownloadBar, gui::Prop::kProgress),
           gui::ReadIntProperty(main_window::kWindow, main_window::kDownloadPollTimer,
                                gui::Prop::kTimerPeriod),
           State().busy_state.load(), gui::IsWindowLoaded(restart_countdown_window::kWindow)});
    });
  }

  // Clicks the button of row 2, closes the countdown window close_at_ms later if it opened,
  // and lets the time up to then pass.
  void ClickRowTwo(std::int64_t close_at_ms) {
    const std::int64_t close_at = headless::Now() + close_at_ms;
    // The click may itself run simulated time while it waits for the download, so the close is
    // scheduled before it.
    headless::At(close_at, [] {
      if (gui::IsWindowLoaded(restart_countdown_window::kWindow))
        gui::UnloadWindow(restart_countdown_window::kWindow);
    });
    // Row 2 is image b, and column 4 holds the button, the only column that acts.
    headless::ClickCell(main_window::kWindow, main_window::kImageList, 2, 4);
    // If the click returned early, as it does when the image is already there, the rest of the
    // time is run here.
    if (headless::Now() < close_at) headless::RunFor(close_at - headless::Now());
  }

  // Runs the action at_ms after now.
  static void After(std::int64_t at_ms, std::function<void()> action) {
    headless::At(headless::Now() + at_ms, std::move(action));
  }

  static int EngineCalls(const std::string& name) {
    int count = 0;
    // Counts the calls the fake engine recorded, including the queries ScriptedQuery records
    // itself.
    for (const std::string& called : fake_engine::TheCalls().names) count += called == name ? 1 : 0;
    return count;
  }

  static std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    // Message texts are held in GBK and converted here so they compare with UTF-8 literals.
    for (const auto& box : headless::MessageBoxes()) texts.push_back(GbkToUtf8(box.text));
    return texts;
  }

  std::vector<Seen> seen_;
};

TEST_F(ImageDownloadTest, DownloadsWithProgressThenOpensTheCountdown) {
  UseCatalogue("http=http://dl.example/b.gho\r\n");
  // 4000000000 bytes is 3.725 units of 1024^3, shown as 3.73GB. 0.375 shows as 37.50%, and 0.99996
  // shows as 100.00% at two decimals while the bar, in whole numbers, stays at 99.
  Script() = {{kStatusDownloading, 0.375f, 4000000000, 1500000000, 2 * 1024 * 1024},
              {kStatusDownloading, 0.99996f, 4000000000, 3999840000, 0},
              {kStatusDownloading, 0.99996f, 4000000000, 3999840000, 0},
              {kStatusComplete, 1.0f, 4000000000, 4000000000, 0}};
  // Polls fall at 1000, 2000, 3000 and 4000 ms. The first snapshot comes before any poll and the
  // last two come just after the completing one.
  for (std::int64_t at : {500, 1500, 2500, 3500, 4050, 4200}) SeeAt(at);
  After(500, [] {
    EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
              main_window::kDownloadPage);
    EXPECT_EQ(GbkToUtf8(gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadNameLabel,
                                              gui::Prop::kCaption)),
              "系统 B");
    EXPECT_EQ(
        gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadPathLabel, gui::Prop::kCaption),
        kImagePath);
    EXPECT_EQ(State().selected_key, "b");
  });
  After(1500, [] {
    EXPECT_EQ(GbkToUtf8(gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadSizeLabel,
                                              gui::Prop::kCaption)),
              "3.73GB");
    EXPECT_FALSE(
        gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadSpeedLabel, gui::Prop::kCaption)
            .empty());
    EXPECT_FALSE(
        gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadedLabel, gui::Prop::kCaption)
            .empty());
  });
  // The countdown window is closed at 5000 ms, after the four polls and the countdown that follows
  // them.
  ClickRowTwo(5000);

  ASSERT_EQ(seen_.size(), 6u);
  EXPECT_EQ(seen_[0].busy, kDownloading);
  EXPECT_EQ(seen_[0].period, 1000);
  EXPECT_EQ(seen_[1].percent, "37.50%");
  EXPECT_EQ(seen_[1].bar, 37);
  EXPECT_EQ(seen_[2].percent, "100.00%");
  EXPECT_EQ(seen_[2].bar, 99);
  EXPECT_EQ(seen_[2].period, 1000);
  EXPECT_EQ(seen_[3].period, 1000);
  EXPECT_FALSE(seen_[3].countdown);
  EXPECT_EQ(seen_[4].period, 0);  // "完成" at 4000 stops the poll
  EXPECT_EQ(seen_[5].busy, kIdle);
  // The busy state is back to idle by the time the countdown shows.
  EXPECT_TRUE(seen_[5].countdown);
  EXPECT_EQ(EngineCalls("XL_CreateTask"), 1);
  EXPECT_EQ(EngineCalls("XL_StartTask"), 1);
  // One query per poll, and the completing answer is the last one asked for.
  EXPECT_EQ(EngineCalls("XL_QueryTaskInfoEx"), 4);
  const std::vector<headless::ShownBalloon> balloons = headless::Balloons();
  ASSERT_EQ(balloons.size(), 1u);
  // The balloon sits at a fixed offset from the window's top-left corner.
  EXPECT_EQ(balloons[0].x, gui::ReadIntProperty(main_window::kWindow, "", gui::Prop::kLeft) + 835);
  EXPECT_EQ(balloons[0].y, gui::ReadIntProperty(main_window::kWindow, "", gui::Prop::kTop) + 25);
  EXPECT_EQ(GbkToUtf8(balloons[0].text),
            "   "
            "澜石一键重装系统\r\n\r\n接下来的过程无需您的干预\r\n下载完成后会自动重启和安装\r\n您可以点击最小"
            "化到后台运行");
}

TEST_F(ImageDownloadTest, ClicksOutsideTheButtonColumnDoNothing) {
  // Columns 1 to 3 of row 2 give no selection, no page change and no balloon.
  for (int column : {1, 2, 3}) headless::ClickCell(main_window::kWindow, main_window::kImageList, 2, column);
  EXPECT_EQ(State().selected_key, "");
  EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kImageListPage);
  EXPECT_TRUE(headless::Balloons().empty());
}

TEST_F(ImageDownloadTest, ExistingImageGoesStraightToTheCountdown) {
  sim::PutFile(kImagePath, kImageBytes);
  // Preset so the test can show that this path leaves the busy state as it found it.
  State().busy_state = kChecking;
  SeeAt(100);
  ClickRowTwo(200);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_TRUE(seen_[0].countdown);
  EXPECT_EQ(seen_[0].bar, 100);
  EXPECT_EQ(State().busy_state, kChecking);
  // An existing file skips the download: no task is created and the bar is full.
  EXPECT_EQ(EngineCalls("XL_CreateTask"), 0);
  // The balloon is shown on this path too.
  EXPECT_EQ(headless::Balloons().size(), 1u);
}

// Nothing is downloading afterwards: the branches and the list answer again.
TEST_F(ImageDownloadTest, MissingAddressIsReportedAndTheListIsOfferedAgain) {
  UseCatalogue("");
  // Row 1 is image a, which has no http line.
  headless::ClickCell(main_window::kWindow, main_window::kImageList, 1, 4);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"获取系统下载地址失败！重启软件重试！"}));
  EXPECT_EQ(GbkToUtf8(headless::MessageBoxes()[0].caption), "信息：");
  // Nothing is left downloading: the state is idle, the list page is shown, and neither a task nor
  // a countdown exists.
  EXPECT_EQ(State().busy_state, kIdle);
  EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kImageListPage);
  EXPECT_EQ(EngineCalls("XL_CreateTask"), 0);
  EXPECT_FALSE(gui::IsWindowLoaded(restart_countdown_window::kWindow));
}

TEST_F(ImageDownloadTest, EngineRefusalShowsTheSkinnedBox) {
  UseCatalogue("http=http://dl.example/b.gho\r\n");
  // Makes the fake engine's calls fail, so the task is refused.
  fake_engine::TheCalls().result = 0;
  headless::ClickCell(main_window::kWindow, main_window::kImageList, 2, 4);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_TRUE(headless::MessageBoxes()[0].skinned);
  EXPECT_EQ(GbkToUtf8(headless::MessageBoxes()[0].text), "失败。请关闭安全卫士重试");
  EXPECT_EQ(GbkToUtf8(headless::MessageBoxes()[0].caption), "告警 :");
  EXPECT_EQ(State().busy_state, kIdle);
  EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kImageListPage);
  // The poll timer is never started.
  EXPECT_EQ(
      gui::ReadIntProperty(main_window::kWindow, main_window::kDownloadPollTimer, gui::Prop::kTimerPeriod),
      0);
}

// already_there puts the image in place before the click. countdown says both whether the
// countdown opens and whether the file survives.
struct DigestCase {
  const char* name;
  bool already_there;
  std::string digest_line;
  bool countdown;
};

std::vector<DigestCase> DigestCases() {
  // The digest of the bytes the scripted engine writes.
  const std::string good = Sha256Hex(Sha256(kImageBytes));
  std::string bad = good;
  // Changes only the first hex digit, so bad is still a well-formed 64-digit value that does not
  // match.
  bad[0] = bad[0] == '0' ? '1' : '0';
  // Only a 64-digit hex value is compared, in either letter case; shorter, longer, non-hex or
  // placeholder values are ignored.
  return {
      {"existing, matching", true, "sha256=" + good + "\r\n", true},
      {"existing, matching in capitals", true, "sha256=" + ToUpperCase(good) + "\r\n", true},
      {"existing, mismatch", true, "sha256=" + bad + "\r\n", false},
      {"downloaded, matching", false, "sha256=" + good + "\r\n", true},
      {"downloaded, mismatch", false, "sha256=" + bad + "\r\n", false},
      // Values that are no digest are not checked against: the image stays.
      {"existing, placeholder text", true, "sha256=TODO\r\n", true},
      {"existing, dash", true, "sha256=-\r\n", true},
      {"downloaded, zero", false, "sha256=0\r\n", true},
      {"existing, 63 digits", true, "sha256=" + good.substr(1) + "\r\n", true},
      {"existing, 65 digits", true, "sha256=" + good + "0\r\n", true},
      {"existing, 64 letters beyond f", true, "sha256=" + std::string(64, 'g') + "\r\n", true},
  };
}

class ImageDigestTest : public ImageDownloadTest, public ::testing::WithParamInterface<DigestCase> {};

TEST_P(ImageDigestTest, IsCheckedBeforeTheCountdown) {
  const DigestCase& c = GetParam();
  UseCatalogue("http=http://dl.example/b.gho\r\n" + c.digest_line);
  if (c.already_there) sim::PutFile(kImagePath, kImageBytes);
  // A single completing answer of 17 bytes, the size of kImageBytes; it is not used when the image
  // is already there.
  Script() = {{kStatusComplete, 1.0f, 17, 17, 0}};
  // Taken after the first poll at 1000 ms, once the check is done.
  SeeAt(1200);
  ClickRowTwo(1300);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].countdown, c.countdown);
  // A mismatch deletes the file.
  EXPECT_EQ(sim::GetFile(kImagePath).has_value(), c.countdown);
  const std::vector<std::string> expected_boxes =
      c.countdown ? std::vector<std::string>{}
                  : std::vector<std::string>{"系统镜像校验失败，文件已删除！请重新下载。"};
  EXPECT_EQ(MessageTexts(), expected_boxes);
  if (!c.countdown) {
    EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
              main_window::kImageListPage);
  }
}

INSTANTIATE_TEST_SUITE_P(Digests, ImageDigestTest, ::testing::ValuesIn(DigestCases()), RowName());

// What a worker saw when it had its turn: at the window thread's first dispatch.
struct HashWatch {
  // Start values the test's expectations rule out, so a worker that never ran is caught.
  int busy = -1;
  std::string caption;  // UTF-8
  bool countdown = true;
};

HashWatch& Watch() {
  // Static so the worker thread and the test share it.
  static HashWatch watch;
  return watch;
}

// Runs on a worker thread and records the busy state, the percent caption and whether the
// countdown window is loaded, as it finds them.
void WatchTheCheck() {
  Watch() = {State().busy_state.load(),
             GbkToUtf8(gui::ReadTextProperty(main_window::kWindow, main_window::kDownloadPercentLabel,
                                             gui::Prop::kCaption)),
             gui::IsWindowLoaded(restart_countdown_window::kWindow)};
}

// The image is hashed in pieces with the window's messages dispatched between them: a worker
// waiting for a dispatch has its turn while the check runs, sees the page say so, and sees the
// branch buttons held off by the busy state.
TEST_F(ImageDownloadTest, HashingDispatchesMessagesAndShowsTheCheck) {
  // 3 MiB and 5 bytes, with its digest in the catalogue, so a full check runs.
  const std::string image(3 * 1024 * 1024 + 5, 'g');
  UseCatalogue("http=http://dl.example/b.gho\r\nsha256=" + Sha256Hex(Sha256(image)) + "\r\n");
  sim::PutFile(kImagePath, image);
  // Reset because Watch is static and keeps what a former test left in it.
  Watch() = {};
  gui::StartThread(WatchTheCheck);
  SeeAt(100);
  ClickRowTwo(200);
  EXPECT_EQ(Watch().busy, kChecking);
  EXPECT_EQ(Watch().caption, "正在校验…");
  EXPECT_FALSE(Watch().countdown);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_TRUE(seen_[0].countdown);
  EXPECT_EQ(seen_[0].percent, "");  // the countdown opens over the page as it was before the check
  // The check ends with the busy state idle again and the file kept.
  EXPECT_EQ(State().busy_state, kIdle);
  EXPECT_EQ(sim::GetFile(kImagePath), image);
}

struct ProgressCase {
  const char* name;
  float progress;  // as the engine reports it, 0 to 1
  // The caption the percent label must show and the value the bar must hold.
  const char* percent;
  std::int64_t bar;
};

class ProgressShownTest : public ImageDownloadTest, public ::testing::WithParamInterface<ProgressCase> {};

// Whatever the engine reports, the page shows a percentage from 0 to 100 and the bar follows it.
TEST_P(ProgressShownTest, HoldsThePercentToTheBarsRange) {
  UseCatalogue("http=http://dl.example/b.gho\r\n");
  // One downloading answer with the case's progress, then completion, so the snapshot at 1500 ms
  // sees the first poll's figures.
  Script() = {{kStatusDownloading, GetParam().progress, 100, 50, 10}, {kStatusComplete, 1.0f, 100, 100, 0}};
  SeeAt(1500);
  ClickRowTwo(2500);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].percent, GetParam().percent);
  EXPECT_EQ(seen_[0].bar, GetParam().bar);
}

// NaN and negative values show 0, huge and infinite ones show 100, and 0.5 is the plain case.
INSTANTIATE_TEST_SUITE_P(Progress, ProgressShownTest,
                         ::testing::Values(ProgressCase{"half", 0.5f, "50.00%", 50},
                                           ProgressCase{"not_a_number", NAN, "0.00%", 0},
                                           ProgressCase{"huge", 1e30f, "100.00%", 100},
                                           ProgressCase{"infinite", INFINITY, "100.00%", 100},
                                           ProgressCase{"negative", -0.5f, "0.00%", 0}),
                         RowName());

// Closing MainWindow while the download runs ends the program inside the wait: no busy-state
// change and no countdown afterwards.
TEST_F(ImageDownloadTest, ClosingTheWindowDuringTheWaitEndsTheProgram) {
  UseCatalogue("http=http://dl.example/b.gho\r\n");
  // The single answer repeats, so the download never ends on its own.
  Script() = {{kStatusDownloading, 0.5f, 100, 50, 10}};
  // The close is requested at 2500 ms, while the click is still waiting.
  After(2500, [] { headless::RequestClose(main_window::kWindow); });
  // finished tells whether the step returned; if it did, the window must already be gone.
  const bool finished = headless::RunProgramStep(
      [] { headless::ClickCell(main_window::kWindow, main_window::kImageList, 2, 4); });
  EXPECT_FALSE(finished && gui::IsWindowLoaded(main_window::kWindow));
  EXPECT_FALSE(gui::IsWindowLoaded(main_window::kWindow));
  // The busy state stays at downloading, because nothing after the wait runs.
  EXPECT_EQ(State().busy_state, kDownloading);
  EXPECT_FALSE(gui::IsWindowLoaded(restart_countdown_window::kWindow));
}

// Appended to every message for a download that ended without the image.
constexpr char kRetryText[] = "请检查网络后重新点击“安装此系统”，下载会从中断处继续。";

// A download that ends without the image, as the engine stand-in plays it.
struct EndCase {
  const char* name;
  std::vector<Poll> script;  // the last answer repeats; none: every query fails
  std::int64_t run_ms;       // how long the test lets the download run
  std::string message;
  int stops;  // XL_StopTask calls
};

class DownloadEndTest : public ImageDownloadTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DownloadEndTest, TellsTheUserAndLetsTheImageBeChosenAgain) {
  const EndCase& c = GetParam();
  UseCatalogue("http=http://dl.example/b.gho\r\n");
  // The case's script is copied into the shared deque.
  Script() = std::deque<Poll>(c.script.begin(), c.script.end());
  SeeAt(500);  // before the first poll
  ClickRowTwo(c.run_ms);
  ASSERT_EQ(seen_.size(), 1u);
  // At 500 ms the download page is polling.
  EXPECT_EQ(seen_[0].busy, kDownloading);
  EXPECT_EQ(seen_[0].period, 1000);
  // Exactly one message is shown, under the warning caption.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
  EXPECT_EQ(GbkToUtf8(headless::MessageBoxes()[0].caption), "告警 :");
  EXPECT_EQ(State().busy_state, kIdle);
  EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kImageListPage);
  EXPECT_EQ(
      gui::ReadIntProperty(main_window::kWindow, main_window::kDownloadPollTimer, gui::Prop::kTimerPeriod),
      0);
  EXPECT_FALSE(gui::IsWindowLoaded(restart_countdown_window::kWindow));
  // Only a stall stops the task; an engine error or stop needs no XL_StopTask call.
  EXPECT_EQ(EngineCalls("XL_StopTask"), c.stops);
  // The poll has stopped: no more queries.
  const int queries = EngineCalls("XL_QueryTaskInfoEx");
  headless::RunFor(5000);
  EXPECT_EQ(EngineCalls("XL_QueryTaskInfoEx"), queries);
}

// A quarter done with no change between polls; repeated, it makes a stall.
const Poll kQuarter = {kStatusDownloading, 0.25f, 1000, 250, 0};

// Code 40 has a name (a time-out) while 99 has none. One stall case repeats kQuarter and the other
// has every query fail, yet both end as a stall with one XL_StopTask. run_ms gives the stall cases
// kStallPolls polls and three seconds more.
INSTANTIATE_TEST_SUITE_P(
    Table, DownloadEndTest,
    ::testing::Values(EndCase{"EngineReportsAnError",
                              {kQuarter, {kStatusError, 0.25f, 1000, 250, 0, 40}},
                              4000,
                              std::string("系统下载失败（任务超时）！") + kRetryText,
                              0},
                      EndCase{"ErrorWithoutAName",
                              {{kStatusError, 0, 0, 0, 0, 99}},
                              3000,
                              std::string("系统下载失败（未知错误）！") + kRetryText,
                              0},
                      EndCase{"TaskStopped",
                              {kQuarter, {kStatusStopped, 0.25f, 1000, 250, 0}},
                              4000,
                              std::string("系统下载已停止！") + kRetryText,
                              0},
                      EndCase{"NoProgressForFiveMinutes",
                              {kQuarter},
                              (kStallPolls + 3) * 1000,
                              std::string("系统下载已有5分钟没有进展，已停止下载！") + kRetryText,
                              1},
                      EndCase{"EngineNoLongerAnswers",
                              {},
                              (kStallPolls + 3) * 1000,
                              std::string("系统下载已有5分钟没有进展，已停止下载！") + kRetryText,
                              1}),
    RowName());

TEST_F(ImageDownloadTest, SlowProgressIsNoStall) {
  UseCatalogue("http=http://dl.example/b.gho\r\n");
  std::deque<Poll> script;
  // Each poll adds 4000 bytes and 1e-6 of progress, which is 0.0001 of a percent. The counts move
  // even though the shown percentage hardly does, so twice kStallPolls polls must not count as a
  // stall.
  for (int i = 1; i <= 2 * kStallPolls; ++i)
    script.push_back({kStatusDownloading, i * 1e-6f, 4000000000, i * 4000, 2});
  script.push_back({kStatusComplete, 1.0f, 4000000000, 4000000000, 0});
  Script() = script;
  // Two seconds after the completing poll, which is poll number 2 * kStallPolls + 1.
  SeeAt((2 * kStallPolls + 3) * 1000);
  ClickRowTwo((2 * kStallPolls + 4) * 1000);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_TRUE(seen_[0].countdown);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(EngineCalls("XL_StopTask"), 0);
}

TEST_F(ImageDownloadTest, TheSameImageCanBeChosenAgainAfterAFailure) {
  UseCatalogue("http=http://dl.example/b.gho\r\n");
  // A first attempt that ends in the engine error.
  Script() = {kQuarter, {kStatusError, 0.25f, 1000, 250, 0, 40}};
  ClickRowTwo(4000);
  ASSERT_EQ(State().busy_state, kIdle);
  // The second attempt completes at its second poll.
  Script() = {{kStatusDownloading, 0.5f, 1000, 500, 0}, {kStatusComplete, 1.0f, 1000, 1000, 0}};
  SeeAt(3500);
  ClickRowTwo(4000);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_TRUE(seen_[0].countdown);
  EXPECT_EQ(seen_[0].busy, kIdle);
  // A new task is created for the retry.
  EXPECT_EQ(EngineCalls("XL_CreateTask"), 2);
  EXPECT_EQ(EngineCalls("XL_StartTask"), 2);
  // Only the first attempt's error message was shown.
  EXPECT_EQ(MessageTexts().size(), 1u);
}

}  // namespace
