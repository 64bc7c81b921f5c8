// ghostwj.bat as each deploy writes it, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/state/program_state.h"
#include "common/platform/drives.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "deploy/deploy_sequence.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

// One row of the table. arrange prepares the simulated PC, deploy runs one of the three deploys,
// and expected is the full content ghostwj.bat must hold afterwards.
struct CommandCase {
  const char* name;
  std::function<void()> arrange;
  std::function<void()> deploy;
  const char* expected;
};

void Nothing() {}
void Reinstall() {
  DeployAndReboot();
}
void Backup() {
  DeploySystemBackup();
}
// The restore refuses a path with no file behind it, so the restore rows first put an image at the
// backup path.
void PutBackupImage() {
  sim::PutFile("D:\\dmrv\\8888.gho", "image");
}
void RestoreBackupImage() {
  DeploySystemRestore("D:\\dmrv\\8888.gho");
}

// Ghost writes disk:partition counting disks from 1. On the test PC, D: is the second partition of
// disk 0, so the data folder reads 1:2 and C: reads 1:1. The reinstall takes win7.gho because the
// selected key is "win7". The last row shows that a lower-case drive letter gives the same
// command.
const CommandCase kCommands[] = {
    {"reinstall", Nothing, Reinstall,
     "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\win7.gho:1,dst=1:1 -fx -sure -rb"},
    {"restore", PutBackupImage, RestoreBackupImage,
     "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\8888.gho:1,dst=1:1 -fx -sure -rb"},
    {"backup", Nothing, Backup,
     "ghost.exe -nousb -clone,mode=pdump,src=1:1,dst=1:2\\dmrv\\8888.gho -sure -fro -rb -z"},
    {"restore, any drive letter case", PutBackupImage, [] { DeploySystemRestore("d:\\dmrv\\8888.gho"); },
     "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\8888.gho:1,dst=1:1 -fx -sure -rb"},
};

class GhostCommandFormTest : public DeployTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(GhostCommandFormTest, IsWrittenExactly) {
  GetParam().arrange();
  GetParam().deploy();
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Deploys, GhostCommandFormTest, ::testing::ValuesIn(kCommands), RowName());

class GhostCommandTest : public DeployTest {};

// Windows on E:, the third partition of the second disk; the data folder on the third disk.
TEST_F(GhostCommandTest, OnlyTheReinstallNamesDiskOneAsItsDestination) {
  // The last two arguments place E: as partition 3 of disk index 1, which Ghost writes as 2:3. F:
  // is partition 1 of disk index 2, which Ghost writes as 3:1.
  sim::AddDrive('E', platform::DriveType::kFixed, 1 << 20, "NTFS", 1, 3);
  sim::SetSpecialFolder(9, "E:\\WINDOWS\\");
  sim::SetSpecialFolder(10, "E:\\WINDOWS\\system32\\");
  sim::PutFile("E:\\WINDOWS\\system32\\cmd.exe", "");
  sim::AddDrive('F', platform::DriveType::kFixed, 1 << 20, "NTFS", 2, 1);
  State().data_dir = "F:\\dmrv";

  DeployAndReboot();
  EXPECT_EQ(FileOnPc("E:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=3:1\\dmrv\\win7.gho:1,dst=1:3 -fx -sure -rb");
  DeploySystemBackup();
  EXPECT_EQ(FileOnPc("E:\\ghostwj.bat"),
            "ghost.exe -nousb -clone,mode=pdump,src=2:3,dst=3:1\\dmrv\\8888.gho -sure -fro -rb -z");
  PutBackupImage();
  // The restore image stays on D:, so its source is still 1:2 while its destination follows
  // Windows to 2:3.
  DeploySystemRestore("D:\\dmrv\\8888.gho");
  EXPECT_EQ(FileOnPc("E:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\8888.gho:1,dst=2:3 -fx -sure -rb");
}

}  // namespace
