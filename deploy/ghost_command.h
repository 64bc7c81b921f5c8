// The one command line of ghostwj.bat, which the DOS system runs after the restart, in its
// three forms. GBK text without a NUL or a line end.
#pragma once

#include <string>

// A command line, or the drive whose disk or partition number the line needs and that cannot
// be read (a command with such a number cannot work, and text is then not to be used).
struct GhostCommand {
  std::string text;
  std::string unreadable_drive;  // the drive letter, such as "D"; empty when every number was read
};

// Loads the image <data_dir>\<image_key>.gho onto the system partition of the first disk.
GhostCommand BuildReinstallCommand(const std::string& data_dir, const std::string& image_key);

// Dumps the system partition into <data_dir>\8888.gho.
GhostCommand BuildSystemBackupCommand(const std::string& data_dir);

// Loads the image file at image_path (a full path such as "D:\dmrv\8888.gho") onto the
// system partition.
GhostCommand BuildSystemRestoreCommand(const std::string& image_path);
