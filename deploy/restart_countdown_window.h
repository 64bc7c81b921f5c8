// RestartCountdownWindow: announces the restart, counts 30 seconds on its button and then runs
// the reinstall deploy. The image download opens it (restart_countdown_window::kWindow) once the
// chosen image is in the data folder.
#pragma once

// The window's created event: shows the notice; the count starts at 30, one tick a second.
void OnRestartWindowCreated();
// 时钟1's tick: shows the seconds left, deploys when they are exactly 0, then counts down.
void OnCountdownTick();
// 按钮1 "立即重装": deploys at once. A deploy stops the count for good; both buttons are disabled
// while it runs, and "取消" stays disabled once its boot entry is in place.
void OnInstallNowClicked();
// 按钮2 "取消": stops the count, closes the window and shows MainWindow's start page. Refused once
// a deploy has begun.
void OnCancelReinstallClicked();
// The window's close request (its frame's close button): does what "取消" does; false keeps the
// window open.
bool OnCountdownCloseRequested();
