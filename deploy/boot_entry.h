// The boot entry that makes the next start of the PC load grldr once.
#pragma once

// Why a boot entry was not added.
enum class BootEntryFault {
  kNone,
  // bcdedit.exe could not be written beside the program: another file of that name (locked, or
  // put there by someone else) would run instead. Nothing was run.
  kEditorNotWritten,
  // An editor command did not start or ended with a failure. When this deploy's "/create" made
  // the entry or its "/bootsequence" armed it, a "/delete" of it was run after the failure; the
  // entry no longer starts next (an entry that was made but not armed may stay listed when its
  // delete failed).
  kEditorCommandFailed,
  // An editor command failed after "/bootsequence" had armed the entry, and its "/delete" failed
  // too: the PC still runs the deploy at its next start.
  kEntryLeftArmed,
  // boot.ini could not be copied to boot.bak; boot.ini was left as it was.
  kBootIniNotBackedUp,
  // A write into boot.ini failed.
  kBootIniNotWritten,
};

// The Boot Configuration Data route: writes bcdedit.exe beside the program and runs the six
// "cmd /c bcdedit" commands in the program's folder, each with the System folder's cmd.exe as
// the program started, waiting for each and holding bcdedit.exe unchangeable until the last one
// has ended. "/create" may fail because the entry is there from an earlier deploy; every other
// command must start and succeed, or the route stops there and takes the entry out again when
// this deploy made or armed it. No "cmd /c bcdedit" command runs once a bcdedit.com has appeared
// beside the forwarder; the "/delete" after a failure then starts the held forwarder by its full
// name.
BootEntryFault AddBcdBootEntry();

// True when "bcdedit" in the program's folder would start another file before the bcdedit.exe
// written there: the command interpreter tries ".com" before ".exe".
bool BcdeditIsShadowed();

// The boot.ini route: clears the file's attributes, keeps a copy as boot.bak and makes grldr
// the default entry. A boot.bak already there is kept only when boot.ini names grldr already:
// it is then the copy an earlier deploy took before its edit, which the DOS system puts back.
BootEntryFault AddBootIniEntry();

// The route that suits the running Windows: AddBcdBootEntry on version codes 4 to 6, else
// AddBootIniEntry.
BootEntryFault AddBootEntry();
