#include "download_engine/core/transfer.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <thread>

#include "download_engine/core/boot_identity.h"
#include "download_engine/core/content_range.h"
#include "download_engine/core/file_name_check.h"
#include "download_engine/core/url_check.h"

namespace transfer {
namespace {

bool BothDiffer(const std::string& ours, const std::string& theirs) {
  return !ours.empty() && !theirs.empty() && ours != theirs;
}

}  // namespace

Transfer::Transfer(const TaskRequest& request, HttpSource& source, const RetryPolicy& retry,
                   RateLimit* rate_limit, TaskProgress& progress, const std::atomic<bool>& stop,
                   const FileLayer& files)
    : request_(request),
      paths_(request),
      source_(source),
      retry_(retry),
      rate_limit_(rate_limit),
      progress_(progress),
      stop_(stop),
      part_(files),
      sidecar_(paths_.meta),
      boot_(ThisBootIdentity()) {
  buffer_.reserve(kBufferBytes);
}

void Transfer::Run() {
  const Ending ending = RunToEnd();
  progress_.error = ending.error;
  progress_.status = ending.status;
}

Transfer::Ending Transfer::RunToEnd() {
  if (!IsPlainFileName(request_.file_name)) return {TaskStatus::kError, TaskError::kCreateFile};
  if (!IsFetchableUrl(request_.url)) return {TaskStatus::kError, TaskError::kBadAddress};
  if (!OpenPart()) return Fail(TaskError::kCreateFile);
  return RetryUntilEnd();
}

Transfer::Ending Transfer::RetryUntilEnd() {
  int failures = 0;
  while (true) {
    const std::int64_t received_before = progress_.received;
    switch (FetchOnce()) {
      case Attempt::kFinished: return Finish();
      case Attempt::kStopped: return Stopped();
      case Attempt::kFailed: return Fail(failure_);
      case Attempt::kRetry: break;
    }
    if (progress_.received > received_before) failures = 0;
    if (++failures >= retry_.attempts) return Fail(TaskError::kTimedOut);
    if (!WaitBeforeRetry(failures)) return Stopped();
  }
}

// Opens (and locks) the partial file; with the resume flag it keeps the bytes the sidecar counts,
// or all of them when they were written in this start of the system.
bool Transfer::OpenPart() {
  meta_ = PartMeta{.url = request_.url};
  std::int64_t keep = 0;
  if (request_.resume) {
    const auto earlier = ReadPartMeta(paths_.meta);
    if (earlier && earlier->url == request_.url && !earlier->Validator().empty()) {
      meta_ = *earlier;
      keep = BytesToKeep(*earlier);
    }
  }
  progress_.creating_file = true;
  const bool opened = part_.Open(paths_.part, keep);
  progress_.creating_file = false;
  if (!opened) return false;
  part_created_ = part_.Created();
  written_ = part_.Size();
  // bytes beyond the count go to the disk before the count takes them in
  if (written_ > meta_.done && !part_.SyncToDisk()) return false;
  if (written_ == 0) meta_ = PartMeta{.url = request_.url};
  if (written_ > 0 && !SaveSidecar()) return false;
  if (meta_.total >= 0) part_.Reserve(meta_.total);
  progress_.total = meta_.total;
  progress_.done = written_;
  return true;
}

// A run killed in this start of the system leaves its bytes in the file, on the disk or on their
// way, beyond what its sidecar could count: they are all kept. After a restart or a power loss
// only the counted bytes are sure to be there.
std::int64_t Transfer::BytesToKeep(const PartMeta& earlier) const {
  const bool this_start = !boot_.empty() && earlier.boot == boot_;
  if (!this_start) return earlier.done;
  return earlier.total >= 0 ? earlier.total : std::numeric_limits<std::int64_t>::max();
}

Transfer::Attempt Transfer::FetchOnce() {
  if (stop_) return Attempt::kStopped;
  if (written_ > 0 && written_ == meta_.total) return Attempt::kFinished;
  if (written_ > 0 && meta_.Validator().empty()) RestartFromZero();
  HttpRequest http_request{.url = request_.url};
  if (written_ > 0) {
    http_request.first_byte = written_;
    http_request.if_range = meta_.Validator();
  }
  verdict_ = Verdict::kNone;
  response_end_ = -1;
  const FetchEnd end = source_.Fetch(http_request, *this);
  if (!WriteBuffered()) failure_ = TaskError::kWriteFile;
  if (failure_ != TaskError::kNone) return Attempt::kFailed;
  if (stop_) return Attempt::kStopped;
  return JudgeAttempt(end);
}

Transfer::Attempt Transfer::JudgeAttempt(FetchEnd end) {
  switch (verdict_) {
    case Verdict::kRestart: RestartFromZero(); return Attempt::kRetry;
    case Verdict::kRefused: failure_ = TaskError::kBadAddress; return Attempt::kFailed;
    case Verdict::kUnconfirmable: failure_ = TaskError::kTimedOut; return Attempt::kFailed;
    case Verdict::kTransient: return Attempt::kRetry;
    case Verdict::kConfirmedWhole: return Attempt::kFinished;
    case Verdict::kNone:
    case Verdict::kAccepted: break;
  }
  if (end == FetchEnd::kBadAddress) {
    failure_ = TaskError::kBadAddress;
    return Attempt::kFailed;
  }
  if (end == FetchEnd::kComplete && verdict_ == Verdict::kAccepted) return JudgeCompleteBody();
  return Attempt::kRetry;
}

// A response ended as the server framed it. Only a file of the known total is whole: a body that
// stops before its stated end was cut, and after a body of unknown length the next request (for
// the bytes after it) must tell the total.
Transfer::Attempt Transfer::JudgeCompleteBody() {
  if (response_end_ >= 0 && written_ < response_end_) return Attempt::kRetry;
  if (meta_.total >= 0) return written_ == meta_.total ? Attempt::kFinished : Attempt::kRetry;
  if (meta_.Validator().empty()) {
    failure_ = TaskError::kTimedOut;  // without a validator the length can never be confirmed
    return Attempt::kFailed;
  }
  confirming_total_ = true;
  return Attempt::kRetry;
}

bool Transfer::OnHead(const HttpHead& head) {
  if (head.status == 200) return AcceptWhole(head);
  if (head.status == 206) return AcceptPart(head);
  if (head.status == 416) {
    JudgeUnsatisfiedRange(head);
  } else if (head.status == 408 || head.status == 429 || head.status >= 500) {
    verdict_ = Verdict::kTransient;
  } else {
    verdict_ = Verdict::kRefused;
  }
  return false;
}

// A whole response: the server ignored the range or the resource changed, so start over.
bool Transfer::AcceptWhole(const HttpHead& head) {
  if (confirming_total_ && head.content_length < 0) {
    verdict_ = Verdict::kUnconfirmable;  // the server never tells the length
    return false;
  }
  if (written_ > 0) RestartFromZero();
  meta_ = PartMeta{request_.url, head.etag, head.last_modified, head.content_length, 0};
  response_end_ = head.content_length;
  progress_.total = meta_.total;
  verdict_ = Verdict::kAccepted;
  confirming_total_ = false;
  if (!SaveSidecar()) failure_ = TaskError::kWriteFile;
  if (meta_.total > 0) part_.Reserve(meta_.total);
  return failure_ == TaskError::kNone;
}

bool Transfer::AcceptPart(const HttpHead& head) {
  const auto range = ParseContentRange(head.content_range);
  if (!range || range->first != written_ || (written_ > 0 && IsOtherVersion(head, range->total))) {
    verdict_ = Verdict::kRestart;
    return false;
  }
  if (written_ == 0) meta_ = PartMeta{request_.url, head.etag, head.last_modified, range->total, 0};
  response_end_ = range->last + 1;
  verdict_ = Verdict::kAccepted;
  confirming_total_ = false;
  if ((written_ == 0 || meta_.total < 0) && !LearnTotal(range->total)) failure_ = TaskError::kWriteFile;
  return failure_ == TaskError::kNone;
}

// Keeps the total a Content-Range states (when it states one) in the sidecar.
bool Transfer::LearnTotal(std::int64_t total) {
  meta_.total = total;
  progress_.total = total;
  if (total > 0) part_.Reserve(total);
  return SaveSidecar();
}

// Another version when a validator both sides have differs, or the total does.
bool Transfer::IsOtherVersion(const HttpHead& head, std::int64_t total) const {
  if (BothDiffer(meta_.etag, head.etag) || BothDiffer(meta_.last_modified, head.last_modified)) return true;
  return meta_.total >= 0 && total >= 0 && total != meta_.total;
}

// A 416 for the bytes after the file's end, stating a total equal to the file's size, tells that
// the file is whole; any other 416 starts over.
void Transfer::JudgeUnsatisfiedRange(const HttpHead& head) {
  const auto total = ParseUnsatisfiedRange(head.content_range);
  const bool whole = total && written_ > 0 && *total == written_ &&
                     (meta_.total < 0 || meta_.total == *total) && !IsOtherVersion(head, *total);
  verdict_ = whole ? Verdict::kConfirmedWhole : Verdict::kRestart;
  if (whole) {
    meta_.total = *total;
    progress_.total = *total;
  }
}

bool Transfer::OnBody(std::span<const char> bytes) {
  if (rate_limit_ != nullptr) rate_limit_->Take(static_cast<std::int64_t>(bytes.size()), stop_);
  progress_.received += static_cast<std::int64_t>(bytes.size());
  const std::int64_t end = Held() + static_cast<std::int64_t>(bytes.size());
  if ((meta_.total >= 0 && end > meta_.total) || (response_end_ >= 0 && end > response_end_)) {
    verdict_ = Verdict::kRestart;  // more than the server said it would send
    return false;
  }
  if (!Keep(bytes)) {
    failure_ = TaskError::kWriteFile;
    return false;
  }
  progress_.done = Held();
  progress_.speed.Record(SpeedMeter::Clock::now(), progress_.received);
  return !stop_;
}

bool Transfer::ShouldStop() const {
  return stop_;
}

void Transfer::RestartFromZero() {
  buffer_.clear();
  written_ = 0;
  counted_ = 0;
  meta_ = PartMeta{.url = request_.url};
  confirming_total_ = false;
  progress_.done = 0;
  if (sidecar_.IsOpen() && !sidecar_.UpdateDone(0)) failure_ = TaskError::kWriteFile;
  if (!part_.CutTo(0)) failure_ = TaskError::kWriteFile;
}

// Large pieces go to the file straight from the receive buffer; smaller ones are gathered into
// writes of kBufferBytes first.
bool Transfer::Keep(std::span<const char> bytes) {
  if (buffer_.empty() && bytes.size() >= kWriteStraightBytes) return WriteAtEnd(bytes) && CountWhatIsOnDisk();
  while (!bytes.empty()) {
    const std::size_t piece = std::min(bytes.size(), kBufferBytes - buffer_.size());
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(piece));
    bytes = bytes.subspan(piece);
    if (buffer_.size() == kBufferBytes && !WriteBuffered()) return false;
  }
  return true;
}

