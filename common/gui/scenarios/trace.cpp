/*
 * Keeps one process-wide trace behind a mutex. Add passes each line to the sink, if one is set,
 * before storing it, and Handler raises the indent depth for the lines logged while it lives.
 * ResetTrace clears the lines and the depth and replaces the sink, so each scenario starts from an
 * empty trace at depth zero.
 */
#include "common/gui/scenarios/trace.h"

#include <mutex>

namespace scenario {

namespace {

struct TraceState {
  std::mutex lock;
  std::vector<std::string> lines;
  std::function<void(const std::string&)> sink;
  int depth = 0;
};

TraceState& State() {
  // The state is allocated once and never deleted, so it is not destroyed during static
  // destruction and lines logged while the program ends still have somewhere to go.
  static auto& state = *new TraceState;
  return state;
}

void Add(std::string line) {
  TraceState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  if (state.sink) state.sink(line);
  state.lines.push_back(std::move(line));
}

int Depth() {
  std::lock_guard<std::mutex> guard(State().lock);
  return State().depth;
}

void ChangeDepth(int by) {
  std::lock_guard<std::mutex> guard(State().lock);
  State().depth += by;
}

}  // namespace

void ResetTrace(std::function<void(const std::string&)> sink) {
  TraceState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  state.lines.clear();
  state.sink = std::move(sink);
  state.depth = 0;
}

void Log(const std::string& line) {
  // The depth is read under the lock, then Add takes the lock again. At depth 2 the line gets four
  // leading spaces.
  Add(std::string(static_cast<std::size_t>(Depth()) * 2, ' ') + line);
}

void LogWorker(const std::string& line) {
  Add("worker: " + line);
}

void LogEnd(const std::string& line) {
  Add(line);
}

std::vector<std::string> Lines() {
  std::lock_guard<std::mutex> guard(State().lock);
  return State().lines;
}

Handler::Handler(const std::string& name) {
  Log(name);
  ChangeDepth(1);
}

Handler::~Handler() {
  ChangeDepth(-1);
}

}  // namespace scenario
