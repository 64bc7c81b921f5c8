/*
 * Checks the GBK names given to task status and error codes. The expected names are written in
 * UTF-8 and turned into GBK with Gbk. Codes with no name, such as the gaps 8, 9, 11 and 44 and any
 * negative code, give the empty text.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "common/text/encoding.h"
#include "engine/download_engine.h"

namespace {

TEST(TaskNames, StatusNames) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "无项目"},   {1, "错误"},     {2, "暂停"}, {3, "下载"}, {4, "完成"},
      {5, "开始等待"}, {6, "暂停等待"}, {7, ""},     {-1, ""},
  };
  // 7 and -1 bound the named status range 0 to 6 on both sides.
  for (auto [code, name] : cases) EXPECT_EQ(DownloadEngine::TaskStatusName(code), Gbk(name)) << code;
}

TEST(TaskNames, ErrorNames) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "未知错误"},
      {1, "创建文件失败"},
      {2, "写文件失败"},
      {3, "读文件失败"},
      {4, "重命名失败"},
      {5, "文件片校验失败"},
      {6, "文件全文校验失败"},
      {7, "删除文件失败失败"},
      {8, ""},
      {9, ""},
      {10, "无效的DOWN地址"},
      {11, ""},
      {20, "代理类型未知"},
      {21, "代理认证失败"},
      {30, "http下载中无ip可用"},
      {40, "任务超时"},
      {41, "任务取消"},
      {42, "MINITP崩溃"},
      {43, "TaskId 非法"},
      {44, ""},
      {-1, ""},
  };
  // Codes 10 to 43 are named only at the listed values, so the cases show each gap between the
  // groups.
  for (auto [code, name] : cases) EXPECT_EQ(DownloadEngine::TaskErrorName(code), Gbk(name)) << code;
}

}  // namespace
