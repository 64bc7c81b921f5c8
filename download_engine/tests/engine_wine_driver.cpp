// Drives the engine's front library as the program does, for the Wine test of the engine:
//   engine_wine_driver XLDL_PATH download URL SAVE_DIR FILE_NAME
//   engine_wine_driver XLDL_PATH interrupt URL SAVE_DIR FILE_NAME BYTES
//   engine_wine_driver XLDL_PATH stop URL SAVE_DIR FILE_NAME
//   engine_wine_driver XLDL_PATH fetch URL SAVE_DIR FILE_NAME
// Each prints one line per failed check and ends with 0 when every check held. fetch runs one
// task with resume to its end, whatever that end is, and prints it ("status S error E ...").
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "download_engine/service/utf16_field.h"
#include "download_engine/tests/engine_host_lookup.h"
#include "engine_binding/task_info.h"
#include "engine_binding/task_params.h"

namespace {

using NoArgs = std::int32_t(__stdcall*)();
using WithHandle = std::int32_t(__stdcall*)(std::uint32_t);
using WithParams = std::int32_t(__stdcall*)(const TaskParams*);
using Query = std::int32_t(__stdcall*)(std::uint32_t, TaskInfo*);
using ByUrl = std::int32_t(__stdcall*)(const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t);

// Entry points bound from the front library by export name; each one is null when its export is
// missing.
struct Engine {
  NoArgs init, uninit;
  WithParams create_task, del_temp_file;
  WithHandle start_task, stop_task, force_stop_task;
  Query query;
  ByUrl create_task_by_url;
};

struct Job {
  std::wstring url, save_dir, file_name;
  // The path the finished download should have: the folder, a backslash and the file name. The
  // partial file is this path plus ".part".
  std::wstring Target() const { return save_dir + L"\\" + file_name; }
};

// Counts failed checks across the whole run; wmain turns the count into the exit code.
int failures = 0;

void Check(bool holds, const char* what) {
  if (holds) return;
  std::printf("check failed: %s\n", what);
  ++failures;
}

// Looks up an export and casts it to the wanted signature; a missing export is printed and yields
// null, which LoadEngine then refuses.
template <typename Function>
Function Bind(HMODULE library, const char* name) {
  auto* address = GetProcAddress(library, name);
  if (address == nullptr) std::printf("missing export %s\n", name);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

// Succeeds only when the library loads and all nine exports are found.
bool LoadEngine(const wchar_t* path, Engine& engine) {
  const HMODULE library = LoadLibraryW(path);
  if (library == nullptr) return false;
  engine = {Bind<NoArgs>(library, "XL_Init"),
            Bind<NoArgs>(library, "XL_UnInit"),
            Bind<WithParams>(library, "XL_CreateTask"),
            Bind<WithParams>(library, "XL_DelTempFile"),
            Bind<WithHandle>(library, "XL_StartTask"),
            Bind<WithHandle>(library, "XL_StopTask"),
            Bind<WithHandle>(library, "XL_ForceStopTask"),
            Bind<Query>(library, "XL_QueryTaskInfoEx"),
            Bind<ByUrl>(library, "XL_CreateTaskByURL")};
  return engine.init && engine.uninit && engine.create_task && engine.del_temp_file && engine.start_task &&
         engine.stop_task && engine.force_stop_task && engine.query && engine.create_task_by_url;
}

// The record the program makes for its image download.
std::unique_ptr<TaskParams> Params(const Job& job) {
  auto params = std::make_unique<TaskParams>();
  // Zeroing the whole record leaves every field that is not set below at 0.
  std::memset(params.get(), 0, sizeof(TaskParams));
  auto put = [](auto& field, const std::wstring& text) {
    // wchar_t is 16 bits on Windows, so each unit is copied as one char16_t.
    engine::PutFieldText(field, std::u16string(text.begin(), text.end()));
  };
  put(params->task_url, job.url);
  put(params->task_file_name, job.file_name);
  put(params->save_dir, job.save_dir);
  params->reserved_count = 10;
  params->origin_only = 1;
  params->resume = 1;
  return params;
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TaskInfo QueryTask(const Engine& engine, std::uint32_t handle) {
  // Zeroed first, so a refused query returns an all-zero record.
  TaskInfo info{};
  Check(engine.query(handle, &info) != 0, "the task can be queried");
  return info;
}

// Polls once every 100 ms until the task is no longer downloading or has at least
// stop_at bytes; the target must stay absent until the task is done.
TaskInfo Follow(const Engine& engine, std::uint32_t handle, const Job& job, std::int64_t stop_at) {
  TaskInfo info{};
  // At most 6000 polls of 100 ms each, about ten minutes, before giving up and returning the last
  // record.
  for (int poll = 0; poll < 6000; ++poll) {
    // Looked at before the query: the task may end between the two.
    const bool target_present = Exists(job.Target());
    info = QueryTask(engine, handle);
    // Status 4 is the one FollowToTheEnd checks as done; before it, a file under the target name
    // fails the check.
    if (info.task_status != 4) Check(!target_present, "no file under the target name before the end");
    // Polling continues only while the status is 3 and fewer than stop_at bytes have been
    // downloaded.
    if (info.task_status != 3 || info.downloaded >= stop_at) break;
    Sleep(100);
  }
  std::printf("status %d error %d total %lld downloaded %lld received %lld\n", info.task_status,
              info.error_code, static_cast<long long>(info.total_size),
              static_cast<long long>(info.downloaded), static_cast<long long>(info.origin_bytes));
  return info;
}

std::uint32_t StartTask(const Engine& engine, const Job& job) {
  // The record from Params lives until the end of this statement, which covers the create call.
  const auto handle = static_cast<std::uint32_t>(engine.create_task(Params(job).get()));
  Check(handle != 0, "a task is created");
  Check(engine.start_task(handle) == 1, "the task starts");
  return handle;
}

void FollowToTheEnd(const Engine& engine, std::uint32_t handle, const Job& job) {
  // With INT64_MAX no byte count can stop the follow; only a status other than 3 does.
  const TaskInfo info = Follow(engine, handle, job, INT64_MAX);
  Check(info.task_status == 4, "the download is done");
  Check(info.total_size > 0 && info.downloaded == info.total_size, "every byte arrived");
  Check(info.progress == 1.0f, "progress is 1");
  Check(Exists(job.Target()), "the target exists once done");
}

void CheckRefusals(const Engine& engine) {
  TaskInfo info{};
  // Handle 0 and a handle far above any that this run creates.
  for (std::uint32_t handle : {0u, 0x7FFFFFFFu}) {
    Check(engine.start_task(handle) == 0, "start of an unknown handle gives 0");
    Check(engine.stop_task(handle) == 0, "stop of an unknown handle gives 0");
    Check(engine.force_stop_task(handle) == 0, "forced stop of an unknown handle gives 0");
    Check(engine.query(handle, &info) == 0, "query of an unknown handle gives 0");
  }
  // info is zeroed once and passed to all four refused queries, so a write by any of them would
  // show here.
  Check(info.task_status == 0 && info.total_size == 0, "a refused query leaves the record untouched");
}

void EndHostByName() {
  const int host = engine_driver::HostProcessId();
  Check(host != 0, "the host is running");
  Check(engine_driver::EndProcess(host), "the host is ended by name");
  // Waits up to 50 × 100 ms = 5 s for the process to disappear.
  for (int wait = 0; wait < 50 && engine_driver::HostProcessId() != 0; ++wait) Sleep(100);
  Check(engine_driver::HostProcessId() == 0, "the host is gone");
}

void Download(const Engine& engine, const Job& job) {
  // Before init, creating a task must give 0 and uninit must be refused.
  Check(engine.create_task(Params(job).get()) == 0, "no task before XL_Init");
  Check(engine.uninit() == 0, "no XL_UnInit before XL_Init");
  Check(engine.init() == 1, "XL_Init starts and reaches the host");
  CheckRefusals(engine);
  const std::uint32_t handle = StartTask(engine, job);
  FollowToTheEnd(engine, handle, job);
  // A finished task still accepts a stop and a forced stop, answering 1.
  Check(engine.stop_task(handle) == 1, "a finished task stops");
  Check(engine.force_stop_task(handle) == 1, "a finished task force-stops");
  Check(engine.uninit() == 1, "XL_UnInit");
  TaskInfo info{};
  Check(engine.query(handle, &info) == 0, "no query after XL_UnInit");
  // After uninit the old handle is unknown, yet the host process must still be running.
  Check(engine_driver::HostProcessId() != 0, "the host keeps running after XL_UnInit");
}

void Interrupt(const Engine& engine, const Job& job, std::int64_t bytes) {
  Check(engine.init() == 1, "XL_Init");
  const std::uint32_t first = StartTask(engine, job);
  // Follows until at least bytes have arrived, then kills the host in the middle of the download.
  Check(Follow(engine, first, job, bytes).task_status == 3, "the download is under way");
  EndHostByName();
  TaskInfo info{};
  Check(engine.query(first, &info) == 0, "a query without a host gives 0");
  // A second init must start a new host, and a new task with resume then has to finish the same
  // file.
  Check(engine.init() == 1, "XL_Init starts the host again");
  FollowToTheEnd(engine, StartTask(engine, job), job);
  Check(engine.uninit() == 1, "XL_UnInit");
}

// The task is made by address, folder and file name, in the front library's argument order.
void Stop(const Engine& engine, const Job& job) {
  Check(engine.init() == 1, "XL_Init");
  // The arguments are the address, the folder and the file name, followed by a flag passed as 1.
  const auto handle = static_cast<std::uint32_t>(
      engine.create_task_by_url(job.url.c_str(), job.save_dir.c_str(), job.file_name.c_str(), 1));
  Check(handle != 0, "a task is created by address");
  Check(engine.start_task(handle) == 1, "the task starts");
  // Returns once at least one byte has been downloaded or the download has ended.
  Follow(engine, handle, job, 1);
  Check(engine.stop_task(handle) == 1, "XL_StopTask stops the download");
  Check(QueryTask(engine, handle).task_status == 2, "a stopped task reports status 2");
  Check(!Exists(job.Target()), "no target after a stop");
  Check(Exists(job.Target() + L".part"), "the partial file stays after a stop");
  Check(engine.force_stop_task(handle) == 1, "XL_ForceStopTask");
  // The same parameters name the partial file to remove.
  Check(engine.del_temp_file(Params(job).get()) == 1, "XL_DelTempFile");
  Check(!Exists(job.Target() + L".part"), "XL_DelTempFile removes the partial file");
  Check(engine.uninit() == 1, "XL_UnInit");
  // Ends the host, which EndHostByName also checks is still running after uninit.
  EndHostByName();
}

// The task may end in any way; only a finished task may leave a file under the target name.
void Fetch(const Engine& engine, const Job& job) {
  Check(engine.init() == 1, "XL_Init");
  const TaskInfo info = Follow(engine, StartTask(engine, job), job, INT64_MAX);
  // Either 4 or 1 counts as an end here; Follow has already printed which one it was.
  Check(info.task_status == 4 || info.task_status == 1, "the task ends");
  Check(Exists(job.Target()) == (info.task_status == 4), "the target exists only once done");
  Check(engine.uninit() == 1, "XL_UnInit");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // what was printed stays, even when the driver dies
  // argv[2] is read only when it exists, so a shorter command line still reaches the usage
  // message.
  const std::wstring command = argc > 2 ? argv[2] : L"";
  Engine engine{};
  // Fewer than five arguments after the program name, or a library that fails to load or lacks an
  // export, exits with 2.
  if (argc < 6 || !LoadEngine(argv[1], engine)) {
    std::printf(
        "usage: engine_wine_driver XLDL_PATH download|interrupt|stop|fetch URL SAVE_DIR FILE_NAME [BYTES]\n");
    return 2;
  }
  const Job job{argv[3], argv[4], argv[5]};
  if (command == L"download") Download(engine, job);
  // interrupt needs the byte count as a sixth argument; without it nothing runs and no check
  // fails.
  if (command == L"interrupt" && argc > 6) Interrupt(engine, job, _wtoi64(argv[6]));
  if (command == L"stop") Stop(engine, job);
  if (command == L"fetch") Fetch(engine, job);
  // An unrecognised command runs no checks and so exits with 0.
  return failures == 0 ? 0 : 1;
}
