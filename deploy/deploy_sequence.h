// The three deploys. Each writes the boot chain and its own ghostwj.bat to the system drive
// root, adds the boot entry and asks Windows to restart, on the window thread. A deploy that
// is asked for while another one runs (from an event dispatched between its steps) is turned
// away. A deploy writes nothing at all when the program carries no boot chain, the Windows and
// System folders are on different drives, a bcdedit.com beside the program would run in place
// of the bcdedit.exe the deploy writes there, its input is refused or a disk or partition number
// its command needs cannot be read; it adds no boot entry and asks for no restart when a file
// of the chain or bcdedit.exe could not be written, and asks for no restart when a boot
// editor command failed (a "/delete" of the entry it created or armed is run; when that fails
// too, the message says that the deploy runs at the next start) or boot.ini could not be backed
// up or edited. Each of these is told in a message box. Each
// returns true when its boot entry is in place: the PC then runs the deploy at its next start,
// and nothing the program does can undo that.
#pragma once

#include <string>

// The reinstall: restores data_dir\<selected_key>.gho onto the system partition.
bool DeployAndReboot();

// The full backup of the system partition into data_dir\8888.gho.
bool DeploySystemBackup();

// The restore of the system partition from the image file at image_path.
bool DeploySystemRestore(const std::string& image_path);

// True while a deploy runs (events are dispatched between its steps).
bool DeployRunning();

// Enables the shutdown privilege and asks Windows to restart. Returns at once; Windows first
// asks the running programs whether the session may end. When Windows refuses the request, the
// user is told that the deploy in place runs at the next restart.
void RebootNow();

// The end of the session was refused after all: when it was the restart a deploy asked for, the
// user is told that the deploy in place runs at the next restart.
void ReportRefusedRestart();
