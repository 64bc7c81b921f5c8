#include "deploy/ghost_command.h"

#include "common/text/gbk_text.h"
#include "deploy/drive_numbers.h"

namespace {

// A number of the volume that holds the path, as decimal text. The imaging tool counts disks
// and partitions from 1; a number below that could not be read, and the path's drive is then
// noted as unreadable (the first such drive of the command).
std::string Checked(int number, const std::string& path, GhostCommand& command) {
  if (number < 1 && command.unreadable_drive.empty()) command.unreadable_drive = LeftText(path, 1);
  return ToText(number);
}

std::string Partition(const std::string& path, GhostCommand& command) {
  return Checked(DrivePartitionNumber(LeftText(path, 3)), path, command);
}

// "disk:partition" of the volume that holds the path, as the imaging tool names it.
std::string DiskAndPartition(const std::string& path, GhostCommand& command) {
  return Checked(GhostDiskNumber(LeftText(path, 3)), path, command) + ":" + Partition(path, command);
}

// The path without its drive letter and colon ("\dmrv" of "D:\dmrv").
std::string PathOnPartition(const std::string& path) {
  return MiddleText(path, 3, TextLength(path));
}

}  // namespace

GhostCommand BuildReinstallCommand(const std::string& data_dir, const std::string& image_key) {
  GhostCommand command;
  const std::string source = DiskAndPartition(data_dir, command) + PathOnPartition(data_dir);
  const std::string system_partition = Partition(SystemDriveRoot(), command);
  // The destination disk is the literal 1, not the system drive's disk number as Windows counts
  // it: in the DOS phase the disk that booted is the first, and Windows' disk numbers need not
  // follow the firmware's order.
  command.text = "ghost.exe -clone,mode=pload,src=" + source + "\\" + image_key +
                 ".gho:1,dst=1:" + system_partition + " -fx -sure -rb";
  return command;
}

GhostCommand BuildSystemBackupCommand(const std::string& data_dir) {
  GhostCommand command;
  const std::string source = DiskAndPartition(SystemDriveRoot(), command);
  const std::string target = DiskAndPartition(data_dir, command) + PathOnPartition(data_dir);
  command.text =
      "ghost.exe -nousb -clone,mode=pdump,src=" + source + ",dst=" + target + "\\8888.gho -sure -fro -rb -z";
  return command;
}

GhostCommand BuildSystemRestoreCommand(const std::string& image_path) {
  GhostCommand command;
  const std::string source = DiskAndPartition(image_path, command) + PathOnPartition(image_path);
  const std::string target = DiskAndPartition(SystemDriveRoot(), command);
  command.text = "ghost.exe -clone,mode=pload,src=" + source + ":1,dst=" + target + " -fx -sure -rb";
  return command;
}
