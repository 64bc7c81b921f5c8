// The five system-information labels of both check pages: the Windows product name with the
// bitness, the language, the system drive, its file system and the data folder. Each page's
// hardware check fills its column on a worker thread of its own.
#pragma once

#include <string>

inline constexpr char kLanguageText[] = "中文（简体，中国）";

// The file-system name of the volume at root (such as "C:\"): "NTFS", "FAT32"; 255 blanks when
// the volume cannot be queried.
std::string VolumeFileSystemName(const std::string& root);

void FillReinstallSystemInfo();  // 标签EX4, 标签EX6, 标签EX5, 标签EX7, 标签EX8 of page 2
void FillToolsSystemInfo();      // 标签EX30 to 标签EX34 of page 6

// Thread bodies: each fills its page once.
void ReinstallSystemInfoThread();
void ToolsSystemInfoThread();

// 标签EX8: opens the data folder in the shell.
void OnDataFolderLabelClicked();
