// The PC that user-data tests start from: the three user folders of the fresh simulated PC on
// C:, the data folder D:\dmrv, and the user-data handlers bound in a fresh headless run time.
// Paths given to the helpers are UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/gui/runtime.h"
#include "userdata/copy_instances.h"

class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The user folder of a category (1 to 3) and its folder in the backup tree, UTF-8, each ending
// in "\".
std::string UserFolder(int category);
std::string TreeFolder(int category);

// Writes a file (folders created) and reads one back ("<missing>" when there is none).
void Put(const std::string& path, const std::string& bytes = "x");
std::string Get(const std::string& path);

// A control's caption as UTF-8, and its integer properties.
std::string Caption(const char* window, const char* control);
std::int64_t IntOf(const char* window, const char* control, gui::Prop prop);

void Tick(const CopyInstance& instance, int category, bool ticked = true);

// What the displays of an instance show.
struct Displays {
  std::string status;
  std::int64_t bar = 0;
  std::string percent;
  bool operator==(const Displays&) const = default;
};
Displays DisplaysOf(const CopyInstance& instance);
void PrintTo(const Displays& displays, std::ostream* out);

// Runs the worker on the window thread, as a run started by its start control: each 50 ms
// pause after a file then takes virtual time, so headless::At can act mid-run. Returns the
// displays seen in the middle of each pause, in order.
std::vector<Displays> RunWorkerOnWindowThread(const CopyInstance& instance, void (*worker)());

// The texts of the message boxes shown so far, as UTF-8.
std::vector<std::string> MessageBoxTexts();
