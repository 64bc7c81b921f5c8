// The network check, the last check of the reinstall branch: six paced steps, of which step 5
// initialises the download engine.
#pragma once

#include <array>

inline constexpr std::array<const char*, 6> kNetworkCheckCaptions = {
    "正在检测DNS设置..",      "正在检测WAN连接状态..",  "正在检测网关连接状态..",
    "正在检测网站连接状态..", "正在初始化云加速模块..", "正在检测internet连接..",
};

inline constexpr char kEngineInitFailedText[] = "初始化云加速组件失败！重启软件重试!";
inline constexpr char kNetworkPassedText[] = "网络连接正常.";

// Runs on the window thread; a pass enables the page's next button. Either way the branch ends
// idle.
void RunNetworkCheck();
