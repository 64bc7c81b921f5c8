// The observable trace of a scenario: events in order, indented by how deeply the window
// thread's handlers are nested, what the workers saw, and the program's end.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace scenario {

// Forgets the trace; every line is also given to the sink (which may keep it outside the process).
void ResetTrace(std::function<void(const std::string&)> sink);
// A line of the window thread, indented by the handler depth.
void Log(const std::string& line);
// A line of a worker.
void LogWorker(const std::string& line);
// A line of whichever thread ends the program, not indented.
void LogEnd(const std::string& line);
std::vector<std::string> Lines();

// A handler of the window thread: logs its name and nests the lines logged while it runs.
class Handler {
 public:
  explicit Handler(const std::string& name);
  ~Handler();
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;
};

}  // namespace scenario
