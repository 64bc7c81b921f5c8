#include "deploy/ghost_command.h"

#include "app/state/program_state.h"
#include "common/text/gbk_text.h"
#include "deploy/drive_numbers.h"

namespace {

// "disk:partition" of the volume that holds the path, as the imaging tool names it.
std::string DiskAndPartition(const std::string& path) {
  const std::string drive = LeftText(path, 3);
  return ToText(GhostDiskNumber(drive)) + ":" + ToText(DrivePartitionNumber(drive));
}

// The path without its drive letter and colon ("\dmrv" of "D:\dmrv").
std::string PathOnPartition(const std::string& path) {
  return MiddleText(path, 3, TextLength(path));
}

std::string SystemPartition() {
  return ToText(DrivePartitionNumber(SystemDriveRoot()));
}

}  // namespace

std::string BuildReinstallCommand() {
  const std::string& data_dir = State().data_dir;
  return "ghost.exe -clone,mode=pload,src=" + DiskAndPartition(data_dir) + PathOnPartition(data_dir) + "\\" +
         State().selected_key + ".gho:1,dst=1:" + SystemPartition() + " -fx -sure -rb";
}

std::string BuildSystemBackupCommand() {
  const std::string& data_dir = State().data_dir;
  return "ghost.exe -nousb -clone,mode=pdump,src=" + DiskAndPartition(SystemDriveRoot()) +
         ",dst=" + DiskAndPartition(data_dir) + PathOnPartition(data_dir) + "\\8888.gho -sure -fro -rb -z";
}

std::string BuildSystemRestoreCommand(const std::string& image_path) {
  return "ghost.exe -clone,mode=pload,src=" + DiskAndPartition(image_path) + PathOnPartition(image_path) +
         ":1,dst=" + DiskAndPartition(SystemDriveRoot()) + " -fx -sure -rb";
}
