/*
 * Implements the fixture and helpers shared by the user-data tests. SetUp resets the simulated PC
 * and the headless run time, adds a fixed D: drive, and sets up the program state with D:\dmrv as
 * its data folder before binding the handlers. TearDown waits for workers before resetting and
 * freeing. The helpers convert between the tests' UTF-8 paths and captions and the GBK that the
 * platform and GUI layers take.
 */
#include "userdata/tests/userdata_test_pc.h"

#include <memory>
#include <ostream>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/drives.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/system.h"
#include "common/text/encoding.h"
#include "userdata/backup_tree.h"
#include "userdata/userdata_handlers.h"

namespace {

// The pause after each file that the samples are timed against: the first sample is taken half a
// pause in, then one is taken each pause after that.
constexpr std::int64_t kPauseMs = 50;

}  // namespace

void UserDataTest::SetUp() {
  sim::ResetPc();
  headless::Reset();
  sim::AddDrive('D', platform::DriveType::kFixed, 100 * 1024 * 1024);
  InitGlobals();
  State().data_dir = "D:\\dmrv";
  BindUserDataHandlers();
}

void UserDataTest::TearDown() {
  // Waits first, so any worker thread has finished before the globals it uses are freed.
  headless::WaitForWorkers();
  headless::Reset();
  FreeGlobals();
}

std::string UserFolder(int category) {
  return GbkToUtf8(platform::GetSpecialFolder(category));
}

std::string TreeFolder(int category) {
  return GbkToUtf8(CategoryFolder("D:\\dmrv", category));
}

void Put(const std::string& path, const std::string& bytes) {
  sim::PutFile(Gbk(path), bytes);
}

std::string Get(const std::string& path) {
  // A missing file reads as "<missing>", so a failed comparison shows a visible value.
  return sim::GetFile(Gbk(path)).value_or("<missing>");
}

std::string Caption(const char* window, const char* control) {
  return GbkToUtf8(gui::ReadTextProperty(window, control, gui::Prop::kCaption));
}

std::int64_t IntOf(const char* window, const char* control, gui::Prop prop) {
  return gui::ReadIntProperty(window, control, prop);
}

// Categories are 1-based; at() throws for a category beyond the instance's boxes.
void Tick(const CopyInstance& instance, int category, bool ticked) {
  gui::WriteControlProperty(instance.window, instance.boxes.at(category - 1), gui::Prop::kChecked,
                            std::int64_t{ticked ? 1 : 0});
}

Displays DisplaysOf(const CopyInstance& instance) {
  return {Caption(instance.window, instance.status),
          IntOf(instance.window, instance.bar, gui::Prop::kProgress),
          Caption(instance.window, instance.percent)};
}

void PrintTo(const Displays& displays, std::ostream* out) {
  *out << "{" << displays.status << ", " << displays.bar << ", " << displays.percent << "}";
}

std::vector<Displays> RunWorkerOnWindowThread(const CopyInstance& instance, void (*worker)()) {
  auto seen = std::make_shared<std::vector<Displays>>();
  // Samples the displays in the middle of every pause, until the run is over.
  auto sample = std::make_shared<std::function<void()>>();
  *sample = [&instance, seen, weak = std::weak_ptr<std::function<void()>>(sample)] {
    // Stops rescheduling once the run is no longer marked as going on.
    if (!instance.running()) return;
    seen->push_back(DisplaysOf(instance));
    // The lambda holds itself only weakly, since a shared_ptr captured inside it would keep it
    // alive forever. Each sample schedules the next one a pause later, at 25, 75, 125 and so on
    // past the start.
    if (auto next = weak.lock()) headless::At(headless::Now() + kPauseMs, *next);
  };
  headless::At(headless::Now() + kPauseMs / 2, *sample);
  // Set before the worker runs, so the first sample sees a run going on, as a click on the start
  // control would leave it.
  instance.running().store(true);
  worker();
  return *seen;
}

std::vector<std::string> MessageBoxTexts() {
  std::vector<std::string> texts;
  for (const headless::ShownMessageBox& box : headless::MessageBoxes()) texts.push_back(GbkToUtf8(box.text));
  return texts;
}