// A buffer that failed to be written stays, to be written again at the same place.
bool Transfer::WriteBuffered() {
  if (buffer_.empty()) return true;
  if (!WriteAtEnd(buffer_)) return false;
  buffer_.clear();
  return CountWhatIsOnDisk();
}

bool Transfer::WriteAtEnd(std::span<const char> bytes) {
  if (!part_.WriteAt(written_, bytes.data(), bytes.size())) return false;
  written_ += static_cast<std::int64_t>(bytes.size());
  return true;
}

// Writes the sidecar whole; without a validator nothing could be resumed, so none is kept (one
// left by another version would take this version's bytes for its own).
bool Transfer::SaveSidecar() {
  meta_.boot = boot_;
  meta_.done = counted_ = std::min(part_.OnDisk(), written_);
  if (!meta_.Validator().empty()) return sidecar_.Save(meta_);
  sidecar_.Close();
  std::error_code absent;
  std::filesystem::remove(paths_.meta, absent);
  return !std::filesystem::exists(paths_.meta, absent);
}

// Advances the sidecar's count to the bytes the disk has, and never beyond.
bool Transfer::CountWhatIsOnDisk() {
  const std::int64_t on_disk = std::min(part_.OnDisk(), written_);
  if (!sidecar_.IsOpen() || on_disk <= counted_) return true;
  counted_ = on_disk;
  return sidecar_.UpdateDone(on_disk);
}

