#include "app/shutdown.h"

#include "app/main_window.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/process_helpers.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"
#include "engine/download_engine.h"
#include "userdata/copy_in_hand.h"

namespace {

// Set once the destroy steps have started in this run (a second close request can arrive during
// their pause).
bool destroy_steps_started = false;

bool AskToClose(const char* question) {
  return ShowMessageBox(Gbk(question), kButtonsOkCancel, Gbk(kCloseQuestionCaption)) == kAnswerOk;
}

}  // namespace

bool OnMainWindowCloseRequested() {
  if (State().busy_state == kDownloading) return AskToClose(kCloseWhileDownloadingText);
  if (!AskToClose(kCloseQuestionText)) return false;
  OnMainWindowDestroyed();
  EndProgram(0);
}

void OnMainWindowDestroyed() {
  if (!GlobalsExist() || destroy_steps_started) return;
  destroy_steps_started = true;
  WaitForCopyInHand();
  ProgramState& state = State();
  RemoveTrayIcon(kMainWindow);
  state.engine->ForceStopTask(state.current_task);
  state.engine->UnInit();
  WaitPumpingMessages(1000);
  ProcessPendingEvents();
}

void ArmShutdownSteps() {
  destroy_steps_started = false;
}

void OnTrayExitSelected() {
  WaitForCopyInHand();
  ProgramState& state = State();
  if (state.engine->StopTask(state.current_task) == 0) state.engine->ForceStopTask(state.current_task);
  state.engine->UnInit();
  TerminateProcessById(FindProcessIdByName(kEngineHostProcess));
  EndProgram(0);
}
