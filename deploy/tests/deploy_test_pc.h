// The PC that deploy tests start from: Windows 7 (6.1) on C:, the first partition of disk 0,
// the data folder D:\dmrv on the second partition of the same disk, the program state of a
// reinstall of the image "win7", and the deploy's handlers bound in a fresh headless run time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class DeployTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// GetVersion values of the Windows versions the tests use (build 0).
inline constexpr unsigned kWindows2000 = 0x0005;
inline constexpr unsigned kWindowsXp = 0x0105;
inline constexpr unsigned kWindows2003 = 0x0205;
inline constexpr unsigned kWindowsVista = 0x0006;
inline constexpr unsigned kWindows7 = 0x0106;
inline constexpr unsigned kWindows8 = 0x0206;
inline constexpr unsigned kWindows81 = 0x0306;
inline constexpr unsigned kWindows10 = 0x000A;

// True when the PC shows no trace of a deploy: no file written, no program run, no restart.
bool NothingDeployed();

// The file's bytes, or "<missing>".
std::string FileOnPc(const std::string& windows_path);

// The bytes of a fixture file of deploy/tests/fixtures.
std::string FixtureBytes(std::string_view file_name);

// The texts of the message boxes shown so far, as UTF-8.
std::vector<std::string> MessageBoxTexts();
