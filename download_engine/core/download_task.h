// A download task: runs its transfer on a thread of its own and answers queries about it from
// any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "download_engine/core/file_layer.h"
#include "download_engine/core/http_source.h"
#include "download_engine/core/rate_limit.h"
#include "download_engine/core/retry_policy.h"
#include "download_engine/core/task_progress.h"
#include "download_engine/core/task_request.h"

namespace transfer {

struct TaskSnapshot {
  TaskStatus status = TaskStatus::kIdle;
  TaskError error = TaskError::kNone;
  std::int64_t total = -1;
  std::int64_t done = 0;
  std::int64_t received = 0;
  float progress = 0;  // done / total, 0 while the total is unknown
  std::int64_t bytes_per_second = 0;
  bool creating_file = false;
};

class DownloadTask {
 public:
  using SourceMaker = std::function<std::unique_ptr<HttpSource>()>;

  // rate_limit, when given, and files outlive the task.
  DownloadTask(TaskRequest request, SourceMaker make_source, RetryPolicy retry = {},
               RateLimit* rate_limit = nullptr, const FileLayer& files = SystemFileLayer());
  DownloadTask(const DownloadTask&) = delete;
  DownloadTask& operator=(const DownloadTask&) = delete;
  // Stops a running transfer and waits for it.
  ~DownloadTask();

  // Starts (or, after a stop or an error, continues) the download. False while a run is still
  // going or when the download is done.
  bool Start();
  // Asks a running transfer to stop; it keeps its partial file for a later start.
  void RequestStop();
  // True once no run is going, waiting at most timeout for it to end.
  bool WaitUntilIdle(std::chrono::milliseconds timeout);
  TaskSnapshot Snapshot() const;

 private:
  void RunOnce();

  TaskRequest request_;
  const SourceMaker make_source_;
  const RetryPolicy retry_;
  RateLimit* const rate_limit_;
  const FileLayer& files_;
  TaskProgress progress_;
  std::atomic<bool> stop_{false};

  std::mutex lock_;
  std::condition_variable ended_;
  bool running_ = false;  // guarded by lock_
  std::thread worker_;    // touched only by Start and the destructor, under lock_
};

}  // namespace transfer
