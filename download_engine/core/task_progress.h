// What a running transfer shares with the threads that query its task.
#pragma once

#include <atomic>
#include <cstdint>

#include "download_engine/core/speed_meter.h"
#include "download_engine/core/task_state.h"

namespace transfer {

struct TaskProgress {
  std::atomic<TaskStatus> status{TaskStatus::kIdle};
  std::atomic<TaskError> error{TaskError::kNone};
  std::atomic<std::int64_t> total{-1};    // size of the resource, -1 while unknown
  std::atomic<std::int64_t> done{0};      // bytes of the resource held so far
  std::atomic<std::int64_t> received{0};  // body bytes received from the network by this task
  std::atomic<bool> creating_file{false};
  SpeedMeter speed;
};

}  // namespace transfer
