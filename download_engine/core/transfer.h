// One run of a download task: streams the resource into the partial file, resuming, restarting
// and retrying as the server's answers require, and moves the file to its name once complete.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "download_engine/core/disk_file.h"
#include "download_engine/core/http_source.h"
#include "download_engine/core/part_meta.h"
#include "download_engine/core/rate_limit.h"
#include "download_engine/core/retry_policy.h"
#include "download_engine/core/sidecar_file.h"
#include "download_engine/core/task_progress.h"
#include "download_engine/core/task_request.h"

namespace transfer {

class Transfer : public HttpReceiver {
 public:
  static constexpr std::size_t kBufferBytes = 1 << 20;
  // Pieces of the body at least this large are written without being gathered first, when nothing
  // is gathered yet.
  static constexpr std::size_t kWriteStraightBytes = 256 << 10;

  // rate_limit may be null (no limit).
  Transfer(const TaskRequest& request, HttpSource& source, const RetryPolicy& retry, RateLimit* rate_limit,
           TaskProgress& progress, const std::atomic<bool>& stop, const FileLayer& files = SystemFileLayer());

  // Runs until the download is done, has failed or was asked to stop, and leaves the outcome in
  // the progress record.
  void Run();

  bool OnHead(const HttpHead& head) override;
  bool OnBody(std::span<const char> bytes) override;
  bool ShouldStop() const override;

 private:
  enum class Verdict { kNone, kAccepted, kConfirmedWhole, kRestart, kTransient, kRefused, kUnconfirmable };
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
  std::int64_t BytesToKeep(const PartMeta& earlier) const;
  bool AcceptWhole(const HttpHead& head);
  bool AcceptPart(const HttpHead& head);
  bool IsOtherVersion(const HttpHead& head, std::int64_t total) const;
  void JudgeUnsatisfiedRange(const HttpHead& head);
  Attempt JudgeCompleteBody();
  bool LearnTotal(std::int64_t total);
  void RestartFromZero();
  bool Keep(std::span<const char> bytes);
  bool WriteBuffered();
  bool WriteAtEnd(std::span<const char> bytes);
  bool SaveSidecar();
  bool CountWhatIsOnDisk();
  bool SecureProgress();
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
  bool part_created_ = false;  // this run made the partial file
  SidecarFile sidecar_;
  const std::string boot_;  // this start of the system, kept in the sidecar
  PartMeta meta_;
  std::int64_t written_ = 0;        // bytes of the partial file written
  std::int64_t counted_ = 0;        // the count of bytes done in the sidecar
  std::int64_t response_end_ = -1;  // where the body of the current response must end; -1 unknown
  bool confirming_total_ = false;   // a body of unknown length ended; the next answer must tell the total
  std::vector<char> buffer_;
  Verdict verdict_ = Verdict::kNone;
  TaskError failure_ = TaskError::kNone;  // set when the disk failed during a transfer
};

}  // namespace transfer
