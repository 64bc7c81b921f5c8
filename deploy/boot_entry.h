// The boot entry that makes the next start of the PC load grldr once.
#pragma once

// The Boot Configuration Data route: writes bcdedit.exe beside the program and runs the six
// "cmd /c bcdedit" commands in the program's folder, each with the System folder's cmd.exe as
// the program started, holding bcdedit.exe unchangeable until the last one has ended. False,
// with nothing run, when bcdedit.exe could not be written and held: another file of that name
// (locked, or put there by someone else) would run instead. False, with the later commands not
// run, when a bcdedit.com has appeared before one of them.
bool AddBcdBootEntry();

// True when "bcdedit" in the program's folder would start another file before the bcdedit.exe
// written there: the command interpreter tries ".com" before ".exe".
bool BcdeditIsShadowed();

// The boot.ini route: clears the file's attributes, keeps a copy as boot.bak and makes grldr
// the default entry. A boot.bak already there is the copy of an earlier deploy, taken before
// boot.ini named grldr, and is kept.
void AddBootIniEntry();

// The route that suits the running Windows: AddBcdBootEntry on version codes 4 to 6, else
// AddBootIniEntry. False when AddBcdBootEntry refused.
bool AddBootEntry();