// Before a run ends without the file: everything written goes to the disk and is counted.
bool Transfer::SecureProgress() {
  return written_ == 0 || (part_.SyncToDisk() && CountWhatIsOnDisk());
}

bool Transfer::WaitBeforeRetry(int retry) const {
  const auto until = std::chrono::steady_clock::now() + retry_.DelayBefore(retry);
  while (std::chrono::steady_clock::now() < until) {
    if (stop_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !stop_;
}

Transfer::Ending Transfer::Finish() {
  if (written_ != meta_.total) return Fail(TaskError::kWriteFile);
  const bool flushed = part_.SyncToDisk();
  part_.Close();
  sidecar_.Close();
  if (!flushed) return Fail(TaskError::kWriteFile);
  if (!MoveReplacing(paths_.part, paths_.target)) return Fail(TaskError::kRename);
  std::error_code ignored;
  std::filesystem::remove(paths_.meta, ignored);
  progress_.total = written_;
  progress_.done = written_;
  return {TaskStatus::kDone, TaskError::kNone};
}

// A failed run keeps a partial file worth resuming. An empty one is removed with its sidecar,
// but only when this run made it: files of another task, or of an earlier run, are left alone.
Transfer::Ending Transfer::Fail(TaskError error) {
  if (part_.IsOpen()) SecureProgress();
  part_.Close();
  sidecar_.Close();
  if (written_ == 0 && part_created_) {
    std::error_code ignored;
    std::filesystem::remove(paths_.part, ignored);
    std::filesystem::remove(paths_.meta, ignored);
  }
  return {TaskStatus::kError, error};
}

Transfer::Ending Transfer::Stopped() {
  SecureProgress();
  part_.Close();
  sidecar_.Close();
  return {TaskStatus::kStopped, TaskError::kNone};
}

}  // namespace transfer
