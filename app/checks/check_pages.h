// The two check pages of MainWindow's tab control: their lines and next buttons, and the reset
// that a branch's start runs before its checks.
#pragma once

#include <initializer_list>

#include "app/checks/check_line.h"

inline constexpr int kReinstallCheckPage = 2;
inline constexpr int kToolsCheckPage = 6;

// Reinstall check page.
inline constexpr CheckLine kReinstallHardwareLine{"标签EX1", "进度条EX1", "图片框EX3"};
inline constexpr CheckLine kComponentLine{"标签EX2", "进度条EX2", "图片框EX4"};
inline constexpr CheckLine kNetworkLine{"标签EX3", "进度条EX3", "图片框EX5"};
inline constexpr char kReinstallNextButton[] = "图片按钮EX6";

// Tools check page.
inline constexpr CheckLine kToolsHardwareLine{"标签EX29", "进度条EX6", "图片框EX10"};
inline constexpr CheckLine kSoftwareLine{"标签EX28", "进度条EX7", "图片框EX11"};
inline constexpr char kToolsNextButton[] = "图片按钮EX8";

// Captions grey (their texts stay), bars 0, pending pictures, the next button disabled.
void ResetCheckPage(std::initializer_list<CheckLine> lines, const char* next_button);

// Enables or disables a next button through the picture button's own disabled state.
void SetNextButtonEnabled(const char* next_button, bool enabled);
