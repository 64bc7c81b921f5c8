// The three ends of the program: the close question, the will-be-destroyed steps and the tray
// menu's exit. Each stops the engine's task and shuts the engine down before the program ends;
// only the tray exit also ends the engine's host process.
#pragma once

inline constexpr char kCloseQuestionCaption[] = "提示";
inline constexpr char kCloseWhileDownloadingText[] = "正在下载系统中，关闭程序将会中断下载！";
inline constexpr char kCloseQuestionText[] = "是否关闭澜石一键重装系统！";
inline constexpr char kEngineHostProcess[] = "MiniThunderPlatform.exe";

// MainWindow's can-be-closed event, also asked when Windows asks whether the session may end.
// True lets the window close (a download runs and the user agreed); when idle or checking, OK
// ends the program here and the handler does not return: from OK on the window takes no input
// and a second request (the taskbar, the end of the session) is allowed without a question. When the session
// ends for the restart a deploy asked for, true without a question.
bool OnMainWindowCloseRequested();
// MainWindow's will-be-destroyed event: the download poll stopped, tray icon away, the task
// force-stopped, the engine shut down, one second for it to wind down. Runs at most once per
// run, and never after the program-wide state has been released.
void OnMainWindowDestroyed();
// Tray menu "退出程序": no question; stop the task, shut the engine down, end its host process and
// end the program with exit code 0.
[[noreturn]] void OnTrayExitSelected();
