/*
 * Keeps timestamped byte counts in a deque and derives speed from the change between the window's
 * start sample and the newest one, all under one mutex.
 */
#include "download_engine/core/speed_meter.h"

namespace transfer {

void SpeedMeter::Record(Clock::time_point now, std::int64_t bytes) {
  std::lock_guard guard(lock_);
  if (!samples_.empty() && now - samples_.back().at < kSampleSpacing) return;
  samples_.push_back({now, bytes});
  // Keep one sample at or before the window's start so that the window is always covered.
  while (samples_.size() > 2 && now - samples_[1].at >= kWindow) samples_.pop_front();
}

std::int64_t SpeedMeter::BytesPerSecond(Clock::time_point now) const {
  std::lock_guard guard(lock_);
  if (samples_.empty()) return 0;
  const Sample* start = &samples_.front();
  for (const Sample& sample : samples_) {
    // With samples at 0.5 s (100 bytes) and 3 s (500 bytes) and now at 3 s, the 0.5 s sample
    // starts the span: 400 bytes over 2.5 s give 160 bytes per second.
    if (now - sample.at >= kWindow) start = &sample;
  }
  const auto span = std::chrono::duration<double>(now - start->at).count();
  const std::int64_t bytes = samples_.back().bytes - start->bytes;
  if (span <= 0 || bytes <= 0) return 0;
  return static_cast<std::int64_t>(static_cast<double>(bytes) / span);
}

void SpeedMeter::Clear() {
  std::lock_guard guard(lock_);
  samples_.clear();
}

}  // namespace transfer
