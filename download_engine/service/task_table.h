// The engine's tasks, by handle, with the results its exported functions give: 0 for handle 0,
// an unknown handle or a refused request.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "download_engine/core/download_task.h"
#include "engine_binding/task_info.h"
#include "engine_binding/task_params.h"

namespace engine_service {

class TaskTable {
 public:
  explicit TaskTable(transfer::DownloadTask::SourceMaker make_source, transfer::RetryPolicy retry = {},
                     std::chrono::milliseconds stop_wait = std::chrono::seconds(3));
  ~TaskTable();

  // A new task's handle (never 0); the task waits for Start.
  std::uint32_t Create(const TaskParams& params);
  // 1 when the task's download started or continues.
  int Start(std::uint32_t handle);
  // Asks the task to stop and waits a little: 1 once it has stopped, 0 while it is still ending.
  int Stop(std::uint32_t handle);
  // Asks the task to stop without waiting: 1 for a known task.
  int ForceStop(std::uint32_t handle);
  // Stops the task, waits for it and forgets its handle: 1 for a known task.
  int Delete(std::uint32_t handle);
  // Removes the partial file and its sidecar that a task of these parameters would leave: 1 when
  // neither remains.
  int DeleteTempFile(const TaskParams& params);
  // 1 and the task's state in info for a known task.
  int Query(std::uint32_t handle, TaskInfo& info);
  // Limits the download speed of all tasks together to kilobytes_per_second (1024 bytes); 0 or
  // less lifts the limit. Returns 1.
  int SetSpeedLimit(std::int32_t kilobytes_per_second);

 private:
  struct Entry {
    std::shared_ptr<transfer::DownloadTask> task;
    std::u16string file_name;
  };
  std::shared_ptr<transfer::DownloadTask> Find(std::uint32_t handle);

  const transfer::DownloadTask::SourceMaker make_source_;
  const transfer::RetryPolicy retry_;
  const std::chrono::milliseconds stop_wait_;
  transfer::RateLimit rate_limit_;  // outlives the tasks below
  std::mutex lock_;
  std::map<std::uint32_t, Entry> tasks_;
  std::uint32_t last_handle_ = 0;
};

}  // namespace engine_service
