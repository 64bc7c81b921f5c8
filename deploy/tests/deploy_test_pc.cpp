/*
 * Fixture and helpers shared by the deploy tests. SetUp resets the simulated PC and the headless
 * GUI, adds drive D:, and initialises the globals with data folder D:\dmrv, the product name and
 * key win7 before binding the deploy handlers. TearDown resets the GUI and frees the globals. The
 * helpers read back what a deploy left: file contents, with "<missing>" for an absent file,
 * fixture bytes from disk, and message texts.
 */
#include "deploy/tests/deploy_test_pc.h"

#include <fstream>
#include <sstream>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/platform/drives.h"
#include "common/platform/sim/sim_pc.h"
#include "common/text/encoding.h"
#include "deploy/deploy_handlers.h"

// State fields are set after InitGlobals and the handlers are bound last, so each test starts from
// these defaults.
void DeployTest::SetUp() {
  sim::ResetPc();
  headless::Reset();
  sim::AddDrive('D', platform::DriveType::kFixed, 100 * 1024 * 1024, "NTFS", 0, 2);
  InitGlobals();
  State().data_dir = "D:\\dmrv";
  State().product_name = Gbk("澜石一键重装系统");
  State().selected_key = "win7";
  BindDeployHandlers();
}

void DeployTest::TearDown() {
  headless::Reset();
  FreeGlobals();
}

// Nothing deployed means no file writes, no program runs and no restart request.
bool NothingDeployed() {
  return sim::FileWrites().empty() && sim::ProgramRuns().empty() && sim::RestartRequests() == 0;
}

std::string FileOnPc(const std::string& windows_path) {
  return sim::GetFile(windows_path).value_or("<missing>");
}

// Reads the named file from the fixtures folder in binary mode, so the bytes compare exactly with
// what the deploy wrote.
std::string FixtureBytes(std::string_view file_name) {
  std::ifstream file(std::string(LANSHI_DEPLOY_FIXTURES) + "/" + std::string(file_name), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> MessageBoxTexts() {
  std::vector<std::string> texts;
  // Box texts are converted from GBK to UTF-8 so that they compare with the tests' UTF-8 literals.
  for (const headless::ShownMessageBox& box : headless::MessageBoxes()) texts.push_back(GbkToUtf8(box.text));
  return texts;
}
