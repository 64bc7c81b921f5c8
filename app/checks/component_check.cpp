/*
 * Checks the engine files in list order and stops at the first one that is missing. A missing file
 * shows a failure caption and sets the busy state back to idle. Each file that is found puts its
 * name in the caption and moves the bar forward in paced steps. After the last file the line
 * passes and the network check runs in the same call.
 */
#include "app/checks/component_check.h"

#include <string>

#include "app/checks/check_pages.h"
#include "app/checks/network_check.h"
#include "app/state/program_state.h"
#include "common/platform/files.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"
#include "engine_binding/engine_files.h"

namespace {

constexpr int kBarStepsPerFile = 8;

}  // namespace

void RunComponentCheck() {
  const CheckLine& line = kComponentLine;
  ShowStatus(line, CheckStatus::kRunning);
  WaitPumpingMessages(100);
  const int count = static_cast<int>(kEngineFiles.size());
  for (int n = 1; n <= count; ++n) {
    const EngineFile& file = kEngineFiles[n - 1];
    const std::string name(file.name);
    // Files in a folder that is not ours count as missing.
    if (!EngineFolderIsOurs() || !platform::FileExists(std::string(file.folder) + name)) {
      ShowFailure(line, Gbk(kComponentMissingPrefix) + name + Gbk(kComponentMissingSuffix));
      State().busy_state = kIdle;
      return;
    }
    SetCaption(line, Gbk(kComponentFoundPrefix) + name);
    // The same bar position is written kBarStepsPerFile times, each after a 25 ms pumped wait, so
    // each file takes about 200 ms.
    for (int i = 0; i < kBarStepsPerFile; ++i) {
      WaitPumpingMessages(25);
      // Integer division: with twelve files, file 1 gives 8, file 6 gives 50 and file 12 gives
      // 100.
      SetProgress(line, n * 100 / count);
    }
  }
  ShowPassed(line, Gbk(kComponentPassedText));
  RunNetworkCheck();
}
