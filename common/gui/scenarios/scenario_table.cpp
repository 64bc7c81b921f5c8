#include "common/gui/scenarios/scenario_table.h"

#include <memory>
#include <string>

#include "common/gui/runtime.h"
#include "common/gui/scenarios/trace.h"
#include "common/wait_pumping.h"

namespace {

using scenario::Handler;
using scenario::Log;
using scenario::LogWorker;

constexpr char kMain[] = "TestMain";
constexpr char kDialog[] = "TestDialog";

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

void SetTickerPeriod(std::int64_t period_ms) {
  gui::WriteControlProperty(kMain, "Ticker", gui::Prop::kTimerPeriod, period_ms);
}

std::string MainDisabled() {
  return "main disabled " + Number(gui::ReadIntProperty(kMain, "", gui::Prop::kDisabled));
}

void On(const char* window, const char* control, gui::Event event, std::function<void()> handler) {
  gui::BindEvent(window, control, event,
                 [handler = std::move(handler)](const gui::EventArgs&) { handler(); });
}

void RunProgram() {
  gui::LoadStartupWindow(kMain);
  gui::RunMessageLoop();
}

// A close request that refuses the first `refusals` times and logs each question.
void CountedCloseRequest(const char* window, int refusals) {
  auto asked = std::make_shared<int>(0);
  gui::BindCloseRequest(window, [window, asked, refusals] {
    Log(std::string(window) + " close asked " + Number(++*asked));
    return *asked > refusals;
  });
}

void CloseMainAt(UserScript& script, std::int64_t ms) {
  script.At(ms, [&script] { script.AltF4(kMain); });
}

// A box keeps dispatching timers and tray events while it waits for the user. The click handler
// counts what ran while it waited in the box rather than logging each tick: Wine under Xvfb may
// hold the window thread for a second or more while it maps the box, and the ticks that fall due
// meanwhile are merged, so only "some ticks and the tray event ran inside" is the same everywhere.
void BoxDispatchesTicksAndTray(UserScript& script) {
  auto ticks = std::make_shared<int>(0);
  auto trays = std::make_shared<int>(0);
  On(kMain, "", gui::Event::kCreated, [] {
    gui::SetTrayIcon(kMain, "icon", "tip");
    SetTickerPeriod(200);
  });
  On(kMain, "Ticker", gui::Event::kTimerTick, [ticks] { ++*ticks; });
  gui::BindEvent(kMain, "", gui::Event::kTray,
                 [trays](const gui::EventArgs& args) { *trays += args.code == 1; });
  On(kMain, "Go", gui::Event::kClicked, [ticks, trays] {
    Handler handler("click Go");
    *ticks = 0;
    *trays = 0;
    const int answer = gui::ShowMessageBox("question", gui::kButtonsOkCancel, "box");
    const bool ticked = *ticks >= 2;
    const bool tray = *trays == 1;
    Log("box answered " + Number(answer) + ", ticks inside " + Number(ticked) + ", tray inside " +
        Number(tray) + ", " + MainDisabled());
    SetTickerPeriod(gui::kTimerStopped);
  });
  script.AnswerBoxAfter(1100, gui::kAnswerCancel);
  script.At(50, [&script] { script.Click(kMain, "Go"); });
  script.At(500, [&script] { script.Tray(kMain, 1); });
  CloseMainAt(script, 5000);  // late, as the box may be answered seconds late under Wine
  RunProgram();
}

// A tick handler that shows a box is entered again by a tick that falls due meanwhile. The
// entered handler stops the timer, so the trace does not hang on how many ticks Wine merges while
// it maps the box.
void TickHandlerBoxReentersIt(UserScript& script) {
  On(kMain, "", gui::Event::kCreated, [] { SetTickerPeriod(200); });
  auto ticks = std::make_shared<int>(0);
  On(kMain, "Ticker", gui::Event::kTimerTick, [ticks] {
    Handler handler("tick " + Number(++*ticks));
    if (*ticks != 1) {
      SetTickerPeriod(gui::kTimerStopped);
      return;
    }
    const int answer = gui::ShowSkinMessageBox("ticked", gui::kButtonsOk, "box");
    Log("box answered " + Number(answer));
  });
  script.AnswerBoxAfter(500, gui::kAnswerOk);
  CloseMainAt(script, 5000);  // late, as the box may be answered seconds late under Wine
  RunProgram();
}

// A skinned box shown while one is up: each shows its own text and gets its own answer, and the
// main window takes input again only when the last one has closed.
void NestedSkinnedBoxes(UserScript& script) {
  On(kMain, "Go", gui::Event::kClicked, [] {
    Handler handler("click Go");
    SetTickerPeriod(200);
    const int answer = gui::ShowSkinMessageBox("first", gui::kButtonsOkCancel, "box");
    Log("first answered " + Number(answer) + ", " + MainDisabled());
  });
  On(kMain, "Ticker", gui::Event::kTimerTick, [] {
    SetTickerPeriod(gui::kTimerStopped);
    Handler handler("tick");
    const int answer = gui::ShowSkinMessageBox("second", gui::kButtonsOkCancel, "box");
    Log("second answered " + Number(answer) + ", " + MainDisabled());
  });
  script.AnswerBoxAfter(600, gui::kAnswerCancel);
  script.AnswerBoxAfter(100, gui::kAnswerOk);
  script.At(50, [&script] { script.Click(kMain, "Go"); });
  script.At(500, [] { Log("at 500 " + MainDisabled()); });
  // Late, so that a window manager's slow unmapping of a box (seconds under Wine) still ends first.
  CloseMainAt(script, 5000);
  RunProgram();
}

void PacedWorker() {
  for (int step = 1; step <= 10; ++step) {
    const std::int64_t checked = gui::ReadIntProperty(kMain, "Option", gui::Prop::kChecked);
    LogWorker("step " + Number(step) + " sees " + Number(checked));
    if (checked == 0) break;
    WaitPumpingMessages(200);
  }
  gui::UnloadWindow(kDialog);
  LogWorker("unload returned");
  LogWorker("dialog loaded " + Number(gui::IsWindowLoaded(kDialog) ? 1 : 0));
}

// A paced worker interleaves with the user; its UnloadWindow has run the destroyed event when it
// returns.
void PacedWorkerSeesTheBoxCleared(UserScript& script) {
  On(kMain, "", gui::Event::kCreated, [] {
    gui::LoadWindow(kDialog, gui::kModeless);
    gui::StartThread(PacedWorker);
  });
  On(kMain, "Option", gui::Event::kClicked, [] { Log("click Option"); });
  On(kDialog, "", gui::Event::kDestroyed, [] { Log("dialog destroyed"); });
  script.At(500, [&script] { script.Click(kMain, "Option"); });
  CloseMainAt(script, 5000);
  RunProgram();
}

void WritingWorker() {
  WaitPumpingMessages(200);
  gui::WriteControlProperty(kMain, "Status", gui::Prop::kCaption, std::string("worker"));
  LogWorker("wrote");
}

// A worker's write waits while the window thread is busy without dispatching.
void WorkerWriteWaitsForABusyWindowThread(UserScript& script) {
  On(kMain, "", gui::Event::kCreated, [] {
    gui::WriteControlProperty(kMain, "Status", gui::Prop::kCaption, std::string("ready"));
    gui::StartThread(WritingWorker);
  });
  On(kMain, "Go", gui::Event::kClicked, [&script] {
    Handler handler("click Go");
    script.Busy(500);
    Log("status " + gui::ReadTextProperty(kMain, "Status", gui::Prop::kCaption));
  });
  script.At(100, [&script] { script.Click(kMain, "Go"); });
  CloseMainAt(script, 900);
  RunProgram();
}

// While its destroyed event runs (with its shutdown pause) a window takes no clicks and no
// close requests, so its shutdown steps run once.
void DestroyedEventTakesNoInput(UserScript& script) {
  CountedCloseRequest(kMain, 0);
  On(kMain, "", gui::Event::kDestroyed, [] {
    Handler handler("destroyed");
    WaitPumpingMessages(1000);
    Log("shutdown steps done");
  });
  On(kMain, "Go", gui::Event::kClicked, [] { Log("click Go"); });
  gui::BindEvent(kMain, "Frame", gui::Event::kCaptionButton,
                 [](const gui::EventArgs& args) { Log("caption button " + Number(args.code)); });
  CloseMainAt(script, 100);
  script.At(300, [&script] { script.Click(kMain, "Go"); });
  CloseMainAt(script, 500);
  script.At(700, [&script] { script.PressCloseButton(kMain); });
  RunProgram();
}

// Closing the owner under a modal window ends the program; the handler after LoadWindow does
// not run on.
void OwnerClosesUnderAModalWindow(UserScript& script) {
  On(kMain, "Go", gui::Event::kClicked, [&script] {
    Handler handler("click Go");
    gui::LoadWindow(kDialog, gui::kModal);
    Log("after LoadWindow");
    script.WriteMarker();
  });
  On(kDialog, "", gui::Event::kCreated, [] { Log("dialog created"); });
  On(kDialog, "", gui::Event::kDestroyed, [] { Log("dialog destroyed"); });
  On(kMain, "", gui::Event::kDestroyed, [] { Log("main destroyed"); });
  script.At(50, [&script] { script.Click(kMain, "Go"); });
  script.At(300, [] {
    Log("unload main");
    gui::UnloadWindow(kMain);
  });
  RunProgram();
}

// Closing the start window inside a pause ends the program; the paused handler does not resume.
void StartWindowClosedInAPause(UserScript& script) {
  CountedCloseRequest(kMain, 0);
  On(kMain, "", gui::Event::kDestroyed, [] { Log("main destroyed"); });
  On(kMain, "Go", gui::Event::kClicked, [&script] {
    Handler handler("click Go");
    WaitPumpingMessages(1000);
    Log("after pause");
    script.WriteMarker();
  });
  script.At(50, [&script] { script.Click(kMain, "Go"); });
  CloseMainAt(script, 300);
  RunProgram();
}

void EndingWorker() {
  WaitPumpingMessages(300);
  LogWorker("ending the program");
  gui::EndProgram(3);
}

// A worker that ends the program ends it for every thread.
void WorkerEndsTheProgram(UserScript& script) {
  On(kMain, "", gui::Event::kCreated, [] { gui::StartThread(EndingWorker); });
  On(kMain, "Go", gui::Event::kClicked, [&script] {
    Handler handler("click Go");
    WaitPumpingMessages(1000);
    Log("after pause");
    script.WriteMarker();
  });
  script.At(50, [&script] { script.Click(kMain, "Go"); });
  RunProgram();
}

// At session end only the start window is asked; when the session ends its destroyed steps run
// once and the program ends.
void SessionEnd(UserScript& script) {
  On(kMain, "", gui::Event::kCreated, [] { gui::LoadWindow(kDialog, gui::kModeless); });
  CountedCloseRequest(kMain, 1);
  CountedCloseRequest(kDialog, 0);
  On(kMain, "", gui::Event::kDestroyed, [] { Log("main destroyed"); });
  On(kDialog, "", gui::Event::kDestroyed, [] { Log("dialog destroyed"); });
  script.At(100, [&script] {
    script.EndSession();
    Log("session goes on");
  });
  script.At(300, [&script] {
    script.EndSession();
    Log("after session end");
    script.WriteMarker();
  });
  RunProgram();
}

// Ticks that fall due while the window thread is busy come as one; the timer keeps its beat.
void TicksMergeWhileBusy(UserScript& script) {
  On(kMain, "", gui::Event::kCreated, [] { SetTickerPeriod(200); });
  On(kMain, "Ticker", gui::Event::kTimerTick, [] { Log("tick"); });
  On(kMain, "Go", gui::Event::kClicked, [&script] {
    Handler handler("click Go");
    script.Busy(600);
    Log("busy done");
  });
  script.At(50, [&script] { script.Click(kMain, "Go"); });
  script.At(1100, [&script] {
    SetTickerPeriod(gui::kTimerStopped);
    script.AltF4(kMain);
  });
  RunProgram();
}

// A click on a window blocked by a modal window is refused; showing an open modal window again
// waits for it to close, and the owner takes input once it has.
void SecondShowingOfAnOpenWindowNests(UserScript& script) {
  On(kMain, "", gui::Event::kCreated, [] { gui::SetTrayIcon(kMain, "icon", "tip"); });
  On(kMain, "Go", gui::Event::kClicked, [] {
    Handler handler("click Go");
    gui::LoadWindow(kDialog, gui::kModal);
    Log("first showing returned, " + MainDisabled());
  });
  On(kMain, "", gui::Event::kTray, [] {
    Handler handler("tray");
    gui::LoadWindow(kDialog, gui::kModal);
    Log("second showing returned");
  });
  On(kDialog, "", gui::Event::kCreated, [] { Log("dialog created"); });
  On(kDialog, "Ok", gui::Event::kClicked, [] {
    Handler handler("click Ok");
    gui::UnloadWindow(kDialog);
  });
  On(kDialog, "", gui::Event::kDestroyed, [] { Log("dialog destroyed"); });
  script.At(50, [&script] { script.Click(kMain, "Go"); });
  script.At(200, [&script] {
    Log(std::string("click on main ") + (script.Click(kMain, "Go") ? "taken" : "refused"));
  });
  script.At(300, [&script] { script.Tray(kMain, 2); });
  script.At(500, [&script] { script.Click(kDialog, "Ok"); });
  CloseMainAt(script, 800);
  RunProgram();
}

// The skin frame's close button raises the close request.
void CloseButtonAsksToClose(UserScript& script) {
  CountedCloseRequest(kMain, 1);
  gui::BindEvent(kMain, "Frame", gui::Event::kCaptionButton,
                 [](const gui::EventArgs& args) { Log("caption button " + Number(args.code)); });
  script.At(100, [&script] { script.PressCloseButton(kMain); });
  script.At(300, [&script] { script.PressCloseButton(kMain); });
  RunProgram();
}

}  // namespace

