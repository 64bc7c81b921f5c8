// The statuses and error codes that a download task reports.
#pragma once

#include <cstdint>

namespace transfer {

enum class TaskStatus : std::int32_t {
  kIdle = 0,  // created, not started
  kError = 1,
  kStopped = 2,
  kDownloading = 3,
  kDone = 4,
};

enum class TaskError : std::int32_t {
  kNone = 0,
  kCreateFile = 1,   // the partial file could not be made (or the file name is not plain)
  kWriteFile = 2,    // writing or flushing the partial file failed
  kRename = 4,       // the finished file could not be moved to its name
  kBadAddress = 10,  // the address cannot be fetched, or the server refused it
  kTimedOut = 40,    // the network kept failing after every retry
};

}  // namespace transfer
