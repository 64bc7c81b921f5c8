/*
 * Checks that DownloadEngine's status and error lookups return GBK text for each known code and
 * empty text for any other code.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "engine_binding/download_engine.h"

namespace {

struct CodeName {
  const char* name;
  std::int32_t code;
  const char* text;
};

class TaskStatusNameTest : public ::testing::TestWithParam<CodeName> {};

TEST_P(TaskStatusNameTest, NamesTheStatus) {
  EXPECT_EQ(DownloadEngine::TaskStatusName(GetParam().code), Gbk(GetParam().text)) << GetParam().code;
}

// Status codes 0 through 6 are named; 7 and -1 fall outside the table and give empty text.
INSTANTIATE_TEST_SUITE_P(Codes, TaskStatusNameTest,
                         ::testing::Values(CodeName{"no task", 0, "无项目"}, CodeName{"error", 1, "错误"},
                                           CodeName{"paused", 2, "暂停"}, CodeName{"downloading", 3, "下载"},
                                           CodeName{"finished", 4, "完成"},
                                           CodeName{"waiting to start", 5, "开始等待"},
                                           CodeName{"waiting to pause", 6, "暂停等待"},
                                           CodeName{"beyond the last", 7, ""}, CodeName{"negative", -1, ""}),
                         RowName());

class TaskErrorNameTest : public ::testing::TestWithParam<CodeName> {};

TEST_P(TaskErrorNameTest, NamesTheError) {
  EXPECT_EQ(DownloadEngine::TaskErrorName(GetParam().code), Gbk(GetParam().text)) << GetParam().code;
}

// Error codes are not contiguous: 0–7, 10, 20–21, 30 and 40–43 are named. Codes 8, 9, 11, 44 and
// -1 give empty text.
INSTANTIATE_TEST_SUITE_P(
    Codes, TaskErrorNameTest,
    ::testing::Values(CodeName{"unknown", 0, "未知错误"}, CodeName{"file not created", 1, "创建文件失败"},
                      CodeName{"file not written", 2, "写文件失败"},
                      CodeName{"file not read", 3, "读文件失败"}, CodeName{"not renamed", 4, "重命名失败"},
                      CodeName{"part check failed", 5, "文件片校验失败"},
                      CodeName{"whole file check failed", 6, "文件全文校验失败"},
                      CodeName{"file not deleted", 7, "删除文件失败失败"}, CodeName{"code 8 unnamed", 8, ""},
                      CodeName{"code 9 unnamed", 9, ""}, CodeName{"bad address", 10, "无效的DOWN地址"},
                      CodeName{"code 11 unnamed", 11, ""}, CodeName{"unknown proxy type", 20, "代理类型未知"},
                      CodeName{"proxy refused", 21, "代理认证失败"},
                      CodeName{"no address to fetch from", 30, "http下载中无ip可用"},
                      CodeName{"timed out", 40, "任务超时"}, CodeName{"cancelled", 41, "任务取消"},
                      CodeName{"engine crashed", 42, "MINITP崩溃"},
                      CodeName{"bad task id", 43, "TaskId 非法"}, CodeName{"beyond the last", 44, ""},
                      CodeName{"negative", -1, ""}),
    RowName());

}  // namespace
