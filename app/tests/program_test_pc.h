// The PC the program's shell tests run on: the fake download engine at C:\8888, a second fixed
// drive D: (so the hardware check passes), an administrator, a fresh headless run time. A test
// scripts what the user does with headless::At, then runs the whole program; the message loop
// returns once nothing is left to do.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "app/checks/check_line.h"
#include "app/main_window.h"
#include "app/program_entry.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/text/encoding.h"
#include "engine_binding/tests/fake_engine.h"
#include "layout_names/MainWindow.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_engine::Install();
    headless::Reset();
    sim::AddDrive('D', platform::DriveType::kFixed, 10 * 1048576);
  }
  void TearDown() override {
    headless::WaitForWorkers();
    gui::RunExitRoutines();
  }

  // Runs the program until nothing is left to do or it ends.
  static void RunProgram() {
    headless::RunProgramStep([] { ProgramEntry(); });
  }

  static std::int64_t MainInt(const char* control, gui::Prop prop) {
    return gui::ReadIntProperty(main_window::kWindow, control, prop);
  }
  // A caption as UTF-8, so that failures print readably.
  static std::string MainCaption(const char* control) {
    return GbkToUtf8(gui::ReadTextProperty(main_window::kWindow, control, gui::Prop::kCaption));
  }
};

// What one check line shows.
struct LineView {
  std::string caption;  // UTF-8
  std::int64_t color = 0;
  std::int64_t progress = 0;
  CheckStatus status = CheckStatus::kPending;
  bool operator==(const LineView&) const = default;
};

inline LineView ReadLine(const CheckLine& line) {
  std::string picture = gui::ReadTextProperty(main_window::kWindow, line.picture, gui::Prop::kPicture);
  LineView view{GbkToUtf8(gui::ReadTextProperty(main_window::kWindow, line.caption, gui::Prop::kCaption)),
                gui::ReadIntProperty(main_window::kWindow, line.caption, gui::Prop::kTextColor),
                gui::ReadIntProperty(main_window::kWindow, line.progress, gui::Prop::kProgress),
                CheckStatus::kPending};
  for (CheckStatus status : {CheckStatus::kRunning, CheckStatus::kFailed, CheckStatus::kPassed}) {
    if (picture == StatusPicture(status)) view.status = status;
  }
  EXPECT_TRUE(view.status != CheckStatus::kPending || picture == StatusPicture(CheckStatus::kPending))
      << line.picture << " shows no status picture";
  return view;
}

inline std::ostream& operator<<(std::ostream& out, const LineView& view) {
  static const char* names[] = {"pending", "running", "failed", "passed"};
  return out << "{\"" << view.caption << "\", color " << view.color << ", " << view.progress << ", "
             << names[static_cast<int>(view.status)] << "}";
}
