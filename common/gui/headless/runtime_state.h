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

struct TrayIcon {
  std::string icon;
  std::string tip;
};

struct WorkerThread {
  std::thread thread;
  bool running = true;
  bool slow = false;  // outlasted a settling wait; pauses no longer wait for it
};

struct RuntimeData {
  // Virtual time and the queue of actions (scripted ones and those posted by workers).
  std::int64_t now_ms = 0;
  std::uint64_t next_order = 0;
  std::map<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> actions;
  int pump_depth = 0;  // pauses and modal loops running on the window thread

  std::map<std::string, WindowModel, std::less<>> windows;
  std::string start_window;
  std::map<std::tuple<std::string, std::string, Event>, EventHandler> handlers;
  std::map<std::string, std::function<bool()>, std::less<>> close_handlers;
  std::map<std::string, TrayIcon, std::less<>> trays;

  std::deque<int> box_answers;
  std::vector<headless::ShownMessageBox> boxes;
  std::deque<std::string> file_answers;
  int file_dialogs_shown = 0;
  std::deque<std::string> popup_answers;
  std::vector<std::string> popups_shown;
  std::vector<headless::ShownBalloon> balloons;
  std::vector<headless::Activation> activations;
  std::vector<std::int64_t> worker_pauses;

  std::vector<WorkerThread> workers;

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
const WindowLayout& KnownWindow(std::string_view window);
// Faults when the window's layout has no control of that name ("" is the window itself).
void RequireControl(std::string_view window, std::string_view control);

// The loaded window (also while its destroyed event runs), or nullptr. Call with the lock held.
WindowModel* LoadedWindow(RuntimeData& data, std::string_view window);
