/*
 * Runs eight paced steps on a check line, each with a 200 ms pumped wait and its own caption. Only
 * step 5 and step 8 can fail, and step 5 also stores the current fixed-drive list in the program
 * state. A failure shows its text and sets the busy state back to idle. A pass hands control to
 * the member's next check. The two entry points differ only in the line, the information thread
 * and the next check.
 */
#include "app/checks/hardware_check.h"

#include <string>
#include <utility>
#include <vector>

#include "app/checks/check_pages.h"
#include "app/checks/component_check.h"
#include "app/checks/software_check.h"
#include "app/state/program_state.h"
#include "app/system_info_labels.h"
#include "common/gui/runtime.h"
#include "common/platform/drives.h"
#include "common/platform/system.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"

namespace {

constexpr int kHardwareSteps = 8;
constexpr int kDiskStep = 5;
constexpr int kAdminStep = 8;

// The drive letters A to Z whose drive type is a fixed disk, as "X:" names in letter order.
std::vector<std::string> FixedDriveNames() {
  std::vector<std::string> names;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string name = std::string(1, letter) + ":";
    // The drive-type query gets the root path "X:\", but the stored name has no backslash.
    if (platform::GetDriveTypeOf(name + "\\") == platform::DriveType::kFixed) names.push_back(name);
  }
  return names;
}

// The failure text of the step, or nothing when the step passes.
const char* StepFailure(int step) {
  if (step == kDiskStep) {
    std::vector<std::string> drives = FixedDriveNames();
    // The count is taken before the move, because drives is not read after it. For example, with
    // C: and D: fixed, single is false and the step passes.
    const bool single = drives.size() == 1;
    State().fixed_drives.Replace(std::move(drives));
    if (single) return kSinglePartitionText;
  }
  if (step == kAdminStep && !platform::IsUserAdmin()) return kNoAdminText;
  return nullptr;
}

}  // namespace

void RunHardwareCheck(const HardwareCheckMember& member) {
  State().busy_state = kChecking;
  ShowStatus(member.line, CheckStatus::kRunning);
  // The information thread starts before the first step, so it runs alongside the paced steps.
  gui::StartThread(member.info_thread);
  for (int step = 1; step <= kHardwareSteps; ++step) {
    WaitPumpingMessages(200);
    SetCaption(member.line, Gbk(kHardwareCheckCaptions[step - 1]));
    if (const char* failure = StepFailure(step)) {
      ShowFailure(member.line, Gbk(failure));
      State().busy_state = kIdle;
      return;
    }
    // The value is truncated: step 1 gives 12 (from 12.5), step 4 gives 50 and step 8 gives 100.
    SetProgress(member.line, static_cast<int>(step * 12.5));
  }
  ShowPassed(member.line, Gbk(kHardwarePassedText));
  member.next_check();
}

void RunReinstallHardwareCheck() {
  RunHardwareCheck({kReinstallHardwareLine, ReinstallSystemInfoThread, RunComponentCheck});
}

void RunToolsHardwareCheck() {
  RunHardwareCheck({kToolsHardwareLine, ToolsSystemInfoThread, RunToolsSoftwareCheck});
}
