/*
 * Transfer runs one download task. It checks the file name and URL, opens the partial file (taking
 * an earlier sidecar when resuming is allowed), then repeats fetches from source_ until the
 * download is finished, stopped or failed. During each Fetch it serves as the callback: OnHead
 * judges the response status into verdict_, OnBody buffers the body and writes it to part_ in
 * kBufferBytes pieces, and ShouldStop reports stop_. written_ counts bytes handed to part_, meta_
 * is the sidecar's content, and failure_ holds the first error; once set, failure_ is never
 * cleared, so it fails the current attempt.
 */
#include "outside/engine/core/transfer.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "outside/engine/core/content_range.h"
#include "outside/engine/core/file_name_check.h"
#include "outside/engine/core/url_check.h"

namespace transfer {

Transfer::Transfer(const TaskRequest& request, HttpSource& source, const RetryPolicy& retry,
                   RateLimit* rate_limit, TaskProgress& progress, const std::atomic<bool>& stop)
    : request_(request),
      paths_(request),
      source_(source),
      retry_(retry),
      rate_limit_(rate_limit),
      progress_(progress),
      stop_(stop) {
  buffer_.reserve(kBufferBytes);
}

// The task's end is published to progress_ only once, when the run is over.
void Transfer::Run() {
  const Ending ending = RunToEnd();
  progress_.error = ending.error;
  progress_.status = ending.status;
}

Transfer::Ending Transfer::RunToEnd() {
  // These early checks return directly rather than through Fail, so no file is touched or removed.
  if (!IsPlainFileName(request_.file_name)) return {TaskStatus::kError, TaskError::kCreateFile};
  if (!IsFetchableUrl(request_.url)) return {TaskStatus::kError, TaskError::kBadAddress};
  if (!OpenPart()) return Fail(TaskError::kCreateFile);
  return RetryUntilEnd();
}

Transfer::Ending Transfer::RetryUntilEnd() {
  // failures counts retries in a row without new bytes. Example: with attempts 3, three retries
  // that each receive nothing end with kTimedOut.
  int failures = 0;
  while (true) {
    const std::int64_t received_before = progress_.received;
    switch (FetchOnce()) {
      case Attempt::kFinished: return Finish();
      case Attempt::kStopped: return Stopped();
      case Attempt::kFailed: return Fail(failure_);
      case Attempt::kRetry: break;
    }
    // Progress resets the count before this retry is added, so the retry counts as 1.
    if (progress_.received > received_before) failures = 0;
    if (++failures >= retry_.attempts) return Fail(TaskError::kTimedOut);
    if (!WaitBeforeRetry(failures)) return Stopped();
  }
}

bool Transfer::OpenPart() {
  meta_ = PartMeta{.url = request_.url};
  if (request_.resume) {
    const auto earlier = ReadPartMeta(paths_.meta);
    // An earlier sidecar is used only for the same URL and with a validator. Otherwise the
    // download starts fresh.
    if (earlier && earlier->url == request_.url && !earlier->Validator().empty()) meta_ = *earlier;
  }
  progress_.creating_file = true;
  // Open cuts the file to meta_.done, so bytes past the last recorded point are dropped. Without a
  // usable sidecar, done is 0 and the file is emptied.
  const bool opened = part_.Open(paths_.part, meta_.done);
  progress_.creating_file = false;
  if (!opened) return false;
  // The real size can be below done, for example when the file was shorter, so written_ follows
  // the file.
  written_ = part_.Size();
  meta_.done = written_;
  // An empty file keeps nothing of the earlier version.
  if (written_ == 0) meta_ = PartMeta{.url = request_.url};
  sidecar_written_ = written_;
  progress_.total = meta_.total;
  progress_.done = written_;
  return true;
}

Transfer::Attempt Transfer::FetchOnce() {
  if (stop_) return Attempt::kStopped;
  // An unknown total is -1 and never matches here.
  if (written_ > 0 && written_ == meta_.total) return Attempt::kFinished;
  // Bytes that cannot be tied to a version by If-Range are discarded.
  if (written_ > 0 && meta_.Validator().empty()) RestartFromZero();
  HttpRequest http_request{.url = request_.url};
  if (written_ > 0) {
    http_request.first_byte = written_;
    http_request.if_range = meta_.Validator();
  }
  // verdict_ stays kNone when no head arrives during this fetch.
  verdict_ = Verdict::kNone;
  const FetchEnd end = source_.Fetch(http_request, *this);
  // Leftover buffered bytes and the sidecar are saved after every fetch, including failed ones, so
  // a later attempt resumes from the real point.
  if (!WriteBuffered() || !SaveSidecar()) failure_ = TaskError::kWriteFile;
  if (failure_ != TaskError::kNone) return Attempt::kFailed;
  if (stop_) return Attempt::kStopped;
  return JudgeAttempt(end);
}

Transfer::Attempt Transfer::JudgeAttempt(FetchEnd end) {
  switch (verdict_) {
    case Verdict::kRestart: RestartFromZero(); return Attempt::kRetry;
    case Verdict::kRefused: failure_ = TaskError::kBadAddress; return Attempt::kFailed;
    case Verdict::kTransient: return Attempt::kRetry;
    case Verdict::kNone:
    case Verdict::kAccepted: break;
  }
  if (end == FetchEnd::kBadAddress) {
    failure_ = TaskError::kBadAddress;
    return Attempt::kFailed;
  }
  // With an unknown total, any complete body counts as whole.
  const bool whole = meta_.total < 0 || written_ == meta_.total;
  if (end == FetchEnd::kComplete && verdict_ == Verdict::kAccepted && whole) return Attempt::kFinished;
  return Attempt::kRetry;
}

bool Transfer::OnHead(const HttpHead& head) {
  if (head.status == 200) return AcceptWhole(head);
  if (head.status == 206) return AcceptPart(head);
  if (head.status == 416) {
    verdict_ = Verdict::kRestart;
  } else if (head.status == 408 || head.status == 429 || head.status >= 500) {
    verdict_ = Verdict::kTransient;
  } else {
    verdict_ = Verdict::kRefused;
  }
  return false;
}

// A whole response: the server ignored the range or the resource changed, so start over.
bool Transfer::AcceptWhole(const HttpHead& head) {
  if (written_ > 0) RestartFromZero();
  meta_ = PartMeta{request_.url, head.etag, head.last_modified, head.content_length, 0};
  progress_.total = meta_.total;
  verdict_ = Verdict::kAccepted;
  // The new validator is recorded before any body bytes arrive.
  if (!SaveSidecar()) failure_ = TaskError::kWriteFile;
  return failure_ == TaskError::kNone;
}

bool Transfer::AcceptPart(const HttpHead& head) {
  const auto range = ParseContentRange(head.content_range);
  // The range must start exactly at written_. Example: with 1000 bytes written, "bytes
  // 1000-…/5000" is accepted and "bytes 0-…" restarts.
  if (!range || range->first != written_ || (written_ > 0 && IsOtherVersion(head, range->total))) {
    verdict_ = Verdict::kRestart;
    return false;
  }
  // A range from zero starts a new version, so meta_ is taken from this head.
  if (written_ == 0) meta_ = PartMeta{request_.url, head.etag, head.last_modified, range->total, 0};
  progress_.total = meta_.total;
  verdict_ = Verdict::kAccepted;
  return true;
}

bool Transfer::IsOtherVersion(const HttpHead& head, std::int64_t total) const {
  // The ETag decides when the server sends one. Otherwise, without a stored ETag, Last-Modified
  // decides, and a known total must always match.
  if (!head.etag.empty() && head.etag != meta_.etag) return true;
  if (meta_.etag.empty() && head.last_modified != meta_.last_modified) return true;
  return meta_.total >= 0 && total != meta_.total;
}

bool Transfer::OnBody(std::span<const char> bytes) {
  // The rate limit is charged before the bytes are counted and buffered.
  if (rate_limit_ != nullptr) rate_limit_->Take(static_cast<std::int64_t>(bytes.size()), stop_);
  progress_.received += static_cast<std::int64_t>(bytes.size());
  while (!bytes.empty()) {
    // Only enough bytes to fill the buffer are taken. A full buffer is written out before more are
    // added.
    const std::size_t piece = std::min(bytes.size(), kBufferBytes - buffer_.size());
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(piece));
    bytes = bytes.subspan(piece);
    if (buffer_.size() == kBufferBytes && !WriteBuffered()) {
      failure_ = TaskError::kWriteFile;
      return false;
    }
  }
  progress_.done = Held();
  progress_.speed.Record(SpeedMeter::Clock::now(), progress_.received);
  // Returning false asks the source to end the fetch once stop is set.
  return !stop_;
}

