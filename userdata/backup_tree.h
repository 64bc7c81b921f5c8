// The backup tree in the data folder: one folder per category mirroring a user folder.
#pragma once

#include <string>

// The three categories in the order they are always handled: My Documents, Favorites, the
// Desktop folder. Their numbers are also their GetSpecialFolder numbers.
inline constexpr int kCategoryCount = 3;

// data_dir + "\备份资料" (GBK, no trailing "\").
std::string BackupTreeRoot(const std::string& data_dir);

// The category's folder in the tree, ending in "\" (category 1 to 3).
std::string CategoryFolder(const std::string& data_dir, int category);
