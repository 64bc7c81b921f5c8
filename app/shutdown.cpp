#include "app/shutdown.h"

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/power.h"
#include "common/process_helpers.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"
#include "engine_binding/download_engine.h"
#include "layout_names/MainWindow.h"
#include "userdata/copy_in_hand.h"

namespace {

bool AskToClose(const char* question) {
  return ShowMessageBox(Gbk(question), kButtonsOkCancel, Gbk(kCloseQuestionCaption)) == kAnswerOk;
}

// The window takes no more input: the destroy steps dispatch events for a second.
void BeginEnding() {
  State().ending = true;
  WriteControlProperty(main_window::kWindow, "", Prop::kDisabled, std::int64_t{1});
}

}  // namespace

bool OnMainWindowCloseRequested() {
  // The program ends already, or the session ends for the restart a deploy asked for: nothing to
  // ask.
  if (State().ending || RestartUnderWay()) return true;
  if (State().busy_state == kDownloading) return AskToClose(kCloseWhileDownloadingText);
  if (!AskToClose(kCloseQuestionText)) return false;
  BeginEnding();
  OnMainWindowDestroyed();
  EndProgram(0);
}

void OnMainWindowDestroyed() {
  if (!GlobalsExist() || State().destroy_steps_started) return;
  ProgramState& state = State();
  state.destroy_steps_started = true;
  WaitForCopyInHand();
  // First, so that nothing queries the engine once it has been shut down.
  WriteControlProperty(main_window::kWindow, main_window::kDownloadPollTimer, Prop::kTimerPeriod,
                       kTimerStopped);
  RemoveTrayIcon(main_window::kWindow);
  state.engine->ForceStopTask(state.current_task);
  state.engine->UnInit();
  WaitPumpingMessages(1000);
  ProcessPendingEvents();
}

void OnTrayExitSelected() {
  WaitForCopyInHand();
  ProgramState& state = State();
  if (state.engine->StopTask(state.current_task) == 0) state.engine->ForceStopTask(state.current_task);
  state.engine->UnInit();
  TerminateProcessById(FindProcessIdByName(kEngineHostProcess));
  EndProgram(0);
}
