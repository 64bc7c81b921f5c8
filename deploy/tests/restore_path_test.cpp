// Restore paths that cannot work are refused, each with its own message, before anything is
// written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "deploy/deploy_sequence.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

// What the row puts at its path before the restore: nothing, an image file, or a folder.
enum class OnPc { kNothing, kFile, kFolder };

constexpr char kOnSystemDriveText[] = "镜像文件在要被还原覆盖的系统盘上，无法还原，已取消本次操作。";
constexpr char kNotAsciiText[] = "镜像路径中不能有中文或其他全角字符，已取消本次操作。";

// message is the one message box text the refusal must show.
struct RestorePathCase {
  const char* name;
  const char* path;  // UTF-8
  OnPc there;
  const char* message;
};

class RestorePathTest : public DeployTest, public ::testing::WithParamInterface<RestorePathCase> {};

TEST_P(RestorePathTest, IsRefusedWithItsOwnMessage) {
  const RestorePathCase& c = GetParam();
  // The UTF-8 row path is converted to GBK before it is put on the simulated PC and handed to the
  // deploy.
  const std::string path = Gbk(c.path);
  if (c.there == OnPc::kFile) sim::PutFile(path, "image");
  if (c.there == OnPc::kFolder) sim::PutFolder(path);
  // Each path is refused before any write, with one message box and no trace of a deploy.
  DeploySystemRestore(path);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{c.message});
  EXPECT_TRUE(NothingDeployed());
}

// The rows that put a file in place fail only on their path: a comma, drive C: in either letter
// case, a Chinese character, or a blank. The first two rows fail on what is, or is not, at the
// path.
INSTANTIATE_TEST_SUITE_P(
    Table, RestorePathTest,
    ::testing::Values(
        RestorePathCase{"NoSuchFile", "D:\\nothere.gho", OnPc::kNothing,
                        "找不到镜像文件，请检查路径，已取消本次操作。"},
        RestorePathCase{"AFolder", "D:\\dmrv", OnPc::kFolder,
                        "镜像路径是一个文件夹，请选择 .gho 镜像文件，已取消本次操作。"},
        RestorePathCase{"AComma", "D:\\a,b.gho", OnPc::kFile, "镜像路径中不能有逗号，已取消本次操作。"},
        RestorePathCase{"OnThePartitionItOverwrites", "C:\\img\\x.gho", OnPc::kFile, kOnSystemDriveText},
        RestorePathCase{"OnThatPartitionInLowerCase", "c:\\x.gho", OnPc::kFile, kOnSystemDriveText},
        RestorePathCase{"ChineseFolder", "D:\\系统\\x.gho", OnPc::kFile, kNotAsciiText},
        RestorePathCase{"ChineseFileName", "D:\\dmrv\\备份.gho", OnPc::kFile, kNotAsciiText},
        RestorePathCase{"ABlank", "D:\\my images\\x.gho", OnPc::kFile,
                        "镜像路径中不能有空格，已取消本次操作。"}),
    RowName());

}  // namespace
