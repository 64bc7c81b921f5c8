// The boot chain's files that every deploy writes to the root of the system drive: the DOS
// floppy image, the loader, its menu and, where the boot manager starts it, the loader's
// boot-record program. The files are carried inside the program.
#pragma once

// True when the program carries every file of the boot chain, none of them empty. A program
// built without them has no boot chain and must not deploy.
bool BootChainAvailable();

// Writes rdos.ima, grldr, menu.lst and, on version codes 4 to 6, grldr.mbr, each followed by
// ProcessPendingEvents. True when every file was written.
bool WriteBootFiles();
