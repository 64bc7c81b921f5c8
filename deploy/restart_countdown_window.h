// RestartCountdownWindow: announces the restart, counts 30 seconds on its button and then runs
// the reinstall deploy. The image download opens it with LoadWindow(kRestartCountdownWindow,
// true) once the chosen image is in the data folder.
#pragma once

inline constexpr char kRestartCountdownWindow[] = "RestartCountdownWindow";

// The window's created event: shows the notice; the count starts at 30, one tick a second.
void OnRestartWindowCreated();
// 时钟1's tick: shows the seconds left, deploys when they are exactly 0, then counts down.
void OnCountdownTick();
// 按钮1 "立即重装": deploys at once; the count goes on.
void OnInstallNowClicked();
// 按钮2 "取消": stops the count, closes the window and shows MainWindow's start page.
void OnCancelReinstallClicked();
