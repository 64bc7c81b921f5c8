// The hardware check of both branches: eight paced steps, of which step 5 (the count of
// fixed-disk drive letters must not be exactly 1) and step 8 (administrator rights) test
// something. It starts its page's system-information thread and, when it passes, runs the
// branch's next check.
#pragma once

#include <array>

#include "app/checks/check_line.h"

inline constexpr std::array<const char*, 8> kHardwareCheckCaptions = {
    "正在检测内存使用情况...", "正在检测主板类型..",         "正在检测cpu类型..",  "正在检测显示器分辨率..",
    "正在检测硬盘状态..",      "正在检测驱动程序安装情况..", "正在检测网卡信息..", "正在检测管理权限...",
};

inline constexpr char kSinglePartitionText[] = "软件不支持单分区，请将硬盘分为2个以上分区在使用。";
inline constexpr char kNoAdminText[] = "当前用户管理权限太低，请以管理员方式运行！";
inline constexpr char kHardwarePassedText[] = "硬件检测已通过.";

// One member of the procedure: the line it runs on, the information thread it starts and the
// check it runs when it passes.
struct HardwareCheckMember {
  CheckLine line;
  void (*info_thread)();
  void (*next_check)();
};

void RunHardwareCheck(const HardwareCheckMember& member);

// The reinstall branch's member (page 2; next: the component check).
void RunReinstallHardwareCheck();
// The tools branch's member (page 6; next: the software check).
void RunToolsHardwareCheck();
