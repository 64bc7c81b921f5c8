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
  return gui::ShowMessageBox(Gbk(question), gui::kButtonsOkCancel, Gbk(kCloseQuestionCaption)) ==
         gui::kAnswerOk;
}

// The window takes no more input: the destroy steps dispatch events for a second.
void BeginEnding() {
  State().ending = true;
  gui::WriteControlProperty(main_window::kWindow, "", gui::Prop::kDisabled, std::int64_t{1});
}

}  // namespace

bool OnMainWindowCloseRequested() {
  // The program ends already, or the session ends for the restart a deploy asked for: nothing to
  // ask.
  if (State().ending || platform::RestartUnderWay()) return true;
  if (State().busy_state == kDownloading) return AskToClose(kCloseWhileDownloadingText);
  if (!AskToClose(kCloseQuestionText)) return false;
  BeginEnding();
  OnMainWindowDestroyed();
  gui::EndProgram(0);
}

void OnMainWindowDestroyed() {
  if (!GlobalsExist() || State().destroy_steps_started) return;
  ProgramState& state = State();
  state.destroy_steps_started = true;
  WaitForCopyInHand();
  // First, so that nothing queries the engine once it has been shut down.
  gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadPollTimer, gui::Prop::kTimerPeriod,
                            gui::kTimerStopped);
  gui::RemoveTrayIcon(main_window::kWindow);
  state.engine->ForceStopTask(state.current_task);
  state.engine->UnInit();
  WaitPumpingMessages(1000);
  gui::ProcessPendingEvents();
}

void OnTrayExitSelected() {
  WaitForCopyInHand();
  ProgramState& state = State();
  if (state.engine->StopTask(state.current_task) == 0) state.engine->ForceStopTask(state.current_task);
  state.engine->UnInit();
  TerminateProcessById(FindProcessIdByName(kEngineHostProcess));
  gui::EndProgram(0);
}
