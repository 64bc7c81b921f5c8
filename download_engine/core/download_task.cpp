/*
 * Runs one Transfer per Start on a worker thread that shares progress_ and the atomic stop_ flag
 * with the task, so Snapshot, RequestStop and WaitUntilIdle can be called from other threads.
 * Start joins the previous worker, which has already finished, before it launches the next one.
 * The destructor raises stop_ before joining, so a running transfer ends first.
 */
#include "download_engine/core/download_task.h"

#include "download_engine/core/transfer.h"

namespace transfer {

DownloadTask::DownloadTask(TaskRequest request, SourceMaker make_source, RetryPolicy retry,
                           RateLimit* rate_limit, const FileLayer& files)
    : request_(std::move(request)),
      make_source_(std::move(make_source)),
      retry_(retry),
      rate_limit_(rate_limit),
      files_(files) {}

DownloadTask::~DownloadTask() {
  RequestStop();
  std::thread worker;
  {
    std::lock_guard guard(lock_);
    // The thread is moved out under lock_ and joined outside it, because RunOnce takes lock_ at
    // its end, and joining while holding lock_ would deadlock.
    worker = std::move(worker_);
  }
  if (worker.joinable()) worker.join();
}

bool DownloadTask::Start() {
  std::lock_guard guard(lock_);
  if (running_ || progress_.status == TaskStatus::kDone) return false;
  if (worker_.joinable()) {
    worker_.join();
    // A joinable worker here has already cleared running_, so the join returns as soon as that
    // thread exits. The next run then resumes from the partial file.
    request_.resume = true;  // a later run goes on from this task's own partial file
  }
  stop_ = false;
  running_ = true;
  progress_.error = TaskError::kNone;
  progress_.status = TaskStatus::kDownloading;
  worker_ = std::thread([this] { RunOnce(); });
  return true;
}

void DownloadTask::RunOnce() {
  const auto source = make_source_();
  Transfer(request_, *source, retry_, rate_limit_, progress_, stop_, files_).Run();
  // The meter is cleared before running_ drops, so a snapshot taken after WaitUntilIdle reports 0
  // bytes per second.
  progress_.speed.Clear();
  std::lock_guard guard(lock_);
  running_ = false;
  ended_.notify_all();
}

void DownloadTask::RequestStop() {
  stop_ = true;
}

bool DownloadTask::WaitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock guard(lock_);
  return ended_.wait_for(guard, timeout, [this] { return !running_; });
}

TaskSnapshot DownloadTask::Snapshot() const {
  TaskSnapshot snapshot;
  snapshot.status = progress_.status;
  snapshot.error = progress_.error;
  snapshot.total = progress_.total;
  snapshot.done = progress_.done;
  snapshot.received = progress_.received;
  snapshot.creating_file = progress_.creating_file;
  snapshot.bytes_per_second = progress_.speed.BytesPerSecond(SpeedMeter::Clock::now());
  if (snapshot.total > 0) {
    snapshot.progress =
        static_cast<float>(static_cast<double>(snapshot.done) / static_cast<double>(snapshot.total));
  }
  return snapshot;
}

}  // namespace transfer
