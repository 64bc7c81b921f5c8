/*
 * Builds the backup tree's paths under the data folder, converting the fixed folder names to GBK.
 */
#include "userdata/backup_tree.h"

#include <array>

#include "common/text/encoding.h"

std::string BackupTreeRoot(const std::string& data_dir) {
  return data_dir + Gbk("\\备份资料");
}

std::string CategoryFolder(const std::string& data_dir, int category) {
  static const std::array<const char*, kCategoryCount> kNames = {"我的文档", "我的收藏夹", "系统桌面"};
  // category is 1-based; at() throws std::out_of_range for any number outside 1 to 3.
  return BackupTreeRoot(data_dir) + "\\" + Gbk(kNames.at(category - 1)) + "\\";
}
