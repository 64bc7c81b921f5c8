/*
 * Lets a writer report how far a file is written while a background thread calls flush whenever a
 * batch of unflushed bytes builds up or a writer waits. Written, WaitUntilFlushed and the thread
 * all meet on lock_ and changed_. The thread stops after the first failed flush, or when the
 * destructor sets ending_.
 */
#include "download_engine/core/flush_behind.h"

#include <utility>

namespace transfer {

FlushBehind::FlushBehind(std::function<bool()> flush, std::int64_t size, std::int64_t batch)
    : flush_(std::move(flush)), batch_(batch), written_(size), flushed_(size), thread_([this] {
        FlushWhileWritten();
      }) {}

FlushBehind::~FlushBehind() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

// Wakes the flushing thread only when a flush is due, not for every window written.
void FlushBehind::Written(std::int64_t end) {
  bool due = false;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // Ends that do not advance, such as repeats or reports that arrive out of order, are ignored.
    if (end <= written_) return;
    written_ = end;
    due = Due();
  }
  if (due) changed_.notify_all();
}

std::int64_t FlushBehind::Flushed() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return flushed_;
}

bool FlushBehind::WaitUntilFlushed(std::int64_t end) {
  std::unique_lock<std::mutex> hold(lock_);
  if (end > awaited_) awaited_ = end;
  changed_.notify_all();
  changed_.wait(hold, [&] { return failed_ || flushed_ >= end; });
  return flushed_ >= end;
}

bool FlushBehind::Due() const {
  return written_ > flushed_ && (written_ - flushed_ >= batch_ || awaited_ > flushed_);
}

void FlushBehind::FlushWhileWritten() {
  std::unique_lock<std::mutex> hold(lock_);
  while (true) {
    changed_.wait(hold, [&] { return ending_ || Due(); });
    if (ending_) return;
    // Only bytes written before the flush started count as covered; later writes wait for the next
    // round.
    const std::int64_t covered = written_;
    hold.unlock();
    const bool flushed = flush_();
    hold.lock();
    if (flushed) flushed_ = covered;
    failed_ = !flushed;
    changed_.notify_all();
    if (failed_) return;
  }
}

}  // namespace transfer
