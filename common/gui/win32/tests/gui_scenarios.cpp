// The run time's conformance table on real windows, run under Wine (wine_gui_scenarios.sh).
// Without arguments it runs every scenario as a process of its own ("run NAME" below), compares
// each trace, exit code and marker with the table, prints "ok"/"FAILED" lines and
// "N passed, N failed", and exits with the number of failures. Given a scenario's name as the one
// argument, it runs that scenario alone.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/gui/runtime.h"
#include "common/gui/scenarios/scenario_table.h"
#include "common/gui/scenarios/trace.h"
#include "common/gui/win32/tests/win32_user_script.h"

namespace {

constexpr DWORD kScenarioLimitMs = 60000;

std::string ProgramPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

std::string WorkPath(const std::string& scenario, const char* suffix) {
  std::string folder = ProgramPath();
  folder.resize(folder.find_last_of('\\'));
  return folder + "\\" + scenario + suffix;
}

const Scenario* FindScenario(const std::string& name) {
  for (const Scenario& scenario : Scenarios()) {
    if (name == scenario.name) return &scenario;
  }
  return nullptr;
}

int RunOne(const Scenario& scenario) {
  const std::string trace_path = WorkPath(scenario.name, ".trace");
  scenario::ResetTrace([trace_path](const std::string& line) {
    if (std::FILE* file = std::fopen(trace_path.c_str(), "ab")) {
      std::fputs((line + "\n").c_str(), file);
      std::fclose(file);
    }
  });
  gui::InitializeRuntime();
  gui::RegisterExitRoutine(LogExitRoutines);
  Win32UserScript script(WorkPath(scenario.name, ".marker"));
  scenario.run(script);
  gui::EndProgram(0);
}

// Runs the scenario in a process of its own; its exit code, or -1 when it could not run or did
// not end in time.
int RunInChild(const Scenario& scenario) {
  std::string command = "\"";
  command.append(ProgramPath()).append("\" run ").append(scenario.name);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return -1;
  }
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.hProcess, kScenarioLimitMs) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &code);
  } else {
    TerminateProcess(process.hProcess, 99);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path, std::ios::binary);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

bool Check(const Scenario& scenario) {
  const std::string trace_path = WorkPath(scenario.name, ".trace");
  const std::string marker_path = WorkPath(scenario.name, ".marker");
  DeleteFileA(trace_path.c_str());
  DeleteFileA(marker_path.c_str());
  const int code = RunInChild(scenario);
  const std::vector<std::string> trace = ReadLines(trace_path);
  const bool marker = GetFileAttributesA(marker_path.c_str()) != INVALID_FILE_ATTRIBUTES;
  const bool ok =
      trace == scenario.trace && code == scenario.exit_code && (scenario.marker_allowed || !marker);
  std::printf("%s %s (exit %d%s)\n", ok ? "ok" : "FAILED", scenario.name, code,
              marker ? ", marker written" : "");
  if (!ok) {
    for (const std::string& line : scenario.trace) std::printf("  want |%s\n", line.c_str());
    for (const std::string& line : trace) std::printf("  got  |%s\n", line.c_str());
  }
  std::fflush(stdout);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "run") {
    const Scenario* scenario = FindScenario(argv[2]);
    return scenario == nullptr ? 98 : RunOne(*scenario);
  }
  int passed = 0;
  int failed = 0;
  for (const Scenario& scenario : Scenarios()) {
    if (argc == 2 && scenario.name != std::string(argv[1])) continue;
    (Check(scenario) ? passed : failed)++;
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed;
}
