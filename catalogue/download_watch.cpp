/*
 * Turns each answer about the download task into an end state, and builds the text shown for it.
 * Look first matches the status text against the complete, error and pause words. Otherwise it
 * compares the downloaded text and percent with the previous answer and counts answers without
 * change. DownloadEndText adds the same retry advice to each failed, stopped or stalled message.
 */
#include "catalogue/download_watch.h"

#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "engine_binding/download_engine.h"

namespace {

constexpr char kRetryText[] = "请检查网络后重新点击“安装此系统”，下载会从中断处继续。";

}  // namespace

DownloadEnd DownloadWatch::Look(const TaskInfoOutputs& info) {
  if (CompareText(info.status_text, Gbk("完成")) == 0) return DownloadEnd::kComplete;
  if (CompareText(info.status_text, Gbk("错误")) == 0) return DownloadEnd::kFailed;
  if (CompareText(info.status_text, Gbk("暂停")) == 0) return DownloadEnd::kStopped;
  const bool moved = info.downloaded_text != last_downloaded_ || info.percent != last_percent_;
  last_downloaded_ = info.downloaded_text;
  last_percent_ = info.percent;
  // Any change resets the count to 0; 300 unchanged answers in a row report kStalled on the 300th.
  polls_without_progress_ = moved ? 0 : polls_without_progress_ + 1;
  return polls_without_progress_ >= kStallPolls ? DownloadEnd::kStalled : DownloadEnd::kNone;
}

std::string DownloadEndText(DownloadEnd end, const std::string& error_text) {
  switch (end) {
    case DownloadEnd::kFailed: {
      const std::string name =
          error_text.empty() ? DownloadEngine::TaskErrorName(DownloadEngine::kUnknownError) : error_text;
      return Gbk("系统下载失败（") + name + Gbk("）！") + Gbk(kRetryText);
    }
    case DownloadEnd::kStopped: return Gbk("系统下载已停止！") + Gbk(kRetryText);
    case DownloadEnd::kStalled: return Gbk("系统下载已有5分钟没有进展，已停止下载！") + Gbk(kRetryText);
    case DownloadEnd::kNone:
    case DownloadEnd::kComplete: break;
  }
  return "";
}
