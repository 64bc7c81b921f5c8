// The two check pages of MainWindow's tab control: their lines and next buttons, and the reset
// that a branch's start runs before its checks.
#pragma once

#include <initializer_list>

#include "app/checks/check_line.h"
#include "layout_names/MainWindow.h"

// Reinstall check page.
inline constexpr CheckLine kReinstallHardwareLine{main_window::kReinstallHardwareLabel,
                                                  main_window::kReinstallHardwareBar,
                                                  main_window::kReinstallHardwareStatus};
inline constexpr CheckLine kComponentLine{main_window::kComponentLabel, main_window::kComponentBar,
                                          main_window::kComponentStatus};
inline constexpr CheckLine kNetworkLine{main_window::kNetworkLabel, main_window::kNetworkBar,
                                        main_window::kNetworkStatus};
// Tools check page.
inline constexpr CheckLine kToolsHardwareLine{
    main_window::kToolsHardwareLabel, main_window::kToolsHardwareBar, main_window::kToolsHardwareStatus};
inline constexpr CheckLine kSoftwareLine{main_window::kSoftwareLabel, main_window::kSoftwareBar,
                                         main_window::kSoftwareStatus};
// Captions grey (their texts stay), bars 0, pending pictures, the next button disabled.
void ResetCheckPage(std::initializer_list<CheckLine> lines, const char* next_button);

// Enables or disables a next button through the picture button's own disabled state.
void SetNextButtonEnabled(const char* next_button, bool enabled);
