// What the download poll makes of the task's answers, one a second: the download goes on, it
// is complete, or it has ended without the image.
#pragma once

#include <string>

#include "engine_binding/task_info.h"

enum class DownloadEnd {
  kNone,      // the download goes on
  kComplete,  // status "完成"
  kFailed,    // status "错误"
  kStopped,   // status "暂停": the task was stopped
  kStalled,   // no progress for kStallPolls answers in a row (or no answer at all)
};

// Five minutes of polls. The engine retries a dead connection itself and reports an error
// after that; this catches an engine that no longer answers or never moves on.
inline constexpr int kStallPolls = 300;

class DownloadWatch {
 public:
  // The end this answer shows, kNone while the download goes on.
  DownloadEnd Look(const TaskInfoOutputs& info);

 private:
  std::string last_downloaded_;
  float last_percent_ = 0;
  int polls_without_progress_ = 0;
};

// What the user is told about a download that ended without the image (not kNone or
// kComplete). error_text is the engine's name of the task's error.
std::string DownloadEndText(DownloadEnd end, const std::string& error_text);
