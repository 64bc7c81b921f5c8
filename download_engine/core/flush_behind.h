// Flushes a file on a thread of its own while the file is being written, so that the writer is not
// held up by each flush. One flush follows another as long as enough bytes are written that no
// flush has covered yet.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace transfer {

class FlushBehind {
 public:
  // flush brings everything written so far onto the disk and tells whether it could; it is called
  // once at least batch bytes are waiting. Bytes before size count as flushed already.
  FlushBehind(std::function<bool()> flush, std::int64_t size, std::int64_t batch);
  FlushBehind(const FlushBehind&) = delete;
  FlushBehind& operator=(const FlushBehind&) = delete;
  // Waits for a flush under way.
  ~FlushBehind();

  // The bytes before end are written.
  void Written(std::int64_t end);
  // The bytes from the start that a finished flush covered.
  std::int64_t Flushed() const;
  // Waits until a flush has covered the bytes before end (at most the bytes written), flushing
  // fewer than batch bytes if need be. False when a flush failed: none follows it.
  bool WaitUntilFlushed(std::int64_t end);

 private:
  void FlushWhileWritten();
  bool Due() const;

  const std::function<bool()> flush_;
  const std::int64_t batch_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::int64_t written_;      // guarded by lock_
  std::int64_t flushed_;      // guarded by lock_
  std::int64_t awaited_ = 0;  // guarded by lock_: a writer waits for the bytes before this
  bool failed_ = false;       // guarded by lock_
  bool ending_ = false;       // guarded by lock_
  std::thread thread_;
};

}  // namespace transfer
