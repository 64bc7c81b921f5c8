// Where the system and the data live, in the numbers the imaging tool counts by.
#pragma once

#include <string>

// The root of the drive that holds the Windows folder, such as "C:\".
std::string SystemDriveRoot();

// True when both are paths on a drive ("X:...") and the drive letters are the same, in any
// letter case.
bool OnOneDrive(const std::string& path, const std::string& other);

// True when the Windows folder and the System folder are both known and on the same drive. The
// boot files go to the Windows folder's drive and the boot entry names the System folder's
// drive; a deploy with the two apart would restart into nothing.
bool SystemFoldersOnOneDrive();

// The disk that holds the volume of the drive, counted from 1; -1 when the volume cannot be
// opened or queried. drive is a text whose first character is the drive letter ("D:\").
int GhostDiskNumber(const std::string& drive);

// The partition of that volume on its disk, counted from 1; -1 when it cannot be queried.
int DrivePartitionNumber(const std::string& drive);
