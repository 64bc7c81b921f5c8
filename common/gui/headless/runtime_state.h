// Everything the headless run time knows, behind one lock: the loaded windows, the bound
// handlers, the virtual clock with its queue of actions, what the user is scripted to answer,
// what the program showed, the worker threads and how the program ended.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "common/gui/headless.h"
#include "common/gui/headless/window_model.h"
#include "common/gui/runtime.h"

// An icon the program asked for; shown while the notification area holds it.
struct TrayIcon {
  std::string icon;
  std::string tip;
  bool shown = false;
};

// A worker thread started with StartThread. Workers run on the virtual clock: one thread at a
// time runs, the window thread or the worker whose turn it is, and a worker's turn ends when it
// pauses, sends work to the window thread or ends. A worker that holds its turn too long in real
// time, and every worker once the program has ended, runs free beside virtual time.
enum class WorkerState { kReady, kRunning, kPaused, kSending, kDone };
struct WorkerThread {
  std::thread thread;
  WorkerState state = WorkerState::kReady;
  std::int64_t wake_ms = 0;  // ready or paused: when its next turn is due
  std::uint64_t order = 0;   // among events due at the same time
  bool free = false;
};

// A scripted answer to a box, dialog or menu, given after it has been up that long.
template <typename T>
struct TimedAnswer {
  T value;
  std::int64_t after_ms = 0;
};

struct RuntimeData {
  // Virtual time and the queue of actions (scripted ones and those posted by workers).
  std::int64_t now_ms = 0;
  std::uint64_t next_order = 0;
  std::map<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> actions;

  std::map<std::string, WindowModel, std::less<>> windows;
  std::string start_window;
  std::map<std::tuple<std::string, std::string, gui::Event>, gui::EventHandler> handlers;
  std::map<std::string, std::function<bool()>, std::less<>> close_handlers;
  std::map<std::string, TrayIcon, std::less<>> trays;
  bool tray_icons_refused = false;  // the notification area refuses to add icons

  std::deque<TimedAnswer<int>> box_answers;
  std::vector<headless::ShownMessageBox> boxes;
  std::deque<TimedAnswer<std::string>> file_answers;
  int file_dialogs_shown = 0;
  std::deque<TimedAnswer<std::string>> popup_answers;
  int modal_boxes_up = 0;  // boxes, dialogs and menus open on the window thread
  std::vector<std::string> popups_shown;
  std::vector<headless::ShownBalloon> balloons;
  std::vector<headless::Activation> activations;
  std::vector<std::int64_t> worker_pauses;

  std::vector<WorkerThread> workers;
  int turn = -1;                  // the worker whose turn it is; -1: the window thread's
  bool workers_released = false;  // new workers run free too (while the test joins them)
  std::uint64_t next_instance = 1;

  std::vector<void (*)()> exit_routines;
  std::size_t exit_routines_run = 0;
  bool ended = false;
  int exit_code = 0;
};

struct RuntimeState {
  std::mutex lock;
  std::condition_variable changed;  // an action was queued or a worker ended
  std::atomic<std::thread::id> window_thread{std::this_thread::get_id()};
  RuntimeData data;
};

RuntimeState& Runtime();

bool OnWindowThread();
// Faults when called on another thread than the window thread.
void RequireWindowThread(const char* operation);

// The layout of a window the program may load; faults when there is none.
const gui::WindowLayout& KnownWindow(std::string_view window);
// Faults when the window's layout has no control of that name ("" is the window itself).
void RequireControl(std::string_view window, std::string_view control);

// The loaded window (also while its destroyed event runs), or nullptr. Call with the lock held.
WindowModel* LoadedWindow(RuntimeData& data, std::string_view window);

// A modal window opened after it, or a box that is up, takes the window's input away (it reads
// as disabled meanwhile). Call with the lock held.
bool BlockedByModal(const RuntimeData& data, const WindowModel& window);