void LogExitRoutines() {
  scenario::LogEnd("exit routines");
}

void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

const std::vector<Scenario>& Scenarios() {
  static const auto& table = *new std::vector<Scenario>{
      {"BoxDispatchesTicksAndTray",
       BoxDispatchesTicksAndTray,
       {"click Go", "  box answered 1, ticks inside 1, tray inside 1, main disabled 0", "exit routines"}},
      {"TickHandlerBoxReentersIt",
       TickHandlerBoxReentersIt,
       {"tick 1", "  tick 2", "  box answered 0", "exit routines"}},
      {"NestedSkinnedBoxes",
       NestedSkinnedBoxes,
       {"click Go", "  tick", "    second answered 0, main disabled 1", "  at 500 main disabled 1",
        "  first answered 1, main disabled 0", "exit routines"}},
      {"PacedWorkerSeesTheBoxCleared",
       PacedWorkerSeesTheBoxCleared,
       {"worker: step 1 sees 1", "worker: step 2 sees 1", "worker: step 3 sees 1", "click Option",
        "worker: step 4 sees 0", "dialog destroyed", "worker: unload returned", "worker: dialog loaded 0",
        "exit routines"}},
      {"WorkerWriteWaitsForABusyWindowThread",
       WorkerWriteWaitsForABusyWindowThread,
       {"click Go", "  status ready", "worker: wrote", "exit routines"}},
      {"DestroyedEventTakesNoInput",
       DestroyedEventTakesNoInput,
       {"TestMain close asked 1", "destroyed", "  shutdown steps done", "exit routines"}},
      {"OwnerClosesUnderAModalWindow",
       OwnerClosesUnderAModalWindow,
       {"click Go", "  dialog created", "  unload main", "  main destroyed", "exit routines"}},
      {"StartWindowClosedInAPause",
       StartWindowClosedInAPause,
       {"click Go", "  TestMain close asked 1", "  main destroyed", "exit routines"}},
      {"WorkerEndsTheProgram",
       WorkerEndsTheProgram,
       {"click Go", "worker: ending the program", "exit routines"},
       3},
      {"SessionEnd",
       SessionEnd,
       {"TestMain close asked 1", "session goes on", "TestMain close asked 2", "main destroyed",
        "exit routines"}},
      {"TicksMergeWhileBusy",
       TicksMergeWhileBusy,
       {"click Go", "  busy done", "tick", "tick", "tick", "exit routines"}},
      {"SecondShowingOfAnOpenWindowNests",
       SecondShowingOfAnOpenWindowNests,
       {"click Go", "  dialog created", "  click on main refused", "  tray", "    click Ok",
        "      dialog destroyed", "    second showing returned", "  first showing returned, main disabled 0",
        "exit routines"}},
      {"CloseButtonAsksToClose",
       CloseButtonAsksToClose,
       {"caption button 2", "TestMain close asked 1", "caption button 2", "TestMain close asked 2",
        "exit routines"}},
  };
  return table;
}
