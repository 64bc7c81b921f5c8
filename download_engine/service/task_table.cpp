/*
 * Keeps the download tasks in a map from 32-bit handles, guarded by one mutex, and turns each
 * exported request into a call on the task it finds, answering 1 or 0. Lookups copy the task's
 * shared pointer under the lock and call into the task only after releasing it, so a slow start,
 * stop wait or snapshot never blocks other handles. Every task gets the same RateLimit object, so
 * SetSpeedLimit changes one budget that all tasks share.
 */
#include "download_engine/service/task_table.h"

#include <system_error>

#include "download_engine/core/file_name_check.h"
#include "download_engine/service/task_records.h"
#include "download_engine/service/utf16_field.h"

namespace engine_service {

TaskTable::TaskTable(transfer::DownloadTask::SourceMaker make_source, transfer::RetryPolicy retry,
                     std::chrono::milliseconds stop_wait)
    : make_source_(std::move(make_source)), retry_(retry), stop_wait_(stop_wait) {}

TaskTable::~TaskTable() = default;

std::uint32_t TaskTable::Create(const TaskParams& params) {
  auto task = std::make_shared<transfer::DownloadTask>(TaskRequestFromParams(params), make_source_, retry_,
                                                       &rate_limit_);
  std::lock_guard guard(lock_);
  // Handle 0 means refusal, so a wrap skips it: after 0xFFFFFFFF the counter becomes 0 and then 1.
  if (++last_handle_ == 0) ++last_handle_;
  tasks_[last_handle_] = Entry{std::move(task), std::u16string(FieldText(params.task_file_name))};
  return last_handle_;
}

std::shared_ptr<transfer::DownloadTask> TaskTable::Find(std::uint32_t handle) {
  std::lock_guard guard(lock_);
  const auto found = tasks_.find(handle);
  return found == tasks_.end() ? nullptr : found->second.task;
}

int TaskTable::Start(std::uint32_t handle) {
  const auto task = Find(handle);
  return task && task->Start() ? 1 : 0;
}

int TaskTable::Stop(std::uint32_t handle) {
  const auto task = Find(handle);
  if (!task) return 0;
  task->RequestStop();
  // A 0 here only means the task was not idle within stop_wait_; the stop request stays in force.
  return task->WaitUntilIdle(stop_wait_) ? 1 : 0;
}

int TaskTable::ForceStop(std::uint32_t handle) {
  const auto task = Find(handle);
  if (!task) return 0;
  task->RequestStop();
  return 1;
}

int TaskTable::Delete(std::uint32_t handle) {
  std::shared_ptr<transfer::DownloadTask> task;
  {
    std::lock_guard guard(lock_);
    const auto found = tasks_.find(handle);
    if (found == tasks_.end()) return 0;
    task = std::move(found->second.task);
    tasks_.erase(found);
  }
  // Released outside the lock so that this wait does not hold lock_; a copy still held by a
  // running Query or Start becomes the last owner instead.
  task.reset();  // the last owner stops the task and waits for it
  return 1;
}

int TaskTable::DeleteTempFile(const TaskParams& params) {
  const transfer::TaskRequest request = TaskRequestFromParams(params);
  if (!transfer::IsPlainFileName(request.file_name)) return 0;
  const transfer::TaskPaths paths(request);
  std::error_code error;
  std::filesystem::remove(paths.part, error);
  std::filesystem::remove(paths.meta, error);
  // Errors from remove are ignored, and success is judged only by whether either file still
  // exists, so a call with no files to remove returns 1.
  return std::filesystem::exists(paths.part, error) || std::filesystem::exists(paths.meta, error) ? 0 : 1;
}

int TaskTable::Query(std::uint32_t handle, TaskInfo& info) {
  std::u16string file_name;
  std::shared_ptr<transfer::DownloadTask> task;
  {
    std::lock_guard guard(lock_);
    const auto found = tasks_.find(handle);
    if (found == tasks_.end()) return 0;
    task = found->second.task;
    file_name = found->second.file_name;
  }
  FillTaskInfo(task->Snapshot(), file_name, info);
  return 1;
}

int TaskTable::SetSpeedLimit(std::int32_t kilobytes_per_second) {
  // Widened before multiplying so that large limits cannot overflow 32 bits: 512 gives 524288
  // bytes per second.
  rate_limit_.SetBytesPerSecond(std::int64_t{kilobytes_per_second} * 1024);
  return 1;
}

}  // namespace engine_service
