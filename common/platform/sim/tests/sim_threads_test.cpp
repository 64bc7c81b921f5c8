#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/platform/sim/sim_pc.h"

namespace {

// Workers and the window thread call the platform at the same time; each call is whole, so
// read-modify-write calls such as INI writes lose nothing.
TEST(SimThreads, ConcurrentCallsLoseNothing) {
  sim::ResetPc();
  constexpr int kThreads = 4;
  constexpr int kCalls = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kCalls; ++i) {
        const std::string name = std::to_string(t) + "_" + std::to_string(i);
        platform::WriteIniValue("C:\\shared.ini", "s", "k" + name, name);
        platform::FileWriteBytes("C:\\f" + name, name);
        platform::FindSearch search;
        platform::FindFiles("C:\\*.*", platform::kNoMask, platform::kFilesOnly, search);
        platform::CloseFind(search);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kCalls; ++i) {
      const std::string name = std::to_string(t) + "_" + std::to_string(i);
      EXPECT_EQ(platform::ReadIniValue("C:\\shared.ini", "s", "k" + name), name);
      EXPECT_EQ(platform::FileReadBytes("C:\\f" + name), name);
    }
  }
}

}  // namespace