bool Transfer::ShouldStop() const {
  return stop_;
}

void Transfer::RestartFromZero() {
  buffer_.clear();
  written_ = 0;
  sidecar_written_ = 0;
  meta_ = PartMeta{.url = request_.url};
  progress_.done = 0;
  // A failed cut is kept in failure_ and fails the current attempt.
  if (!part_.CutTo(0)) failure_ = TaskError::kWriteFile;
}

bool Transfer::WriteBuffered() {
  if (buffer_.empty()) return true;
  if (!part_.Write(buffer_.data(), buffer_.size())) return false;
  written_ += static_cast<std::int64_t>(buffer_.size());
  buffer_.clear();
  // The sidecar is rewritten only after kSidecarSpacing bytes since the last save, so its done
  // never passes what was written.
  return written_ - sidecar_written_ < kSidecarSpacing || SaveSidecar();
}

bool Transfer::SaveSidecar() {
  // A sidecar with neither a validator nor any bytes would be useless, so none is written.
  if (meta_.Validator().empty() && written_ == 0) return true;
  meta_.done = written_;
  sidecar_written_ = written_;
  return WritePartMeta(paths_.meta, meta_);
}

bool Transfer::WaitBeforeRetry(int retry) const {
  // Stop is checked every 10 ms during the wait.
  const auto until = std::chrono::steady_clock::now() + retry_.DelayBefore(retry);
  while (std::chrono::steady_clock::now() < until) {
    if (stop_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !stop_;
}

Transfer::Ending Transfer::Finish() {
  // The file is synced and closed before the move, so the target holds every byte.
  const bool flushed = part_.SyncToDisk();
  part_.Close();
  if (!flushed) return Fail(TaskError::kWriteFile);
  if (!MoveReplacing(paths_.part, paths_.target)) return Fail(TaskError::kRename);
  std::error_code ignored;
  // The sidecar goes only after the target is in place. A failure to remove it is ignored.
  std::filesystem::remove(paths_.meta, ignored);
  progress_.total = written_;
  progress_.done = written_;
  return {TaskStatus::kDone, TaskError::kNone};
}

// A failed run keeps a partial file worth resuming; an empty one is removed with its sidecar.
Transfer::Ending Transfer::Fail(TaskError error) {
  part_.Close();
  // A non-empty partial file and its sidecar stay for a later resume.
  if (written_ == 0) {
    std::error_code ignored;
    std::filesystem::remove(paths_.part, ignored);
    std::filesystem::remove(paths_.meta, ignored);
  }
  return {TaskStatus::kError, error};
}

Transfer::Ending Transfer::Stopped() {
  // Stopping keeps both files, whatever has been written.
  part_.Close();
  return {TaskStatus::kStopped, TaskError::kNone};
}

}  // namespace transfer
