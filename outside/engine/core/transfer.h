// One run of a download task: streams the resource into the partial file, resuming, restarting
// and retrying as the server's answers require, and moves the file to its name once complete.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "outside/engine/core/disk_file.h"
#include "outside/engine/core/http_source.h"
#include "outside/engine/core/part_meta.h"
#include "outside/engine/core/rate_limit.h"
#include "outside/engine/core/retry_policy.h"
#include "outside/engine/core/task_progress.h"
#include "outside/engine/core/task_request.h"

namespace transfer {

class Transfer : public HttpReceiver {
 public:
  static constexpr std::size_t kBufferBytes = 1 << 20;
  static constexpr std::int64_t kSidecarSpacing = 4 << 20;  // bytes written between sidecar updates

  // rate_limit may be null (no limit).
  Transfer(const TaskRequest& request, HttpSource& source, const RetryPolicy& retry, RateLimit* rate_limit,
           TaskProgress& progress, const std::atomic<bool>& stop);

  // Runs until the download is done, has failed or was asked to stop, and leaves the outcome in
  // the progress record.
  void Run();

  bool OnHead(const HttpHead& head) override;
  bool OnBody(std::span<const char> bytes) override;
  bool ShouldStop() const override;

 private:
  enum class Verdict { kNone, kAccepted, kRestart, kTransient, kRefused };
  enum class Attempt { kFinished, kStopped, kRetry, kFailed };
  struct Ending {
    TaskStatus status;
    TaskError error;
  };

  Ending RunToEnd();
  Ending RetryUntilEnd();
  Attempt FetchOnce();
  Attempt JudgeAttempt(FetchEnd end);
  bool OpenPart();
  bool AcceptWhole(const HttpHead& head);
  bool AcceptPart(const HttpHead& head);
  bool IsOtherVersion(const HttpHead& head, std::int64_t total) const;
  void RestartFromZero();
  bool WriteBuffered();
  bool SaveSidecar();
  bool WaitBeforeRetry(int retry) const;
  std::int64_t Held() const { return written_ + static_cast<std::int64_t>(buffer_.size()); }
  Ending Finish();
  Ending Fail(TaskError error);
  Ending Stopped();

  const TaskRequest& request_;
  const TaskPaths paths_;
  HttpSource& source_;
  const RetryPolicy& retry_;
  RateLimit* const rate_limit_;
  TaskProgress& progress_;
  const std::atomic<bool>& stop_;

  DiskFile part_;
  PartMeta meta_;
  std::int64_t written_ = 0;          // bytes of the partial file on disk
  std::int64_t sidecar_written_ = 0;  // written_ when the sidecar was last saved
  std::vector<char> buffer_;
  Verdict verdict_ = Verdict::kNone;
  TaskError failure_ = TaskError::kNone;  // set when the disk failed during a transfer
};

}  // namespace transfer
