// The software check, the last check of the tools branch: ten paced steps that test nothing.
#pragma once

inline constexpr char kSoftwareStepPrefix[] = "正在检测软件组件";
inline constexpr char kSoftwarePassedText[] = "软件检测已通过.";

// Runs on the window thread; it enables the tools check page's next button and ends the branch
// idle.
void RunToolsSoftwareCheck();
