// The boot entry that makes the next start of the PC load grldr once.
#pragma once

// The Boot Configuration Data route: writes bcdedit.exe beside the program and runs the six
// "cmd /c bcdedit" commands in the program's folder.
void AddBcdBootEntry();

// The boot.ini route: clears the file's attributes, keeps a copy as boot.bak and makes grldr
// the default entry.
void AddBootIniEntry();

// The route that suits the running Windows: AddBcdBootEntry on version codes 4 to 6, else
// AddBootIniEntry.
void AddBootEntry();
