// The one command line of ghostwj.bat, which the DOS system runs after the restart, in its
// three forms. GBK text without a NUL or a line end.
#pragma once

#include <string>

// Loads the image data_dir\<selected_key>.gho onto the system partition of the first disk.
std::string BuildReinstallCommand();

// Dumps the system partition into data_dir\8888.gho.
std::string BuildSystemBackupCommand();

// Loads the image file at image_path (a full path such as "D:\dmrv\8888.gho") onto the
// system partition.
std::string BuildSystemRestoreCommand(const std::string& image_path);
