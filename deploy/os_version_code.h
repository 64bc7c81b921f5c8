// The Windows version as the deploy tells versions apart.
#pragma once

// 1 to 6 for Windows 5.0, 5.1, 5.2, 6.0, 6.1 and 6.2 as GetVersion reports them, -1 for any
// other version. Read afresh at every call.
int OsVersionCode();

// True for the codes whose Windows starts through the boot manager (4 to 6): they take a Boot
// Configuration Data entry and need grldr.mbr; the others take a boot.ini entry.
bool UsesBootConfigurationData(int version_code);
