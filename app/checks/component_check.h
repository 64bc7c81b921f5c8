// The engine component check of the reinstall branch: each of the download engine's twelve
// files must exist, in the order they are written.
#pragma once

inline constexpr char kComponentMissingPrefix[] = "缺少组件";
inline constexpr char kComponentMissingSuffix[] = ",请重启软件！";
inline constexpr char kComponentFoundPrefix[] = "云加速组件";
inline constexpr char kComponentPassedText[] = "软件检测已通过.";

// Runs on the window thread; when every file is there it runs the network check.
void RunComponentCheck();
