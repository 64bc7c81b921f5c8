// The PC that catalogue tests start from: the data folder D:\dmrv, the site and the probe host
// answering as the test scripts them, MainWindow loaded with its image list columns, the engine
// stand-in at the engine library path, and the catalogue's and the deploy's handlers bound.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/sim/sim_pc.h"

inline constexpr char kDataDir[] = "D:\\dmrv";
inline constexpr char kSiteUrl[] = "http://cat.example/";

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The probe host answers after reply_ms (-1: no reply; no call: the name does not resolve).
  static void SetProbeReply(int reply_ms);
  // The site answers every request with this body after delay_ms of virtual time.
  void ServeCatalogue(const std::string& body, std::int64_t delay_ms = 0);

  int Requests() const;
};

// What the image list shows, row by row: key-independent cell texts, "|"-joined.
std::vector<std::string> ListRows();
// image_keys as it stands.
std::vector<std::string> ImageKeys();
// The error line of page 4, as UTF-8.
std::string ErrorLine();
// Whether the hint under the list, on the error line's place, is shown.
bool ScrollHintShown();
// The file's bytes, or "<missing>".
std::string FileOnPc(const std::string& windows_path);
