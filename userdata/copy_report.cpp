/*
 * Assembles the GBK end-of-run report from a tally. It gives a title by direction and the copied
 * and failed counts. One line follows for each cause with a nonzero count, in kCauseTexts order. A
 * room line appears when a category was refused, and the report ends with the kept names and a
 * count of the rest.
 */
#include "userdata/copy_report.h"

#include <array>
#include <utility>

#include "common/text/encoding.h"
#include "common/text/gbk_text.h"

namespace {

// Each cause appears once, and the order here is the order of the report's cause lines.
constexpr std::array<std::pair<CopyFailure, const char*>, kCopyFailureKinds> kCauseTexts = {{
    {CopyFailure::kNoRoom, "目标磁盘空间不足"},
    {CopyFailure::kUnreadable, "文件正被使用或无权读取"},
    {CopyFailure::kUnwritable, "目标文件或文件夹无法写入"},
    {CopyFailure::kUnlisted, "文件夹无法打开，其中的文件未复制"},
    {CopyFailure::kNameLost, "名称含有无法识别的字符"},
    {CopyFailure::kPathTooLong, "路径过长"},
}};

std::string MbText(std::int64_t kb) {
  // Kilobytes to megabytes with one decimal; 3072 KB gives 3.0.
  return FormatNumber(static_cast<double>(kb) / 1024.0, 1);
}

std::string CauseLines(const CopyTally& tally) {
  std::string lines;
  for (const auto& [cause, text] : kCauseTexts) {
    if (tally.FailedBy(cause) > 0)
      lines += Gbk("  ") + Gbk(text) + Gbk("：") + ToText(tally.FailedBy(cause)) + Gbk(" 个\n");
  }
  return lines;
}

std::string RoomLine(const CopyTally& tally) {
  // A zero need means no category was refused, so the report has no room line.
  if (tally.RefusedNeedKb() == 0) return "";
  return Gbk("复制前检查：目标磁盘需要 ") + MbText(tally.RefusedNeedKb()) + Gbk(" MB，只有 ") +
         MbText(tally.RefusedFreeKb()) + Gbk(" MB 可用，该类资料一个文件也没有复制。\n");
}

std::string NameLines(const CopyTally& tally) {
  std::string lines = Gbk("未复制的有：\n");
  for (const std::string& name : tally.FirstNames()) lines += name + "\n";
  const auto shown = static_cast<std::int64_t>(tally.FirstNames().size());
  // Failed counts every failure, refused files included. With 12 failures and 5 names kept, the
  // tail line reports 7 more.
  if (tally.Failed() > shown) lines += Gbk("……另有 ") + ToText(tally.Failed() - shown) + Gbk(" 个\n");
  return lines;
}

}  // namespace

std::string CopyFailureReport(const CopyTally& tally, CopyDirection direction) {
  const char* title =
      direction == CopyDirection::kBackup ? "资料备份未全部完成！\n" : "资料恢复未全部完成！\n";
  return Gbk(title) + Gbk("已复制 ") + ToText(tally.Copied()) + Gbk(" 个文件，") + ToText(tally.Failed()) +
         Gbk(" 个未能复制：\n") + CauseLines(tally) + RoomLine(tally) + NameLines(tally);
}
